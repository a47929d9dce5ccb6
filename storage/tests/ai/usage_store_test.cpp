/*
 * Checks the usage ledger of SqliteStore: recording spending entries, summing them since a time
 * bound or per recording, and forgetting old ones. spend() records an entry with one answer token
 * and, by default, ten prompt tokens for recording r1, and since() returns the totals from
 * usageSince. The table holds times in whole seconds, so several tests use bounds with a
 * millisecond part to show how fractions are dropped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "file_store_fixture.h"
#include "kelvane/core/runtime/text.h"
#include "kelvane/storage/engine/sqlite_store.h"

namespace kelvane::storage {
namespace {

using core::StoreStatus;
using core::UsageEntry;
using core::UsageTotals;
using std::chrono::system_clock;

// Builds a time point from whole seconds plus milliseconds, so (1000, 200) is 1000.2 s after the
// epoch.
system_clock::time_point usageStoreAt(std::int64_t seconds, int milliseconds = 0) {
    return system_clock::time_point(std::chrono::seconds(seconds) + std::chrono::milliseconds(milliseconds));
}

class Usage : public testing::FileStoreTest {
protected:
    void spend(system_clock::time_point when, std::int64_t cost, const std::string& currency,
               const std::string& recording = "r1", std::int32_t promptTokens = 10) {
        UsageEntry entry;
        entry.at = when;
        entry.costMicros = cost;
        entry.currency = currency;
        entry.recordingId = recording;
        entry.promptTokens = promptTokens;
        entry.answerTokens = 1;
        ASSERT_EQ(store.recordUsage(entry), StoreStatus::ok) << store.lastError();
    }

    UsageTotals since(system_clock::time_point bound) {
        UsageTotals totals;
        EXPECT_EQ(store.usageSince(bound, totals), StoreStatus::ok) << store.lastError();
        return totals;
    }
};

TEST_F(Usage, RecordingFillsInTheIdAndTheCurrentSecond) {
    UsageEntry entry;
    entry.providerId = "p";
    entry.providerType = "anthropic";
    entry.model = "model-a";
    entry.jobId = "j";
    entry.recordingId = "r";
    entry.promptTokens = 1000;
    entry.answerTokens = 500;
    entry.costMicros = 10500;
    entry.currency = "USD";
    const auto before = std::chrono::floor<std::chrono::seconds>(system_clock::now());
    ASSERT_EQ(store.recordUsage(entry), StoreStatus::ok) << store.lastError();
    // With no id and no time given, recording fills in a UUID and the current time cut down to the
    // second.
    EXPECT_TRUE(core::isUuid(entry.id));
    EXPECT_GE(entry.at, before);
    EXPECT_LE(entry.at, system_clock::now());

    UsageEntry kept;
    kept.at = usageStoreAt(1700000000, 999);
    kept.kind = core::JobKind::transcribe;
    ASSERT_EQ(store.recordUsage(kept), StoreStatus::ok);
    // A time already set stays as given in the entry, milliseconds included, while the table below
    // holds only 1700000000.
    EXPECT_EQ(kept.at, usageStoreAt(1700000000, 999));

    const auto second = std::chrono::duration_cast<std::chrono::seconds>(entry.at.time_since_epoch()).count();
    // Fields left empty are stored as empty text or 0, and an unset kind is written as generate;
    // the entry stamped now sorts first.
    EXPECT_EQ(sql("SELECT at, provider_id, provider_type, model, kind, job_id, recording_id, prompt_tokens, "
                  "answer_tokens, cost_micros, currency FROM usage_ledger ORDER BY at DESC;"),
              std::to_string(second) + "|p|anthropic|model-a|generate|j|r|1000|500|10500|USD\n" +
                  "1700000000||||transcribe|||0|0|0|\n");

    // The ledger never overwrites an entry.
    EXPECT_EQ(store.recordUsage(kept), StoreStatus::failed);
    // The write fails because kept still carries the id filled in by its first recording.
    EXPECT_THAT(store.lastError(), ::testing::HasSubstr("UNIQUE"));
}

TEST_F(Usage, TotalsNameACurrencyOnlyWhenThereIsExactlyOne) {
    const UsageTotals empty = since(usageStoreAt(0));
    EXPECT_EQ(std::tie(empty.calls, empty.promptTokens, empty.answerTokens, empty.costMicros, empty.currency),
              std::make_tuple(0, std::int64_t{0}, std::int64_t{0}, std::int64_t{0}, std::string()));

    spend(usageStoreAt(100), 1000, "EUR");
    spend(usageStoreAt(101), 500, "");
    spend(usageStoreAt(102), 250, "EUR");
    // The entry with an empty currency is counted but adds no second currency, so EUR is still
    // named; cost is 1000+500+250 = 1750.
    UsageTotals totals = since(usageStoreAt(0));
    EXPECT_EQ(
        std::tie(totals.calls, totals.promptTokens, totals.answerTokens, totals.costMicros, totals.currency),
        std::make_tuple(3, std::int64_t{30}, std::int64_t{3}, std::int64_t{1750}, std::string("EUR")));

    spend(usageStoreAt(103), 7, "USD");
    // A second real currency clears the name, yet costMicros still adds across currencies: 1750+7
    // = 1757.
    totals = since(usageStoreAt(0));
    EXPECT_EQ(totals.calls, 4);
    EXPECT_EQ(totals.costMicros, 1757);
    EXPECT_EQ(totals.currency, "");

    totals = since(usageStoreAt(200));
    EXPECT_EQ(totals.calls, 0);
    EXPECT_EQ(totals.currency, "");
}

TEST_F(Usage, BoundsCompareInWholeSeconds) {
    spend(usageStoreAt(1000, 200), 1, "EUR");
    spend(usageStoreAt(1001), 2, "EUR");
    // The entry at 1000.2 is stored as 1000 and the bound 1000.7 compares as 1000, so both entries
    // are at or after it.
    EXPECT_EQ(since(usageStoreAt(1000, 700)).calls, 2);  // the entry in the bound's own second counts
    // 1001.999 compares as 1001, leaving only the entry at 1001.
    EXPECT_EQ(since(usageStoreAt(1001, 999)).calls, 1);
    EXPECT_EQ(since(usageStoreAt(1002)).calls, 0);

    // The bound 1001.5 compares as 1001, so only the row at 1000 is older and is deleted.
    ASSERT_EQ(store.forgetUsageBefore(usageStoreAt(1001, 500)), StoreStatus::ok);
    EXPECT_EQ(sql("SELECT at FROM usage_ledger;"), "1001\n");
}

TEST_F(Usage, RecordingTotalsCountOnlyItsEntriesAndOrphanedMoneyStillCounts) {
    spend(usageStoreAt(10), 100, "EUR", "r1", 5);
    spend(usageStoreAt(11), 200, "EUR", "r1", 7);
    spend(usageStoreAt(12), 400, "EUR", "r2");
    UsageTotals totals;
    // Only r1's two entries count: prompt tokens 5+7 = 12 and cost 100+200 = 300.
    ASSERT_EQ(store.usageFor("r1", totals), StoreStatus::ok);
    EXPECT_EQ(std::tie(totals.calls, totals.promptTokens, totals.costMicros, totals.currency),
              std::make_tuple(2, std::int64_t{12}, std::int64_t{300}, std::string("EUR")));

    // A removed recording leaves its rows with no recording: still money spent this month.
    run("UPDATE usage_ledger SET recording_id = '' WHERE recording_id = 'r1';");
    // With the rows no longer tied to r1, its totals drop to zero.
    ASSERT_EQ(store.usageFor("r1", totals), StoreStatus::ok);
    EXPECT_EQ(totals.calls, 0);
    EXPECT_EQ(totals.costMicros, 0);
    // The orphaned rows still count in the overall sum: 100+200+400 = 700.
    EXPECT_EQ(since(usageStoreAt(0)).costMicros, 700);
}

TEST_F(Usage, FailedSumLeavesTheTotalsUntouched) {
    spend(usageStoreAt(10), 100, "EUR");
    UsageTotals totals = since(usageStoreAt(0));
    run("DROP TABLE usage_ledger;");
    // With the table gone the sum fails, and totals keep the values from the earlier call.
    EXPECT_EQ(store.usageSince(usageStoreAt(0), totals), StoreStatus::failed);
    EXPECT_THAT(store.lastError(), ::testing::HasSubstr("no such table"));
    EXPECT_EQ(store.usageFor("r1", totals), StoreStatus::failed);
    EXPECT_EQ(std::tie(totals.calls, totals.costMicros, totals.currency),
              std::make_tuple(1, std::int64_t{100}, std::string("EUR")));

    // A store that was never opened answers unavailable to every call and leaves totals alone.
    SqliteStore closed;
    EXPECT_EQ(closed.usageSince(usageStoreAt(0), totals), StoreStatus::unavailable);
    EXPECT_EQ(totals.calls, 1);
    UsageEntry entry;
    EXPECT_EQ(closed.recordUsage(entry), StoreStatus::unavailable);
    EXPECT_EQ(closed.forgetUsageBefore(usageStoreAt(0)), StoreStatus::unavailable);
}

}  // namespace
}  // namespace kelvane::storage
