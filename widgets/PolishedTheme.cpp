#include "widgets/PolishedTheme.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStyle>
#include <QWidget>

void applyThemePolished(QWidget *page, const std::function<void()> &applyTheme)
{
    const bool polished = page->testAttribute(Qt::WA_WState_Polished);
    applyTheme();
    if (polished)
        return;
    page->ensurePolished();
    // Unpolished, each widget has its own font and palette back; then, parents before their children,
    // each takes them from the sheets in force now.
    QList<QWidget *> widgets = page->findChildren<QWidget *>();
    widgets.prepend(page);
    for (QWidget *widget : qAsConst(widgets))
        widget->style()->unpolish(widget);
    QEvent styleChange(QEvent::StyleChange);
    for (QWidget *widget : qAsConst(widgets)) {
        widget->style()->polish(widget);
        QCoreApplication::sendEvent(widget, &styleChange);
    }
}
