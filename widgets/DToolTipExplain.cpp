#include "widgets/DToolTipExplain.h"

#include <QLabel>
#include <QVBoxLayout>

DToolTipExplain::DToolTipExplain(QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(QStringLiteral("Tip"), this))
{
    m_label->setMinimumHeight(40);
    m_label->setStyleSheet(
        QStringLiteral("border:0px; color:rgb(245, 245, 245); font: normal 12pt \"Microsoft YaHei\";"));
    m_label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    auto *layout = new QVBoxLayout(this);
    // A text as wide as the box keeps some of the box's colour on either side.
    layout->setContentsMargins(10, 0, 10, 0);
    layout->addWidget(m_label);
}

void DToolTipExplain::setText(const QString &text)
{
    m_label->setText(text);
    // The box around it measures the new text at once, not after the next layout pass.
    updateGeometry();
}

QString DToolTipExplain::text() const
{
    return m_label->text();
}
