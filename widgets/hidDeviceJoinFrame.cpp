/*
 * Builds a dark backdrop with a centred container and, once setDeviceInfo() runs, overlays three
 * keyboard layers in it; it then places key caps and side LEDs for a scale and turns pointer
 * coordinates into hover and drag selection. Key records are copied in layout order when the key
 * layer signals it has loaded, so a record index maps to a row and column through
 * KeyLayout::Columns. Until then the record list is empty and scaling, hover and selection find no
 * keys. The drag selection, hovered key and pressed flag are shared by the pointer methods and
 * cleared together by setLightEditMode().
 */
#include "widgets/hidDeviceJoinFrame.h"

#include "sdk/protocol/HidText.h"
#include "widgets/KeyLayout.h"
#include "widgets/KeyViewGeometry.h"
#include "widgets/KeyboardModelLook.h"
#include "widgets/keyColorRgbFrameItem.h"
#include "widgets/keySelectFrame.h"
#include "widgets/keyboardButCustom.h"
#include "widgets/keyboardImageFrameItem.h"
#include "widgets/sideLightButtonCustom.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QStackedLayout>

hidDeviceJoinFrame::hidDeviceJoinFrame(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
}

void hidDeviceJoinFrame::buildForm()
{
    setObjectName(QStringLiteral("hidDeviceJoinFrame"));
    setWindowTitle(QStringLiteral("Form"));
    resize(1104, 477);
    setStyleSheet(QStringLiteral("#hidDeviceJoinFrame{background-color: rgb(26, 27, 49);}"));

    auto *horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    m_frameBg666 = new QFrame(this);
    m_frameBg666->setObjectName(QStringLiteral("frame_Bg666"));
    m_frameBg666->setFrameShape(QFrame::StyledPanel);
    m_frameBg666->setFrameShadow(QFrame::Raised);
    m_frameBg666->setStyleSheet(QStringLiteral("QFrame#frame_Bg666{border-width: 0px;}"));
    horizontalLayout->addWidget(m_frameBg666);

    auto *horizontalLayout_3 = new QHBoxLayout(m_frameBg666);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    auto *gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    // Expanding spacers in the four cells around (1, 1) keep the container centred in the grid
    // whatever the window size.
    gridLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
    gridLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
    gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    m_frameHidSpace = new QFrame(m_frameBg666);
    m_frameHidSpace->setObjectName(QStringLiteral("frame_hidSpace"));
    m_frameHidSpace->setMinimumSize(500, 180);
    m_frameHidSpace->setFrameShape(QFrame::StyledPanel);
    m_frameHidSpace->setFrameShadow(QFrame::Raised);
    m_frameHidSpace->setStyleSheet(QStringLiteral("QFrame#frame_hidSpace{border: none; background: transparent;}"));
    gridLayout->addWidget(m_frameHidSpace, 1, 1);
    horizontalLayout_3->addLayout(gridLayout);

    // This layout is the one setDeviceInfo() later fetches through layout() to add the layer
    // holder, so it must exist before that call.
    auto *horizontalLayout_2 = new QHBoxLayout(m_frameHidSpace);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
}

void hidDeviceJoinFrame::setDeviceInfo(const hidStu &info)
{
    m_modelName = KeyboardModelLook::modelName(info);
    const QSize picture = KeyboardModelLook::pictureSize(m_modelName);
    // The container is the model picture plus Margin on each side; pictureSize() subtracts the
    // same amount to recover the picture.
    m_containerWidth = picture.width() + 2 * KeyViewGeometry::Margin;
    m_containerHeight = picture.height() + 2 * KeyViewGeometry::Margin;
    m_frameHidSpace->setMinimumSize(0, 0);
    m_frameHidSpace->setFixedSize(m_containerWidth, m_containerHeight);

    m_holder = new QWidget(m_frameHidSpace);
    m_keySelectFrame = new keySelectFrame(m_holder);
    m_colorFrame = new keyColorRgbFrameItem(m_holder);
    m_imageFrame = new keyboardImageFrameItem(m_holder);
    connect(m_keySelectFrame, &keySelectFrame::sigKeyboardAlreadyLoad, this,
            &hidDeviceJoinFrame::onKeyboardAlreadyLoad);

    // StackAll shows all three layers at once, overlaid; the lower and raise calls below put the
    // image layer at the bottom and the key selection layer on top.
    auto *stack = new QStackedLayout();
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(m_keySelectFrame);
    stack->addWidget(m_colorFrame);
    stack->addWidget(m_imageFrame);
    m_holder->setLayout(stack);
    m_frameHidSpace->layout()->addWidget(m_holder);
    m_imageFrame->lower();
    m_colorFrame->lower();
    m_keySelectFrame->raise();

    // The layers read only the model name of this record.
    hidStu layers{};
    layers.vid = 0x1234;
    layers.pid = 0x5678;
    // Only the path comes from the device record; the name field carries the resolved model name
    // and the other fields are fixed.
    copyHidText(layers.path, info.path);
    copyHidText(layers.hidManufacturer, sizeof layers.hidManufacturer, "hidStu_hidManufacturer");
    copyHidText(layers.hidProduct, sizeof layers.hidProduct, "hidStu_hidProduct");
    copyHidText(layers.hidName, sizeof layers.hidName, m_modelName.toLocal8Bit().constData());
    copyHidText(layers.hidFirmwareNUC, sizeof layers.hidFirmwareNUC, "hidStu_hidFirmwareNUC");
    layers.isDongle = 0;
    m_imageFrame->setDeviceInfo(layers);
    m_keySelectFrame->setDeviceInfo(layers);

    m_keySelectFrame->setKeysState(false, true);
}

void hidDeviceJoinFrame::setKeyboardMode(int mode)
{
    // Null until setDeviceInfo() has created the layers.
    if (m_imageFrame)
        m_imageFrame->setKeyboardMode(mode);
}

void hidDeviceJoinFrame::onKeyboardAlreadyLoad()
{
    // Clearing first lets a repeated load signal rebuild the lists rather than append to them.
    m_keyRecords.clear();
    m_rowHeads.clear();
    const QList<KeyLayoutItem> records = m_keySelectFrame->getKeyLayoutList();
    for (int i = 0; i < records.size(); ++i) {
        m_keyRecords.append(records.at(i));
        // Keeps the first record of each row: with 21 columns, records 0, 21, 42 and so on.
        if (i % KeyLayout::Columns == 0)
            m_rowHeads.append(records.at(i));
    }
}

QSize hidDeviceJoinFrame::pictureSize() const
{
    return QSize(m_containerWidth - 2 * KeyViewGeometry::Margin, m_containerHeight - 2 * KeyViewGeometry::Margin);
}

void hidDeviceJoinFrame::setKeyboardScale(float scale)
{
    // Scaling always starts from the unscaled picture size, so repeated calls do not compound;
    // m_scale is kept for the hit tests in hover and band selection.
    const QSize container = KeyViewGeometry::containerSize(
        QSize(m_containerWidth - 2 * KeyViewGeometry::Margin, m_containerHeight - 2 * KeyViewGeometry::Margin), scale);
    m_frameHidSpace->setFixedSize(container);
    m_scale = scale;
    if (!m_keySelectFrame)
        return;

    const QMap<int, keyboardButCustom *> caps = m_keySelectFrame->getKeyButtonMap();
    for (const KeyLayoutItem &record : qAsConst(m_keyRecords)) {
        keyboardButCustom *cap = caps.value(record.code);
        // Records with code 0, or with no cap under their code, are not placed.
        if (record.code == 0 || !cap)
            continue;
        const QRect rect = KeyViewGeometry::keyRect(record, scale);
        cap->setGeometry(rect);
        cap->setKeyPosition(rect.x(), rect.y());
        cap->setKeySize(rect.width(), rect.height());
        cap->update();
    }

    // The cap stored under code 40 gets a notch only when the key layer reports a special enter
    // key; the notch offsets are scaled from the model's.
    keyboardButCustom *enter = caps.value(40);
    if (m_keySelectFrame->hasSpecialEnterKey() && enter) {
        const QPoint notch = KeyboardModelLook::scaledEnterNotch(m_modelName, scale);
        enter->setEnterKeyNotch(notch.x(), notch.y());
    }

    if (!m_keySelectFrame->hasSideLight())
        return;
    const QMap<int, sideLightButtonCustom *> leds = m_keySelectFrame->getSideLightButtonMap();
    for (const KeyLayoutItem &record : m_keySelectFrame->getSideLightLayoutList()) {
        sideLightButtonCustom *led = leds.value(record.code);
        if (record.sidePosition == 0 || !led)
            continue;
        // LED rectangles also take the scaled container size, unlike key rectangles.
        const QRect rect = KeyViewGeometry::ledRect(record, scale, container);
        led->setGeometry(rect);
        led->setLedPosition(rect.x(), rect.y());
        led->setLedSize(rect.width(), rect.height());
    }
}

QPoint hidDeviceJoinFrame::containerOrigin() const
{
    return m_frameHidSpace->pos();
}

keyboardButCustom *hidDeviceJoinFrame::capOfRecord(int index) const
{
    if (!m_keySelectFrame)
        return nullptr;
    // Index to grid cell: with 21 columns, index 45 is row 2, column 3.
    return m_keySelectFrame->keyAt(index / KeyLayout::Columns, index % KeyLayout::Columns);
}

void hidDeviceJoinFrame::selectKeysInRect(int x1, int y1, int x2, int y2)
{
    // Each new band replaces the previous one, so the selection reflects only the current
    // rectangle.
    for (keyboardButCustom *cap : qAsConst(m_dragSelection))
        cap->setDragSelected(false);
    m_dragSelection.clear();
    for (int index : KeyViewGeometry::keysInBand(m_keyRecords, m_scale, containerOrigin(), x1, y1, x2, y2)) {
        if (keyboardButCustom *cap = capOfRecord(index)) {
            cap->setDragSelected(true);
            m_dragSelection.append(cap);
        }
    }
    // Kind 0 with -1 for status, row and column reports a band change with no single key.
    emit sigTheDragAreaHaveChanged(0, -1, -1, -1);
}

void hidDeviceJoinFrame::hoverKeyAt(int x, int y, int mode)
{
    // While the button is down the hovered key is frozen, so toggleHoveredKey() acts on the key
    // that was pressed.
    if (m_pressed)
        return;
    const int hit = KeyViewGeometry::keyAt(m_keyRecords, KeyLayout::Columns, m_scale, containerOrigin(),
                                           m_frameHidSpace->width(), QPoint(x, y));
    // A hit of -1 means the point is over no key.
    keyboardButCustom *cap = hit >= 0 ? capOfRecord(hit) : nullptr;
    if (cap) {
        // Hover state changes only when the pointer moves onto a different cap.
        if (cap != m_hoveredKey) {
            if (m_hoveredKey)
                m_hoveredKey->setHovered(false);
            cap->setHovered(true);
            m_hoveredKey = cap;
        }
    } else if (m_hoveredKey) {
        m_hoveredKey->setHovered(false);
        m_hoveredKey = nullptr;
        // In mode 4, leaving every key also clears the key layer's current key and tip.
        if (mode == 4 && m_keySelectFrame)
            m_keySelectFrame->clearCurrentKeyAndTip();
    }
    // Emitted on every move, true only while the point is over a cap.
    emit sigDragAreaMoveOneKey(cap != nullptr);
}

void hidDeviceJoinFrame::toggleHoveredKey(bool pressed)
{
    // Release only records the flag, ending the hover freeze; it toggles nothing.
    m_pressed = pressed;
    if (!pressed || !m_hoveredKey)
        return;
    // Status 1 means the key was added to the selection and -1 that it was removed; its row and
    // column go with the signal.
    int status = 1;
    if (m_dragSelection.contains(m_hoveredKey)) {
        m_hoveredKey->setDragSelected(false);
        m_dragSelection.removeAll(m_hoveredKey);
        status = -1;
    } else {
        m_hoveredKey->setDragSelected(true);
        m_dragSelection.append(m_hoveredKey);
    }
    emit sigTheDragAreaHaveChanged(1, status, m_hoveredKey->getRowIndex(), m_hoveredKey->getColumnIndex());
}

void hidDeviceJoinFrame::setLightEditMode(bool on)
{
    // A tab switch starts from no selection and no hovered key: a ring left from the tab before
    // would read as the next tab's own mark (on the key tab, "changed key").
    for (keyboardButCustom *cap : qAsConst(m_dragSelection))
        cap->setDragSelected(false);
    m_dragSelection.clear();
    if (m_hoveredKey) {
        m_hoveredKey->setHovered(false);
        m_hoveredKey = nullptr;
    }
    // Clearing the pressed flag keeps hover from staying frozen after the switch.
    m_pressed = false;
    if (m_keySelectFrame)
        m_keySelectFrame->setLightEditMode(on);
}
