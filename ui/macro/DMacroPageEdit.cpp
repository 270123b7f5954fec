// The macro editor's event editing: selection, insert, modify, delete and the moves.
#include "ui/macro/DMacroPage.h"

#include "sdk/store/VorlanXml.h"
#include "ui/macro/DCatchKeyAndMouseItem.h"
#include "ui/macro/MacroRecords.h"
#include "ui_DMacroPage.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace {

// Insertion is refused once the event layout holds more than this many items; the recording code
// keeps its own copy of the same limit for each recorded event.
const int RowLimit = 40;

// A mouse button as insert and modify write it: the name both rows of the pair store, and the key
// code of its down row and of its up row.
struct MouseButton
{
    const char *name;
    int down;
    int up;
};

// Each up code is its down code plus one (514 = 513 + 1, 520 = 519 + 1, 517 = 516 + 1), which is
// how recordMouseUp finds the press that a release belongs to.
const MouseButton LeftButton{"Left Click", 513, 514};
const MouseButton CenterButton{"Center Click", 519, 520};
const MouseButton RightButton{"Right Click", 516, 517};

} // namespace

// Runs for the clicked event row (the sender). It remembers the row, its mark, its direction and
// its layout position for insert, modify and the moves. It fills the property panel from the row's
// values and marks the row's pair.
void DMacroPage::onKeyOrMouseEventClick(QString delay, QString type, QString keyCode, QString codeName,
                                        QString operateExplain)
{
    auto *row = qobject_cast<DCatchKeyAndMouseItem *>(sender());
    if (!row)
        return;
    m_ui->lineEdit_PressKey->clear();
    m_selectedEventRow = row;
    // Any explain text containing "down" counts as the press and anything else as the release, so
    // m_selectedIsUp is 0 for a press and 1 for a release.
    const bool down = operateExplain.contains("down");
    m_selectedDirection = down ? "down" : "up";
    m_selectedIsUp = down ? 0 : 1;
    m_selectedMark = row->mark();
    // Insert and the moves use this layout index as the position, not the row's index in
    // m_eventRows.
    m_selectedPosition = m_eventListLayout->indexOf(row);

    m_ui->lineEdit_DelayNum->setText(delay);
    // Only the exact types "key" and "mouse" switch the property page; any other type leaves the
    // page and its radio as they were.
    if (type == "key") {
        m_ui->stackedWidget_Property->setCurrentWidget(m_ui->page_1);
        m_ui->radioButton_KeyboardEvent->setChecked(true);
    } else if (type == "mouse") {
        m_ui->stackedWidget_Property->setCurrentWidget(m_ui->page_2);
        m_ui->radioButton_MouseEvent->setChecked(true);
    }
    // A mouse row checks the radio of its button when the row holds either of that button's two
    // codes; a key row shows its name instead.
    if (type.contains("mouse")) {
        if (keyCode == "513" || keyCode == "514")
            m_ui->radioButton_1left->setChecked(true);
        else if (keyCode == "519" || keyCode == "520")
            m_ui->radioButton_2center->setChecked(true);
        else if (keyCode == "516" || keyCode == "517")
            m_ui->radioButton_3right->setChecked(true);
    } else {
        // The limit is set to the name's length before the text, so the whole name fits and no
        // longer text can be typed.
        m_ui->lineEdit_PressKey->setMaxLength(codeName.length());
        m_ui->lineEdit_PressKey->setText(codeName);
    }
    m_eventSelected = true;

    // Clears every highlight except on the partner row, which is the row with the same mark and
    // the other direction.
    for (DCatchKeyAndMouseItem *each : qAsConst(m_eventRows))
        each->setHighlighted(each->mark() == m_selectedMark && each->operateExplain() != m_selectedDirection);
    row->setHighlighted(true);
    // Every row with the selected mark and direction, the clicked row included, is set selected.
    for (DCatchKeyAndMouseItem *each : qAsConst(m_eventRows)) {
        if (each->mark() == m_selectedMark && each->operateExplain() == m_selectedDirection)
            each->setSelected(true);
    }
}

void DMacroPage::on_radioButton_Key_clicked()
{
    m_ui->stackedWidget->setCurrentWidget(m_ui->page_Key);
}

void DMacroPage::on_radioButton_Mouse_clicked()
{
    m_ui->stackedWidget->setCurrentWidget(m_ui->page_Mouse);
}

// A switch to a key event empties the key field, so a modify then needs a key entered through the
// hook.
void DMacroPage::on_radioButton_KeyboardEvent_clicked()
{
    m_ui->lineEdit_PressKey->clear();
    m_ui->stackedWidget_Property->setCurrentWidget(m_ui->page_1);
}

// Left is the default button whenever the property page switches to a mouse event.
void DMacroPage::on_radioButton_MouseEvent_clicked()
{
    m_ui->radioButton_1left->setChecked(true);
    m_ui->stackedWidget_Property->setCurrentWidget(m_ui->page_2);
}

// Adds a new down and up pair at the remembered position and then rewrites the whole macro from
// the rows. A row must have been clicked first.
void DMacroPage::on_pushButton_InsertMacro_clicked()
{
    if (!m_eventSelected) {
        showNotice(QObject::tr("Please select a specific location first"));
        return;
    }
    const bool key = m_ui->radioButton_Key->isChecked();
    // Only a key insert needs the name last entered through the hook; a mouse insert takes its
    // button from the insert panel's radios.
    if (m_enteredKeyName.isEmpty() && key) {
        showNotice(QObject::tr("Please enter a key"));
        return;
    }
    // The check comes before the pair is added, so a layout at exactly 40 items still takes two
    // more.
    if (m_eventListLayout->count() > RowLimit) {
        showNotice(QObject::tr("The record of events has reached the limit"));
        return;
    }

    // The new pair's mark is one above the highest stored for the macro, read from the file, so it
    // never repeats a stored mark. A macro with no stored event gives -1 and so mark 0.
    const QString mark = QString::number(qMax(0, highestStoredMark() + 1));
    // The shift stays in m_selectedPosition, so a second insert after, without a new click, lands
    // one row further down.
    if (m_ui->radioButton_InsertAfter->isChecked())
        m_selectedPosition += 1;
    // The valid positions run from 0 to count - 1, the slot before the layout's last item. For
    // example, 5 items and a remembered position of 7 put the down row at 4 and the up row at 5.
    const int rows = m_eventListLayout->count() - 1;
    const int position = qBound(0, m_selectedPosition, rows);
    if (key) {
        buildEventRow(mark, 0, "key", m_enteredKeyCode, m_enteredKeyName, "down", position);
        buildEventRow(mark, 0, "key", m_enteredKeyCode, m_enteredKeyName, "up", position + 1);
    } else {
        // Neither centre nor right checked means left.
        const MouseButton &button = m_ui->radioButton_MouseCenter->isChecked()  ? CenterButton
                                    : m_ui->radioButton_MouseRight->isChecked() ? RightButton
                                                                                : LeftButton;
        buildEventRow(mark, 0, "mouse", button.down, button.name, "down", position);
        buildEventRow(mark, 0, "mouse", button.up, button.name, "up", position + 1);
    }
    if (!rewriteMacroFromRows()) {
        showEditNotStored("Insert");
        return;
    }
    showNotice(QObject::tr("Insert successful"));
    notifyMacroListChanged();
    // An insert counts as one press toward the key press limit of a recording, just as a recorded
    // key press does.
    m_downCount += 1;
}

// Builds the event list from the rows in display order, deletes the macro node, creates it again
// with the same index and name, and adds the events, all inside one batch. The && chain stops at
// the first failing step, and the batch is committed only when all three steps succeed.
bool DMacroPage::rewriteMacroFromRows()
{
    // The Latin-1 bytes are held in a named array, so constData stays valid across all three file
    // calls.
    const QByteArray index = m_currentMacroIndex.toLatin1();
    // m_pendingEvents serves as the build buffer, so any events it held are replaced.
    m_pendingEvents.clear();
    for (DCatchKeyAndMouseItem *row : shownEventRows())
        m_pendingEvents.push_back(MacroRecords::fillEvent(
            {row->mark(), row->delay(), row->type(), row->keyCode(), row->codeName(), row->operateExplain()}));
    VorlanXmlBatch batch;
    return CVorlanXML_DeleteMacroNode(m_macroXmlPath, index.constData())
           && CVorlanXML_CreateMacroXmlParentNode(m_macroXmlPath, index.constData(),
                                                  m_currentMacroName.toUtf8().constData())
           && CVorlanXML_AddKeyOrMouseEventItem(m_macroXmlPath, m_pendingEvents, index.constData()) && batch.commit();
}

// Applies the panel to the selected row and its partner, the row with the same mark and the other
// direction. Only the selected row takes the new delay; type, code and name change on both rows.
// Both stored events are updated in one batch.
void DMacroPage::on_pushButton_ModifyMacro_clicked()
{
    if (!m_eventSelected) {
        showNotice(QObject::tr("Please select a specific location first"));
        return;
    }
    DCatchKeyAndMouseItem *selected = m_selectedEventRow;
    if (!selected)
        return;
    QString keyText = m_ui->lineEdit_PressKey->text();
    const bool keyKind = m_ui->radioButton_KeyboardEvent->isChecked();
    if (keyText.isEmpty() && keyKind) {
        showNotice(QObject::tr("Please enter a key"));
        return;
    }

    QString keyCode;
    QString codeName;
    // When the field text differs from the row's name, the code is the one the hook entered last.
    // Otherwise the row's own code is kept and also becomes the entered code.
    if (keyText != selected->codeName()) {
        keyCode = QString::number(m_enteredKeyCode);
        codeName = keyText;
    } else {
        keyCode = selected->keyCode();
        m_enteredKeyCode = keyCode.toInt();
        codeName = selected->codeName();
    }
    const QString type = keyKind ? "key" : "mouse";
    const MouseButton *button = nullptr;
    // For a mouse event the checked property radio replaces the name with the button's name; with
    // none checked, the row's code and name stay.
    if (!keyKind) {
        if (m_ui->radioButton_1left->isChecked())
            button = &LeftButton;
        else if (m_ui->radioButton_2center->isChecked())
            button = &CenterButton;
        else if (m_ui->radioButton_3right->isChecked())
            button = &RightButton;
        if (button) {
            codeName = button->name;
            keyText = codeName;
        }
    }
    // The field is not read-only: a pasted name longer than the record's field is stored cut, and
    // both rows show what is stored.
    codeName = MacroRecords::fittedCodeName(codeName);
    // For a button, the code follows the row's direction: the right button gives 516 to the down
    // row and 517 to the up row. Without a button, both rows get the same key code.
    const auto codeFor = [&](const QString &direction) {
        if (!button)
            return keyCode;
        return QString::number(direction == "down" ? button->down : button->up);
    };

    // An emptied delay field stores the 0 its row shows.
    QString delayText = m_ui->lineEdit_DelayNum->text();
    if (delayText.isEmpty())
        delayText = "0";
    // The total changes by the difference only: a total of 100 with this row's delay going from 30
    // to 50 gives 120.
    m_totalDelay = m_totalDelay - selected->delay().toInt() + delayText.toInt();
    showTotalDelay();
    selected->setDelay(delayText.toInt());

    const QByteArray index = m_currentMacroIndex.toLatin1();
    const QByteArray mark = m_selectedMark.toLatin1();
    const QString selectedCode = codeFor(selected->operateExplain());
    bool stored = false;
    {
        // The press and its release change together.
        VorlanXmlBatch batch;
        // m_selectedIsUp tells the file which of the two events with this mark to update; the
        // partner below is updated with the other value, 1 - m_selectedIsUp.
        stored = CVorlanXML_UpdateEventItem(m_macroXmlPath, index.constData(), mark.constData(), m_selectedIsUp,
                                            MacroRecords::fillEvent({selected->mark(), delayText, type, selectedCode,
                                                                     codeName, selected->operateExplain()}));
        selected->setData(delayText.toInt(), type, selectedCode.toInt(), codeName, selected->operateExplain());

        // Only the first row with the same mark and the other direction is taken as the partner,
        // and its delay stays as it was.
        for (DCatchKeyAndMouseItem *partner : qAsConst(m_eventRows)) {
            if (partner == selected || partner->mark() != m_selectedMark
                || partner->operateExplain() == selected->operateExplain())
                continue;
            const QString partnerCode = codeFor(partner->operateExplain());
            // Once a step has failed, the && skips the later file calls, and the batch below is
            // not committed.
            stored = stored
                     && CVorlanXML_UpdateEventItem(
                         m_macroXmlPath, index.constData(), mark.constData(), 1 - m_selectedIsUp,
                         MacroRecords::fillEvent({partner->mark(), partner->delay(), type, partnerCode, codeName,
                                                  partner->operateExplain()}));
            partner->setData(partner->delay().toInt(), type, partnerCode.toInt(), codeName, partner->operateExplain());
            break;
        }
        stored = stored && batch.commit();
    }
    if (!stored) {
        showEditNotStored("Modify");
        return;
    }
    showNotice(QObject::tr("Modify successful"));
    notifyMacroListChanged();
}

// The file call gets only the mark, not the direction. On success, the clicked row and the first
// other row with that mark both leave the list.
void DMacroPage::onDeleteKeyAndMouseEvent()
{
    auto *row = qobject_cast<DCatchKeyAndMouseItem *>(sender());
    // A row that has already been taken out of m_eventRows is ignored.
    if (!row || !m_eventRows.contains(row))
        return;
    const QString mark = row->mark();
    if (!CVorlanXML_DeleteEventItem(m_macroXmlPath, m_currentMacroIndex.toLatin1().constData(),
                                    mark.toLatin1().constData())) {
        showEditNotStored("Delete");
        return;
    }
    // Takes a row out of the list and the layout and hides it at once. Deletion is deferred
    // because the row may be the sender still running, so reading its delay afterwards is still
    // valid.
    const auto takeOut = [this](DCatchKeyAndMouseItem *each) {
        m_eventRows.removeAll(each);
        m_eventListLayout->removeWidget(each);
        each->hide();
        each->deleteLater();
        m_totalDelay -= each->delay().toInt();
        showTotalDelay();
    };
    takeOut(row);
    for (DCatchKeyAndMouseItem *partner : qAsConst(m_eventRows)) {
        if (partner->mark() == mark) {
            takeOut(partner);
            break;
        }
    }
    notifyMacroListChanged();
    // The selection is dropped, so insert, modify and the moves ask for a new one, and the pair's
    // press comes off the press count.
    m_eventSelected = false;
    m_downCount -= 1;
}

void DMacroPage::on_pushButton_MoveUp_clicked()
{
    moveSelectedEvent(true);
}

void DMacroPage::on_pushButton_MoveDown_clicked()
{
    moveSelectedEvent(false);
}

// The row at the remembered position trades places with its neighbour, never passing its own
// partner; the file moves that same row's event.
void DMacroPage::moveSelectedEvent(bool up)
{
    if (!m_eventSelected) {
        showNotice(QObject::tr("Please select a specific location first"));
        return;
    }
    // The row and its target must both lie among the real rows, 0 to count - 2. With 6 items (5
    // rows), row 4 cannot move down and row 0 cannot move up.
    const int rows = m_eventListLayout->count() - 1;
    const int position = m_selectedPosition;
    const int target = up ? position - 1 : position + 1;
    if (position < 0 || position >= rows || target < 0 || target >= rows)
        return;
    auto *row = qobject_cast<DCatchKeyAndMouseItem *>(m_eventListLayout->itemAt(position)->widget());
    auto *neighbour = qobject_cast<DCatchKeyAndMouseItem *>(m_eventListLayout->itemAt(target)->widget());
    if (!row || !neighbour)
        return;
    // A row never passes its own partner, so a down row stays above its up row.
    if (neighbour->mark() == row->mark() && neighbour->operateExplain() != row->operateExplain())
        return;

    // The file is told which event of the mark moves: 0 for the down event, 1 for the up.
    const int which = row->operateExplain() == "down" ? 0 : 1;
    if (!CVorlanXML_MacroEventItemUpOrDownOperate(m_macroXmlPath, m_currentMacroIndex.toLatin1().constData(),
                                                  row->mark().toLatin1().constData(), up ? 1 : 0, which)) {
        showEditNotStored("Move");
        return;
    }
    // The layout changes only after the file has moved the event, and the position follows the
    // row, so repeated clicks keep moving the same row.
    m_eventListLayout->removeWidget(row);
    m_eventListLayout->insertWidget(target, row);
    m_selectedPosition = target;
    notifyMacroListChanged();
}
