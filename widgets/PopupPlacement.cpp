#include "widgets/PopupPlacement.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {

// One axis of the safe part, relative to the screen's origin: [first, end) in logical pixels.
struct Span
{
    int first;
    int end;
};

Span safeSpan(int start, int length, qreal ratio)
{
    // Qt rounds a device value d to the logical qRound(d / ratio): the device values behind a
    // logical value v lie from (v - 0.5) * ratio up to, not including, (v + 0.5) * ratio.
    const auto fewestDevice = [ratio](int logical) {
        return std::max(0, static_cast<int>(std::ceil((logical - 0.5) * ratio)));
    };
    const auto mostDevice = [ratio](int logical) { return static_cast<int>(std::ceil((logical + 0.5) * ratio)) - 1; };
    const int deviceFirst = mostDevice(start);
    const int deviceEnd = fewestDevice(start) + fewestDevice(length);
    // A position and a size rounded each on its own may end a device pixel past their sum's rounding.
    const int slack = qFuzzyCompare(ratio, std::round(ratio)) ? 0 : 1;
    Span span{start, start + length};
    while (qRound(span.first * ratio) < deviceFirst)
        ++span.first;
    while (span.end > span.first && qRound(span.end * ratio) + slack > deviceEnd)
        --span.end;
    return span;
}

} // namespace

namespace PopupPlacement {

QPoint keptInside(const QRect &wanted, const QRect &area)
{
    const int x = std::max(area.left(), std::min(wanted.left(), area.right() + 1 - wanted.width()));
    const int y = std::max(area.top(), std::min(wanted.top(), area.bottom() + 1 - wanted.height()));
    return QPoint(x, y);
}

QPoint centredOver(const QRect &owner, const QSize &size, const QRect &area)
{
    const QPoint centred(owner.x() + (owner.width() - size.width()) / 2,
                         owner.y() + (owner.height() - size.height()) / 2);
    return keptInside(QRect(centred, size), area);
}

QRect deviceSafeArea(const QRect &available, const QPoint &screenOrigin, qreal ratio)
{
    if (ratio <= 0 || available.isEmpty())
        return available;
    const QPoint start = available.topLeft() - screenOrigin;
    const Span across = safeSpan(start.x(), available.width(), ratio);
    const Span down = safeSpan(start.y(), available.height(), ratio);
    return QRect(QPoint(across.first, down.first) + screenOrigin, QPoint(across.end - 1, down.end - 1) + screenOrigin);
}

} // namespace PopupPlacement
