#include "app/shell/ActivationKeyFilter.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>
#include <QWindow>

bool ActivationKeyFilter::isActivationKey(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Enter || key == Qt::Key_Return;
}

bool ActivationKeyFilter::isTextField(const QObject *receiver)
{
    return qobject_cast<const QLineEdit *>(receiver) || qobject_cast<const QTextEdit *>(receiver)
           || qobject_cast<const QPlainTextEdit *>(receiver) || qobject_cast<const QAbstractSpinBox *>(receiver);
}

bool ActivationKeyFilter::isInTextFieldPopup(const QObject *receiver)
{
    const auto *widget = qobject_cast<const QWidget *>(receiver);
    if (!widget)
        return false;
    // A completion list is a pop-up window of its own whose focus proxy is its field.
    const QWidget *popup = widget->window();
    return popup->windowType() == Qt::Popup && isTextField(popup->focusProxy());
}

bool ActivationKeyFilter::swallows(const QObject *receiver, int key)
{
    // A window hands the key on to its focus widget, where it is judged.
    if (!isActivationKey(key) || qobject_cast<const QWindow *>(receiver))
        return false;
    return !isTextField(receiver) && !isInTextFieldPopup(receiver);
}

bool ActivationKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && swallows(watched, static_cast<QKeyEvent *>(event)->key()))
        return true;
    return QObject::eventFilter(watched, event);
}
