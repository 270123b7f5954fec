/*
 * Gives the shared capture form the Key Combination page's names and texts, and builds the
 * combination key by key in a KeyCombinationBuilder. Keys arrive from on-screen clicks or from the
 * tab's hook, and both go through the same path. After each pick the field is refreshed if its
 * shown text changed, and the keyboard's selection is adjusted by the pick's outcome. A completed
 * combination is stored at once. A stored entry is shown by describing its value through the
 * key-name table.
 */
#include "ui/mainwidget/devicePage/keyFunctions/DKeyCombinationPage.h"

#include "ui/mainwidget/devicePage/keyFunctions/KeyOperateType.h"
#include "widgets/DVirtualKeyboardTool.h"

#include <QLineEdit>

namespace {

// QT_TRANSLATE_NOOP marks the title and placeholder for the QObject context, matching the
// QObject::tr calls in DKeyCapturePage::retranslate.
const KeyCaptureForm combinationForm{"DKeyCombinationPage",
                                     "label_5",
                                     "frame_7",
                                     "lineEdit_keyCombination",
                                     241,
                                     QT_TRANSLATE_NOOP("QObject", "Key Combination"),
                                     QT_TRANSLATE_NOOP("QObject", "Enter key?"),
                                     1};

} // namespace

DKeyCombinationPage::DKeyCombinationPage(QWidget *parent)
    : DKeyCapturePage(combinationForm, KEY_OPERATE_COMBINATION, parent)
{
    setObjectName("DKeyCombinationPage");
    resize(461, 179);
}

void DKeyCombinationPage::clearPage()
{
    field()->clear();
    m_combination.clearForRead();
}

void DKeyCombinationPage::showEntry(const KeyOperateInfo &info)
{
    // Setting m_found tells loadCurrentKeyInfo that this layer has an entry, which stops the Heavy
    // Press fallback.
    field()->setText(KeyCombinationBuilder::describe(QString::fromUtf8(info.value), m_keyNameTable));
    m_found = true;
}

void DKeyCombinationPage::takeCapturedKey(int keyDec)
{
    // Keys from the hook follow exactly the path of on-screen clicks.
    onSoftKeyboardClicked_VirtualKB(keyDec);
}

void DKeyCombinationPage::onSoftKeyboardClicked_VirtualKB(int keyDec)
{
    const QString shownBefore = m_combination.shownText();
    const KeyCombinationBuilder::Pick pick = m_combination.pick(keyDec, m_keyNameTable);
    // The field is rewritten only when the builder's shown text changed.
    if (m_combination.shownText() != shownBefore)
        field()->setText(m_combination.shownText());
    // Refused clears every selected key. Completed clears them and stores the result.
    // TooManyModifiers deselects only the rejected key, so the keyboard matches the builder.
    // Dropped and ModifierAdded leave the selection as it is.
    switch (pick) {
    case KeyCombinationBuilder::Pick::Refused: keyboard()->clearSelectedKeys(); break;
    case KeyCombinationBuilder::Pick::Completed:
        keyboard()->clearSelectedKeys();
        saveKeyOperate();
        break;
    case KeyCombinationBuilder::Pick::TooManyModifiers: keyboard()->deselectKey(keyDec); break;
    case KeyCombinationBuilder::Pick::Dropped:
    case KeyCombinationBuilder::Pick::ModifierAdded: break;
    }
}

void DKeyCombinationPage::saveKeyOperate()
{
    // A combination is stored only when it has both a modifier mask and an ordinary key that are
    // not zero.
    if (m_combination.mask() == 0 || m_combination.key() == 0)
        return;
    storeKeyOperate(KEY_OPERATE_COMBINATION, "1", "1", m_combination.value().toLatin1());
    m_combination.clearStored();
}

void DKeyCombinationPage::popupOpening()
{
    // Keys on the on-screen keyboard can be selected only while the pop-up is open.
    keyboard()->setSelectEnabled(true);
}

void DKeyCombinationPage::popupClosing()
{
    keyboard()->setSelectEnabled(false);
}
