/*
 * Checks the call log of SqliteStore against a temporary database file: recording calls, listing
 * them with filters, text search and paging, removing them, and counting the recordings linked to
 * each call. The fixture opens the file and declares the telephone, directory and media storage
 * collections. After each test it closes the store and runs an integrity check on the file.
 * recorded() writes a call and returns it with what record() filled in, call() builds one from an
 * id, a start second and outcome fields, and ids() lists the ids a query returns in store order.
 * The last two tests use an in-memory store with only the telephone collection.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kelvane/storage/engine/collections.h"
#include "kelvane/storage/engine/sqlite_store.h"
#include "store_test_support.h"

namespace kelvane::storage {
namespace {

using core::CallDirection;
using core::CallEndReason;
using core::CallLogQuery;
using core::CallRecord;
using core::StoreStatus;
using std::chrono::system_clock;

system_clock::time_point callLogAt(std::int64_t seconds) {
    return system_clock::time_point(std::chrono::seconds(seconds));
}

class CallLog : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(store.open(file), StoreStatus::ok) << store.lastError();
        for (const auto& c : {telephoneCollection(), directoryCollection(), mediaStorageCollection()})
            ASSERT_EQ(store.declareCollections(std::string(c.owner), c.version, std::string(c.ddl)),
                      StoreStatus::ok);
    }

    void TearDown() override {
        store.close();
        // Closing first lets the external shell read the finished file, and any result other than
        // ok fails the test.
        EXPECT_EQ(testing::shell(file, "PRAGMA integrity_check;"), "ok\n");
    }

    CallRecord recorded(CallRecord call) {
        // The call is taken by value so the id and other fields filled in by record() come back to
        // the caller.
        EXPECT_EQ(store.record(call), StoreStatus::ok) << store.lastError();
        return call;
    }

    CallRecord call(const std::string& id, std::int64_t second,
                    CallDirection direction = CallDirection::incoming, bool answered = true,
                    CallEndReason reason = CallEndReason::remoteHangup) {
        CallRecord c;
        c.id = id;
        c.startedAt = callLogAt(second);
        c.direction = direction;
        c.answered = answered;
        c.endReason = reason;
        return recorded(c);
    }

    std::vector<std::string> ids(const CallLogQuery& query) {
        std::vector<CallRecord> found;
        EXPECT_EQ(store.calls(query, found), StoreStatus::ok) << store.lastError();
        std::vector<std::string> result;
        for (const auto& c : found) result.push_back(c.id);
        return result;
    }

    testing::TempDir dir;
    std::filesystem::path file = dir.file("kelvane.db");
    SqliteStore store;
};

TEST_F(CallLog, RecordKeepsEveryFieldAndTheStartToTheSecond) {
    CallRecord original;
    // The start carries 900 ms to show that only the whole second is stored.
    original.startedAt = callLogAt(1700000000) + std::chrono::milliseconds(900);
    original.durationSeconds = 90;
    original.attempts = 3;
    original.callId = "engine-call";
    original.seanceId = "seance";
    original.direction = CallDirection::outgoing;
    original.answered = true;
    original.answeredBy = core::AutoAnswer::switchRequest;
    original.endReason = CallEndReason::localHangup;
    original.number = "+49 30 1234";
    original.remoteUri = "sip:+49301234@pbx";
    original.name = "Alice";
    original.accountId = "account";
    original.accountAddress = "me@pbx";
    original.dialed = "030 1234";
    const CallRecord written = recorded(original);
    // An empty id is replaced by a 36-character id.
    EXPECT_EQ(written.id.size(), 36u);

    std::vector<CallRecord> found;
    ASSERT_EQ(store.calls({}, found), StoreStatus::ok);
    ASSERT_EQ(found.size(), 1u);
    CallRecord expected = written;
    // Read back, the start is cut to 1700000000 and rowId is assigned by the store; every other
    // field must match the written call.
    expected.startedAt = callLogAt(1700000000);
    expected.rowId = found[0].rowId;
    EXPECT_GT(found[0].rowId, 0);
    EXPECT_EQ(found[0], expected);
}

TEST_F(CallLog, RecordNeverReplacesARow) {
    call("same", 1);
    CallRecord again;
    again.id = "same";
    // A second call with the same id is refused rather than replacing the first, which stays the
    // only row.
    EXPECT_EQ(store.record(again), StoreStatus::failed);
    EXPECT_THAT(store.lastError(), ::testing::HasSubstr("UNIQUE"));
    EXPECT_EQ(ids({}), std::vector<std::string>{"same"});
}

TEST_F(CallLog, UnknownStoredTextsReadAsDefaults) {
    // Raw SQL stores texts the store itself never writes, to see how they read back.
    ASSERT_EQ(
        testing::runSql(file,
                        "INSERT INTO calls (id, started_at, direction, end_reason, auto_answer, attempts) "
                        "VALUES ('odd', 5, 'sideways', 'gremlins', 'maybe', 0);"),
        SQLITE_OK);
    std::vector<CallRecord> found;
    ASSERT_EQ(store.calls({}, found), StoreStatus::ok);
    ASSERT_EQ(found.size(), 1u);
    // An unknown direction reads as outgoing, an unknown end reason as none, an unknown
    // auto-answer as no, and 0 attempts as 1.
    EXPECT_EQ(found[0].direction, CallDirection::outgoing);
    EXPECT_EQ(found[0].endReason, CallEndReason::none);
    EXPECT_EQ(found[0].answeredBy, core::AutoAnswer::no);
    EXPECT_EQ(found[0].attempts, 1);
}

TEST_F(CallLog, MissedAndDeclinedFiltersTakeOnlyUnansweredIncomingCalls) {
    call("missed", 10, CallDirection::incoming, false, CallEndReason::noAnswer);
    call("missed-cancelled", 11, CallDirection::incoming, false, CallEndReason::cancelled);
    call("outgoing-unanswered", 12, CallDirection::outgoing, false, CallEndReason::noAnswer);
    call("declined", 13, CallDirection::incoming, false, CallEndReason::declined);
    call("dnd", 14, CallDirection::incoming, false, CallEndReason::doNotDisturb);
    call("answered", 15, CallDirection::incoming, true, CallEndReason::remoteHangup);
    call("busy", 16, CallDirection::incoming, false, CallEndReason::busy);

    CallLogQuery missed;
    missed.missedOnly = true;
    // Missed means unanswered incoming calls ending in noAnswer or cancelled; busy, declined,
    // do-not-disturb and outgoing calls are left out, and results come newest first.
    EXPECT_THAT(ids(missed), ::testing::ElementsAre("missed-cancelled", "missed"));
    CallLogQuery declined;
    declined.declinedOnly = true;
    // Declined takes unanswered incoming calls ended by declined or doNotDisturb.
    EXPECT_THAT(ids(declined), ::testing::ElementsAre("dnd", "declined"));
    CallLogQuery both = missed;
    both.declinedOnly = true;
    // The two filters select disjoint sets, so setting both returns nothing.
    EXPECT_THAT(ids(both), ::testing::IsEmpty());
    CallLogQuery outgoing;
    outgoing.direction = CallDirection::outgoing;
    EXPECT_THAT(ids(outgoing), ::testing::ElementsAre("outgoing-unanswered"));
}

TEST_F(CallLog, TextSearchFindsNamesNumbersAndCallsOfNamedContacts) {
    core::Contact alice;
    alice.name = "Alice Ärger";
    alice.number = "+49 30 1234";
    // The contact ties the name Ärger to the number +49 30 1234, so search can reach calls through
    // contacts.
    ASSERT_EQ(store.save(alice), StoreStatus::ok);

    CallRecord byName;
    byName.id = "by-name";
    byName.name = "BOB Builder";
    recorded(byName);
    CallRecord byNumber;
    byNumber.id = "by-number";
    byNumber.number = "555-0199";
    recorded(byNumber);
    CallRecord throughContact;
    throughContact.id = "through-contact";
    throughContact.number = "sip:+49301234@pbx";
    recorded(throughContact);
    CallRecord throughDialed;
    throughDialed.id = "through-dialed";
    throughDialed.direction = CallDirection::outgoing;
    throughDialed.dialed = "+49 (30) 1234";
    recorded(throughDialed);
    recorded(CallRecord{});

    const auto search = [&](const std::string& text) {
        CallLogQuery query;
        query.text = text;
        auto found = ids(query);
        std::sort(found.begin(), found.end());
        return found;
    };
    // Matching ignores case: "bob" finds "BOB Builder".
    EXPECT_THAT(search("bob"), ::testing::ElementsAre("by-name"));
    // Part of a number is enough for a match.
    EXPECT_THAT(search("0199"), ::testing::ElementsAre("by-number"));
    // Lower-case "ärger" finds the contact named Ärger, and through its number both the call from
    // sip:+49301234@pbx and the call that dialed +49 (30) 1234.
    EXPECT_THAT(search("ärger"), ::testing::ElementsAre("through-contact", "through-dialed"));
    EXPECT_THAT(search("b%b"), ::testing::ElementsAre("by-name"));  // '%' is a wildcard as typed
    // The text is taken as data: it matches nothing and the table keeps all five calls.
    EXPECT_THAT(search("'; DROP TABLE calls; --"), ::testing::IsEmpty());
    EXPECT_EQ(ids({}).size(), 5u);

    CallLogQuery byKey;
    byKey.numberKey = "+49301234";
    // The key filter finds the call whose number holds the key, but not through-dialed, whose
    // number field is empty while its dialed field holds the digits.
    EXPECT_THAT(ids(byKey), ::testing::ElementsAre("through-contact"));
}

TEST_F(CallLog, PagesNewestFirstByCursorOrOffset) {
    call("first", 100);
    call("same-second-a", 200);
    call("same-second-b", 200);
    call("last", 300);

    CallLogQuery page;
    page.limit = 2;
    std::vector<CallRecord> found;
    ASSERT_EQ(store.calls(page, found), StoreStatus::ok);
    ASSERT_EQ(found.size(), 2u);
    // The order is by start descending, then by rowId descending.
    EXPECT_EQ(found[0].id, "last");
    EXPECT_EQ(found[1].id, "same-second-b");  // inserted later, so first within its second

    // The cursor is the last row shown, and the next page starts strictly after it in that order,
    // so same-second-a and then first follow.
    page.cursor = core::CallLogCursor{found[1].startedAt, found[1].rowId};
    EXPECT_THAT(ids(page), ::testing::ElementsAre("same-second-a", "first"));

    CallLogQuery offset;
    offset.limit = 1;
    offset.offset = 2;
    // Offset 2 skips last and same-second-b.
    EXPECT_THAT(ids(offset), ::testing::ElementsAre("same-second-a"));
    offset.limit = -1;
    offset.offset = 0;
    // A negative limit means no limit.
    EXPECT_EQ(ids(offset).size(), 4u);
    offset.limit = 0;
    EXPECT_THAT(ids(offset), ::testing::IsEmpty());
}

TEST_F(CallLog, RemovesOneAllOrThoseBefore) {
    call("a", 100);
    call("b", 200);
    call("c", 201);
    call("d", 300);

    EXPECT_EQ(store.removeCall("a"), StoreStatus::ok);
    EXPECT_EQ(store.removeCall("a"), StoreStatus::missing);

    int removed = -1;
    // A fraction of a second compares by its whole second: 201.9 removes only what started before 201.
    ASSERT_EQ(store.removeCallsBefore(callLogAt(201) + std::chrono::milliseconds(900), removed), StoreStatus::ok);
    // Only b at 200 goes: a was already removed and c at 201 is not before 201.
    EXPECT_EQ(removed, 1);
    EXPECT_THAT(ids({}), ::testing::ElementsAre("d", "c"));

    EXPECT_EQ(store.clearCalls(), StoreStatus::ok);
    EXPECT_THAT(ids({}), ::testing::IsEmpty());
}

TEST_F(CallLog, RecordCountsTheRecordingsOfItsCallThatAreNotDeleted) {
    // Links engine-1 to kept, other and the soft-deleted gone, and kept also to another call x.
    ASSERT_EQ(
        testing::runSql(file,
                        "INSERT INTO recordings (id) VALUES ('kept'), ('other');"
                        "INSERT INTO recordings (id, deleted_at) VALUES ('gone', 5);"
                        "INSERT INTO recording_calls (recording_id, call_id) VALUES "
                        "('kept', 'engine-1'), ('other', 'engine-1'), ('gone', 'engine-1'), ('kept', 'x');"),
        SQLITE_OK);
    CallRecord withRecordings;
    withRecordings.callId = "engine-1";
    recorded(withRecordings);
    recorded(CallRecord{});

    std::vector<CallRecord> found;
    ASSERT_EQ(store.calls({}, found), StoreStatus::ok);
    ASSERT_EQ(found.size(), 2u);
    // engine-1 counts 2, because gone is left out by its deleted_at and the link from kept to x
    // belongs to another call; a call with no callId counts 0.
    for (const auto& c : found) EXPECT_EQ(c.recordingCount, c.callId == "engine-1" ? 2 : 0) << c.callId;
}

TEST(CallLogAlone, RecordsWithoutTheRecordingsLibrary) {
    SqliteStore store;
    ASSERT_EQ(store.open(":memory:"), StoreStatus::ok);
    const auto calls = telephoneCollection();
    ASSERT_EQ(store.declareCollections(std::string(calls.owner), calls.version, std::string(calls.ddl)),
              StoreStatus::ok);
    CallRecord call;
    call.callId = "engine-1";
    EXPECT_EQ(store.record(call), StoreStatus::ok) << store.lastError();
}

TEST(CallLogAlone, FailedRecountLeavesNoRowBehind) {
    SqliteStore store;
    ASSERT_EQ(store.open(":memory:"), StoreStatus::ok);
    const auto calls = telephoneCollection();
    ASSERT_EQ(store.declareCollections(std::string(calls.owner), calls.version, std::string(calls.ddl)),
              StoreStatus::ok);
    // Tables by the right names but of the wrong shape make the recount fail after the insert.
    ASSERT_EQ(store.declareCollections("wrong", 1,
                                       "CREATE TABLE recordings (id TEXT); "
                                       "CREATE VIEW recording_calls AS SELECT 1 AS unrelated;"),
              StoreStatus::ok);
    CallRecord call;
    call.callId = "engine-1";
    // The insert of the call is undone along with the failed recount, so no row is listed below.
    EXPECT_EQ(store.record(call), StoreStatus::failed);
    EXPECT_THAT(store.lastError(), ::testing::HasSubstr("no such column"));
    // The vector is prefilled so the check shows that calls() clears the output before filling it.
    std::vector<CallRecord> found{CallRecord{}};
    ASSERT_EQ(store.calls({}, found), StoreStatus::ok);
    EXPECT_TRUE(found.empty());
    CallRecord next;
    EXPECT_EQ(store.record(next), StoreStatus::ok) << "the failed write left a transaction open";
}

}  // namespace
}  // namespace kelvane::storage
