/*
 * Tests the application object within one run. main stores isAutoStart and appends "--AutoUp"
 * before building the application, so the startup path under test is the auto-start one. The tests
 * cover the application-wide state after startup, the rule for starting in the tray, a
 * local-socket message raising the hidden window, Space, Return and Enter reaching text fields but
 * pressing no control, and the main window's edge cursor following mouse moves sent to any window.
 */
#include "app/shell/DAppllication.h"

#include "app/DDataManager.h"
#include "app/LanguageInstaller.h"
#include "app/QtLinguist.h"
#include "app/StartupPaths.h"
#include "ui/mainwidget/DMainWidget.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocalSocket>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <vector>

// One application object for the whole run, as in the program: the first instance, started
// with "--AutoUp" while "AutoStart/isAutoStart" is true.

namespace {
// Returns the first top-level DMainWidget, or null when none exists; callers QVERIFY the result.
DMainWidget *mainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<DMainWidget *>(widget))
            return window;
    }
    return nullptr;
}

// firstInstanceStartUp reads the stored language from this INI file.
QString userSettingsPath()
{
    return DDataManager::instance()->getUserConfigDir() + "/VorlanConfig.ini";
}
} // namespace

class tst_DAppllication : public QObject
{
    Q_OBJECT

private slots:
    void firstInstanceStartUp();
    void autoStartWithAutoUpKeepsWindowInTray();
    void startsInTray_data();
    void startsInTray();
    void localConnectionRaisesHiddenMinimisedWindow();
    void activationKeysReachOnlyTextFields_data();
    void activationKeysReachOnlyTextFields();
    void activationKeysPressNoControl_data();
    void activationKeysPressNoControl();
    void mouseMovesAnywhereSetMainWindowEdgeCursor_data();
    void mouseMovesAnywhereSetMainWindowEdgeCursor();
};

// Checks what the application's construction set: font family and pixel size, version, INI as the
// default settings format, and no link to an earlier instance.
void tst_DAppllication::firstInstanceStartUp()
{
    QCOMPARE(QApplication::font().family(), QString("Microsoft YaHei"));
    QCOMPARE(QApplication::font().pixelSize(), 12);
    QCOMPARE(QApplication::applicationVersion(), QString("1.0.0.0"));
    QVERIFY(!DAppllication::instance()->isConnectedToRunningInstance());
    // The settings dialog installs languages through the application object.
    QCOMPARE(LanguageInstaller::instance(), static_cast<LanguageInstaller *>(DAppllication::instance()));
    QCOMPARE(QSettings::defaultFormat(), QSettings::IniFormat);
    // No stored language: the system's language is installed and written back.
    const QSettings settings(userSettingsPath(), QSettings::IniFormat);
    // With no stored language, the index written back must be the system language's index.
    QCOMPARE(settings.value("Language/selectLanguageIndex").toInt(),
             DAppllication::instance()->getLinguist()->getSystemLanguage());
}

void tst_DAppllication::autoStartWithAutoUpKeepsWindowInTray()
{
    DMainWidget *window = mainWindow();
    QVERIFY(window);
    // The main window is frameless.
    QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
    // Hidden in the tray when there is one; with none (as offscreen) hiding would lose the window.
    QCOMPARE(window->isVisible(), !window->hasTrayIcon());
}

// Only the row with auto start on, the exact-case "--AutoUp" and a tray icon starts in the tray.
// Lower case, a missing flag, auto start off or no tray each give false.
void tst_DAppllication::startsInTray_data()
{
    QTest::addColumn<bool>("isAutoStart");
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<bool>("hasTrayIcon");
    QTest::addColumn<bool>("inTray");
    QTest::newRow("auto start, AutoUp") << true << "/usr/bin/OsterlinConfig --AutoUp" << true << true;
    QTest::newRow("auto start, no argument") << true << "/usr/bin/OsterlinConfig" << true << false;
    QTest::newRow("auto start, lower case") << true << "/usr/bin/OsterlinConfig --autoup" << true << false;
    QTest::newRow("no auto start, AutoUp") << false << "/usr/bin/OsterlinConfig --AutoUp" << true << false;
    QTest::newRow("no auto start, no argument") << false << "/usr/bin/OsterlinConfig" << true << false;
    QTest::newRow("auto start, AutoUp, no tray") << true << "/usr/bin/OsterlinConfig --AutoUp" << false << false;
}

void tst_DAppllication::startsInTray()
{
    QFETCH(bool, isAutoStart);
    QFETCH(QString, commandLine);
    QFETCH(bool, hasTrayIcon);
    QFETCH(bool, inTray);
    // startsInTray is static and reads only its arguments, so these rows need no application
    // state.
    QCOMPARE(DAppllication::startsInTray(isAutoStart, commandLine, hasTrayIcon), inTray);
}

void tst_DAppllication::localConnectionRaisesHiddenMinimisedWindow()
{
    DMainWidget *window = mainWindow();
    QVERIFY(window);
    // Minimised and hidden, as the window would be in the tray.
    window->setWindowState(Qt::WindowMinimized);
    window->hide();

    QLocalSocket socket;
    // The server name is derived per user from the executable's file name, which is how a second
    // instance would find this one.
    socket.connectToServer(StartupPaths::perUserName(QFileInfo(QApplication::applicationFilePath()).fileName()));
    QVERIFY(socket.waitForConnected(5000));
    socket.write("--AutoUp");
    QVERIFY(socket.waitForBytesWritten(5000));

    // Raising happens in the event loop after the socket is read, so the check polls for up to 10
    // s.
    QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), 10000);
    QVERIFY(!(window->windowState() & Qt::WindowMinimized));
}

void tst_DAppllication::activationKeysReachOnlyTextFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const struct
    {
        const char *name;
        int key;
        const char *text;
    } keys[] = {{"space", Qt::Key_Space, " "}, {"return", Qt::Key_Return, "\r"}, {"enter", Qt::Key_Enter, "\r"}};
    for (const auto &key : keys) {
        // A line edit gains a space for Space and nothing for Return or Enter.
        const QString space = key.key == Qt::Key_Space ? QStringLiteral(" ") : QString();
        // Multi-line edits gain "\n" for Return or Enter; for example, Return in a text edit turns
        // "ab" into "ab\n".
        const QString newLine = key.key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\n");
        QTest::addRow("line edit, %s", key.name) << "line" << key.key << key.text << "ab" + space;
        QTest::addRow("text edit, %s", key.name) << "text" << key.key << key.text << "ab" + newLine;
        QTest::addRow("plain text edit, %s", key.name) << "plain" << key.key << key.text << "ab" + newLine;
    }
    // A letter row shows that ordinary keys still type: "ab" becomes "abc".
    QTest::newRow("line edit, letter") << "line" << int(Qt::Key_C) << "c"
                                       << "abc";
}

// The fields sit in a dialog whose default button Return and Enter would press; Space would press
// the button that has the focus.
void tst_DAppllication::activationKeysReachOnlyTextFields()
{
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *button = new QPushButton("OK", &dialog);
    // As the default button, this is what a stray Return or Enter would press.
    button->setDefault(true);
    QWidget *edit = nullptr;
    std::function<QString()> content;
    if (field == "line") {
        auto *line = new QLineEdit("ab", &dialog);
        content = [line] { return line->text(); };
        edit = line;
    } else if (field == "text") {
        auto *rich = new QTextEdit(&dialog);
        rich->setPlainText("ab");
        // The cursor goes to the end so typed text follows "ab"; setPlainText and the constructor
        // do not leave it there.
        rich->moveCursor(QTextCursor::End);
        content = [rich] { return rich->toPlainText(); };
        edit = rich;
    } else {
        auto *plain = new QPlainTextEdit("ab", &dialog);
        plain->moveCursor(QTextCursor::End);
        content = [plain] { return plain->toPlainText(); };
        edit = plain;
    }
    layout->addWidget(edit);
    layout->addWidget(button);
    int buttonClicks = 0;
    connect(button, &QPushButton::clicked, [&buttonClicks] { ++buttonClicks; });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    edit->setFocus();

    // QTest delivers key presses through the application, its filters and the widgets' parents.
    QTest::sendKeyEvent(QTest::Press, edit, Qt::Key(key), text, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, edit, Qt::Key(key), text, Qt::NoModifier);
    QCOMPARE(content(), expected);

    // The second half sends the same key to the focused button; it must neither click nor close
    // the dialog.
    button->setFocus();
    QTest::sendKeyEvent(QTest::Press, button, Qt::Key(key), text, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, button, Qt::Key(key), text, Qt::NoModifier);
    QCOMPARE(buttonClicks, 0);
    QVERIFY(dialog.isVisible());
}

void tst_DAppllication::activationKeysPressNoControl_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("return") << int(Qt::Key_Return);
    QTest::newRow("enter") << int(Qt::Key_Enter);
}

// Neither a check box nor a combo box may react to Space, Return or Enter.
void tst_DAppllication::activationKeysPressNoControl()
{
    QFETCH(int, key);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *check = new QCheckBox("check", &window);
    auto *combo = new QComboBox(&window);
    combo->addItems({"one", "two"});
    layout->addWidget(check);
    layout->addWidget(combo);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    for (QWidget *control : {static_cast<QWidget *>(check), static_cast<QWidget *>(combo)}) {
        control->setFocus();
        QTest::sendKeyEvent(QTest::Press, control, Qt::Key(key), QString(), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, control, Qt::Key(key), QString(), Qt::NoModifier);
    }
    // The check box stays unticked and the combo box's list stays closed.
    QVERIFY(!check->isChecked());
    QCOMPARE(combo->view()->isVisible(), false);
}

void tst_DAppllication::mouseMovesAnywhereSetMainWindowEdgeCursor_data()
{
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<int>("shape");
    // Offsets are from the main window's top-left: the corner pixel gives the diagonal cursor, x =
    // 2 the left band, y = 4 the top band, and (300, 300) the plain arrow.
    QTest::newRow("top-left pixel") << QPoint(0, 0) << int(Qt::SizeFDiagCursor);
    QTest::newRow("left band") << QPoint(2, 300) << int(Qt::SizeHorCursor);
    QTest::newRow("top band") << QPoint(300, 4) << int(Qt::SizeVerCursor);
    QTest::newRow("middle") << QPoint(300, 300) << int(Qt::ArrowCursor);
}

void tst_DAppllication::mouseMovesAnywhereSetMainWindowEdgeCursor()
{
    QFETCH(QPoint, offset);
    QFETCH(int, shape);
    DMainWidget *window = mainWindow();
    QVERIFY(window);
    // Starting from a wait cursor shows that any shape seen afterwards was set by the move.
    window->setCursor(Qt::WaitCursor);
    QWidget other;
    other.show();

    // The move goes to another window; the main window still follows the pointer.
    const QPoint global = window->mapToGlobal(QPoint(0, 0)) + offset;
    // The position is local to the other window, but the global point lies in the main window.
    QMouseEvent move(QEvent::MouseMove, other.mapFromGlobal(global), global, Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&other, &move);

    QCOMPARE(int(window->cursor().shape()), shape);
}

int main(int argc, char *argv[])
{
    // The settings folder is derived from the executable's file name, as the application derives
    // it.
    const QString appData = StartupPaths::appDataDir(QFileInfo(QFile::decodeName(argv[0])).fileName());
    // Written before the application exists, so its startup already finds auto start on.
    QSettings(appData + "/UserConfig/VorlanConfig.ini", QSettings::IniFormat).setValue("AutoStart/isAutoStart", true);

    // The argument list is copied, and "--AutoUp" is added for the application only.
    std::vector<char *> appArguments(argv, argv + argc);
    char autoUp[] = "--AutoUp";
    appArguments.push_back(autoUp);
    // The count excludes the null entry pushed after it; argv must end with a null pointer.
    int appArgc = int(appArguments.size());
    appArguments.push_back(nullptr);

    DAppllication app("OsterlinV2.0_1.2.0.1", appArgc, appArguments.data(), false);
    tst_DAppllication test;
    // QTest gets the original arguments, so it never parses "--AutoUp".
    return QTest::qExec(&test, argc, argv);
}

#include "tst_DAppllication.moc"
