/*
 * Checks that BoundMacroCopy::renew rewrites a profile's stored copy of a macro from the macro
 * file only when that profile has a key bound to the macro. Each test gets its own layer files and
 * macro file, named after the test function, so nothing carries over between tests. copyCodes
 * reads a copy back as code:direction pairs, which is how each test tells the old copy (key 4)
 * from the edited macro (key 5). renew returns true when the copy was renewed and false in each
 * refused case tested here, and a refused renewal leaves the old copy in place.
 */
#include "sdk/store/VorlanXml.h"
#include "tests/support/DailyLogCapture.h"
#include "tests/support/OnboardProfileFixture.h"
#include "tests/support/StoreWriteFault.h"
#include "ui/mainwidget/devicePage/download/BoundMacroCopy.h"

#include <QtTest>

namespace {

// Returns one "keyCode:operateExplain" string per stored event, in order, so the copy made from
// typing({4}, 10) reads as 4:down, 4:up; events starts empty, so a copy the select call does not
// fill gives an empty list.
QStringList copyCodes(const QString &layerPath, const char *profile, const char *macroIndex)
{
    std::list<MacroEvent> events;
    CVorlanXML_ProFileMacroWithKeyInfoSelectAll(layerPath.toLocal8Bit().constData(), profile, macroIndex, "", &events);
    QStringList codes;
    for (const MacroEvent &event : events)
        codes << QString("%1:%2").arg(event.keyCode, event.operateExplain);
    return codes;
}

} // namespace

class TestBoundMacroCopy : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void editedMacroRenewsCopyOfTheProfileThatUsesIt();
    void macroNoKeyUsesChangesNothing();
    void unreadableMacroKeepsTheCopy();
    void renewalIsOneWriteAndAFailedOneKeepsTheCopy();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<OnboardProfileFixture> m_profile;
    QByteArray m_macroPath;
};

void TestBoundMacroCopy::init()
{
    // The fixture folder is named after the running test function, so each test starts from fresh
    // layer files inside the temporary directory that all the tests share.
    m_profile = std::make_unique<OnboardProfileFixture>(m_dir.path() + "/" + QTest::currentTestFunction());
    // Macro 3 was recorded as A and is bound to key 21 of the default layer (profile 2).
    m_profile->setKey(0, 21, "1", "1", "3");
    m_profile->bindMacro(0, 3, OnboardProfileFixture::typing({4}, 10));
    // Layer 1 gets the same old copy but no bound key; it is the control for the tests that renew
    // layer 0 only.
    m_profile->bindMacro(1, 3, OnboardProfileFixture::typing({4}, 10));
    // Since then the user changed it to B in the macro editor.
    m_macroPath = QFile::encodeName(m_dir.path() + "/" + QTest::currentTestFunction() + "_macro.xml");
    // The macro file holds macro 3 as typing key 5, the edited version that a successful renew
    // copies into the profile.
    QVERIFY(CVorlanXML_CreateXMLFile(m_macroPath));
    QVERIFY(CVorlanXML_CreateMacroXmlParentNode(m_macroPath, "3", "Third"));
    QVERIFY(CVorlanXML_AddKeyOrMouseEventItem(m_macroPath, OnboardProfileFixture::typing({5}, 10), "3"));
}

void TestBoundMacroCopy::editedMacroRenewsCopyOfTheProfileThatUsesIt()
{
    // Profile 2 of layer 0 has key 21 bound to macro 3, so its copy is replaced by the two events
    // of key 5.
    QVERIFY(BoundMacroCopy::renew(m_profile->layerPath(0), 2, "3", QFile::decodeName(m_macroPath)));
    QCOMPARE(copyCodes(m_profile->layerPath(0), "2", "3"), QStringList({"5:down", "5:up"}));
    // Only the current profile of this layer file is renewed.
    QCOMPARE(copyCodes(m_profile->layerPath(1), "1", "3"), QStringList({"4:down", "4:up"}));
}

void TestBoundMacroCopy::macroNoKeyUsesChangesNothing()
{
    // The FN layer's profile holds a copy but no key bound to the macro.
    QVERIFY(!BoundMacroCopy::renew(m_profile->layerPath(1), 1, "3", QFile::decodeName(m_macroPath)));
    // The refused renew leaves the old key 4 copy in place.
    QCOMPARE(copyCodes(m_profile->layerPath(1), "1", "3"), QStringList({"4:down", "4:up"}));
}

void TestBoundMacroCopy::unreadableMacroKeepsTheCopy()
{
    // With the macro file gone there is nothing to copy from, so renew fails and the copy keeps
    // the key 4 events.
    QVERIFY(QFile::remove(QFile::decodeName(m_macroPath)));
    QVERIFY(!BoundMacroCopy::renew(m_profile->layerPath(0), 2, "3", QFile::decodeName(m_macroPath)));
    QCOMPARE(copyCodes(m_profile->layerPath(0), "2", "3"), QStringList({"4:down", "4:up"}));
}

void TestBoundMacroCopy::renewalIsOneWriteAndAFailedOneKeepsTheCopy()
{
    const QString layer = m_profile->layerPath(0);
    {
        const DailyLogCapture log;
        // Renewing takes exactly one store write. With the fault set to 1, that single counted
        // write fails, and renew must report the failure and log the layer path.
        const StoreWriteFault full(1);
        QVERIFY(!BoundMacroCopy::renew(layer, 2, "3", QFile::decodeName(m_macroPath)));
        QCOMPARE(full.writes(), 1);
        QVERIFY2(log.text().contains("Bound macro copy: macro \"3\" not stored in \"" + layer + "\""),
                 qPrintable(log.text()));
    }
    // Never the copy gone while the key stays bound.
    QCOMPARE(copyCodes(layer, "2", "3"), QStringList({"4:down", "4:up"}));

    // A limit of 1000 is not reached here, so StoreWriteFault only counts; the successful renewal
    // also takes exactly one write.
    const StoreWriteFault counter(1000);
    QVERIFY(BoundMacroCopy::renew(layer, 2, "3", QFile::decodeName(m_macroPath)));
    QCOMPARE(counter.writes(), 1);
    QCOMPARE(copyCodes(layer, "2", "3"), QStringList({"5:down", "5:up"}));
}

QTEST_GUILESS_MAIN(TestBoundMacroCopy)
#include "tst_BoundMacroCopy.moc"
