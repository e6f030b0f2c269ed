#pragma once
// A window's layout: one table per window naming each control and its place in twips. A picture
// takes its size from its SVG file, so only controls that are not pictures give a width and height.
#include "kit/Twips.h"

#include <QLatin1StringView>
#include <QRect>

#include <span>

namespace layout {

struct Place {
    const char* name;
    int left;
    int top;
    int width = 0; // twips; 0 for a picture
    int height = 0;

    QPoint pos() const { return twips::pos(left, top); }
    QRect rect() const { return twips::rect(left, top, width, height); }
};

using Table = std::span<const Place>;

// The place of the control called `name`. A name missing from the table is a fault of the window's
// code: it stops a debug build and gives the window's corner otherwise.
const Place& find(Table table, QLatin1StringView name);

} // namespace layout
