/*
 * Records each finished realtime session as one row of realtime_sessions, and sums the recognition
 * and model costs of sessions started since a given time. Both methods hold guard_ for the whole
 * call and report unavailable when no connection is open. Any SQLite step result other than the
 * expected one is handed to remember.
 */
#include <sqlite3.h>

#include "kelvane/core/runtime/text.h"
#include "kelvane/storage/engine/sqlite_store.h"
#include "engine/statement.h"
#include "engine/time_columns.h"

namespace kelvane::storage {

using core::StoreStatus;

// The record is taken by reference so that a freshly made id is written back to the caller. A
// preset id is inserted as it is, so a repeated id is left to the table's constraints and comes
// back through remember.
StoreStatus SqliteStore::addRealtimeSession(core::RealtimeSessionRecord& record) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    if (record.id.empty()) record.id = core::makeUuid();
    Statement insert(connection_,
                     "INSERT INTO realtime_sessions (id, seance_id, recording_id, transcript_id, template_id, "
                     "template_code, realtime_mode, asr_provider_id, asr_provider_type, provider_id, model, "
                     "language, into_language, turn_policy, started_at, ended_at, listened_ms, drops_ms, turns, "
                     "asked, asr_cost_micros, model_cost_micros, currency, status, error) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);");
    // Binds follow the column list one for one. The mode and turn policy go in as their text forms
    // and both times as whole seconds; lostMs fills drops_ms and recogniserMicros fills
    // asr_cost_micros.
    const int stepped = insert.bind(record.id)
                            .bind(record.seanceId)
                            .bind(record.recordingId)
                            .bind(record.transcriptId)
                            .bind(record.templateId)
                            .bind(record.templateCode)
                            .bind(core::toString(record.mode))
                            .bind(record.asrProviderId)
                            .bind(record.asrProviderType)
                            .bind(record.providerId)
                            .bind(record.model)
                            .bind(record.language)
                            .bind(record.intoLanguage)
                            .bind(core::toString(record.turnPolicy))
                            .bind(wholeSeconds(record.startedAt))
                            .bind(wholeSeconds(record.endedAt))
                            .bind(record.listenedMs)
                            .bind(record.lostMs)
                            .bind(record.turns)
                            .bind(record.asked)
                            .bind(record.recogniserMicros)
                            .bind(record.modelMicros)
                            .bind(record.currency)
                            .bind(record.status)
                            .bind(record.error)
                            .step();
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

StoreStatus SqliteStore::realtimeSpendSince(std::chrono::system_clock::time_point since, core::RealtimeSpend& spend) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    // An aggregate without GROUP BY yields one row even when nothing matches, and COALESCE turns
    // the empty sums into 0. A quiet period therefore reads as zero spend rather than an error.
    Statement sum(connection_,
                  "SELECT COALESCE(SUM(asr_cost_micros), 0), COALESCE(SUM(model_cost_micros), 0) "
                  "FROM realtime_sessions WHERE started_at >= ?;");
    // The bound is inclusive: a session whose started_at equals since in whole seconds is counted.
    const int stepped = sum.bind(wholeSeconds(since)).step();
    if (stepped != SQLITE_ROW) return remember(stepped);
    spend = core::RealtimeSpend{sum.integer(0), sum.integer(1)};
    return StoreStatus::ok;
}

}  // namespace kelvane::storage
