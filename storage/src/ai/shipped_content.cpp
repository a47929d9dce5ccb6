/*
 * Installs the shipped catalogues of prompt templates, automations and taxonomy entries into a
 * database, offering each item only once, and can wipe and reinstall one catalogue. Each catalogue
 * becomes a list of ShippedRow values, each a key plus a lambda that binds one insert. installRows
 * runs them through one shared statement and skips keys the seeded table already lists. The public
 * methods hold guard_, run the install and rememberSeeded inside one inTransaction call, and log
 * counts only after it returns ok.
 */
#include <sqlite3.h>

#include <functional>

#include "kelvane/core/ai/automation.h"
#include "kelvane/core/ai/prompt_template.h"
#include "kelvane/core/ai/taxonomy.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/text.h"
#include "kelvane/storage/engine/sqlite_store.h"
#include "engine/statement.h"
#include "engine/time_columns.h"
#include "engine/transaction.h"

namespace kelvane::storage {

using core::StoreStatus;

// One shipped item ready to insert. key is what the seeded table remembers for it, and bind fills
// every placeholder of its kind's insert from the new row's id and the install time. The shipped
// item itself lives on in the lambda's capture.
struct SqliteStore::ShippedRow {
    std::string key;
    std::function<void(Statement&, const std::string& id, std::int64_t now)> bind;
};

namespace {

// These kind names are written to and read from seeded.kind; the clearing SQL in the restore
// methods spells the same words literally.
constexpr std::string_view kTemplateKind = "template";
constexpr std::string_view kAutomationKind = "automation";
constexpr std::string_view kTaxonomyKind = "taxonomy";

// A code a row already holds (a user's own, made before the catalogue shipped it) is passed over
// here and nowhere else: every other failure still ends the installation.
constexpr std::string_view kInsertTemplate =
    "INSERT INTO prompt_templates (id, code, name, kind, shape, system, body, language_policy, language, "
    "params, provider_id, built_in, enabled, version, created_at, updated_at, instructions, realtime_mode, "
    "realtime_near, asr_provider_id, turn_policy, position) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', 1, ?, 1, ?, ?, ?, ?, ?, '', ?, ?) "
    "ON CONFLICT(code) WHERE code <> '' DO NOTHING;";
// As with templates, an automation whose code is already taken is left as it is. tag_code starts
// empty and built_in is 1.
constexpr std::string_view kInsertAutomation =
    "INSERT INTO automations (id, code, name, enabled, ordinal, conditions, action, template_code, tag_code, "
    "built_in, created_at, updated_at) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, '', 1, ?, ?) "
    "ON CONFLICT(code) WHERE code <> '' DO NOTHING;";
// Taxonomy codes are unique per kind, so a conflict on the pair keeps the existing entry. colour
// starts empty, and a retired_at of 0 marks the entry as live.
constexpr std::string_view kInsertTaxonomy =
    "INSERT INTO taxonomy_entries (id, kind, code, title, description, severity, colour, ordinal, built_in, "
    "retired_at, created_at, updated_at) "
    "VALUES (?, ?, ?, ?, ?, ?, '', ?, 1, 0, ?, ?) "
    "ON CONFLICT(kind, code) DO NOTHING;";

std::int64_t nowInSeconds() {
    return wholeSeconds(std::chrono::system_clock::now());
}

void logInfo(const std::string& message) {
    core::Logger::instance().log(core::LogLevel::info, "storage", message);
}

}  // namespace

// Adds to keys every code the seeded table holds for kind. keys is not cleared first, so callers
// pass an empty set.
StoreStatus SqliteStore::alreadySeeded(std::string_view kind, std::set<std::string>& keys) {
    Statement read(connection_, "SELECT code FROM seeded WHERE kind = ?;");
    read.bind(kind);
    int stepped = SQLITE_ROW;
    while ((stepped = read.step()) == SQLITE_ROW) keys.insert(read.text(0));
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

// INSERT OR IGNORE lets an already remembered key pass without error, and all keys share one
// install time. The first failing step stops the loop and returns through remember; keys written
// before it are left within the caller's transaction.
StoreStatus SqliteStore::rememberSeeded(std::string_view kind, const std::vector<std::string>& keys) {
    if (keys.empty()) return StoreStatus::ok;
    Statement write(connection_, "INSERT OR IGNORE INTO seeded (kind, code, seeded_at) VALUES (?, ?, ?);");
    const std::int64_t now = nowInSeconds();
    for (const auto& key : keys) {
        write.reset();
        if (const int stepped = write.bind(kind).bind(key).bind(now).step(); stepped != SQLITE_DONE)
            return remember(stepped);
    }
    return StoreStatus::ok;
}

// inserted counts only rows the database actually took, while keys lists every row offered,
// including those ON CONFLICT skipped. Example: three shipped codes, one already seeded and one
// clashing with a user's own code, give one insert. inserted becomes 1 and keys holds two codes,
// so the clashing code is not offered again next time.
StoreStatus SqliteStore::installRows(std::string_view kind, std::string_view insert,
                                     std::span<const ShippedRow> rows, Installed& installed) {
    std::set<std::string> seeded;
    if (const auto read = alreadySeeded(kind, seeded); read != StoreStatus::ok) return read;
    Statement statement(connection_, insert);
    const std::int64_t now = nowInSeconds();
    for (const auto& row : rows) {
        // A key in seeded is never offered again, so an item the user deleted stays deleted until
        // restoreShipped clears the seeded rows.
        if (seeded.contains(row.key)) continue;
        statement.reset();
        row.bind(statement, core::makeUuid(), now);
        if (const int stepped = statement.step(); stepped != SQLITE_DONE) return remember(stepped);
        // sqlite3_changes reports the rows changed by the last statement on this connection, which
        // is 0 when DO NOTHING absorbed a conflict.
        if (sqlite3_changes(connection_) > 0) ++installed.inserted;
        installed.keys.push_back(row.key);
    }
    return StoreStatus::ok;
}

StoreStatus SqliteStore::installTemplates(Installed& installed) {
    std::vector<ShippedRow> rows;
    for (auto& shipped : core::shippedTemplates(contentLanguage_)) {
        // The code is copied out as the key before the template is moved into the lambda.
        std::string key = shipped.code;
        rows.push_back(
            {std::move(key), [t = std::move(shipped)](Statement& s, const std::string& id, std::int64_t now) {
                 s.bind(id)
                     .bind(t.code)
                     .bind(t.name)
                     .bind(core::toString(t.kind))
                     .bind(core::toString(t.shape))
                     .bind(t.system)
                     .bind(t.body)
                     .bind(core::toString(t.languagePolicy))
                     .bind(t.language)
                     .bind(core::encodeParams(t.params))
                     .bind(t.enabled)
                     .bind(now)
                     .bind(now)
                     .bind(core::joinCodes(t.instructions))
                     .bind(core::toString(t.realtimeMode))
                     .bind(t.realtimeNear)
                     .bind(core::toString(t.turnPolicy))
                     .bind(t.position);
             }});
    }
    return installRows(kTemplateKind, kInsertTemplate, rows, installed);
}

StoreStatus SqliteStore::installAutomations(Installed& installed) {
    std::vector<ShippedRow> rows;
    for (auto& shipped : core::shippedAutomations(contentLanguage_)) {
        std::string key = shipped.code;
        rows.push_back(
            {std::move(key), [r = std::move(shipped)](Statement& s, const std::string& id, std::int64_t now) {
                 s.bind(id)
                     .bind(r.code)
                     .bind(r.name)
                     .bind(r.enabled)
                     .bind(r.ordinal)
                     .bind(core::encodeConditions(r.conditions))
                     .bind(core::toString(r.action))
                     .bind(r.templateCode)
                     .bind(now)
                     .bind(now);
             }});
    }
    return installRows(kAutomationKind, kInsertAutomation, rows, installed);
}

StoreStatus SqliteStore::installTaxonomy(Installed& installed) {
    std::vector<ShippedRow> rows;
    for (auto& shipped : core::starterTaxonomy(contentLanguage_)) {
        // Taxonomy keys join the kind's text and the code with a slash, because the same code may
        // exist under two kinds.
        std::string key = std::string(core::toString(shipped.kind)) + "/" + shipped.code;
        rows.push_back(
            {std::move(key), [e = std::move(shipped)](Statement& s, const std::string& id, std::int64_t now) {
                 // A missing severity is bound as an empty string view.
                 s.bind(id)
                     .bind(core::toString(e.kind))
                     .bind(e.code)
                     .bind(e.title)
                     .bind(e.description)
                     .bind(e.severity ? core::toString(*e.severity) : std::string_view())
                     .bind(e.ordinal)
                     .bind(now)
                     .bind(now);
             }});
    }
    return installRows(kTaxonomyKind, kInsertTaxonomy, rows, installed);
}

// Writes the shipped system and body text into built-in templates of the same code whose stored
// body is still empty, leaving any template with words untouched. Shipped templates with no body
// are skipped. filled grows by the rows each update changed.
StoreStatus SqliteStore::fillEmptyShippedPrompts(int& filled) {
    Statement update(connection_,
                     "UPDATE prompt_templates SET system = ?, body = ?, updated_at = ? "
                     "WHERE code = ? AND built_in = 1 AND body = '';");
    const std::int64_t now = nowInSeconds();
    for (const auto& shipped : core::shippedTemplates(contentLanguage_)) {
        if (shipped.body.empty()) continue;
        update.reset();
        const int stepped =
            update.bind(shipped.system).bind(shipped.body).bind(now).bind(shipped.code).step();
        if (stepped != SQLITE_DONE) return remember(stepped);
        filled += sqlite3_changes(connection_);
    }
    return StoreStatus::ok;
}

// Templates are installed before automations, and each kind's keys are remembered right after its
// own install. All of this runs inside one transaction, whose status decides whether anything is
// logged.
StoreStatus SqliteStore::installShippedPrompts() {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    int offered = 0;
    int filled = 0;
    const StoreStatus status = inTransaction([&] {
        for (auto [kind, install] : {std::pair{kTemplateKind, &SqliteStore::installTemplates},
                                     std::pair{kAutomationKind, &SqliteStore::installAutomations}}) {
            Installed installed;
            // install is a member-function pointer, so one loop body serves both kinds.
            if (const auto done = (this->*install)(installed); done != StoreStatus::ok) return done;
            if (const auto kept = rememberSeeded(kind, installed.keys); kept != StoreStatus::ok) return kept;
            offered += installed.inserted;
        }
        return fillEmptyShippedPrompts(filled);
    });
    // Written once the work stands, so a rolled-back call claims nothing.
    if (status != StoreStatus::ok) return status;
    if (offered > 0)
        logInfo("offered " + std::to_string(offered) +
                " shipped prompts and rules this database had not seen");
    if (filled > 0)
        logInfo("filled in " + std::to_string(filled) +
                " shipped prompt(s) that had been seeded with no words");
    return status;
}

StoreStatus SqliteStore::installShippedTaxonomy() {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    Installed installed;
    // Runs in its own transaction, separate from installShippedPrompts, and logs only when the
    // transaction returns ok and at least one entry went in.
    const StoreStatus status = inTransaction([&] {
        if (const auto done = installTaxonomy(installed); done != StoreStatus::ok) return done;
        return rememberSeeded(kTaxonomyKind, installed.keys);
    });
    if (status == StoreStatus::ok && installed.inserted > 0)
        logInfo("offered " + std::to_string(installed.inserted) +
                " shipped dictionary entries this database had not seen");
    return status;
}

// Runs the clearing SQL, then installs the kind afresh and remembers its keys, all in one
// transaction. The clearing SQL deletes the kind's seeded rows, so alreadySeeded finds nothing and
// every shipped item is offered again. Unlike the install methods, this logs nothing.
StoreStatus SqliteStore::restoreShipped(const char* clearing, std::string_view kind,
                                        StoreStatus (SqliteStore::*install)(Installed&)) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    return inTransaction([&] {
        if (const auto cleared = execute(clearing); cleared != StoreStatus::ok) return cleared;
        Installed installed;
        if (const auto done = (this->*install)(installed); done != StoreStatus::ok) return done;
        return rememberSeeded(kind, installed.keys);
    });
}

StoreStatus SqliteStore::restoreShippedTemplates() {
    // Every template is deleted, the user's own as well as built-in ones.
    return restoreShipped("DELETE FROM prompt_templates;DELETE FROM seeded WHERE kind = 'template';",
                          kTemplateKind, &SqliteStore::installTemplates);
}

StoreStatus SqliteStore::restoreShippedTaxonomy() {
    return restoreShipped("DELETE FROM taxonomy_entries;DELETE FROM seeded WHERE kind = 'taxonomy';",
                          kTaxonomyKind, &SqliteStore::installTaxonomy);
}

StoreStatus SqliteStore::restoreShippedAutomations() {
    // Automation runs are deleted first, then the automations and their seeded keys.
    return restoreShipped(
        "DELETE FROM automation_runs;DELETE FROM automations;DELETE FROM seeded WHERE kind = 'automation';",
        kAutomationKind, &SqliteStore::installAutomations);
}

}  // namespace kelvane::storage
