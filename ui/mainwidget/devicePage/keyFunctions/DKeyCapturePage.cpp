/*
 * Builds the shared capture form in code and runs its pop-up keyboard. Focusing the field opens
 * the arrow pop-up below it. The pop-up grabs the mouse, an application-wide event filter is
 * installed, and the page asks for the key hook to start. A press outside the pop-up, the pop-up's
 * hide signal or the page hiding closes it: those steps are undone in reverse and the page asks
 * for the hook to stop. Reading a key goes through the press-mode choice, where Light Press reads
 * the current profile and any other mode the magnetic one. Subclasses fill the field in showEntry
 * and set m_found when an entry is shown.
 */
#include "ui/mainwidget/devicePage/keyFunctions/DKeyCapturePage.h"

#include "app/DDataManager.h"
#include "ui/mainwidget/devicePage/keyFunctions/PressModeChoice.h"
#include "widgets/ArrowWidget.h"
#include "widgets/DVirtualKeyboardTool.h"
#include "widgets/ThemeColorText.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWindow>

namespace {

QFrame *makePanel(QWidget *parent, const char *name)
{
    // A raised, styled frame with an object name, so style sheets can address the panel by name.
    auto *panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Raised);
    return panel;
}

} // namespace

DKeyCapturePage::DKeyCapturePage(const KeyCaptureForm &form, int operateType, QWidget *parent)
    : DKeyFunctionPage(operateType, operateType, parent)
    , m_form(form)
    , m_pressChoice(new PressModeChoice(form.choiceSpacerWidth, this))
    , m_title(new QLabel(this))
    , m_field(new QLineEdit(this))
{
    resize(463, 177);
    // Top to bottom the column holds the press-mode choice, a stretch, the title panel, the field
    // panel and a stretch, so the stretches keep the two panels centred.
    auto *column = new QVBoxLayout(this);
    column->setObjectName("verticalLayout");
    column->setSpacing(9);
    column->setContentsMargins(3, 3, 3, 3);
    column->addWidget(m_pressChoice);
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    QFrame *titlePanel = makePanel(this, "frame");
    auto *titleRow = new QHBoxLayout(titlePanel);
    titleRow->setSpacing(0);
    titleRow->setContentsMargins(0, 0, 0, 0);
    m_title->setObjectName(form.titleName);
    m_title->setMinimumHeight(30);
    m_title->setAlignment(Qt::AlignCenter);
    titleRow->addWidget(m_title);
    column->addWidget(titlePanel);
    QFrame *fieldPanel = makePanel(this, form.fieldFrameName);
    auto *fieldRow = new QHBoxLayout(fieldPanel);
    fieldRow->setSpacing(9);
    fieldRow->setContentsMargins(0, 0, 0, 0);
    m_field->setObjectName(form.fieldName);
    m_field->setMinimumSize(200, 26);
    m_field->setAlignment(Qt::AlignCenter);
    fieldRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    fieldRow->addWidget(m_field);
    fieldRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addWidget(fieldPanel);
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // The default look before applyTheme runs. %1 is the title's object name, so the label rule
    // reaches only the title.
    setStyleSheet(QString("QLabel#%1{ color: rgb(195, 195, 195); font: normal 11pt \"Microsoft YaHei\"; }"
                          "QLineEdit{ color: rgb(175, 175, 175); font: normal 10pt \"Microsoft YaHei\";"
                          " background-color: rgb(26, 27, 49); border: 1px solid rgb(175, 175, 175);"
                          " border-radius: 4px; }"
                          "QLineEdit:hover,QLineEdit:pressed{ border: 1px solid rgb(255, 143, 31); }")
                      .arg(form.titleName));

    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // The filter on the field sees its FocusIn, which is what opens the pop-up in eventFilter.
    m_field->installEventFilter(this);

    m_keyboard = new DVirtualKeyboardTool(form.keyboardMode, this);
    connect(m_keyboard, &DVirtualKeyboardTool::sigSoftKeyboardClicked_VirtualKB, this,
            &DKeyCapturePage::onSoftKeyboardClicked_VirtualKB);
    m_keyboard->setWindowOpacity(1.0);

    // The pop-up is created with the on-screen keyboard as its centre widget and a fixed size.
    // openPopup positions it against this 1050 by 345 box and arrow position.
    m_popup = new ArrowWidget(ArrowWidget::ArrowBottom, this);
    // While open it holds the pointer and closes on a press outside. The key hook's keyboard grab
    // takes the focus from the program (under a window manager the pop-up is then deactivated):
    // that must not close it.
    m_popup->setHidesWhenDeactivated(false);
    connect(m_popup, &ArrowWidget::sigArrowWidgetHide, this, &DKeyCapturePage::onArrowWidgetHide);
    m_popup->setWindowOpacity(1.0);
    m_popup->setWidgetSize(1050, 345);
    m_popup->setArrowPosition(350);
    m_popup->setCenterWidget(m_keyboard);

    retranslate();
    connect(m_pressChoice, &PressModeChoice::sigModeClicked, this, &DKeyCapturePage::onCurIndexChanged_ModeSel);
}

DKeyCapturePage::~DKeyCapturePage()
{
    // The pop-up goes with the base widget, after this part of the page: it must not call back.
    disconnect(m_popup, nullptr, this, nullptr);
    // Removes the application-wide filter that openPopup installs, for the case where the page
    // goes while the pop-up is open.
    qApp->removeEventFilter(this);
}

bool DKeyCapturePage::isPopupOpen() const
{
    return m_popup->isPopupShown();
}

void DKeyCapturePage::retranslate()
{
    // The QObject-context texts set a few lines below replace the title and placeholder, so the
    // QObject translations are the ones shown.
    setWindowTitle(QCoreApplication::translate(m_form.formContext, "Form"));
    m_title->setText(QCoreApplication::translate(m_form.formContext, m_form.titleText));
    m_field->setPlaceholderText(QCoreApplication::translate(m_form.formContext, m_form.placeholderText));
    m_keyboard->retranslate();
    m_title->setText(QObject::tr(m_form.titleText));
    m_field->setPlaceholderText(QObject::tr(m_form.placeholderText));
    m_pressChoice->retranslate();
}

void DKeyCapturePage::applyTheme()
{
    DDataManager *data = DDataManager::instance();
    const ThemeColorInfo theme = data->getThemeInfo();
    // One copy of font 1 serves both widgets: it is set to 12 points for the title, then 11 points
    // for the field.
    QFont font = data->getFont(1);
    m_title->setStyleSheet(QString("QLabel#%1{ color: rgb(%2); }").arg(m_form.titleName, theme.TextDefaultColor));
    font.setPointSize(12);
    m_title->setFont(font);
    m_field->setStyleSheet(QString("QLineEdit{ color: rgb(%1); background-color: %2; border: 1px solid %3;"
                                   " border-radius: 4px; }"
                                   "QLineEdit:hover{ border: 1px solid rgb(%4); }"
                                   "QLineEdit:pressed{ border: 1px solid rgb(%4); }")
                               .arg(theme.TextDefaultColor, themeCssColor(theme.DeviceRightBgColor),
                                    themeCssColor(theme.DeviceBorderColor), theme.TextCheckedColor));
    font.setPointSize(11);
    m_field->setFont(font);
    // Only red, green and blue reach the pop-up, so the background colour is made opaque first.
    const QColor background = opaqueThemeColor(theme.AllBgColor);
    m_popup->setBackgroundColor(background.red(), background.green(), background.blue());
    m_keyboard->applyTheme();
    m_pressChoice->applyTheme();
}

void DKeyCapturePage::loadCurrentKeyInfo()
{
    takeCurrentKey();
    // The name table is refetched on every load because showEntry and the combination builder
    // describe keys through it.
    m_keyNameTable = DDataManager::instance()->getKeyNameMap();
    m_found = false;
    // Light Press is always read first. On a keyboard that is not magnetic, or when the choice is
    // not offered, this is the only read and the choice is hidden.
    m_pressChoice->select(PressModeChoice::LightPress);
    onCurIndexChanged_ModeSel(PressModeChoice::LightPress);
    if (!DDataManager::instance()->isMagneticKeyboard() || !m_pressChoice->isOffered()) {
        m_pressChoice->hide();
        return;
    }
    // An entry of the current layer wins; one only in the magnetic layer shows under Heavy Press.
    m_pressChoice->show();
    // For example, with an entry only in the magnetic layer, the Light read leaves m_found false,
    // the Heavy read sets it and the page stays on Heavy Press. With no entry in either layer, it
    // ends back on Light Press so the current profile is shown.
    if (m_found)
        return;
    m_pressChoice->select(PressModeChoice::HeavyPress);
    onCurIndexChanged_ModeSel(PressModeChoice::HeavyPress);
    if (m_found)
        return;
    m_pressChoice->select(PressModeChoice::LightPress);
    onCurIndexChanged_ModeSel(PressModeChoice::LightPress);
}

void DKeyCapturePage::setPressModeSelectVisible(bool visible)
{
    Q_UNUSED(visible);
    m_pressChoice->withdraw();
}

void DKeyCapturePage::onCurIndexChanged_ModeSel(int selIndex)
{
    // Any mode other than Light Press reads the magnetic profile.
    if (selIndex != PressModeChoice::LightPress)
        takeMagneticProfile();
    else
        takeCurrentProfile();
    showStoredEntry();
}

bool DKeyCapturePage::eventFilter(QObject *watched, QEvent *event)
{
    // The pop-up opens only while it is closed, so a repeated FocusIn does not reopen it. Presses
    // are checked only while it is open.
    if (watched == m_field && event->type() == QEvent::FocusIn && !m_popup->isPopupShown())
        openPopup();
    else if (event->type() == QEvent::MouseButtonPress && m_popup->isPopupShown()
             && isPressOutsidePopup(watched, event))
        onArrowWidgetHide();
    // The filter never consumes an event, so the press still reaches its target after closing the
    // pop-up.
    return QObject::eventFilter(watched, event);
}

bool DKeyCapturePage::isPressOutsidePopup(QObject *watched, QEvent *event) const
{
    auto *widget = qobject_cast<QWidget *>(watched);
    // Events for objects that are not widgets, such as window handles, are ignored here.
    if (!widget)
        return false;
    // Pressed elsewhere while the pop-up holds the pointer: delivered to the pop-up, outside its box.
    if (widget == m_popup)
        return !m_popup->rect().contains(static_cast<QMouseEvent *>(event)->pos());
    // The press on the field that opened the pop-up is still being delivered: it does not count.
    return widget->window() != m_popup && widget != m_field;
}

void DKeyCapturePage::openPopup()
{
    // The open flag is set before anything else, so eventFilter and onArrowWidgetHide see the
    // pop-up as open from here on.
    m_popup->setPopupShown(true);
    popupOpening();
    // The field never keeps the focus, so it cannot be typed into.
    focusNextPrevChild(true);
    // The anchor is the field's bottom centre in global coordinates. For example, an anchor at
    // (600, 526) asks moveOnScreen for a top-left of (243, 151).
    const QPoint anchor = m_field->mapToGlobal(QPoint(m_field->width() / 2, m_field->height()));
    m_popup->setArrowPosition(350);
    m_popup->moveOnScreen(anchor - QPoint(357, 375));
    m_popup->show();
    m_popup->activateWindow();
    // The pop-up holds the pointer, so every press reaches it and a press outside closes it, with
    // or without a window manager.
    if (QWindow *window = m_popup->windowHandle())
        window->setMouseGrabEnabled(true);
    // The application-wide filter is what lets eventFilter see presses on every widget, not only
    // on the field.
    qApp->installEventFilter(this);
    emit sigMesgStartOrStopHook(true);
}

void DKeyCapturePage::onArrowWidgetHide()
{
    // The guard makes closing run once per opening, although an outside press, the pop-up's hide
    // signal and the page's hide can each arrive. The hook stop is therefore requested once.
    if (!m_popup->isPopupShown())
        return;
    qApp->removeEventFilter(this);
    if (QWindow *window = m_popup->windowHandle())
        window->setMouseGrabEnabled(false);
    emit sigMesgStartOrStopHook(false);
    popupClosing();
    // The flag is cleared before hide(), so if hiding raises sigArrowWidgetHide the re-entry
    // returns at the guard.
    m_popup->setPopupShown(false);
    m_popup->hide();
}

void DKeyCapturePage::hideEvent(QHideEvent *event)
{
    // Closing here means the hook stop is also requested when the page is hidden while the pop-up
    // is open.
    onArrowWidgetHide();
    DKeyFunctionPage::hideEvent(event);
}
