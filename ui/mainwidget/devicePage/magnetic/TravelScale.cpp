/*
 * Pure integer helpers that place the travel display's bar, boundaries, snapped mark, fade and
 * label; nothing here keeps state.
 */
#include "ui/mainwidget/devicePage/magnetic/TravelScale.h"

namespace TravelScale {

int barLeft(int drawWidth, int barWidth)
{
    return drawWidth / 2 - barWidth / 2;
}

int pitch(int drawHeight, int n)
{
    return drawHeight / (n < 1 ? 1 : n);
}

QVector<int> ticks(int drawHeight, int n)
{
    QVector<int> result;
    const int step = pitch(drawHeight, n);
    // For drawHeight 100 and n 4 the pitch is 25 and the ticks are 30, 55 and 80; an n of 1 or
    // less gives none.
    for (int k = 1; k < n; ++k)
        result.append(step * k + 5);
    return result;
}

Snap snap(const QVector<int> &ticks, int y)
{
    if (y <= ticks.first())
        return {1, ticks.first()};
    if (y >= ticks.last())
        return {int(ticks.size()), ticks.last()};
    int i = 1;
    // The loop stays inside the vector because y is below ticks.last() here. With ticks 30, 55, 80
    // and y 42, i stops at 1, below is 13 and above is 12, so the result is step 1 at 30.
    while (ticks.at(i) <= y)
        ++i;
    const int below = ticks.at(i) - y;
    const int above = y - ticks.at(i - 1);
    if (below <= above)
        return {i + 1, ticks.at(i)};
    return {i, ticks.at(i - 1)};
}

int fadeDecrement(int component, int n)
{
    if (n < 1)
        return 0;
    return component / 2 > n ? (component / 2) / n : 0;
}

QString millimetres(int steps)
{
    return QString::number(steps / 10.0, 'f', 1) + QStringLiteral("mm");
}

QRect labelPlace(QRect wanted, const QVector<QRect> &keepClear, int gap)
{
    // Each move goes right, past one area; so many moves pass every area.
    for (int moves = 0; moves <= keepClear.size(); ++moves) {
        bool moved = false;
        for (const QRect &area : keepClear) {
            if (wanted.intersects(area)) {
                wanted.moveLeft(area.right() + 1 + gap);
                moved = true;
            }
        }
        if (!moved)
            break;
    }
    return wanted;
}

} // namespace TravelScale
