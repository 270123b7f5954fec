#include "widgets/PendingPageThemes.h"

#include "widgets/PolishedTheme.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>

PendingPageThemes::PendingPageThemes(QObject *parent)
    : QObject(parent)
{
}

void PendingPageThemes::add(QWidget *page, std::function<void()> applyTheme)
{
    // Qt polishes each new widget at the next turn of the event loop, with its form's sheets; a page
    // themed after that would be restyled as a theme switch restyles it, which costs more than the
    // first polish with its theme's sheets.
    QList<QWidget *> widgets = page->findChildren<QWidget *>();
    widgets.prepend(page);
    for (QWidget *widget : qAsConst(widgets))
        QCoreApplication::removePostedEvents(widget, QEvent::PolishRequest);
    page->installEventFilter(this);
    m_pending.append({page, std::move(applyTheme)});
}

bool PendingPageThemes::isEmpty() const
{
    return std::none_of(m_pending.cbegin(), m_pending.cend(), [](const Pending &pending) { return pending.page; });
}

void PendingPageThemes::remove(QWidget *page)
{
    for (int index = 0; index < m_pending.size(); ++index) {
        if (m_pending[index].page == page) {
            page->removeEventFilter(this);
            m_pending.removeAt(index);
            return;
        }
    }
}

bool PendingPageThemes::themeNext()
{
    while (!m_pending.isEmpty() && !m_pending.first().page)
        m_pending.removeFirst();
    if (m_pending.isEmpty())
        return false;
    theme(0);
    return true;
}

void PendingPageThemes::theme(int index)
{
    const Pending pending = m_pending.takeAt(index);
    pending.page->removeEventFilter(this);
    applyThemePolished(pending.page, pending.applyTheme);
}

bool PendingPageThemes::eventFilter(QObject *watched, QEvent *event)
{
    // Shown before its turn: Qt has polished it with its form's sheets, and it takes the theme as a
    // theme switch gives it, before its first paint.
    if (event->type() == QEvent::Show) {
        for (int index = 0; index < m_pending.size(); ++index) {
            if (m_pending[index].page == watched) {
                theme(index);
                break;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
