/*
 * Records AI usage in the usage_ledger table, totals it by time or by recording, and deletes old
 * entries. Every method takes guard_ first and answers unavailable when there is no connection.
 * recordUsage fills in a missing id and time, then inserts one row. usageSince and usageFor both
 * go through sumUsage, which puts their FROM/WHERE tail after one shared aggregate SELECT and
 * binds a single value. The caller's totals are replaced only when the query succeeds.
 */
#include <sqlite3.h>

#include "kelvane/core/runtime/text.h"
#include "kelvane/storage/engine/sqlite_store.h"
#include "engine/statement.h"
#include "engine/time_columns.h"

namespace kelvane::storage {

using core::StoreStatus;
using core::UsageTotals;

// The tail must start with " FROM" and hold exactly one placeholder, which takes bound. An
// aggregate with no GROUP BY always yields one row, so a filter that matches nothing still gives
// calls 0, zero sums and an empty currency rather than no row.
template <typename Bound>
StoreStatus SqliteStore::sumUsage(std::string_view tail, const Bound& bound, UsageTotals& totals) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    Statement sum(
        connection_,
        "SELECT COUNT(*), COALESCE(SUM(prompt_tokens), 0), COALESCE(SUM(answer_tokens), 0), "
        "COALESCE(SUM(cost_micros), 0), COUNT(DISTINCT CASE WHEN currency <> '' THEN currency END), "
        "COALESCE(MAX(currency), '')" +
            std::string(tail));
    // Only SQLITE_ROW carries the totals; any other code is an error and is handed to remember.
    const int stepped = sum.bind(bound).step();
    if (stepped != SQLITE_ROW) return remember(stepped);
    UsageTotals read;
    // COUNT(*) comes back as 64 bits and is narrowed to the 32-bit calls field.
    read.calls = static_cast<std::int32_t>(sum.integer(0));
    read.promptTokens = sum.integer(1);
    read.answerTokens = sum.integer(2);
    read.costMicros = sum.integer(3);
    // Amounts in several currencies still add up, but then name none.
    if (sum.integer(4) == 1) read.currency = sum.text(5);
    // Totals are built in a local first, so on any earlier return the caller's totals stay as they
    // were.
    totals = std::move(read);
    return StoreStatus::ok;
}

StoreStatus SqliteStore::recordUsage(core::UsageEntry& entry) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    // The id is written back into the caller's entry even when the insert fails.
    if (entry.id.empty()) entry.id = core::makeUuid();
    // A default-constructed time_point, the clock's epoch, counts as unset and is replaced by now.
    if (entry.at == std::chrono::system_clock::time_point{}) entry.at = std::chrono::system_clock::now();
    Statement insert(connection_,
                     "INSERT INTO usage_ledger (id, at, provider_id, provider_type, model, kind, job_id, "
                     "recording_id, prompt_tokens, answer_tokens, cost_micros, currency) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);");
    // The bind order must follow the column list of the INSERT exactly; the kind enum is stored as
    // its text.
    const int stepped = insert.bind(entry.id)
                            .bind(wholeSeconds(entry.at))
                            .bind(entry.providerId)
                            .bind(entry.providerType)
                            .bind(entry.model)
                            .bind(core::toString(entry.kind))
                            .bind(entry.jobId)
                            .bind(entry.recordingId)
                            .bind(entry.promptTokens)
                            .bind(entry.answerTokens)
                            .bind(entry.costMicros)
                            .bind(entry.currency)
                            .step();
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

StoreStatus SqliteStore::usageSince(std::chrono::system_clock::time_point since, UsageTotals& totals) {
    // The bound uses the same wholeSeconds conversion as recordUsage, and >= keeps a row stamped
    // exactly at `since`.
    return sumUsage(" FROM usage_ledger WHERE at >= ?;", wholeSeconds(since), totals);
}

StoreStatus SqliteStore::usageFor(const std::string& recordingId, UsageTotals& totals) {
    return sumUsage(" FROM usage_ledger WHERE recording_id = ?;", std::string_view(recordingId), totals);
}

// The strict < keeps a row stamped exactly at `before`, which usageSince with the same time would
// still count.
StoreStatus SqliteStore::forgetUsageBefore(std::chrono::system_clock::time_point before) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    Statement remove(connection_, "DELETE FROM usage_ledger WHERE at < ?;");
    const int stepped = remove.bind(wholeSeconds(before)).step();
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

}  // namespace kelvane::storage
