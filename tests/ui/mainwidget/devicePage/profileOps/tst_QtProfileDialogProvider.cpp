/*
 * Shows a real QMessageBox through QtProfileDialogProvider::question and inspects it from a
 * polling timer, since question does not return until the box closes. On its first sight of a
 * visible box, the timer checks the frameless flag and reads both labels, then clicks the default
 * button or presses Escape.
 */
#include "ui/mainwidget/devicePage/profileOps/QtProfileDialogProvider.h"

#include "app/DDataManager.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// The question box as the reset question shows it: frameless like the program's other dialogs, its
// title and question inside, Escape answering with the second button.
class tst_QtProfileDialogProvider : public QObject
{
    Q_OBJECT

private slots:
    // Theme 0 is loaded once, before any box is built.
    void initTestCase() { DDataManager::instance()->loadTheme(0); }
    void questionBox_data();
    void questionBox();
};

void tst_QtProfileDialogProvider::questionBox_data()
{
    QTest::addColumn<bool>("escape");
    QTest::addColumn<int>("answer");
    // The default button must answer 0 and Escape must answer 1.
    QTest::newRow("first button") << false << 0;
    QTest::newRow("Escape") << true << 1;
}

void tst_QtProfileDialogProvider::questionBox()
{
    QFETCH(bool, escape);
    QFETCH(int, answer);
    QWidget parent;
    parent.resize(600, 400);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    bool seen = false;
    QStringList labels;
    QTimer look;
    connect(&look, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // seen lets the timer act only on the first visible box.
        if (!box || !box->isVisible() || seen)
            return;
        seen = true;
        QVERIFY(box->windowFlags() & Qt::FramelessWindowHint);
        labels = QStringList{box->findChild<QLabel *>("qt_msgbox_label")->text(),
                             box->findChild<QLabel *>("qt_msgbox_informativelabel")->text()};
        if (escape)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->buttons().value(box->buttons().indexOf(box->defaultButton()))->click();
    });
    // Started before question is called, so the 50 ms polling runs inside the dialog's own event
    // loop.
    look.start(50);
    QtProfileDialogProvider provider;
    const int result = provider.question(&parent, "Tip", "Whether to reset the current profile?", "Yes", "No");
    QVERIFY(seen);
    QCOMPARE(labels, QStringList({"Tip", "Whether to reset the current profile?"}));
    QCOMPARE(result, answer);
}

QTEST_MAIN(tst_QtProfileDialogProvider)
#include "tst_QtProfileDialogProvider.moc"
