/*
 * Keeps a job queue in the jobs table as members of SqliteStore. save writes a whole Job, and
 * claim takes the most urgent due queued job and marks it running. reviveRunning puts running jobs
 * back in the queue, and cancelJob and the forget methods end or delete jobs. Readers map rows
 * through jobFrom. Public methods lock guard_ and check the connection first; readJob and
 * stepCounting do neither, so only a method already holding the lock may call them.
 */
#include <sqlite3.h>

#include "engine/rows.h"
#include "engine/statement.h"
#include "engine/time_columns.h"
#include "engine/transaction.h"
#include "kelvane/core/runtime/text.h"
#include "kelvane/storage/engine/sqlite_store.h"

namespace kelvane::storage {

using core::Job;
using core::StoreStatus;

namespace {

// jobFrom reads by position, so this order, 0 for id through 15 for updated_at, must match its
// indices.
constexpr std::string_view kJobColumns =
    "SELECT id, kind, recording_id, transcript_id, provider_id, template_id, automation_id, state, attempts, "
    "next_attempt_at, error, priority, params, cost_micros, created_at, updated_at FROM jobs";

Job jobFrom(const Statement& row) {
    Job j;
    j.id = row.text(0);
    // Unknown kind text falls back to transcribe, and unknown state text below falls back to
    // queued.
    j.kind = core::parseJobKind(row.text(1)).value_or(core::JobKind::transcribe);
    j.recordingId = row.text(2);
    j.transcriptId = row.text(3);
    j.providerId = row.text(4);
    j.templateId = row.text(5);
    j.automationId = row.text(6);
    j.state = core::parseJobState(row.text(7)).value_or(core::JobState::queued);
    j.attempts = static_cast<std::uint32_t>(row.integer(8));
    j.nextAttemptAt = fromSeconds(row.integer(9));
    j.error = row.text(10);
    j.priority = static_cast<std::int32_t>(row.integer(11));
    j.params = row.text(12);
    j.costMicros = row.integer(13);
    j.createdAt = fromSeconds(row.integer(14));
    j.updatedAt = fromSeconds(row.integer(15));
    return j;
}

}  // namespace

StoreStatus SqliteStore::save(Job& job) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    if (job.id.empty()) job.id = core::makeUuid();
    // On conflict every column but created_at is replaced, so the first save's creation time
    // stays. No time is stamped here: the caller's createdAt, updatedAt and nextAttemptAt are
    // written as given.
    Statement write(
        connection_,
        "INSERT INTO jobs (id, kind, recording_id, transcript_id, provider_id, template_id, "
        "automation_id, state, attempts, next_attempt_at, error, priority, params, cost_micros, "
        "created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
        "ON CONFLICT(id) DO UPDATE SET kind = excluded.kind, recording_id = excluded.recording_id, "
        "transcript_id = excluded.transcript_id, provider_id = excluded.provider_id, template_id = "
        "excluded.template_id, automation_id = excluded.automation_id, state = excluded.state, "
        "attempts = excluded.attempts, next_attempt_at = excluded.next_attempt_at, error = "
        "excluded.error, priority = excluded.priority, params = excluded.params, cost_micros = "
        "excluded.cost_micros, updated_at = excluded.updated_at;");
    const int stepped = write.bind(job.id)
                            .bind(core::toString(job.kind))
                            .bind(job.recordingId)
                            .bind(job.transcriptId)
                            .bind(job.providerId)
                            .bind(job.templateId)
                            .bind(job.automationId)
                            .bind(core::toString(job.state))
                            .bind(static_cast<std::int64_t>(job.attempts))
                            .bind(wholeSeconds(job.nextAttemptAt))
                            .bind(job.error)
                            .bind(job.priority)
                            .bind(job.params)
                            .bind(job.costMicros)
                            .bind(wholeSeconds(job.createdAt))
                            .bind(wholeSeconds(job.updatedAt))
                            .step();
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

// Takes no lock and does not check the connection; job and claim have done both before calling.
StoreStatus SqliteStore::readJob(const std::string& id, Job& out) {
    Statement read(connection_, std::string(kJobColumns) + " WHERE id = ?;");
    read.bind(id);
    return readRow(read, out, jobFrom);
}

StoreStatus SqliteStore::job(const std::string& id, Job& out) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    return readJob(id, out);
}

StoreStatus SqliteStore::jobs(const core::JobQuery& query, std::vector<Job>& out) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    // WHERE 1 = 1 lets each optional filter begin with AND. The binds below must follow the order
    // of these appended placeholders, with the limit bound last.
    std::string sql = std::string(kJobColumns) + " WHERE 1 = 1";
    if (query.kind) sql += " AND kind = ?";
    if (query.state) sql += " AND state = ?";
    if (!query.recordingId.empty()) sql += " AND recording_id = ?";
    // id breaks ties between jobs with the same created_at, so the order is fixed.
    sql += query.newestFirst ? " ORDER BY created_at DESC, id DESC" : " ORDER BY created_at, id";
    sql += " LIMIT ?;";
    Statement read(connection_, sql);
    if (query.kind) read.bind(core::toString(*query.kind));
    if (query.state) read.bind(core::toString(*query.state));
    if (!query.recordingId.empty()) read.bind(query.recordingId);
    // A limit past what SQLite counts means no limit.
    read.bind(query.limit > static_cast<std::size_t>(INT64_MAX) ? std::int64_t{-1}
                                                                : static_cast<std::int64_t>(query.limit));
    return appendRows(read, out, jobFrom);
}

StoreStatus SqliteStore::claim(std::chrono::system_clock::time_point now, Job& out) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    const auto seconds = wholeSeconds(now);
    std::string claimed;
    // The select and the update run in one inTransaction call under guard_, so no other call on
    // this store can claim the same job between them.
    const auto status = inTransaction([&] {
        {
            Statement due(connection_,
                          "SELECT id FROM jobs WHERE state = 'queued' AND next_attempt_at <= ? "
                          "ORDER BY priority DESC, created_at, id LIMIT 1;");
            const int stepped = due.bind(seconds).step();
            // With no due job the result is missing, returned below with out left unchanged.
            if (stepped == SQLITE_DONE) return StoreStatus::missing;
            if (stepped != SQLITE_ROW) return remember(stepped);
            claimed = due.text(0);
        }
        Statement mark(
            connection_,
            "UPDATE jobs SET state = 'running', attempts = attempts + 1, updated_at = ? WHERE id = ?;");
        const int stepped = mark.bind(seconds).bind(claimed).step();
        return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
    });
    if (status != StoreStatus::ok) return status;
    // Reread after the update so out shows the running state and the new attempts count.
    return readJob(claimed, out);
}

StoreStatus SqliteStore::stepCounting(Statement& change, std::uint64_t& changed) {
    const int stepped = change.step();
    if (stepped != SQLITE_DONE) return remember(stepped);
    // sqlite3_changes counts rows changed by the latest statement on this connection, and a
    // negative value is clamped to 0 before the unsigned cast. When the step fails, changed is
    // left as it was.
    changed = static_cast<std::uint64_t>(std::max(0, sqlite3_changes(connection_)));
    return StoreStatus::ok;
}

StoreStatus SqliteStore::reviveRunning(std::uint64_t& revived) {
    // Cleared before locking so the count reads 0 on every failure path, including no connection.
    revived = 0;
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    Statement revive(connection_,
                     "UPDATE jobs SET state = 'queued', next_attempt_at = 0 WHERE state = 'running';");
    return stepCounting(revive, revived);
}

StoreStatus SqliteStore::cancelJob(const std::string& id) {
    // The state filter leaves done and cancelled jobs as they are.
    return removeById("UPDATE jobs SET state = 'cancelled' WHERE id = ? AND state IN ('queued', 'running');",
                      id);
}

StoreStatus SqliteStore::forgetDone(std::chrono::system_clock::time_point before, std::uint64_t& forgotten) {
    forgotten = 0;
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    Statement remove(connection_,
                     "DELETE FROM jobs WHERE state IN ('done', 'cancelled') AND updated_at < ?;");
    remove.bind(wholeSeconds(before));
    return stepCounting(remove, forgotten);
}

StoreStatus SqliteStore::forgetJob(const std::string& id) {
    return removeById("DELETE FROM jobs WHERE id = ?;", id);
}

}  // namespace kelvane::storage
