/*
 * Places items of the given widths in rows that are centred within the available width. Lines are
 * first broken greedily. With Lines::Evened, a binary search then finds the narrowest width that
 * still gives the same number of rows, so the rows come out more even. The result holds "places",
 * one x/y map per input width in input order, and "rows", the number of lines.
 */
#include "kelvane/ui/desktop/rows.h"

#include <algorithm>
#include <vector>

namespace kelvane::ui {

namespace {

using Breaking = std::vector<std::vector<int>>;

// Greedy: an item goes on the last line while the line with it and the spacing before it fits.
Breaking breakInto(const std::vector<double>& widths, double available, double spacing) {
    // Widths of zero or less are skipped and land on no line. An item wider than the room still
    // opens a line of its own. For example, widths 50, 50, 50 with room 120 and spacing 10 give
    // running totals 50, then 110, then 170, which is over 120, so the lines are [0, 1] and [2].
    Breaking lines;
    double running = 0;
    for (int i = 0; i < static_cast<int>(widths.size()); ++i) {
        const double width = widths[static_cast<std::size_t>(i)];
        if (width <= 0) continue;
        if (!lines.empty() && !lines.back().empty()) {
            running += spacing + width;
            if (running > available) {
                lines.emplace_back();
                running = width;
            }
        } else if (lines.empty()) {
            lines.emplace_back();
            running = width;
        }
        lines.back().push_back(i);
    }
    return lines;
}

}  // namespace

QVariantMap layOutInRows(const QVariantList& widthValues, double available, double spacing, double rowHeight,
                         double rowSpacing, Lines lines) {
    std::vector<double> widths;
    widths.reserve(static_cast<std::size_t>(widthValues.size()));
    for (const QVariant& value : widthValues) widths.push_back(value.toDouble());
    const double room = std::max(available, 0.0);

    Breaking breaking = breakInto(widths, room, spacing);
    // The search keeps two bounds: low gives more rows than the greedy break, and high gives no
    // more. For example, four items of 50 with room 180 and spacing 10 break as 3 + 1. The search
    // ends near 110, where they break as 2 + 2.
    if (lines == Lines::Evened && breaking.size() > 1) {
        double widest = 0;
        for (double width : widths) widest = std::max(widest, width);
        // When the room is no wider than the widest item, that item overflows at any width, so the
        // search is skipped.
        if (room > widest) {
            double low = widest;
            double high = room;
            while (high - low > 0.5) {
                const double mid = low + (high - low) * 0.5;
                if (breakInto(widths, mid, spacing).size() > breaking.size())
                    low = mid;
                else
                    high = mid;
            }
            Breaking evened = breakInto(widths, high, spacing);
            // This check keeps the greedy break unless the narrower width gives exactly the same
            // number of rows.
            if (evened.size() == breaking.size()) breaking = std::move(evened);
        }
    }

    // The vector is sized to every input, so skipped items keep the place 0,0.
    std::vector<std::pair<double, double>> places(widths.size(), {0.0, 0.0});
    for (std::size_t row = 0; row < breaking.size(); ++row) {
        const auto& line = breaking[row];
        double total = 0;
        for (int i : line) total += widths[static_cast<std::size_t>(i)];
        // Centring uses the content width: the item widths plus the spacings between them. For two
        // items of 50 with spacing 10 in room 180, that is 110, so x starts at 35. A line that
        // overflows starts at 0.
        double x = std::max(0.0, (room - ((static_cast<double>(line.size()) - 1) * spacing + total)) * 0.5);
        const double y = static_cast<double>(row) * (rowHeight + rowSpacing);
        for (int i : line) {
            places[static_cast<std::size_t>(i)] = {x, y};
            x += spacing + widths[static_cast<std::size_t>(i)];
        }
    }

    QVariantList placeList;
    for (const auto& [x, y] : places) placeList.push_back(QVariantMap{{"x", x}, {"y", y}});
    return {{"places", placeList}, {"rows", static_cast<int>(breaking.size())}};
}

}  // namespace kelvane::ui
