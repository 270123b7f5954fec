/*
 * Upgrade dialog with one row per device. When a row asks to start, it becomes the current row,
 * the other rows are disabled and the request is forwarded as sigStartHidUpgrade. Progress,
 * success and failure arrive through setters that emit signals connected to the dialog's own
 * slots, so a call from another thread reaches the rows queued on the dialog's thread. Closing by
 * any route emits sigUpdateFirmwareWindowClose once.
 */
#include "ui/firmware/DUpdateFirmwareDia.h"

#include "app/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "ui/firmware/RowListLayout.h"
#include "ui/firmware/UpdateFirmwareInfoItem.h"
#include "ui_DUpdateFirmwareDia.h"
#include "widgets/CbNotice.h"
#include "widgets/ScreenFit.h"
#include "widgets/WindowShapeMask.h"

#include <QCloseEvent>
#include <QLayout>
#include <QScrollBar>

#include <algorithm>

namespace {

// fitToRows may widen the window beyond this width but never makes it taller than this height.
const QSize kDesignedSize(740, 520);
// Rows whose texts need more than the designed width widen the window up to this.
const int kWidestWindow = 880;

} // namespace

DUpdateFirmwareDia::DUpdateFirmwareDia(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DUpdateFirmwareDia)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // Closing deletes the dialog.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(kDesignedSize);
    // The window mask follows the frame's rounded corners, with the same 12 px radius as its style
    // sheet.
    WindowShapeMask::followRoundedFrame(ui->frame_Bg, 12);
    // The dialog is centred in the parent's coordinates only here; placeOver repositions it later.
    if (parent)
        move((parent->width() - kDesignedSize.width()) / 2, (parent->height() - kDesignedSize.height()) / 2);

    ui->label_Title->setText(QObject::tr("Update Firmware"));
    ui->widget_Tip->setTextFont("Microsoft Yahei", 14);
    ui->widget_Tip->setBackground(QColor(0, 0, 0, 1));
    ui->widget_Tip->setForeground(QColor(255, 50, 0, 255));
    ui->widget_Tip->setText(QObject::tr("If the firmware is being updated, do not unplug the device!"));

    m_notice = new CbNotice(this);
    m_notice->setPixelSize(16);
    applyTheme();

    // Each setter emits a signal connected back to this dialog, so the row updates run in the
    // dialog's own thread.
    connect(this, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc, this, &DUpdateFirmwareDia::onUpgradeFirmwareSuc);
    connect(this, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed, this, &DUpdateFirmwareDia::onUpgradeFirmwareFailed);
    connect(this, &DUpdateFirmwareDia::sigUpgradeProgress, this, &DUpdateFirmwareDia::onUpgradeProgress);
}

DUpdateFirmwareDia::~DUpdateFirmwareDia()
{
    delete ui;
}

void DUpdateFirmwareDia::applyTheme()
{
    const ThemeColorInfo theme = DDataManager::instance()->getThemeInfo();
    m_notice->applyTheme(theme);

    ui->frame_Bg->setStyleSheet(
        QString("QFrame#frame_Bg{background-color: rgb(%1); border: 1px solid rgb(%2); border-radius: 12px;}")
            .arg(theme.UpgradeBgColor, theme.TextCheckedColor));
    ui->frame_Title->setStyleSheet(
        QString("QFrame#frame_Title{background-color: rgb(%1); border: none; border-bottom: 2px solid rgb(%2); "
                "border-top-left-radius: 12px; border-top-right-radius: 12px;}\n"
                "QLabel#label_Title{color: rgb(%3); font: normal 13pt \"%4\";}")
            .arg(theme.UpgradeBgColor, theme.UpgradeBorderColor, theme.TextCheckedColor, theme.TextFont));
    ui->widget_4->setStyleSheet(
        QString("QScrollBar:vertical{background: transparent; width: 3px; margin: 3px 0px 3px 0px;}\n"
                "QScrollBar::handle:vertical{background: rgba(0, 0, 0, 20%); min-height: 20px; border-radius: 1px;}\n"
                "QScrollBar::handle:vertical:hover{background: rgba(0, 0, 0, 30% );}\n"
                "QScrollBar::add-line:vertical{height: 0px; subcontrol-position: bottom; subcontrol-origin: margin;}\n"
                "QScrollBar::sub-line:vertical{height: 0px; subcontrol-position: top; subcontrol-origin: margin;}\n"
                "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: rgb(%1); "
                "border-radius: 3px;}")
            .arg(theme.AllScrollBarColorDef));
    // The rows show the window's panel beneath them; a near-transparent fill would turn black in a
    // translucent window without a compositing manager.
    const QString clear = QStringLiteral("transparent");
    ui->scrollArea_2->setStyleSheet(QString("QScrollArea#scrollArea_2{background-color: %1;}").arg(clear));
    ui->scrollAreaWidgetContents_2->setStyleSheet(
        QString("QWidget#scrollAreaWidgetContents_2{background-color: %1;}").arg(clear));
}

void DUpdateFirmwareDia::clearDeviceRows()
{
    m_rowsLayout = ui->verticalLayout_17;
    removeRowsAboveSpacer(m_rowsLayout);
    // Forgetting the rows and the current row keeps later results from reaching a deleted widget.
    m_rows.clear();
    m_currentRow = nullptr;
}

void DUpdateFirmwareDia::setUpgradeDeviceList(QList<hidStructInfoAll> devices,
                                              QMap<QString, QPointer<DDeviceKeyboardLink>> links)
{
    clearDeviceRows();
    for (const hidStructInfoAll &device : devices) {
        auto *row = new UpdateFirmwareInfoItem(ui->scrollAreaWidgetContents_2);
        // Reads at most 256 bytes, stopping at the first zero.
        const QString path = QString::fromUtf8(device.hidPath, static_cast<int>(qstrnlen(device.hidPath, 256)));
        // A path without a link gives a null pointer, so the row gets no interface and an empty
        // serial number.
        const QPointer<DDeviceKeyboardLink> link = links.value(path);
        row->setInfo(device, link ? link->getHidInterface() : nullptr, link ? link->getSN() : QString());
        connect(row, &UpdateFirmwareInfoItem::sigStartUpgradeing, this, &DUpdateFirmwareDia::onStartUpgradeing);
        m_rowsLayout->insertWidget(m_rowsLayout->count() - 1, row);
        m_rows.append(row);
    }
    fitToRows();
}

// Labels in some languages leave the product name too little of the designed width: the window
// grows until each row shows its name whole, within a limit and the screen's available area.
void DUpdateFirmwareDia::fitToRows()
{
    // Between the window's edges and a row lie only the panel's border and the list's scroll bar.
    ensurePolished();
    // Activating the layout first gives real sizes for the panel border and the row size hints.
    layout()->activate();
    // For example, a 740 window with 736 of panel contents and a 3 px scroll bar leaves 7 px
    // beside the rows.
    const int besideRows =
        width() - ui->frame_Bg->contentsRect().width() + ui->scrollArea_2->verticalScrollBar()->sizeHint().width();
    int wanted = kDesignedSize.width();
    for (const UpdateFirmwareInfoItem *row : qAsConst(m_rows))
        wanted = std::max(wanted, row->sizeHint().width() + besideRows);
    const QRect area = ScreenFit::availableArea(parentWidget());
    const QSize available = area.isValid() ? area.size() : kDesignedSize;
    // For example, a row hint of 850 plus 7 gives 857, below the 880 limit; on a screen 800 wide
    // the width becomes 800 instead.
    setFixedSize(std::min({wanted, kWidestWindow, available.width()}),
                 std::min(kDesignedSize.height(), available.height()));
}

void DUpdateFirmwareDia::placeOver(const QWidget *window)
{
    ScreenFit::placeOver(this, window);
}

void DUpdateFirmwareDia::onStartUpgradeing()
{
    // Reset to -1 so that the first report of a new upgrade, even 0 %, is shown.
    m_largestPercent.store(-1);
    // sender() is null when the slot is called directly rather than through a row's signal;
    // nothing starts then.
    auto *row = qobject_cast<UpdateFirmwareInfoItem *>(sender());
    if (!row)
        return;
    m_currentRow = row;
    for (UpdateFirmwareInfoItem *each : qAsConst(m_rows))
        each->setUpdateEnabled(each == m_currentRow);
    emit sigStartHidUpgrade(row->getHidPath(), row->getSN(), row->getHidName(), row->getUsbOrDongle());
}

void DUpdateFirmwareDia::setUpgradeProgress(int total, int current)
{
    // Without a positive total the percentage has no meaning.
    if (total <= 0)
        return;
    // For example, 37 of 120 packets gives 30.83, which truncates to 30.
    const int percent = static_cast<int>(static_cast<float>(current) / static_cast<float>(total) * 100.0f);
    int largest = m_largestPercent.load();
    // Only a percent larger than any shown so far is emitted. If another caller raises the value
    // first, largest is reloaded and the loop ends once percent is no longer larger, so percents
    // never go backwards or repeat.
    while (percent > largest) {
        if (m_largestPercent.compare_exchange_weak(largest, percent)) {
            emit sigUpgradeProgress(percent);
            return;
        }
    }
}

void DUpdateFirmwareDia::setUpgradeFirmwareSuc()
{
    emit sigUpgradeFirmwareSuc();
}

void DUpdateFirmwareDia::setUpgradeFirmwareFailed()
{
    emit sigUpgradeFirmwareFailed();
}

void DUpdateFirmwareDia::showCurrentVersion(const QString &version)
{
    if (m_currentRow)
        m_currentRow->setCurrentVersion(version);
}

void DUpdateFirmwareDia::refuseUpgrade(const QString &reason)
{
    // Marks the current row failed, then makes every row available again and shows the reason.
    if (m_currentRow)
        m_currentRow->setUpgradeFailed();
    // Nothing runs: every keyboard may be upgraded.
    for (UpdateFirmwareInfoItem *row : qAsConst(m_rows))
        row->setUpdateEnabled(true);
    m_notice->showNotice(QObject::tr("Update failed: %1").arg(reason), rect().center());
}

void DUpdateFirmwareDia::onUpgradeProgress(int ProgressNum)
{
    if (m_currentRow)
        m_currentRow->setProgress(ProgressNum);
}

void DUpdateFirmwareDia::onUpgradeFirmwareSuc()
{
    if (m_currentRow)
        m_currentRow->setUpgradeSuc();
    // Every row becomes available again once an upgrade has succeeded.
    for (UpdateFirmwareInfoItem *row : qAsConst(m_rows))
        row->setUpdateEnabled(true);
    m_notice->showNotice(QObject::tr("Update successful"), rect().center());
}

void DUpdateFirmwareDia::onUpgradeFirmwareFailed()
{
    if (m_currentRow)
        m_currentRow->setUpgradeFailed();
    m_notice->showNotice(QObject::tr("Update failed"), rect().center());
}

void DUpdateFirmwareDia::on_pushButton_Close_clicked()
{
    announceClose();
    close();
}

void DUpdateFirmwareDia::announceClose()
{
    // m_closeAnnounced makes the signal fire once, whether the close button, done() or a close
    // event comes first.
    if (m_closeAnnounced)
        return;
    m_closeAnnounced = true;
    emit sigUpdateFirmwareWindowClose();
}

void DUpdateFirmwareDia::done(int result)
{
    announceClose();
    // done() covers accept and reject, including Escape.
    QDialog::done(result);
}

void DUpdateFirmwareDia::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    // Only an accepted close announces; an ignored close event keeps the dialog open and lets a
    // later close announce.
    if (event->isAccepted())
        announceClose();
}
