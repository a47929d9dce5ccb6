/*
 * Tests retention at two levels. sweepRecordings is a function of the rows, the policy and a time,
 * and returns a verdict. The verdict lists the recordings whose audio goes and those whose stems
 * go, the byte totals before and after, and whether pinned audio alone stays over the size limit.
 * RecordingLibrary::sweep carries out that verdict through the fixture's store and directory, then
 * reports counts, records accesses and writes log lines. aged and stem build rows relative to the
 * fixed kNow, so ages are exact second counts.
 */
#include <gtest/gtest.h>

#include "library_fixture.h"

namespace kelvane::core {
namespace {

using std::chrono::seconds;
using std::chrono::system_clock;

const system_clock::time_point kNow = system_clock::from_time_t(1767261600);
constexpr std::int64_t kDay = 86400;

Recording aged(const std::string& id, std::int64_t secondsAgo, std::uint64_t bytes = 1000,
               bool pinned = false) {
    Recording r;
    r.id = id;
    r.started_at = kNow - seconds(secondsAgo);
    // A file path is always set here, so hasAudio holds unless a test clears it.
    r.file_path = "2025/" + id + ".mp3";
    r.bytes = bytes;
    r.pinned = pinned;
    return r;
}

RecordingStem stem(const std::string& id, std::uint64_t bytes, bool dropped = false) {
    RecordingStem s;
    s.id = id;
    s.file_path = "2025/stems/" + id + ".mp3";
    s.bytes = bytes;
    // A dropped stem is marked with dropped_at; its bytes are then left out of the totals.
    if (dropped) s.dropped_at = kNow;
    return s;
}

using Ids = std::vector<std::string>;

TEST(SweepRecordings, AgeCountsToTheSecondAndSparesPinnedOnes) {
    RetentionPolicy policy;
    policy.maxAgeDays = 30;
    Recording withStems = aged("old-with-stems", 31 * kDay, 100);
    withStems.stems = {stem("s1", 50), stem("s2", 70, true)};
    Recording gone = aged("gone", 90 * kDay);
    gone.file_path.clear();
    Recording deleted = aged("deleted", 90 * kDay);
    deleted.deleted_at = kNow;
    // "exactly" is 30 days old and stays, while one second more is past the limit. "gone" has no
    // audio, and "deleted" is deleted, so neither is taken nor counted.
    const std::vector<Recording> recordings = {
        aged("exactly", 30 * kDay, 10),
        aged("a-second-older", 30 * kDay + 1, 20),
        aged("pinned", 60 * kDay, 40, true),
        withStems,
        gone,
        deleted,
        aged("new", 0, 80),
    };

    const auto verdict = sweepRecordings(recordings, policy, kNow);

    // The oldest recording comes first. Its stems are not listed separately, because its whole
    // audio goes.
    EXPECT_EQ(verdict.audioToDrop, (Ids{"old-with-stems", "a-second-older"}));
    EXPECT_TRUE(verdict.stemsToDrop.empty());
    // old-with-stems counts 100 plus its live 50-byte stem, which makes 150. The dropped 70-byte
    // stem is not counted.
    EXPECT_EQ(verdict.bytesBefore, 10u + 20 + 40 + 150 + 80);
    EXPECT_EQ(verdict.bytesAfter, 10u + 40 + 80);
    EXPECT_FALSE(verdict.overLimitPinned);
}

TEST(SweepRecordings, NoLimitsTakeNothing) {
    const std::vector<Recording> recordings = {aged("a", 900 * kDay, 5000), aged("b", 1, 7000)};
    // The default policy sets no limits, so even a 900-day-old recording stays.
    const auto verdict = sweepRecordings(recordings, RetentionPolicy{}, kNow);
    EXPECT_TRUE(verdict.audioToDrop.empty());
    EXPECT_TRUE(verdict.stemsToDrop.empty());
    EXPECT_EQ(verdict.bytesBefore, 12000u);
    EXPECT_EQ(verdict.bytesAfter, 12000u);
}

TEST(SweepRecordings, StemsGoAfterTheirDaysUnlessPinnedOrAlreadyGone) {
    RetentionPolicy policy;
    policy.dropStemsAfterDays = 7;
    Recording due = aged("due", 8 * kDay, 100);
    due.stems = {stem("d1", 10), stem("d2", 20)};
    Recording pinned = aged("pinned", 8 * kDay, 100, true);
    pinned.stems = {stem("p1", 10)};
    Recording dropped = aged("dropped", 8 * kDay, 100);
    dropped.stems = {stem("x1", 10, true)};
    Recording young = aged("young", 6 * kDay, 100);
    young.stems = {stem("y1", 10)};
    const std::vector<Recording> recordings = {due, pinned, dropped, young};

    const auto verdict = sweepRecordings(recordings, policy, kNow);

    EXPECT_TRUE(verdict.audioToDrop.empty());
    // "pinned" is spared, "dropped" has only stems that are already gone, and "young" is 6 days
    // old, under the 7-day limit.
    EXPECT_EQ(verdict.stemsToDrop, Ids{"due"});
    EXPECT_EQ(verdict.bytesBefore, 130u + 110 + 100 + 110);
    // Only "due" shrinks, from 100 + 10 + 20 = 130 to 100.
    EXPECT_EQ(verdict.bytesAfter, 100u + 110 + 100 + 110);
}

TEST(SweepRecordings, SizeTakesTheOldestUntilUnderTheLimit) {
    RetentionPolicy policy;
    policy.maxSizeMegabytes = 1;
    const std::vector<Recording> three = {aged("C", 1, 800000), aged("A", 3, 800000), aged("B", 2, 800000)};
    auto verdict = sweepRecordings(three, policy, kNow);
    // The oldest go first. Dropping A still leaves 1,600,000 bytes, which is over the limit, so B
    // goes too and 800,000 remain.
    EXPECT_EQ(verdict.audioToDrop, (Ids{"A", "B"}));
    EXPECT_EQ(verdict.bytesBefore, 2400000u);
    EXPECT_EQ(verdict.bytesAfter, 800000u);
    EXPECT_FALSE(verdict.overLimitPinned);

    const std::vector<Recording> pinnedHeavy = {aged("pinned", 1, 2000000, true), aged("older", 2, 100000)};
    verdict = sweepRecordings(pinnedHeavy, policy, kNow);
    // The unpinned recording is taken, but the pinned 2,000,000 bytes alone stay over the limit,
    // so overLimitPinned is set.
    EXPECT_EQ(verdict.audioToDrop, Ids{"older"});
    EXPECT_EQ(verdict.bytesAfter, 2000000u);
    EXPECT_TRUE(verdict.overLimitPinned);
}

class LibrarySweep : public testing::LibraryTest {
protected:
    // Writes a sound file of ms length for the recording and for each of its stems, then places
    // the row in the fake store.
    void keep(Recording r, std::uint64_t ms = 1000) {
        testing::writeSound(directory / r.file_path, ms);
        for (const auto& s : r.stems) testing::writeSound(directory / s.file_path, ms);
        store.rows[r.id] = std::move(r);
    }
};

TEST_F(LibrarySweep, CarriesOutTheVerdictAndSaysWhatItTook) {
    RetentionPolicy policy = library.policy();
    policy.maxAgeDays = 30;
    policy.dropStemsAfterDays = 7;
    library.setPolicy(policy);
    Recording old = aged("old", 40 * kDay, 100);
    old.stems = {stem("o1", 10)};
    keep(old);
    Recording conference = aged("conference", 10 * kDay, 100);
    conference.stems = {stem("c1", 10), stem("c2", 10)};
    keep(conference);
    Recording held = aged("held", 10 * kDay, 100);
    held.stems = {stem("h1", 10)};
    keep(held);
    Recording writing = aged("writing", 40 * kDay, 100);
    writing.unfinished = true;
    keep(writing);
    Recording missing = aged("missing", 50 * kDay, 100);
    store.rows["missing"] = missing;  // its file is gone already
    // The hold keeps the "held" stems on disk, although the verdict still marks them due.
    library.setStemHold([](const std::string& id) { return id == "held"; });

    const auto report = library.sweep(kNow);

    EXPECT_EQ(report.status, StoreStatus::ok);
    // The two recordings swept are "missing" and "old". "writing" is unfinished, so it is skipped
    // despite its age and is also left out of the byte totals.
    EXPECT_EQ(report.swept, 2u);
    EXPECT_EQ(report.stemsDropped, 1u);
    EXPECT_EQ(report.stemsHeld, 1u);
    EXPECT_EQ(report.filesDeleted, 4u);  // old with its stem, the conference's two stems
    // The one file not deleted is the audio of "missing", which was never written.
    EXPECT_EQ(report.filesNotDeleted, 1u);
    EXPECT_EQ(report.bytesBefore, 110u + 120 + 110 + 100);
    EXPECT_EQ(report.bytesAfter, 100u + 100);  // the verdict counts the held stems as gone
    EXPECT_FALSE(std::filesystem::exists(directory / old.file_path));
    EXPECT_TRUE(std::filesystem::exists(directory / conference.file_path));
    EXPECT_FALSE(std::filesystem::exists(directory / "2025/stems/c1.mp3"));
    EXPECT_TRUE(std::filesystem::exists(directory / "2025/stems/h1.mp3"));
    EXPECT_TRUE(std::filesystem::exists(directory / writing.file_path));

    std::vector<std::tuple<std::string, RecordingAccess, std::string>> accesses;
    for (const auto& a : store.accesses) accesses.emplace_back(a.id, a.what, a.detail);
    // Accesses follow the verdict's order: "missing" is the oldest, at 50 days, so it comes before
    // "old", and the stem drop comes last.
    EXPECT_EQ(accesses, (std::vector<std::tuple<std::string, RecordingAccess, std::string>>{
                            {"missing", RecordingAccess::expired, "retention"},
                            {"old", RecordingAccess::expired, "retention"},
                            {"conference", RecordingAccess::expired, "stems"}}));
    const auto line = log->find("retention took 2 recording(s) and 1 set(s) of stems");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->source, "recording");
    EXPECT_EQ(line->level, LogLevel::info);

    // Nothing is left to take with the same policy and time.
    log->lines.clear();
    // The first sweep updated the store rows, so a second sweep at the same time finds nothing and
    // logs nothing.
    const auto again = library.sweep(kNow);
    EXPECT_EQ(again.swept + again.stemsDropped, 0u);
    EXPECT_TRUE(log->lines.empty());
}

TEST_F(LibrarySweep, AStoreFailureOnOneRecordingDoesNotStopTheOthers) {
    RetentionPolicy policy = library.policy();
    policy.maxSizeMegabytes = 1;
    library.setPolicy(policy);
    keep(aged("a", 3, 800000));
    keep(aged("b", 2, 800000));
    keep(aged("pinned", 1, 2000000, true));
    // "a" is the oldest, so the verdict takes it first. Its store drop is made to fail, yet "b" is
    // still taken.
    store.failDropAudio = {"a"};

    const auto report = library.sweep(kNow);

    // The failed drop shows in the status, and both the row and the file of "a" are left as they
    // were.
    EXPECT_EQ(report.status, StoreStatus::busy);
    EXPECT_EQ(report.swept, 1u);
    EXPECT_TRUE(report.overLimitPinned);
    EXPECT_EQ(store.rows["a"].file_path, "2025/a.mp3");
    EXPECT_TRUE(std::filesystem::exists(directory / "2025/a.mp3"));
    EXPECT_FALSE(std::filesystem::exists(directory / "2025/b.mp3"));
    const auto warning = log->find(
        "the recordings are over the size limit and what is left is pinned; nothing more can be taken");
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->level, LogLevel::warning);

    store.failList = StoreStatus::malformed;
    // A failing list is reported as the sweep's status, and a library without a store reports
    // unavailable.
    EXPECT_EQ(library.sweep(kNow).status, StoreStatus::malformed);
    EXPECT_EQ(RecordingLibrary(nullptr, directory).sweep(kNow).status, StoreStatus::unavailable);
}

}  // namespace
}  // namespace kelvane::core
