/*
 * Macro binding page. loadCurrentKeyInfo refills the combo box from the macro file and maps each
 * macro's leading number to its name in m_macroNames. The base's showStoredEntry then calls
 * clearPage and, for a macro entry, showEntry. The radio buttons, the count field and combo
 * activation all lead to saveCurrentChoice, which reads the checked radio and passes count, mode
 * and macro number to saveKeyOperate. Signal blockers keep the page's own refills from reaching
 * these store paths.
 */
#include "ui/mainwidget/devicePage/keyFunctions/DMacroCmdPage.h"

#include "app/DDataManager.h"
#include "app/KeyOperateValue.h"
#include "sdk/store/VorlanXml.h"
#include "ui/mainwidget/devicePage/download/BoundMacroCopy.h"
#include "ui/mainwidget/devicePage/keyFunctions/KeyOperateType.h"
#include "ui/mainwidget/devicePage/keyFunctions/KeyPageSheets.h"
#include "ui_DMacroCmdPage.h"
#include "widgets/ComboPopupTheme.h"
#include "widgets/ThemeColorText.h"

#include <QIntValidator>
#include <QSignalBlocker>
#include <QTimer>

DMacroCmdPage::DMacroCmdPage(QWidget *parent)
    : DKeyFunctionPage(KEY_OPERATE_MACRO, KEY_OPERATE_MACRO, parent)
    , m_ui(new Ui_DMacroCmdPage)
    , m_countValidator(new QIntValidator(1, 255, this))
{
    m_ui->setupUi(this);
    setOwnTexts();
    m_ui->lineEdit_playMany->setValidator(m_countValidator);
    // The count field is enabled only while play mode 2 is chosen.
    m_ui->lineEdit_playMany->setEnabled(false);
    m_ui->radioButton_playOne->setChecked(true);
    // activated fires only for a user's pick, not for setCurrentIndex, so the page's own selection
    // of an item never stores.
    connect(m_ui->comboBox_Macro, QOverload<int>::of(&QComboBox::activated), this, &DMacroCmdPage::onComboxActivated);
}

DMacroCmdPage::~DMacroCmdPage()
{
    delete m_ui;
}

void DMacroCmdPage::setOwnTexts()
{
    m_ui->label->setText(QObject::tr("Play Type"));
    m_ui->radioButton_playOne->setText(QObject::tr("Play once"));
    m_ui->radioButton_playMany->setText(QObject::tr("Play multiple times"));
    m_ui->radioButton_playKeyPressRelStop->setText(QObject::tr("Continous playback on/off"));
    m_ui->radioButton_playWhellKeyPress->setText(QObject::tr("Play while assigned key is pressed"));
    m_ui->label_3->setText(QObject::tr("Play Number"));
    m_ui->lineEdit_playMany->setPlaceholderText(QObject::tr("Play Number 1,2,3..."));
    m_ui->label_2->setText(QObject::tr("Assign Macro"));
}

void DMacroCmdPage::retranslate()
{
    // The form's texts carry no count: the field keeps what it holds.
    const QSignalBlocker blocker(m_ui->lineEdit_playMany);
    // The blocker keeps the setText below from firing textChanged, which would otherwise store the
    // key again.
    const QString count = m_ui->lineEdit_playMany->text();
    m_ui->retranslateUi(this);
    m_ui->lineEdit_playMany->setText(count);
    setOwnTexts();
}

void DMacroCmdPage::applyTheme()
{
    const ThemeColorInfo theme = DDataManager::instance()->getThemeInfo();
    // %1 is the default text colour, %2 the checked text and hover border colour, %3 the font
    // family, and %4 and %5 the CSS colours from themeCssColor.
    setStyleSheet(QString("QLabel{ color: rgb(%1); font: normal 12pt \"%3\"; }"
                          "QRadioButton,QRadioButton:unchecked{ color: rgb(%1); font: normal 10pt \"%3\"; }"
                          "QRadioButton:checked{ color: rgb(%2); font: normal 10pt \"%3\"; }"
                          "QRadioButton::indicator:checked{ background-color: rgb(%2); border-radius: 6px;"
                          " border: 2px solid white; }"
                          "QLineEdit{ color: rgb(%1); font: normal 10pt \"%3\"; background-color: %4;"
                          " border: 1px solid %5; border-radius: 4px; }"
                          "QLineEdit:hover,QLineEdit:pressed{ border: 1px solid rgb(%2); }")
                      .arg(theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont,
                           themeCssColor(theme.DeviceRightBgColor), themeCssColor(theme.DeviceBorderColor)));
    m_ui->comboBox_Macro->setStyleSheet(KeyPageSheets::comboBox(theme, "255, 35, 76"));
    ComboPopupTheme::apply(m_ui->comboBox_Macro, theme);
    m_ui->scrollAreaWidgetContents->setStyleSheet(QString("QWidget#scrollAreaWidgetContents{ background-color: %1; }")
                                                      .arg(themeCssColor(theme.DeviceRightBgColor)));
    m_scrollStyleSheet = KeyPageSheets::scrollBars(theme, true);
    // As on the light page, the scroll bar sheet reaches widget_4 200 ms later, and the newest
    // sheet wins.
    QTimer::singleShot(200, this, &DMacroCmdPage::onScrollSheetSet);
}

void DMacroCmdPage::onScrollSheetSet()
{
    m_ui->widget_4->setStyleSheet(m_scrollStyleSheet);
}

void DMacroCmdPage::loadCurrentKeyInfo()
{
    takeCurrentKey();
    // The macro file path is taken again at each load, together with the key.
    DDataManager::instance()->getMacroXmlPath(m_macroXmlPath);
    {
        // The blocker keeps clear and addItem from firing currentIndexChanged while the list is
        // rebuilt.
        const QSignalBlocker listBlocker(m_ui->comboBox_Macro);
        m_ui->comboBox_Macro->clear();
        m_macroNames.clear();
        MacroNode macros;
        CVorlanXML_SelectMacroAllNodes(m_macroXmlPath, &macros);
        for (const auto &macro : macros) {
            const QString name = QString::fromStdString(macro.second);
            m_ui->comboBox_Macro->addItem(name, QString::fromStdString(macro.first));
            // Item data keeps the macro's key text. If two macros share a leading number, the
            // later one replaces the earlier in m_macroNames.
            m_macroNames.insert(KeyOperateValue::leadingNumber(QByteArray::fromStdString(macro.first)), name);
        }
    }
    // The list must be filled before this call, because showEntry looks the stored number up in
    // m_macroNames.
    showStoredEntry();
}

void DMacroCmdPage::clearPage()
{
    // These reset values are what a key without a macro entry keeps: no macro, count 1, play once.
    m_macroIndex = 0;
    m_playCount = 1;
    m_playMode = 1;
    const QSignalBlocker listBlocker(m_ui->comboBox_Macro);
    const QSignalBlocker countBlocker(m_ui->lineEdit_playMany);
    m_ui->radioButton_playOne->setChecked(true);
    m_ui->lineEdit_playMany->setText("1");
    m_ui->lineEdit_playMany->setEnabled(false);
    // Nothing is shown chosen unless a macro entry is stored: then any pick, the first included, stores.
    m_ui->comboBox_Macro->setCurrentIndex(-1);
}

void DMacroCmdPage::showEntry(const KeyOperateInfo &info)
{
    const QSignalBlocker listBlocker(m_ui->comboBox_Macro);
    const QSignalBlocker countBlocker(m_ui->lineEdit_playMany);
    const int mode = KeyOperateValue::leadingNumber(info.mode);
    const int stored = KeyOperateValue::leadingNumber(info.value);
    QRadioButton *const radios[] = {m_ui->radioButton_playOne, m_ui->radioButton_playMany,
                                    m_ui->radioButton_playKeyPressRelStop, m_ui->radioButton_playWhellKeyPress};
    // A mode outside 1 to 4 checks no radio, so the play-once radio that clearPage checked stays.
    if (mode >= 1 && mode <= 4)
        radios[mode - 1]->setChecked(true);
    // The stored count is put in the field only for mode 2; for other modes the field keeps "1"
    // and stays disabled.
    if (mode == 2) {
        m_ui->lineEdit_playMany->setText(QString::fromLatin1(info.count));
        m_ui->lineEdit_playMany->setEnabled(true);
    }
    // If the stored number is not in the list, the combo stays at -1 and m_macroIndex at 0, so
    // nothing is stored until the user picks a macro.
    if (m_macroNames.contains(stored)) {
        // Of two macros with one name the first is shown; the key stays bound to its own.
        m_ui->comboBox_Macro->setCurrentIndex(
            m_ui->comboBox_Macro->findText(m_macroNames.value(stored), Qt::MatchExactly | Qt::MatchCaseSensitive));
        m_macroIndex = stored;
    }
    // m_playCount takes the stored count whatever the mode.
    m_playCount = KeyOperateValue::leadingNumber(info.count);
    m_playMode = mode;
}

void DMacroCmdPage::choosePlayMode(int mode)
{
    // Choosing a mode enables or disables the field and stores straight away, through the same
    // guard that waits for a chosen macro.
    m_ui->lineEdit_playMany->setEnabled(mode == 2);
    m_playMode = mode;
    saveCurrentChoice();
}

void DMacroCmdPage::on_radioButton_playOne_clicked()
{
    choosePlayMode(1);
}

void DMacroCmdPage::on_radioButton_playMany_clicked()
{
    choosePlayMode(2);
}

void DMacroCmdPage::on_radioButton_playKeyPressRelStop_clicked()
{
    choosePlayMode(3);
}

void DMacroCmdPage::on_radioButton_playWhellKeyPress_clicked()
{
    choosePlayMode(4);
}

void DMacroCmdPage::on_lineEdit_playMany_textChanged(const QString &text)
{
    // Only user edits arrive here; every setText by the page is made under a blocker.
    m_playCount = KeyOperateValue::leadingNumber(text.toLatin1());
    saveCurrentChoice();
}

void DMacroCmdPage::on_comboBox_Macro_currentIndexChanged(const QString &text)
{
    Q_UNUSED(text);
}

void DMacroCmdPage::onComboxActivated(int index)
{
    // This guard rejects an index outside the list before itemData is read.
    if (index < 0 || index >= m_ui->comboBox_Macro->count())
        return;
    m_macroIndex = KeyOperateValue::leadingNumber(m_ui->comboBox_Macro->itemData(index).toString().toLatin1());
    saveCurrentChoice();
}

void DMacroCmdPage::saveCurrentChoice()
{
    // The mode is taken from the checked radio, not from m_playMode, so the radio state decides
    // what is stored.
    if (m_ui->radioButton_playOne->isChecked()) {
        m_playMode = 1;
        saveKeyOperate(1, 1, m_macroIndex);
    } else if (m_ui->radioButton_playMany->isChecked()) {
        m_playMode = 2;
        const int count = KeyOperateValue::leadingNumber(m_ui->lineEdit_playMany->text().toLatin1());
        // An emptied field or "0" is still being typed: nothing to play yet.
        if (count < 1 || count > 255)
            return;
        m_playCount = count;
        saveKeyOperate(m_playCount, 2, m_macroIndex);
    } else if (m_ui->radioButton_playKeyPressRelStop->isChecked()) {
        m_playMode = 3;
        saveKeyOperate(1, 3, m_macroIndex);
    } else if (m_ui->radioButton_playWhellKeyPress->isChecked()) {
        m_playMode = 4;
        saveKeyOperate(1, 4, m_macroIndex);
    }
}

void DMacroCmdPage::saveKeyOperate(int count, int mode, int macroIndex)
{
    // Until a macro is shown chosen there is nothing to bind; the play mode waits for the pick.
    if (m_ui->comboBox_Macro->currentIndex() < 0)
        return;
    // Every mode except 2 stores a count of 1, whatever the field holds.
    if (mode != 2)
        count = 1;
    // The value is the macro number in decimal; the same bytes serve both the bound-key count and
    // the copy.
    const QByteArray value = QByteArray::number(macroIndex);
    // Counted before this key's entry is replaced: the first key bound to the macro makes the copy.
    const int boundKeys = CVorlanXML_GetProFileValueNum(
        m_profileXmlPath, QByteArray::number(m_profileIndex).constData(), "1", value.constData());
    // The key and the copy go to the file in one write: never a key bound without its copy.
    storeKeyOperate(KEY_OPERATE_MACRO, QByteArray::number(count), QByteArray::number(mode), value, [&] {
        // With boundKeys at 0, the lambda makes the copy and its result decides the store. With 1
        // or more, it returns true without a copy; for example, a second key bound to the same
        // macro finds 1 and skips BoundMacroCopy.
        return boundKeys >= 1
               || BoundMacroCopy::make(QString::fromLocal8Bit(m_profileXmlPath), m_profileIndex,
                                       QString::fromLatin1(value), QString::fromLocal8Bit(m_macroXmlPath));
    });
}
