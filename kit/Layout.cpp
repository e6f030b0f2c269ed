/*
 * Looks up a control's place by name in a window's layout table, giving a zero place when the name
 * is absent.
 */
#include "kit/Layout.h"

#include <QtGlobal>

namespace layout {

const Place& find(Table table, QLatin1StringView name)
{
    for (const Place& place : table) {
        if (name == QLatin1StringView(place.name))
            return place;
    }
    Q_ASSERT_X(false, "layout::find", "control missing from the window's layout table");
    static const Place corner{"", 0, 0};
    return corner;
}

} // namespace layout
