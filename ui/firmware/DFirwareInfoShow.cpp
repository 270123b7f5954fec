/*
 * Dialog listing the firmware identity of each connected interface. The constructor applies the
 * theme from the data manager and schedules the load for 200 ms later. The load queries the SDK
 * for every interface, merges the rows by identity key into a sorted map, and rebuilds the row
 * widgets above the layout's trailing spacer.
 */
#include "ui/firmware/DFirwareInfoShow.h"

#include "app/DDataManager.h"
#include "sdk/hid/VorlanHidSdk.h"
#include "ui/firmware/DFirwareInfoItem.h"
#include "ui/firmware/FirmwareInfoText.h"
#include "ui/firmware/RowListLayout.h"
#include "ui_DFirwareInfoShow.h"
#include "widgets/ScreenFit.h"

#include <QPushButton>
#include <QTimer>

#include <list>
#include <string>

namespace {
constexpr int kLoadDelayMs = 200;
} // namespace

DFirwareInfoShow::DFirwareInfoShow(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DFirwareInfoShow)
{
    ui->setupUi(this);
    // Frameless like the program's other dialogs: its own themed title row and close button;
    // Escape closes it as any dialog.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(QObject::tr("Firmware Info"));
    ui->label_10->setText(windowTitle());
    // Escape and the close button both end in reject.
    connect(ui->pushButton_Close, &QPushButton::clicked, this, &QDialog::reject);

    const ThemeColorInfo theme = DDataManager::instance()->getThemeInfo();
    ui->frame_26->setStyleSheet(
        QString::fromUtf8(
            "QFrame#frame_26{background-color: rgb(%1); border: 1px solid rgb(%4); border-bottom: 2px solid rgb(%2);}\n"
            "QLabel#label_10{color: rgb(%3); font: normal 12pt \"微软雅黑\";}")
            .arg(theme.SettingsBgColor, theme.SettingsBorderColor, theme.TextDefaultColor, theme.TextCheckedColor));
    ui->frame_2->setStyleSheet(QString("QFrame#frame_2{border: 1px solid rgb(%2); border-top: 2px solid rgb(%1);}")
                                   .arg(theme.SettingsBorderColor, theme.TextCheckedColor));
    ui->scrollAreaWidgetContents_2->setStyleSheet(
        QString("QWidget#scrollAreaWidgetContents_2{background-color: rgb(%1);}").arg(theme.SettingsBgColor));

    ScreenFit::fitWindow(this, QSize(350, 370), ui->frame_2);
    // The timer is bound to this dialog, so the SDK query runs only after the event loop is
    // running and never after the dialog is gone.
    QTimer::singleShot(kLoadDelayMs, this, &DFirwareInfoShow::onLoadingFirmwareInfo);
}

DFirwareInfoShow::~DFirwareInfoShow()
{
    delete ui;
}

void DFirwareInfoShow::onLoadingFirmwareInfo()
{
    QMap<QString, QString> rows;
    std::list<std::string> paths;
    CVorlanHid_GetHidInfoList(&paths);
    for (const std::string &path : paths) {
        hidStu hid;
        FirmwareInfoStu firmware;
        // The path is passed to the SDK as Latin-1 bytes. Interfaces whose info cannot be read are
        // left out of the list.
        const QByteArray latin1 = QString::fromStdString(path).toLatin1();
        if (!CVorlanHid_GetHidAndFirmwareInfoStu(latin1.constData(), &hid, &firmware))
            continue;
        // A later interface with the same identity replaces the earlier one's value.
        rows.insert(FirmwareInfoText::key(firmware), FirmwareInfoText::value(firmware));
    }
    fillRows(rows);
}

void DFirwareInfoShow::clearRows()
{
    // The layout pointer is set on every clear, so fillRows always inserts into verticalLayout_17.
    m_rowsLayout = ui->verticalLayout_17;
    removeRowsAboveSpacer(m_rowsLayout);
}

// Replaces all rows; an empty map leaves only the spacer.
void DFirwareInfoShow::fillRows(QMap<QString, QString> rows)
{
    clearRows();
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        auto *row = new DFirwareInfoItem(ui->scrollAreaWidgetContents_2);
        row->setInfo(it.key(), it.value());
        // Inserting at count() - 1 keeps the spacer last, so the rows follow the map's key order.
        m_rowsLayout->insertWidget(m_rowsLayout->count() - 1, row);
    }
}
