/*
 * Offers the side-light actions as radio buttons. The base page gets the side-light type range and
 * the side-light choice table at construction. Each click slot hands its own button to the base's
 * storeChoice. Theme and translation are layered on top of the base page's own handling.
 */
#include "ui/mainwidget/devicePage/keyFunctions/DSideLightCustomEventPage.h"

#include "app/DDataManager.h"
#include "ui/mainwidget/devicePage/keyFunctions/KeyOperateType.h"
#include "ui/mainwidget/devicePage/keyFunctions/KeyPageSheets.h"
#include "ui_DSideLightCustomEventPage.h"
#include "widgets/ThemeColorText.h"

DSideLightCustomEventPage::DSideLightCustomEventPage(QWidget *parent)
    : DFixedChoicePage(KEY_OPERATE_SIDE_LIGHT_FIRST, KEY_OPERATE_SIDE_LIGHT_LAST, FixedChoiceTable::sideLight(), parent)
    , m_ui(new Ui_DSideLightCustomEventPage)
{
    m_ui->setupUi(this);
    // Hands the base the label and its text. QT_TRANSLATE_NOOP only marks the text for the QObject
    // context and returns it untranslated.
    bindForm(m_ui->label_12, QT_TRANSLATE_NOOP("QObject", "Atmosphere Light"));
}

DSideLightCustomEventPage::~DSideLightCustomEventPage()
{
    delete m_ui;
}

void DSideLightCustomEventPage::retranslate()
{
    m_ui->retranslateUi(this);
    // The base runs after retranslateUi, which resets every form text, so any text the base sets
    // is the one that stays.
    DFixedChoicePage::retranslate();
}

void DSideLightCustomEventPage::applyTheme()
{
    DFixedChoicePage::applyTheme();
    const ThemeColorInfo theme = DDataManager::instance()->getThemeInfo();
    // The id selector limits the background to this one widget. A plain QWidget rule would also
    // reach every child widget.
    m_ui->scrollAreaWidgetContents->setStyleSheet(QString("QWidget#scrollAreaWidgetContents{ background-color: %1; }")
                                                      .arg(themeCssColor(theme.DeviceRightBgColor)));
    // false: only the vertical scroll bar is styled.
    m_ui->widget_4->setStyleSheet(KeyPageSheets::scrollBars(theme, false));
}

void DSideLightCustomEventPage::on_radioButton_OverallLightList_clicked()
{
    // Each slot differs only in the button it passes to the base.
    storeChoice(m_ui->radioButton_OverallLightList);
}

void DSideLightCustomEventPage::on_radioButton_InteractionLightList_clicked()
{
    storeChoice(m_ui->radioButton_InteractionLightList);
}

void DSideLightCustomEventPage::on_radioButton_AllLightList_clicked()
{
    storeChoice(m_ui->radioButton_AllLightList);
}

void DSideLightCustomEventPage::on_radioButton_BrightnessUp_clicked()
{
    storeChoice(m_ui->radioButton_BrightnessUp);
}

void DSideLightCustomEventPage::on_radioButton_BrightnessDown_clicked()
{
    storeChoice(m_ui->radioButton_BrightnessDown);
}

void DSideLightCustomEventPage::on_radioButton_SpeedAdd_clicked()
{
    storeChoice(m_ui->radioButton_SpeedAdd);
}

void DSideLightCustomEventPage::on_radioButton_SpeedLessen_clicked()
{
    storeChoice(m_ui->radioButton_SpeedLessen);
}

void DSideLightCustomEventPage::on_radioButton_FullColor_clicked()
{
    storeChoice(m_ui->radioButton_FullColor);
}

void DSideLightCustomEventPage::on_radioButton_TopColor_clicked()
{
    storeChoice(m_ui->radioButton_TopColor);
}

void DSideLightCustomEventPage::on_radioButton_BottomColor_clicked()
{
    storeChoice(m_ui->radioButton_BottomColor);
}

void DSideLightCustomEventPage::on_radioButton_CloseSideLight_clicked()
{
    storeChoice(m_ui->radioButton_CloseSideLight);
}

void DSideLightCustomEventPage::on_radioButton_StopSideLight_clicked()
{
    storeChoice(m_ui->radioButton_StopSideLight);
}
