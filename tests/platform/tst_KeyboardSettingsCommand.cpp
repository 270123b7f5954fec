/*
 * Tests KeyboardSettingsCommand. choose picks a program and its arguments from the desktop name
 * and a predicate that says which programs are installed, and startDetached launches the result or
 * logs why it cannot. The predicate here is a lambda over the row's list, so no real program is
 * looked up.
 */
#include "platform/KeyboardSettingsCommand.h"
#include "tests/support/DailyLogCapture.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

// Which program opens the desktop's keyboard settings, and that it is started apart.
class tst_KeyboardSettingsCommand : public QObject
{
    Q_OBJECT

private slots:
    void choosesByDesktopThenFirstOnPath_data();
    void choosesByDesktopThenFirstOnPath();
    void startsDetachedAndLogsWhenThereIsNone();
};

void tst_KeyboardSettingsCommand::choosesByDesktopThenFirstOnPath_data()
{
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");

    // Every candidate is installed in the rows that use this list, so only the desktop name
    // decides the pick.
    const QStringList everything{"gnome-control-center", "systemsettings", "xfce4-keyboard-settings",
                                 "mate-keyboard-properties", "lxinput"};
    QTest::newRow("gnome") << "GNOME" << everything << "gnome-control-center" << QStringList{"keyboard"};
    // The desktop value may hold several names separated by colons. Here ubuntu selects nothing,
    // so GNOME, the next name, decides.
    QTest::newRow("several names, most specific first")
        << "ubuntu:GNOME" << everything << "gnome-control-center" << QStringList{"keyboard"};
    QTest::newRow("case does not matter") << "xfce" << everything << "xfce4-keyboard-settings" << QStringList{};
    QTest::newRow("kde") << "KDE" << everything << "systemsettings" << QStringList{"kcm_keyboard"};
    // When systemsettings is absent, systemsettings5 stands in and gets the same kcm_keyboard
    // argument.
    QTest::newRow("older kde") << "KDE" << QStringList{"systemsettings5"} << "systemsettings5"
                               << QStringList{"kcm_keyboard"};
    // MATE's own program is not installed. Of the two that are, xfce4-keyboard-settings wins
    // although lxinput comes first in the installed list, so the fallback follows choose's own
    // order, not the predicate's list.
    QTest::newRow("desktop's program missing: first on the path")
        << "MATE" << QStringList{"lxinput", "xfce4-keyboard-settings"} << "xfce4-keyboard-settings" << QStringList{};
    QTest::newRow("no desktop named") << "" << QStringList{"lxinput"} << "lxinput" << QStringList{};
    QTest::newRow("unknown desktop") << "openbox" << QStringList{"mate-keyboard-properties"}
                                     << "mate-keyboard-properties" << QStringList{};
    // With nothing installed, the result is an empty program with empty arguments, and
    // startDetached refuses such a command.
    QTest::newRow("nothing installed") << "GNOME" << QStringList{} << "" << QStringList{};
}

void tst_KeyboardSettingsCommand::choosesByDesktopThenFirstOnPath()
{
    QFETCH(QString, desktop);
    QFETCH(QStringList, installed);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    const DesktopCommand command =
        KeyboardSettingsCommand::choose(desktop, [&](const QString &name) { return installed.contains(name); });
    QCOMPARE(command.program, program);
    QCOMPARE(command.arguments, arguments);
}

void tst_KeyboardSettingsCommand::startsDetachedAndLogsWhenThereIsNone()
{
    QTemporaryDir folder;
    const QString marker = folder.filePath("started");
    QVERIFY(KeyboardSettingsCommand::startDetached({"touch", {marker}}));
    // The program runs detached, so the marker file can appear after startDetached returns;
    // QTRY_VERIFY polls until it exists.
    QTRY_VERIFY(QFileInfo::exists(marker));

    DailyLogCapture log;
    QVERIFY(!KeyboardSettingsCommand::startDetached({}));
    QVERIFY(!KeyboardSettingsCommand::startDetached({"/no/such/settings-program", {}}));
    // Both failures return false, and each writes exactly one log line: an empty command is
    // reported as no program found, and an unstartable one by its path.
    QCOMPARE(log.messages(), QStringList({"No keyboard settings program found for this desktop",
                                          "Cannot start the keyboard settings: /no/such/settings-program"}));
}

QTEST_GUILESS_MAIN(tst_KeyboardSettingsCommand)
#include "tst_KeyboardSettingsCommand.moc"
