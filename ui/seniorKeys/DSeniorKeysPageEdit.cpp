// The advanced-key editor's edits of the selected key: picked keys and combinations, cleared
// slots, hold time, grid cells, travel points, and the explanation tips.
#include "app/DDataManager.h"
#include "sdk/store/VorlanXml.h"
#include "ui/seniorKeys/DDksShowWidget.h"
#include "ui/seniorKeys/DSeniorKeyEventListItem.h"
#include "ui/seniorKeys/DSeniorKeysPage.h"
#include "ui/seniorKeys/DSeniorKeysRecordExplainDia.h"
#include "ui/seniorKeys/DStrokeConfigView.h"
#include "ui/seniorKeys/SeniorKeyRecord.h"
#include "ui/seniorKeys/SeniorKeyText.h"
#include "ui_DSeniorKeysPage.h"
#include "widgets/ArrowWidget.h"
#include "widgets/ButtonCaption.h"
#include "widgets/CbNotice.h"
#include "widgets/ScreenFit.h"

#include <QDebug>
#include <QMouseEvent>

namespace {

// Codes 224 to 231 are the eight modifiers, bits 0 to 7 of a combination's mask.
int modifierBit(int keyDec)
{
    // Any other code gives 0, which callers read as "not a modifier". For example, 224 gives 1,
    // 226 gives 4 and 231 gives 128.
    return keyDec >= 224 && keyDec <= 231 ? 1 << (keyDec - 224) : 0;
}

// %1 is the label's text, shown and also carried in the link target; %2 is the link colour inside
// rgb(); %3 is the font family. Chained arg() calls fill the lowest remaining number first, so the
// text, colour and font must be passed in that order.
const char *const kLinkTemplate =
    "<span style=\"font-family:\"%3\";font-size:12pt; color:#ff6666;\"></span><a href=\"Company|%1|\"><span "
    "style=\"font-size:8pt; text-decoration:underline; color:rgb(%2);\">%1</span>";

} // namespace

void DSeniorKeysPage::saveCurrentKey()
{
    // On success the cached copy is replaced, so the list, later selections and any later rollback
    // all see what the file now holds.
    if (CVorlanXML_SeniorKey_ModifyInfoItem(m_xmlPath, m_currentInfo.type, m_currentInfo)) {
        m_seniorKeyMap.insert(m_currentInfo.id, m_currentInfo);
        return;
    }
    qDebug().noquote() << "Advanced key: could not store key" << m_currentInfo.id << "in" << m_xmlPath;
    // The editor and the list show what the file holds.
    m_currentInfo = m_seniorKeyMap.value(m_currentInfo.id);
    // Callers push the edited record into the row before saving, so a refused write must overwrite
    // the row as well as the editor.
    if (m_currentRow)
        m_currentRow->setSeniorKeyInfo(m_currentInfo);
    showSeniorKeyInfo(m_currentInfo);
    showNotice(QObject::tr("Operate failed"));
}

void DSeniorKeysPage::showTravelLabels(const SeniorKeyInfoStu &info)
{
    // Travel values are in units of 0.1 mm, so 15 shows as "1.5mm".
    m_ui->label_Stroke01->setText(DStrokeConfigView::travelText(info.travel[0]));
    m_ui->label_Stroke02->setText(DStrokeConfigView::travelText(info.travel[1]));
    m_ui->label_Stroke03->setText(DStrokeConfigView::travelText(info.travel[2]));
    m_ui->label_Stroke04->setText(DStrokeConfigView::travelText(info.travel[3]));
    // makeTravelLink wraps the label's current text, so it must follow setText. Only the first and
    // fourth points become links, the two the travel pop-up edits.
    makeTravelLink(m_ui->label_Stroke01);
    makeTravelLink(m_ui->label_Stroke04);
}

void DSeniorKeysPage::makeTravelLink(QLabel *label)
{
    label->setText(QString::fromLatin1(kLinkTemplate).arg(label->text()).arg(linkColor).arg(themeFontFamily));
    label->setAlignment(Qt::AlignCenter);
}

// ---- Slots and key entry ----

void DSeniorKeysPage::onOperateTypeChanged(int index)
{
    // Only stored here.
    m_createType = index;
}

void DSeniorKeysPage::onSksSelKeyChanged(int index)
{
    // The slot number is kept even outside 1 to 4. In that case the previous button stays current
    // and writeKeyText writes no DKS field.
    m_selectedSlot = index;
    QAbstractButton *buttons[] = {m_ui->toolButton_SeniorKey01, m_ui->toolButton_SeniorKey02,
                                  m_ui->toolButton_SeniorKey03, m_ui->toolButton_SeniorKey04};
    if (index >= 1 && index <= 4)
        m_currentKeyButton = buttons[index - 1];
}

void DSeniorKeysPage::onMtSelKeyChanged(int index)
{
    // Slot 1 is the hold key and slot 2 the click key; writeKeyText maps them to key1 and key2.
    m_selectedSlot = index;
    if (index == 1)
        m_currentKeyButton = m_ui->toolButton_HoldKey;
    else if (index == 2)
        m_currentKeyButton = m_ui->toolButton_ClickKey;
}

// Changes only the editor's copy; callers refresh the row and save. The target field depends on
// the key type: DKS uses the selected slot 1 to 4, MT uses slot 1 or 2, and TGL always uses key1
// whatever slot is selected.
void DSeniorKeysPage::writeKeyText(const QByteArray &keyText)
{
    using SeniorKeyRecord::writeField;
    SeniorKeyInfoStu &info = m_currentInfo;
    switch (info.type) {
    case SENIOR_KEY_DKS: {
        // Indexed by slot minus one, so slot 3 writes key3.
        char *fields[] = {info.key1, info.key2, info.key3, info.key4};
        if (m_selectedSlot >= 1 && m_selectedSlot <= 4)
            writeField(fields[m_selectedSlot - 1], sizeof(info.key1), keyText);
        // The grid widget shows the slot keys, so it gets the new record.
        if (m_dksShowWidget)
            m_dksShowWidget->setSeniorKeyInfo(info);
        break;
    }
    case SENIOR_KEY_MT:
        if (m_selectedSlot == 1)
            writeField(info.key1, sizeof(info.key1), keyText);
        else if (m_selectedSlot == 2)
            writeField(info.key2, sizeof(info.key2), keyText);
        break;
    case SENIOR_KEY_TGL:
        writeField(info.key1, sizeof(info.key1), keyText);
        // Marks the toggle key as set; clearing slot 7 resets it to 0.
        info.tglSet = 1;
        break;
    default: break;
    }
}

void DSeniorKeysPage::onKeyListClicked(int keyDec, QString keyCharacter)
{
    // Without a selected row there is no record to change.
    if (!m_currentRow)
        return;
    if (m_ui->radioButton_SingleKey->isChecked()) {
        // The caption changes first. If the save is refused, saveCurrentKey re-shows the stored
        // record and overwrites it.
        m_currentKeyButton->setText(literalButtonCaption(keyCharacter));
        writeKeyText(SeniorKeyRecord::keyTextForCode(keyDec));
        m_currentRow->setSeniorKeyInfo(m_currentInfo);
        saveCurrentKey();
    } else if (m_ui->radioButton_CombinationKeys->isChecked()) {
        onCombinationKeyClicked(keyDec);
    }
}

// A combination is built over several clicks: up to two distinct modifiers, then one non-modifier
// key that ends and commits it. For example, 224, then 225, then a code found in m_keyNameMap
// gives mask 1|2 = 3 with that code, and the caption shows all three names joined by "+".
void DSeniorKeysPage::onCombinationKeyClicked(int keyDec)
{
    // A new combination starts on the first click after the previous one ended.
    if (!m_comboActive) {
        m_comboParts.clear();
        m_comboPartCount = 0;
        m_comboMask = 0;
        m_comboKeyCode = 0;
    }
    m_comboActive = true;
    const int bit = modifierBit(keyDec);
    // A plain key before any modifier is ignored, and the combination stays open.
    if (m_comboPartCount == 0 && bit == 0)
        return;
    if (bit == 0) {
        // A plain key always ends the combination, but only a named key commits it; an unknown
        // code leaves the caption as it was.
        m_comboActive = false;
        if (m_keyNameMap.contains(keyDec)) {
            m_comboKeyCode = keyDec;
            appendCombinationPart(m_keyNameMap.value(keyDec));
            // The caption already shows the full combination; clearing the parts lets the next one
            // start empty.
            m_comboPartCount = 0;
            m_comboParts.clear();
            commitCombinationKey();
        }
        return;
    }
    // A third modifier is ignored.
    if (m_comboPartCount >= 2)
        return;
    const QString name = SeniorKeyText::modifierName(keyDec - 224);
    // Pressing the same modifier twice adds neither its bit nor its name again.
    if (m_comboParts.contains(name))
        return;
    m_comboMask |= bit;
    appendCombinationPart(name);
}

void DSeniorKeysPage::appendCombinationPart(QString part)
{
    // A duplicate changes nothing, so the count always equals the list size.
    if (m_comboParts.contains(part))
        return;
    m_comboParts.append(part);
    m_comboPartCount = m_comboParts.size();
    m_currentKeyButton->setText(literalButtonCaption(m_comboParts.join('+')));
}

void DSeniorKeysPage::commitCombinationKey()
{
    // Needs both a modifier and a key.
    if (m_comboMask == 0 || m_comboKeyCode == 0)
        return;
    const QByteArray keyText = SeniorKeyRecord::keyTextForCombination(m_comboMask, m_comboKeyCode);
    // Reset before writing, so a repeated call finds zero and does nothing.
    m_comboMask = 0;
    m_comboKeyCode = 0;
    writeKeyText(keyText);
    m_currentRow->setSeniorKeyInfo(m_currentInfo);
    saveCurrentKey();
}

// ---- Right-button clear ----

bool DSeniorKeysPage::eventFilter(QObject *watched, QEvent *event)
{
    // The order gives the slot numbers 1 to 7 that clearHoveredSlot switches on: four DKS slots,
    // then hold, click and toggle.
    const QObject *slotButtons[] = {m_ui->toolButton_SeniorKey01, m_ui->toolButton_SeniorKey02,
                                    m_ui->toolButton_SeniorKey03, m_ui->toolButton_SeniorKey04,
                                    m_ui->toolButton_HoldKey,     m_ui->toolButton_ClickKey,
                                    m_ui->toolButton_TglKey};
    const bool enter = event->type() == QEvent::Enter;
    const bool leave = event->type() == QEvent::Leave;
    if (enter || leave) {
        // Leaving any slot button sets -1, so a right press counts only while the pointer is over
        // a slot.
        for (int slot = 1; slot <= 7; ++slot) {
            if (watched == slotButtons[slot - 1])
                m_hoverSlot = enter ? slot : -1;
        }
        // Entering either explanation button shows its tip, and leaving it hides the current tip.
        if (watched == m_ui->toolButton_ExplainInfo || watched == m_ui->toolButton_ExplainInfo02) {
            if (leave) {
                if (m_explainTip)
                    m_explainTip->hide();
            } else if (watched == m_ui->toolButton_ExplainInfo) {
                showKeyModeExplain();
            } else {
                showKeyTypeExplain();
            }
        }
    }
    // Events are never consumed, so the watched widgets still get their hover events.
    return QDialog::eventFilter(watched, event);
}

void DSeniorKeysPage::mousePressEvent(QMouseEvent *event)
{
    // The slot comes from the hover state kept by eventFilter, not from the press position.
    if (event->button() == Qt::RightButton && m_hoverSlot != -1 && m_currentRow)
        clearHoveredSlot();
    QDialog::mousePressEvent(event);
}

void DSeniorKeysPage::clearHoveredSlot()
{
    // Each case mirrors a writeKeyText target: 1 to 4 are the DKS fields, 5 and 6 are key1 and
    // key2 of an MT key, and 7 is key1 of a toggle key.
    SeniorKeyInfoStu &info = m_currentInfo;
    char *dksFields[] = {info.key1, info.key2, info.key3, info.key4};
    QAbstractButton *dksButtons[] = {m_ui->toolButton_SeniorKey01, m_ui->toolButton_SeniorKey02,
                                     m_ui->toolButton_SeniorKey03, m_ui->toolButton_SeniorKey04};
    switch (m_hoverSlot) {
    case 1:
    case 2:
    case 3:
    case 4:
        SeniorKeyRecord::writeField(dksFields[m_hoverSlot - 1], sizeof(info.key1), QByteArray());
        dksButtons[m_hoverSlot - 1]->setText(QString());
        if (m_dksShowWidget)
            m_dksShowWidget->setSeniorKeyInfo(info);
        break;
    case 5:
        SeniorKeyRecord::writeField(info.key1, sizeof(info.key1), QByteArray());
        m_ui->toolButton_HoldKey->setText(QString());
        break;
    case 6:
        SeniorKeyRecord::writeField(info.key2, sizeof(info.key2), QByteArray());
        m_ui->toolButton_ClickKey->setText(QString());
        break;
    case 7:
        SeniorKeyRecord::writeField(info.key1, sizeof(info.key1), QByteArray());
        // Undoes the mark writeKeyText sets for a toggle key.
        info.tglSet = 0;
        m_ui->toolButton_TglKey->setText(QString());
        break;
    // With no slot hovered, nothing is changed or saved.
    default: return;
    }
    m_currentRow->setSeniorKeyInfo(m_currentInfo);
    saveCurrentKey();
}

// ---- Hold time and grid ----

void DSeniorKeysPage::onSliderHoldDurationValue(int HoldDurationValue)
{
    // The slider counts in 10 ms steps, so 25 shows "250ms".
    m_ui->label_HoldDuration->setText(QString::number(HoldDurationValue * 10) + "ms");
}

void DSeniorKeysPage::onSliderHoldDurationReleased()
{
    if (!m_currentRow)
        return;
    // Stored only on release, so a drag writes the file once rather than on every step.
    m_currentInfo.holdMs = m_ui->horizontalSlider_HoldDuration->value() * 10;
    m_currentRow->setSeniorKeyInfo(m_currentInfo);
    saveCurrentKey();
}

void DSeniorKeysPage::onDksPageMouseMovePointXY(int posX, int posY)
{
    Q_UNUSED(posX);
    Q_UNUSED(posY);
}

// Without a selected key the grid shows no record of the list: its edits are not saved.
void DSeniorKeysPage::onTheSeniorKeyInfoStuNeedUpdate_DKS()
{
    if (!m_currentRow || !m_dksShowWidget)
        return;
    // The grid's record replaces the editor's whole copy; if the save is refused, saveCurrentKey
    // puts the stored one back.
    m_currentInfo = m_dksShowWidget->getSeniorKeyInfo();
    saveCurrentKey();
}

// ---- Travel points ----

void DSeniorKeysPage::onLickActivited_Stroke01(QString str)
{
    Q_UNUSED(str);
    // The link text is not needed: both links open the same pop-up, whose one slider sets both
    // points.
    showStrokeConfigView();
}

void DSeniorKeysPage::onLickActivited_Stroke04(QString str)
{
    Q_UNUSED(str);
    showStrokeConfigView();
}

void DSeniorKeysPage::showStrokeConfigView()
{
    // The dimming overlay is made once and reused; its size follows the page each time it is
    // shown.
    if (!m_strokeOverlay) {
        m_strokeOverlay = new QWidget(this, Qt::FramelessWindowHint);
        m_strokeOverlay->setObjectName("widget");
        m_strokeOverlay->setStyleSheet("#widget {background-color:rgba(10, 10, 10, 100); border-radius:0px;}");
    }
    m_strokeOverlay->resize(size());
    m_strokeOverlay->show();
    // Raised so it sits above the page's other children.
    m_strokeOverlay->raise();

    // A new pop-up is made each time; it deletes itself on close, and its destroyed signal hides
    // the overlay.
    auto *view = new DStrokeConfigView(this);
    view->setSeniorKeyInfo(m_currentInfo);
    connect(view, &DStrokeConfigView::sigTheStrokeConfigViewClose, this, &DSeniorKeysPage::onTheStrokeConfigViewClose);
    connect(view, &DStrokeConfigView::sigTheDKSStrokeStuChanged, this, &DSeniorKeysPage::onTheDKSStrokeStuChanged);
    // Beneath the pop-up, which covers the page's centre.
    connect(view, &DStrokeConfigView::sigTheDKSStrokeStuNotStored, this, [this, view] {
        m_notice->showNotice(QObject::tr("Operate failed"), QPoint(width() / 2, height() / 2 + view->height()));
    });
    // However the pop-up goes away, the editor is not left dimmed.
    connect(view, &QObject::destroyed, m_strokeOverlay, &QWidget::hide);
    ScreenFit::placeOver(view, this);
    // Window-modal: the page takes no input while the pop-up is open.
    view->setWindowModality(Qt::WindowModal);
    view->show();
}

void DSeniorKeysPage::onTheStrokeConfigViewClose()
{
    // The close button hides the overlay before the pop-up goes; the destroyed connection covers
    // every other way it closes.
    if (m_strokeOverlay)
        m_strokeOverlay->hide();
}

void DSeniorKeysPage::onTheDKSStrokeStuChanged()
{
    // Reads the record from whichever pop-up sent the signal; called any other way, it does
    // nothing.
    auto *view = qobject_cast<DStrokeConfigView *>(sender());
    if (!view)
        return;
    m_currentInfo = view->getSeniorKeyInfo();
    if (m_dksShowWidget)
        m_dksShowWidget->setSeniorKeyInfo(m_currentInfo);
    // The pop-up has already stored the record, so only the cache, the grid and the labels are
    // updated, with no second write.
    m_seniorKeyMap.insert(m_currentInfo.id, m_currentInfo);
    showTravelLabels(m_currentInfo);
}

// ---- Explanation tips ----

void DSeniorKeysPage::showKeyModeExplain()
{
    // Kind 1 explains key modes and kind 2 key types; each passes its own arrow position and x
    // offset for the tip.
    showExplainTip(1, m_ui->toolButton_ExplainInfo, 353, 360);
}

void DSeniorKeysPage::showKeyTypeExplain()
{
    showExplainTip(2, m_ui->toolButton_ExplainInfo02, 193, 200);
}

// One tip at a time: the previous one goes when the next is made.
void DSeniorKeysPage::showExplainTip(int kind, QAbstractButton *button, int arrowPosition, int offsetX)
{
    // Deleting a null pointer does nothing, so the first call needs no check.
    delete m_explainTip;
    m_explainTip = new ArrowWidget(ArrowWidget::ArrowTop);
    m_explainTip->setWidgetSize(395, 320);
    m_explainTip->setArrowPosition(arrowPosition);
    auto *content = new DSeniorKeysRecordExplainDia(kind, this);
    content->setWindowOpacity(1.0);
    m_explainTip->setCenterWidget(content);
    // Bottom centre of the button, in global coordinates.
    const QPoint point = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
    // The tip's top lands 11 px below the button's top edge whatever the button's height: with a
    // 24 px button, y moves up by 13 from the bottom. Horizontally, the tip starts offsetX pixels
    // left of the button's centre.
    m_explainTip->move(point - QPoint(offsetX, button->height() - 11));
    m_explainTip->show();
}
