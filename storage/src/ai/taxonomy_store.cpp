/*
 * Stores the taxonomy dictionary of categories, tags, red flags and instructions, plus each
 * recording's tags and red-flag hits. Reads go through appendRows or readRow with the entryFrom
 * and flagFrom mappers, which fill in defaults for text they cannot parse. Removing an entry that
 * recordings still use retires it instead. Each change to red flags is followed by countRedFlagsOn
 * in the same transaction, so recordings.red_flag_count keeps up. Tags and flags raised by one
 * template's artifacts can be cleared per recording, sparing manual tags and dismissed flags.
 */
#include <sqlite3.h>

#include "engine/rows.h"
#include "engine/statement.h"
#include "engine/time_columns.h"
#include "engine/transaction.h"
#include "kelvane/core/runtime/text.h"
#include "kelvane/storage/engine/sqlite_store.h"

namespace kelvane::storage {

using core::StoreStatus;
using core::TaxonomyEntry;
using core::TaxonomyKind;

namespace {

// The column order here fixes the indexes entryFrom reads, so a change must be made in both.
constexpr std::string_view kEntryColumns =
    "SELECT id, kind, code, title, description, severity, colour, ordinal, built_in, retired_at, created_at, "
    "updated_at FROM taxonomy_entries";

// The column order here fixes the indexes flagFrom reads.
constexpr std::string_view kFlagColumns =
    "SELECT id, recording_id, artifact_id, flag_code, severity, evidence, at_ms, dismissed, created_at "
    "FROM red_flags";

// A model's item raised by one template's artifacts of the same recording; ?1 the recording, ?2 the template
// code.
constexpr std::string_view kFromTemplate =
    "recording_id = ?1 AND artifact_id <> '' AND artifact_id IN (SELECT id FROM artifacts WHERE "
    "recording_id = ?1 AND template_code = ?2)";

// Unknown kind text falls back to category, and severity stays empty when parseSeverity yields
// nothing. A retired_at of 0 leaves retiredAt unset; any other value becomes its time.
TaxonomyEntry entryFrom(const Statement& row) {
    TaxonomyEntry e;
    e.id = row.text(0);
    e.kind = core::parseTaxonomyKind(row.text(1)).value_or(TaxonomyKind::category);
    e.code = row.text(2);
    e.title = row.text(3);
    e.description = row.text(4);
    e.severity = core::parseSeverity(row.text(5));
    e.colour = row.text(6);
    e.ordinal = static_cast<std::int32_t>(row.integer(7));
    e.builtIn = row.integer(8) != 0;
    if (const auto retired = row.integer(9); retired != 0) e.retiredAt = fromSeconds(retired);
    e.createdAt = fromSeconds(row.integer(10));
    e.updatedAt = fromSeconds(row.integer(11));
    return e;
}

// A negative at_ms, as saveRedFlag writes for a flag with no time, leaves atMs unset. Severity
// text that does not parse reads as medium.
core::RedFlagHit flagFrom(const Statement& row) {
    core::RedFlagHit f;
    f.id = row.text(0);
    f.recordingId = row.text(1);
    f.artifactId = row.text(2);
    f.flagCode = row.text(3);
    f.severity = core::parseSeverity(row.text(4)).value_or(core::Severity::medium);
    f.evidence = row.text(5);
    if (const auto at = row.integer(6); at >= 0) f.atMs = at;
    f.dismissed = row.integer(7) != 0;
    f.createdAt = fromSeconds(row.integer(8));
    return f;
}

// A default-constructed time point sits at the epoch, so a count of zero is taken to mean the time
// was never set.
bool isSet(std::chrono::system_clock::time_point time) {
    return time.time_since_epoch().count() != 0;
}

}  // namespace

// Refuses a code that validTaxonomyCode rejects, leaving a message in lastError_. Otherwise
// upserts by id: a new entry gets an id and created_at, while an existing row keeps created_at
// because the update list leaves it out. updated_at is set to now and an unset retiredAt is stored
// as 0. A different id that reuses a stored kind and code is not absorbed by ON CONFLICT(id) and
// returns through remember.
StoreStatus SqliteStore::save(TaxonomyEntry& entry) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    if (!core::validTaxonomyCode(entry.code)) {
        lastError_ = "a taxonomy code must be lowercase letters, digits and hyphens";
        return StoreStatus::failed;
    }
    if (entry.id.empty()) entry.id = core::makeUuid();
    const auto now = std::chrono::system_clock::now();
    if (!isSet(entry.createdAt)) entry.createdAt = now;
    entry.updatedAt = now;
    Statement write(
        connection_,
        "INSERT INTO taxonomy_entries (id, kind, code, title, description, severity, colour, ordinal, "
        "built_in, retired_at, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
        "ON CONFLICT(id) DO UPDATE SET kind = excluded.kind, code = excluded.code, title = "
        "excluded.title, description = excluded.description, severity = excluded.severity, colour = "
        "excluded.colour, ordinal = excluded.ordinal, built_in = excluded.built_in, retired_at = "
        "excluded.retired_at, updated_at = excluded.updated_at;");
    const int stepped = write.bind(entry.id)
                            .bind(core::toString(entry.kind))
                            .bind(entry.code)
                            .bind(entry.title)
                            .bind(entry.description)
                            .bind(entry.severity ? core::toString(*entry.severity) : std::string_view())
                            .bind(entry.colour)
                            .bind(entry.ordinal)
                            .bind(entry.builtIn)
                            .bind(entry.retiredAt ? wholeSeconds(*entry.retiredAt) : std::int64_t{0})
                            .bind(wholeSeconds(entry.createdAt))
                            .bind(wholeSeconds(entry.updatedAt))
                            .step();
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

// Results are ordered by ordinal, then code. Entries with a nonzero retired_at are left out unless
// includeRetired is set.
StoreStatus SqliteStore::entries(TaxonomyKind kind, bool includeRetired, std::vector<TaxonomyEntry>& out) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    std::string sql = std::string(kEntryColumns) + " WHERE kind = ?";
    if (!includeRetired) sql += " AND retired_at = 0";
    sql += " ORDER BY ordinal, code;";
    Statement read(connection_, sql);
    read.bind(core::toString(kind));
    return appendRows(read, out, entryFrom);
}

// Looks up one entry by kind and code rather than by id.
StoreStatus SqliteStore::entry(TaxonomyKind kind, const std::string& code, TaxonomyEntry& out) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    Statement read(connection_, std::string(kEntryColumns) + " WHERE kind = ? AND code = ?;");
    read.bind(core::toString(kind)).bind(code);
    return readRow(read, out, entryFrom);
}

// Takes no lock, so removeEntry can call it while it already holds guard_ inside its transaction;
// outside callers go through retireEntry. Retiring stamps retired_at with now, unretiring writes
// 0, and an id that matches no row reports missing.
StoreStatus SqliteStore::retire(const std::string& id, bool retire) {
    const auto now = wholeSeconds(std::chrono::system_clock::now());
    Statement update(connection_, "UPDATE taxonomy_entries SET retired_at = ?, updated_at = ? WHERE id = ?;");
    const int stepped = update.bind(retire ? now : std::int64_t{0}).bind(now).bind(id).step();
    if (stepped != SQLITE_DONE) return remember(stepped);
    return sqlite3_changes(connection_) == 0 ? StoreStatus::missing : StoreStatus::ok;
}

StoreStatus SqliteStore::retireEntry(const std::string& id, bool retire) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    return this->retire(id, retire);
}

// Only checks whether any row refers to code, stopping at the first match; instruction codes are
// never reported as used. Unlike usedCodes, the category probe also counts deleted recordings.
// Takes no lock, since removeEntry calls it inside its transaction.
StoreStatus SqliteStore::taxonomyIsUsed(TaxonomyKind kind, const std::string& code, bool& used) {
    used = false;
    const char* sql = nullptr;
    switch (kind) {
        case TaxonomyKind::category:
            sql = "SELECT 1 FROM recordings WHERE category_code = ? LIMIT 1;";
            break;
        case TaxonomyKind::tag:
            sql = "SELECT 1 FROM recording_tags WHERE tag_code = ? LIMIT 1;";
            break;
        case TaxonomyKind::redFlag:
            sql = "SELECT 1 FROM red_flags WHERE flag_code = ? LIMIT 1;";
            break;
        case TaxonomyKind::instruction:
            return StoreStatus::ok;
    }
    Statement probe(connection_, sql);
    const int stepped = probe.bind(code).step();
    if (stepped == SQLITE_ROW) used = true;
    // Both ROW and DONE are successful answers here; only other codes go to remember.
    return stepped == SQLITE_ROW || stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

StoreStatus SqliteStore::removeEntry(const std::string& id, bool& retiredInstead) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    retiredInstead = false;
    // The check and the change share one transaction, so another connection cannot start using the
    // code between them.
    bool retired = false;
    // Example: a tag entry whose code any recording_tags row holds is retired, and retiredInstead
    // comes back true. With no such row the entry is deleted outright, and an unknown id reports
    // missing.
    const auto status = inTransaction([&] {
        Statement read(connection_, std::string(kEntryColumns) + " WHERE id = ?;");
        const int stepped = read.bind(id).step();
        if (stepped == SQLITE_DONE) return StoreStatus::missing;
        if (stepped != SQLITE_ROW) return remember(stepped);
        const TaxonomyEntry found = entryFrom(read);
        bool used = false;
        if (const auto asked = taxonomyIsUsed(found.kind, found.code, used); asked != StoreStatus::ok)
            return asked;
        if (used) {
            retired = true;
            return retire(id, true);
        }
        Statement remove(connection_, "DELETE FROM taxonomy_entries WHERE id = ?;");
        const int removed = remove.bind(id).step();
        return removed == SQLITE_DONE ? StoreStatus::ok : remember(removed);
    });
    // retiredInstead is set only after the transaction returns ok, so a failure leaves it false.
    if (status == StoreStatus::ok) retiredInstead = retired;
    return status;
}

// Lists the codes actually in use, distinct and sorted. These are the categories of recordings not
// deleted, with empty codes dropped, every tag, and red flags not dismissed. For instruction, out
// is emptied and nothing is read.
StoreStatus SqliteStore::usedCodes(TaxonomyKind kind, std::vector<std::string>& out) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    const char* sql = nullptr;
    switch (kind) {
        case TaxonomyKind::category:
            sql =
                "SELECT DISTINCT category_code FROM recordings WHERE category_code <> '' AND deleted_at = 0 "
                "ORDER BY category_code;";
            break;
        case TaxonomyKind::tag:
            sql = "SELECT DISTINCT tag_code FROM recording_tags ORDER BY tag_code;";
            break;
        case TaxonomyKind::redFlag:
            sql = "SELECT DISTINCT flag_code FROM red_flags WHERE dismissed = 0 ORDER BY flag_code;";
            break;
        case TaxonomyKind::instruction:
            out.clear();
            return StoreStatus::ok;
    }
    Statement read(connection_, sql);
    return appendRows(read, out, [](const Statement& row) { return row.text(0); });
}

StoreStatus SqliteStore::tags(const std::string& recordingId, std::vector<core::RecordingTag>& out) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    Statement read(connection_,
                   "SELECT tag_code, source, artifact_id FROM recording_tags WHERE recording_id = ? "
                   "ORDER BY tag_code;");
    read.bind(recordingId);
    return appendRows(read, out, [](const Statement& row) {
        core::RecordingTag tag;
        tag.code = row.text(0);
        // Source text that does not parse reads as llm.
        tag.source = core::parseTagSource(row.text(1)).value_or(core::TagSource::llm);
        tag.artifactId = row.text(2);
        return tag;
    });
}

// Upserts on recording and code. A tag already stored as manual keeps its source and artifact
// because the update's WHERE fails. The step still ends in DONE, so the call reports ok.
// created_at is written only on first insert.
StoreStatus SqliteStore::setTag(const std::string& recordingId, const core::RecordingTag& tag) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    Statement write(connection_,
                    "INSERT INTO recording_tags (recording_id, tag_code, source, artifact_id, created_at) "
                    "VALUES (?, ?, ?, ?, ?) ON CONFLICT(recording_id, tag_code) DO UPDATE SET "
                    "source = excluded.source, artifact_id = excluded.artifact_id WHERE source <> 'manual';");
    const int stepped = write.bind(recordingId)
                            .bind(tag.code)
                            .bind(core::toString(tag.source))
                            .bind(tag.artifactId)
                            .bind(wholeSeconds(std::chrono::system_clock::now()))
                            .step();
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

// Deletes one tag whatever its source, and reports missing when no row matched.
StoreStatus SqliteStore::clearTag(const std::string& recordingId, const std::string& code) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    Statement remove(connection_, "DELETE FROM recording_tags WHERE recording_id = ? AND tag_code = ?;");
    const int stepped = remove.bind(recordingId).bind(code).step();
    if (stepped != SQLITE_DONE) return remember(stepped);
    return sqlite3_changes(connection_) == 0 ? StoreStatus::missing : StoreStatus::ok;
}

// Removes only llm tags raised by artifacts of templateCode on this recording, so manual tags
// stay. Without an artifacts table the subquery in kFromTemplate could not run, so the call
// returns ok having done nothing. kFromTemplate uses ?1 twice, so the two binds fill the recording
// and then the template.
StoreStatus SqliteStore::clearTagsFrom(const std::string& recordingId, const std::string& templateCode) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    if (!hasTable("artifacts")) return StoreStatus::ok;
    Statement remove(connection_, "DELETE FROM recording_tags WHERE source = 'llm' AND " +
                                      std::string(kFromTemplate) + ";");
    const int stepped = remove.bind(recordingId).bind(templateCode).step();
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

// Sorted by at_ms, then code; flags saved with no time carry -1 and so come first.
StoreStatus SqliteStore::redFlags(const std::string& recordingId, std::vector<core::RedFlagHit>& out) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    Statement read(connection_,
                   std::string(kFlagColumns) + " WHERE recording_id = ? ORDER BY at_ms, flag_code;");
    read.bind(recordingId);
    return appendRows(read, out, flagFrom);
}

// Recomputes red_flag_count from the undismissed flags, with ?1 serving both the count and the
// WHERE. Takes no lock: its callers hold guard_ and run it inside their own transaction. A
// recording id that matches no row updates nothing and still returns ok.
StoreStatus SqliteStore::countRedFlagsOn(const std::string& recordingId) {
    Statement count(connection_,
                    "UPDATE recordings SET red_flag_count = (SELECT COUNT(*) FROM red_flags WHERE "
                    "recording_id = ?1 AND dismissed = 0) WHERE id = ?1;");
    const int stepped = count.bind(recordingId).step();
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

// Fills in an id and created_at when they are unset. created_at and recording_id are not in the
// update list, so saving an existing flag keeps both.
StoreStatus SqliteStore::saveRedFlag(core::RedFlagHit& flag) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    if (flag.id.empty()) flag.id = core::makeUuid();
    if (!isSet(flag.createdAt)) flag.createdAt = std::chrono::system_clock::now();
    // The flag and the recount stand or fall together, so the count never disagrees with the flags.
    return inTransaction([&] {
        Statement write(
            connection_,
            "INSERT INTO red_flags (id, recording_id, artifact_id, flag_code, severity, evidence, "
            "at_ms, dismissed, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(id) DO "
            "UPDATE SET artifact_id = excluded.artifact_id, flag_code = excluded.flag_code, severity "
            "= excluded.severity, evidence = excluded.evidence, at_ms = excluded.at_ms, dismissed = "
            "excluded.dismissed;");
        // An absent atMs is written as -1, which flagFrom reads back as unset.
        const int stepped = write.bind(flag.id)
                                .bind(flag.recordingId)
                                .bind(flag.artifactId)
                                .bind(flag.flagCode)
                                .bind(core::toString(flag.severity))
                                .bind(flag.evidence)
                                .bind(flag.atMs.value_or(-1))
                                .bind(flag.dismissed)
                                .bind(wholeSeconds(flag.createdAt))
                                .step();
        if (stepped != SQLITE_DONE) return remember(stepped);
        // A saved id may belong to another recording's flag, whose row keeps its recording.
        Statement owner(connection_, "SELECT recording_id FROM red_flags WHERE id = ?;");
        if (const int found = owner.bind(flag.id).step(); found != SQLITE_ROW) return remember(found);
        // Example: flag X stored under recording A and saved again with recording B stays under A,
        // and A's count is the one recomputed.
        return countRedFlagsOn(owner.text(0));
    });
}

// An unknown id reports missing before anything changes. The owner is read first because the
// recount needs the recording the flag belongs to.
StoreStatus SqliteStore::dismissRedFlag(const std::string& id, bool dismissed) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    return inTransaction([&] {
        Statement owner(connection_, "SELECT recording_id FROM red_flags WHERE id = ?;");
        const int found = owner.bind(id).step();
        if (found == SQLITE_DONE) return StoreStatus::missing;
        if (found != SQLITE_ROW) return remember(found);
        Statement update(connection_, "UPDATE red_flags SET dismissed = ? WHERE id = ?;");
        if (const int stepped = update.bind(dismissed).bind(id).step(); stepped != SQLITE_DONE)
            return remember(stepped);
        return countRedFlagsOn(owner.text(0));
    });
}

// Deletes only undismissed flags raised by the template's artifacts, so the user's dismissals
// survive, then recounts the recording in the same transaction. Without an artifacts table nothing
// is done.
StoreStatus SqliteStore::clearRedFlagsFrom(const std::string& recordingId, const std::string& templateCode) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    if (!hasTable("artifacts")) return StoreStatus::ok;
    return inTransaction([&] {
        Statement remove(connection_,
                         "DELETE FROM red_flags WHERE dismissed = 0 AND " + std::string(kFromTemplate) + ";");
        if (const int stepped = remove.bind(recordingId).bind(templateCode).step(); stepped != SQLITE_DONE)
            return remember(stepped);
        return countRedFlagsOn(recordingId);
    });
}

}  // namespace kelvane::storage
