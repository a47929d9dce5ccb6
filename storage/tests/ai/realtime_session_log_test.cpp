/*
 * Tests the log of realtime sessions. addRealtimeSession writes one row per ended session and
 * gives it a UUID. realtimeSpendSince adds up the recogniser and model costs of the sessions
 * started at or after a bound. The RealtimeLog fixture's ended helper writes a one-minute session
 * with only a start time and two costs. The failure cases check that an unreadable table reports
 * failed without touching the output, and that a never-opened store reports unavailable.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "file_store_fixture.h"
#include "kelvane/core/runtime/text.h"
#include "kelvane/storage/engine/sqlite_store.h"

namespace kelvane::storage {
namespace {

using core::RealtimeSessionRecord;
using core::RealtimeMonthSpend;
using core::StoreStatus;
using std::chrono::system_clock;

// Seconds since the clock's epoch as a time point; 1000 gives the point 1000 s after the epoch.
system_clock::time_point realtimeSessionLogAt(std::int64_t seconds) { return system_clock::time_point(std::chrono::seconds(seconds)); }

class RealtimeLog : public testing::FileStoreTest {
protected:
    // Logs a session running 60 s from startedAt with the two costs. A failed ASSERT here returns
    // only from this helper.
    void ended(std::int64_t startedAt, std::int64_t recogniser, std::int64_t model) {
        RealtimeSessionRecord record;
        record.startedAt = realtimeSessionLogAt(startedAt);
        record.endedAt = realtimeSessionLogAt(startedAt + 60);
        record.recogniserMicros = recogniser;
        record.modelMicros = model;
        ASSERT_EQ(store.addRealtimeSession(record), StoreStatus::ok) << store.lastError();
    }
};

TEST_F(RealtimeLog, EndedSessionIsWrittenWhole) {
    RealtimeSessionRecord record;
    record.seanceId = "seance";
    record.recordingId = "rec-1";
    record.transcriptId = "tr-1";
    record.templateId = "tpl";
    record.templateCode = "coach";
    record.mode = core::RealtimeMode::prompt;
    record.asrProviderId = "asr-1";
    record.asrProviderType = "vosk";
    record.providerId = "llm-1";
    record.model = "gpt-x";
    record.language = "de";
    record.turnPolicy = core::TurnPolicy::silence;
    record.startedAt = realtimeSessionLogAt(1700000000);
    record.endedAt = realtimeSessionLogAt(1700000300);
    record.listenedMs = 300000;
    record.lostMs = 120;
    record.turns = 5;
    record.asked = 2;
    record.recogniserMicros = 150000;
    record.modelMicros = 4200;
    record.currency = "USD";
    ASSERT_EQ(store.addRealtimeSession(record), StoreStatus::ok) << store.lastError();
    EXPECT_TRUE(core::isUuid(record.id));
    // Unset fields come out as defaults: into_language empty, backlog coalesce, status ended and
    // error empty. lostMs lands in drops_ms, and mode and turn policy are stored by name.
    EXPECT_EQ(sql("SELECT seance_id, recording_id, transcript_id, template_id, template_code, realtime_mode, "
                  "asr_provider_id, asr_provider_type, provider_id, model, language, into_language, turn_policy, "
                  "backlog, started_at, ended_at, listened_ms, drops_ms, turns, asked, asr_cost_micros, "
                  "model_cost_micros, currency, status, error FROM realtime_sessions;"),
              "seance|rec-1|tr-1|tpl|coach|prompt|asr-1|vosk|llm-1|gpt-x|de||silence|coalesce|1700000000|"
              "1700000300|300000|120|5|2|150000|4200|USD|ended|\n");
}

// The bound is inclusive. The session at 999 is left out, and those at 1000 and 5000 give 20000 +
// 5 and 300 + 0. A bound after every start gives zeros, so the sum overwrites spend instead of
// adding to it.
TEST_F(RealtimeLog, MonthSumsSessionsStartedFromTheBound) {
    ended(999, 1000, 10);
    ended(1000, 20000, 300);
    ended(5000, 5, 0);
    RealtimeMonthSpend spend;
    ASSERT_EQ(store.realtimeSpendSince(realtimeSessionLogAt(1000), spend), StoreStatus::ok);
    EXPECT_EQ(spend.recogniserMicros, 20005);
    EXPECT_EQ(spend.modelMicros, 300);
    ASSERT_EQ(store.realtimeSpendSince(realtimeSessionLogAt(6000), spend), StoreStatus::ok);
    EXPECT_EQ(std::tie(spend.recogniserMicros, spend.modelMicros), std::make_tuple(0, 0));
}

TEST_F(RealtimeLog, UnreadableSumIsAFailureAndLeavesTheSpendAlone) {
    ended(10, 100, 1);
    // spend starts at 7 and 8 so the test can see that a failed sum leaves it unchanged.
    RealtimeMonthSpend spend{7, 8};
    run("DROP TABLE realtime_sessions;");
    EXPECT_EQ(store.realtimeSpendSince(realtimeSessionLogAt(0), spend), StoreStatus::failed);
    EXPECT_EQ(std::tie(spend.recogniserMicros, spend.modelMicros), std::make_tuple(7, 8));
    RealtimeSessionRecord record;
    EXPECT_EQ(store.addRealtimeSession(record), StoreStatus::failed);

    SqliteStore closed;
    EXPECT_EQ(closed.realtimeSpendSince(realtimeSessionLogAt(0), spend), StoreStatus::unavailable);
    EXPECT_EQ(closed.addRealtimeSession(record), StoreStatus::unavailable);
}

}  // namespace
}  // namespace kelvane::storage
