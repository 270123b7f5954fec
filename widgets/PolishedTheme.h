#pragma once

#include <functional>

class QWidget;

// Runs a page's theme method so that the page shows at once what a theme switch shows.
// A sheet set on a widget that is not polished yet does not replace the sheet Qt has already read for
// the widgets below it: the form's fonts and colours would stay in force there. A page not polished
// yet is therefore polished and then read afresh with its theme's sheets, as a theme switch does.
void applyThemePolished(QWidget *page, const std::function<void()> &applyTheme);

// The same with the page's own applyTheme().
template <class Page>
void applyThemePolished(Page *page)
{
    applyThemePolished(page, [page] { page->applyTheme(); });
}
