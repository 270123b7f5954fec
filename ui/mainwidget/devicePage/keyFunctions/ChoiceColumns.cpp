/*
 * Works out how many grid columns a set of design rows can use, and where each choice sits.
 * columnsThatFit starts at the longest row's length and drops one column at a time until the
 * widths fit the room. places then wraps each design row into that many columns, with each design
 * row starting on a fresh grid row.
 */
#include "ui/mainwidget/devicePage/keyFunctions/ChoiceColumns.h"

#include <algorithm>

namespace ChoiceColumns {

namespace {

// Choice i of a row falls in column i % columns, so each column is as wide as its widest choice;
// e.g. widths {40,60,50} in 2 columns give 50 + 60 plus one spacing.
int widthWith(const QVector<QVector<int>> &rowWidths, int columns, int spacing)
{
    QVector<int> widest(columns, 0);
    for (const QVector<int> &row : rowWidths) {
        for (int i = 0; i < row.size(); ++i)
            widest[i % columns] = std::max(widest[i % columns], row.at(i));
    }
    int total = spacing * (columns - 1);
    for (int width : widest)
        total += width;
    return total;
}

} // namespace

int columnsThatFit(const QVector<QVector<int>> &rowWidths, int room, int spacing)
{
    int columns = 1;
    for (const QVector<int> &row : rowWidths)
        columns = std::max(columns, int(row.size()));
    while (columns > 1 && widthWith(rowWidths, columns, spacing) > room)
        --columns;
    return columns;
}

QVector<QVector<QPoint>> places(const QVector<int> &rowLengths, int columns)
{
    columns = std::max(columns, 1);
    QVector<QVector<QPoint>> result;
    int gridRow = 0;
    for (int length : rowLengths) {
        QVector<QPoint> row;
        for (int i = 0; i < length; ++i)
            row.append(QPoint(i % columns, gridRow + i / columns));
        gridRow += (length + columns - 1) / columns;
        result.append(row);
    }
    return result;
}

} // namespace ChoiceColumns
