/*
 * A fixed-size window that starts out transparent. Its login slot emits sigLoginFinished(true)
 * straight away, and fadeOut runs an opacity effect from 1 down to 0 over 100 ms and then hides
 * the window. Nothing here deletes the window.
 */
#include "app/DLoginWidget.h"

#include "ui_DLoginWidget.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QIcon>
#include <QPropertyAnimation>

DLoginWidget::DLoginWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::DLoginWidget)
{
    m_ui->setupUi(this);
    setFixedSize(300, 400);
    setWindowIcon(QIcon(":/images/vorlanLogo.png"));
    // This is the window's own opacity. fadeOut animates a separate graphics effect and does not
    // touch this value.
    setWindowOpacity(0);
}

DLoginWidget::~DLoginWidget()
{
    delete m_ui;
}

void DLoginWidget::fadeOut()
{
    auto *effect = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(effect);
    // The effect belongs to the widget through setGraphicsEffect. The animation is parented here
    // and deletes itself when it stops.
    auto *animation = new QPropertyAnimation(effect, "opacity", this);
    animation->setDuration(100);
    animation->setStartValue(1.0);
    animation->setEndValue(0.0);
    animation->setEasingCurve(QEasingCurve::OutBack);
    // The window is only hidden, so it can still be shown or deleted afterwards.
    connect(animation, &QPropertyAnimation::finished, this, &QWidget::hide);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void DLoginWidget::on_pushButton_Login_clicked()
{
    emit sigLoginFinished(true);
}
