#include "app/shell/ActivationKeyFilter.h"

#include "app/DDataManager.h"
#include "ui/mainwidget/devicePage/profileOps/QtProfileDialogProvider.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <map>

// Which receivers the application's filter keeps Space, Enter and Return from, and the file
// dialog's name field typed into while its completion list is open.
class tst_ActivationKeyFilter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void swallows_data();
    void swallows();
    void fileDialogTakesSpaceAndReturnWhileItsListIsOpen();
};

namespace {

// What the test saw while typing "Game set 2.xml" into the file dialog.
struct Typing
{
    bool listOpenAtSpace = false;
    bool listOpenAtReturn = false;
    QString fieldBeforeReturn;
    // The text of a message box the dialog showed, such as its "File not found" warning.
    QString warning;
};

QAbstractItemView *openList(QLineEdit *field)
{
    QAbstractItemView *list = field->completer() ? field->completer()->popup() : nullptr;
    return list && list->isVisible() ? list : nullptr;
}

// Keys through the dialog's window, as the keyboard sends them: an open pop-up receives them.
void type(QWindow *window, const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

void typeIntoNameField(QFileDialog *dialog, Typing &seen)
{
    auto *field = dialog->findChild<QLineEdit *>("fileNameEdit");
    QVERIFY(field);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    // The completer lists what the dialog's folder model has read.
    auto *files = dialog->findChild<QAbstractItemView *>("listView");
    QTRY_COMPARE(files->model()->rowCount(files->rootIndex()), 3);
    field->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), field);

    type(dialog->windowHandle(), "Game");
    QTRY_VERIFY(openList(field));
    seen.listOpenAtSpace = openList(field) && QApplication::activePopupWidget() == openList(field);
    type(dialog->windowHandle(), " set 2.xml");
    seen.fieldBeforeReturn = field->text();
    seen.listOpenAtReturn = openList(field) != nullptr;
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
}

} // namespace

void tst_ActivationKeyFilter::initTestCase()
{
    DDataManager::instance()->loadTheme(0);
    qApp->installEventFilter(new ActivationKeyFilter(qApp));
}

void tst_ActivationKeyFilter::swallows_data()
{
    QTest::addColumn<QString>("receiver");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("swallowed");
    QTest::newRow("line edit, space") << "line edit" << int(Qt::Key_Space) << false;
    QTest::newRow("spin box, return") << "spin box" << int(Qt::Key_Return) << false;
    QTest::newRow("button, space") << "button" << int(Qt::Key_Space) << true;
    QTest::newRow("button, enter") << "button" << int(Qt::Key_Enter) << true;
    QTest::newRow("button, letter") << "button" << int(Qt::Key_A) << false;
    QTest::newRow("completion list, space") << "completion list" << int(Qt::Key_Space) << false;
    QTest::newRow("completion list, return") << "completion list" << int(Qt::Key_Return) << false;
    QTest::newRow("completion list, enter") << "completion list" << int(Qt::Key_Enter) << false;
    QTest::newRow("inside a completion list") << "completion list's viewport" << int(Qt::Key_Return) << false;
    QTest::newRow("spin box's completion list") << "spin box's completion list" << int(Qt::Key_Space) << false;
    QTest::newRow("drop-down list, space") << "drop-down list" << int(Qt::Key_Space) << true;
    QTest::newRow("drop-down list, return") << "drop-down list" << int(Qt::Key_Return) << true;
    QTest::newRow("pop-up of a button") << "button's pop-up" << int(Qt::Key_Return) << true;
    QTest::newRow("pop-up of nothing") << "lone pop-up" << int(Qt::Key_Space) << true;
    QTest::newRow("field's window that is no pop-up") << "field's window" << int(Qt::Key_Return) << true;
    QTest::newRow("window handle") << "window handle" << int(Qt::Key_Return) << false;
}

void tst_ActivationKeyFilter::swallows()
{
    QFETCH(QString, receiver);
    QFETCH(int, key);
    QFETCH(bool, swallowed);
    QWidget window;
    auto *edit = new QLineEdit(&window);
    auto *completer = new QCompleter(QStringList{"Game set 1.xml", "Game set 2.xml"}, &window);
    edit->setCompleter(completer);
    auto *spin = new QSpinBox(&window);
    auto *spinCompleter = new QCompleter(QStringList{"10"}, &window);
    spinCompleter->setWidget(spin);
    auto *button = new QPushButton("OK", &window);
    auto *combo = new QComboBox(&window);
    combo->addItems({"one", "two"});
    QWidget buttonPopup(nullptr, Qt::Popup);
    buttonPopup.setFocusProxy(button);
    QWidget lonePopup(nullptr, Qt::Popup);
    QWidget fieldWindow;
    fieldWindow.setFocusProxy(edit);
    window.winId();

    const std::map<QString, QObject *> receivers{
        {"line edit", edit},
        {"spin box", spin},
        {"button", button},
        {"completion list", completer->popup()},
        {"completion list's viewport", completer->popup()->viewport()},
        {"spin box's completion list", spinCompleter->popup()},
        {"drop-down list", combo->view()},
        {"button's pop-up", &buttonPopup},
        {"lone pop-up", &lonePopup},
        {"field's window", &fieldWindow},
        {"window handle", window.windowHandle()},
    };
    QVERIFY(receivers.at(receiver));
    QCOMPARE(ActivationKeyFilter::swallows(receivers.at(receiver), key), swallowed);
}

// The program's own import dialog: the space typed while the list is open reaches the name, and
// Return with the list open opens the file named.
void tst_ActivationKeyFilter::fileDialogTakesSpaceAndReturnWhileItsListIsOpen()
{
    QTemporaryDir folder;
    for (const char *name : {"Game set 1.xml", "Game set 2.xml", "Other.xml"}) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QWidget parent;
    parent.resize(600, 400);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    Typing seen;
    bool driven = false;
    QTimer look;
    connect(&look, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || driven)
            return;
        driven = true;
        typeIntoNameField(dialog, seen);
        // A failed step leaves the dialog open: close it, so the test goes on to report it.
        if (dialog->isVisible())
            dialog->reject();
    });
    look.start(50);
    // The dialog's warning runs a loop of its own inside the typing: a second timer answers it.
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            seen.warning = box->text();
            box->done(0);
        }
    });
    answer.start(50);
    QtProfileDialogProvider provider;
    const QString chosen = provider.openFileName(&parent, "Open profile file", folder.path(), "Profile files(*.xml)");
    if (QTest::currentTestFailed())
        return;
    QVERIFY(driven);
    QCOMPARE(seen.warning, QString());
    QVERIFY(seen.listOpenAtSpace);
    QVERIFY(seen.listOpenAtReturn);
    QCOMPARE(seen.fieldBeforeReturn, QString("Game set 2.xml"));
    QCOMPARE(chosen, folder.filePath("Game set 2.xml"));
}

QTEST_MAIN(tst_ActivationKeyFilter)
#include "tst_ActivationKeyFilter.moc"
