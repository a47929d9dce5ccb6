/*
 * Checks that DashboardViewModel counts each distinct deed code only once. It raises its revision
 * and emits revisionChanged only when a note adds a code the ProgressStore did not hold, and it
 * logs one info line from the "ui" source for each such note. SetUp routes the Logger to a
 * LineCatcher and TearDown detaches it. Each store is built over progress.json in the test's own
 * folder, so a store made afresh reads what an earlier one wrote. The cases cover repeats, batches
 * that mix old and new codes, an empty code, a null store and a store already at its limit.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "kelvane/app/overview/dashboard_view_model.h"
#include "line_catcher.h"
#include "test_folder.h"

namespace {

using kelvane::core::Logger;
using kelvane::core::LogLevel;
using kelvane::core::ProgressStore;
using kelvane::ui::DashboardViewModel;

// Message expected on every line that reports newly done deeds; the deeds and the revision travel
// as attributes, not in the text.
constexpr const char* kNoted = "the summary noted something done for the first time";

struct Dashboard : ::testing::Test {
    // Detaching the sink in TearDown keeps lines from later tests out of this test's catcher.
    void SetUp() override { Logger::instance().setSink(sink); }
    void TearDown() override { Logger::instance().setSink(nullptr); }

    // Each call makes a new store over the same file, so a test can compare a live model with one
    // that only sees what reached the disk.
    std::shared_ptr<ProgressStore> store() { return std::make_shared<ProgressStore>(folder / "progress.json"); }
    // Returns the value of the first attribute named key on the given caught line, or "<absent>"
    // when that line has none; at() throws on a line index out of range, which fails the test
    // instead of reading past the end.
    std::string attribute(std::size_t line, const std::string& key) const {
        for (const auto& [k, v] : sink->lines.at(line).attributes)
            if (k == key) return v;
        return "<absent>";
    }

    TestFolder folder;
    std::shared_ptr<kelvane::core::testing::LineCatcher> sink =
        std::make_shared<kelvane::core::testing::LineCatcher>();
};

// Two notes of one code: only the first raises the revision to 1, emits revisionChanged and logs.
TEST_F(Dashboard, TheSameDeedTwiceCountsOnce) {
    DashboardViewModel model(store());
    QSignalSpy revisions(&model, &DashboardViewModel::revisionChanged);
    EXPECT_FALSE(model.wasDone("calls.outgoing"));

    model.note("calls.outgoing");
    model.note("calls.outgoing");

    EXPECT_EQ(model.revision(), 1);
    EXPECT_EQ(revisions.count(), 1);
    EXPECT_TRUE(model.wasDone("calls.outgoing"));
    // Exactly one caught line shows that the repeated note logged nothing.
    ASSERT_EQ(sink->lines.size(), 1u);
    EXPECT_EQ(sink->lines[0].level, LogLevel::info);
    EXPECT_EQ(sink->lines[0].source, "ui");
    EXPECT_EQ(sink->lines[0].message, kNoted);
    // The store wrote its file at once: a store made afresh knows the deed.
    EXPECT_TRUE(DashboardViewModel(store()).wasDone("calls.outgoing"));
}

TEST_F(Dashboard, SeveralNewDeedsMakeOneLineInTheirOrder) {
    DashboardViewModel model(store());
    model.note("capture.first");
    // Seeding capture.first and then clearing the sink leaves only the batch's line to inspect.
    sink->lines.clear();

    // One of the three codes is already known, so the revision moves from 1 to 2, not to 4. The
    // deeds attribute lists only the two new codes, in the order given, joined by comma and space.
    model.noteAll({"library.search", "capture.first", "calls.recorded"});

    EXPECT_EQ(model.revision(), 2);
    ASSERT_EQ(sink->lines.size(), 1u);
    EXPECT_EQ(attribute(0, "deeds"), "library.search, calls.recorded");
    EXPECT_EQ(attribute(0, "revision"), "2");
}

// The code is seeded through the store before the model exists, yet it still counts as old. The
// two new codes give revision 1, because the revision rises once per note that adds something, not
// once per code.
TEST_F(Dashboard, TwoNewAndOneOldGiveTheFirstRevision) {
    auto shared = store();
    shared->note("calls.incoming");
    DashboardViewModel model(shared);

    model.noteAll({"feedback.sent", "calls.incoming", "prompter.first"});

    EXPECT_EQ(model.revision(), 1);
    ASSERT_EQ(sink->lines.size(), 1u);
    EXPECT_EQ(attribute(0, "deeds"), "feedback.sent, prompter.first");
    EXPECT_EQ(attribute(0, "revision"), "1");
}

// Neither an empty code nor any call on a model without a store raises the revision, emits, logs
// or creates progress.json.
TEST_F(Dashboard, AnEmptyCodeOrANullStoreChangesNothing) {
    DashboardViewModel model(store());
    DashboardViewModel storeless(nullptr);
    QSignalSpy revisions(&model, &DashboardViewModel::revisionChanged);
    QSignalSpy storelessRevisions(&storeless, &DashboardViewModel::revisionChanged);

    model.note("");
    storeless.note("calls.outgoing");
    storeless.noteAll({"calls.incoming", "capture.first"});

    EXPECT_EQ(model.revision(), 0);
    EXPECT_EQ(storeless.revision(), 0);
    EXPECT_EQ(revisions.count() + storelessRevisions.count(), 0);
    EXPECT_FALSE(storeless.wasDone("calls.outgoing"));
    EXPECT_TRUE(sink->lines.empty());
    // No file on disk shows that the empty code did not lead to a write.
    EXPECT_FALSE(std::filesystem::exists(folder / "progress.json"));
}

TEST_F(Dashboard, AFullStoreDropsANewDeedWithoutCountingIt) {
    nlohmann::json done = nlohmann::json::array();
    // Fills progress.json with exactly kMostCodes codes, the store's limit, before the model opens
    // it.
    for (std::size_t i = 0; i < ProgressStore::kMostCodes; ++i) done.push_back("old." + std::to_string(i));
    writeText(folder / "progress.json", nlohmann::json{{"done", done}}.dump());
    DashboardViewModel model(store());
    QSignalSpy revisions(&model, &DashboardViewModel::revisionChanged);

    // Noted twice against a full store, the code is dropped both times with no revision, signal or
    // log line, while the codes already on file stay readable.
    model.note("calls.outgoing");
    model.note("calls.outgoing");

    EXPECT_EQ(model.revision(), 0);
    EXPECT_EQ(revisions.count(), 0);
    EXPECT_TRUE(sink->lines.empty());
    EXPECT_FALSE(model.wasDone("calls.outgoing"));
    EXPECT_TRUE(model.wasDone("old.511"));
}

}  // namespace
