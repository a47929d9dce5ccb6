/*
 * Stores AI artifacts and code suggestions behind SqliteStore. An artifact is written by one
 * upsert, read back by artifactFrom and bound in save, and all three follow the same thirty
 * columns in the same order. Saving an artifact that names a predecessor also flags that
 * predecessor as superseded, inside the same transaction. Reads join kChosenColumns-style text
 * from kArtifactColumns with a WHERE tail and turn each row back with artifactFrom. Suggestions
 * keep one row per kind and code and count how often each was seen. Each method that uses the
 * connection itself takes the store's guard first and answers unavailable while no connection is
 * open.
 */
#include <sqlite3.h>

#include "engine/rows.h"
#include "engine/statement.h"
#include "engine/time_columns.h"
#include "engine/transaction.h"
#include "engine/upsert.h"
#include "kelvane/core/runtime/text.h"
#include "kelvane/storage/engine/sqlite_store.h"

namespace kelvane::storage {

using core::Artifact;
using core::StoreStatus;

namespace {

// The column order is the index order artifactFrom reads by, from id at 0 to turn_to at 29. A new
// column has to be added here, in artifactFrom, in the upsert's column list and in save's binds,
// all at the same position.
constexpr std::string_view kArtifactColumns =
    "SELECT id, recording_id, transcript_id, template_id, template_code, template_name, template_version, "
    "provider_id, provider_type, model, kind, shape, status, content, structured, raw, language, parts, "
    "requested_at, completed_at, error, prompt_tokens, answer_tokens, cost_micros, currency, supersedes, "
    "superseded, question, turn_from, turn_to FROM artifacts";

// Enum texts that no longer parse fall back to custom, plain and queued, so an old or unknown
// value still yields an artifact instead of failing the read.
Artifact artifactFrom(const Statement& row) {
    Artifact a;
    a.id = row.text(0);
    a.recordingId = row.text(1);
    a.transcriptId = row.text(2);
    a.templateId = row.text(3);
    a.templateCode = row.text(4);
    a.templateName = row.text(5);
    // The integer columns come back as 64-bit values and are narrowed to the 32-bit fields.
    a.templateVersion = static_cast<std::int32_t>(row.integer(6));
    a.providerId = row.text(7);
    a.providerType = row.text(8);
    a.model = row.text(9);
    a.kind = core::parseArtifactKind(row.text(10)).value_or(core::ArtifactKind::custom);
    a.shape = core::parseAnswerShape(row.text(11)).value_or(core::AnswerShape::plain);
    a.status = core::parseArtifactStatus(row.text(12)).value_or(core::ArtifactStatus::queued);
    a.content = row.text(13);
    a.structured = row.text(14);
    a.raw = row.text(15);
    a.language = row.text(16);
    a.parts = static_cast<std::int32_t>(row.integer(17));
    // Times are stored as whole seconds since the epoch, so any sub-second part of a saved time is
    // not read back.
    a.requestedAt = fromSeconds(row.integer(18));
    a.completedAt = fromSeconds(row.integer(19));
    a.error = row.text(20);
    a.promptTokens = static_cast<std::int32_t>(row.integer(21));
    a.answerTokens = static_cast<std::int32_t>(row.integer(22));
    a.costMicros = row.integer(23);
    a.currency = row.text(24);
    a.supersedes = row.text(25);
    a.superseded = row.integer(26) != 0;
    a.question = row.text(27);
    a.turnFrom = static_cast<std::int32_t>(row.integer(28));
    a.turnTo = static_cast<std::int32_t>(row.integer(29));
    return a;
}

}  // namespace

// Fills a missing id and request time on the caller's own object, so after the call the caller
// holds the values that were stored.
StoreStatus SqliteStore::save(Artifact& artifact) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    if (artifact.id.empty()) artifact.id = core::makeUuid();
    // A zero count since the epoch counts as "not set" and is replaced by the current time.
    if (artifact.requestedAt.time_since_epoch().count() == 0)
        artifact.requestedAt = std::chrono::system_clock::now();
    // The statement text is built once, on the first save in the process, and reused after that.
    // upsertById decides how the second list is used.
    static const std::string upsert = upsertById("artifacts",
                                                 {"id",
                                                  "recording_id",
                                                  "transcript_id",
                                                  "template_id",
                                                  "template_code",
                                                  "template_name",
                                                  "template_version",
                                                  "provider_id",
                                                  "provider_type",
                                                  "model",
                                                  "kind",
                                                  "shape",
                                                  "status",
                                                  "content",
                                                  "structured",
                                                  "raw",
                                                  "language",
                                                  "parts",
                                                  "requested_at",
                                                  "completed_at",
                                                  "error",
                                                  "prompt_tokens",
                                                  "answer_tokens",
                                                  "cost_micros",
                                                  "currency",
                                                  "supersedes",
                                                  "superseded",
                                                  "question",
                                                  "turn_from",
                                                  "turn_to"},
                                                 {"recording_id", "requested_at"});
    // The upsert and the superseded mark run as one transaction. If either step fails, both are
    // rolled back.
    return inTransaction([&] {
        Statement write(connection_, upsert);
        // The binds follow the column list above one for one. A parts value below 1 is stored as
        // 1, so an artifact of 0 parts reads back as 1.
        int stepped = write.bind(artifact.id)
                          .bind(artifact.recordingId)
                          .bind(artifact.transcriptId)
                          .bind(artifact.templateId)
                          .bind(artifact.templateCode)
                          .bind(artifact.templateName)
                          .bind(artifact.templateVersion)
                          .bind(artifact.providerId)
                          .bind(artifact.providerType)
                          .bind(artifact.model)
                          .bind(core::toString(artifact.kind))
                          .bind(core::toString(artifact.shape))
                          .bind(core::toString(artifact.status))
                          .bind(artifact.content)
                          .bind(artifact.structured)
                          .bind(artifact.raw)
                          .bind(artifact.language)
                          .bind(std::max(artifact.parts, 1))
                          .bind(wholeSeconds(artifact.requestedAt))
                          .bind(wholeSeconds(artifact.completedAt))
                          .bind(artifact.error)
                          .bind(artifact.promptTokens)
                          .bind(artifact.answerTokens)
                          .bind(artifact.costMicros)
                          .bind(artifact.currency)
                          .bind(artifact.supersedes)
                          .bind(artifact.superseded)
                          .bind(artifact.question)
                          .bind(artifact.turnFrom)
                          .bind(artifact.turnTo)
                          .step();
        // Records the SQLite error code for lastError and returns the status it maps to.
        if (stepped != SQLITE_DONE) return remember(stepped);
        if (artifact.supersedes.empty()) return StoreStatus::ok;
        // Flags the artifact this one replaces. If the id matches no row, nothing changes and the
        // call still answers ok.
        Statement mark(connection_, "UPDATE artifacts SET superseded = 1 WHERE id = ?;");
        stepped = mark.bind(artifact.supersedes).step();
        return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
    });
}

StoreStatus SqliteStore::artifacts(const core::ArtifactQuery& query, std::vector<Artifact>& out) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    // The "WHERE 1 = 1" lets every optional filter begin with AND. The binds below follow the
    // order in which placeholders were appended. currentOnly adds a filter but no placeholder.
    std::string sql = std::string(kArtifactColumns) + " WHERE 1 = 1";
    if (!query.recordingId.empty()) sql += " AND recording_id = ?";
    if (query.kind) sql += " AND kind = ?";
    if (query.currentOnly) sql += " AND superseded = 0";
    // Newest request first. The id breaks ties between requests in the same second, so repeated
    // listings come back in the same order.
    sql += " ORDER BY requested_at DESC, id;";
    Statement read(connection_, sql);
    if (!query.recordingId.empty()) read.bind(query.recordingId);
    if (query.kind) read.bind(core::toString(*query.kind));
    return appendRows(read, out, artifactFrom);
}

StoreStatus SqliteStore::artifact(const std::string& id, Artifact& out) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    // An id that matches nothing leaves out untouched and answers missing.
    Statement read(connection_, std::string(kArtifactColumns) + " WHERE id = ?;");
    read.bind(id);
    return readRow(read, out, artifactFrom);
}

StoreStatus SqliteStore::removeArtifact(const std::string& id) {
    return removeById("DELETE FROM artifacts WHERE id = ?;", id);
}

StoreStatus SqliteStore::suggestCode(core::CodeSuggestion& suggestion) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    // The fresh id only takes effect on a first insert. On a conflict the existing row keeps its
    // own id, and suggestion.id is not updated to match it.
    if (suggestion.id.empty()) suggestion.id = core::makeUuid();
    if (suggestion.lastAt.time_since_epoch().count() == 0)
        suggestion.lastAt = std::chrono::system_clock::now();
    // Upsert keyed on (kind, code), which needs a unique constraint over that pair. The first
    // sighting stores seen = 1; each later one adds 1 and moves recording, artifact and last_at to
    // the newest sighting. Example: three calls with the same kind and code leave one row with
    // seen = 3 and the third call's recording.
    Statement write(connection_,
                    "INSERT INTO code_suggestions (id, kind, code, recording_id, artifact_id, seen, last_at) "
                    "VALUES (?, ?, ?, ?, ?, 1, ?) ON CONFLICT(kind, code) DO UPDATE SET seen = seen + 1, "
                    "recording_id = excluded.recording_id, artifact_id = excluded.artifact_id, last_at = "
                    "excluded.last_at;");
    const int stepped = write.bind(suggestion.id)
                            .bind(core::toString(suggestion.kind))
                            .bind(suggestion.code)
                            .bind(suggestion.recordingId)
                            .bind(suggestion.artifactId)
                            .bind(wholeSeconds(suggestion.lastAt))
                            .step();
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

StoreStatus SqliteStore::suggestions(core::TaxonomyKind kind, std::vector<core::CodeSuggestion>& out) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    // Most-seen codes first, and codes with equal counts in alphabetical order.
    Statement read(connection_,
                   "SELECT id, kind, code, recording_id, artifact_id, seen, last_at FROM code_suggestions "
                   "WHERE kind = ? ORDER BY seen DESC, code;");
    read.bind(core::toString(kind));
    return appendRows(read, out, [](const Statement& row) {
        core::CodeSuggestion s;
        s.id = row.text(0);
        // A kind text that does not parse falls back to category.
        s.kind = core::parseTaxonomyKind(row.text(1)).value_or(core::TaxonomyKind::category);
        s.code = row.text(2);
        s.recordingId = row.text(3);
        s.artifactId = row.text(4);
        s.seen = static_cast<std::int32_t>(row.integer(5));
        s.lastAt = fromSeconds(row.integer(6));
        return s;
    });
}

StoreStatus SqliteStore::forgetSuggestion(const std::string& code, core::TaxonomyKind kind) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    // Unlike removeById, deleting nothing here still answers ok, so forgetting an unknown code is
    // not an error.
    Statement remove(connection_, "DELETE FROM code_suggestions WHERE kind = ? AND code = ?;");
    const int stepped = remove.bind(core::toString(kind)).bind(code).step();
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

}  // namespace kelvane::storage
