#pragma once
// Helpers for tests of the focus ring: whether a ring stands out all around a control.
#include "tools/WordContrast.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <algorithm>

namespace FocusRingTesting {

// The control as the window shows it, background included.
inline QImage shown(QWidget* control)
{
    return control->window()->grab(QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size())).toImage();
}

// Whether `ringed` shows a focus ring that `plain` does not: the pixels that changed by a contrast of
// at least 3 : 1 cover at least a band two pixels thick all round the control, and along each side
// (away from the rounded corners) at least three lines across it in four meet at least two such
// pixels near the edge. A badge on a picture's edge may hide the ring in a few places, never
// a whole side. `missing` says what falls short.
inline bool ringAllAround(const QImage& ringed, const QImage& plain, QString* missing = nullptr)
{
    const auto fail = [missing](const QString& why) {
        if (missing)
            *missing = why;
        return false;
    };
    if (ringed.size() != plain.size() || ringed.isNull())
        return fail(QStringLiteral("the two pictures differ in size"));
    const int w = ringed.width();
    const int h = ringed.height();
    const auto changed = [&](QPoint at) { return wordcontrast::contrast(ringed.pixel(at), plain.pixel(at)) >= 3.0; };

    int area = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            area += changed(QPoint(x, y)) ? 1 : 0;
    const int needed = 2 * 2 * (w + h) - 16;
    if (area < needed)
        return fail(QStringLiteral("%1 pixels changed, %2 needed").arg(area).arg(needed));

    const int depth = std::min({8, w / 2, h / 2});
    const int corner = 12;
    // From the edge inwards along one line: whether two of its pixels changed enough.
    const auto ringCrosses = [&](QPoint edge, QPoint inward) {
        int count = 0;
        for (int step = 0; step < depth; ++step)
            count += changed(edge + inward * step) ? 1 : 0;
        return count >= 2;
    };
    const struct {
        const char* side;
        QPoint start;
        QPoint along;
        QPoint inward;
        int length;
    } sides[] = {{"top", QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), w},
                 {"bottom", QPoint(0, h - 1), QPoint(1, 0), QPoint(0, -1), w},
                 {"left", QPoint(0, 0), QPoint(0, 1), QPoint(1, 0), h},
                 {"right", QPoint(w - 1, 0), QPoint(0, 1), QPoint(-1, 0), h}};
    for (const auto& side : sides) {
        int lines = 0;
        int crossed = 0;
        for (int i = corner; i < side.length - corner; ++i, ++lines)
            crossed += ringCrosses(side.start + side.along * i, side.inward) ? 1 : 0;
        if (4 * crossed < 3 * lines)
            return fail(QStringLiteral("the %1 side shows the ring on %2 of %3 lines")
                            .arg(QLatin1String(side.side))
                            .arg(crossed)
                            .arg(lines));
    }
    return true;
}

} // namespace FocusRingTesting
