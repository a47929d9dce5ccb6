/*
 * Tests record upkeep against a real SQLite database in the test's own folder. It covers the call
 * log sweep by days, how a missed incoming call is classified, the "deeds" computed from stored
 * calls and recordings, and recording arrivals and import. The Records fixture opens the store,
 * declares the program's collections and catches log lines. Arrivals adds an event bus on which
 * every RecordingFinished event and every publisher are noted in order. Imports go through a
 * RecordingImport that inspects, converts, advances the pipeline, announces, re-reads the first
 * page and reports a count.
 */
#include <gtest/gtest.h>

#include <QUrl>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "kelvane/app/records/call_log_upkeep.h"
#include "kelvane/core/calls/call_history.h"
#include "kelvane/app/records/deeds.h"
#include "kelvane/app/records/recording_arrivals.h"
#include "kelvane/media/sound_files.h"
#include "kelvane/media/wav_writer.h"
#include "kelvane/storage/engine/collections.h"
#include "kelvane/storage/engine/sqlite_store.h"
#include "line_catcher.h"
#include "test_folder.h"

namespace {

using namespace std::chrono_literals;
using kelvane::core::CallDirection;
using kelvane::core::CallEndReason;
using kelvane::core::CallRecord;
using kelvane::core::Logger;
using kelvane::core::LogLevel;
using kelvane::core::Recording;
using kelvane::core::RecordingSource;
using kelvane::core::StoreStatus;
using kelvane::storage::SqliteStore;
using std::chrono::system_clock;

// A fixed "now" 20'000 days past the clock's epoch, so subtracting hundreds of hours stays well
// after the epoch.
const system_clock::time_point kRecordsNow = system_clock::time_point{} + std::chrono::hours(24 * 20'000);

// A real database in the test's own folder with the collections the program declares.
struct Records : ::testing::Test {
    // The logger is set to debug level with the catcher as its sink, so tests can check each line
    // that is sent. Every collection is declared before anything is stored.
    void SetUp() override {
        Logger::instance().setLevel(LogLevel::debug);
        Logger::instance().setSink(log);
        ASSERT_EQ(store.open(folder / "kelvane.db"), StoreStatus::ok) << store.lastError();
        for (const auto& c : {kelvane::storage::telephoneCollection(), kelvane::storage::directoryCollection(),
                              kelvane::storage::mediaStorageCollection(), kelvane::storage::transcriptionCollection(),
                              kelvane::storage::processingCollection()})
            ASSERT_EQ(store.declareCollections(std::string(c.owner), c.version, std::string(c.ddl)), StoreStatus::ok);
    }
    // Detaches the catcher so the shared logger stops writing to it after the test.
    void TearDown() override { Logger::instance().setSink(nullptr); }

    void keep(CallDirection direction, bool answered, system_clock::time_point started) {
        CallRecord r;
        r.direction = direction;
        r.answered = answered;
        // An unanswered call ends with reason none, which the missed-call rule reads as not
        // declined.
        r.endReason = answered ? CallEndReason::remoteHangup : CallEndReason::none;
        r.number = "0301234";
        r.startedAt = started;
        ASSERT_EQ(store.record(r), StoreStatus::ok) << store.lastError();
    }
    int callCount() {
        kelvane::core::CallLogQuery all;
        // A limit of -1 reads every stored call.
        all.limit = -1;
        std::vector<CallRecord> calls;
        EXPECT_EQ(store.calls(all, calls), StoreStatus::ok);
        return static_cast<int>(calls.size());
    }

    TestFolder folder;
    SqliteStore store;
    std::shared_ptr<kelvane::core::testing::LineCatcher> log = std::make_shared<kelvane::core::testing::LineCatcher>();
};

TEST_F(Records, TheSweepKeepsTheDaysAskedForAndSaysHowManyWent) {
    // Twelve incoming calls are more than 31 days old, and five outgoing calls are about 29 days
    // old.
    for (int i = 0; i < 12; ++i) keep(CallDirection::incoming, true, kRecordsNow - 31 * 24h - i * 1h);
    for (int i = 0; i < 5; ++i) keep(CallDirection::outgoing, true, kRecordsNow - 29 * 24h + i * 1h);

    // A day count of zero or below removes nothing, returns false and logs nothing.
    EXPECT_FALSE(kelvane::ui::sweepCallLog(store, 0, kRecordsNow));
    EXPECT_FALSE(kelvane::ui::sweepCallLog(store, -3, kRecordsNow));
    EXPECT_EQ(callCount(), 17);
    EXPECT_TRUE(log->lines.empty());

    // Keeping 30 days removes the twelve older calls, leaves 5 and logs one info line from
    // "history" with the count.
    EXPECT_TRUE(kelvane::ui::sweepCallLog(store, 30, kRecordsNow));
    EXPECT_EQ(callCount(), 5);
    const auto line = log->find("the call log kept 30 days: 12 older calls removed");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->level, LogLevel::info);
    EXPECT_EQ(line->source, "history");

    log->lines.clear();
    EXPECT_FALSE(kelvane::ui::sweepCallLog(store, 30, kRecordsNow));  // nothing that old is left
    EXPECT_TRUE(log->lines.empty());
}

// Only an incoming call that was not answered and not declined counts as missed. A declined or an
// outgoing call does not count, whatever it was answered.
TEST(MissedIncomingTest, OnlyAnIncomingCallNobodyTookIsNoted) {
    struct Case {
        CallDirection direction;
        bool answered;
        CallEndReason reason;
        bool noted;
    };
    for (const auto& c : std::vector<Case>{{CallDirection::incoming, false, CallEndReason::remoteHangup, true},
                                           {CallDirection::incoming, true, CallEndReason::remoteHangup, false},
                                           {CallDirection::incoming, false, CallEndReason::declined, false},
                                           {CallDirection::outgoing, false, CallEndReason::remoteHangup, false},
                                           {CallDirection::outgoing, false, CallEndReason::declined, false}}) {
        CallRecord r;
        r.direction = c.direction;
        r.answered = c.answered;
        r.endReason = c.reason;
        EXPECT_EQ(kelvane::ui::isMissedIncoming(r), c.noted)
            << kelvane::core::toString(c.direction) << " " << kelvane::core::toString(kelvane::core::outcome(r));
    }
}

// Copies any range of codes into strings, so the deed lists can be compared and passed on.
std::vector<std::string> all(const auto& codes) { return {codes.begin(), codes.end()}; }

TEST_F(Records, OnlyTheNewest200IncomingCallsCountAndAnUnansweredOutgoingCallDoes) {
    // The one answered incoming call is the oldest. With 249 unanswered calls after it, it falls
    // outside the newest 200, so no incoming deed is found.
    keep(CallDirection::incoming, true, kRecordsNow - 300h);
    for (int i = 0; i < 249; ++i) keep(CallDirection::incoming, false, kRecordsNow - 200h + i * 1min);
    EXPECT_TRUE(kelvane::ui::callDeeds(store, all(kelvane::ui::kCallDeeds)).empty());

    // An outgoing call counts even unanswered, but asking only for "calls.incoming" leaves it out.
    keep(CallDirection::outgoing, false, kRecordsNow);
    EXPECT_EQ(kelvane::ui::callDeeds(store, all(kelvane::ui::kCallDeeds)), std::vector<std::string>{"calls.outgoing"});
    EXPECT_TRUE(kelvane::ui::callDeeds(store, {"calls.incoming"}).empty());
    keep(CallDirection::incoming, true, kRecordsNow);
    EXPECT_EQ(kelvane::ui::callDeeds(store, all(kelvane::ui::kCallDeeds)),
              (std::vector<std::string>{"calls.outgoing", "calls.incoming"}));
    EXPECT_EQ(kelvane::ui::callDeeds(store, {"calls.incoming"}), std::vector<std::string>{"calls.incoming"});
}

// An external recording alone yields "capture.first", and a native one adds "calls.recorded".
// stillToFind returns, in list order, the codes that the predicate does not mark as found.
TEST_F(Records, ACapturedConversationAloneMarksOnlyTheCapture) {
    const auto wanted = all(kelvane::ui::kRecordingDeeds);
    EXPECT_TRUE(kelvane::ui::recordingDeeds(store, wanted).empty());
    Recording captured;
    captured.source = RecordingSource::external;
    captured.started_at = kRecordsNow;
    ASSERT_EQ(store.save(captured), StoreStatus::ok) << store.lastError();
    EXPECT_EQ(kelvane::ui::recordingDeeds(store, wanted), std::vector<std::string>{"capture.first"});
    Recording call;
    call.source = RecordingSource::native;
    call.started_at = kRecordsNow;
    ASSERT_EQ(store.save(call), StoreStatus::ok) << store.lastError();
    EXPECT_EQ(kelvane::ui::recordingDeeds(store, wanted), (std::vector<std::string>{"calls.recorded", "capture.first"}));
    EXPECT_EQ(kelvane::ui::recordingDeeds(store, {"capture.first"}), std::vector<std::string>{"capture.first"});
    EXPECT_EQ(kelvane::ui::stillToFind(kelvane::ui::kRecordingDeeds,
                                       [](std::string_view code) { return code == "capture.first"; }),
              (std::vector<std::string>{"calls.recorded", "transcription.first", "processing.first"}));
}

// Every arrival as the bus and the pipeline see it, in order.
struct Arrivals : Records {
    void SetUp() override {
        Records::SetUp();
        // The inline executor runs the handler during the publish, so "finished" lines land in
        // `seen` in step with the "advance" lines.
        bus.subscribe<kelvane::ui::events::RecordingFinished>(
            kelvane::container::inlineExecutor(),
            [this](const kelvane::ui::events::RecordingFinished& e) { seen.push_back("finished " + e.recordingId); });
        bus.watch([this](const kelvane::container::Trace& t) { publishers.emplace_back(t.publisher); });
    }
    // Builds arrivals whose advance step only writes a line to `seen` and which publish on this
    // bus.
    kelvane::ui::RecordingArrivals arrivals() {
        return kelvane::ui::RecordingArrivals([this](const std::string& id) { seen.push_back("advance " + id); },
                                              &bus);
    }
    void writeSound(const std::filesystem::path& file) {
        // 16'000 mono samples at 8000 Hz make a two-second sound.
        std::vector<std::int16_t> samples(8000 * 2, 1000);
        std::ofstream out(file, std::ios::binary);
        ASSERT_TRUE(kelvane::media::writeWav(out, 8000, 1, samples));
    }

    kelvane::container::EventBus bus;
    std::vector<std::string> seen;
    std::vector<std::string> publishers;
};

// The pipeline is advanced before RecordingFinished is published, and the only publisher is
// "application".
TEST_F(Arrivals, AWrittenRecordingAdvancesThePipelineThenIsAnnouncedOnce) {
    arrivals().arrived("rec-1");
    EXPECT_EQ(seen, (std::vector<std::string>{"advance rec-1", "finished rec-1"}));
    EXPECT_EQ(publishers, std::vector<std::string>{"application"});
}

TEST_F(Arrivals, ThreeFilesOfWhichOneIsNoSoundAreCountedAfterTheFirstPageWasReadAgain) {
    const auto sounds = folder / "to import";
    std::filesystem::create_directories(sounds);
    writeSound(sounds / "first.wav");
    writeSound(sounds / "second.wav");
    writeText(sounds / "notes.wav", "this is no sound");

    const QList<QUrl> urls = {QUrl::fromLocalFile(QString::fromStdString((sounds / "first.wav").string())),
                              QUrl::fromLocalFile(QString::fromStdString((sounds / "notes.wav").string())),
                              QUrl(), QUrl::fromLocalFile(QString::fromStdString((sounds / "second.wav").string()))};
    // The empty QUrl is dropped, which leaves three paths. The text file named .wav is kept here
    // and refused later by the import.
    const auto paths = kelvane::ui::importPaths(urls);
    ASSERT_EQ(paths.size(), 3u);

    // The arguments are the target folder, the inspector, the converter, the arrivals, a step run
    // after the imports, a count callback and a clock. The after-import step reads the first page
    // of up to fifty recordings.
    kelvane::ui::RecordingImport import{folder / "recordings",
                                        kelvane::media::inspectSoundFile,
                                        kelvane::media::convertToMp3,
                                        arrivals(),
                                        [this](kelvane::core::IRecordingStore& s) {
                                            kelvane::core::RecordingQuery firstPage;
                                            firstPage.limit = 50;
                                            std::vector<Recording> page;
                                            EXPECT_EQ(s.recordings(firstPage, page), StoreStatus::ok);
                                            seen.push_back("first page of " + std::to_string(page.size()));
                                        },
                                        [this](kelvane::ui::ImportCount c) {
                                            seen.push_back("imported " + std::to_string(c.brought) + " " +
                                                           std::to_string(c.refused));
                                        },
                                        [] { return kRecordsNow; }};
    // New ids are not known in advance, so each "finished" line is matched to the "advance" before
    // it by stripping the 8-character "advance " prefix. The first page is read after both
    // imports, and the count is reported last.
    EXPECT_EQ(import(store, paths), (kelvane::ui::ImportCount{2, 1}));
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0].rfind("advance ", 0), 0u);
    EXPECT_EQ(seen[1], "finished " + seen[0].substr(8));
    EXPECT_EQ(seen[2].rfind("advance ", 0), 0u);
    EXPECT_EQ(seen[3], "finished " + seen[2].substr(8));
    EXPECT_EQ(seen[4], "first page of 2");
    EXPECT_EQ(seen[5], "imported 2 1");
}

TEST_F(Arrivals, AnAddressThatIsNoLocalFileIsRefusedNeverFetched) {
    // A non-file address is kept as path text here, so the import itself refuses it.
    const auto paths = kelvane::ui::importPaths({QUrl(QStringLiteral("http://127.0.0.1:9/song.wav"))});
    ASSERT_EQ(paths, std::vector<std::filesystem::path>{"http://127.0.0.1:9/song.wav"});
    // Empty callbacks are allowed. A refused path advances nothing and announces nothing.
    kelvane::ui::RecordingImport import{folder / "recordings", kelvane::media::inspectSoundFile,
                                        kelvane::media::convertToMp3, arrivals(), {}, {}, {}};
    EXPECT_EQ(import(store, paths), (kelvane::ui::ImportCount{0, 1}));
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(kelvane::ui::importPaths({}).empty());
}

}  // namespace
