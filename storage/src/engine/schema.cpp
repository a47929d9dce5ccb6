/*
 * Describes every table, index and full-text index as constexpr arrays and turns them into SQLite
 * statement text. Each Column carries a name and its SQL definition. Tables and Indexes refer to
 * the column arrays and tables by name, and FullText entries name a content table, its columns and
 * a tokenizer. Name lookups scan the static arrays and abort the process on a miss. The create and
 * alter functions join those parts into SQL strings. Each collection function builds its
 * statements once into a function-local static string, with tables before the indexes and
 * full-text tables that depend on them, and pairs that text with an owner name and a version.
 */
#include <array>
#include <cstdlib>

#include "kelvane/storage/engine/collections.h"
#include "engine/schema_model.h"

namespace kelvane::storage::schema {
namespace {

// In SQLite a TEXT primary key does not alias the rowid, so every table keyed this way still has
// the implicit rowid that the full-text indexes use as content_rowid.
constexpr std::string_view kId = "TEXT PRIMARY KEY";
// Optional text is stored as an empty string rather than NULL, so rows inserted without the column
// read back as ''.
constexpr std::string_view kText = "TEXT NOT NULL DEFAULT ''";
// There is no default, so any INSERT that leaves this column out fails the NOT NULL check.
constexpr std::string_view kTextRequired = "TEXT NOT NULL";
constexpr std::string_view kZero = "INTEGER NOT NULL DEFAULT 0";
constexpr std::string_view kOne = "INTEGER NOT NULL DEFAULT 1";
constexpr std::string_view kIntegerRequired = "INTEGER NOT NULL";
// The cascade removes the dependent rows when their recording is deleted, but SQLite applies it
// only on a connection that has foreign keys turned on.
constexpr std::string_view kRecording = "TEXT NOT NULL REFERENCES recordings(id) ON DELETE CASCADE";

// The Table entries below keep a span over each of these arrays, so the arrays must have static
// storage, which namespace-scope constexpr gives them.
constexpr std::array kCalls = {
    Column{"id", kId},
    Column{"started_at", kIntegerRequired},
    Column{"duration_seconds", kZero},
    Column{"direction", kTextRequired},
    Column{"answered", kZero},
    Column{"end_reason", kText},
    Column{"number", kText},
    Column{"number_key", kText},
    Column{"remote_uri", kText},
    Column{"name", kText},
    Column{"account_id", kText},
    Column{"account_address", kText},
    Column{"dialed_number", kText},
    Column{"auto_answer", "TEXT NOT NULL DEFAULT 'no'"},
    Column{"attempts", kOne},
    Column{"recording_count", kZero},
    Column{"call_id", kText},
    Column{"seance_id", kText},
};

constexpr std::array kContacts = {
    Column{"id", kId},
    Column{"name", kTextRequired},
    Column{"number", kTextRequired},
    Column{"number_key", kTextRequired},
    Column{"account_id", kText},
    Column{"account_address", kText},
    Column{"created_at", kIntegerRequired},
    Column{"updated_at", kIntegerRequired},
};

// columnsThrough copies a prefix of this order up to a named column, so earlier prefixes stay the
// same only while new columns are added at the end.
constexpr std::array kRecordings = {
    Column{"id", kId},
    Column{"source", "TEXT NOT NULL DEFAULT 'native'"},
    Column{"account_id", kText},
    Column{"direction", "TEXT NOT NULL DEFAULT 'out'"},
    Column{"started_at", kZero},
    Column{"duration_ms", kZero},
    Column{"party_count", kZero},
    Column{"remote_number", kText},
    Column{"number_key", kText},
    Column{"remote_uri", kText},
    Column{"remote_name", kText},
    Column{"file_path", kText},
    Column{"format", "TEXT NOT NULL DEFAULT 'mp3'"},
    Column{"sample_rate", kZero},
    Column{"channels", "INTEGER NOT NULL DEFAULT 2"},
    Column{"channel_layout", "TEXT NOT NULL DEFAULT 'near-far'"},
    Column{"bytes", kZero},
    Column{"has_gaps", kZero},
    Column{"consent", "TEXT NOT NULL DEFAULT 'announce'"},
    Column{"consent_at", kZero},
    Column{"pinned", kZero},
    Column{"category_code", kText},
    Column{"super_summary", kText},
    Column{"content_language", kText},
    Column{"red_flag_count", kZero},
    Column{"created_at", kZero},
    Column{"updated_at", kZero},
    Column{"deleted_at", kZero},
    Column{"transcript_count", kZero},
    Column{"score", kZero},
    Column{"title", kText},
    Column{"unfinished", kZero},
    Column{"seance_id", kText},
};

// Has no id column: its key is the composite (recording_id, call_id) given as a table constraint
// in kTables.
constexpr std::array kRecordingCalls = {
    Column{"recording_id", kRecording}, Column{"call_id", kTextRequired}, Column{"joined_ms", kZero},
    Column{"left_ms", kZero},           Column{"remote_number", kText},   Column{"number_key", kText},
    Column{"remote_uri", kText},        Column{"remote_name", kText},
};

constexpr std::array kRecordingStems = {
    Column{"id", kId},           Column{"recording_id", kRecording}, Column{"call_id", kText},
    Column{"file_path", kText},  Column{"offset_ms", kZero},         Column{"duration_ms", kZero},
    Column{"bytes", kZero},      Column{"remote_number", kText},     Column{"remote_name", kText},
    Column{"dropped_at", kZero},
};

// recording_id is plain text with no REFERENCES clause, so these rows are not removed by the
// cascade when a recording is deleted.
constexpr std::array kAccessLog = {
    Column{"id", kId},       Column{"recording_id", kText}, Column{"what", kText},
    Column{"detail", kText}, Column{"at", kZero},
};

// The composite key (recording_id, tag_code) in kTables allows one row per tag on a recording,
// whatever its source.
constexpr std::array kRecordingTags = {
    Column{"recording_id", kRecording},
    Column{"tag_code", kTextRequired},
    Column{"source", "TEXT NOT NULL DEFAULT 'llm'"},
    Column{"artifact_id", kText},
    Column{"created_at", kZero},
};

// at_ms defaults to -1 rather than 0, so a flag that was given no position can be told apart from
// one at the very start.
constexpr std::array kRedFlags = {
    Column{"id", kId},
    Column{"recording_id", kRecording},
    Column{"artifact_id", kText},
    Column{"flag_code", kText},
    Column{"severity", "TEXT NOT NULL DEFAULT 'medium'"},
    Column{"evidence", kText},
    Column{"at_ms", "INTEGER NOT NULL DEFAULT -1"},
    Column{"dismissed", kZero},
    Column{"created_at", kZero},
};

constexpr std::array kTaxonomyEntries = {
    Column{"id", kId},
    Column{"kind", "TEXT NOT NULL DEFAULT 'category'"},
    Column{"code", kText},
    Column{"title", kText},
    Column{"description", kText},
    Column{"severity", kText},
    Column{"colour", kText},
    Column{"ordinal", kZero},
    Column{"built_in", kZero},
    Column{"retired_at", kZero},
    Column{"created_at", kZero},
    Column{"updated_at", kZero},
};

constexpr std::array kProviders = {
    Column{"id", kId},
    Column{"kind", "TEXT NOT NULL DEFAULT 'asr'"},
    Column{"type", kText},
    Column{"name", kText},
    Column{"endpoint", kText},
    Column{"model", kText},
    Column{"region", kText},
    Column{"params", kText},
    Column{"has_secret", kZero},
    Column{"enabled", kOne},
    Column{"is_default", kZero},
    Column{"created_at", kZero},
    Column{"updated_at", kZero},
    Column{"in_price_micros", kZero},
    Column{"out_price_micros", kZero},
    Column{"currency", kText},
    Column{"read_timeout_seconds", kZero},
    Column{"realtime_endpoint", kText},
    Column{"is_realtime_default", kZero},
    Column{"realtime_model", kText},
    Column{"realtime_price_micros", kZero},
    Column{"language", kText},
    Column{"models_seen", kText},
};

constexpr std::array kJobs = {
    Column{"id", kId},
    Column{"kind", "TEXT NOT NULL DEFAULT 'transcribe'"},
    Column{"recording_id", kText},
    Column{"transcript_id", kText},
    Column{"provider_id", kText},
    Column{"template_id", kText},
    Column{"automation_id", kText},
    Column{"state", "TEXT NOT NULL DEFAULT 'queued'"},
    Column{"attempts", kZero},
    Column{"next_attempt_at", kZero},
    Column{"error", kText},
    Column{"priority", kZero},
    Column{"params", kText},
    Column{"cost_micros", kZero},
    Column{"created_at", kZero},
    Column{"updated_at", kZero},
};

constexpr std::array kTranscripts = {
    Column{"id", kId},
    Column{"recording_id", kRecording},
    Column{"provider_id", kText},
    Column{"provider_type", kText},
    Column{"model", kText},
    Column{"requested_language", kText},
    Column{"detected_language", kText},
    Column{"status", "TEXT NOT NULL DEFAULT 'queued'"},
    Column{"is_primary", kZero},
    Column{"requested_at", kZero},
    Column{"completed_at", kZero},
    Column{"error", kText},
    Column{"word_count", kZero},
    Column{"audio_ms", kZero},
    Column{"cost_micros", kZero},
    Column{"raw_path", kText},
    Column{"source", "TEXT NOT NULL DEFAULT 'batch'"},
};

// Rows are keyed by (transcript_id, ordinal), and deleting a transcript cascades to its segments.
constexpr std::array kTranscriptSegments = {
    Column{"transcript_id", "TEXT NOT NULL REFERENCES transcripts(id) ON DELETE CASCADE"},
    Column{"ordinal", kIntegerRequired},
    Column{"start_ms", kZero},
    Column{"end_ms", kZero},
    Column{"voice", kText},
    Column{"speaker", kText},
    Column{"text", kText},
    Column{"edited_text", kText},
    Column{"confidence", "REAL NOT NULL DEFAULT 0"},
    Column{"words", kText},
};

constexpr std::array kPromptTemplates = {
    Column{"id", kId},
    Column{"code", kText},
    Column{"name", kText},
    Column{"kind", "TEXT NOT NULL DEFAULT 'custom'"},
    Column{"shape", "TEXT NOT NULL DEFAULT 'plain'"},
    Column{"system", kText},
    Column{"body", kText},
    Column{"language_policy", "TEXT NOT NULL DEFAULT 'as_spoken'"},
    Column{"language", kText},
    Column{"params", kText},
    Column{"built_in", kZero},
    Column{"enabled", kOne},
    Column{"version", kOne},
    Column{"created_at", kZero},
    Column{"updated_at", kZero},
    Column{"provider_id", kText},
    Column{"instructions", kText},
    Column{"realtime_mode", "TEXT NOT NULL DEFAULT 'subtitles'"},
    Column{"realtime_near", kZero},
    Column{"asr_provider_id", kText},
    Column{"turn_policy", "TEXT NOT NULL DEFAULT 'provider'"},
    Column{"position", kZero},
};

// turn_from and turn_to default to -1, unlike the zero defaults used elsewhere.
constexpr std::array kArtifacts = {
    Column{"id", kId},
    Column{"recording_id", kRecording},
    Column{"transcript_id", kText},
    Column{"template_id", kText},
    Column{"template_code", kText},
    Column{"template_name", kText},
    Column{"template_version", kOne},
    Column{"provider_id", kText},
    Column{"provider_type", kText},
    Column{"model", kText},
    Column{"kind", "TEXT NOT NULL DEFAULT 'custom'"},
    Column{"shape", "TEXT NOT NULL DEFAULT 'plain'"},
    Column{"status", "TEXT NOT NULL DEFAULT 'queued'"},
    Column{"content", kText},
    Column{"structured", kText},
    Column{"raw", kText},
    Column{"language", kText},
    Column{"parts", kOne},
    Column{"requested_at", kZero},
    Column{"completed_at", kZero},
    Column{"error", kText},
    Column{"prompt_tokens", kZero},
    Column{"answer_tokens", kZero},
    Column{"cost_micros", kZero},
    Column{"currency", kText},
    Column{"supersedes", kText},
    Column{"superseded", kZero},
    Column{"question", kText},
    Column{"turn_from", "INTEGER NOT NULL DEFAULT -1"},
    Column{"turn_to", "INTEGER NOT NULL DEFAULT -1"},
};

constexpr std::array kCodeSuggestions = {
    Column{"id", kId},
    Column{"kind", "TEXT NOT NULL DEFAULT 'category'"},
    Column{"code", kText},
    Column{"recording_id", kText},
    Column{"artifact_id", kText},
    Column{"seen", kOne},
    Column{"last_at", kZero},
};

constexpr std::array kAutomations = {
    Column{"id", kId},
    Column{"code", kText},
    Column{"name", kText},
    Column{"enabled", kOne},
    Column{"ordinal", kZero},
    Column{"conditions", kText},
    Column{"action", "TEXT NOT NULL DEFAULT 'generate'"},
    Column{"template_code", kText},
    Column{"tag_code", kText},
    Column{"built_in", kZero},
    Column{"created_at", kZero},
    Column{"updated_at", kZero},
};

// The key (automation_id, recording_id) allows at most one run row per automation and recording.
constexpr std::array kAutomationRuns = {
    Column{"automation_id", kTextRequired},
    Column{"recording_id", kRecording},
    Column{"fired_at", kZero},
    Column{"job_id", kText},
};

constexpr std::array kUsageLedger = {
    Column{"id", kId},
    Column{"at", kZero},
    Column{"provider_id", kText},
    Column{"provider_type", kText},
    Column{"model", kText},
    Column{"kind", "TEXT NOT NULL DEFAULT 'generate'"},
    Column{"job_id", kText},
    Column{"recording_id", kText},
    Column{"prompt_tokens", kZero},
    Column{"answer_tokens", kZero},
    Column{"cost_micros", kZero},
    Column{"currency", kText},
};

constexpr std::array kRealtimeSessions = {
    Column{"id", kId},
    Column{"seance_id", kText},
    Column{"recording_id", kText},
    Column{"transcript_id", kText},
    Column{"template_id", kText},
    Column{"template_code", kText},
    Column{"realtime_mode", "TEXT NOT NULL DEFAULT 'subtitles'"},
    Column{"asr_provider_id", kText},
    Column{"asr_provider_type", kText},
    Column{"provider_id", kText},
    Column{"model", kText},
    Column{"language", kText},
    Column{"into_language", kText},
    Column{"turn_policy", "TEXT NOT NULL DEFAULT 'provider'"},
    Column{"backlog", "TEXT NOT NULL DEFAULT 'coalesce'"},
    Column{"started_at", kZero},
    Column{"ended_at", kZero},
    Column{"listened_ms", kZero},
    Column{"drops_ms", kZero},
    Column{"turns", kZero},
    Column{"asked", kZero},
    Column{"asr_cost_micros", kZero},
    Column{"model_cost_micros", kZero},
    Column{"currency", kText},
    Column{"status", "TEXT NOT NULL DEFAULT 'running'"},
    Column{"error", kText},
};

// The third field holds table constraints added after the columns; only four tables use it, each
// for a composite primary key.
constexpr std::array kTables = {
    Table{"calls", kCalls, ""},
    Table{"contacts", kContacts, ""},
    Table{"recordings", kRecordings, ""},
    Table{"recording_calls", kRecordingCalls, "PRIMARY KEY (recording_id, call_id)"},
    Table{"recording_stems", kRecordingStems, ""},
    Table{"access_log", kAccessLog, ""},
    Table{"recording_tags", kRecordingTags, "PRIMARY KEY (recording_id, tag_code)"},
    Table{"red_flags", kRedFlags, ""},
    Table{"taxonomy_entries", kTaxonomyEntries, ""},
    Table{"providers", kProviders, ""},
    Table{"jobs", kJobs, ""},
    Table{"transcripts", kTranscripts, ""},
    Table{"transcript_segments", kTranscriptSegments, "PRIMARY KEY (transcript_id, ordinal)"},
    Table{"prompt_templates", kPromptTemplates, ""},
    Table{"artifacts", kArtifacts, ""},
    Table{"code_suggestions", kCodeSuggestions, ""},
    Table{"automations", kAutomations, ""},
    Table{"automation_runs", kAutomationRuns, "PRIMARY KEY (automation_id, recording_id)"},
    Table{"usage_ledger", kUsageLedger, ""},
    Table{"realtime_sessions", kRealtimeSessions, ""},
};

// Each entry gives the index name, its table, the indexed column text, whether it is unique, and
// an optional partial-index condition.
constexpr std::array kIndexes = {
    Index{"calls_by_time", "calls", "started_at DESC", false, ""},
    Index{"calls_by_number", "calls", "number_key", false, ""},
    Index{"calls_by_call", "calls", "call_id", false, ""},
    Index{"calls_by_seance", "calls", "seance_id", false, ""},
    Index{"contacts_by_number", "contacts", "number_key", false, ""},
    Index{"contacts_by_name", "contacts", "name", false, ""},
    Index{"recordings_by_time", "recordings", "started_at DESC", false, ""},
    Index{"recordings_by_number", "recordings", "number_key", false, ""},
    Index{"recording_calls_by_call", "recording_calls", "call_id", false, ""},
    Index{"recording_stems_by_recording", "recording_stems", "recording_id", false, ""},
    Index{"access_log_by_recording", "access_log", "recording_id, at DESC", false, ""},
    Index{"recording_tags_by_code", "recording_tags", "tag_code", false, ""},
    Index{"red_flags_by_recording", "red_flags", "recording_id", false, ""},
    Index{"red_flags_by_code", "red_flags", "flag_code", false, ""},
    Index{"recordings_by_seance", "recordings", "seance_id", false, ""},
    Index{"taxonomy_by_code", "taxonomy_entries", "kind, code", true, ""},
    Index{"providers_by_kind", "providers", "kind, created_at", false, ""},
    Index{"jobs_runnable", "jobs", "state, next_attempt_at, priority DESC, created_at", false, ""},
    Index{"jobs_by_recording", "jobs", "recording_id", false, ""},
    Index{"transcripts_by_recording", "transcripts", "recording_id, requested_at DESC", false, ""},
    Index{"automations_by_code", "automations", "code", true, "code <> ''"},
    Index{"automation_runs_by_recording", "automation_runs", "recording_id", false, ""},
    Index{"templates_by_code", "prompt_templates", "code", true, "code <> ''"},
    Index{"artifacts_by_recording", "artifacts", "recording_id, kind, requested_at DESC", false, ""},
    Index{"suggestions_by_code", "code_suggestions", "kind, code", true, ""},
    Index{"usage_by_time", "usage_ledger", "at", false, ""},
    Index{"usage_by_recording", "usage_ledger", "recording_id", false, ""},
    Index{"realtime_sessions_by_seance", "realtime_sessions", "seance_id, started_at DESC", false, ""},
    Index{"realtime_sessions_by_month", "realtime_sessions", "started_at", false, ""},
};

// The FTS5 unicode61 tokenizer splits text into words, folds case and, with remove_diacritics 2,
// matches accented and plain letters alike.
constexpr std::string_view kWords = "unicode61 remove_diacritics 2";
// Any substring of three characters or more, as a LIKE pattern looks for it.
constexpr std::string_view kSubstrings = "trigram";
// These arrays name the content-table columns each full-text index copies, in the order they
// appear in the virtual table.
constexpr std::array<std::string_view, 1> kSegmentText = {"text"};
constexpr std::array<std::string_view, 1> kArtifactContent = {"content"};
constexpr std::array<std::string_view, 4> kRecordingText = {"remote_name", "remote_number", "super_summary",
                                                            "category_code"};
constexpr std::array<std::string_view, 2> kLegText = {"remote_name", "remote_number"};
// The transcript and artifact indexes reindex on any update of their row. The two recording
// indexes set onAnyUpdate to false, so they reindex only when one of their own columns changes.
constexpr FullText kTranscriptSearch{"transcript_search", kSegmentText, "transcript_segments", kWords, true};
constexpr FullText kArtifactSearch{"artifact_search", kArtifactContent, "artifacts", kWords, true};
constexpr FullText kRecordingSearch{"recording_search", kRecordingText, "recordings", kSubstrings, false};
constexpr FullText kRecordingCallSearch{"recording_call_search", kLegText, "recording_calls", kSubstrings,
                                        false};

// Has no IF NOT EXISTS, so running it a second time fails. The key (kind, code) allows one row per
// seeded item.
constexpr std::string_view kSeeded =
    "CREATE TABLE seeded (\n"
    "    kind TEXT NOT NULL,\n"
    "    code TEXT NOT NULL,\n"
    "    seeded_at INTEGER NOT NULL DEFAULT 0,\n"
    "    PRIMARY KEY (kind, code)\n"
    ");\n";

// Uses IF NOT EXISTS so it can run on every open, and holds one version number per owner, such as
// a collection's name.
constexpr std::string_view kSchemaVersions =
    "CREATE TABLE IF NOT EXISTS schema_versions (    owner   TEXT PRIMARY KEY,    version INTEGER NOT NULL);";

// For Existing::refuse the clause is left out, so the CREATE fails on an object that is already
// there instead of passing silently.
std::string_view creating(Existing existing) {
    return existing == Existing::keep ? "IF NOT EXISTS " : "";
}

// Appends the parts in order into a fresh string; this is how every statement in the file is
// assembled.
std::string join(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (auto part : parts) text += part;
    return text;
}

// Names come only from the tables above, so a miss is a fault of this file.
[[noreturn]] void unknownName() {
    // Ends the process at once without throwing, so callers of the lookups never receive a
    // reference to a missing entry.
    std::abort();
}

// Emits every table before any index, all with Existing::keep, so the indexes find their tables
// and the text can run again on a database that already has them.
std::string tablesAndIndexes(std::initializer_list<std::string_view> tables,
                             std::initializer_list<std::string_view> indexes) {
    std::string text;
    for (auto name : tables) text += createTable(table(name), Existing::keep);
    for (auto name : indexes) text += createIndex(index(name), Existing::keep);
    return text;
}

}  // namespace

// Linear search of kTables. The reference points into a static array, so it stays valid for the
// whole program.
const Table& table(std::string_view name) {
    for (const auto& t : kTables)
        if (t.name == name) return t;
    unknownName();
}

const Index& index(std::string_view name) {
    for (const auto& i : kIndexes)
        if (i.name == name) return i;
    unknownName();
}

// Each accessor returns one of the four constexpr FullText values defined above.
const FullText& transcriptSearch() {
    return kTranscriptSearch;
}
const FullText& artifactSearch() {
    return kArtifactSearch;
}
const FullText& recordingSearch() {
    return kRecordingSearch;
}
const FullText& recordingCallSearch() {
    return kRecordingCallSearch;
}

// Copies columns up to and including `last`; for example, contacts through "number" gives id, name
// and number. If `last` is never found, the function aborts even after copying every column.
std::vector<Column> columnsThrough(const Table& table, std::string_view last) {
    std::vector<Column> columns;
    for (const auto& c : table.columns) {
        columns.push_back(c);
        if (c.name == last) return columns;
    }
    unknownName();
}

const Column& column(const Table& table, std::string_view name) {
    for (const auto& c : table.columns)
        if (c.name == name) return c;
    unknownName();
}

std::string createTable(const Table& table, Existing existing) {
    return createTable(table.name, table.columns, table.constraints, existing);
}

// For columns `a INT` and `b TEXT` with the constraint PRIMARY KEY (a) and keep, the text is
// "CREATE TABLE IF NOT EXISTS t (\n    a INT,\n    b TEXT,\n    PRIMARY KEY (a)\n);\n".
std::string createTable(std::string_view name, std::span<const Column> columns, std::string_view constraints,
                        Existing existing) {
    std::string text = join({"CREATE TABLE ", creating(existing), name, " ("});
    // The first column gets only the newline and indent; each later one is preceded by a comma.
    for (std::size_t i = 0; i < columns.size(); ++i)
        text += join({i == 0 ? "\n    " : ",\n    ", columns[i].name, " ", columns[i].definition});
    if (!constraints.empty()) text += join({",\n    ", constraints});
    text += "\n);\n";
    return text;
}

std::string createIndex(const Index& index, Existing existing) {
    // automations_by_code with keep becomes "CREATE UNIQUE INDEX IF NOT EXISTS automations_by_code
    // ON automations(code) WHERE code <> '';\n".
    std::string text = join({"CREATE ", index.unique ? "UNIQUE " : "", "INDEX ", creating(existing),
                             index.name, " ON ", index.table, "(", index.columns, ")"});
    if (!index.where.empty()) text += join({" WHERE ", index.where});
    text += ";\n";
    return text;
}

// Builds an external-content FTS5 table that reads its text from f.content by rowid. Three
// triggers on the content table keep it in step: one adds new rows, one removes deleted rows, and
// one removes then re-adds updated rows.
std::string createFullText(const FullText& f, Existing existing) {
    const std::string_view ifNew = creating(existing);
    std::string columns;
    std::string newValues;
    std::string oldValues;
    // `columns` is comma-separated with no leading comma. The new. and old. lists each begin with
    // ", " because they follow the rowid value. For recording_call_search, newValues is ",
    // new.remote_name, new.remote_number".
    for (auto column : f.columns) {
        if (!columns.empty()) columns += ", ";
        columns += column;
        newValues += join({", new.", column});
        oldValues += join({", old.", column});
    }
    // For recording_call_search this is "INSERT INTO recording_call_search(rowid, remote_name,
    // remote_number) VALUES (new.rowid, new.remote_name, new.remote_number);".
    const std::string added =
        join({"INSERT INTO ", f.name, "(rowid, ", columns, ") VALUES (new.rowid", newValues, ");"});
    // An external-content FTS5 table has no copy of the text, so a removal is the special 'delete'
    // insert and must pass the old column values so FTS5 can find the tokens to take out.
    const std::string removed = join({"INSERT INTO ", f.name, "(", f.name, ", rowid, ", columns,
                                      ") VALUES ('delete', old.rowid", oldValues, ");"});
    // When empty, the trigger reads "AFTER UPDATE ON t". Otherwise it reads "AFTER UPDATE OF a, b
    // ON t"; the trailing space here separates the column list from ON.
    const std::string updated = f.onAnyUpdate ? std::string() : join({"OF ", columns, " "});
    // Trigger names come from the content table, such as recordings_indexed, recordings_unindexed
    // and recordings_reindexed, so each content table can carry only one full-text index. The
    // update trigger removes the old tokens before adding the new ones for the same rowid.
    return join({"CREATE VIRTUAL TABLE ",
                 ifNew,
                 f.name,
                 " USING fts5(\n    ",
                 columns,
                 ",\n    content='",
                 f.content,
                 "',\n    content_rowid='rowid',\n    tokenize='",
                 f.tokenizer,
                 "'\n);\n",
                 "CREATE TRIGGER ",
                 ifNew,
                 f.content,
                 "_indexed AFTER INSERT ON ",
                 f.content,
                 " BEGIN\n    ",
                 added,
                 "\nEND;\n",
                 "CREATE TRIGGER ",
                 ifNew,
                 f.content,
                 "_unindexed AFTER DELETE ON ",
                 f.content,
                 " BEGIN\n    ",
                 removed,
                 "\nEND;\n",
                 "CREATE TRIGGER ",
                 ifNew,
                 f.content,
                 "_reindexed AFTER UPDATE ",
                 updated,
                 "ON ",
                 f.content,
                 " BEGIN\n    ",
                 removed,
                 "\n    ",
                 added,
                 "\nEND;\n"});
}

// SQLite rejects ADD COLUMN for a NOT NULL column that has no default, so kTextRequired and
// kIntegerRequired columns cannot be added to a table this way.
std::string addColumn(std::string_view table, const Column& column) {
    return join({"ALTER TABLE ", table, " ADD COLUMN ", column.name, " ", column.definition, ";\n"});
}

// SQLite refuses to drop a column that an index, a key or another constraint uses, so those have
// to be removed first.
std::string dropColumn(std::string_view table, std::string_view column) {
    return join({"ALTER TABLE ", table, " DROP COLUMN ", column, ";\n"});
}

// Returns the fixed statement text of the bookkeeping table, which fails if the table already
// exists.
std::string_view seededTable() {
    return kSeeded;
}
std::string_view schemaVersionsTable() {
    return kSchemaVersions;
}

}  // namespace kelvane::storage::schema

namespace kelvane::storage {

using schema::Existing;

// The static text is built on the first call, and C++ makes that initialisation thread-safe; later
// calls reuse it. The owner is "kelvane" at version 1.
Collection telephoneCollection() {
    static const std::string text = schema::tablesAndIndexes(
        {"calls"}, {"calls_by_time", "calls_by_number", "calls_by_call", "calls_by_seance"});
    return {"kelvane", 1, text};
}

Collection directoryCollection() {
    static const std::string text =
        schema::tablesAndIndexes({"contacts"}, {"contacts_by_number", "contacts_by_name"});
    return {"directory", 1, text};
}

// The virtual tables follow the recording tables that their triggers refer to, and each rebuild
// statement follows the virtual table it names. The rebuilds run whenever this text runs and
// re-read every recording and call row.
Collection mediaStorageCollection() {
    // Version 2 added the substring indexes; raising a stored library fills them from its rows.
    static const std::string text =
        schema::tablesAndIndexes(
            {"recordings", "recording_calls", "recording_stems", "access_log", "recording_tags", "red_flags"},
            {"recordings_by_time", "recordings_by_number", "recording_calls_by_call",
             "recording_stems_by_recording", "access_log_by_recording", "recording_tags_by_code",
             "red_flags_by_recording", "red_flags_by_code", "recordings_by_seance"}) +
        schema::createFullText(schema::recordingSearch(), Existing::keep) +
        schema::createFullText(schema::recordingCallSearch(), Existing::keep) +
        "INSERT INTO recording_search(recording_search) VALUES ('rebuild');\n"
        "INSERT INTO recording_call_search(recording_call_search) VALUES ('rebuild');\n";
    return {"mediastorage", 2, text};
}

Collection taxonomyCollection() {
    static const std::string text = schema::tablesAndIndexes({"taxonomy_entries"}, {"taxonomy_by_code"});
    return {"taxonomy", 1, text};
}

// transcript_search is created right after transcript_segments, before the four indexes, and
// unlike the other three full-text tables it gets no rebuild statement.
Collection transcriptionCollection() {
    static const std::string text =
        schema::tablesAndIndexes({"providers", "jobs", "transcripts", "transcript_segments"}, {}) +
        schema::createFullText(schema::transcriptSearch(), Existing::keep) +
        schema::tablesAndIndexes(
            {}, {"providers_by_kind", "jobs_runnable", "jobs_by_recording", "transcripts_by_recording"});
    return {"transcription", 1, text};
}

// At version 2, artifact_search is created after the artifacts table it reads and is then rebuilt
// from that table's rows before the remaining tables and indexes are created.
Collection processingCollection() {
    static const std::string text =
        schema::tablesAndIndexes({"prompt_templates", "artifacts"}, {}) +
        schema::createFullText(schema::artifactSearch(), Existing::keep) +
        "INSERT INTO artifact_search(artifact_search) VALUES ('rebuild');\n" +
        schema::tablesAndIndexes(
            {"code_suggestions", "automations", "automation_runs", "usage_ledger"},
            {"automations_by_code", "automation_runs_by_recording", "templates_by_code",
             "artifacts_by_recording", "suggestions_by_code", "usage_by_time", "usage_by_recording"});
    return {"processing", 2, text};
}

Collection realtimeCollection() {
    static const std::string text = schema::tablesAndIndexes(
        {"realtime_sessions"}, {"realtime_sessions_by_seance", "realtime_sessions_by_month"});
    return {"realtime", 1, text};
}

// Builds the seven collections once, in this fixed order, on the first call; the returned span
// views that static array.
std::span<const Collection> allCollections() {
    static const std::array<Collection, 7> all = {
        telephoneCollection(),     directoryCollection(),  mediaStorageCollection(), taxonomyCollection(),
        transcriptionCollection(), processingCollection(), realtimeCollection()};
    return all;
}

}  // namespace kelvane::storage
