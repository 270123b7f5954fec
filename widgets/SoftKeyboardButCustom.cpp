/*
 * A soft-keyboard key whose whole look is one style sheet, joined by applyStyle from a text part
 * and a background part. Type 1 uses the Type1 strings, draws its selected mark as a full border
 * and reports right presses and pointer enter and leave through signals. Any other type uses the
 * plain strings, and only type 0 takes setState's signal backgrounds. setColors rebuilds both sets
 * and reapplies the stored selection.
 */
#include "widgets/SoftKeyboardButCustom.h"

#include "widgets/ButtonCaption.h"

#include <QEvent>
#include <QMouseEvent>

namespace {

const char *const blueSignalStyle = "background-color:#2c74c1;";
const char *const greenSignalStyle = "background-color:#22ba20;";
const char *const redSignalStyle = "background-color:#E81122;";

} // namespace

SoftKeyboardButCustom::SoftKeyboardButCustom(int buttonType, QWidget *parent)
    : QToolButton(parent)
    , m_buttonType(buttonType)
    , m_selectedTextStyle(QStringLiteral(
          "color:#FF3135; font: normal 7pt \"Microsoft YaHei\"; border-bottom: 1px solid #FF3135; border-radius:3px;"))
    , m_selectedTextStyleType1(QStringLiteral(
          "color:#FF3135; font: normal 7pt \"Microsoft YaHei\"; border: 1px solid #FF3135; border-radius:3px;"))
    , m_normalTextStyle(QStringLiteral(
          "color:#c3c3c3; font: normal 7pt \"Microsoft YaHei\"; border-bottom: 0px solid #7F8386; border-radius:3px;"))
    , m_normalTextStyleType1(QStringLiteral(
          "color:#f5f5f5; font: normal 7pt \"Microsoft YaHei\"; border-bottom: 0px solid #7F8386; border-radius:3px;"))
    , m_backgroundStyle(QStringLiteral("background-color:#4b4b4b;"))
    , m_backgroundStyleType1(QStringLiteral("background-color:#1e1e1e;"))
{
    // The filter is on the button itself, so its own right presses reach eventFilter before the
    // tool button handles them.
    if (m_buttonType == 1)
        installEventFilter(this);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    if (m_buttonType == 1)
        applyStyle(m_normalTextStyleType1, m_backgroundStyleType1);
    else
        applyStyle(m_normalTextStyle, m_backgroundStyle);
}

void SoftKeyboardButCustom::setKeySize(int w, int h)
{
    m_width = w;
    m_height = h;
    setFixedSize(w, h);
}

// Listed key codes get a translated or fixed caption; any other code shows its character as
// literalButtonCaption renders it.
QString SoftKeyboardButCustom::shownText(int keyDec, const QString &keyCharacter)
{
    switch (keyDec) {
    case 145: return tr("Chinese");
    case 144: return tr("Korean/English");
    case 137: return tr("K14");
    case 100: return tr("K45");
    case 135: return tr("K56");
    case 139: return tr("K131");
    case 138: return tr("K132");
    case 136: return tr("K133");
    case 226:
    case 230: return QStringLiteral("Alt");
    default: return literalButtonCaption(keyCharacter);
    }
}

void SoftKeyboardButCustom::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
    setText(shownText(keyDec, keyCharacter));
}

void SoftKeyboardButCustom::setState(int state)
{
    // For type 0, states 0 and 1 set the selection flag and its text style; 2, 3 and 4 put the
    // normal text on a signal background and leave the flag as it was; other values do nothing.
    if (m_buttonType == 0) {
        switch (state) {
        case 0:
            m_selected = false;
            applyStyle(m_normalTextStyle, m_backgroundStyle);
            break;
        case 1:
            m_selected = true;
            applyStyle(m_selectedTextStyle, m_backgroundStyle);
            break;
        case 2: applyStyle(m_normalTextStyle, QLatin1String(blueSignalStyle)); break;
        case 3: applyStyle(m_normalTextStyle, QLatin1String(greenSignalStyle)); break;
        case 4: applyStyle(m_normalTextStyle, QLatin1String(redSignalStyle)); break;
        default: break;
        }
    } else if (m_buttonType == 1) {
        // Type 1 takes only states 0 and 1; other values change nothing.
        if (state == 0) {
            m_selectedType1 = false;
            applyStyle(m_normalTextStyleType1, m_backgroundStyleType1);
        } else if (state == 1) {
            m_selectedType1 = true;
            applyStyle(m_selectedTextStyleType1, m_backgroundStyleType1);
        }
    }
}

void SoftKeyboardButCustom::setNormalOnLeave(bool normalOnLeave)
{
    m_normalOnLeave = normalOnLeave;
}

void SoftKeyboardButCustom::setColors(const QString &textColor, const QString &selectedTextColor,
                                      const QString &keyColor)
{
    // Each colour goes inside rgb() as comma-separated components; the selected styles use it for
    // both text and border.
    m_selectedTextStyle =
        QStringLiteral(
            "color:rgb(%1); font: normal 7pt \"Microsoft YaHei\"; border-bottom: 1px solid rgb(%1); border-radius:3px;")
            .arg(selectedTextColor);
    m_selectedTextStyleType1 =
        QStringLiteral(
            "color:rgb(%1); font: normal 7pt \"Microsoft YaHei\"; border: 1px solid rgb(%1); border-radius:3px;")
            .arg(selectedTextColor);
    m_normalTextStyle =
        QStringLiteral(
            "color:rgb(%1); font: normal 7pt \"Microsoft YaHei\"; border-bottom: 0px solid #7F8386; border-radius:3px;")
            .arg(textColor);
    // After setColors, type 1 shares type 0's normal text and key colours; only its selected style
    // keeps a full border.
    m_normalTextStyleType1 = m_normalTextStyle;
    m_backgroundStyle = QStringLiteral("background-color:rgb(%1);").arg(keyColor);
    m_backgroundStyleType1 = m_backgroundStyle;

    // Reapplies at once from the stored selection flag, so a hovered key, or one on a signal
    // background, shows its resting style until the next event.
    if (m_buttonType == 1)
        applyStyle(m_selectedType1 ? m_selectedTextStyleType1 : m_normalTextStyleType1, m_backgroundStyleType1);
    else
        applyStyle(m_selected ? m_selectedTextStyle : m_normalTextStyle, m_backgroundStyle);
}

bool SoftKeyboardButCustom::eventFilter(QObject *watched, QEvent *event)
{
    if (m_buttonType == 1 && watched == this && event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton)
            emit sigButtonMouseRightKeyClicked(m_keyDec, m_keyCharacter);
    }
    return QToolButton::eventFilter(watched, event);
}

void SoftKeyboardButCustom::enterEvent(QEvent *event)
{
    m_hovered = true;
    if (m_buttonType == 1) {
        applyStyle(m_selectedTextStyleType1, m_backgroundStyleType1);
        emit sigCustomButMouseEnter();
    } else {
        applyStyle(m_selectedTextStyle, m_backgroundStyle);
    }
    QToolButton::enterEvent(event);
}

void SoftKeyboardButCustom::leaveEvent(QEvent *event)
{
    m_hovered = false;
    // Without normalOnLeave, the hover style stays after the pointer leaves; with it, a selected
    // type 1 key keeps its selected look.
    if (m_normalOnLeave) {
        if (m_buttonType == 1) {
            if (!m_selectedType1)
                applyStyle(m_normalTextStyleType1, m_backgroundStyleType1);
        } else {
            applyStyle(m_normalTextStyle, m_backgroundStyle);
        }
    }
    if (m_buttonType == 1)
        emit sigCustomButMouseLeave();
    QToolButton::leaveEvent(event);
}

void SoftKeyboardButCustom::applyStyle(const QString &textPart, const QString &backgroundPart)
{
    // The widget's sheet is replaced whole each time, so both parts are always given together.
    setStyleSheet(textPart + backgroundPart);
}
