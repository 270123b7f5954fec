/*
 * A frameless tool dialog that lists the senior keys stored in an XML file and edits them on one
 * of three pages: DKS, MT or TGL. The list is rebuilt from the file after every create or delete.
 * m_seniorKeyMap holds the records by id and m_rowMap the row shown for each id, while
 * m_currentInfo and m_currentRow hold the selected one. The DKS drawing widget and the all-keys
 * picker are built 200 ms after construction, so code that runs earlier finds them null. Every way
 * of closing passes through finishClose, which reports a changed list once.
 */
#include "ui/seniorKeys/DSeniorKeysPage.h"

#include "app/DDataManager.h"
#include "sdk/store/VorlanXml.h"
#include "ui/seniorKeys/DAllKeysShowPage.h"
#include "ui/seniorKeys/DDksShowWidget.h"
#include "ui/seniorKeys/DSeniorKeyEventListItem.h"
#include "ui/seniorKeys/SeniorKeyRecord.h"
#include "ui/seniorKeys/SeniorKeyText.h"
#include "ui_DSeniorKeysPage.h"
#include "widgets/ArrowWidget.h"
#include "widgets/ButtonCaption.h"
#include "widgets/CbNotice.h"
#include "widgets/PolishedTheme.h"
#include "widgets/ScreenFit.h"
#include "widgets/WindowShapeMask.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDebug>
#include <QTimer>

#include <cstring>
#include <list>

namespace {

// At most 40 records; the counter shows them as n/40, for example 3/40.
const int kMaxSeniorKeys = 40;

} // namespace

DSeniorKeysPage::DSeniorKeysPage(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui_DSeniorKeysPage)
{
    std::memset(&m_currentInfo, 0, sizeof(m_currentInfo));
    m_ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    // Qt deletes the page once it is closed, so a pointer to it is not valid after close.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    WindowShapeMask::followRoundedFrame(m_ui->frame_Bg, 12);

    m_notice = new CbNotice(this);
    m_notice->setPixelSize(14);

    m_ui->label_Title->setText(tr("Senior Keys"));
    m_ui->pushButton_NewCreate->setText(tr("Create"));
    m_ui->radioButton_SingleKey->setText(tr("Single Key"));
    m_ui->radioButton_CombinationKeys->setText(tr("Key Combination"));
    m_ui->label_9->setText(tr("Hold"));
    m_ui->label_10->setText(tr("Click"));
    m_ui->label_13->setText(tr("Hold Duration"));
    m_ui->label_TipInfo->setText(tr("Senior keys is empty"));
    m_ui->label_MT_Explain->setText(
        tr("The key have two functions: holding down the key is one type, and clicking the key is one type."));
    m_ui->label_TGL_Explain->setText(tr("Click this key to switch continuous triggering on or off."));

    // Records are read from and written to this file on each list load, create and delete.
    DDataManager::instance()->getSeniorKeyXmlPath(m_xmlPath);
    m_listLayout = m_ui->verticalLayout_11;

    // The key buttons stay blank until a record is selected.
    for (QAbstractButton *button : keyFields())
        button->setText(QString());
    m_ui->stackedWidget_2->setCurrentWidget(m_ui->page_DKS);

    // The slider counts tens of milliseconds: its range of 15 to 100 is 150 to 1000 ms, shown as
    // 150ms at the start, and showSeniorKeyInfo sets it to holdMs / 10.
    MySlider *hold = m_ui->horizontalSlider_HoldDuration;
    hold->setMaximum(100);
    hold->setMinimum(15);
    hold->setValue(15);
    hold->setHandleMargins(11, 15);
    hold->setRangeStartsAtZero(false);
    connect(hold, &QSlider::valueChanged, this, &DSeniorKeysPage::onSliderHoldDurationValue);
    connect(hold, &QSlider::sliderReleased, this, &DSeniorKeysPage::onSliderHoldDurationReleased);
    m_ui->label_HoldDuration->setText("150ms");

    // Events of these buttons pass through this page's eventFilter before the buttons get them.
    for (QObject *watched :
         {static_cast<QObject *>(m_ui->toolButton_SeniorKey01), static_cast<QObject *>(m_ui->toolButton_SeniorKey02),
          static_cast<QObject *>(m_ui->toolButton_SeniorKey03), static_cast<QObject *>(m_ui->toolButton_SeniorKey04),
          static_cast<QObject *>(m_ui->toolButton_HoldKey), static_cast<QObject *>(m_ui->toolButton_ClickKey),
          static_cast<QObject *>(m_ui->toolButton_TglKey), static_cast<QObject *>(m_ui->toolButton_ExplainInfo),
          static_cast<QObject *>(m_ui->toolButton_ExplainInfo02)})
        watched->installEventFilter(this);

    setupButtonGroups();
    applyThemePolished(this, [this] { applyTheme(); });
    ScreenFit::fitWindow(this, QSize(930, 590), m_ui->frame_MainConfig);

    // Both travel labels start at 1.0mm and are turned into links; activating one runs its handler
    // at once through a direct connection.
    for (QLabel *label : {m_ui->label_Stroke01, m_ui->label_Stroke04}) {
        label->setText("1.0mm");
        makeTravelLink(label);
    }
    connect(m_ui->label_Stroke01, &QLabel::linkActivated, this, &DSeniorKeysPage::onLickActivited_Stroke01,
            Qt::DirectConnection);
    connect(m_ui->label_Stroke04, &QLabel::linkActivated, this, &DSeniorKeysPage::onLickActivited_Stroke04,
            Qt::DirectConnection);

    // The heavy child widgets are built after the dialog itself. Until then m_dksShowWidget and
    // m_allKeysShowPage are null, which showSeniorKeyInfo and onAllKeysInfoAlreadyLoaded check
    // for.
    QTimer::singleShot(200, this, &DSeniorKeysPage::onLoadDksPage);
}

DSeniorKeysPage::~DSeniorKeysPage()
{
    // The tip has no parent: it must not outlive the editor.
    delete m_explainTip;
    delete m_ui;
}

void DSeniorKeysPage::setupButtonGroups()
{
    // The button ids are the SENIOR_KEY_ type values, so idClicked hands onOperateTypeChanged the
    // type to create; DKS starts checked, and m_createType matches it.
    auto *kinds = new QButtonGroup(this);
    kinds->setExclusive(true);
    kinds->addButton(m_ui->radioButton_DKS, SENIOR_KEY_DKS);
    kinds->addButton(m_ui->radioButton_MT, SENIOR_KEY_MT);
    kinds->addButton(m_ui->radioButton_TGL, SENIOR_KEY_TGL);
    m_ui->radioButton_DKS->setChecked(true);
    m_createType = SENIOR_KEY_DKS;
    connect(kinds, &QButtonGroup::idClicked, this, &DSeniorKeysPage::onOperateTypeChanged);

    // The four DKS slots carry ids 1 to 4, the slot number that is kept in m_selectedSlot.
    auto *dksSlots = new QButtonGroup(this);
    dksSlots->setExclusive(true);
    dksSlots->addButton(m_ui->toolButton_SeniorKey01, 1);
    dksSlots->addButton(m_ui->toolButton_SeniorKey02, 2);
    dksSlots->addButton(m_ui->toolButton_SeniorKey03, 3);
    dksSlots->addButton(m_ui->toolButton_SeniorKey04, 4);
    m_ui->toolButton_SeniorKey01->setChecked(true);
    m_currentKeyButton = m_ui->toolButton_SeniorKey01;
    m_selectedSlot = 1;
    connect(dksSlots, &QButtonGroup::idClicked, this, &DSeniorKeysPage::onSksSelKeyChanged);

    // Hold is id 1 and click is id 2.
    auto *mtSlots = new QButtonGroup(this);
    mtSlots->setExclusive(true);
    mtSlots->addButton(m_ui->toolButton_HoldKey, 1);
    mtSlots->addButton(m_ui->toolButton_ClickKey, 2);
    m_ui->toolButton_HoldKey->setChecked(true);
    connect(mtSlots, &QButtonGroup::idClicked, this, &DSeniorKeysPage::onMtSelKeyChanged);
}

void DSeniorKeysPage::onLoadDksPage()
{
    m_dksShowWidget = new DDksShowWidget(m_ui->widget_DksDrawPage);
    connect(m_dksShowWidget, &DDksShowWidget::sigDksPageMouseMovePointXY, this,
            &DSeniorKeysPage::onDksPageMouseMovePointXY);
    connect(m_dksShowWidget, &DDksShowWidget::sigTheSeniorKeyInfoStuNeedUpdate_DKS, this,
            &DSeniorKeysPage::onTheSeniorKeyInfoStuNeedUpdate_DKS);
    m_ui->widget_DksDrawPage->layout()->addWidget(m_dksShowWidget);
    // The list may hide the editing pages before the layout would show the grid.
    m_dksShowWidget->show();
    m_dksShowWidget->resizeGrid(m_ui->widget_DksDrawPage->width(), m_ui->widget_DksDrawPage->height());

    // The map is taken now and again in onAllKeysInfoAlreadyLoaded; rows built in between keep the
    // copy they were given until the next list load.
    m_keyNameMap.clear();
    m_allKeysShowPage = new DAllKeysShowPage(m_ui->scrollAreaWidgetContents_3);
    connect(m_allKeysShowPage, &DAllKeysShowPage::sigKeyListClicked, this, &DSeniorKeysPage::onKeyListClicked);
    connect(m_allKeysShowPage, &DAllKeysShowPage::sigAllKeysInfoAlreadyLoadedA, this,
            &DSeniorKeysPage::onAllKeysInfoAlreadyLoaded);
    m_ui->scrollAreaWidgetContents_3->layout()->addWidget(m_allKeysShowPage);
    m_allKeysShowPage->show();
    m_keyNameMap = m_allKeysShowPage->getKeyMap();

    // Mode 0 selects the first record.
    loadSeniorKeyList(0);
}

void DSeniorKeysPage::onAllKeysInfoAlreadyLoaded()
{
    if (m_allKeysShowPage)
        m_keyNameMap = m_allKeysShowPage->getKeyMap();
}

// ---- The list ----

void DSeniorKeysPage::clearSeniorKeyList()
{
    // Rows may be deleted from inside their own signal: later.
    const int rows = m_listLayout->count() - 1;
    // The last layout item is left in place, because rows are always inserted before it; taking
    // item 0 rows times therefore removes exactly the rows.
    for (int i = 0; i < rows; ++i) {
        QLayoutItem *item = m_listLayout->takeAt(0);
        if (QWidget *row = item->widget()) {
            row->hide();
            row->deleteLater();
        }
        delete item;
    }
    // The selected row is among those being removed.
    m_currentRow = nullptr;
}

void DSeniorKeysPage::loadSeniorKeyList(int mode)
{
    clearSeniorKeyList();
    std::list<SeniorKeyInfoStu> records;
    // When the file cannot be read, the rows are gone and the counter shows 0/40, but the left
    // page is not switched.
    if (!CVorlanXML_SeniorKey_SelectAllInfoItem(m_xmlPath, &records)) {
        m_rowMap.clear();
        m_ui->label_EventTotalNum->setText(QString("0/%1").arg(kMaxSeniorKeys));
        return;
    }
    m_seniorKeyMap.clear();
    m_rowMap.clear();
    int selectId = 0;
    // The mode picks the row to select: 1 the highest id, 3 the record selected before, and any
    // other the lowest. For ids 3, 7 and 9 with 7 selected, these give 9, 7 and 3.
    if (!records.empty()) {
        m_ui->stackedWidget_Left->setCurrentWidget(m_ui->page_SeniorKesOperate);
        for (const SeniorKeyInfoStu &record : records)
            m_seniorKeyMap.insert(record.id, record);
        if (mode == 1)
            selectId = m_seniorKeyMap.lastKey();
        else if (mode == 3)
            selectId = m_currentInfo.id;
        else
            selectId = m_seniorKeyMap.firstKey();
    } else {
        // An empty file shows the empty tip, and no row is selected.
        m_ui->stackedWidget_Left->setCurrentWidget(m_ui->page_EmptyTipAll);
    }

    for (auto it = m_seniorKeyMap.constBegin(); it != m_seniorKeyMap.constEnd(); ++it) {
        auto *row = new DSeniorKeyEventListItem(m_ui->scrollAreaWidgetContents_2);
        row->setKeyNameMap(m_keyNameMap);
        row->setSeniorKeyInfo(it.value());
        connect(row, &DSeniorKeyEventListItem::sigDeleteSeniorKeyEventItem, this,
                &DSeniorKeysPage::onDeleteSeniorKeyEventItem);
        connect(row, &DSeniorKeyEventListItem::sigSeniorKeyEventItemClick, this,
                &DSeniorKeysPage::onSeniorKeyEventItemClick);
        // Each row is inserted before the last layout item, which therefore stays at the end.
        m_listLayout->insertWidget(m_listLayout->count() - 1, row);
        m_rowMap.insert(it.key(), row);
        if (it.key() == selectId)
            m_currentRow = row;
    }
    // When no row has selectId, for example in mode 3 while m_currentInfo has an id that is no
    // longer in the file, nothing is selected and the editor keeps what it showed.
    if (m_currentRow)
        selectSeniorKey(selectId);
    m_ui->label_EventTotalNum->setText(QString("%1/%2").arg(m_seniorKeyMap.size()).arg(kMaxSeniorKeys));
}

void DSeniorKeysPage::onSeniorKeyEventItemClick(int bindingIndex)
{
    // The clicked row becomes current before selectSeniorKey restyles the rows against it.
    if (auto *row = qobject_cast<DSeniorKeyEventListItem *>(sender()))
        m_currentRow = row;
    selectSeniorKey(bindingIndex);
}

// The seven key buttons of all three editing pages: the four DKS slots, hold, click and TGL.
QList<QAbstractButton *> DSeniorKeysPage::keyFields() const
{
    return {m_ui->toolButton_SeniorKey01, m_ui->toolButton_SeniorKey02, m_ui->toolButton_SeniorKey03,
            m_ui->toolButton_SeniorKey04, m_ui->toolButton_HoldKey,     m_ui->toolButton_ClickKey,
            m_ui->toolButton_TglKey};
}

void DSeniorKeysPage::selectSeniorKey(int id)
{
    // Styles follow m_currentRow, not the id, so callers set m_currentRow to the row of id first.
    for (DSeniorKeyEventListItem *row : qAsConst(m_rowMap))
        row->setSelectedStyle(row == m_currentRow);
    for (QAbstractButton *button : keyFields())
        button->setText(QString());
    // QMap::value returns a default-constructed record for an id that is not in the map.
    m_currentInfo = m_seniorKeyMap.value(id);
    showSeniorKeyInfo(m_currentInfo);

    // Each selection starts on the first key of its page: slot 1 for DKS, the hold key for MT and
    // the only key for TGL.
    m_selectedSlot = 1;
    switch (m_currentInfo.type) {
    case SENIOR_KEY_DKS:
        m_ui->toolButton_SeniorKey01->setChecked(true);
        m_currentKeyButton = m_ui->toolButton_SeniorKey01;
        m_ui->stackedWidget_2->setCurrentWidget(m_ui->page_DKS);
        break;
    case SENIOR_KEY_MT:
        m_ui->toolButton_HoldKey->setChecked(true);
        m_currentKeyButton = m_ui->toolButton_HoldKey;
        m_ui->stackedWidget_2->setCurrentWidget(m_ui->page_MT);
        break;
    case SENIOR_KEY_TGL:
        m_ui->toolButton_TglKey->setChecked(true);
        m_currentKeyButton = m_ui->toolButton_TglKey;
        m_ui->stackedWidget_2->setCurrentWidget(m_ui->page_TGL);
        break;
    default: break;
    }
}

void DSeniorKeysPage::showSeniorKeyInfo(SeniorKeyInfoStu info)
{
    using SeniorKeyRecord::fieldText;
    switch (info.type) {
    case SENIOR_KEY_DKS:
        m_ui->toolButton_SeniorKey01->setText(literalButtonCaption(keyFieldToText(fieldText(info.key1))));
        m_ui->toolButton_SeniorKey02->setText(literalButtonCaption(keyFieldToText(fieldText(info.key2))));
        m_ui->toolButton_SeniorKey03->setText(literalButtonCaption(keyFieldToText(fieldText(info.key3))));
        m_ui->toolButton_SeniorKey04->setText(literalButtonCaption(keyFieldToText(fieldText(info.key4))));
        showTravelLabels(info);
        if (m_dksShowWidget)
            m_dksShowWidget->setSeniorKeyInfo(info);
        break;
    case SENIOR_KEY_MT:
        m_ui->toolButton_HoldKey->setText(literalButtonCaption(keyFieldToText(fieldText(info.key1))));
        m_ui->toolButton_ClickKey->setText(literalButtonCaption(keyFieldToText(fieldText(info.key2))));
        // Integer division: holdMs 250 sets the slider to 25, and 255 also gives 25 while the
        // label shows 255ms.
        m_ui->horizontalSlider_HoldDuration->setValue(info.holdMs / 10);
        m_ui->label_HoldDuration->setText(QString::number(info.holdMs) + "ms");
        break;
    case SENIOR_KEY_TGL:
        // A TGL key whose tglSet is not 1 shows a blank button.
        m_ui->toolButton_TglKey->setText(info.tglSet == 1 ? literalButtonCaption(keyFieldToText(fieldText(info.key1)))
                                                          : QString());
        break;
    default: break;
    }
}

QString DSeniorKeysPage::keyFieldToText(QString keyField) const
{
    return SeniorKeyText::readable(keyField, m_keyNameMap);
}

// ---- Creation, deletion, closing ----

void DSeniorKeysPage::on_pushButton_NewCreate_clicked()
{
    // The limit counts the records of the last list load.
    if (m_seniorKeyMap.size() >= kMaxSeniorKeys) {
        showNotice(tr("The number of senior keys has reached the maximum"));
        return;
    }
    // newRecord sees every existing record, along with the type to create.
    const std::list<SeniorKeyInfoStu> records(m_seniorKeyMap.cbegin(), m_seniorKeyMap.cend());
    const SeniorKeyInfoStu record = SeniorKeyRecord::newRecord(records, m_createType);
    if (!CVorlanXML_SeniorKey_AddInfoItem(m_xmlPath, m_createType, record)) {
        qDebug().noquote() << "Advanced key: could not create a key of type" << m_createType << "in" << m_xmlPath;
        showNotice(QObject::tr("Operate failed"));
        return;
    }
    // Remembered so that closing tells the data manager the list changed.
    m_listChanged = true;
    showNotice(tr("Create senior keys successful"));
    // Mode 1 selects the record with the highest id.
    loadSeniorKeyList(1);
}

void DSeniorKeysPage::onDeleteSeniorKeyEventItem(int keyType, int bindingIndex)
{
    if (!CVorlanXML_SeniorKey_DeleteInfoItem(m_xmlPath, keyType, bindingIndex)) {
        qDebug().noquote() << "Advanced key: could not delete key" << bindingIndex << "in" << m_xmlPath;
        showNotice(QObject::tr("Operate failed"));
        return;
    }
    m_listChanged = true;
    showNotice(tr("Delete senior keys successful"));
    // Deleting the selected record selects the first one (mode 2); deleting another record keeps
    // the selection (mode 3).
    loadSeniorKeyList(bindingIndex == m_currentInfo.id ? 2 : 3);
}

void DSeniorKeysPage::showNotice(const QString &text)
{
    m_notice->showNotice(text, QPoint(width() / 2, height() / 2));
}

void DSeniorKeysPage::finishClose()
{
    // The close button calls this and then close(), whose closeEvent calls it again; the flag
    // makes the notice and sigSeniorKeysPageClose happen only once.
    if (m_closeFinished)
        return;
    m_closeFinished = true;
    if (m_listChanged)
        DDataManager::instance()->notifySeniorKeysListChanged();
    emit sigSeniorKeysPageClose();
}

void DSeniorKeysPage::on_pushButton_Close_clicked()
{
    finishClose();
    close();
}

void DSeniorKeysPage::reject()
{
    // Escape and other rejections take the close button's path.
    on_pushButton_Close_clicked();
}

// A close by the window system takes the same path as the close button.
void DSeniorKeysPage::closeEvent(QCloseEvent *event)
{
    finishClose();
    qDebug().noquote() << "------------------------- *** [DSeniorKeysPage] closeEvent *** -------------------------";
    // The tip is a separate window without a parent, so it would stay on screen after the dialog
    // closes.
    if (m_explainTip)
        m_explainTip->hide();
    event->accept();
}
