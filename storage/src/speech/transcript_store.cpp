/*
 * Stores speech transcripts and their timed segments in SQLite through SqliteStore, and keeps each
 * recording's primary transcript, transcript count and content language in step with them. Public
 * methods take guard_ and return unavailable when there is no connection. The helpers
 * countTranscriptsOn, writeSegments, readSegments and readTranscript take no lock, so callers must
 * already hold guard_. save and removeTranscript run their several statements inside one
 * inTransaction call. Any step result other than the expected one is passed to remember, and that
 * result is returned. search queries a full-text table joined to segments, and only primary
 * transcripts of recordings whose deleted_at is 0 can match.
 */
#include <sqlite3.h>

#include "engine/match_expression.h"
#include "engine/rows.h"
#include "engine/statement.h"
#include "engine/time_columns.h"
#include "engine/transaction.h"
#include "kelvane/core/runtime/text.h"
#include "kelvane/storage/engine/sqlite_store.h"

namespace kelvane::storage {

using core::StoreStatus;
using core::Transcript;

namespace {

// The column order here is the positional contract for transcriptFrom, which reads index 0 as id
// up to index 16 as source. Callers append a WHERE tail that has exactly one placeholder.
constexpr std::string_view kTranscriptColumns =
    "SELECT id, recording_id, provider_id, provider_type, model, requested_language, detected_language, "
    "status, is_primary, requested_at, completed_at, error, word_count, audio_ms, cost_micros, raw_path, "
    "source FROM transcripts";

// Default source kind. save writes it when source is empty, and transcriptFrom substitutes it when
// a stored source reads back empty.
constexpr std::string_view kBatch = "batch";

// Builds a Transcript from the current row by column index, without segments. Status text that
// fails to parse becomes queued rather than an error. Times come back from whole seconds, so any
// sub-second part given to save is lost.
Transcript transcriptFrom(const Statement& row) {
    Transcript t;
    t.id = row.text(0);
    t.recording_id = row.text(1);
    t.provider_id = row.text(2);
    t.provider_type = row.text(3);
    t.model = row.text(4);
    t.requested_language = row.text(5);
    t.detected_language = row.text(6);
    t.status = core::parseTranscriptStatus(row.text(7)).value_or(core::TranscriptStatus::queued);
    t.is_primary = row.integer(8) != 0;
    t.requested_at = fromSeconds(row.integer(9));
    t.completed_at = fromSeconds(row.integer(10));
    t.error = row.text(11);
    t.word_count = static_cast<std::uint64_t>(row.integer(12));
    t.audio_ms = row.integer(13);
    t.cost_micros = row.integer(14);
    t.raw_path = row.text(15);
    t.source = row.text(16);
    if (t.source.empty()) t.source = kBatch;
    return t;
}

}  // namespace

// Recomputes the count from the transcripts table instead of adjusting it. Re-saving an existing
// id through the upsert therefore cannot double-count it, and a delete cannot drive the count
// negative. An empty recording id is a no-op returning ok. ?1 appears twice but needs only one
// bind.
StoreStatus SqliteStore::countTranscriptsOn(const std::string& recordingId) {
    if (recordingId.empty()) return StoreStatus::ok;
    Statement count(connection_,
                    "UPDATE recordings SET transcript_count = (SELECT COUNT(*) FROM transcripts WHERE "
                    "recording_id = ?1) WHERE id = ?1;");
    const int stepped = count.bind(recordingId).step();
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

// Replaces the transcript's segments wholesale: it deletes every existing row, then inserts the
// current list. An empty segments vector leaves the transcript with no segment rows. save calls
// this inside its transaction.
StoreStatus SqliteStore::writeSegments(const Transcript& transcript) {
    Statement clear(connection_, "DELETE FROM transcript_segments WHERE transcript_id = ?;");
    if (const int stepped = clear.bind(transcript.id).step(); stepped != SQLITE_DONE)
        return remember(stepped);
    Statement insert(
        connection_,
        "INSERT INTO transcript_segments (transcript_id, ordinal, start_ms, end_ms, voice, speaker, "
        "text, edited_text, confidence, words) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?);");
    for (const auto& segment : transcript.segments) {
        // Resetting lets the single prepared insert run once per segment; without it a second step
        // would not execute the statement again. Words are stored as one encoded text column.
        insert.reset();
        const int stepped = insert.bind(transcript.id)
                                .bind(segment.ordinal)
                                .bind(segment.start_ms)
                                .bind(segment.end_ms)
                                .bind(segment.voice)
                                .bind(segment.speaker)
                                .bind(segment.text)
                                .bind(segment.edited_text)
                                .bind(segment.confidence)
                                .bind(core::encodeWords(segment.words))
                                .step();
        if (stepped != SQLITE_DONE) return remember(stepped);
    }
    return StoreStatus::ok;
}

// Appends to transcript.segments in ordinal order and does not clear it first, so callers pass a
// transcript freshly filled by transcriptFrom.
StoreStatus SqliteStore::readSegments(Transcript& transcript) {
    Statement read(connection_,
                   "SELECT ordinal, start_ms, end_ms, voice, speaker, text, edited_text, confidence, words "
                   "FROM transcript_segments WHERE transcript_id = ? ORDER BY ordinal;");
    read.bind(transcript.id);
    return appendRows(read, transcript.segments, [](const Statement& row) {
        core::TranscriptSegment segment;
        segment.ordinal = static_cast<std::int32_t>(row.integer(0));
        segment.start_ms = row.integer(1);
        segment.end_ms = row.integer(2);
        segment.voice = row.text(3);
        segment.speaker = row.text(4);
        segment.text = row.text(5);
        segment.edited_text = row.text(6);
        segment.confidence = row.real(7);
        segment.words = core::decodeWords(row.text(8));
        return segment;
    });
}

// Binds key to the tail's placeholder and takes only the first row. No row gives missing, and a
// failed step goes through remember. withSegments is false where only recording_id or raw_path is
// needed.
StoreStatus SqliteStore::readTranscript(std::string_view tail, const std::string& key, Transcript& out,
                                        bool withSegments) {
    Statement read(connection_, std::string(kTranscriptColumns) + std::string(tail));
    const int stepped = read.bind(key).step();
    if (stepped == SQLITE_DONE) return StoreStatus::missing;
    if (stepped != SQLITE_ROW) return remember(stepped);
    out = transcriptFrom(read);
    return withSegments ? readSegments(out) : StoreStatus::ok;
}

// Writes the transcript back into the caller's object: an empty id gets a new UUID, and is_primary
// may be changed by the primary rules below.
StoreStatus SqliteStore::save(Transcript& transcript) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    if (transcript.id.empty()) transcript.id = core::makeUuid();
    const std::string_view status = core::toString(transcript.status);
    const std::string_view kind = transcript.source.empty() ? kBatch : std::string_view(transcript.source);

    return inTransaction([&] {
        // Realtime transcripts are never primary. A finished batch transcript not already marked
        // primary becomes primary only when no other transcript of the recording is. For example,
        // with primary A present, saving done B with is_primary false counts 1, so B stays
        // non-primary.
        if (kind == "realtime") {
            transcript.is_primary = false;
        } else if (transcript.status == core::TranscriptStatus::done && !transcript.is_primary) {
            Statement others(
                connection_,
                "SELECT COUNT(*) FROM transcripts WHERE recording_id = ? AND is_primary <> 0 AND "
                "id <> ?;");
            const int stepped = others.bind(transcript.recording_id).bind(transcript.id).step();
            if (stepped != SQLITE_ROW) return remember(stepped);
            transcript.is_primary = others.integer(0) == 0;
        }

        // Upsert keyed on id: a new id inserts a row, and an existing id overwrites every column.
        Statement write(
            connection_,
            "INSERT INTO transcripts (id, recording_id, provider_id, provider_type, model, "
            "requested_language, detected_language, status, is_primary, requested_at, completed_at, "
            "error, word_count, audio_ms, cost_micros, raw_path, source) VALUES (?, ?, ?, ?, ?, ?, ?, "
            "?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(id) DO UPDATE SET recording_id = "
            "excluded.recording_id, provider_id = excluded.provider_id, provider_type = "
            "excluded.provider_type, model = excluded.model, requested_language = "
            "excluded.requested_language, detected_language = excluded.detected_language, status = "
            "excluded.status, is_primary = excluded.is_primary, requested_at = excluded.requested_at, "
            "completed_at = excluded.completed_at, error = excluded.error, word_count = "
            "excluded.word_count, audio_ms = excluded.audio_ms, cost_micros = excluded.cost_micros, "
            "raw_path = excluded.raw_path, source = excluded.source;");
        int stepped = write.bind(transcript.id)
                          .bind(transcript.recording_id)
                          .bind(transcript.provider_id)
                          .bind(transcript.provider_type)
                          .bind(transcript.model)
                          .bind(transcript.requested_language)
                          .bind(transcript.detected_language)
                          .bind(status)
                          .bind(transcript.is_primary)
                          .bind(wholeSeconds(transcript.requested_at))
                          .bind(wholeSeconds(transcript.completed_at))
                          .bind(transcript.error)
                          .bind(static_cast<std::int64_t>(transcript.word_count))
                          .bind(transcript.audio_ms)
                          .bind(transcript.cost_micros)
                          .bind(transcript.raw_path)
                          .bind(kind)
                          .step();
        if (stepped != SQLITE_DONE) return remember(stepped);

        // Demoting runs after the write, so the recording ends with exactly this transcript as
        // primary. This also applies when the caller passed is_primary true for a transcript that
        // is not done.
        if (transcript.is_primary) {
            Statement demote(connection_,
                             "UPDATE transcripts SET is_primary = 0 WHERE recording_id = ? AND id <> ?;");
            stepped = demote.bind(transcript.recording_id).bind(transcript.id).step();
            if (stepped != SQLITE_DONE) return remember(stepped);
        }
        if (const auto written = writeSegments(transcript); written != StoreStatus::ok) return written;
        // Runs after the upsert so the recount includes this transcript.
        if (const auto counted = countTranscriptsOn(transcript.recording_id); counted != StoreStatus::ok)
            return counted;
        // The recording's content language follows only a finished primary transcript. It uses the
        // detected language, falling back to the requested one when detection is empty.
        if (transcript.is_primary && transcript.status == core::TranscriptStatus::done) {
            Statement language(connection_, "UPDATE recordings SET content_language = ? WHERE id = ?;");
            stepped = language
                          .bind(transcript.detected_language.empty() ? transcript.requested_language
                                                                     : transcript.detected_language)
                          .bind(transcript.recording_id)
                          .step();
            if (stepped != SQLITE_DONE) return remember(stepped);
        }
        return StoreStatus::ok;
    });
}

// Appends without clearing out and without segments, newest requested first, with ties broken by
// descending id.
StoreStatus SqliteStore::transcripts(const std::string& recordingId, std::vector<Transcript>& out) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    Statement read(connection_, std::string(kTranscriptColumns) +
                                    " WHERE recording_id = ? ORDER BY requested_at DESC, id DESC;");
    read.bind(recordingId);
    return appendRows(read, out, transcriptFrom);
}

StoreStatus SqliteStore::transcript(const std::string& id, Transcript& out) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    return readTranscript(" WHERE id = ?;", id, out, true);
}

StoreStatus SqliteStore::primaryTranscript(const std::string& recordingId, Transcript& out) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    // Returns missing when the recording has no primary transcript. Segments are loaded.
    return readTranscript(" WHERE recording_id = ? AND is_primary <> 0 LIMIT 1;", recordingId, out, true);
}

// Looks the transcript up first to learn its recording and to return missing for an unknown id. It
// then clears every primary flag on that recording before setting this one, inside a transaction
// so a failure leaves the flags unchanged.
StoreStatus SqliteStore::makePrimary(const std::string& id) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    Transcript found;
    if (const auto read = readTranscript(" WHERE id = ?;", id, found, false); read != StoreStatus::ok)
        return read;
    return inTransaction([&] {
        Statement clear(connection_, "UPDATE transcripts SET is_primary = 0 WHERE recording_id = ?;");
        int stepped = clear.bind(found.recording_id).step();
        if (stepped != SQLITE_DONE) return remember(stepped);
        Statement mark(connection_, "UPDATE transcripts SET is_primary = 1 WHERE id = ?;");
        stepped = mark.bind(id).step();
        return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
    });
}

StoreStatus SqliteStore::removeTranscript(const std::string& id, std::vector<std::string>& files) {
    // out is emptied before the lock and connection checks, so it is empty on every failure path.
    files.clear();
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    Transcript found;
    if (const auto read = readTranscript(" WHERE id = ?;", id, found, false); read != StoreStatus::ok)
        return read;
    const auto removed = inTransaction([&] {
        // Segment rows are deleted before their transcript row, and both are keyed by the same id.
        for (const char* sql : {"DELETE FROM transcript_segments WHERE transcript_id = ?;",
                                "DELETE FROM transcripts WHERE id = ?;"}) {
            Statement remove(connection_, sql);
            if (const int stepped = remove.bind(id).step(); stepped != SQLITE_DONE) return remember(stepped);
        }
        // When the deleted transcript was primary and no primary remains, the earliest-requested
        // done transcript takes over, with ties broken by id. If none is done, the recording is
        // left without a primary. The NOT EXISTS guard makes this a no-op when another primary
        // survives.
        Statement handOn(
            connection_,
            "UPDATE transcripts SET is_primary = 1 WHERE id = (SELECT id FROM transcripts WHERE "
            "recording_id = ?1 AND status = 'done' ORDER BY requested_at, id LIMIT 1) AND NOT EXISTS "
            "(SELECT 1 FROM transcripts WHERE recording_id = ?1 AND is_primary <> 0);");
        if (const int stepped = handOn.bind(found.recording_id).step(); stepped != SQLITE_DONE)
            return remember(stepped);
        return countTranscriptsOn(found.recording_id);
    });
    // The raw file path is reported only after the rows are gone, so the caller never deletes a
    // file whose transcript still exists.
    if (removed == StoreStatus::ok && !found.raw_path.empty()) files.push_back(found.raw_path);
    return removed;
}

StoreStatus SqliteStore::search(const core::TranscriptSearch& question,
                                std::vector<core::TranscriptHit>& out) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    // An input that yields no match expression returns ok with no hits appended.
    const std::string expression = matchExpression(question.text);
    if (expression.empty()) return StoreStatus::ok;
    std::string sql =
        "SELECT t.recording_id, s.transcript_id, s.ordinal, s.start_ms, s.voice, "
        "snippet(transcript_search, 0, char(2), char(3), '…', 24) FROM transcript_search "
        "JOIN transcript_segments s ON s.rowid = transcript_search.rowid "
        "JOIN transcripts t ON t.id = s.transcript_id JOIN recordings r ON r.id = t.recording_id "
        "WHERE transcript_search MATCH ? AND t.is_primary <> 0 AND r.deleted_at = 0";
    if (!question.recording_id.empty()) sql += " AND t.recording_id = ?";
    sql += " ORDER BY rank LIMIT ?;";
    Statement read(connection_, sql);
    // Binds must follow placeholder order: the expression, then the optional recording id, then
    // the limit.
    read.bind(expression);
    if (!question.recording_id.empty()) read.bind(question.recording_id);
    read.bind(question.limit);
    return appendRows(read, out, [](const Statement& row) {
        core::TranscriptHit hit;
        hit.recording_id = row.text(0);
        hit.transcript_id = row.text(1);
        hit.ordinal = static_cast<std::int32_t>(row.integer(2));
        hit.start_ms = row.integer(3);
        hit.voice = row.text(4);
        hit.snippet = row.text(5);
        return hit;
    });
}

// Lists the distinct spoken languages of primary transcripts in sorted order, preferring detected
// over requested. Empty values are skipped. out is cleared before locking, so it is empty on the
// unavailable path too.
StoreStatus SqliteStore::transcriptLanguages(std::vector<std::string>& out) {
    out.clear();
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    Statement read(
        connection_,
        "SELECT DISTINCT CASE WHEN detected_language <> '' THEN detected_language ELSE "
        "requested_language END AS spoken FROM transcripts WHERE is_primary <> 0 ORDER BY spoken;");
    int stepped = SQLITE_OK;
    while ((stepped = read.step()) == SQLITE_ROW)
        if (auto language = read.text(0); !language.empty()) out.push_back(std::move(language));
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

}  // namespace kelvane::storage
