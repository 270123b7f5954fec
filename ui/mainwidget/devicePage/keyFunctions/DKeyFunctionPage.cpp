/*
 * Shared base of the key-function pages. The take methods copy the key and the profile from the
 * DDataManager singleton into the protected fields. readEntry and storeKeyOperate pass those
 * fields to KeyOperateStore. showStoredEntry clears the page and calls the subclass's showEntry
 * only for an entry whose stored type lies in the page's range. A page that stores before any take
 * call works on the defaults: key -1, profile index 1 and an empty path.
 */
#include "ui/mainwidget/devicePage/keyFunctions/DKeyFunctionPage.h"

#include "app/DDataManager.h"
#include "ui/mainwidget/devicePage/keyFunctions/KeyOperateStore.h"

#include <QLabel>
#include <QVBoxLayout>

DKeyFunctionPage::DKeyFunctionPage(int firstType, int lastType, QWidget *parent)
    : QWidget(parent)
    , m_firstType(firstType)
    , m_lastType(lastType)
{
}

void DKeyFunctionPage::setTitle(const char *text)
{
    // The untranslated pointer is kept so that retranslate can run tr on it again, so the string
    // must live as long as the page.
    m_titleText = text;
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName("label_Title");
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setMinimumHeight(30);
    // The layout is set on the page itself. The stretches above and below centre the title
    // vertically.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->addStretch();
    layout->addWidget(m_titleLabel);
    layout->addStretch();
    m_titleLabel->setText(QObject::tr(m_titleText));
}

void DKeyFunctionPage::retranslate()
{
    // Pages that never called setTitle have no label, so for them retranslate and applyTheme do
    // nothing.
    if (m_titleLabel)
        m_titleLabel->setText(QObject::tr(m_titleText));
}

void DKeyFunctionPage::applyTheme()
{
    if (!m_titleLabel)
        return;
    DDataManager *data = DDataManager::instance();
    m_titleLabel->setStyleSheet(
        QString("QLabel#label_Title{ color: rgb(%1); }").arg(data->getThemeInfo().TextDefaultColor));
    QFont font = data->getFont(1);
    font.setPointSize(12);
    m_titleLabel->setFont(font);
}

void DKeyFunctionPage::takeCurrentKey()
{
    DDataManager *data = DDataManager::instance();
    m_keyDec = data->getCurrentKeyDec();
    m_keyName = data->getCurrentKeyName();
    // The profile is read again together with the key, so a later store goes to the file and
    // profile that were current at this load.
    takeCurrentProfile();
}

void DKeyFunctionPage::takeCurrentProfile()
{
    DDataManager *data = DDataManager::instance();
    m_profileIndex = data->getCurrentProfileIndex();
    data->getCurrentProfileXmlPath(m_profileXmlPath);
}

void DKeyFunctionPage::takeMagneticProfile()
{
    // The index is always 1 with the magnetic file, instead of the data manager's current profile
    // index.
    m_profileIndex = 1;
    DDataManager::instance()->getMagneticProfileXmlPath(m_profileXmlPath);
}

KeyOperateInfo DKeyFunctionPage::readEntry() const
{
    return KeyOperateStore::read(m_profileXmlPath, m_profileIndex, m_keyDec);
}

void DKeyFunctionPage::loadCurrentKeyInfo()
{
    takeCurrentKey();
    showStoredEntry();
}

void DKeyFunctionPage::showStoredEntry()
{
    clearPage();
    // A page built with firstType -1 owns no stored type, so after clearing it reads nothing.
    if (m_firstType < 0)
        return;
    const KeyOperateInfo info = readEntry();
    // isOwnType rejects any negative type, so an entry whose type is below 0 is never shown.
    if (isOwnType(KeyOperateStore::storedType(info)))
        showEntry(info);
}

bool DKeyFunctionPage::storeKeyOperate(int operateType, const QByteArray &count, const QByteArray &mode,
                                       const QByteArray &value, const std::function<bool()> &alongside)
{
    // The key cap's mark and the success toast both claim a stored entry.
    if (!KeyOperateStore::store(m_profileXmlPath, m_profileIndex, m_keyDec, m_keyName, operateType, count, mode, value,
                                alongside)) {
        // Nothing is shown as chosen that the file did not take.
        showStoredEntry();
        emit sigKeyOperateNotStored();
        return false;
    }
    emit sigShoudUpdateKeyboard(m_keyDec);
    emit sigCustomKeyInfoSaveSuccessful();
    return true;
}
