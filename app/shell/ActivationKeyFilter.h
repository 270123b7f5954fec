#pragma once

#include <QObject>

// Space, Enter and Return press no button or other control anywhere in the program; only text
// fields take them, as typed text, also through a completion list open over the field. Installed on the application, so it also sees a key that a
// field ignores and passes on to its parents (a dialog's default button, a page's shortcut).
class ActivationKeyFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    static bool isActivationKey(int key);
    // Line edits, text edits and spin boxes, which edit text with these keys.
    static bool isTextField(const QObject *receiver);
    // A widget in a pop-up that a text field opened, such as its completion list, which hands the
    // field its keys.
    static bool isInTextFieldPopup(const QObject *receiver);
    static bool swallows(const QObject *receiver, int key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
