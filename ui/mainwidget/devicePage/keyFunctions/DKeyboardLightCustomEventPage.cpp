/*
 * Keyboard-light page built on DFixedChoicePage with the keyboardLight table and the light type
 * range. Each radio button's click slot hands that button to storeChoice, with no type number in
 * this file. bindForm gives the base the title label and its untranslated text. applyTheme lays
 * this page's scroll area background and scroll bar sheet over the base theme. The bar sheet is
 * built at once but is put on widget_4 by a delayed call.
 */
#include "ui/mainwidget/devicePage/keyFunctions/DKeyboardLightCustomEventPage.h"

#include "app/DDataManager.h"
#include "ui/mainwidget/devicePage/keyFunctions/KeyOperateType.h"
#include "ui_DKeyboardLightCustomEventPage.h"
#include "widgets/ThemeColorText.h"

#include <QTimer>

DKeyboardLightCustomEventPage::DKeyboardLightCustomEventPage(QWidget *parent)
    : DFixedChoicePage(KEY_OPERATE_KB_LIGHT_FIRST, KEY_OPERATE_KB_LIGHT_LAST, FixedChoiceTable::keyboardLight(), parent)
    , m_ui(new Ui_DKeyboardLightCustomEventPage)
{
    m_ui->setupUi(this);
    // QT_TRANSLATE_NOOP only marks the text for the QObject context so the translation tools
    // collect it; the string passed on is still the untranslated one.
    bindForm(m_ui->label_4, QT_TRANSLATE_NOOP("QObject", "Keyboard Light"));
}

DKeyboardLightCustomEventPage::~DKeyboardLightCustomEventPage()
{
    delete m_ui;
}

void DKeyboardLightCustomEventPage::retranslate()
{
    // The form's texts are reset first, then the base's retranslate runs on top of them.
    m_ui->retranslateUi(this);
    DFixedChoicePage::retranslate();
}

void DKeyboardLightCustomEventPage::on_radioButton_OverallLightList_clicked()
{
    // Every radio slot below has this one shape: the clicked button goes to storeChoice, and the
    // base decides what is stored for it.
    storeChoice(m_ui->radioButton_OverallLightList);
}

void DKeyboardLightCustomEventPage::on_radioButton_InteractionLightList_clicked()
{
    storeChoice(m_ui->radioButton_InteractionLightList);
}

void DKeyboardLightCustomEventPage::on_radioButton_AllLightList_clicked()
{
    storeChoice(m_ui->radioButton_AllLightList);
}

void DKeyboardLightCustomEventPage::on_radioButton_StaticMode_clicked()
{
    // Like its neighbours, this slot passes only the button; which stored value it stands for
    // comes from the keyboardLight table held by the base.
    storeChoice(m_ui->radioButton_StaticMode);
}

void DKeyboardLightCustomEventPage::on_radioButton_BrightnessUp_clicked()
{
    storeChoice(m_ui->radioButton_BrightnessUp);
}

void DKeyboardLightCustomEventPage::on_radioButton_BrightnessDown_clicked()
{
    storeChoice(m_ui->radioButton_BrightnessDown);
}

void DKeyboardLightCustomEventPage::on_radioButton_SpeedAdd_clicked()
{
    storeChoice(m_ui->radioButton_SpeedAdd);
}

void DKeyboardLightCustomEventPage::on_radioButton_SpeedLessen_clicked()
{
    storeChoice(m_ui->radioButton_SpeedLessen);
}

void DKeyboardLightCustomEventPage::on_radioButton_DirectionAddOne_clicked()
{
    storeChoice(m_ui->radioButton_DirectionAddOne);
}

void DKeyboardLightCustomEventPage::on_radioButton_DirectionLessenOne_clicked()
{
    storeChoice(m_ui->radioButton_DirectionLessenOne);
}

void DKeyboardLightCustomEventPage::on_radioButton_DirectionLoop_clicked()
{
    storeChoice(m_ui->radioButton_DirectionLoop);
}

void DKeyboardLightCustomEventPage::on_radioButton_FullColor_clicked()
{
    storeChoice(m_ui->radioButton_FullColor);
}

void DKeyboardLightCustomEventPage::on_radioButton_TopColor_clicked()
{
    storeChoice(m_ui->radioButton_TopColor);
}

void DKeyboardLightCustomEventPage::on_radioButton_BottomColor_clicked()
{
    storeChoice(m_ui->radioButton_BottomColor);
}

void DKeyboardLightCustomEventPage::on_radioButton_CloseAll_clicked()
{
    // The close and stop choices follow the same path as the others, with no confirmation step on
    // this page.
    storeChoice(m_ui->radioButton_CloseAll);
}

void DKeyboardLightCustomEventPage::on_radioButton_CloseBackLight_clicked()
{
    storeChoice(m_ui->radioButton_CloseBackLight);
}

void DKeyboardLightCustomEventPage::on_radioButton_StopBackLight_clicked()
{
    storeChoice(m_ui->radioButton_StopBackLight);
}

void DKeyboardLightCustomEventPage::on_radioButton_LightRecording_clicked()
{
    storeChoice(m_ui->radioButton_LightRecording);
}

void DKeyboardLightCustomEventPage::on_radioButton_IntoCustomLight01_clicked()
{
    // The two custom-light buttons are separate slots, each handing its own button to storeChoice.
    storeChoice(m_ui->radioButton_IntoCustomLight01);
}

void DKeyboardLightCustomEventPage::on_radioButton_IntoCustomLight02_clicked()
{
    storeChoice(m_ui->radioButton_IntoCustomLight02);
}

void DKeyboardLightCustomEventPage::applyTheme()
{
    // The base theme is applied first, so the sheets set here are laid over it.
    DFixedChoicePage::applyTheme();
    const ThemeColorInfo theme = DDataManager::instance()->getThemeInfo();
    m_ui->scrollAreaWidgetContents->setStyleSheet(QString("QWidget#scrollAreaWidgetContents{ background-color: %1; }")
                                                      .arg(themeCssColor(theme.DeviceRightBgColor)));
    // In the sheet, %1 is the track colour, %2 the handle colour and %3 the handle colour under
    // the mouse. Add-line and sub-line heights of 0 hide the arrow buttons, and bars are 4 pixels
    // thick.
    m_scrollBarSheet =
        QString(
            "QScrollBar:vertical{ background: transparent; width: 4px; margin: 3px 0px 3px 0px; }"
            "QScrollBar::handle:vertical{ background: rgb(%2); min-height: 20px; border-radius: 2px; }"
            "QScrollBar::handle:vertical:hover{ background: rgb(%3); }"
            "QScrollBar::add-line:vertical{ height: 0px; subcontrol-position: bottom; subcontrol-origin: margin; }"
            "QScrollBar::sub-line:vertical{ height: 0px; subcontrol-position: top; subcontrol-origin: margin; }"
            "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{ background: rgb(%1); border-radius: 3px; }"
            "QScrollBar:horizontal{ background: transparent; height: 4px; margin: 0px; }"
            "QScrollBar::handle:horizontal{ background: rgb(%2); min-width: 20px; border-radius: 2px; }"
            "QScrollBar::handle:horizontal:hover{ background: rgb(%3); }"
            "QScrollBar::add-line:horizontal,QScrollBar::sub-line:horizontal{ border: none; background: transparent;"
            " height: 0px; }"
            "QScrollBar::add-page:horizontal,QScrollBar::sub-page:horizontal{ background: rgb(%1); border-radius: 3px; "
            "}")
            .arg(theme.AllScrollBgColor, theme.AllScrollBarColorDef, theme.AllScrollBarColorHover);
    // The scroll area takes its bar's sheet only once it has been laid out.
    QTimer::singleShot(200, this, &DKeyboardLightCustomEventPage::onScrollSheetSet);
}

// This runs 200 ms after applyTheme. If applyTheme runs twice within that time, the second call
// replaces m_scrollBarSheet and both pending calls set the newer sheet.
void DKeyboardLightCustomEventPage::onScrollSheetSet()
{
    // The sheet is set on widget_4, so it cascades to the scroll bars inside it.
    m_ui->widget_4->setStyleSheet(m_scrollBarSheet);
}
