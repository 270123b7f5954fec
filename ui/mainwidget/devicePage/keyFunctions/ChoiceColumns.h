#pragma once

#include <QPoint>
#include <QVector>

// Choices laid out in rows of a grid, as many columns as the room holds: a row of the design longer
// than that goes on over the next grid rows, so the choices of one design row stay together.
namespace ChoiceColumns {

// The widths of each design row's choices, in order. The most columns, up to the longest design
// row, whose widest choices fit side by side with `spacing` between them; at least 1.
int columnsThatFit(const QVector<QVector<int>> &rowWidths, int room, int spacing);

// Each design row's choices placed in `columns` columns: (grid column, grid row) per choice.
QVector<QVector<QPoint>> places(const QVector<int> &rowLengths, int columns);

} // namespace ChoiceColumns
