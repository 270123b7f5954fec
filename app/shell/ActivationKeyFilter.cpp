#include "app/shell/ActivationKeyFilter.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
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

bool ActivationKeyFilter::swallows(const QObject *receiver, int key)
{
    // A window hands the key on to its focus widget, where it is judged.
    if (!isActivationKey(key) || qobject_cast<const QWindow *>(receiver))
        return false;
    return !isTextField(receiver);
}

bool ActivationKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && swallows(watched, static_cast<QKeyEvent *>(event)->key()))
        return true;
    return QObject::eventFilter(watched, event);
}
