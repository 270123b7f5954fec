/*
 * Reflows the visible widgets of a QGridLayout into fewer columns when the available width cannot
 * hold the designed layout. The constructor records each design row and its form cells from the
 * grid's current placement, then filters events on the host or on the scroll area's viewport.
 * Resize and Show events call arrange, which measures size hints and asks ChoiceColumns for a
 * column count. Only when that count changes does arrange remove every widget and add it back at
 * its new cell. Going back to the full column count restores the recorded form cells exactly.
 */
#include "ui/mainwidget/devicePage/keyFunctions/ChoiceGridReflow.h"

#include "ui/mainwidget/devicePage/keyFunctions/ChoiceColumns.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QGridLayout>
#include <QMap>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>

namespace {

// Depth-first search through nested layouts for the grid that directly holds the widget; the first
// match wins.
QGridLayout *gridIn(QLayout *layout, QWidget *widget)
{
    if (!layout)
        return nullptr;
    auto *grid = qobject_cast<QGridLayout *>(layout);
    if (grid && grid->indexOf(widget) >= 0)
        return grid;
    for (int i = 0; i < layout->count(); ++i) {
        if (QGridLayout *found = gridIn(layout->itemAt(i)->layout(), widget))
            return found;
    }
    return nullptr;
}

int sideMargins(const QLayout *layout)
{
    const QMargins margins = layout ? layout->contentsMargins() : QMargins();
    return margins.left() + margins.right();
}

} // namespace

ChoiceGridReflow::ChoiceGridReflow(QGridLayout *grid, QObject *parent)
    : QObject(parent)
    , m_grid(grid)
    , m_host(grid->parentWidget())
{
    // QMap keeps rows and columns sorted, so each design row lists its widgets left to right
    // whatever order the items were added in. Hidden widgets stay out of the design and are never
    // moved.
    QMap<int, QMap<int, QWidget *>> byRow;
    for (int i = 0; i < grid->count(); ++i) {
        QWidget *widget = grid->itemAt(i)->widget();
        if (!widget || widget->isHidden())
            continue;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        byRow[row][column] = widget;
        m_formColumns = std::max(m_formColumns, column + 1);
    }
    for (auto row = byRow.cbegin(); row != byRow.cend(); ++row) {
        QVector<QPoint> places;
        for (auto cell = row->cbegin(); cell != row->cend(); ++cell)
            places.append(QPoint(cell.key(), row.key()));
        m_rows.append(row->values().toVector());
        m_formPlaces.append(places);
    }
    // Starting at the form's column count means the first arrange that still fits changes nothing.
    m_columns = m_formColumns;

    // A grid inside a scrolled widget has the scroll area's width, not the widget's. The viewport
    // has its new size when it is told, the scroll area not yet.
    QWidget *watched = m_host;
    // Only the chain scroll area → viewport → host keeps the scroll area; any other parent chain
    // watches the host itself.
    if (m_host->parentWidget())
        m_scrollArea = qobject_cast<QAbstractScrollArea *>(m_host->parentWidget()->parentWidget());
    if (m_scrollArea && m_scrollArea->viewport() == m_host->parentWidget())
        watched = m_scrollArea->viewport();
    else
        m_scrollArea = nullptr;
    m_watched = watched;
    m_watched->installEventFilter(this);
}

QGridLayout *ChoiceGridReflow::gridHolding(QWidget *widget)
{
    return widget && widget->parentWidget() ? gridIn(widget->parentWidget()->layout(), widget) : nullptr;
}

int ChoiceGridReflow::room() const
{
    int width = m_host->contentsRect().width();
    if (m_scrollArea) {
        width = m_scrollArea->viewport()->width();
        // Counted as shown, so that the columns do not change with the bar.
        if (!m_scrollArea->verticalScrollBar()->isVisible())
            width -= m_scrollArea->verticalScrollBar()->sizeHint().width();
    }
    // Both the host layout's side margins and the grid's are taken off, since the grid's cells get
    // only what is left.
    return width - sideMargins(m_host->layout()) - sideMargins(m_grid);
}

void ChoiceGridReflow::arrange()
{
    // Before it is shown the room has no width yet; showing it arranges.
    if (!m_watched->isVisible())
        return;
    QVector<QVector<int>> widths;
    QVector<int> lengths;
    int longest = 1;
    for (const QVector<QWidget *> &row : qAsConst(m_rows)) {
        longest = std::max(longest, int(row.size()));
        QVector<int> rowWidths;
        for (const QWidget *widget : row)
            rowWidths.append(widget->sizeHint().width());
        widths.append(rowWidths);
        lengths.append(row.size());
    }
    int columns = ChoiceColumns::columnsThatFit(widths, room(), m_grid->horizontalSpacing());
    // columnsThatFit never returns more than the longest row, so reaching it means the form itself
    // fits and its own cells are used.
    if (columns >= longest)
        columns = m_formColumns;
    // An unchanged count skips the remove and re-add, so resizes within the same count cost
    // nothing.
    if (columns == m_columns)
        return;
    m_columns = columns;
    const QVector<QVector<QPoint>> places =
        columns == m_formColumns ? m_formPlaces : ChoiceColumns::places(lengths, columns);
    // Every widget is taken out before any is put back, so each ends up in exactly one cell of the
    // new arrangement.
    for (const QVector<QWidget *> &row : qAsConst(m_rows)) {
        for (QWidget *widget : row)
            m_grid->removeWidget(widget);
    }
    for (int row = 0; row < m_rows.size(); ++row) {
        for (int i = 0; i < m_rows.at(row).size(); ++i)
            m_grid->addWidget(m_rows.at(row).at(i), places.at(row).at(i).y(), places.at(row).at(i).x());
    }
}

bool ChoiceGridReflow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        arrange();
    return QObject::eventFilter(watched, event);
}
