/*
 * Builds a key-function page around a fixed table of choices, with one radio per table row that
 * bindForm finds by object name. The radio list runs parallel to the table and keeps null where
 * the form has no such radio, so every lookup by row has to allow for nulls. A load maps the
 * stored entry's type, mode and value to a row through FixedChoiceTable and checks that row's
 * radio. A click records the row and stores that row's type, mode and value, with "1" as the
 * second argument.
 */
#include "ui/mainwidget/devicePage/keyFunctions/DFixedChoicePage.h"

#include "app/DDataManager.h"
#include "ui/mainwidget/devicePage/keyFunctions/ChoiceGridReflow.h"

#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

// Keeps a reference to the choice table, not a copy, so the table must live at least as long as
// the page.
DFixedChoicePage::DFixedChoicePage(int firstType, int lastType, const QVector<FixedChoice> &choices, QWidget *parent)
    : DKeyFunctionPage(firstType, lastType, parent)
    , m_choices(choices)
{
}

void DFixedChoicePage::bindForm(QLabel *title, const char *titleText)
{
    m_title = title;
    m_titleText = titleText;
    m_radios.clear();
    for (const FixedChoice &choice : m_choices) {
        // A missing radio is still appended as null below, so index i of m_radios always stays
        // table row i.
        auto *radio = findChild<QRadioButton *>(choice.radioName);
        if (!radio)
            qDebug().noquote() << "Key page" << objectName() << "has no radio" << choice.radioName;
        else if (!choice.shown)
            radio->hide();
        m_radios.append(radio);
    }
    // Only the first radio found inside a grid layout decides which grid gets reflowed; a single
    // ChoiceGridReflow is created.
    for (QRadioButton *radio : qAsConst(m_radios)) {
        if (QGridLayout *grid = ChoiceGridReflow::gridHolding(radio)) {
            m_choiceGrid = new ChoiceGridReflow(grid, this);
            break;
        }
    }
    // The call is qualified, so only this class's texts are set here and a subclass override does
    // not run.
    DFixedChoicePage::retranslate();
}

void DFixedChoicePage::retranslate()
{
    if (m_title)
        m_title->setText(QObject::tr(m_titleText));
    for (int row = 0; row < m_choices.size(); ++row) {
        if (m_radios[row])
            m_radios[row]->setText(QObject::tr(m_choices[row].text));
    }
    // Rearranged after the texts change, because the text widths decide how many columns the grid
    // can keep.
    if (m_choiceGrid)
        m_choiceGrid->arrange();
}

void DFixedChoicePage::applyTheme()
{
    DDataManager *data = DDataManager::instance();
    const ThemeColorInfo theme = data->getThemeInfo();
    // Argument %1 is the unchecked text colour, %2 the checked colour and indicator fill, and %3
    // the font family.
    setStyleSheet(
        QString(
            "QRadioButton,QRadioButton:unchecked{ color: rgb(%1); font: normal 10pt \"%3\"; }"
            "QRadioButton:checked{ color: rgb(%2); font: normal 10pt \"%3\"; }"
            "QRadioButton::indicator:checked { background-color: rgb(%2); border-radius:6px; border:2px solid white; }")
            .arg(theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont));
    if (m_choiceGrid)
        m_choiceGrid->arrange();
    // The title is optional: it stays null until bindForm is given one.
    if (!m_title)
        return;
    m_title->setStyleSheet(QString("QLabel#%1{ color: rgb(%2);}").arg(m_title->objectName(), theme.TextDefaultColor));
    QFont font = data->getFont(1);
    font.setPointSize(12);
    m_title->setFont(font);
}

QRadioButton *DFixedChoicePage::checkedChoice() const
{
    for (QRadioButton *radio : m_radios) {
        if (radio && radio->isChecked())
            return radio;
    }
    return nullptr;
}

void DFixedChoicePage::clearPage()
{
    // An auto-exclusive radio refuses to uncheck itself while it is the group's checked one.
    for (QRadioButton *radio : qAsConst(m_radios)) {
        if (!radio || !radio->isChecked())
            continue;
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
}

void DFixedChoicePage::showEntry(const KeyOperateInfo &info)
{
    const int row = FixedChoiceTable::rowForEntry(m_choices, QByteArray(info.operateType), QByteArray(info.mode),
                                                  QByteArray(info.value));
    // QVector::value gives null for any row outside the list, so an entry that maps to no radio
    // checks nothing.
    if (QRadioButton *radio = m_radios.value(row))
        radio->setChecked(true);
}

void DFixedChoicePage::storeChoice(QRadioButton *radio)
{
    const int row = m_radios.indexOf(radio);
    // A radio that is not one of this page's radios gives -1 and stores nothing.
    if (row < 0)
        return;
    m_chosenRow = row;
    saveKeyOperate();
}

void DFixedChoicePage::saveKeyOperate()
{
    // Nothing has been chosen before the first click, so nothing is stored.
    if (m_chosenRow < 0)
        return;
    const FixedChoice &choice = m_choices[m_chosenRow];
    // The mode number is stored as text, for example mode 3 as "3".
    storeKeyOperate(choice.type, "1", QByteArray::number(choice.mode), QByteArray(choice.value));
}
