/*
 * Provides a small frame with two exclusive radio buttons for light or heavy press. It builds its
 * own layout and object names in code. A button group gives the buttons the ids LightPress and
 * HeavyPress and passes user clicks on as sigModeClicked. select sets the choice from code without
 * that signal, and selected reads it back. applyTheme replaces the fixed starting style with theme
 * colours, and withdraw hides the frame and marks it not offered.
 */
#include "ui/mainwidget/devicePage/keyFunctions/PressModeChoice.h"

#include "app/DDataManager.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSpacerItem>

PressModeChoice::PressModeChoice(int spacerWidth, QWidget *parent)
    : QFrame(parent)
    , horizontalLayout_3(new QHBoxLayout(this))
    , radioButton_LightPress(new QRadioButton(this))
    , radioButton_HeavyPress(new QRadioButton(this))
    , m_group(new QButtonGroup(this))
{
    setObjectName("frame_Top2");
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    radioButton_LightPress->setObjectName("radioButton_LightPress");
    radioButton_HeavyPress->setObjectName("radioButton_HeavyPress");
    horizontalLayout_3->setObjectName("horizontalLayout_3");
    horizontalLayout_3->setContentsMargins(9, 0, 9, 0);
    // The expanding spacer pushes both buttons to the right; spacerWidth is only its preferred
    // width.
    horizontalLayout_3->addItem(new QSpacerItem(spacerWidth, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    horizontalLayout_3->addWidget(radioButton_LightPress);
    horizontalLayout_3->addWidget(radioButton_HeavyPress);
    // These fixed colours last until applyTheme replaces the whole sheet.
    setStyleSheet("QRadioButton{ color: rgb(175, 175, 175); font: normal 10pt \"Microsoft YaHei\"; min-height: 18px; }"
                  "QRadioButton:checked{ color: rgb(255, 143, 31); }"
                  "QRadioButton::indicator:checked{ background-color: rgb(255, 143, 31); border-radius: 6px;"
                  " border: 2px solid rgb(240, 240, 255); }");

    // The ids passed here are what selected() returns and what sigModeClicked carries.
    m_group->addButton(radioButton_LightPress, LightPress);
    m_group->addButton(radioButton_HeavyPress, HeavyPress);
    // The group is exclusive by default, so once light press is checked one button always stays
    // checked and selected() does not return -1.
    radioButton_LightPress->setChecked(true);
    // Signal to signal. idClicked fires only on clicks, not on setChecked, so select() does not
    // emit sigModeClicked.
    connect(m_group, &QButtonGroup::idClicked, this, &PressModeChoice::sigModeClicked);
    retranslate();
}

void PressModeChoice::withdraw()
{
    hide();
    m_offered = false;
}

int PressModeChoice::selected() const
{
    return m_group->checkedId();
}

void PressModeChoice::select(int id)
{
    (id == HeavyPress ? radioButton_HeavyPress : radioButton_LightPress)->setChecked(true);
}

void PressModeChoice::retranslate()
{
    radioButton_LightPress->setText(QObject::tr("Light Press"));
    radioButton_HeavyPress->setText(QObject::tr("Heavy Press"));
}

void PressModeChoice::applyTheme()
{
    const ThemeColorInfo theme = DDataManager::instance()->getThemeInfo();
    setStyleSheet(QString("QRadioButton,QRadioButton:unchecked{ color: rgb(%1); font: normal 10pt \"%3\"; }"
                          "QRadioButton:checked{ color: rgb(%2); font: normal 10pt \"%3\"; }"
                          "QRadioButton::indicator:checked{ background-color: rgb(%2); border-radius: 6px;"
                          " border: 2px solid white; }")
                      .arg(theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont));
}
