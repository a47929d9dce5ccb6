#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

#include "kelvane/core/runtime/logging.h"
#include "kelvane/storage/engine/sqlite_store.h"
#include "engine/schema_model.h"
#include "engine/statement.h"

namespace kelvane::storage {

using core::StoreStatus;
using schema::Column;
using schema::Existing;

namespace {

// migrate writes this value to user_version after the steps. A new schema change needs a step with
// this target and a raised value.
constexpr int kCurrentVersion = 35;
// Versions 1 and 2 are refused, while 0 stands for a database that has not been set up.
constexpr int kOldestVersion = 3;

// Lets step guards look at the live schema through the store's hasColumn and hasTable without
// holding the store itself.
struct Checks {
    std::function<bool(const std::string&, const std::string&)> hasColumn;
    std::function<bool(const std::string&)> hasTable;
};

// A step runs when the stored version is below target. Several steps may share a target, as the
// two for 29 do, and then run in list order.
struct Step {
    int target = 0;
    std::string sql;
    std::function<bool(const Checks&)> guard;  // empty: always runs
};

// Emits one ADD COLUMN per name, each defined as the current schema model defines that column.
std::string add(std::string_view table, std::initializer_list<std::string_view> columns) {
    std::string text;
    for (auto name : columns) text += schema::addColumn(table, schema::column(schema::table(table), name));
    return text;
}

std::string tables(std::initializer_list<std::string_view> names) {
    std::string text;
    for (auto name : names) text += schema::createTable(schema::table(name), Existing::refuse);
    return text;
}

// Existing::refuse is the default; the seance indexes of step 27 pass keep instead.
std::string indexes(std::initializer_list<std::string_view> names, Existing existing = Existing::refuse) {
    std::string text;
    for (auto name : names) text += schema::createIndex(schema::index(name), existing);
    return text;
}

// A table as an old step made it: the current columns through `last`, with `extra` after `after`.
std::string oldTable(std::string_view name, std::string_view last, std::string_view after = {},
                     Column extra = {}) {
    // For example, recordings built through deleted_at with subcategory_code after category_code
    // gives the step-5 shape, whose extra column step 21 later drops.
    const auto& table = schema::table(name);
    std::vector<Column> columns;
    for (const auto& column : schema::columnsThrough(table, last)) {
        columns.push_back(column);
        if (!after.empty() && column.name == after) columns.push_back(extra);
    }
    return schema::createTable(name, columns, table.constraints, Existing::refuse);
}

// The step runs only when the table exists and lacks the column, so a missing table skips it
// rather than failing it.
std::function<bool(const Checks&)> lacks(std::string table, std::string column) {
    return [table, column](const Checks& checks) {
        return checks.hasTable(table) && !checks.hasColumn(table, column);
    };
}

// A SQL list of template codes used twice by step 17: it deletes them, built-in ones only, and
// clears their seeded marks.
constexpr std::string_view kRetiredTemplates =
    "('translation', 'sales-quality-score', 'sales-quality-notes', 'support-quality-score', "
    "'support-quality-notes')";

std::vector<Step> makeSteps() {
    std::vector<Step> steps;
    steps.push_back({4, add("calls", {"attempts"}), {}});
    // Step 5 rebuilds recordings with subcategory_code, a column the current model no longer has,
    // so that later steps up to 21 meet the shape they expect.
    steps.push_back({5,
                     oldTable("recordings", "deleted_at", "category_code",
                              Column{"subcategory_code", "TEXT NOT NULL DEFAULT ''"}) +
                         tables({"recording_calls", "recording_stems", "access_log"}) +
                         indexes({"recordings_by_time", "recordings_by_number", "recording_calls_by_call",
                                  "recording_stems_by_recording", "access_log_by_recording"}) +
                         add("calls", {"recording_count"}),
                     {}});
    steps.push_back({6, add("calls", {"call_id"}) + indexes({"calls_by_call"}), {}});
    steps.push_back({7,
                     oldTable("providers", "updated_at") + tables({"jobs"}) +
                         indexes({"providers_by_kind", "jobs_runnable", "jobs_by_recording"}),
                     {}});
    steps.push_back({8,
                     oldTable("transcripts", "raw_path") + tables({"transcript_segments"}) +
                         schema::createFullText(schema::transcriptSearch(), Existing::refuse) +
                         indexes({"transcripts_by_recording"}) + add("recordings", {"transcript_count"}),
                     {}});
    steps.push_back({9,
                     oldTable("taxonomy_entries", "updated_at", "code",
                              Column{"parent_code", "TEXT NOT NULL DEFAULT ''"}) +
                         tables({"recording_tags", "red_flags"}) +
                         indexes({"taxonomy_by_code", "recording_tags_by_code", "red_flags_by_recording",
                                  "red_flags_by_code"}),
                     {}});
    steps.push_back({10,
                     add("providers", {"in_price_micros", "out_price_micros", "currency"}) +
                         tables({"usage_ledger"}) + indexes({"usage_by_time", "usage_by_recording"}),
                     {}});
    steps.push_back({11,
                     oldTable("prompt_templates", "updated_at") + oldTable("artifacts", "superseded") +
                         tables({"code_suggestions"}) +
                         indexes({"templates_by_code", "artifacts_by_recording", "suggestions_by_code"}),
                     {}});
    {
        // Rebuilds the step-12 automations table by inserting fires_on after ordinal and
        // provider_id after action. Step 17 drops fires_on and step 20 drops provider_id.
        std::vector<Column> automations;
        for (const auto& column : schema::table("automations").columns) {
            automations.push_back(column);
            if (column.name == "ordinal")
                automations.push_back({"fires_on", "TEXT NOT NULL DEFAULT 'transcript_finished'"});
            if (column.name == "action") automations.push_back({"provider_id", "TEXT NOT NULL DEFAULT ''"});
        }
        steps.push_back({12,
                         schema::createTable("automations", automations, "", Existing::refuse) +
                             tables({"automation_runs"}) +
                             indexes({"automations_by_code", "automation_runs_by_recording"}),
                         {}});
    }
    // Backfills seeded with the codes of built-in rows that already exist. Taxonomy codes are
    // stored as kind/code, and rows with an empty code are skipped. INSERT OR IGNORE lets
    // duplicates pass without failing the step.
    steps.push_back({13,
                     std::string(schema::seededTable()) +
                         "INSERT OR IGNORE INTO seeded (kind, code) SELECT 'taxonomy', kind || '/' || code "
                         "FROM taxonomy_entries WHERE built_in <> 0 AND code <> '';\n"
                         "INSERT OR IGNORE INTO seeded (kind, code) SELECT 'template', code "
                         "FROM prompt_templates WHERE built_in <> 0 AND code <> '';\n"
                         "INSERT OR IGNORE INTO seeded (kind, code) SELECT 'automation', code "
                         "FROM automations WHERE built_in <> 0 AND code <> '';\n",
                     {}});
    steps.push_back({14, add("prompt_templates", {"provider_id"}), {}});
    steps.push_back({15, add("artifacts", {"question"}), {}});
    steps.push_back({16, add("recordings", {"score"}), {}});
    // Built-in automations lose their runs before the automations themselves, and their seeded
    // marks go too. Retired built-in templates are deleted, and four built-in taxonomy titles are
    // set.
    steps.push_back(
        {17,
         schema::dropColumn("automations", "fires_on") +
             "DELETE FROM automation_runs WHERE automation_id IN (SELECT id FROM automations WHERE built_in "
             "<> 0);\n"
             "DELETE FROM automations WHERE built_in <> 0;\n"
             "DELETE FROM seeded WHERE kind = 'automation';\n"
             "DELETE FROM prompt_templates WHERE built_in <> 0 AND code IN " +
             std::string(kRetiredTemplates) + ";\nDELETE FROM seeded WHERE kind = 'template' AND code IN " +
             std::string(kRetiredTemplates) +
             ";\n"
             "UPDATE taxonomy_entries SET title = 'Churn risk' WHERE built_in <> 0 AND code = 'churn-risk';\n"
             "UPDATE taxonomy_entries SET title = 'Promise made' WHERE built_in <> 0 AND code = "
             "'promise-made';\n"
             "UPDATE taxonomy_entries SET title = 'Sensitive data' WHERE built_in <> 0 AND code = "
             "'sensitive-data';\n"
             "UPDATE taxonomy_entries SET title = 'Competitor' WHERE built_in <> 0 AND code = "
             "'competitor';\n",
         {}});
    steps.push_back({18,
                     "UPDATE prompt_templates SET language_policy = 'interface' "
                     "WHERE built_in <> 0 AND language_policy = 'as_spoken';\n",
                     {}});
    steps.push_back({19, add("prompt_templates", {"instructions"}), {}});
    steps.push_back({20, schema::dropColumn("automations", "provider_id"), {}});
    steps.push_back({21,
                     schema::dropColumn("recordings", "subcategory_code") +
                         schema::dropColumn("taxonomy_entries", "parent_code"),
                     {}});
    steps.push_back({22, add("recordings", {"title"}), {}});
    steps.push_back({23, add("recordings", {"unfinished"}), {}});
    steps.push_back({24, add("providers", {"read_timeout_seconds"}), {}});
    // A dismissed flag wins over a standing one of the same code; among equals the newest.
    steps.push_back(
        {25,
         "DELETE FROM red_flags WHERE rowid IN (SELECT rowid FROM (SELECT rowid, ROW_NUMBER() OVER ("
         "PARTITION BY recording_id, flag_code ORDER BY dismissed DESC, created_at DESC, rowid DESC) "
         "AS n FROM red_flags) WHERE n > 1);\n"
         "UPDATE recordings SET red_flag_count = (SELECT COUNT(*) FROM red_flags "
         "WHERE red_flags.recording_id = recordings.id AND red_flags.dismissed = 0);\n",
         {}});
    // Guarded to run only while the column is still there, so a database that already lacks it
    // skips the drop.
    steps.push_back({26, schema::dropColumn("recordings", "digest_artifact_id"),
                     [](const Checks& c) { return c.hasColumn("recordings", "digest_artifact_id"); }});
    // Guarded on calls.seance_id alone, yet it also adds recordings.seance_id. The indexes use
    // keep so that an index already present does not fail the step.
    steps.push_back({27,
                     add("calls", {"seance_id"}) + indexes({"calls_by_seance"}, Existing::keep) +
                         add("recordings", {"seance_id"}) + indexes({"recordings_by_seance"}, Existing::keep),
                     [](const Checks& c) { return !c.hasColumn("calls", "seance_id"); }});
    // Steps 28 to 35 all use lacks, so a column that is already present or a missing table makes
    // the step a no-op.
    steps.push_back(
        {28, add("prompt_templates", {"realtime_mode", "realtime_near", "asr_provider_id", "turn_policy"}),
         lacks("prompt_templates", "realtime_mode")});
    steps.push_back({29, add("transcripts", {"source"}), lacks("transcripts", "source")});
    // Shares target 29 with the step before it, and each has its own guard, so either may run
    // without the other.
    steps.push_back({29, add("artifacts", {"turn_from", "turn_to"}), lacks("artifacts", "turn_from")});
    steps.push_back({30, add("providers", {"realtime_endpoint", "is_realtime_default"}),
                     lacks("providers", "realtime_endpoint")});
    steps.push_back({31, add("providers", {"realtime_model"}), lacks("providers", "realtime_model")});
    steps.push_back(
        {32, add("providers", {"realtime_price_micros"}), lacks("providers", "realtime_price_micros")});
    steps.push_back({33, add("providers", {"language"}), lacks("providers", "language")});
    steps.push_back({34, add("prompt_templates", {"position"}), lacks("prompt_templates", "position")});
    steps.push_back({35, add("providers", {"models_seen"}), lacks("providers", "models_seen")});
    return steps;
}

// Built once on first use and shared by every later migrate call.
const std::vector<Step>& steps() {
    static const std::vector<Step> all = makeSteps();
    return all;
}

}  // namespace

// Queries the live schema each time, without using the tables() cache, and needs an open
// connection_.
bool SqliteStore::hasColumn(const std::string& table, const std::string& column) {
    Statement check(connection_, "SELECT 1 FROM pragma_table_info(?) WHERE name = ? LIMIT 1;");
    return check.bind(std::string_view(table)).bind(std::string_view(column)).step() == SQLITE_ROW;
}

bool SqliteStore::hasTable(const std::string& name) {
    return tables().count(name) > 0;
}

// Returns the cached set of table and view names, read from sqlite_master and refreshed only when
// schema_version has changed.
const std::set<std::string, std::less<>>& SqliteStore::tables() {
    // The names are read again only once the schema has changed, on any connection.
    Statement version = kept("PRAGMA schema_version;");
    // If the version cannot be read, the cache is emptied and marked stale with -1 so the next
    // call reads it again.
    if (version.step() != SQLITE_ROW) {
        tablesVersion_ = -1;
        tables_.clear();
        return tables_;
    }
    if (version.integer(0) == tablesVersion_) return tables_;
    tables_.clear();
    // The cache is marked stale before reading, so a read that stops partway leaves a set that the
    // next call rebuilds.
    tablesVersion_ = -1;
    Statement names = kept("SELECT name FROM sqlite_master WHERE type IN ('table', 'view');");
    int stepped = SQLITE_ROW;
    while ((stepped = names.step()) == SQLITE_ROW) tables_.insert(names.text(0));
    // The version is stored only after a complete read, so the names are reused only when the list
    // is whole.
    if (stepped == SQLITE_DONE) tablesVersion_ = version.integer(0);
    return tables_;
}

// version is written out even when it is then refused. With kCurrentVersion 35: 36 is too new, 2
// is too old, and 0 and 3 to 35 pass.
StoreStatus SqliteStore::readVersion(int& version) {
    {
        Statement read(connection_, "PRAGMA user_version;");
        const int stepped = read.step();
        if (stepped != SQLITE_ROW) return remember(stepped);
        version = static_cast<int>(read.integer(0));
    }
    if (version > kCurrentVersion) {
        lastError_ = "database schema is newer than this build understands";
        return StoreStatus::unsupportedSchema;
    }
    if (version != 0 && version < kOldestVersion) {
        lastError_ =
            "database was made by a build older than the first release; delete the file and it will be "
            "made again";
        return StoreStatus::unsupportedSchema;
    }
    return StoreStatus::ok;
}

// Returns unwritable with a message naming both versions. Version 20 gives "needs raising from
// schema 20 to 35", and 0 gives the not-set-up message.
StoreStatus SqliteStore::requireCurrent(int version) {
    if (version == kCurrentVersion) return StoreStatus::ok;
    lastError_ = version == 0 ? std::string("the database is not set up yet, and it was opened read-only")
                              : "the database needs raising from schema " + std::to_string(version) + " to " +
                                    std::to_string(kCurrentVersion) + ", and it was opened read-only";
    return StoreStatus::unwritable;
}

StoreStatus SqliteStore::migrate() {
    int version = 0;
    if (const auto read = readVersion(version); read != StoreStatus::ok) return read;
    // An up-to-date database returns before any transaction or lock is taken.
    if (version == kCurrentVersion) return StoreStatus::ok;

    // IMMEDIATE takes the write lock at the start, so no other writer can change the schema
    // between the version check and the steps.
    if (const auto begun = execute("BEGIN IMMEDIATE;"); begun != StoreStatus::ok) return begun;
    auto& log = core::Logger::instance();
    // A new database skips every step: only the seeded table is made here before the version is
    // set.
    if (version == 0) {
        if (const auto made = execute(std::string(schema::seededTable())); made != StoreStatus::ok)
            return rollBack(made);
    } else {
        log.log(core::LogLevel::info, "storage",
                "raising the database from schema " + std::to_string(version) + " to " +
                    std::to_string(kCurrentVersion));
        const Checks checks{[this](const std::string& t, const std::string& c) { return hasColumn(t, c); },
                            [this](const std::string& t) { return hasTable(t); }};
        for (const auto& step : steps()) {
            // Steps at or below the stored version were already applied. From version 28, only the
            // steps for 29 to 35 run.
            if (step.target <= version) continue;
            if (step.guard && !step.guard(checks)) continue;
            // Any failing step rolls the whole migration back, so user_version and every earlier
            // step stay as they were.
            if (const auto ran = execute(step.sql); ran != StoreStatus::ok) {
                log.log(core::LogLevel::error, "storage",
                        "the step to schema " + std::to_string(step.target) + " failed: " + lastError_);
                return rollBack(ran);
            }
        }
    }
    // The new version is written inside the same transaction, so it is committed together with the
    // steps or not at all.
    if (const auto set = execute("PRAGMA user_version = " + std::to_string(kCurrentVersion) + ";");
        set != StoreStatus::ok)
        return rollBack(set);
    return commit();
}

}  // namespace kelvane::storage
