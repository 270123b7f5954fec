/*
 * Edits the first and fourth travel points of a DKS advanced key with one slider and stores the
 * record itself. The page hands over a record with setSeniorKeyInfo. Each slider release writes a
 * copy, with both points set to the slider value, into the advanced-key XML file named by the data
 * manager. Only a write that succeeds replaces the kept record and emits the changed signal, which
 * the page answers by reading getSeniorKeyInfo; a refused write puts the slider back and emits the
 * not-stored signal. The close button emits its signal before closing, and closing deletes the
 * widget.
 */
#include "ui/seniorKeys/DStrokeConfigView.h"

#include "app/DDataManager.h"
#include "sdk/store/VorlanXml.h"
#include "ui_DStrokeConfigView.h"
#include "widgets/ThemeColorText.h"
#include "widgets/WindowShapeMask.h"

#include <QCloseEvent>
#include <QDebug>

#include <cstring>

DStrokeConfigView::DStrokeConfigView(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui_DStrokeConfigView)
{
    // Zeroed so that getSeniorKeyInfo returns a defined record even before setSeniorKeyInfo is
    // called.
    std::memset(&m_seniorKeyInfo, 0, sizeof(m_seniorKeyInfo));
    m_ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(460, 150);
    WindowShapeMask::followRoundedFrame(m_ui->frame_Bg666, 12);
    m_ui->label->setText(tr("Trigger points for DKS actions"));

    MySlider *slider = m_ui->horizontalSlider_StrokeView;
    // Read through travelText, the range 1 to 36 shows as 0.1mm to 3.6mm.
    slider->setMaximum(36);
    slider->setMinimum(1);
    slider->setValue(1);
    slider->setHandleMargins(10, 4);
    // Connected after setValue, so the initial value reaches no slot.
    connect(slider, &QSlider::valueChanged, this, &DStrokeConfigView::onSliderStrokeViewValue);
    connect(slider, &QSlider::sliderReleased, this, &DStrokeConfigView::onSliderStrokeViewReleased);
    connect(slider, &QSlider::sliderPressed, this, &DStrokeConfigView::onSliderStrokeViewPressed);
    m_ui->label_StrokeView->setText("1.0mm");
    applyTheme();
}

DStrokeConfigView::~DStrokeConfigView()
{
    delete m_ui;
}

QString DStrokeConfigView::travelText(int value)
{
    // Always one decimal: 15 gives "1.5mm" and 10 gives "1.0mm".
    return QString::number(static_cast<float>(value) / 10.0f, 'f', 1) + "mm";
}

void DStrokeConfigView::setSeniorKeyInfo(SeniorKeyInfoStu info)
{
    m_seniorKeyInfo = info;
    m_ui->horizontalSlider_StrokeView->setValue(info.travel[0]);
    // Set directly because setValue emits nothing when the slider already holds that value.
    m_ui->label_StrokeView->setText(travelText(info.travel[0]));
}

SeniorKeyInfoStu DStrokeConfigView::getSeniorKeyInfo() const
{
    return m_seniorKeyInfo;
}

void DStrokeConfigView::closeEvent(QCloseEvent *event)
{
    event->accept();
}

// Runs on every step while dragging; nothing is stored until release.
void DStrokeConfigView::onSliderStrokeViewValue(int Value)
{
    m_ui->label_StrokeView->setText(travelText(Value));
}

void DStrokeConfigView::onSliderStrokeViewReleased()
{
    const int value = m_ui->horizontalSlider_StrokeView->value();
    // Zero-filled before the data manager writes the path into it.
    char path[DDataManager::kPathBufferSize] = {};
    DDataManager::instance()->getSeniorKeyXmlPath(path);
    // A copy, so the kept record changes only once the file has accepted the new value.
    SeniorKeyInfoStu changed = m_seniorKeyInfo;
    changed.travel[0] = value;
    // One slider drives both points, so after a release they always hold the same value.
    changed.travel[3] = value;
    if (!CVorlanXML_SeniorKey_ModifyInfoItem(path, changed.type, changed)) {
        qDebug().noquote() << "Advanced key: could not store the travel of key" << changed.id << "in" << path;
        // The slider shows the stored travel again.
        setSeniorKeyInfo(m_seniorKeyInfo);
        emit sigTheDKSStrokeStuNotStored();
        return;
    }
    m_seniorKeyInfo = changed;
    emit sigTheDKSStrokeStuChanged();
}

void DStrokeConfigView::onSliderStrokeViewPressed() {}

void DStrokeConfigView::on_pushButton_Close_clicked()
{
    // The signal goes first so the page can hide its overlay; close then deletes the widget.
    emit sigTheStrokeConfigViewClose();
    close();
}

void DStrokeConfigView::applyTheme()
{
    // Only the constructor calls this, so an open pop-up keeps the theme it was made with.
    const ThemeColorInfo theme = DDataManager::instance()->getThemeInfo();
    setStyleSheet(QString("QLabel{color: rgb(%1);}").arg(theme.TextDefaultColor));
    m_ui->frame_Title->setStyleSheet(
        QString("QFrame#frame_Title{background-color: rgb(%1); border: none; border-bottom: 3px solid rgb(%2); "
                "border-top-left-radius: 12px; border-top-right-radius: 12px;}\n"
                "QLabel#label_Title{color: rgb(%3);}")
            .arg(theme.SettingsTitleColorStart, theme.MacroBorderColor, theme.TextCheckedColor));
    m_ui->frame_Bg666->setStyleSheet(
        QString("QFrame#frame_Bg666{border: 1px solid rgb(%1); background-color: rgb(%2); border-radius: 12px;}")
            .arg(theme.TextCheckedColor, theme.SettingsTitleColorStart));
    m_ui->horizontalSlider_StrokeView->setStyleSheet(
        QString("QSlider::groove:horizontal{height: 6px; left: 0px; right: 0px; border: 0px; border-radius: 3px; "
                "background: %1;}\n"
                "QSlider::handle:horizontal{width: 16px; height: 16px; margin-top: -5px; margin-left: 0px; "
                "margin-bottom: -5px; margin-right: 0px; border-image: url(:/images/DKS/slider.png);}\n"
                "QSlider::sub-page:horizontal{border-radius: 3px; background: rgb(%2);}")
            .arg(themeCssColor(theme.DeviceBorderColor), theme.TextCheckedColor));
    QFont font = DDataManager::instance()->getFont(1);
    font.setPointSize(12);
    m_ui->label->setFont(font);
    m_ui->label_StrokeView->setFont(font);
}
