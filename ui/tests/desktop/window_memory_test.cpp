/*
 * Tests WindowMemory, which keeps window rectangles, sizes and choices per layout, and notices for
 * all layouts, in one INI file under the profile named by KELVANE_PROFILE. The tests read that
 * file back with QSettings to check the keys, then check what restore hands out once fitOntoAreas
 * has kept a window on a screen. fitOntoAreas is also checked alone against a table of remembered
 * rectangles and work areas.
 */
#include "kelvane/ui/desktop/window_memory.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QSignalSpy>

#include <cstdlib>
#include <vector>

#include "test_folder.h"

using namespace kelvane;

namespace {

// A temporary profile for the test (KELVANE_PROFILE); the offscreen screen's work area is (0, 0, 800 × 800).
class WindowMemory : public ::testing::Test {
protected:
    void SetUp() override { ::setenv("KELVANE_PROFILE", folder.path().c_str(), 1); }
    void TearDown() override { ::unsetenv("KELVANE_PROFILE"); }

    // Reads the INI directly: keys are windows/<layout>/<name>, with no layout part for the empty
    // layout, and chosen/<layout>/<key>.
    QVariant stored(const QString& path) const {
        return QSettings(ui::WindowMemory::file(), QSettings::IniFormat).value(path);
    }

    TestFolder folder;
};

TEST_F(WindowMemory, KeepsGeometryAndChoicesPerLayoutAndNoticesForAll) {
    ui::WindowMemory windows("");
    ui::WindowMemory compact("compact");
    EXPECT_EQ(ui::WindowMemory::file().toStdString(), (folder.path() / "data" / "windows.ini").string());

    compact.remember("main", 10, 20, 300, 500);
    windows.remember("main", 30, 40, 420, 640);
    compact.rememberSize("people", 250, 400);
    compact.remembers("bar.edge", "bottom");
    EXPECT_EQ(stored("windows/compact/main").toRect(), QRect(10, 20, 300, 500));
    EXPECT_EQ(stored("windows/main").toRect(), QRect(30, 40, 420, 640));
    EXPECT_EQ(stored("windows/compact/people-size").toSize(), QSize(250, 400));
    EXPECT_EQ(stored("chosen/compact/bar.edge").toString(), "bottom");

    // Remembered tops of 20 and 40 come back as 48, the least top fitOntoAreas keeps.
    EXPECT_EQ(compact.restore("main", 100, 100), QRect(10, 48, 300, 500));
    EXPECT_EQ(windows.restore("main", 100, 100), QRect(30, 48, 420, 640));
    EXPECT_EQ(compact.restoreSize("people", 100, 100), QSize(250, 400));
    // Sizes are per layout, so one kept for compact is not found for the empty layout.
    EXPECT_FALSE(windows.restoreSize("people", 100, 100).isValid());
    EXPECT_TRUE(ui::WindowMemory("bar").restore("main", 100, 100).isNull());

    // Nothing is kept for a side of 0 or less.
    compact.remember("flat", 0, 0, 0, 100);
    // A width of 0 and a height of −1 each stop the write.
    compact.rememberSize("flat", 100, -1);
    EXPECT_FALSE(stored("windows/compact/flat").isValid());
    EXPECT_FALSE(stored("windows/compact/flat-size").isValid());
    EXPECT_TRUE(compact.restore("flat", 0, 0).isNull());
}

TEST_F(WindowMemory, NoticesAreSharedAcrossLayoutsAndRaiseTheRevision) {
    ui::WindowMemory bar("bar");
    ui::WindowMemory windows("");
    QSignalSpy revisions(&bar, &ui::WindowMemory::noticeRevisionChanged);
    EXPECT_FALSE(windows.noticeGiven("close-to-tray"));
    EXPECT_EQ(bar.noticeRevision(), 0);

    bar.rememberNotice("close-to-tray");
    // The revision counts on the object that remembered; windows stays 0 while still seeing the
    // notice.
    EXPECT_EQ(bar.noticeRevision(), 1);
    EXPECT_EQ(bar.property("noticeRevision").toInt(), 1);
    EXPECT_EQ(revisions.count(), 1);
    EXPECT_TRUE(windows.noticeGiven("close-to-tray"));
    EXPECT_TRUE(bar.noticeGiven("close-to-tray"));
    EXPECT_TRUE(stored("notices/close-to-tray").toBool());
    EXPECT_EQ(windows.noticeRevision(), 0);
}

TEST_F(WindowMemory, ChoicesFallBackUntilStored) {
    ui::WindowMemory bar("bar");
    EXPECT_EQ(bar.chose("bar.edge", "top"), "top");
    bar.remembers("bar.edge", "bottom");
    EXPECT_EQ(bar.chose("bar.edge", "top"), "bottom");
    EXPECT_EQ(ui::WindowMemory("compact").chose("bar.edge", "top"), "top");
    // A stored empty text counts as chosen and is returned instead of the fallback.
    bar.remembers("bar.edge", "");
    EXPECT_EQ(bar.chose("bar.edge", "top"), "");
}

TEST_F(WindowMemory, AnUnusableDataDirectoryRemembersNothing) {
    // The profile's "data" is a file, so no directory can be made there.
    writeText(folder / "data", "not a directory");
    ui::WindowMemory memory("compact");
    memory.remember("main", 1, 2, 300, 300);
    memory.remembers("phone.idle", "keys");
    // Failed writes stay silent: reads give a null rectangle, the fallback and false.
    EXPECT_TRUE(memory.restore("main", 0, 0).isNull());
    EXPECT_EQ(memory.chose("phone.idle", "dial"), "dial");
    EXPECT_FALSE(memory.noticeGiven("x"));
}

TEST(FitOntoAreas, KeepsVisibleWindowsInPlaceAndCentresTheRest) {
    const QRect primary(0, 0, 1920, 1040);
    const QRect second(1920, 0, 1280, 1024);
    const QSize minimum(200, 150);
    struct Case {
        const char* name;
        QRect remembered;
        QList<QRect> areas;
        QSize minimum;
        QRect fitted;
    };
    // Worked numbers: off every screen, 800 × 600 is centred at (1920 − 800) / 2 = 560, (1040 −
    // 600) / 2 = 220; 2500 × 1200 is cut to 1920 × (1040 − 48) = 992 and centred at y 24. At 1790,
    // 970 the overlap is 130 × 70 and the window is pulled in to 1920 − 400 = 1520, 1040 − 300 =
    // 740; at 1820 only 100 × 70 overlaps and it is centred at 760, 370. The 80 × 80 window
    // overlaps 40 × 40, exactly a quarter. The tie overlaps each area by 50 × 100.
    const std::vector<Case> cases = {
        {"inside stays", {100, 100, 800, 600}, {primary}, minimum, {100, 100, 800, 600}},
        {"on the second screen stays there", {2000, 100, 800, 600}, {primary, second}, minimum,
         {2000, 100, 800, 600}},
        {"on a screen no longer there is centred on the primary", {4000, 100, 800, 600}, {primary, second},
         minimum, {560, 220, 800, 600}},
        {"off every screen, too big: cut to the area and centred", {-5000, -5000, 2500, 1200}, {primary},
         minimum, {0, 24, 1920, 992}},
        {"130 × 70 overlapping keeps its place, pulled inside", {1790, 970, 400, 300}, {primary}, minimum,
         {1520, 740, 400, 300}},
        {"100 × 70 and under a quarter is centred", {1820, 970, 400, 300}, {primary}, minimum,
         {760, 370, 400, 300}},
        {"a quarter of a small window is enough", {1880, 1000, 80, 80}, {primary}, {10, 10},
         {1840, 960, 80, 80}},
        {"the top kept clear of the edge", {100, 10, 400, 300}, {primary}, minimum, {100, 48, 400, 300}},
        {"taller than the area is cut to 48 less", {100, 100, 400, 2000}, {primary}, minimum,
         {100, 48, 400, 992}},
        {"but not below the minimum height", {100, 0, 400, 2000}, {QRect(0, 0, 800, 100)}, minimum,
         {100, 48, 400, 150}},
        {"no screen leaves it unchanged", {-5000, 7, 3, 4}, {}, minimum, {-5000, 7, 3, 4}},
        {"ties go to the first area", {1870, 100, 100, 100}, {QRect(0, 0, 1920, 1040), QRect(1920, 0, 1920, 1040)},
         {10, 10}, {1820, 100, 100, 100}},
    };
    for (const auto& c : cases) EXPECT_EQ(ui::fitOntoAreas(c.remembered, c.areas, c.minimum), c.fitted) << c.name;
}

TEST_F(WindowMemory, RestoringFitsOntoTheOffscreenScreen) {
    // Relies on the offscreen platform's single 800 × 800 work area.
    ASSERT_EQ(ui::workAreas(), QList<QRect>{QRect(0, 0, 800, 800)});
    ui::WindowMemory memory("");
    memory.remember("off", 3000, 3000, 400, 300);
    // Centred at (800 − 400) / 2 = 200 and (800 − 300) / 2 = 250; below, a 2000 square is cut to
    // 800 wide and 800 − 48 = 752 high.
    EXPECT_EQ(memory.restore("off", 100, 100), QRect(200, 250, 400, 300));
    memory.rememberSize("big", 2000, 2000);
    EXPECT_EQ(memory.restoreSize("big", 100, 100), QSize(800, 752));
}

}  // namespace
