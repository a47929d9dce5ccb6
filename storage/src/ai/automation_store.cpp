/*
 * Stores automation rules in SQLite as members of SqliteStore, along with a record of which rule
 * has fired on which recording. Each public method takes guard_ and answers unavailable when there
 * is no connection, before touching SQL. Rows become Automation values through automationFrom,
 * which marks a rule damaged and switched off when its stored conditions cannot be read whole;
 * save then refuses such a rule. The automation_runs rows written by noteRun are what hasRun and
 * runsFor read back, and removeAutomation and forgetRuns delete them.
 */
#include <sqlite3.h>

#include "engine/rows.h"
#include "engine/statement.h"
#include "engine/time_columns.h"
#include "engine/transaction.h"
#include "engine/upsert.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/text.h"
#include "kelvane/storage/engine/sqlite_store.h"

namespace kelvane::storage {

using core::Automation;
using core::StoreStatus;

namespace {

// automationFrom reads by position, so this order fixes its indices, 0 for id through 11 for
// updated_at; a column inserted in the middle shifts every later index.
constexpr std::string_view kAutomationColumns =
    "SELECT id, code, name, enabled, ordinal, conditions, action, template_code, tag_code, built_in, "
    "created_at, "
    "updated_at FROM automations";

Automation automationFrom(const Statement& row) {
    Automation a;
    a.id = row.text(0);
    a.code = row.text(1);
    a.name = row.text(2);
    a.enabled = row.integer(3) != 0;
    a.ordinal = static_cast<std::int32_t>(row.integer(4));
    // Kept in a local because the same text is both decoded and then checked by
    // conditionsReadWhole below.
    const std::string conditions = row.text(5);
    a.conditions = core::decodeConditions(conditions);
    // Action text that parseAction does not recognise is read as generate rather than failing the
    // row.
    a.action = core::parseAction(row.text(6)).value_or(core::Action::generate);
    a.templateCode = row.text(7);
    a.tagCode = row.text(8);
    a.builtIn = row.integer(9) != 0;
    a.createdAt = fromSeconds(row.integer(10));
    a.updatedAt = fromSeconds(row.integer(11));
    // What could be read of damaged conditions would match more recordings than the rule meant to.
    if (!core::conditionsReadWhole(conditions)) {
        a.damaged = true;
        a.enabled = false;
        // A rule with an empty code is named in the log by its id instead.
        const std::string& name = a.code.empty() ? a.id : a.code;
        const core::LogAttribute attributes[] = {{"rule", name}};
        core::Logger::instance().log(core::LogLevel::warning, "storage",
                                     "a rule's conditions could not be read whole; it is read switched off",
                                     attributes);
    }
    return a;
}

}  // namespace

StoreStatus SqliteStore::save(Automation& automation) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    // Encoding the partly read conditions would replace the stored text with a looser rule. A
    // damaged rule is therefore turned back with malformed until its conditions are replaced and
    // damaged is cleared.
    if (automation.damaged) {
        lastError_ = "a rule whose conditions could not be read is not saved until they are written anew";
        return StoreStatus::malformed;
    }
    // A fresh id is written back into the caller's object, so later saves of that object reuse it.
    if (automation.id.empty()) automation.id = core::makeUuid();
    const auto now = std::chrono::system_clock::now();
    // A zero createdAt marks a rule never saved. updatedAt is stamped on every save, so any value
    // the caller set is overwritten.
    if (automation.createdAt.time_since_epoch().count() == 0) automation.createdAt = now;
    automation.updatedAt = now;
    // Static, so the statement text is built once on first use; its column list must stay in the
    // order of the binds below.
    static const std::string upsert =
        upsertById("automations",
                   {"id", "code", "name", "enabled", "ordinal", "conditions", "action", "template_code",
                    "tag_code", "built_in", "created_at", "updated_at"},
                   {"created_at"});
    Statement write(connection_, upsert);
    const int stepped = write.bind(automation.id)
                            .bind(automation.code)
                            .bind(automation.name)
                            .bind(automation.enabled)
                            .bind(automation.ordinal)
                            .bind(core::encodeConditions(automation.conditions))
                            .bind(core::toString(automation.action))
                            .bind(automation.templateCode)
                            .bind(automation.tagCode)
                            .bind(automation.builtIn)
                            .bind(wholeSeconds(automation.createdAt))
                            .bind(wholeSeconds(automation.updatedAt))
                            .step();
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

StoreStatus SqliteStore::automations(std::vector<Automation>& out) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    // Ordinal first, then code, then id, so rules sharing an ordinal still come back in a fixed
    // order.
    Statement read(connection_, std::string(kAutomationColumns) + " ORDER BY ordinal, code, id;");
    return appendRows(read, out, automationFrom);
}

StoreStatus SqliteStore::automation(const std::string& id, Automation& out) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    Statement read(connection_, std::string(kAutomationColumns) + " WHERE id = ?;");
    read.bind(id);
    return readRow(read, out, automationFrom);
}

StoreStatus SqliteStore::removeAutomation(const std::string& id) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    // Runs are deleted before the rule, so none is left naming a removed rule. The first delete
    // that does not finish returns its status from the lambda and skips the rest. An id with no
    // rows still ends in ok.
    return inTransaction([&] {
        for (const char* sql : {"DELETE FROM automation_runs WHERE automation_id = ?;",
                                "DELETE FROM automations WHERE id = ?;"}) {
            Statement remove(connection_, sql);
            if (const int stepped = remove.bind(id).step(); stepped != SQLITE_DONE) return remember(stepped);
        }
        return StoreStatus::ok;
    });
}

StoreStatus SqliteStore::noteRun(const core::AutomationRun& run) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    Statement insert(connection_,
                     "INSERT OR IGNORE INTO automation_runs (automation_id, recording_id, fired_at, job_id) "
                     "VALUES (?, ?, ?, ?);");
    const int stepped = insert.bind(run.automationId)
                            .bind(run.recordingId)
                            .bind(wholeSeconds(run.firedAt))
                            .bind(run.jobId)
                            .step();
    if (stepped != SQLITE_DONE) return remember(stepped);
    // With OR IGNORE, a row rejected by a constraint is skipped without error. sqlite3_changes
    // then reports 0 and the call answers missing, so an unrecorded run is told apart from a new
    // one.
    return sqlite3_changes(connection_) == 0 ? StoreStatus::missing : StoreStatus::ok;
}

StoreStatus SqliteStore::hasRun(const std::string& automationId, const std::string& recordingId, bool& ran) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    // Reset before the query so ran reads false both on a failed step and when no row exists.
    ran = false;
    Statement probe(connection_,
                    "SELECT 1 FROM automation_runs WHERE automation_id = ? AND recording_id = ?;");
    const int stepped = probe.bind(automationId).bind(recordingId).step();
    if (stepped == SQLITE_ROW) ran = true;
    return stepped == SQLITE_ROW || stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

StoreStatus SqliteStore::runsFor(const std::string& recordingId, std::vector<core::AutomationRun>& out) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    Statement read(
        connection_,
        "SELECT automation_id, recording_id, fired_at, job_id FROM automation_runs WHERE recording_id = ? "
        "ORDER BY fired_at, automation_id;");
    read.bind(recordingId);
    return appendRows(read, out, [](const Statement& row) {
        return core::AutomationRun{row.text(0), row.text(1), fromSeconds(row.integer(2)), row.text(3)};
    });
}

StoreStatus SqliteStore::forgetRuns(const std::string& recordingId) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    // Afterwards hasRun answers false for this recording with every rule. Finding no matching rows
    // still gives ok.
    Statement remove(connection_, "DELETE FROM automation_runs WHERE recording_id = ?;");
    const int stepped = remove.bind(recordingId).step();
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

}  // namespace kelvane::storage
