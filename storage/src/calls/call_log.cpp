/*
 * Stores the call history in the calls table and reads it back filtered and paged. record inserts
 * a call and then recounts its recordings, both inside one inTransaction lambda. calls builds a
 * WHERE clause from whichever filters the query sets and binds their values in the same order. It
 * sorts newest first with rowid as the tie-break, and it pages either by a (time, rowid) cursor or
 * by limit and offset. callFrom turns each result row into a CallRecord by column position, and
 * the remove methods delete one call, every call, or those that started before a time.
 */
#include <sqlite3.h>

#include <algorithm>

#include "kelvane/core/contacts/contact.h"
#include "kelvane/core/runtime/text.h"
#include "kelvane/storage/engine/sqlite_store.h"
#include "engine/statement.h"
#include "engine/time_columns.h"
#include "engine/transaction.h"

namespace kelvane::storage {

using core::StoreStatus;

namespace {

// callFrom reads these columns by position, so adding or reordering a name here means moving its
// index there. rowid is selected explicitly so the paging cursor can be built from it.
constexpr std::string_view kCallColumns =
    "SELECT id, started_at, duration_seconds, direction, answered, end_reason, number, remote_uri, name, "
    "account_id, account_address, dialed_number, auto_answer, attempts, recording_count, call_id, rowid, "
    "seance_id FROM calls";

// Enum columns whose text does not parse fall back to outgoing, none and no rather than failing
// the read.
core::CallRecord callFrom(const Statement& row) {
    core::CallRecord call;
    call.id = row.text(0);
    call.startedAt = fromSeconds(row.integer(1));
    call.durationSeconds = row.integer(2);
    call.direction = core::parseCallDirection(row.text(3)).value_or(core::CallDirection::outgoing);
    call.answered = row.integer(4) != 0;
    call.endReason = core::parseCallEndReason(row.text(5)).value_or(core::CallEndReason::none);
    call.number = row.text(6);
    call.remoteUri = row.text(7);
    call.name = row.text(8);
    call.accountId = row.text(9);
    call.accountAddress = row.text(10);
    call.dialed = row.text(11);
    call.answeredBy = core::parseAutoAnswer(row.text(12)).value_or(core::AutoAnswer::no);
    // A stored attempts of 0 or a negative value reads as 1, so every record reports at least one
    // attempt.
    call.attempts = static_cast<int>(std::max<std::int64_t>(row.integer(13), 1));
    call.recordingCount = static_cast<int>(row.integer(14));
    call.callId = row.text(15);
    call.rowId = row.integer(16);
    call.seanceId = row.text(17);
    return call;
}

// "answered = 0 AND direction = ? AND end_reason IN (?, ...)"; the values are bound by bindReasons.
std::string unansweredIncomingEndedBy(std::size_t reasons) {
    // With reasons = 3, the loop makes the clause end in "end_reason IN (?, ?, ?)".
    std::string clause = "answered = 0 AND direction = ? AND end_reason IN (";
    for (std::size_t i = 0; i < reasons; ++i) clause += i == 0 ? "?" : ", ?";
    return clause + ")";
}

// Binds the incoming direction first and then one value per reason. This matches the placeholders
// made by unansweredIncomingEndedBy(reasons.size()) for the same span.
void bindReasons(Statement& statement, std::span<const core::CallEndReason> reasons) {
    statement.bind(core::toString(core::CallDirection::incoming));
    for (auto reason : reasons) statement.bind(core::toString(reason));
}

}  // namespace

// Takes no lock of its own and relies on the caller already holding guard_, as record does. Only
// recordings whose deleted_at is 0 are counted. callId is bound twice: once to pick the links and
// once to pick the calls rows to update.
StoreStatus SqliteStore::countRecordingsOn(const std::string& callId) {
    if (callId.empty()) return StoreStatus::ok;
    // Without the recordings library's tables nothing was recorded, and the count stays as it is.
    if (!hasTable("recording_calls") || !hasTable("recordings")) return StoreStatus::ok;
    Statement recount(connection_,
                      "UPDATE calls SET recording_count = (SELECT COUNT(*) FROM recording_calls "
                      "JOIN recordings ON recordings.id = recording_calls.recording_id "
                      "WHERE recording_calls.call_id = ? AND recordings.deleted_at = 0) WHERE call_id = ?;");
    const int stepped = recount.bind(callId).bind(callId).step();
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

// The number key is derived once from the number before the transaction. A missing id is generated
// and written back into the caller's record before anything is stored.
StoreStatus SqliteStore::record(core::CallRecord& call) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    const std::string key = core::numberKey(call.number);
    if (call.id.empty()) call.id = core::makeUuid();

    return inTransaction([&] {
        Statement insert(
            connection_,
            "INSERT INTO calls (id, started_at, duration_seconds, direction, answered, end_reason, "
            "number, number_key, remote_uri, name, account_id, account_address, dialed_number, "
            "auto_answer, attempts, call_id, seance_id) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);");
        // The INSERT leaves out recording_count; the recount at the end of the lambda sets it from
        // the recordings tables.
        const int stepped = insert.bind(call.id)
                                .bind(wholeSeconds(call.startedAt))
                                .bind(call.durationSeconds)
                                .bind(core::toString(call.direction))
                                .bind(call.answered)
                                .bind(core::toString(call.endReason))
                                .bind(call.number)
                                .bind(key)
                                .bind(call.remoteUri)
                                .bind(call.name)
                                .bind(call.accountId)
                                .bind(call.accountAddress)
                                .bind(call.dialed)
                                .bind(core::toString(call.answeredBy))
                                .bind(call.attempts)
                                .bind(call.callId)
                                .bind(call.seanceId)
                                .step();
        // A failed insert returns before the recount, with its code passed to remember.
        if (stepped != SQLITE_DONE) return remember(stepped);
        return countRecordingsOn(call.callId);
    });
}

// Each filter adds its clause in a fixed order, and the bind steps below must follow that same
// order; moving one without the other shifts every later value onto the wrong placeholder. out is
// replaced only after every row has been read.
StoreStatus SqliteStore::calls(const core::CallLogQuery& query, std::vector<core::CallRecord>& out) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;

    std::vector<std::string> clauses;
    if (query.direction) clauses.emplace_back("direction = ?");
    // The missed and declined filters each add the same clause shape, sized to their own reason
    // list. When both are set, they are joined with AND.
    if (query.missedOnly) clauses.push_back(unansweredIncomingEndedBy(core::reasonsMeaningMissed().size()));
    if (query.declinedOnly)
        clauses.push_back(unansweredIncomingEndedBy(core::reasonsMeaningDeclined().size()));
    if (!query.numberKey.empty()) clauses.emplace_back("number_key = ?");
    if (!query.text.empty())
        clauses.emplace_back(
            "(casefold(name) LIKE ? OR casefold(number) LIKE ? "
            "OR number_key IN (SELECT number_key FROM contacts WHERE casefold(name) LIKE ?) "
            "OR numberkey(dialed_number) IN (SELECT number_key FROM contacts WHERE casefold(name) LIKE ?))");
    // Keyset paging: only rows that sort strictly after the cursor in the DESC order pass. With a
    // cursor at second 1000 and row 42, rows at second 999 pass, and rows at second 1000 pass only
    // when their rowid is below 42.
    if (query.cursor) clauses.emplace_back("(started_at < ? OR (started_at = ? AND rowid < ?))");

    std::string sql(kCallColumns);
    for (std::size_t i = 0; i < clauses.size(); ++i) sql += (i == 0 ? " WHERE " : " AND ") + clauses[i];
    // The rowid tie-break gives rows that share a second a fixed order, which the cursor clause
    // depends on.
    sql += " ORDER BY started_at DESC, rowid DESC LIMIT ? OFFSET ?;";

    Statement read(connection_, sql);
    if (query.direction) read.bind(core::toString(*query.direction));
    if (query.missedOnly) bindReasons(read, core::reasonsMeaningMissed());
    if (query.declinedOnly) bindReasons(read, core::reasonsMeaningDeclined());
    if (!query.numberKey.empty()) read.bind(query.numberKey);
    if (!query.text.empty()) {
        // The user's text is a LIKE pattern as typed: '%' and '_' in it are wildcards.
        // Appended rather than added to a literal, which GCC 12 misreads as an overlapping copy.
        std::string pattern(1, '%');
        // The text is case-folded here in the same way the SQL compares casefold(name) and
        // casefold(number).
        pattern += core::casefolded(query.text);
        pattern += '%';
        // The text clause has four LIKE placeholders, and each one takes the same pattern.
        for (int i = 0; i < 4; ++i) read.bind(pattern);
    }
    if (query.cursor) {
        const std::int64_t second = wholeSeconds(query.cursor->startedAt);
        // The cursor's second is bound twice, for the < and the = comparisons, followed by its
        // rowid.
        read.bind(second).bind(second).bind(query.cursor->row);
    }
    // LIMIT and OFFSET are always bound last, since they close the statement whatever filters come
    // before.
    read.bind(static_cast<std::int64_t>(query.limit)).bind(static_cast<std::int64_t>(query.offset));

    std::vector<core::CallRecord> found;
    int stepped = SQLITE_ROW;
    while ((stepped = read.step()) == SQLITE_ROW) found.push_back(callFrom(read));
    // On a step error the rows already read are dropped and out is left as it was.
    if (stepped != SQLITE_DONE) return remember(stepped);
    out = std::move(found);
    return StoreStatus::ok;
}

StoreStatus SqliteStore::removeCall(const std::string& id) {
    return removeById("DELETE FROM calls WHERE id = ?;", id);
}

StoreStatus SqliteStore::clearCalls() {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    return execute("DELETE FROM calls;");
}

// removed is zeroed before anything else, so it reads 0 after every failure, including a missing
// connection.
StoreStatus SqliteStore::removeCallsBefore(std::chrono::system_clock::time_point before, int& removed) {
    std::lock_guard lock(guard_);
    removed = 0;
    if (connection_ == nullptr) return StoreStatus::unavailable;
    Statement remove(connection_, "DELETE FROM calls WHERE started_at < ?;");
    const int stepped = remove.bind(wholeSeconds(before)).step();
    if (stepped != SQLITE_DONE) return remember(stepped);
    // sqlite3_changes reports the rows deleted by this DELETE on the connection, still under the
    // lock.
    removed = sqlite3_changes(connection_);
    return StoreStatus::ok;
}

}  // namespace kelvane::storage
