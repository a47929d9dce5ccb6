/*
 * Stores configurations of external providers, grouped by kind, in the providers table as members
 * of SqliteStore. One column list, kColumns, feeds both the select built by selectProviders and
 * the upsert from upsertProvider, and providerFrom reads rows back by position. Inside one
 * transaction, save clears the default and realtime default flags on the provider's same-kind
 * siblings, so the one just saved is the one flagged; defaultProvider then reads that flag. Every
 * public method except removeProvider locks guard_ and returns unavailable without a connection.
 */
#include <sqlite3.h>

#include "kelvane/core/runtime/text.h"
#include "kelvane/storage/engine/sqlite_store.h"
#include "engine/statement.h"
#include "engine/time_columns.h"
#include "engine/transaction.h"

namespace kelvane::storage {

using core::ProviderConfig;
using core::StoreStatus;

namespace {

// The 23 columns here set the indices providerFrom reads and the order of the 23 placeholders and
// binds in save, so a new column must go in all three places in the same position.
constexpr std::string_view kColumns =
    "id, kind, type, name, endpoint, model, region, params, has_secret, enabled, is_default, created_at, "
    "updated_at, in_price_micros, out_price_micros, currency, read_timeout_seconds, realtime_endpoint, "
    "is_realtime_default, realtime_model, realtime_price_micros, language, models_seen";

// tail supplies the WHERE, ORDER BY and closing semicolon, which the callers below each pass.
std::string selectProviders(std::string_view tail) {
    return "SELECT " + std::string(kColumns) + " FROM providers" + std::string(tail);
}

// A stored secret never passes through here: the row only says whether one exists.
const std::string& upsertProvider() {
    // Built once on first call. created_at is absent from the update list, so a provider keeps its
    // first creation time when saved again.
    static const std::string text =
        "INSERT INTO providers (" + std::string(kColumns) +
        ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
        "ON CONFLICT(id) DO UPDATE SET kind = excluded.kind, type = excluded.type, name = excluded.name, "
        "endpoint = excluded.endpoint, model = excluded.model, region = excluded.region, "
        "params = excluded.params, has_secret = excluded.has_secret, enabled = excluded.enabled, "
        "is_default = excluded.is_default, updated_at = excluded.updated_at, "
        "in_price_micros = excluded.in_price_micros, out_price_micros = excluded.out_price_micros, "
        "currency = excluded.currency, read_timeout_seconds = excluded.read_timeout_seconds, "
        "realtime_endpoint = excluded.realtime_endpoint, is_realtime_default = excluded.is_realtime_default, "
        "realtime_model = excluded.realtime_model, realtime_price_micros = excluded.realtime_price_micros, "
        "language = excluded.language, models_seen = excluded.models_seen;";
    return text;
}

ProviderConfig providerFrom(const Statement& row) {
    ProviderConfig config;
    config.id = row.text(0);
    config.kind = core::parseProviderKind(row.text(1)).value_or(core::ProviderKind::asr);
    config.type = row.text(2);
    config.name = row.text(3);
    config.endpoint = row.text(4);
    config.model = row.text(5);
    config.region = row.text(6);
    config.params = core::decodeParams(row.text(7));
    config.hasSecret = row.integer(8) != 0;
    config.enabled = row.integer(9) != 0;
    config.isDefault = row.integer(10) != 0;
    config.createdAt = fromSeconds(row.integer(11));
    config.updatedAt = fromSeconds(row.integer(12));
    config.inPriceMicros = row.integer(13);
    config.outPriceMicros = row.integer(14);
    config.currency = row.text(15);
    config.readTimeoutSeconds = row.integer(16);
    config.realtimeEndpoint = row.text(17);
    config.isRealtimeDefault = row.integer(18) != 0;
    config.realtimeModel = row.text(19);
    config.realtimePriceMicros = row.integer(20);
    config.language = row.text(21);
    config.modelsSeen = core::decodeNames(row.text(22));
    return config;
}

}  // namespace

StoreStatus SqliteStore::save(ProviderConfig& config) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    if (config.id.empty()) config.id = core::makeUuid();
    const auto now = std::chrono::system_clock::now();
    // A default time_point marks a config never saved; updatedAt is stamped on every save.
    if (config.createdAt == std::chrono::system_clock::time_point{}) config.createdAt = now;
    config.updatedAt = now;
    // Converted before the transaction so the lambda only binds; kind is bound in the upsert and
    // again in each flag-clearing update.
    const std::string_view kind = core::toString(config.kind);
    const std::string params = core::encodeParams(config.params);
    const std::string models = core::encodeNames(config.modelsSeen);

    return inTransaction([&] {
        Statement upsert(connection_, upsertProvider());
        int stepped = upsert.bind(config.id)
                          .bind(kind)
                          .bind(config.type)
                          .bind(config.name)
                          .bind(config.endpoint)
                          .bind(config.model)
                          .bind(config.region)
                          .bind(params)
                          .bind(config.hasSecret)
                          .bind(config.enabled)
                          .bind(config.isDefault)
                          .bind(wholeSeconds(config.createdAt))
                          .bind(wholeSeconds(config.updatedAt))
                          .bind(config.inPriceMicros)
                          .bind(config.outPriceMicros)
                          .bind(config.currency)
                          .bind(config.readTimeoutSeconds)
                          .bind(config.realtimeEndpoint)
                          .bind(config.isRealtimeDefault)
                          .bind(config.realtimeModel)
                          .bind(config.realtimePriceMicros)
                          .bind(config.language)
                          .bind(models)
                          .step();
        if (stepped != SQLITE_DONE) return remember(stepped);
        // Clearing applies only within the same kind. Saving asr provider B as default turns off
        // A's flag if A is also asr, but leaves another kind's default alone. Saving with
        // isDefault false changes no other row, so a kind can end up with no default.
        if (config.isDefault) {
            Statement others(connection_, "UPDATE providers SET is_default = 0 WHERE kind = ? AND id <> ?;");
            if (stepped = others.bind(kind).bind(config.id).step(); stepped != SQLITE_DONE)
                return remember(stepped);
        }
        // The realtime default follows the same rule but is kept separately, so one provider can
        // be the default of a kind and another its realtime default.
        if (config.isRealtimeDefault) {
            Statement others(connection_,
                             "UPDATE providers SET is_realtime_default = 0 WHERE kind = ? AND id <> ?;");
            if (stepped = others.bind(kind).bind(config.id).step(); stepped != SQLITE_DONE)
                return remember(stepped);
        }
        return StoreStatus::ok;
    });
}

StoreStatus SqliteStore::providers(core::ProviderKind kind, std::vector<ProviderConfig>& out) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    Statement read(connection_, selectProviders(" WHERE kind = ? ORDER BY created_at, id;"));
    read.bind(core::toString(kind));
    int stepped = SQLITE_ROW;
    while ((stepped = read.step()) == SQLITE_ROW) out.push_back(providerFrom(read));
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

StoreStatus SqliteStore::provider(const std::string& id, ProviderConfig& out) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    Statement read(connection_, selectProviders(" WHERE id = ?;"));
    const int stepped = read.bind(id).step();
    // No row gives missing and leaves out unchanged.
    if (stepped == SQLITE_DONE) return StoreStatus::missing;
    if (stepped != SQLITE_ROW) return remember(stepped);
    out = providerFrom(read);
    return StoreStatus::ok;
}

StoreStatus SqliteStore::defaultProvider(core::ProviderKind kind, ProviderConfig& out) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    // A provider flagged default but disabled is skipped, and the call gives missing if no other
    // one qualifies. If several are flagged, the oldest by created_at, then by id, wins.
    Statement read(connection_, selectProviders(" WHERE kind = ? AND is_default <> 0 AND enabled <> 0 "
                                                "ORDER BY created_at, id LIMIT 1;"));
    const int stepped = read.bind(core::toString(kind)).step();
    if (stepped == SQLITE_DONE) return StoreStatus::missing;
    if (stepped != SQLITE_ROW) return remember(stepped);
    out = providerFrom(read);
    return StoreStatus::ok;
}

StoreStatus SqliteStore::removeProvider(const std::string& id) {
    // No other row's flags change, so deleting a kind's default leaves that kind without one until
    // another is saved as default.
    return removeById("DELETE FROM providers WHERE id = ?;", id);
}

}  // namespace kelvane::storage
