/*
 * Checks PhoneShape against a table that gives, for each layout value, the metrics record, flags,
 * name and window zone it must report, and the properties QML reads. Also checks slot and window
 * places, row layout of item widths with traced positions, layout names and values, and the
 * relaunch command chosen from APPIMAGE. The Relaunch fixture saves APPIMAGE before each test and
 * puts it back or unsets it afterwards, so tests may change it.
 */
#include "kelvane/ui/desktop/phone_shape.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using namespace kelvane;
using core::Layout;

namespace {

// One row of the table: the layout and everything its shape must report; the zone is empty only
// for windows.
struct Expected {
    Layout layout;
    ui::PhoneMetrics metrics;
    bool inAWorkspace, toolbarIsAMenu, phoneInTheWorkspace, hasAColumn;
    const char* name;
    const char* zone;
};

TEST(PhoneShape, MeasuresFlagsAndNamesOfEveryLayout) {
    const ui::PhoneMetrics roomy{420, true, 8, 16, 16, 56, 148, false, true, 0,
                                 72,  22,   24, 10, 40, 50, 30, 38, 46, 640};
    const ui::PhoneMetrics slim{300, false, 4, 6, 10, 40, 96, true, false, 3,
                                52,  17,    17, 3, 28, 34, 20, 26, 57, 530};
    // The workspace record differs from slim only in oneChipRow, so this copy keeps every other
    // slim value.
    ui::PhoneMetrics workspace = slim;
    workspace.oneChipRow = false;
    const std::vector<Expected> table = {
        {Layout::windows, roomy, false, false, false, true, "windows", ""},
        {Layout::compact, slim, true, true, false, true, "compact", "main"},
        {Layout::workspace, workspace, true, true, true, true, "workspace", "main"},
        {Layout::workspaceAndPhone, roomy, true, false, false, true, "workspace-and-phone", "main"},
        {Layout::bar, slim, true, true, false, false, "bar", "main"},
        {Layout::noWindow, slim, true, true, false, false, "no-window", "main"},
    };
    for (const auto& row : table) {
        // The shape is built from the layout's integer value, the number layoutValue gives (bar is
        // 4).
        const ui::PhoneShape shape(static_cast<int>(row.layout));
        SCOPED_TRACE(row.name);
        EXPECT_EQ(shape.metrics(), row.metrics);
        EXPECT_EQ(shape.inAWorkspace(), row.inAWorkspace);
        EXPECT_EQ(shape.toolbarIsAMenu(), row.toolbarIsAMenu);
        EXPECT_EQ(shape.phoneInTheWorkspace(), row.phoneInTheWorkspace);
        EXPECT_EQ(shape.hasAColumn(), row.hasAColumn);
        EXPECT_EQ(shape.name().toStdString(), row.name);
        EXPECT_EQ(shape.peopleWindow(), "people");
        // Every window name, known or not, falls in one zone per layout: empty for windows, main
        // for all others.
        EXPECT_EQ(shape.zoneOfWindow("recordings").toStdString(), row.zone);
        EXPECT_EQ(shape.zoneOfWindow("anything").toStdString(), row.zone);
        // The properties QML reads are the record's fields.
        EXPECT_EQ(shape.property("column").toInt(), row.metrics.column);
        EXPECT_EQ(shape.property("leastHeight").toInt(), row.metrics.leastHeight);
        EXPECT_EQ(shape.property("keyLetters").toBool(), row.metrics.keyLetters);
        EXPECT_EQ(shape.property("name").toString().toStdString(), row.name);
    }
    // A value past the last layout still builds a shape, named unknown.
    EXPECT_EQ(ui::PhoneShape(17).name(), "unknown");
}

TEST(PhoneShape, SlotsStandWhereTheLayoutPutsThem) {
    EXPECT_EQ(ui::placeOfSlot(2, "primary"), (ui::SlotPlace{2, "toolbox"}));
    EXPECT_EQ(ui::placeOfSlot(2, "dialler"), (ui::SlotPlace{2, "toolbox"}));
    EXPECT_EQ(ui::placeOfSlot(4, "dialler"), (ui::SlotPlace{3, ""}));
    EXPECT_EQ(ui::placeOfSlot(5, "toolbar"), (ui::SlotPlace{5, ""}));
    EXPECT_EQ(ui::placeOfSlot(3, "toolbar"), (ui::SlotPlace{0, ""}));
    EXPECT_EQ(ui::placeOfWindow(0), (ui::SlotPlace{1, ""}));
}

// Collects each place's x and y from the returned map, in the order of the given widths.
std::vector<std::pair<double, double>> placesOf(const QVariantMap& laid) {
    std::vector<std::pair<double, double>> places;
    for (const QVariant& place : laid.value("places").toList()) {
        const QVariantMap map = place.toMap();
        places.emplace_back(map.value("x").toDouble(), map.value("y").toDouble());
    }
    return places;
}

TEST(PlaceInRows, EvensLinesAndCentresThemInTheRoom) {
    using Places = std::vector<std::pair<double, double>>;
    const ui::PhoneShape shape(0);
    const QVariantList five = {80, 80, 80, 80, 80};

    // Trace: with a gap of 8 each 80 wide item takes 88, so four fit (344 of 404) and a fifth
    // would need 432. The first line is centred at (404 − 344) / 2 = 30, the lone fifth at (404 −
    // 80) / 2 = 162, and the second line lies 30 + 6 = 36 lower.
    const QVariantMap filled = ui::layOutInRows(five, 404, 8, 30, 6, ui::Lines::Filled);
    EXPECT_EQ(filled.value("rows").toInt(), 2);
    EXPECT_EQ(placesOf(filled), (Places{{30, 0}, {118, 0}, {206, 0}, {294, 0}, {162, 36}}));

    // Evened, the five split 3 and 2: 256 wide at (404 − 256) / 2 = 74, then 168 wide at 118.
    const QVariantMap evened = shape.placeInRows(five, 404, 8, 30, 6);
    EXPECT_EQ(evened.value("rows").toInt(), 2);
    EXPECT_EQ(placesOf(evened), (Places{{74, 0}, {162, 0}, {250, 0}, {118, 36}, {206, 36}}));

    struct Case {
        const char* name;
        QVariantList widths;
        double available;
        int rows;
        Places places;
    };
    // An item wider than the room gets a line at 0 and the next, 50 wide, is centred at (300 − 50)
    // / 2 = 125; zero and negative widths sit at 0 without opening a line; two 100s fill 208,
    // centred at 46.
    const std::vector<Case> cases = {
        {"wider than the room stands alone at 0", {500, 50}, 300, 2, {{0, 0}, {125, 36}}},
        {"no width is on no line", {0, 100, -5}, 300, 1, {{0, 0}, {100, 0}, {0, 0}}},
        {"nothing", {}, 300, 0, {}},
        {"one line is not evened", {100, 100}, 300, 1, {{46, 0}, {154, 0}}},
        {"no room", {10}, -20, 1, {{0, 0}}},
    };
    for (const auto& c : cases) {
        const QVariantMap laid = shape.placeInRows(c.widths, c.available, 8, 30, 6);
        EXPECT_EQ(laid.value("rows").toInt(), c.rows) << c.name;
        EXPECT_EQ(placesOf(laid), c.places) << c.name;
    }
}

TEST(LayoutName, IsEmptyForWindowsAndTheTextOtherwise) {
    // layoutName gives an empty text for windows, while PhoneShape(0).name() below gives windows.
    EXPECT_EQ(ui::layoutName(Layout::windows), "");
    EXPECT_EQ(ui::layoutName(Layout::workspaceAndPhone), "workspace-and-phone");
    EXPECT_EQ(ui::layoutName(Layout::noWindow), "no-window");
    EXPECT_EQ(ui::layoutValue(Layout::bar), 4);
    EXPECT_EQ(ui::PhoneShape(0).name(), "windows");
}

// APPIMAGE, restored after the test.
class Relaunch : public ::testing::Test {
protected:
    // Keeps a value only if APPIMAGE is set, so TearDown can tell a set value from none.
    void SetUp() override {
        if (const char* value = std::getenv("APPIMAGE")) saved_ = value;
    }
    void TearDown() override {
        if (saved_)
            ::setenv("APPIMAGE", saved_->c_str(), 1);
        else
            ::unsetenv("APPIMAGE");
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(Relaunch, StartsTheImageWhenOneIsNamedElseTheProgramItself) {
    // An empty or unset APPIMAGE falls back to this running program with no arguments.
    const ui::RelaunchCommand itself{QCoreApplication::applicationFilePath(), {}};
    ::setenv("APPIMAGE", "/home/someone/Kelvane-x86_64.AppImage", 1);
    EXPECT_EQ(ui::relaunchCommand(), (ui::RelaunchCommand{"/home/someone/Kelvane-x86_64.AppImage", {}}));
    ::setenv("APPIMAGE", "", 1);
    EXPECT_EQ(ui::relaunchCommand(), itself);
    ::unsetenv("APPIMAGE");
    EXPECT_EQ(ui::relaunchCommand(), itself);
    EXPECT_FALSE(itself.program.isEmpty());
}

}  // namespace
