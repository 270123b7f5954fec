#include "ui/firmware/ImageRefusalReason.h"

#include "sdk/hid/VorlanHidSdk.h"
#include "upgradelib/JlUpgradeApi.h"

#include <QtTest>

class TestImageRefusalReason : public QObject
{
    Q_OBJECT

private slots:
    void reasonOfEachCode_data();
    void reasonOfEachCode();
};

void TestImageRefusalReason::reasonOfEachCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("regularFile");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("layoutSize");
    QTest::addColumn<QString>("reason");
    const qint64 layout = 131072;
    QTest::newRow(".bin unreadable") << int(FirmwareUpgradeUnreadableFile) << true << qint64(0) << layout
                                     << "cannot be read";
    QTest::newRow(".bin empty") << int(FirmwareUpgradeEmptyFile) << true << qint64(0) << layout << "empty";
    QTest::newRow(".bin of another model")
        << int(FirmwareUpgradeOtherModel) << true << layout << layout << "made for another model";
    QTest::newRow(".bin beyond every layout")
        << int(FirmwareUpgradeTooLarge) << true << 2 * layout << layout << "wrong length for its layout";
    QTest::newRow(".bin endless") << int(FirmwareUpgradeBadImage) << false << qint64(0) << layout
                                  << "not an image: not a regular file";
    QTest::newRow(".bin cut") << int(FirmwareUpgradeBadImage) << true << layout - 64 << layout
                              << "wrong length for its layout";
    QTest::newRow(".bin cut in half") << int(FirmwareUpgradeBadImage) << true << layout / 2 << layout
                                      << "wrong length for its layout";
    QTest::newRow(".bin one byte long") << int(FirmwareUpgradeBadImage) << true << layout + 1 << layout
                                        << "wrong length for its layout";
    QTest::newRow(".bin damaged body") << int(FirmwareUpgradeBadImage) << true << layout << layout
                                       << "body check failed";
    QTest::newRow(".ufw bad magic") << int(JL_ERR_MAGIC) << true << qint64(4096) << qint64(0)
                                    << "not an image: bad magic";
    QTest::newRow(".ufw header") << int(JL_ERR_HEADER_CRC) << true << qint64(4096) << qint64(0)
                                 << "header check failed";
    QTest::newRow(".ufw payload") << int(JL_ERR_PAYLOAD_CRC) << true << qint64(4096) << qint64(0)
                                  << "body check failed";
    QTest::newRow(".ufw cut") << int(JL_ERR_LENGTH) << true << qint64(3096) << qint64(0)
                              << "wrong length for its header";
    QTest::newRow(".ufw empty") << int(JL_ERR_LENGTH) << true << qint64(0) << qint64(0) << "empty";
    QTest::newRow(".ufw of another product")
        << int(JL_ERR_PRODUCT) << true << qint64(4096) << qint64(0) << "made for another model";
    QTest::newRow(".ufw too large to keep")
        << int(JL_ERR_MEMORY) << true << qint64(4096) << qint64(0) << "out of memory";
    QTest::newRow(".ufw not kept") << int(JL_ERR_ARGUMENT) << true << qint64(4096) << qint64(0) << "does not load";
}

void TestImageRefusalReason::reasonOfEachCode()
{
    QFETCH(int, code);
    QFETCH(bool, regularFile);
    QFETCH(qint64, size);
    QFETCH(qint64, layoutSize);
    QFETCH(QString, reason);
    QCOMPARE(QString(imageRefusalReason(code, {regularFile, size, layoutSize})), reason);
}

QTEST_GUILESS_MAIN(TestImageRefusalReason)
#include "tst_ImageRefusalReason.moc"
