#pragma once

#include <QVariantList>
#include <QVariantMap>

// A row of items of given widths laid out on as many centred lines as needed; for the phone's chips and the
// accounts' line keys.
namespace kelvane::ui {

enum class Lines {
    Filled,  // each line takes as many items as fit
    Evened,  // the same number of lines, as evenly filled as the narrowest width keeping it allows
};

// {"places": one {"x", "y"} (doubles) per width in input order, "rows": the number of lines (int)}. Widths of
// 0 or less stand at (0, 0) on no line; an item wider than the room stands alone at x = 0; every line is
// centred in max(available, 0).
QVariantMap layOutInRows(const QVariantList& widths, double available, double spacing, double rowHeight,
                         double rowSpacing, Lines lines);

}  // namespace kelvane::ui
