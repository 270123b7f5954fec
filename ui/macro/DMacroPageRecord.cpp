// The macro editor's recording: the record button, the key fields and the hook's key and mouse
// events.
#include "ui/macro/DMacroPage.h"

#include "app/DDataManager.h"
#include "sdk/store/VorlanXml.h"
#include "ui/macro/DCatchKeyAndMouseItem.h"
#include "ui/macro/MacroRecords.h"
#include "ui_DMacroPage.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFocusEvent>
#include <QScrollBar>
#include <QSet>

namespace {

// A key press from the hook is refused, with a notice, once m_downCount reaches this. The check
// comes before the recording test, so it also stops key entry into the fields.
const int PressLimit = 20;
// Each event a recording appends is dropped, with a notice, once the event layout holds more than
// this many items.
const int RowLimit = 40;

} // namespace

// The record frame works as the button: a release toggles recording, and enter and leave track the
// pointer so clicks on the frame are not recorded. The two key fields start the hook on focus.
bool DMacroPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->frame_Record) {
        if (event->type() == QEvent::Enter)
            m_pointerOnRecordButton = true;
        else if (event->type() == QEvent::Leave)
            m_pointerOnRecordButton = false;
        else if (event->type() == QEvent::MouseButtonRelease)
            toggleRecording();
    } else if (watched == m_ui->lineEdit_EnterKey || watched == m_ui->lineEdit_PressKey) {
        if (event->type() == QEvent::FocusIn) {
            requestFieldHook(true);
        } else if (event->type() == QEvent::FocusOut) {
            // The hook's keyboard grab takes the focus from the whole window: the field still wants
            // its keys. Only a focus that moves elsewhere (another widget, or the window closing)
            // ends the field's use of the hook.
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason || !isVisible())
                requestFieldHook(false);
        }
    }
    return QDialog::eventFilter(watched, event);
}

// A recording under way owns the hook; the fields ask only outside one.
void DMacroPage::requestFieldHook(bool start)
{
    // Nothing changes during a recording or after the close has been announced. A request equal to
    // the current state is dropped, so the manager sees one start and one stop for each use of a
    // field.
    if (m_recording || m_closeAnnounced)
        return;
    if (start == m_fieldHookOn)
        return;
    m_fieldHookOn = start;
    DDataManager::instance()->requestMacroRecordHook(start);
}

// Starting needs a selected macro and the hook granted; stopping needs the hook released. When the
// manager refuses, the state stays as it was.
void DMacroPage::toggleRecording()
{
    DDataManager *data = DDataManager::instance();
    if (!m_recording) {
        if (!m_currentMacroRow)
            return;
        if (!data->requestMacroRecordHook(true))
            return;
        // The recording takes over a hook a key field may have started, so the field's claim on it
        // is forgotten.
        m_fieldHookOn = false;
        m_ui->stackedWidget_2->setCurrentWidget(m_ui->page_catchList);
        m_recording = true;
        // A press still open from an earlier recording must not pair with a release in this one.
        m_openPresses.clear();
        m_pendingEvents.clear();
        // Marks continue above the stored ones: with stored marks up to 7 the counter starts at 8,
        // and because the press pre-increments it, the first recorded press gets mark 9.
        const int highest = highestStoredMark();
        m_markCounter = highest < 0 ? 0 : highest + 1;
        setRecordButtonRecordingLook();
        showNotice(QObject::tr("Start record macro"));
        // With no earlier tick, the first event of the recording gets the delay of 0 set here.
        m_lastEventTick = 0;
        m_hasEventTick = false;
        m_lastDelay = 0;
        showTotalDelay();
        setPanelsEnabled(false);
        return;
    }

    if (!data->requestMacroRecordHook(false))
        return;
    m_recording = false;
    setRecordButtonIdleLook();
    showNotice(QObject::tr("Stop record macro"));
    // The buffered events are saved before the buffer is cleared, and only then are the panels
    // enabled again.
    saveRecordedEvents();
    m_pendingEvents.clear();
    setPanelsEnabled(true);
    notifyMacroListChanged();
}

// While recording, the frame uses the checked text colour for both its normal and its hover
// border.
void DMacroPage::setRecordButtonRecordingLook()
{
    const ThemeColorInfo theme = DDataManager::instance()->getThemeInfo();
    QFont font = DDataManager::instance()->getFont(0);
    font.setPointSize(13);
    m_ui->label->setText(QObject::tr("Stop record"));
    m_ui->label->setFont(font);
    m_ui->label->setStyleSheet(QString("QLabel#label{color: rgb(%1);}").arg(theme.TextCheckedColor));
    m_ui->frame_Record->setStyleSheet(
        QString("QFrame#frame_Record{ border-radius: 8px; border: 2px solid rgb(%1);\t}"
                "\t\t\t\t\tQFrame#frame_Record:hover{ border: 2px solid rgb(%2); }\t\t\t\t")
            .arg(theme.TextCheckedColor, theme.TextCheckedColor));
    m_ui->frame_RecordIco->setStyleSheet("border-image:url(:/images/macro/recordSel.png);");
}

void DMacroPage::setPanelsEnabled(bool enabled)
{
    for (QWidget *panel : {static_cast<QWidget *>(m_ui->frame_Right), static_cast<QWidget *>(m_ui->frame_Center),
                           static_cast<QWidget *>(m_ui->frame_29), static_cast<QWidget *>(m_ui->frame_34)})
        panel->setEnabled(enabled);
}

// Reads every stored event of the current macro and returns the largest mark as a number; a mark
// that does not parse counts as 0.
int DMacroPage::highestStoredMark()
{
    std::list<MacroEvent> events;
    CVorlanXML_SelectAllKeyOrMouseEvent(m_macroXmlPath, m_currentMacroIndex.toLatin1().constData(), &events);
    int highest = -1;
    for (const MacroEvent &event : events)
        highest = qMax(highest, MacroRecords::eventFields(event).mark.toInt());
    return highest;
}

// Events of a recording whose press or release did not make it (held across the stop, or
// dropped at the row limit) are left out: the macro keeps one down before one up per mark.
void DMacroPage::saveRecordedEvents()
{
    // A mark counts as paired when the buffer holds at least one down and one up with it. Buffered
    // down 3, up 3 and down 4 store mark 3 and log mark 4.
    QSet<QString> downs;
    QSet<QString> ups;
    for (const MacroEvent &event : m_pendingEvents) {
        const MacroEventFields fields = MacroRecords::eventFields(event);
        (fields.operateExplain == "down" ? downs : ups).insert(fields.mark);
    }
    std::list<MacroEvent> paired;
    for (const MacroEvent &event : m_pendingEvents) {
        const QString mark = MacroRecords::eventFields(event).mark;
        if (downs.contains(mark) && ups.contains(mark))
            paired.push_back(event);
        else
            qDebug().noquote() << "[DMacroPage] recorded event of mark" << mark << "has no partner: not stored";
    }
    // The paired events are added, in recorded order, to the events already stored. On success the
    // current macro is shown again through onMacroItemMouseClicked.
    if (!CVorlanXML_AddKeyOrMouseEventItem(m_macroXmlPath, paired, m_currentMacroIndex.toLatin1().constData())) {
        showEditNotStored("Recording");
        return;
    }
    onMacroItemMouseClicked(m_currentMacroIndex, m_currentMacroName);
}

void DMacroPage::onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag)
{
    // flag is passed on as true only when it equals 1.
    const MacroKeyRules::HookKey key = MacroKeyRules::normaliseKey(keyCode, scCode, flag == 1, hookFlag);
    if (m_downCount >= PressLimit && key.press) {
        showNotice(QObject::tr("The record of events has reached the limit"));
        return;
    }
    // The virtual key maps to the editor's own code, -1 when unknown, and that code maps to a
    // display name, empty when unknown.
    const int code = m_virtualKeyMap.value(key.virtualKey, -1);
    const QString name = m_keyNameMap.value(code);

    // Outside a recording, a key only fills the focused key field.
    if (!m_recording) {
        enterKeyName(name, code);
        return;
    }
    if (key.press) {
        ++m_downCount;
        recordKeyDown(name, code);
        return;
    }
    // A release is recorded only while its code has an open press. It takes that press's mark and
    // closes it, so a second release of the same key is ignored.
    m_releaseCode = code;
    m_releaseName = name;
    if (m_openPresses.contains(code)) {
        m_releaseMark = m_openPresses.take(code);
        recordKeyUp();
    }
}

void DMacroPage::enterKeyName(const QString &name, int code)
{
    m_enteredKeyName = name;
    m_enteredKeyCode = code;
    // The editor's focus widget, which stays while the hook's keyboard grab deactivates the window.
    QLineEdit *field = focusWidget() == m_ui->lineEdit_EnterKey ? m_ui->lineEdit_EnterKey : m_ui->lineEdit_PressKey;
    field->setMaxLength(name.length());
    field->setText(name);
}

void DMacroPage::onMouseRecviveStream(int nCode, WPARAM wParam, LPARAM lParam)
{
    Q_UNUSED(nCode);
    const int message = int(wParam);
    if (!m_recording) {
        // A key field's hook grabs the keyboard, so the window loses the focus: a press outside
        // the editor is the user leaving the field.
        const auto *where = reinterpret_cast<const MSLLHOOKSTRUCT *>(lParam);
        if (m_fieldHookOn && where && MacroKeyRules::isMouseButtonPress(message)
            && !frameGeometry().contains(QPoint(where->pt.x, where->pt.y))) {
            if (QWidget *field = focusWidget())
                field->clearFocus();
            requestFieldHook(false);
        }
        return;
    }
    // Mouse events are dropped while the pointer is on the record frame, so the clicks that start
    // and stop a recording are not recorded.
    if (m_pointerOnRecordButton)
        return;
    const QString name = MacroKeyRules::mouseButtonName(message);
    if (MacroKeyRules::isMouseButtonPress(message))
        recordMouseDown(name, message);
    else if (MacroKeyRules::isMouseButtonRelease(message))
        recordMouseUp(name, message);
}

// An event's delay is the ticks since the previous event, capped at 0x7FFFFFFF so it fits an int.
// The first event of a recording keeps the delay already in m_lastDelay.
quint32 DMacroPage::measureDelay()
{
    const quint32 now = m_ticks();
    if (m_hasEventTick)
        m_lastDelay = int(qMin<quint32>(MacroKeyRules::ticksBetween(m_lastEventTick, now), 0x7FFFFFFF));
    m_lastEventTick = now;
    m_hasEventTick = true;
    return quint32(m_lastDelay);
}

void DMacroPage::recordKeyDown(QString codeName, int keyCode)
{
    // The press is keyed by its code so its release can find it. A key pressed twice before
    // release keeps only the newer mark, and the older press is then left out on save.
    m_openPresses.insert(keyCode, ++m_markCounter);
    measureDelay();
    appendRecordedEvent(QString::number(m_markCounter), m_lastDelay, "key", keyCode, codeName, "down");
}

void DMacroPage::recordMouseDown(QString codeName, int message)
{
    // Mouse presses are keyed by their down message, which is what the release looks up.
    m_openPresses.insert(message, ++m_markCounter);
    measureDelay();
    appendRecordedEvent(QString::number(m_markCounter), m_lastDelay, "mouse", message, codeName, "down");
}

void DMacroPage::recordKeyUp()
{
    measureDelay();
    appendRecordedEvent(QString::number(m_releaseMark), m_lastDelay, "key", m_releaseCode, m_releaseName, "up");
}

void DMacroPage::recordMouseUp(QString codeName, int message)
{
    // The press is found as the release code minus one: release 517 looks up press 516. A release
    // with no recorded press is ignored.
    if (!m_openPresses.contains(message - 1))
        return;
    m_releaseMark = m_openPresses.take(message - 1);
    measureDelay();
    appendRecordedEvent(QString::number(m_releaseMark), m_lastDelay, "mouse", message, codeName, "up");
}

void DMacroPage::appendRecordedEvent(QString mark, int delay, QString type, int keyCode, QString codeName,
                                     QString operateExplain)
{
    // The check comes before buffering; the dropped event's partner is left out when the recording
    // is saved.
    if (m_eventListLayout->count() > RowLimit) {
        showNotice(QObject::tr("The record of events has reached the limit"));
        return;
    }
    // No delay stores 0, default delay stores the typed value for each event, and otherwise the
    // measured delay is used. Each choice passes through storedDelay before it is buffered,
    // counted and shown.
    if (m_ui->radioButton_NoDelay->isChecked())
        delay = 0;
    else if (m_ui->radioButton_DefaultDelay->isChecked())
        delay = m_ui->lineEdit_DefaultDelayNum->text().toInt();
    delay = MacroKeyRules::storedDelay(delay);

    m_pendingEvents.push_back(MacroRecords::fillEvent(
        {mark, QString::number(delay), type, QString::number(keyCode), codeName, operateExplain}));
    m_totalDelay += delay;
    showTotalDelay();
    // The row goes in at count - 1, before the layout's last item, which puts it at the end of the
    // rows.
    buildEventRow(mark, delay, type, keyCode, codeName, operateExplain, m_eventListLayout->count() - 1);
    QScrollBar *bar = m_ui->scrollArea_3->verticalScrollBar();
    // The value is set beyond the maximum, which the scroll bar clamps, to bring the end of the
    // list into view.
    bar->setValue(bar->maximum() + 40);
}

void DMacroPage::showTotalDelay()
{
    m_ui->label_TotalTime->setText(QString("%1 MS").arg(m_totalDelay));
}
