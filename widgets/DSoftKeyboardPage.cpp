/*
 * A fixed-size page of on-screen key buttons built from a layout resource chosen by device model.
 * loadKeyboardInfo drops the old keys and parses the layout text, creating one button per entry.
 * It then publishes the key-name and virtual-key maps to DDataManager. In mode 1 with selection
 * enabled, clicks select keys, with at most two modifiers, until deselectKey or clearSelectedKeys.
 * Every click is re-emitted with the key's code and character. Theme colours are cached so keys
 * built later receive them too.
 */
#include "widgets/DSoftKeyboardPage.h"
#include "ui_DSoftKeyboardPage.h"

#include "app/DDataManager.h"
#include "widgets/SoftKeyboardButCustom.h"
#include "widgets/SoftKeyboardLayout.h"

#include <QDebug>
#include <QFile>

DSoftKeyboardPage::DSoftKeyboardPage(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::DSoftKeyboardPage>())
{
    m_ui->setupUi(this);
    setFixedSize(1000, 245);
    applyTheme();
}

DSoftKeyboardPage::~DSoftKeyboardPage() = default;

void DSoftKeyboardPage::loadKeyboardInfo(const QString &model)
{
    // deleteLater lets a key be removed even while it is delivering the click being handled.
    for (SoftKeyboardButCustom *key : qAsConst(m_keyMap))
        key->deleteLater();
    m_keyNameMap.clear();
    m_keyMap.clear();
    // Keys scheduled for deletion may still sit in the selection; they must not be touched again.
    m_selectedKeys.clear();
    m_modifierCount = 0;

    m_layoutNumber = DDataManager::instance()->getSoftKeyboardLayoutIndex(model);
    QFile file(QStringLiteral(":/images/configDir/") + SoftKeyboardLayout::fileName(m_layoutNumber));
    // If the file cannot be opened, the page stays empty and no loaded signal is emitted.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug().noquote()
            << "------------------------ Softkeyboard loadKeyboardInfo => fp == NULL -------------------------";
        return;
    }
    buildKeys(file.readAll());
}

bool DSoftKeyboardPage::buildKeys(const QByteArray &text)
{
    QVector<SoftKeyboardLayout::SoftKeyInfo> keys;
    // If parsing fails, the function returns false and emits no signal; the old keys have already
    // been cleared.
    if (!SoftKeyboardLayout::parse(text, m_layoutNumber, &keys))
        return false;

    for (const SoftKeyboardLayout::SoftKeyInfo &info : qAsConst(keys)) {
        auto *key = new SoftKeyboardButCustom(0, this);
        key->setKeySize(info.width, info.height);
        key->setGeometry(info.posX, info.posY, info.width, info.height);
        key->setKeyInfo(info.dec, info.legend);
        m_keyNameMap[info.dec] = info.legend;
        m_virtualKeyMap[info.qtDec] = info.dec;
        m_keyMap[info.dec] = key;
        connect(key, &SoftKeyboardButCustom::clicked, this, &DSoftKeyboardPage::onKeyButtonClicked);
        key->show();
    }
    // Fn gets a name under code -10 but no button.
    m_keyNameMap[-10] = QStringLiteral("Fn");

    // Colours are applied after every key exists, using the values cached by applyTheme.
    for (SoftKeyboardButCustom *key : qAsConst(m_keyMap))
        key->setColors(m_textColor, m_selectedTextColor, m_keyColor);

    // The maps are published only after a successful build, just before the loaded signal.
    DDataManager::instance()->setKeyNameMap(m_keyNameMap);
    DDataManager::instance()->setVirtualKeyMap(m_virtualKeyMap);
    emit sigSoftKeyboardAlreadyLoad();
    return true;
}

void DSoftKeyboardPage::setMode(int mode)
{
    m_mode = mode;
}

void DSoftKeyboardPage::setSelectEnabled(bool on)
{
    m_selectEnabled = on;
}

void DSoftKeyboardPage::onKeyButtonClicked()
{
    auto *key = qobject_cast<SoftKeyboardButCustom *>(sender());
    if (!key)
        return;
    if (m_mode == 1 && m_selectEnabled) {
        bool selectable = true;
        // Example: with two modifiers selected, a third raises the count to 3, which is undone.
        // That key is not selected, but its click is still emitted below.
        if (isModifier(key->keyDec())) {
            ++m_modifierCount;
            if (m_modifierCount > 2) {
                --m_modifierCount;
                selectable = false;
            }
        }
        if (selectable) {
            key->setNormalOnLeave(false);
            key->setState(1);
            m_selectedKeys.append(key);
        }
    }
    // This signal is emitted in every mode, whether or not the key was selected.
    emit sigSoftKeyboardClicked(key->keyDec(), key->keyCharacter());
}

void DSoftKeyboardPage::deselectKey(int keyDec)
{
    if (m_mode != 1 || !m_selectEnabled)
        return;
    SoftKeyboardButCustom *key = m_keyMap.value(keyDec);
    // The modifier count is not lowered here; only clearSelectedKeys and loadKeyboardInfo reset
    // it.
    if (!key || !m_selectedKeys.contains(key))
        return;
    key->setNormalOnLeave(true);
    key->setState(0);
    m_selectedKeys.removeOne(key);
}

void DSoftKeyboardPage::clearSelectedKeys()
{
    for (SoftKeyboardButCustom *key : qAsConst(m_selectedKeys)) {
        key->setNormalOnLeave(true);
        key->setState(0);
    }
    m_selectedKeys.clear();
    m_modifierCount = 0;
}

void DSoftKeyboardPage::applyTheme()
{
    const ThemeColorInfo theme = DDataManager::instance()->getThemeInfo();
    // The colours are cached so that keys built by a later buildKeys get the current theme.
    m_selectedTextColor = theme.TextCheckedColor;
    m_textColor = theme.DeviceSoftkeyboardButDefaultTextColor;
    m_keyColor = theme.DeviceSoftkeyboardButColor;
    for (SoftKeyboardButCustom *key : qAsConst(m_keyMap))
        key->setColors(m_textColor, m_selectedTextColor, m_keyColor);
}

// Only the base handling runs; the keys keep the positions set in buildKeys.
void DSoftKeyboardPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}
