/*
 * Checks that dialogStartFolder climbs from a wanted path up to its nearest existing folder, and
 * falls back to the home folder when no path is given.
 */
#include "ui/mainwidget/devicePage/profileOps/DialogStartFolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class tst_DialogStartFolder : public QObject
{
    Q_OBJECT

private slots:
    void startsInAFolderThatExists_data();
    void startsInAFolderThatExists();
};

void tst_DialogStartFolder::startsInAFolderThatExists_data()
{
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<QString>("expected");
    // Relative to a fresh folder "base" that holds "base/kept"; "~" is the home folder.
    QTest::newRow("existing") << "base/kept"
                              << "base/kept";
    QTest::newRow("missing Desktop under an existing folder") << "base/Desktop"
                                                              << "base";
    QTest::newRow("missing several levels deep") << "base/kept/a/b/c"
                                                 << "base/kept";
    QTest::newRow("none given") << ""
                                << "~";
}

void tst_DialogStartFolder::startsInAFolderThatExists()
{
    QFETCH(QString, wanted);
    QFETCH(QString, expected);
    QTemporaryDir base;
    QVERIFY(base.isValid());
    QVERIFY(QDir(base.path()).mkpath("kept"));
    // Maps the four-letter prefix base to the temporary folder and maps ~ to home. For example,
    // base/kept/a/b/c becomes <tmp>/kept/a/b/c, which must resolve to <tmp>/kept.
    auto resolve = [&base](QString path) {
        if (path == "~")
            return QDir::homePath();
        return path.isEmpty() ? path : path.replace(0, 4, base.path());
    };
    QCOMPARE(dialogStartFolder(resolve(wanted)), resolve(expected));
}

QTEST_GUILESS_MAIN(tst_DialogStartFolder)
#include "tst_DialogStartFolder.moc"
