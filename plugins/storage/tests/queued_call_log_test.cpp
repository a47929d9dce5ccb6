/*
 * Tests the call log the storage host hands out for queued writes. record, removeCall, clearCalls
 * and removeCallsBefore answer at once, and the write runs later on the storage thread. Each test
 * therefore drains the host before reading the file through the sqlite shell. This log refuses
 * reads, reports removal counts of zero, and refuses everything once the host stopped. A write the
 * store refuses later shows up only as a logged warning.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <string>
#include <vector>

#include "kelvane/plugins/storage/storage_host.h"
#include "kelvane/storage/engine/collections.h"
#include "storage_fixture.h"

namespace kelvane::plugins::storage {
namespace {

using core::StoreStatus;
using testing::drain;

// Each test gets a started host over the profile's database with the telephone collection
// declared, so the calls table exists once the queue has run.
class QueuedCallLog : public testing::TemporaryProfile {
protected:
    void SetUp() override {
        testing::TemporaryProfile::SetUp();
        host.start(database(), {});
        const auto telephone = kelvane::storage::telephoneCollection();
        host.declareCollections(std::string(telephone.owner), telephone.version, std::string(telephone.ddl));
    }

    // The call started two hours ago, so removeCallsBefore(now) covers it. An empty id leaves the
    // id for record to assign.
    static core::CallRecord callTo(std::string number, std::string id = {}) {
        core::CallRecord call;
        call.id = std::move(id);
        call.number = std::move(number);
        call.startedAt = std::chrono::system_clock::now() - std::chrono::hours(2);
        return call;
    }

    StorageHost host;
};

TEST_F(QueuedCallLog, GivesARecordWithoutIdAUuidThatTheStoredRowCarries) {
    core::CallRecord fresh = callTo("201");
    ASSERT_EQ(host.callLog().record(fresh), StoreStatus::ok);
    // The id is written into the caller's record before the write has run, as lower-case
    // 8-4-4-4-12 hex.
    EXPECT_TRUE(std::regex_match(fresh.id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
        << fresh.id;
    core::CallRecord named = callTo("202", "given-id");
    ASSERT_EQ(host.callLog().record(named), StoreStatus::ok);
    EXPECT_EQ(named.id, "given-id");

    ASSERT_TRUE(drain(host));
    // Ordering by number puts the generated id's row (201) before given-id (202).
    EXPECT_EQ(sql("SELECT id, number FROM calls ORDER BY number;"), fresh.id + "|201\ngiven-id|202\n");
    EXPECT_TRUE(logged("storage").empty());
}

TEST_F(QueuedCallLog, NeverReadsAndNeverKnowsHowManyWent) {
    core::CallRecord kept = callTo("201");
    core::CallRecord removed = callTo("202");
    ASSERT_EQ(host.callLog().record(kept), StoreStatus::ok);
    ASSERT_EQ(host.callLog().record(removed), StoreStatus::ok);
    ASSERT_EQ(host.callLog().removeCall(removed.id), StoreStatus::ok);
    ASSERT_TRUE(drain(host));
    EXPECT_EQ(sql("SELECT number FROM calls;"), "201\n");

    // out holds one default element, so an unchanged size shows the refused read left it alone.
    std::vector<core::CallRecord> out(1);
    EXPECT_EQ(host.callLog().calls({}, out), StoreStatus::unavailable);
    EXPECT_EQ(out.size(), 1u);  // untouched
    // history() reads the store itself and finds the single row left after the removal.
    EXPECT_EQ(host.history()->calls({}, out), StoreStatus::ok);
    EXPECT_EQ(out.size(), 1u);

    // count starts at 7 to show that the queued removal sets it to 0, since how many rows went is
    // not known when the call returns.
    int count = 7;
    ASSERT_EQ(host.callLog().removeCallsBefore(std::chrono::system_clock::now(), count), StoreStatus::ok);
    EXPECT_EQ(count, 0);
    ASSERT_TRUE(drain(host));
    EXPECT_EQ(sql("SELECT COUNT(*) FROM calls;"), "0\n");

    // A fresh call is recorded so that clearCalls has a row to remove.
    ASSERT_EQ(host.callLog().record(kept = callTo("203")), StoreStatus::ok);
    ASSERT_EQ(host.callLog().clearCalls(), StoreStatus::ok);
    ASSERT_TRUE(drain(host));
    EXPECT_EQ(sql("SELECT COUNT(*) FROM calls;"), "0\n");
    EXPECT_TRUE(logged("storage").empty());  // removing what is already gone is no refusal
}

// After stop no writer queues anything and each answers unavailable, while removeCallsBefore still
// resets count.
TEST_F(QueuedCallLog, AnswersUnavailableAndQueuesNothingOnceTheHostStopped) {
    core::CallRecord before = callTo("201");
    ASSERT_EQ(host.callLog().record(before), StoreStatus::ok);
    host.stop();

    core::CallRecord after = callTo("202");
    EXPECT_EQ(host.callLog().record(after), StoreStatus::unavailable);
    EXPECT_EQ(host.callLog().removeCall(before.id), StoreStatus::unavailable);
    EXPECT_EQ(host.callLog().clearCalls(), StoreStatus::unavailable);
    int count = 7;
    EXPECT_EQ(host.callLog().removeCallsBefore(std::chrono::system_clock::now(), count), StoreStatus::unavailable);
    EXPECT_EQ(count, 0);
    // The record made before stop is in the file without a drain, so stop let the queued write
    // finish.
    EXPECT_EQ(sql("SELECT number FROM calls;"), "201\n");
    EXPECT_TRUE(logged("storage").empty());
}

// A second host over a file that is not a database still answers ok to every write, because the
// refusal is only known on the storage thread.
TEST_F(QueuedCallLog, LogsEveryWriteTheStoreRefusedByOperationStatusAndIdOnly) {
    host.stop();
    // A file that is no database: the open fails and every queued write meets a closed store.
    std::ofstream(folder.path() / "broken.db") << "these bytes were never a database, and there are enough of them";
    StorageHost broken;
    broken.start(folder.path() / "broken.db", {});
    core::CallRecord call = callTo("+4930123456", "id-1");
    call.name = "Erika Mustermann";
    EXPECT_EQ(broken.callLog().record(call), StoreStatus::ok);
    EXPECT_EQ(broken.callLog().removeCall("id-2"), StoreStatus::ok);
    EXPECT_EQ(broken.callLog().clearCalls(), StoreStatus::ok);
    int count = 7;
    EXPECT_EQ(broken.callLog().removeCallsBefore(std::chrono::system_clock::now(), count), StoreStatus::ok);
    ASSERT_TRUE(drain(broken));

    const auto lines = logged("storage");
    // The open's error comes first, then one warning per write in posting order. Each warning
    // names operation, status and record id, and never the number or name of the call.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "error database unavailable: malformed (file is not a database)",
                         "warning the call log refused a queued record (record id id-1): unavailable",
                         "warning the call log refused a queued removeCall (record id id-2): unavailable",
                         "warning the call log refused a queued clearCalls: unavailable",
                         "warning the call log refused a queued removeCallsBefore: unavailable",
                     }));
}

}  // namespace
}  // namespace kelvane::plugins::storage
