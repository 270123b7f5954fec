#pragma once

#include <QObject>

class QWidget;

// Closes a pop-up that is shown without taking the keyboard: a mouse press outside it, or the
// program losing activation, hides it. The owner's window stays active, so typing keeps reaching
// its fields and the next click on it is not spent on activating it again.
class OutsidePressCloser : public QObject
{
    Q_OBJECT

public:
    // Owned by the pop-up.
    explicit OutsidePressCloser(QWidget *popup);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isOutside(QObject *watched) const;

    QWidget *m_popup;
};
