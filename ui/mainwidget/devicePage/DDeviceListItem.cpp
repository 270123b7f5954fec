/*
 * One card in the device list, showing a keyboard's product name, device name with connection
 * state, and picture, and reporting clicks with the record it holds. setHidInfo stores a record
 * and redraws everything from it, ending in setOnlineState. applyTheme stores the selection colour
 * that setSelected and the offline path build their border sheets from, so the constructor runs it
 * before any record arrives.
 */
#include "ui/mainwidget/devicePage/DDeviceListItem.h"

#include "app/DDataManager.h"
#include "ui_DDeviceListItem.h"
#include "widgets/ThemeColorText.h"

#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

DDeviceListItem::DDeviceListItem(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui_DDeviceListItem)
{
    m_ui->setupUi(this);
    // The size is fixed first so that the cover, which is sized from it, spans the whole 190x140
    // card.
    setFixedSize(190, 140);
    // The cover is a child laid over the card to darken it while the device is offline; it is
    // hidden while the device is online.
    m_cover = new QWidget(this);
    m_cover->setWindowFlags(Qt::FramelessWindowHint);
    m_cover->resize(size());
    applyTheme();
}

DDeviceListItem::~DDeviceListItem()
{
    delete m_ui;
}

QString DDeviceListItem::connectionSuffix(int isOnline, int usbOrDongle)
{
    // Only 1 counts as online. When online, 0 means USB and any other value means 2.4G, so (1, 1)
    // gives "(2.4G)".
    if (isOnline != 1)
        return "(OffLine)";
    return usbOrDongle == 0 ? "(USB)" : "(2.4G)";
}

QSize DDeviceListItem::pictureTargetSize(const QSize &cardSize)
{
    // Leaves a 2-pixel margin on each side: a 190x140 card scales the picture into 186x136,
    // keeping its aspect ratio.
    return QSize(cardSize.width() - 4, cardSize.height() - 4);
}

void DDeviceListItem::setHidInfo(hidStructInfoAll info)
{
    m_hidInfo = info;

    const QString productName = QString::fromLocal8Bit(m_hidInfo.productName);
    if (productName.isEmpty()) {
        m_ui->label_ProductName->hide();
        m_ui->label_DeviceName->setAlignment(Qt::AlignCenter);
    } else {
        m_ui->label_ProductName->show();
        m_ui->label_ProductName->setText(QString::fromUtf8(m_hidInfo.productName));
    }

    m_ui->label_DeviceName->setText(QString::fromLocal8Bit(m_hidInfo.deviceName)
                                    + connectionSuffix(m_hidInfo.isOnline, m_hidInfo.usbOrDongle));

    // The picture is chosen by the record's hidName. If the file fails to load, the empty pixmap
    // clears the picture of an earlier record.
    const QString picturePath = DDataManager::getApplicationDirPath() + "/images/hidImages/Keyboard_"
                                + QString::fromLocal8Bit(m_hidInfo.hidName) + ".png";
    const QImage picture(picturePath);
    QPixmap pixmap;
    if (!picture.isNull())
        pixmap =
            QPixmap::fromImage(picture.scaled(pictureTargetSize(size()), Qt::KeepAspectRatio, Qt::FastTransformation));
    m_ui->label_DeviceImage->setPixmap(pixmap);

    setOnlineState(m_hidInfo.isOnline);
}

void DDeviceListItem::setOnlineState(int online)
{
    // The stored record's online field is kept in step, so a later click reports the state set
    // last.
    m_online = online;
    m_hidInfo.isOnline = online;
    // Any non-zero value counts as online here, unlike connectionSuffix, which needs exactly 1.
    if (online != 0) {
        m_cover->hide();
        show();
        return;
    }
    m_cover->setObjectName("widget");
    m_cover->setStyleSheet("#widget {background-color:rgba(10, 10, 10, 100);}");
    m_cover->show();
    // The offline border is fully transparent while hover keeps the theme colour, so any selection
    // look is dropped.
    m_ui->frame_DeviceImageBg->setStyleSheet(QString("QFrame#frame_DeviceImageBg{ border: 1px solid rgba(%1, 0); } "
                                                     "QFrame#frame_DeviceImageBg:hover{ border: 1px solid rgb(%1); }")
                                                 .arg(m_selectionColour));
    hide();
}

void DDeviceListItem::setSelected(bool selected)
{
    m_selected = selected;
    // Alpha 0 hides the border until the pointer hovers; hover draws it in the selection colour at
    // full strength either way.
    const int alpha = selected ? 255 : 0;
    m_ui->frame_DeviceImageBg->setStyleSheet(QString("QFrame#frame_DeviceImageBg{ border: 1px solid rgba(%1, %2); } "
                                                     "QFrame#frame_DeviceImageBg:hover{ border: 1px solid rgb(%1); }")
                                                 .arg(m_selectionColour)
                                                 .arg(alpha));
}

void DDeviceListItem::applyTheme()
{
    DDataManager *data = DDataManager::instance();
    QFont productFont = data->getFont(0);
    productFont.setPointSize(11);
    m_ui->label_ProductName->setFont(productFont);
    QFont deviceFont = data->getFont(1);
    deviceFont.setPointSize(12);
    m_ui->label_DeviceName->setFont(deviceFont);

    const ThemeColorInfo theme = data->getThemeInfo();
    m_selectionColour = theme.TextCheckedColor;
    m_ui->frame->setStyleSheet(
        QString("QFrame#frame{ background-color: %1;}").arg(themeCssColor(theme.DeviceListAreaDefaultBgColor)));
    m_ui->label_ProductName->setStyleSheet(
        QString("QLabel#label_ProductName{ color: rgb(%1);}").arg(theme.TextCheckedColor));
    m_ui->label_DeviceName->setStyleSheet(
        QString("QLabel#label_DeviceName{ color: rgb(%1);}").arg(theme.TextDefaultColor));
    // Rebuilds the border sheet with the new selection colour, keeping the current selected state.
    setSelected(m_selected);
}

void DDeviceListItem::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
    // Any mouse button emits the signal, carrying the stored record with the online state set
    // last.
    emit sigHidItemMouseClicked(m_hidInfo);
}
