/*
 * Saves, lists, reorders, reads and deletes prompt templates in prompt_templates. templateFrom
 * maps a row read through kTemplateColumns back to a PromptTemplate, using a default for any enum
 * text it cannot parse. save writes the same fields through one upsert keyed on id. List order
 * comes from the position column, which orderTemplates rewrites in one transaction.
 */
#include <sqlite3.h>

#include "engine/rows.h"
#include "engine/statement.h"
#include "engine/time_columns.h"
#include "engine/transaction.h"
#include "engine/upsert.h"
#include "kelvane/core/ai/stored_lists.h"
#include "kelvane/core/runtime/text.h"
#include "kelvane/storage/engine/sqlite_store.h"

namespace kelvane::storage {

using core::PromptTemplate;
using core::StoreStatus;

namespace {

// The column order fixes the indexes templateFrom reads.
constexpr std::string_view kTemplateColumns =
    "SELECT id, code, name, kind, shape, system, body, language_policy, language, params, provider_id, "
    "built_in, enabled, version, created_at, updated_at, instructions, realtime_mode, realtime_near, "
    "asr_provider_id, turn_policy, position FROM prompt_templates";

// The defaults are custom kind, plain shape, interface language policy, subtitles mode and
// provider turn policy. Params and instructions are decoded from their stored text.
PromptTemplate templateFrom(const Statement& row) {
    PromptTemplate t;
    t.id = row.text(0);
    t.code = row.text(1);
    t.name = row.text(2);
    t.kind = core::parseArtifactKind(row.text(3)).value_or(core::ArtifactKind::custom);
    t.shape = core::parseAnswerShape(row.text(4)).value_or(core::AnswerShape::plain);
    t.system = row.text(5);
    t.body = row.text(6);
    t.languagePolicy = core::parseLanguagePolicy(row.text(7)).value_or(core::LanguagePolicy::interface);
    t.language = row.text(8);
    t.params = core::decodeParams(row.text(9));
    t.providerId = row.text(10);
    t.builtIn = row.integer(11) != 0;
    t.enabled = row.integer(12) != 0;
    t.version = static_cast<std::int32_t>(row.integer(13));
    t.createdAt = fromSeconds(row.integer(14));
    t.updatedAt = fromSeconds(row.integer(15));
    t.instructions = core::splitCodes(row.text(16));
    t.realtimeMode = core::parseRealtimeMode(row.text(17)).value_or(core::RealtimeMode::subtitles);
    t.realtimeNear = row.integer(18) != 0;
    t.asrProviderId = row.text(19);
    t.turnPolicy = core::parseTurnPolicy(row.text(20)).value_or(core::TurnPolicy::provider);
    t.position = static_cast<std::int32_t>(row.integer(21));
    return t;
}

}  // namespace

// Every save raises version: a template at 0 or 1 is stored as 2, and one at 5 as 6. An empty id
// is replaced with a fresh one and written back. created_at is filled only when unset, and
// updatedAt becomes now.
StoreStatus SqliteStore::save(PromptTemplate& prompt) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    if (prompt.id.empty()) prompt.id = core::makeUuid();
    const auto now = std::chrono::system_clock::now();
    if (prompt.createdAt.time_since_epoch().count() == 0) prompt.createdAt = now;
    prompt.updatedAt = now;
    prompt.version = std::max(prompt.version, 1) + 1;
    // Built once per process as a static; the column list must match the order of the binds below.
    static const std::string upsert =
        upsertById("prompt_templates", {"id",           "code",          "name",          "kind",
                                        "shape",        "system",        "body",          "language_policy",
                                        "language",     "params",        "provider_id",   "built_in",
                                        "enabled",      "version",       "created_at",    "updated_at",
                                        "instructions", "realtime_mode", "realtime_near", "asr_provider_id",
                                        "turn_policy",  "position"},
                   {"created_at"});
    Statement write(connection_, upsert);
    const int stepped = write.bind(prompt.id)
                            .bind(prompt.code)
                            .bind(prompt.name)
                            .bind(core::toString(prompt.kind))
                            .bind(core::toString(prompt.shape))
                            .bind(prompt.system)
                            .bind(prompt.body)
                            .bind(core::toString(prompt.languagePolicy))
                            .bind(prompt.language)
                            .bind(core::encodeParams(prompt.params))
                            .bind(prompt.providerId)
                            .bind(prompt.builtIn)
                            .bind(prompt.enabled)
                            .bind(prompt.version)
                            .bind(wholeSeconds(prompt.createdAt))
                            .bind(wholeSeconds(prompt.updatedAt))
                            .bind(core::joinCodes(prompt.instructions))
                            .bind(core::toString(prompt.realtimeMode))
                            .bind(prompt.realtimeNear)
                            .bind(prompt.asrProviderId)
                            .bind(core::toString(prompt.turnPolicy))
                            .bind(prompt.position)
                            .step();
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

// Ordered by position, then name, with id last so templates sharing both still come back in a
// fixed order.
StoreStatus SqliteStore::templates(std::vector<PromptTemplate>& out) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    Statement read(connection_, std::string(kTemplateColumns) + " ORDER BY position, name, id;");
    return appendRows(read, out, templateFrom);
}

// Each pair sets one template's position; an id that matches no row changes nothing and is not
// reported. An empty list returns ok without opening a transaction.
StoreStatus SqliteStore::orderTemplates(const std::vector<std::pair<std::string, std::int32_t>>& positions) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    if (positions.empty()) return StoreStatus::ok;
    // A list half reordered would scramble the user's order; all positions change or none.
    return inTransaction([&] {
        Statement update(connection_, "UPDATE prompt_templates SET position = ? WHERE id = ?;");
        for (const auto& [id, position] : positions) {
            update.reset();
            if (const int stepped = update.bind(position).bind(id).step(); stepped != SQLITE_DONE)
                return remember(stepped);
        }
        return StoreStatus::ok;
    });
}

// Reads by id with the same columns and mapper as templates.
StoreStatus SqliteStore::prompt(const std::string& id, PromptTemplate& out) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    Statement read(connection_, std::string(kTemplateColumns) + " WHERE id = ?;");
    read.bind(id);
    return readRow(read, out, templateFrom);
}

// Deletes by id whether the template is built-in or not. A shipped template removed this way stays
// gone after installShippedPrompts, because its code remains in seeded. Only
// restoreShippedTemplates brings it back.
StoreStatus SqliteStore::removeTemplate(const std::string& id) {
    return removeById("DELETE FROM prompt_templates WHERE id = ?;", id);
}

}  // namespace kelvane::storage
