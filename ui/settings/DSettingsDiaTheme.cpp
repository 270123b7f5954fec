// The settings dialog's theme method: every style sheet of the form from the current theme.
#include "app/DDataManager.h"
#include "ui/settings/DSettingsDia.h"
#include "ui_DSettingsDia.h"
#include "widgets/CbNotice.h"
#include "widgets/ComboPopupTheme.h"
#include "widgets/ScreenFit.h"

// Rebuilds the form's style sheets and fonts from the current theme on every call, so calling it
// again after a theme change restyles the open dialog in place.
void DSettingsDia::applyTheme()
{
    // The theme is copied once, and every sheet below is built from this snapshot. Its colours are
    // component lists placed inside rgb(...): a value "255, 143, 31" put into rgb(%1) gives
    // rgb(255, 143, 31).
    const ThemeColorInfo theme = DDataManager::instance()->getThemeInfo();
    // Copied twice below with only the point size changed, so the version label and the title
    // share this font's family and weight.
    const QFont boldFont = DDataManager::instance()->getFont(0);
    // Each sheet quotes this family name in its font rule; the reference stays valid because theme
    // lives until the method returns.
    const QString &font = theme.TextFont;

    m_notice->applyTheme(theme);
    ComboPopupTheme::apply(m_ui->comboBox_Language, theme);
    ComboPopupTheme::apply(m_ui->comboBox_Theme, theme);

    // This 12px radius matches the rounded top corners of frame_Title and the bottom corners of
    // frame_Bg set just below.
    m_ui->frame_16->setStyleSheet(
        QString("QFrame#frame_16{border: 1px solid rgb(%1); background-color: rgb(%2); border-radius: 12px;}")
            .arg(theme.TextCheckedColor, theme.SettingsBgColor));
    m_ui->frame_Title->setStyleSheet(
        QString("QFrame#frame_Title{background-color: rgb(%1); border: none; border-bottom: 3px solid rgb(%2); "
                "border-top-left-radius: 12px; border-top-right-radius: 12px;}\n"
                "QLabel#label_Title{color: rgb(%3);}")
            .arg(theme.SettingsTitleColorStart, theme.SettingsBorderColor, theme.TextCheckedColor));
    // The logo image is the same in every theme.
    m_ui->frame_LogoSet->setStyleSheet("QFrame{border-image: url(:/images/vorlanLogo.png);}");
    m_ui->frame_Bg->setStyleSheet(QString("QFrame#frame_Bg{background-color: rgb(%1); border-bottom-left-radius: 12px; "
                                          "border-bottom-right-radius: 12px;}")
                                      .arg(theme.SettingsBgColor));
    m_ui->frame_3->setStyleSheet(
        QString("QFrame#frame_3{border: none; border-right: 3px solid rgb(%1);}").arg(theme.SettingsBorderColor));
    // The checked state uses the pressed colours (%5, %6), so the checked button stays
    // highlighted. %2 and %3 are repeated in :!checked so an unchecked button goes back to the
    // default text.
    m_ui->frame_4->setStyleSheet(
        QString("QPushButton{border: 0px; background-color: rgb(%1); color: rgb(%2); font: normal 11pt \"%3\";}\n"
                "QPushButton:hover{background-color: rgb(%4);}\n"
                "QPushButton:pressed{color: rgb(%5); background-color: rgb(%6);}\n"
                "QPushButton:!checked{color: rgb(%2); font: normal 11pt \"%3\";}\n"
                "QPushButton:checked{color: rgb(%5); background-color: rgb(%6);}")
            .arg(theme.SettingsControlDefaultColor, theme.TextDefaultColor, font, theme.SettingsControlHoverBgColor,
                 theme.TextCheckedColor, theme.SettingsControlSelectedBgColor));
    // %1 is used for both the label text and the combo box hover border, and %2 is used for both
    // fonts. QString::arg replaces every occurrence of a placeholder.
    m_ui->page_Settings->setStyleSheet(
        QString("QLabel{color: rgb(%1); font: normal 10pt \"%2\";}\n"
                "QComboBox{background-color: rgb(%3); border: 1px solid rgb(%4); border-radius: 4px; color: rgb(%5); "
                "font: normal 10pt \"%2\"; padding-left: 5px;}\n"
                "QComboBox:hover{border: 1px solid rgb(%1);}\n"
                "QComboBox QAbstractItemView::item{height: 40px; padding-left: 10px;}\n"
                "QComboBox QAbstractItemView{outline: 0px;}\n"
                "QComboBox::drop-down{width: 20px; padding-right: 3px; background: transparent; position: relative; "
                "top: 0px; right: 0px;}\n"
                "QComboBox::down-arrow{border-image: url(:/images/publicIco/comboxDef.png); width: 10px; height: "
                "10px;}\n"
                "QComboBox::down-arrow:hover{border-image: url(:/images/publicIco/comboxDef.png);}\n"
                "QComboBox::down-arrow:on{border-image: url(:/images/publicIco/comboxSel.png); "
                "selection-background-color: rgb(255, 35, 76);}")
            .arg(theme.TextCheckedColor, font, theme.SettingsControlDefaultColor, theme.SettingsBorderColor,
                 theme.TextDefaultColor));
    // The sheet is set on frame_7, where it cascades to the check boxes inside it, and also
    // directly on checkBox_UsingBgImage.
    const QString checkBoxSheet =
        QString("QCheckBox{color: rgb(%1); font: normal 10pt \"%3\";}\n"
                "QCheckBox:unchecked{color: rgb(%1); font: normal 10pt \"%3\";}\n"
                "QCheckBox:checked{color: rgb(%2); font: normal 10pt \"%3\";}\n"
                "QCheckBox::indicator{width: 13px; height: 13px;}\n"
                "QCheckBox::indicator:unchecked{image: url(:/images/publicIco/checkBoxDef.png);}\n"
                "QCheckBox::indicator:checked{image: url(:/images/publicIco/checkBoxSel.png);}")
            .arg(theme.TextDefaultColor, theme.TextCheckedColor, font);
    m_ui->frame_7->setStyleSheet(checkBoxSheet);
    m_ui->checkBox_UsingBgImage->setStyleSheet(checkBoxSheet);
    // %1 is the object name, so each rule reaches only its own label. For example, ("label_APP",
    // colour, "12", font) gives QLabel#label_APP{color: rgb(colour); font: normal 12pt "font";}.
    const QString labelSheet = "QLabel#%1{color: rgb(%2); font: normal %3pt \"%4\";}";
    m_ui->label_AppName->setStyleSheet(labelSheet.arg("label_AppName", theme.TextCheckedColor, "16", font));
    m_ui->label_APP->setStyleSheet(labelSheet.arg("label_APP", theme.TextCheckedColor, "12", font));
    m_ui->label_Copyright->setStyleSheet(labelSheet.arg("label_Copyright", theme.TextCheckedColor, "10", font));
    // This sheet sets no font rule, so the setFont call below decides this label's font.
    m_ui->label_AppVersion->setStyleSheet(
        QString("QLabel#label_AppVersion{color: rgb(%1);}").arg(theme.TextCheckedColor));
    QFont versionFont = boldFont;
    versionFont.setPointSize(12);
    m_ui->label_AppVersion->setFont(versionFont);

    // The hover colour gets an alpha of 0: transparent.
    const QString actionSheet =
        // The padding keeps a longer translation off the rounded border.
        QString("QPushButton{border: 2px solid rgb(%1); border-radius: 8px; background-color: rgb(%2); "
                "color: rgb(%3); font: normal 10pt \"%4\"; padding: 0px 16px;}\n"
                "QPushButton:hover{background-color: rgba(%5, 0); border: 2px solid rgb(%6);}\n"
                "QPushButton:pressed{color: rgb(%6); background-color: rgba(%5, 0); border: 2px solid rgb(%6);}")
            .arg(theme.SettingsControlBorderColor, theme.SettingsControlDefaultColor, theme.TextDefaultColor, font,
                 theme.SettingsControlHoverBgColor, theme.TextCheckedColor);
    // One sheet is shared by all six action buttons, so they change together on a theme switch.
    for (QPushButton *button :
         {m_ui->pushButton_CheckAppUpdate, m_ui->pushButton_UpgradeCheck, m_ui->pushButton_feedbock,
          m_ui->pushButton_support, m_ui->pushButton_feedbock02, m_ui->pushButton_support02})
        button->setStyleSheet(actionSheet);

    m_ui->label_Link->setAlignment(Qt::AlignCenter);
    // The link text is rebuilt from this theme on every call.
    m_ui->label_Link->setText(linkText(theme));

    QFont titleFont = boldFont;
    titleFont.setPointSize(12);
    m_ui->label_Title->setFont(titleFont);
    ScreenFit::applyTheme(this);
}
