/*
 * Lets the user bind an advanced key to the current key by picking it from a combo box.
 * loadCurrentKeyInfo reads every advanced-key record from the advanced-key XML file into an
 * id-keyed map, fills the combo from that map and then shows the stored entry. showEntry and
 * clearPage only move the selection. A user's choice goes through onComboxActivated to
 * saveKeyOperate, which stores the chosen id through the base page.
 */
#include "ui/mainwidget/devicePage/keyFunctions/DSeniorKeysBindingPage.h"

#include "app/DDataManager.h"
#include "app/KeyOperateValue.h"
#include "sdk/store/VorlanXml.h"
#include "ui/mainwidget/devicePage/keyFunctions/KeyOperateType.h"
#include "ui/mainwidget/devicePage/keyFunctions/KeyPageSheets.h"
#include "ui_DSeniorKeysBindingPage.h"
#include "widgets/ComboPopupTheme.h"

#include <QSignalBlocker>

#include <list>

DSeniorKeysBindingPage::DSeniorKeysBindingPage(QWidget *parent)
    : DKeyFunctionPage(KEY_OPERATE_SENIOR_KEY, KEY_OPERATE_SENIOR_KEY, parent)
    , m_ui(new Ui_DSeniorKeysBindingPage)
{
    m_ui->setupUi(this);
    // Set after setupUi, and again after retranslateUi, because both put back the form's own text
    // for this label.
    m_ui->label_2->setText(QObject::tr("Senior Keys"));
    // Connected to activated, which fires only when the user picks an item, not on setCurrentIndex
    // or clear, so refilling or showing the list never stores anything.
    connect(m_ui->comboBox_SeniorKeys, QOverload<int>::of(&QComboBox::activated), this,
            &DSeniorKeysBindingPage::onComboxActivated);
}

DSeniorKeysBindingPage::~DSeniorKeysBindingPage()
{
    delete m_ui;
}

void DSeniorKeysBindingPage::retranslate()
{
    m_ui->retranslateUi(this);
    m_ui->label_2->setText(QObject::tr("Senior Keys"));
}

void DSeniorKeysBindingPage::applyTheme()
{
    const ThemeColorInfo theme = DDataManager::instance()->getThemeInfo();
    m_ui->label_2->setStyleSheet(
        QString("QLabel{ color: rgb(%1); font: normal 12pt \"%2\"; }").arg(theme.TextDefaultColor, theme.TextFont));
    m_ui->comboBox_SeniorKeys->setStyleSheet(KeyPageSheets::comboBox(theme, "255, 35, 76"));
    ComboPopupTheme::apply(m_ui->comboBox_SeniorKeys, theme);
}

void DSeniorKeysBindingPage::loadCurrentKeyInfo()
{
    takeCurrentKey();
    // Fills the fixed 256-byte path buffer that the store call below reads.
    DDataManager::instance()->getSeniorKeyXmlPath(m_seniorKeyXmlPath);
    m_seniorKeys.clear();
    // Blocks the combo's signals for the whole reload, so clearing and refilling it emit nothing.
    const QSignalBlocker blocker(m_ui->comboBox_SeniorKeys);
    m_ui->comboBox_SeniorKeys->clear();

    std::list<SeniorKeyInfoStu> records;
    if (CVorlanXML_SeniorKey_SelectAllInfoItem(m_seniorKeyXmlPath, &records)) {
        // Of records with one id the last one read stays.
        for (const SeniorKeyInfoStu &record : records)
            m_seniorKeys.insert(record.id, record);
    }
    // QMap iterates in ascending id order, so the list is sorted by id. Each item carries its id
    // as decimal text, which showEntry looks up with findData.
    for (const SeniorKeyInfoStu &record : qAsConst(m_seniorKeys))
        m_ui->comboBox_SeniorKeys->addItem(QString::fromUtf8(record.name), QString::number(record.id));

    showStoredEntry();
}

void DSeniorKeysBindingPage::clearPage()
{
    const QSignalBlocker blocker(m_ui->comboBox_SeniorKeys);
    // Only an advanced-key entry shows its key; otherwise nothing is shown chosen.
    m_ui->comboBox_SeniorKeys->setCurrentIndex(-1);
}

void DSeniorKeysBindingPage::showEntry(const KeyOperateInfo &info)
{
    const QSignalBlocker blocker(m_ui->comboBox_SeniorKeys);
    const int stored = KeyOperateValue::leadingNumber(info.value);
    // An id that is not among the loaded advanced keys leaves the current selection as it is.
    if (m_seniorKeys.contains(stored))
        m_ui->comboBox_SeniorKeys->setCurrentIndex(m_ui->comboBox_SeniorKeys->findData(QString::number(stored)));
}

void DSeniorKeysBindingPage::on_comboBox_SeniorKeys_currentIndexChanged(const QString &text)
{
    Q_UNUSED(text);
}

void DSeniorKeysBindingPage::onComboxActivated(int index)
{
    // Guards against an index outside the list.
    if (index < 0 || index >= m_ui->comboBox_SeniorKeys->count())
        return;
    // Reads the id back from the item's decimal text (data "12" gives 12) and stores it at once.
    m_chosenId = KeyOperateValue::leadingNumber(m_ui->comboBox_SeniorKeys->itemData(index).toString().toLatin1());
    saveKeyOperate();
}

void DSeniorKeysBindingPage::saveKeyOperate()
{
    // Count and mode are always "1"; the value is the chosen id as decimal text.
    storeKeyOperate(KEY_OPERATE_SENIOR_KEY, "1", "1", QByteArray::number(m_chosenId));
}
