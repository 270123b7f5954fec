#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

// Pages built before they take their theme, so that building and theming can go in separate turns of
// the event loop. Each page is themed through applyThemePolished() when its turn comes (themeNext(),
// in the order added) or at once when it is shown before that, so it never shows its form's look.
class PendingPageThemes : public QObject
{
public:
    explicit PendingPageThemes(QObject *parent = nullptr);

    void add(QWidget *page, std::function<void()> applyTheme);
    // The same with the page's own applyTheme().
    template <class Page>
    void add(Page *page)
    {
        add(page, [page] { page->applyTheme(); });
    }
    bool isEmpty() const;
    // The page no longer waits: it is themed otherwise (a theme switch).
    void remove(QWidget *page);
    // Themes the page that has waited longest; false when none waits.
    bool themeNext();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Pending
    {
        QPointer<QWidget> page;
        std::function<void()> applyTheme;
    };

    void theme(int index);

    QList<Pending> m_pending;
};
