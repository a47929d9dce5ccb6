/*
 * Keeps call recordings in SQLite with their legs, stems, tags, red flags and access log. save
 * upserts the row, replaces its legs and stems and recounts the calls involved, all in one write
 * transaction. recordings turns a RecordingQuery into a filtered, paged statement, then
 * readChildren fills every listed recording's children with one statement per kind, bound to a
 * JSON array of ids. Removal blanks the row and detaches its dependants, while dropAudio and
 * dropStems only mark audio gone; all three return file paths for the caller to delete. Public
 * methods take the store's lock; the helpers they call expect it held and a connection open.
 */
#include <sqlite3.h>

#include <array>
#include <unordered_map>

#include "kelvane/core/runtime/text.h"
#include "kelvane/storage/engine/sqlite_store.h"
#include "engine/match_expression.h"
#include "engine/statement.h"
#include "engine/time_columns.h"
#include "engine/transaction.h"

namespace kelvane::storage {

using core::Recording;
using core::StoreStatus;

namespace {

// recordingFrom reads by position in this order: 0 is id, 8 is number_key (only filtered on, never
// read back), 32 is seance_id. A column added here needs its index in recordingFrom, and one that
// save writes also goes into kWrittenColumns and save's binds.
constexpr std::string_view kColumnList =
    "id, source, account_id, direction, started_at, duration_ms, party_count, remote_number, number_key, "
    "remote_uri, remote_name, file_path, format, sample_rate, channels, channel_layout, bytes, has_gaps, "
    "consent, consent_at, pinned, category_code, super_summary, content_language, red_flag_count, "
    "transcript_count, created_at, updated_at, deleted_at, score, title, unfinished, seance_id";
// Must equal the number of names in kColumnList; recordingsByRowid appends its place column right
// after them, so this is also that column's index.
constexpr int kColumnCount = 33;

// Left without WHERE or semicolon so callers append their own clauses.
std::string recordingColumns() {
    return "SELECT " + std::string(kColumnList) + " FROM recordings";
}

// Rows by their rowids, given as one JSON array, each with its place in the array after the columns.
const std::string& recordingsByRowid() {
    // Built once on first use. json_each yields each element with its 0-based index as key, so for
    // [42,7] rowid 42 comes back with place 0 and rowid 7 with place 1; a rowid with no recording
    // gives no row. The join promises no order, hence the place column.
    static const std::string sql =
        "SELECT " + std::string(kColumnList) +
        ", listed.place FROM (SELECT key AS place, value AS listed_rowid FROM json_each(?)) AS listed CROSS "
        "JOIN recordings ON recordings.rowid = listed.listed_rowid;";
    return sql;
}

// Every column a save writes, in the table's order; transcript_count is the transcript store's.
constexpr std::array<std::string_view, 32> kWrittenColumns = {"id",
                                                              "source",
                                                              "account_id",
                                                              "direction",
                                                              "started_at",
                                                              "duration_ms",
                                                              "party_count",
                                                              "remote_number",
                                                              "number_key",
                                                              "remote_uri",
                                                              "remote_name",
                                                              "file_path",
                                                              "format",
                                                              "sample_rate",
                                                              "channels",
                                                              "channel_layout",
                                                              "bytes",
                                                              "has_gaps",
                                                              "consent",
                                                              "consent_at",
                                                              "pinned",
                                                              "category_code",
                                                              "super_summary",
                                                              "content_language",
                                                              "red_flag_count",
                                                              "created_at",
                                                              "updated_at",
                                                              "deleted_at",
                                                              "score",
                                                              "title",
                                                              "unfinished",
                                                              "seance_id"};

// Same shape as upsertById, over kWrittenColumns: 32 placeholders in list order, and on a
// conflicting id every column but id takes the new value. transcript_count is not in the list, so
// a save never writes it. For just id and source the text would be INSERT INTO recordings (id,
// source) VALUES (?, ?) ON CONFLICT(id) DO UPDATE SET source = excluded.source;
std::string upsertText() {
    std::string columns;
    std::string values;
    std::string updates;
    for (auto column : kWrittenColumns) {
        if (!columns.empty()) {
            columns += ", ";
            values += ", ";
        }
        columns += column;
        values += '?';
        // id is inserted but kept out of the update list, being the conflict key.
        if (column == "id") continue;
        if (!updates.empty()) updates += ", ";
        updates += std::string(column) + " = excluded." + std::string(column);
    }
    return "INSERT INTO recordings (" + columns + ") VALUES (" + values + ") ON CONFLICT(id) DO UPDATE SET " +
           updates + ";";
}

// Zero ticks since the epoch means unset: a default-constructed time point holds it, and
// fromSeconds(0) gives it back for a column stored as 0.
bool recordingStoreIsSet(std::chrono::system_clock::time_point time) {
    return time.time_since_epoch().count() != 0;
}

// Reads a row laid out as kColumnList. Text that names no known source, direction or consent
// posture falls back to native, outgoing and announce instead of failing. Column 8 is skipped,
// being derived from remote_number on each save. Children stay empty until readChildren fills
// them.
Recording recordingFrom(const Statement& row) {
    Recording r;
    r.id = row.text(0);
    r.source = core::parseRecordingSource(row.text(1)).value_or(core::RecordingSource::native);
    r.account_id = row.text(2);
    r.direction = core::parseCallDirection(row.text(3)).value_or(core::CallDirection::outgoing);
    r.started_at = fromSeconds(row.integer(4));
    r.duration_ms = row.integer(5);
    r.party_count = static_cast<std::int32_t>(row.integer(6));
    r.remote_number = row.text(7);
    r.remote_uri = row.text(9);
    r.remote_name = row.text(10);
    r.file_path = row.text(11);
    r.format = row.text(12);
    r.sample_rate = static_cast<std::uint32_t>(row.integer(13));
    r.channels = static_cast<std::uint32_t>(row.integer(14));
    r.channel_layout = row.text(15);
    r.bytes = static_cast<std::uint64_t>(row.integer(16));
    r.has_gaps = row.integer(17) != 0;
    r.consent = core::parseConsentPosture(row.text(18)).value_or(core::ConsentPosture::announce);
    r.consent_at = fromSeconds(row.integer(19));
    r.pinned = row.integer(20) != 0;
    r.category_code = row.text(21);
    r.super_summary = row.text(22);
    r.content_language = row.text(23);
    r.red_flag_count = static_cast<std::uint32_t>(row.integer(24));
    r.transcript_count = static_cast<std::int32_t>(row.integer(25));
    r.created_at = fromSeconds(row.integer(26));
    r.updated_at = fromSeconds(row.integer(27));
    r.deleted_at = fromSeconds(row.integer(28));
    r.score = static_cast<std::int32_t>(row.integer(29));
    r.title = row.text(30);
    r.unfinished = row.integer(31) != 0;
    r.seance_id = row.text(32);
    return r;
}

// Columns are id, recording_id, what, detail, at, as accessLog selects them. The stored word is
// compared with the text of created, exported, deleted and expired; any other word is taken as
// played.
core::AccessEntry accessFrom(const Statement& row) {
    core::AccessEntry entry;
    entry.id = row.text(0);
    entry.recording_id = row.text(1);
    const std::string what = row.text(2);
    entry.what = core::RecordingAccess::played;
    for (auto access : {core::RecordingAccess::created, core::RecordingAccess::exported,
                        core::RecordingAccess::deleted, core::RecordingAccess::expired})
        if (what == core::toString(access)) entry.what = access;
    entry.detail = row.text(3);
    entry.at = fromSeconds(row.integer(4));
    return entry;
}

// Checked before each listing: once the cache holds more than 32 statements, the next recordings
// call finalizes them all and the cache refills from empty.
constexpr std::size_t kMostKeptStatements = 32;

// The tables a listing may use that only some collections declare.
struct ListingTables {
    bool artifacts = false;
    bool transcripts = false;
    bool transcriptSearch = false;
    bool artifactSearch = false;
    // The indexed text search needs both recordingSearch and callSearch; lacking either, it falls
    // back to LIKE over every row.
    bool recordingSearch = false;
    bool callSearch = false;
};

// names comes from tables(); its transparent comparator lets count take the literals without
// building strings.
ListingTables listingTables(const std::set<std::string, std::less<>>& names) {
    ListingTables present;
    present.artifacts = names.count("artifacts") > 0;
    present.transcripts = names.count("transcripts") > 0;
    present.transcriptSearch = names.count("transcript_search") > 0;
    present.artifactSearch = names.count("artifact_search") > 0;
    present.recordingSearch = names.count("recording_search") > 0;
    present.callSearch = names.count("recording_call_search") > 0;
    return present;
}

// The recordings' ids as one JSON array for json_each: one bound value however many there are, so that
// the statement's text stays the same.
std::string idArray(const std::vector<Recording>& recordings) {
    std::string json(1, '[');
    for (const auto& r : recordings) {
        if (json.size() > 1) json += ',';
        json += '"';
        for (const char c : r.id) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                json += '\\';
                json += c;
            } else if (byte < 0x20) {
                constexpr char kHex[] = "0123456789abcdef";
                json += "\\u00";
                json += kHex[byte >> 4];
                json += kHex[byte & 0xf];
            } else {
                json += c;
            }
        }
        json += '"';
    }
    json += ']';
    return json;
}

// Ids are unique in a list; the map lives no longer than the list it points into.
using RecordingsById = std::unordered_map<std::string, Recording*>;

// Holds pointers into the vector's elements, so the vector must not grow, shrink or move while the
// map is in use; readChildren only appends to each element's own child vectors. For a repeated id
// emplace keeps the first element.
RecordingsById recordingsById(std::vector<Recording>& recordings) {
    RecordingsById byId;
    for (auto& r : recordings) byId.emplace(r.id, &r);
    return byId;
}

// Rows for an id not in the map go into none, a scratch recording the caller discards, instead of
// failing the read.
Recording& owner(const RecordingsById& byId, const std::string& id, Recording& none) {
    const auto found = byId.find(id);
    return found != byId.end() ? *found->second : none;
}

// A stem still has a file to delete when it has a path and dropped_at is zero.
bool isLive(const core::RecordingStem& stem) {
    return !recordingStoreIsSet(stem.dropped_at) && !stem.file_path.empty();
}

}  // namespace

// Replaces the legs outright: all stored legs are deleted, then each leg in the list is inserted;
// an empty list leaves none. The first failing step's status is returned at once for the
// surrounding transaction to roll back. number_key is computed from the leg's number, as save does
// for the recording.
StoreStatus SqliteStore::writeLegs(const Recording& recording) {
    Statement clear(connection_, "DELETE FROM recording_calls WHERE recording_id = ?;");
    if (const int stepped = clear.bind(recording.id).step(); stepped != SQLITE_DONE) return remember(stepped);
    Statement insert(connection_,
                     "INSERT INTO recording_calls (recording_id, call_id, joined_ms, left_ms, remote_number, "
                     "number_key, remote_uri, remote_name) VALUES (?, ?, ?, ?, ?, ?, ?, ?);");
    for (const auto& leg : recording.legs) {
        // Clears bindings and the bind position; otherwise the second leg's first bind would go to
        // placeholder 9, which does not exist, and fail.
        insert.reset();
        const int stepped = insert.bind(recording.id)
                                .bind(leg.call_id)
                                .bind(leg.joined_ms)
                                .bind(leg.left_ms)
                                .bind(leg.remote_number)
                                .bind(core::numberKey(leg.remote_number))
                                .bind(leg.remote_uri)
                                .bind(leg.remote_name)
                                .step();
        if (stepped != SQLITE_DONE) return remember(stepped);
    }
    return StoreStatus::ok;
}

// Works as writeLegs does, but a stem without an id gets a new UUID in the caller's object, so the
// stored id and the held id match. dropped_at is stored as whole seconds, zero when never set.
StoreStatus SqliteStore::writeStems(Recording& recording) {
    Statement clear(connection_, "DELETE FROM recording_stems WHERE recording_id = ?;");
    if (const int stepped = clear.bind(recording.id).step(); stepped != SQLITE_DONE) return remember(stepped);
    Statement insert(
        connection_,
        "INSERT INTO recording_stems (id, recording_id, call_id, file_path, offset_ms, duration_ms, "
        "bytes, remote_number, remote_name, dropped_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?);");
    for (auto& stem : recording.stems) {
        if (stem.id.empty()) stem.id = core::makeUuid();
        insert.reset();
        const int stepped = insert.bind(stem.id)
                                .bind(recording.id)
                                .bind(stem.call_id)
                                .bind(stem.file_path)
                                .bind(stem.offset_ms)
                                .bind(stem.duration_ms)
                                .bind(static_cast<std::int64_t>(stem.bytes))
                                .bind(stem.remote_number)
                                .bind(stem.remote_name)
                                .bind(wholeSeconds(stem.dropped_at))
                                .step();
        if (stepped != SQLITE_DONE) return remember(stepped);
    }
    return StoreStatus::ok;
}

// Gives a new recording an id, keeps an earlier created_at and stamps updated_at with now, all on
// the caller's object before the transaction begins, so those values remain whatever the outcome.
// One write transaction then upserts the row, replaces legs and stems, and recounts every call
// involved.
StoreStatus SqliteStore::save(Recording& recording) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    if (recording.id.empty()) recording.id = core::makeUuid();
    const auto now = std::chrono::system_clock::now();
    if (!recordingStoreIsSet(recording.created_at)) recording.created_at = now;
    recording.updated_at = now;

    return inTransaction([&] {
        // The calls it names now and the calls it named before both change their count.
        std::vector<std::string> recount;
        for (const auto& leg : recording.legs) recount.push_back(leg.call_id);
        {
            // Read before writeLegs deletes these rows, so a call this recording no longer names
            // is still recounted. A call named before and now appears twice in recount and is
            // counted twice.
            Statement before(connection_, "SELECT call_id FROM recording_calls WHERE recording_id = ?;");
            before.bind(recording.id);
            int stepped = SQLITE_ROW;
            while ((stepped = before.step()) == SQLITE_ROW) recount.push_back(before.text(0));
            if (stepped != SQLITE_DONE) return remember(stepped);
        }

        // Binds follow kWrittenColumns one for one, 32 values; times go in as whole seconds, enums
        // as their text, booleans as 0 or 1.
        Statement write(connection_, upsertText());
        const int stepped = write.bind(recording.id)
                                .bind(core::toString(recording.source))
                                .bind(recording.account_id)
                                .bind(core::toString(recording.direction))
                                .bind(wholeSeconds(recording.started_at))
                                .bind(recording.duration_ms)
                                .bind(recording.party_count)
                                .bind(recording.remote_number)
                                .bind(core::numberKey(recording.remote_number))
                                .bind(recording.remote_uri)
                                .bind(recording.remote_name)
                                .bind(recording.file_path)
                                .bind(recording.format)
                                .bind(static_cast<std::int64_t>(recording.sample_rate))
                                .bind(static_cast<std::int64_t>(recording.channels))
                                .bind(recording.channel_layout)
                                .bind(static_cast<std::int64_t>(recording.bytes))
                                .bind(recording.has_gaps)
                                .bind(core::toString(recording.consent))
                                .bind(wholeSeconds(recording.consent_at))
                                .bind(recording.pinned)
                                .bind(recording.category_code)
                                .bind(recording.super_summary)
                                .bind(recording.content_language)
                                .bind(static_cast<std::int64_t>(recording.red_flag_count))
                                .bind(wholeSeconds(recording.created_at))
                                .bind(wholeSeconds(recording.updated_at))
                                .bind(wholeSeconds(recording.deleted_at))
                                .bind(recording.score)
                                .bind(recording.title)
                                .bind(recording.unfinished)
                                .bind(recording.seance_id)
                                .step();
        if (stepped != SQLITE_DONE) return remember(stepped);
        if (const auto legs = writeLegs(recording); legs != StoreStatus::ok) return legs;
        if (const auto stems = writeStems(recording); stems != StoreStatus::ok) return stems;
        // Recounting follows the leg writes, so each count already sees this recording's new legs.
        for (const auto& callId : recount)
            if (const auto counted = countRecordingsOn(callId); counted != StoreStatus::ok) return counted;
        return StoreStatus::ok;
    });
}

// Every query binds the same JSON array of ids, so each statement's text is fixed however long the
// list and can stay kept. An empty list returns ok without touching the database. Children are
// appended, so recordings should arrive with empty child lists, as recordingFrom leaves them.
StoreStatus SqliteStore::readChildren(std::vector<Recording>& recordings) {
    if (recordings.empty()) return StoreStatus::ok;
    const std::string ids = idArray(recordings);
    const auto byId = recordingsById(recordings);
    Recording none;

    // Equal times keep the order of the call's id for legs and of saving for stems.
    Statement legs = kept(
        "SELECT c.recording_id, c.call_id, c.joined_ms, c.left_ms, c.remote_number, c.remote_uri, "
        "c.remote_name FROM json_each(?) AS listed CROSS JOIN recording_calls c ON c.recording_id = "
        "listed.value ORDER BY c.joined_ms, c.call_id;");
    legs.bind(ids);
    int stepped = SQLITE_ROW;
    // The ORDER BY runs over all listed recordings at once, but rows are appended in that order,
    // so each recording's own legs end up sorted the same way.
    while ((stepped = legs.step()) == SQLITE_ROW)
        owner(byId, legs.text(0), none)
            .legs.push_back(
                {legs.text(1), legs.integer(2), legs.integer(3), legs.text(4), legs.text(5), legs.text(6)});
    if (stepped != SQLITE_DONE) return remember(stepped);

    // Dropped stems are listed too; isLive tells them apart.
    Statement stems = kept(
        "SELECT s.recording_id, s.id, s.call_id, s.file_path, s.offset_ms, s.duration_ms, s.bytes, "
        "s.remote_number, s.remote_name, s.dropped_at FROM json_each(?) AS listed CROSS JOIN recording_stems "
        "s "
        "ON s.recording_id = listed.value ORDER BY s.offset_ms, s.rowid;");
    stems.bind(ids);
    while ((stepped = stems.step()) == SQLITE_ROW) {
        core::RecordingStem stem;
        stem.id = stems.text(1);
        stem.call_id = stems.text(2);
        stem.file_path = stems.text(3);
        stem.offset_ms = stems.integer(4);
        stem.duration_ms = stems.integer(5);
        stem.bytes = static_cast<std::uint64_t>(stems.integer(6));
        stem.remote_number = stems.text(7);
        stem.remote_name = stems.text(8);
        stem.dropped_at = fromSeconds(stems.integer(9));
        owner(byId, stems.text(0), none).stems.push_back(std::move(stem));
    }
    if (stepped != SQLITE_DONE) return remember(stepped);

    // Shared by tags and red flags: codes names the vector of the recording that receives the
    // second column.
    auto readCodes = [&](std::string_view sql, std::vector<std::string> Recording::*codes) {
        Statement read = kept(sql);
        read.bind(ids);
        int coded = SQLITE_ROW;
        while ((coded = read.step()) == SQLITE_ROW)
            (owner(byId, read.text(0), none).*codes).push_back(read.text(1));
        return coded == SQLITE_DONE ? StoreStatus::ok : remember(coded);
    };
    if (const auto tags = readCodes(
            "SELECT t.recording_id, t.tag_code FROM json_each(?) AS listed CROSS JOIN recording_tags t ON "
            "t.recording_id = listed.value ORDER BY t.tag_code;",
            &Recording::tags);
        tags != StoreStatus::ok)
        return tags;
    // Dismissed flags are left out, and GROUP BY turns several open flags with one code into a
    // single entry per recording.
    return readCodes(
        "SELECT f.recording_id, f.flag_code FROM json_each(?) AS listed CROSS JOIN red_flags f ON "
        "f.recording_id = listed.value WHERE f.dismissed = 0 GROUP BY f.recording_id, f.flag_code "
        "ORDER BY f.flag_code;",
        &Recording::red_flags);
}

// In the order of `rowids`, all of which are read in the same transaction that found them.
StoreStatus SqliteStore::readRowsOf(const std::vector<std::int64_t>& rowids, std::vector<Recording>& out) {
    // No rowids returns ok at once. The rowids go in as one JSON array of integers, such as
    // [42,7], and out is sized to match, so each row lands at the place json_each gives it and the
    // page keeps the order it was found in. A rowid matching no row leaves a default Recording in
    // its slot.
    if (rowids.empty()) return StoreStatus::ok;
    std::string listed(1, '[');
    for (const auto rowid : rowids) {
        if (listed.size() > 1) listed += ',';
        listed += std::to_string(rowid);
    }
    listed += ']';
    out.resize(rowids.size());
    Statement read = kept(recordingsByRowid());
    read.bind(listed);
    int stepped = SQLITE_ROW;
    while ((stepped = read.step()) == SQLITE_ROW) {
        const auto place = static_cast<std::size_t>(read.integer(kColumnCount));
        if (place < out.size()) out[place] = recordingFrom(read);
    }
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

// out is cleared first, also when the store is closed. Listing and child reads run in one read
// transaction, so rows and their children come from one snapshot.
StoreStatus SqliteStore::recordings(const core::RecordingQuery& query, std::vector<Recording>& out) {
    std::lock_guard lock(guard_);
    out.clear();
    if (connection_ == nullptr) return StoreStatus::unavailable;
    // Each shape of query keeps its statement; a long run of different shapes starts afresh.
    if (kept_.size() > kMostKeptStatements) forgetKept();
    // forgetKept runs only here, between listings, while no kept Statement is alive; a live one
    // would otherwise reset a statement already finalized.
    return inReadTransaction([&] { return readRecordings(query, out); });
}

// Turns the query into WHERE clauses, then binds values in the same order; only clauses with a ?
// bind anything. A filter needing a table this database lacks becomes a constant: generated true
// matches no rows and false all, and a language filter matches none.
StoreStatus SqliteStore::readRecordings(const core::RecordingQuery& query, std::vector<Recording>& out) {
    // Tables of collections this database never declared hold nothing.
    const ListingTables present = listingTables(tables());
    const bool artifacts = query.generated && present.artifacts;
    const bool transcripts = !query.language.empty() && present.transcripts;
    // An empty expression turns off the full-text branches; the LIKE search still runs.
    const std::string expression = query.text.empty() ? std::string() : matchExpression(query.text);
    const bool searchTranscripts = !expression.empty() && present.transcriptSearch;
    const bool searchArtifacts = !expression.empty() && present.artifactSearch;

    std::vector<std::string> clauses;
    // Blanked recordings carry a nonzero deleted_at, so this hides them unless asked for.
    if (!query.include_deleted) clauses.emplace_back("deleted_at = 0");
    if (!query.number_key.empty()) clauses.emplace_back("number_key = ?");
    if (!query.call_id.empty())
        clauses.emplace_back("id IN (SELECT recording_id FROM recording_calls WHERE call_id = ?)");
    if (query.source) clauses.emplace_back("source = ?");
    // from is inclusive and until exclusive, both truncated to whole seconds: a from of 100.9 s
    // becomes 100, so a call stored at 100 matches.
    if (query.from) clauses.emplace_back("started_at >= ?");
    if (query.until) clauses.emplace_back("started_at < ?");
    if (query.direction) clauses.emplace_back("direction = ?");
    // Each optional bool filters only when set; true and false pick opposite conditions.
    if (query.pinned) clauses.emplace_back(*query.pinned ? "pinned <> 0" : "pinned = 0");
    if (query.conference) clauses.emplace_back(*query.conference ? "party_count > 1" : "party_count <= 1");
    if (query.transcribed)
        clauses.emplace_back(*query.transcribed ? "transcript_count > 0" : "transcript_count = 0");
    if (query.generated) {
        if (artifacts)
            clauses.emplace_back(
                std::string(*query.generated ? "" : "NOT ") +
                "EXISTS (SELECT 1 FROM artifacts WHERE artifacts.recording_id = recordings.id "
                "AND artifacts.status = 'done')");
        else
            clauses.emplace_back(*query.generated ? "0" : "1");
    }
    const bool byLanguage = !query.language.empty() && transcripts;
    // A transcript's detected language wins; its requested language counts only when none was
    // detected.
    if (!query.language.empty())
        clauses.emplace_back(byLanguage
                                 ? "id IN (SELECT recording_id FROM transcripts WHERE is_primary <> 0 AND "
                                   "(detected_language = ? OR (detected_language = '' AND "
                                   "requested_language = ?)))"
                                 : "0");
    if (!query.category_code.empty()) clauses.emplace_back("category_code = ?");
    if (!query.tag_code.empty())
        clauses.emplace_back("id IN (SELECT recording_id FROM recording_tags WHERE tag_code = ?)");
    if (!query.red_flag_code.empty())
        clauses.emplace_back(
            "id IN (SELECT recording_id FROM red_flags WHERE flag_code = ? AND dismissed = 0)");
    if (query.flagged) clauses.emplace_back(*query.flagged ? "red_flag_count > 0" : "red_flag_count = 0");
    // The user's text is a LIKE pattern as typed: '%' and '_' in it are wildcards.
    const std::string pattern = query.text.empty() ? std::string() : "%" + core::casefolded(query.text) + "%";
    std::vector<std::string> textValues;
    bool indexed = false;
    if (!query.text.empty()) {
        // With the substring indexes the pattern is tried only on the rows they hold for it (every row
        // it matches is among them), and each way of finding a recording names its rows.
        const std::string substrings = substringExpression(pattern);
        std::string text;
        // Indexed search needs a non-empty substring expression and both the recording and call
        // search tables; otherwise every row is scanned with LIKE.
        indexed = !substrings.empty() && present.recordingSearch && present.callSearch;
        if (indexed) {
            // The index only proposes candidates; the LIKE rechecks keep the rows the pattern
            // truly matches. UNION ALL may name a rowid several times, which does not matter
            // inside IN.
            text =
                "rowid IN (SELECT r.rowid FROM recording_search JOIN recordings r ON r.rowid = "
                "recording_search.rowid WHERE recording_search MATCH ? AND (casefold(r.remote_name) LIKE ? "
                "OR "
                "casefold(r.remote_number) LIKE ? OR casefold(r.super_summary) LIKE ? OR "
                "casefold(r.category_code) LIKE ?) "
                "UNION ALL SELECT r.rowid FROM recording_call_search JOIN recording_calls c ON c.rowid = "
                "recording_call_search.rowid JOIN recordings r ON r.id = c.recording_id WHERE "
                "recording_call_search MATCH ? AND (casefold(c.remote_name) LIKE ? OR "
                "casefold(c.remote_number) "
                "LIKE ?)";
            // Eight values for the eight placeholders above, in order: MATCH, four LIKEs, MATCH,
            // two LIKEs.
            textValues = {substrings, pattern, pattern, pattern, pattern, substrings, pattern, pattern};
            // Transcript and artifact branches match the full-text expression alone, with no LIKE
            // recheck.
            if (searchTranscripts) {
                text +=
                    " UNION ALL SELECT r.rowid FROM transcript_search JOIN transcript_segments s ON s.rowid "
                    "= "
                    "transcript_search.rowid JOIN transcripts t ON t.id = s.transcript_id JOIN recordings r "
                    "ON "
                    "r.id = t.recording_id WHERE transcript_search MATCH ?";
                textValues.push_back(expression);
            }
            if (searchArtifacts) {
                text +=
                    " UNION ALL SELECT r.rowid FROM artifact_search JOIN artifacts a ON a.rowid = "
                    "artifact_search.rowid JOIN recordings r ON r.id = a.recording_id WHERE artifact_search "
                    "MATCH ?";
                textValues.push_back(expression);
            }
        } else {
            // The pattern is tried on every row's four columns and on its legs' names and numbers.
            text =
                "(casefold(remote_name) LIKE ? OR casefold(remote_number) LIKE ? OR casefold(super_summary) "
                "LIKE ? OR casefold(category_code) LIKE ? OR id IN (SELECT recording_id FROM recording_calls "
                "WHERE casefold(remote_name) LIKE ? OR casefold(remote_number) LIKE ?)";
            textValues.assign(6, pattern);
            if (searchTranscripts) {
                text +=
                    " OR id IN (SELECT t.recording_id FROM transcript_search JOIN transcript_segments s ON "
                    "s.rowid = transcript_search.rowid JOIN transcripts t ON t.id = s.transcript_id WHERE "
                    "transcript_search MATCH ?)";
                textValues.push_back(expression);
            }
            if (searchArtifacts) {
                text +=
                    " OR id IN (SELECT a.recording_id FROM artifact_search JOIN artifacts a ON a.rowid = "
                    "artifact_search.rowid WHERE artifact_search MATCH ?)";
                textValues.push_back(expression);
            }
        }
        // Closes either the rowid IN list or the OR group opened above.
        clauses.push_back(text + ")");
    }

    // A search through the indexes finds its rows in no order: they are sorted by their keys alone,
    // and only the page's rows are read whole.
    std::string sql = indexed ? std::string("SELECT rowid FROM recordings") : recordingColumns();
    for (std::size_t i = 0; i < clauses.size(); ++i) sql += (i == 0 ? " WHERE " : " AND ") + clauses[i];
    // Newest first; rowid orders calls started in the same second, so paging stays stable.
    sql += " ORDER BY started_at DESC, rowid DESC";
    // A limit of zero means all rows; the offset applies only with a limit.
    if (query.limit != 0) sql += " LIMIT ? OFFSET ?";
    sql += ';';

    // Bound in the order of the clauses above.
    Statement read = kept(sql);
    // Constant clauses bind nothing, and byLanguage binds the language twice, for detected and
    // requested.
    if (!query.number_key.empty()) read.bind(query.number_key);
    if (!query.call_id.empty()) read.bind(query.call_id);
    if (query.source) read.bind(core::toString(*query.source));
    if (query.from) read.bind(wholeSeconds(*query.from));
    if (query.until) read.bind(wholeSeconds(*query.until));
    if (query.direction) read.bind(core::toString(*query.direction));
    if (byLanguage) read.bind(query.language).bind(query.language);
    if (!query.category_code.empty()) read.bind(query.category_code);
    if (!query.tag_code.empty()) read.bind(query.tag_code);
    if (!query.red_flag_code.empty()) read.bind(query.red_flag_code);
    // Text values come after the other filters because the text clause is the last one pushed.
    for (const auto& value : textValues) read.bind(value);
    if (query.limit != 0) read.bind(query.limit).bind(query.offset);

    int stepped = SQLITE_ROW;
    // The indexed query returns only the page's rowids, in order; readRowsOf then reads those rows
    // whole in the same read transaction.
    if (indexed) {
        std::vector<std::int64_t> rowids;
        while ((stepped = read.step()) == SQLITE_ROW) rowids.push_back(read.integer(0));
        if (stepped != SQLITE_DONE) return remember(stepped);
        if (const auto rows = readRowsOf(rowids, out); rows != StoreStatus::ok) return rows;
    } else {
        while ((stepped = read.step()) == SQLITE_ROW) out.push_back(recordingFrom(read));
        if (stepped != SQLITE_DONE) return remember(stepped);
    }
    return readChildren(out);
}

// Returns missing when no row has the id; a blanked row is still returned. The statement is
// prepared each call, not kept, and children come through readChildren by way of a one-element
// vector.
StoreStatus SqliteStore::recording(const std::string& id, Recording& out) {
    std::lock_guard lock(guard_);
    out = Recording{};
    if (connection_ == nullptr) return StoreStatus::unavailable;
    {
        Statement read(connection_, recordingColumns() + " WHERE id = ?;");
        const int stepped = read.bind(id).step();
        if (stepped == SQLITE_DONE) return StoreStatus::missing;
        if (stepped != SQLITE_ROW) return remember(stepped);
        out = recordingFrom(read);
    }
    std::vector<Recording> one{std::move(out)};
    const auto read = readChildren(one);
    out = std::move(one.front());
    return read;
}

// Runs inside the caller's transaction. The row stays under its id, but the personal and content
// columns are emptied and deleted_at and updated_at become now; source, direction, start time and
// consent are among those kept. Then each dependent table present loses the recording's rows, its
// calls are recounted, and the removal is logged.
StoreStatus SqliteStore::blankAndDetach(const Recording& recording) {
    const std::int64_t now = wholeSeconds(std::chrono::system_clock::now());
    Statement blank(
        connection_,
        "UPDATE recordings SET account_id = '', remote_number = '', number_key = '', remote_uri = '', "
        "remote_name = '', title = '', file_path = '', super_summary = '', category_code = '', "
        "content_language = '', duration_ms = 0, party_count = 0, bytes = 0, sample_rate = 0, "
        "red_flag_count = 0, pinned = 0, has_gaps = 0, transcript_count = 0, score = 0, "
        "deleted_at = ?, updated_at = ? WHERE id = ?;");
    if (const int stepped = blank.bind(now).bind(now).bind(recording.id).step(); stepped != SQLITE_DONE)
        return remember(stepped);

    struct Detach {
        std::string_view table;
        std::string_view sql;
    };
    // Money already paid still counts towards the month: the ledger keeps its rows, without the
    // recording they were spent on.
    static constexpr std::array<Detach, 10> kDetach = {{
        {"transcript_segments",
         "DELETE FROM transcript_segments WHERE transcript_id IN (SELECT id FROM transcripts WHERE "
         "recording_id "
         "= ?);"},
        {"transcripts", "DELETE FROM transcripts WHERE recording_id = ?;"},
        {"recording_stems", "DELETE FROM recording_stems WHERE recording_id = ?;"},
        {"recording_calls", "DELETE FROM recording_calls WHERE recording_id = ?;"},
        {"recording_tags", "DELETE FROM recording_tags WHERE recording_id = ?;"},
        {"red_flags", "DELETE FROM red_flags WHERE recording_id = ?;"},
        {"usage_ledger", "UPDATE usage_ledger SET recording_id = '' WHERE recording_id = ?;"},
        {"code_suggestions", "DELETE FROM code_suggestions WHERE recording_id = ?;"},
        {"artifacts", "DELETE FROM artifacts WHERE recording_id = ?;"},
        {"automation_runs", "DELETE FROM automation_runs WHERE recording_id = ?;"},
    }};
    // Segments are found through the transcripts rows, so they must go before the transcripts
    // themselves; tables this database never declared are skipped.
    for (const auto& detach : kDetach) {
        if (!hasTable(std::string(detach.table))) continue;
        Statement run(connection_, detach.sql);
        if (const int stepped = run.bind(recording.id).step(); stepped != SQLITE_DONE)
            return remember(stepped);
    }
    // Uses the legs read before deletion; the recording_calls rows are already gone here.
    for (const auto& leg : recording.legs)
        if (const auto counted = countRecordingsOn(leg.call_id); counted != StoreStatus::ok) return counted;
    // Inside the transaction: a removal either stands with its entry or not at all.
    return noteAccess(recording.id, core::RecordingAccess::deleted, recording.file_path);
}

// A closed store yields unavailable and an unknown id missing, both through recording(). A
// recording already blanked returns ok with no files, so a second removal changes nothing.
// Otherwise files gets the main file, each live stem and every stored raw transcript path before
// the transaction, and stays filled whatever it returns.
StoreStatus SqliteStore::removeRecording(const std::string& id, std::vector<std::string>& files) {
    std::lock_guard lock(guard_);
    files.clear();
    Recording stored;
    if (const auto read = recording(id, stored); read != StoreStatus::ok) return read;
    if (stored.isDeleted()) return StoreStatus::ok;

    if (!stored.file_path.empty()) files.push_back(stored.file_path);
    for (const auto& stem : stored.stems)
        if (isLive(stem)) files.push_back(stem.file_path);
    // raw_path is read only when the transcripts table exists.
    if (hasTable("transcripts")) {
        Statement raw(connection_, "SELECT raw_path FROM transcripts WHERE recording_id = ?;");
        raw.bind(id);
        int stepped = SQLITE_ROW;
        while ((stepped = raw.step()) == SQLITE_ROW)
            if (std::string path = raw.text(0); !path.empty()) files.push_back(std::move(path));
        if (stepped != SQLITE_DONE) return remember(stepped);
    }
    return inTransaction([&] { return blankAndDetach(stored); });
}

// Keeps the row and its children and forgets only the audio: file_path and bytes are cleared and
// every stem not yet dropped is marked dropped. A blanked recording, or one with no main file, is
// left untouched, stems included, and returns ok with no files.
StoreStatus SqliteStore::dropAudio(const std::string& id, std::vector<std::string>& files) {
    std::lock_guard lock(guard_);
    files.clear();
    Recording stored;
    if (const auto read = recording(id, stored); read != StoreStatus::ok) return read;
    if (stored.isDeleted() || stored.file_path.empty()) return StoreStatus::ok;
    files.push_back(stored.file_path);
    for (const auto& stem : stored.stems)
        if (isLive(stem)) files.push_back(stem.file_path);

    // One timestamp for both updates, so the row and its stems carry the same second.
    const std::int64_t now = wholeSeconds(std::chrono::system_clock::now());
    return inTransaction([&] {
        Statement audio(connection_,
                        "UPDATE recordings SET file_path = '', bytes = 0, updated_at = ? WHERE id = ?;");
        if (const int stepped = audio.bind(now).bind(id).step(); stepped != SQLITE_DONE)
            return remember(stepped);
        Statement stems(
            connection_,
            "UPDATE recording_stems SET dropped_at = ? WHERE recording_id = ? AND dropped_at = 0;");
        const int stepped = stems.bind(now).bind(id).step();
        return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
    });
}

// Marks this recording's remaining stems dropped and returns their paths, leaving the recording
// row alone; the single UPDATE needs no explicit transaction. An unknown id, or one with no
// undropped stem that has a path, returns ok with no files and writes nothing.
StoreStatus SqliteStore::dropStems(const std::string& id, std::vector<std::string>& files) {
    std::lock_guard lock(guard_);
    files.clear();
    if (connection_ == nullptr) return StoreStatus::unavailable;
    {
        Statement read(connection_,
                       "SELECT file_path FROM recording_stems WHERE recording_id = ? AND dropped_at = 0 AND "
                       "file_path <> '';");
        read.bind(id);
        int stepped = SQLITE_ROW;
        while ((stepped = read.step()) == SQLITE_ROW) files.push_back(read.text(0));
        if (stepped != SQLITE_DONE) return remember(stepped);
    }
    if (files.empty()) return StoreStatus::ok;
    // Stems with an empty path are marked dropped as well, though no path was returned for them.
    Statement drop(connection_,
                   "UPDATE recording_stems SET dropped_at = ? WHERE recording_id = ? AND dropped_at = 0;");
    const int stepped = drop.bind(wholeSeconds(std::chrono::system_clock::now())).bind(id).step();
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

// Each entry gets a fresh UUID and the current time in whole seconds. blankAndDetach calls it
// inside its transaction, so the entry and the removal commit together.
StoreStatus SqliteStore::noteAccess(const std::string& id, core::RecordingAccess what,
                                    const std::string& detail) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    Statement insert(connection_,
                     "INSERT INTO access_log (id, recording_id, what, detail, at) VALUES (?, ?, ?, ?, ?);");
    const int stepped = insert.bind(core::makeUuid())
                            .bind(id)
                            .bind(core::toString(what))
                            .bind(detail)
                            .bind(wholeSeconds(std::chrono::system_clock::now()))
                            .step();
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

// An empty id lists every recording's entries. Newest first, with rowid ordering entries of the
// same second: two entries stamped 100 come back in the reverse of their insertion.
StoreStatus SqliteStore::accessLog(const std::string& id, std::vector<core::AccessEntry>& out) {
    std::lock_guard lock(guard_);
    out.clear();
    if (connection_ == nullptr) return StoreStatus::unavailable;
    std::string sql = "SELECT id, recording_id, what, detail, at FROM access_log";
    if (!id.empty()) sql += " WHERE recording_id = ?";
    sql += " ORDER BY at DESC, rowid DESC;";
    Statement read(connection_, sql);
    if (!id.empty()) read.bind(id);
    int stepped = SQLITE_ROW;
    while ((stepped = read.step()) == SQLITE_ROW) out.push_back(accessFrom(read));
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

}  // namespace kelvane::storage
