/*
 * Runs the performance tab: the Win Lock key locks, the light and keyboard sleep times, a
 * prohibit-sleep switch and a button that opens the desktop's keyboard settings. The profile path
 * and index pick where the locks are read and written. loadProfileFunctionInfo fills the controls,
 * with defaults when the path is empty. Each lock click writes all four locks back and sends them
 * to the keyboard by signal. Sleep times are only emitted on Submit, with keyboard minutes turned
 * into seconds; an empty path skips the profile, but the signals still go out.
 */
#include "ui/mainwidget/devicePage/magnetic/DPerformancePage.h"

#include "app/DDataManager.h"
#include "sdk/store/VorlanXml.h"
#include "ui/mainwidget/devicePage/magnetic/PerformanceRules.h"
#include "ui_DPerformancePage.h"
#include "widgets/ActionButtonSheet.h"
#include "widgets/ThemeColorText.h"

#include <QDebug>
#include <QIntValidator>

#include <cstring>

DPerformancePage::DPerformancePage(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui_DPerformancePage)
{
    m_ui->setupUi(this);
    setOwnTexts();
    // Validators limit typing to each time's range; parented to the page, they are deleted with
    // it.
    m_ui->lineEdit_LightSleep->setValidator(
        new QIntValidator(PerformanceRules::lightSleepMinimum, PerformanceRules::lightSleepMaximum, this));
    m_ui->lineEdit_KeyboardSleep->setValidator(
        new QIntValidator(PerformanceRules::keyboardSleepMinimum, PerformanceRules::keyboardSleepMaximum, this));
    m_ui->pushButton_Restore->hide();
}

DPerformancePage::~DPerformancePage()
{
    delete m_ui;
}

// Kept apart from the constructor so retranslate can set these texts again after retranslateUi has
// overwritten the designer texts.
void DPerformancePage::setOwnTexts()
{
    m_ui->label->setText(QObject::tr("If Win Lock is on:"));
    m_ui->checkBox_disableWindowsKey->setText(QObject::tr("Disable Windows key"));
    m_ui->checkBox_disableSHIFT_TAB->setText(QObject::tr("Disable SHIFT+TAB"));
    m_ui->checkBox_disableALT_TAB->setText(QObject::tr("Disable ALT+TAB"));
    m_ui->checkBox_disableALT_F4->setText(QObject::tr("Disable ALT+F4"));
    m_ui->label_2->setText(QObject::tr("Light into sleep:"));
    m_ui->label_3->setText(QObject::tr("Second"));
    m_ui->label_5->setText(QObject::tr("Keyboard into sleep:"));
    m_ui->label_4->setText(QObject::tr("Minute"));
    m_ui->pushButton_SubmitSleepTime->setText(QObject::tr("Submit"));
    m_ui->pushButton_Restore->setText(QObject::tr("Reset current profile"));
    m_ui->pushButton_keyboardProperties->setText(QObject::tr("Keyboard properties"));
    m_ui->checkBox_ProhibitSleep->setText(QObject::tr("Prohibit Sleep"));
}

// The path must fit with its terminator: a buffer of N bytes takes at most N - 1 characters. A
// longer path empties the stored path, and a null path is stored as empty.
void DPerformancePage::setProfileXmlPath(const char *path)
{
    const size_t length = path ? std::strlen(path) : 0;
    if (length >= sizeof m_profileXmlPath) {
        // A cut path would name another file: the locks would be read from and written to it.
        qDebug().noquote() << "Profile path of" << length << "bytes refused by the performance tab";
        m_profileXmlPath[0] = '\0';
        return;
    }
    std::memcpy(m_profileXmlPath, path ? path : "", length + 1);
}

QByteArray DPerformancePage::profileIndexText() const
{
    // The profile index goes to the store as decimal text, e.g. 2 becomes "2".
    return QString::number(m_profileIndex).toLatin1();
}

void DPerformancePage::loadProfileFunctionInfo()
{
    // Each lock starts as "0", and the sleep times start at 600 light seconds and 30 keyboard
    // minutes. These stay when the path is empty, and they are what the store overwrites when it
    // reads.
    ProFileFunctionInfo locks;
    for (char *field : {locks.altTab, locks.altF4, locks.shiftTab, locks.winKey})
        qstrncpy(field, "0", sizeof locks.altTab);
    int sleepTimes[2] = {600, 30};
    const QByteArray index = profileIndexText();
    if (m_profileXmlPath[0] != '\0') {
        CVorlanXML_GetProFileFunctionInfo(m_profileXmlPath, index.constData(), &locks);
        CVorlanXML_GetProFileIntoSleepTimeInfo(m_profileXmlPath, index.constData(), sleepTimes);
    }
    // The store may fill a field to its end: read each as a bounded text.
    const auto isOn = [](const char(&field)[8]) {
        return PerformanceRules::lockFieldIsOn(QByteArray(field, qstrnlen(field, sizeof field)).constData());
    };
    m_ui->checkBox_disableALT_TAB->setChecked(isOn(locks.altTab));
    m_ui->checkBox_disableALT_F4->setChecked(isOn(locks.altF4));
    m_ui->checkBox_disableSHIFT_TAB->setChecked(isOn(locks.shiftTab));
    m_ui->checkBox_disableWindowsKey->setChecked(isOn(locks.winKey));
    m_ui->lineEdit_LightSleep->setText(QString::number(sleepTimes[0]));
    m_ui->lineEdit_KeyboardSleep->setText(QString::number(sleepTimes[1]));

    DDataManager *data = DDataManager::instance();
    // Visibility and read-only state of the sleep controls come from the device name, the
    // prohibit-sleep setting, the magnetic flag and the HID type, not from the profile.
    const PerformanceRules::SleepControls controls = PerformanceRules::sleepControls(
        data->getCurrentDeviceName(), data->getProhibitSleep(), data->isMagneticKeyboard(), data->getHidDeviceType());
    m_ui->checkBox_ProhibitSleep->setChecked(controls.prohibitChecked);
    m_ui->frame_ProhibitSleep->setVisible(controls.prohibitRowVisible);
    m_ui->lineEdit_KeyboardSleep->setReadOnly(controls.keyboardSleepReadOnly);
    m_ui->frame_Center->setVisible(controls.sleepColumnVisible);
}

void DPerformancePage::saveProfileFunctionInfo()
{
    // Each checkbox becomes 1 or 0 and is stored as the text "1" or "0".
    const auto flag = [](const QCheckBox *box) { return box->isChecked() ? 1 : 0; };
    const auto text = [](int on) { return QByteArray::number(on); };
    const int altTab = flag(m_ui->checkBox_disableALT_TAB);
    const int altF4 = flag(m_ui->checkBox_disableALT_F4);
    const int shiftTab = flag(m_ui->checkBox_disableSHIFT_TAB);
    const int winKey = flag(m_ui->checkBox_disableWindowsKey);
    const QByteArray index = profileIndexText();
    // With no path, nothing is written, yet the keyboard still gets the locks.
    if (m_profileXmlPath[0] != '\0')
        CVorlanXML_AddProFileFunctionInfo(m_profileXmlPath, index.constData(), text(altTab).constData(),
                                          text(altF4).constData(), text(shiftTab).constData(),
                                          text(winKey).constData());
    // The keyboard takes the locks in another order than the profile keeps them.
    emit sigLockWinKeyAbout(winKey, shiftTab, altTab, altF4);
}

// Every lock checkbox writes all four locks at once, not just its own.
void DPerformancePage::on_checkBox_disableALT_TAB_clicked()
{
    saveProfileFunctionInfo();
}

void DPerformancePage::on_checkBox_disableALT_F4_clicked()
{
    saveProfileFunctionInfo();
}

void DPerformancePage::on_checkBox_disableSHIFT_TAB_clicked()
{
    saveProfileFunctionInfo();
}

void DPerformancePage::on_checkBox_disableWindowsKey_clicked()
{
    saveProfileFunctionInfo();
}

void DPerformancePage::on_pushButton_Restore_clicked()
{
    emit sigResetoreCurrentProfile();
}

// The command for this session is built on first use and reused for later clicks.
void DPerformancePage::on_pushButton_keyboardProperties_clicked()
{
    // Started apart from the program: the window never waits for the settings to open or close.
    if (!m_keyboardSettingsCommand)
        m_keyboardSettingsCommand = KeyboardSettingsCommand::forSession();
    if (!KeyboardSettingsCommand::startDetached(*m_keyboardSettingsCommand))
        emit sigNotice(QObject::tr("No keyboard settings program found for this desktop"));
}

void DPerformancePage::on_checkBox_ProhibitSleep_clicked()
{
    // Only the edit's state changes; nothing is stored or sent until Submit.
    m_ui->lineEdit_KeyboardSleep->setReadOnly(m_ui->checkBox_ProhibitSleep->isChecked());
}

void DPerformancePage::on_pushButton_SubmitSleepTime_clicked()
{
    // The keyboard carries each time in 16 bits: a time above the edit's range is cut to its top
    // and shown, so the keyboard and the profile get the same value.
    const auto readEdit = [](QLineEdit *edit, int top) {
        // Example: a keyboard time typed above keyboardSleepMaximum comes back as the top. Its
        // text differs from the top, so the edit is rewritten to show it.
        const int value = PerformanceRules::sleepValue(edit->text(), top);
        if (value == top && edit->text().trimmed() != QString::number(top))
            edit->setText(QString::number(top));
        return value;
    };
    const int lightSleep = readEdit(m_ui->lineEdit_LightSleep, PerformanceRules::lightSleepMaximum);
    // Minutes become seconds, e.g. 30 becomes 1800.
    const int keyboardSleep = readEdit(m_ui->lineEdit_KeyboardSleep, PerformanceRules::keyboardSleepMaximum) * 60;
    const int prohibit = m_ui->checkBox_ProhibitSleep->isChecked() ? 1 : 0;
    emit sigLightAndKeyboardSleepTime(lightSleep, keyboardSleep, prohibit);
}

void DPerformancePage::retranslate()
{
    // retranslateUi resets every designer text, so the page's own texts and the profile values are
    // set again after it.
    m_ui->retranslateUi(this);
    setOwnTexts();
    loadProfileFunctionInfo();
}

// Styles the frames, checkboxes, labels, edits and buttons from the current theme, then sets
// fonts: 11 points for the main labels and buttons, 10 for the unit labels.
void DPerformancePage::applyTheme()
{
    DDataManager *data = DDataManager::instance();
    const ThemeColorInfo theme = data->getThemeInfo();
    QFont font = data->getFont(1);

    const QString frames = QString("QFrame#frame_Left,QFrame#frame_Center{border: 3px solid %1; border-radius:8px;}")
                               .arg(themeCssColor(theme.DeviceBorderColor));
    m_ui->frame_Left->setStyleSheet(frames);
    m_ui->frame_Center->setStyleSheet(frames);
    m_ui->frame_4->setStyleSheet(
        QString("QCheckBox,QCheckBox:unchecked{color: rgb(%1); font: normal 10pt \"%3\";}"
                "QCheckBox:checked{color: rgb(%2); font: normal 10pt \"%3\";}"
                "QCheckBox::indicator{width: 13px; height: 13px;}"
                "QCheckBox::indicator:unchecked{image: url(:/images/publicIco/checkBoxDef.png);}"
                "QCheckBox::indicator:checked{image: url(:/images/publicIco/checkBoxSel.png);}")
            .arg(theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont));
    const QString labels = QString(" QLabel{ color: rgb(%1); }").arg(theme.TextDefaultColor);
    for (QLabel *label : {m_ui->label, m_ui->label_2, m_ui->label_5, m_ui->label_3, m_ui->label_4})
        label->setStyleSheet(labels);
    const QString edits =
        QString("QLineEdit{color: rgb(%2); font: normal 8pt \"%4\"; background-color: %1;"
                " border: 1px solid %5; border-radius: 4px;}"
                "QLineEdit:hover{border: 1px solid rgb(%3);}QLineEdit:pressed{border: 1px solid rgb(%3);}")
            .arg(themeCssColor(theme.DeviceRightBgColor), theme.TextDefaultColor, theme.TextCheckedColor,
                 theme.TextFont, themeCssColor(theme.DeviceBorderColor));
    m_ui->lineEdit_LightSleep->setStyleSheet(edits);
    m_ui->lineEdit_KeyboardSleep->setStyleSheet(edits);
    const QString buttons = actionButtonSheet(theme);
    for (QPushButton *button :
         {m_ui->pushButton_SubmitSleepTime, m_ui->pushButton_Restore, m_ui->pushButton_keyboardProperties})
        button->setStyleSheet(buttons);

    font.setPointSize(11);
    for (QLabel *label : {m_ui->label, m_ui->label_2, m_ui->label_5})
        label->setFont(font);
    for (QPushButton *button :
         {m_ui->pushButton_SubmitSleepTime, m_ui->pushButton_Restore, m_ui->pushButton_keyboardProperties})
        button->setFont(font);
    font.setPointSize(10);
    for (QLabel *label : {m_ui->label_3, m_ui->label_4})
        label->setFont(font);
}
