// The custom light sets of the lighting tab: the list of the profile's sets, the set shown for
// painting, and the sets in use in the keyboard's two slots.
#include "ui/mainwidget/devicePage/lights/DLightsConfigPage.h"

#include "sdk/store/VorlanXml.h"
#include "sdk/store/XmlFields.h"
#include "ui/mainwidget/devicePage/lights/DCustomLightListItem.h"

#include "ui_DLightsConfigPage.h"

#include <QDebug>

#include <list>

namespace {

// Id of the custom-lighting button in the keyboard mode group. selectCustomLight replays a click
// on it, and the mode handler shows frame_D and loads the set list only for this id.
constexpr int kCustomButtonId = 17;

// Passes the fixed-size character field together with its full array size to xmlstore::fieldText,
// and the returned text becomes the QString.
QString recordText(const char *field, std::size_t size)
{
    return QString::fromStdString(xmlstore::fieldText(field, size));
}

} // namespace

// Removes every row widget from the set list, leaving only the last layout item.
void DLightsConfigPage::clearCustomLightRows()
{
    QLayout *layout = m_ui->verticalLayout_39;
    // The last item is the spacer that keeps the rows at the top.
    while (layout->count() > 1) {
        // Taking index 0 each time walks the rows front to back until only the spacer is left.
        QLayoutItem *item = layout->takeAt(0);
        // deleteLater defers destruction to the event loop, so a row that is still inside an event
        // or signal when the list is rebuilt is not destroyed under it.
        if (QWidget *row = item->widget())
            row->deleteLater();
        delete item;
    }
}

void DLightsConfigPage::loadCustomLightSets()
{
    clearCustomLightRows();
    // The pointer list and the shown row are cleared together with the widgets, so no pointer to a
    // row scheduled for deletion survives the rebuild.
    m_customLightItems.clear();
    m_currentCustomLightItem = nullptr;

    // The list starts empty, so rows are built only from what the profile query puts into it. With
    // no sets, the page ends with no rows and nothing shown.
    std::list<CustomLightNodeStu> sets;
    CVorlanXML_SelectProFileCustomLightAllNodes(m_profileXmlPath, profileIndexText().constData(), &sets);
    for (const CustomLightNodeStu &set : sets) {
        auto *row = new DCustomLightListItem(m_ui->scrollAreaWidgetContents_3);
        connect(row, &DCustomLightListItem::sigCustomLightItemMouseClicked, this,
                &DLightsConfigPage::onCustomLightItemMouseClicked);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameIsEmpty, this,
                &DLightsConfigPage::onModifyCustomLightItemNameIsEmpty);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameSuccess, this,
                &DLightsConfigPage::onModifyCustomLightItemNameSuccess);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameFailed, this,
                &DLightsConfigPage::onModifyCustomLightItemNameFailed);
        connect(row, &DCustomLightListItem::sigCustomLightUsingStatus, this,
                &DLightsConfigPage::onCustomLightUsingStatus);
        // Each row gets the set's index, its name, its using text and its slot number, and it
        // reports them back through its getters.
        row->setNodeInfo(recordText(set.index, sizeof set.index), recordText(set.name, sizeof set.name),
                         recordText(set.isUsing, sizeof set.isUsing), set.usingFlagIndex);
        // Inserting at count - 1 keeps the spacer last. With only the spacer present, count is 1
        // and the first row goes to 0; with three rows, count is 4 and the next row goes to 3.
        m_ui->verticalLayout_39->insertWidget(m_ui->verticalLayout_39->count() - 1, row);
        row->applyTheme();
        m_customLightItems.append(row);
        // The first set in use in the current slot is the one shown.
        const bool shown =
            !m_currentCustomLightItem && row->getUsingStatus() == "Using" && row->getUsingSlot() == m_customLightSlot;
        // Only the first row that matches becomes current; later matches are deselected like every
        // other row.
        if (shown)
            m_currentCustomLightItem = row;
        row->setItemSelected(shown);
    }
    // When no set is in use in the current slot, no row is shown and no change is announced.
    if (m_currentCustomLightItem)
        emit sigCustomLightItemHaveChanged(m_currentCustomLightItem->getUsingSlot(),
                                           m_currentCustomLightItem->getIndex(), m_currentCustomLightItem->getName());
}

// Highlights row alone and makes it current. Passing nullptr clears every highlight and leaves no
// set shown.
void DLightsConfigPage::selectCustomLightRow(DCustomLightListItem *row)
{
    for (DCustomLightListItem *item : m_customLightItems)
        item->setItemSelected(item == row);
    m_currentCustomLightItem = row;
}

// The two string arguments are ignored; the row that emitted the signal supplies the slot, index
// and name.
void DLightsConfigPage::onCustomLightItemMouseClicked(QString, QString)
{
    auto *row = qobject_cast<DCustomLightListItem *>(sender());
    if (!row)
        return;
    // The slot is taken even when the clicked row is already current. An unused set carries slot
    // -1, and with that resendCustomLight sends nothing.
    m_customLightSlot = row->getUsingSlot();
    if (row == m_currentCustomLightItem)
        return;
    selectCustomLightRow(row);
    emit sigCustomLightItemHaveChanged(row->getUsingSlot(), row->getIndex(), row->getName());
}

// Each of the three rename outcomes becomes a translated tip through
// sigSomeMessageTip_LightsConfigPage; no set state changes.
void DLightsConfigPage::onModifyCustomLightItemNameIsEmpty()
{
    emit sigSomeMessageTip_LightsConfigPage(QObject::tr("Custom light name can't be empty"));
}

void DLightsConfigPage::onModifyCustomLightItemNameSuccess()
{
    emit sigSomeMessageTip_LightsConfigPage(QObject::tr("Modify custom light name successful"));
}

void DLightsConfigPage::onModifyCustomLightItemNameFailed()
{
    emit sigSomeMessageTip_LightsConfigPage(QObject::tr("Modify custom light name failed"));
}

// Reacts to a row's using box. The row is selected at once, and the previous current row is kept
// so a failed store can restore it. Unchecking stops there, with nothing stored.
void DLightsConfigPage::onCustomLightUsingStatus(bool isUsing)
{
    auto *row = qobject_cast<DCustomLightListItem *>(sender());
    if (!row)
        return;
    DCustomLightListItem *const shown = m_currentCustomLightItem;
    selectCustomLightRow(row);
    if (!isUsing)
        return;
    // Counts the sets in use and records the first one found in each of slots 0 and 1.
    int inUse = 0;
    DCustomLightListItem *slotRows[2] = {nullptr, nullptr};
    for (DCustomLightListItem *item : m_customLightItems) {
        if (item->getUsingStatus() != "Using")
            continue;
        ++inUse;
        const int slot = item->getUsingSlot();
        // A set in use with any other slot counts toward inUse but fills no entry, so it blocks
        // the swap.
        if ((slot == 0 || slot == 1) && !slotRows[slot])
            slotRows[slot] = item;
    }
    // Without a known slot, a newly used set goes to slot 0.
    if (m_customLightSlot == -1)
        m_customLightSlot = 0;
    // Only two sets in use, one in each slot, can swap; otherwise nothing changes and the box goes
    // back to what is stored.
    const bool swappable = inUse == 2 && slotRows[0] && slotRows[1];
    // Example: A is in use in slot 0, B in slot 1, and m_customLightSlot is 1; checking C picks B
    // to release. Any slot value other than 0 picks the slot-1 row.
    DCustomLightListItem *released = swappable ? slotRows[m_customLightSlot == 0 ? 0 : 1] : nullptr;
    if (!released) {
        // Resets the box to what the row already holds, so a refused check shows unchecked again.
        row->setUsingChecked(row->getUsingStatus() == "Using");
        return;
    }
    // Checking the set that already holds the current slot stores and sends nothing.
    if (released == row)
        return;
    const QByteArray profile = profileIndexText();
    // The slot changes hands in one write; the keyboard hears of it only once the profile holds it.
    bool stored = false;
    {
        VorlanXmlBatch batch;
        // The && chain stops at the first call that returns false, so commit runs only when both
        // modifications succeeded.
        stored =
            CVorlanXML_ModifyProFileCustomLightNodeUsingStatus(m_profileXmlPath, profile.constData(),
                                                               released->getIndex().toUtf8().constData(), "UnUsing", -1)
            && CVorlanXML_ModifyProFileCustomLightNodeUsingStatus(
                m_profileXmlPath, profile.constData(), row->getIndex().toUtf8().constData(), "Using", m_customLightSlot)
            && batch.commit();
    }
    if (!stored) {
        qDebug().noquote() << "[DLightsConfigPage] custom light set" << row->getIndex() << "not stored in slot"
                           << m_customLightSlot << "of" << m_profileXmlPath;
        // The caps still show the set shown before: it stays the one a colour click changes.
        row->setUsingChecked(false);
        selectCustomLightRow(shown);
        emit sigSomeMessageTip_LightsConfigPage(QObject::tr("Operate failed"));
        return;
    }
    // The rows take the stored state only after commit: the released set loses its slot and the
    // new one takes m_customLightSlot.
    released->setUsingChecked(false);
    released->setUsingSlot(-1);
    released->setUsingStatus("UnUsing");
    row->setUsingChecked(true);
    row->setUsingSlot(m_customLightSlot);
    row->setUsingStatus("Using");
    // The device page puts the set's colours on the key caps before this returns.
    emit sigCustomLightItemHaveChanged(m_customLightSlot, row->getIndex(), "CustomLight");
    // Frames go out after the signal, once the caps already show the new set.
    sendCustomLightFrames(m_customLightSlot);
}

// Returns -1 when no set is shown or when the shown set's index text is not an integer.
int DLightsConfigPage::getCurrentCustomLightIndex() const
{
    if (!m_currentCustomLightItem)
        return -1;
    bool ok = false;
    const int index = m_currentCustomLightItem->getIndex().toInt(&ok);
    return ok ? index : -1;
}

void DLightsConfigPage::resendCustomLight()
{
    if (m_customLightSlot != -1)
        sendCustomLightFrames(m_customLightSlot);
}

// The first two arguments are ignored. Clearing m_resetSlotOnCustom for the replayed click keeps
// the slot given here instead of the default 0, and the set loaded as shown is the one in that
// slot. The flag is restored afterwards, so ordinary button clicks still reset the slot.
void DLightsConfigPage::selectCustomLight(int, int, int slot)
{
    m_customLightSlot = slot;
    m_ui->frame_D->show();
    m_resetSlotOnCustom = false;
    onCurIndexChanged_KB_LightMode(kCustomButtonId);
    m_resetSlotOnCustom = true;
    emit sigLightConfigHaveChanged(LIGHT_CHANGE_CUSTOM_SLOT, m_currentLight);
}
