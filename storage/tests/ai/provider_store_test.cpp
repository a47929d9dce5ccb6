/*
 * Tests the SQLite store's provider records. Saving with an empty id fills in a UUID and equal
 * creation and update times. Reading back returns every field, with the times cut to whole
 * seconds. params and the seen models are stored as JSON text, or as empty text once emptied. The
 * Providers fixture builds on FileStoreTest, using its store member and its sql and run helpers
 * for raw queries. Further tests cover how default flags move within a kind, how a default is
 * chosen, list order and appending, removal, damaged columns, rollback of a failed save and a
 * store that was never opened.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "file_store_fixture.h"
#include "kelvane/core/runtime/text.h"
#include "kelvane/storage/engine/sqlite_store.h"

namespace kelvane::storage {
namespace {

using core::ProviderConfig;
using core::ProviderKind;
using core::StoreStatus;
using std::chrono::system_clock;

// Whole seconds since the clock's epoch, the precision the store keeps; a time 1.7 s after the
// epoch gives 1.
std::int64_t providerStoreSeconds(system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

class Providers : public testing::FileStoreTest {
protected:
    // Saves a record with only id, kind and the two flags set, and returns it after the save so
    // the caller sees the id and times the store filled in. A failed save is reported with the
    // store's last error but does not stop the test.
    ProviderConfig saved(std::string id, ProviderKind kind, bool isDefault = false, bool enabled = true) {
        ProviderConfig config;
        config.id = std::move(id);
        config.kind = kind;
        config.isDefault = isDefault;
        config.enabled = enabled;
        EXPECT_EQ(store.save(config), StoreStatus::ok) << store.lastError();
        return config;
    }
};

// The id starts empty, so save must fill in a UUID and a creation time no earlier than the call,
// equal to the update time.
TEST_F(Providers, NewProviderGetsAnIdAndTimesAndReadsBackWhole) {
    ProviderConfig config;
    config.kind = ProviderKind::llm;
    config.type = "anthropic";
    config.name = "Claude";
    config.endpoint = "https://api.example.test";
    config.model = "model-a";
    config.region = "eu";
    config.params = {{"temperature", "0.2"}, {"max_output", "1024"}};
    config.inPriceMicros = 3000000;
    config.outPriceMicros = 15000000;
    config.currency = "USD";
    config.readTimeoutSeconds = 90;
    config.hasSecret = true;
    config.realtimeEndpoint = "wss://live.example.test";
    config.language = "de";
    config.realtimeModel = "live-1";
    config.realtimePriceMicros = 6000;
    config.isRealtimeDefault = true;
    config.modelsSeen = {"model-a", "model-b"};

    const auto before = system_clock::now();
    ASSERT_EQ(store.save(config), StoreStatus::ok) << store.lastError();
    EXPECT_TRUE(core::isUuid(config.id));
    EXPECT_GE(config.createdAt, before);
    EXPECT_EQ(config.createdAt, config.updatedAt);

    ProviderConfig read;
    ASSERT_EQ(store.provider(config.id, read), StoreStatus::ok);
    EXPECT_EQ(providerStoreSeconds(read.createdAt), providerStoreSeconds(config.createdAt));
    // The stored time has no sub-second part, so anything below a second is lost on the way back.
    EXPECT_EQ(read.createdAt.time_since_epoch() % std::chrono::seconds(1), system_clock::duration::zero());
    // Apart from the times cut to the second, the record comes back as it went in.
    config.createdAt = config.updatedAt = read.createdAt;
    read.updatedAt = read.createdAt;
    EXPECT_EQ(read.kind, config.kind);
    EXPECT_EQ(
        std::tie(read.type, read.name, read.endpoint, read.model, read.region, read.params, read.currency,
                 read.realtimeEndpoint, read.language, read.realtimeModel, read.modelsSeen),
        std::tie(config.type, config.name, config.endpoint, config.model, config.region, config.params,
                 config.currency, config.realtimeEndpoint, config.language, config.realtimeModel,
                 config.modelsSeen));
    EXPECT_EQ(
        std::tie(read.inPriceMicros, read.outPriceMicros, read.readTimeoutSeconds, read.realtimePriceMicros),
        std::tie(config.inPriceMicros, config.outPriceMicros, config.readTimeoutSeconds,
                 config.realtimePriceMicros));
    EXPECT_EQ(std::tie(read.hasSecret, read.enabled, read.isDefault, read.isRealtimeDefault),
              std::tie(config.hasSecret, config.enabled, config.isDefault, config.isRealtimeDefault));

    // The raw row shows kind stored by name, params as a JSON object in the order given,
    // models_seen as a JSON array and has_secret as 1.
    EXPECT_EQ(sql("SELECT kind, params, models_seen, has_secret FROM providers;"),
              R"(llm|{"temperature":"0.2","max_output":"1024"}|["model-a","model-b"]|1)"
              "\n");
    // Emptied lists are written as empty text, not as an empty object or array.
    config.params.clear();
    config.modelsSeen.clear();
    ASSERT_EQ(store.save(config), StoreStatus::ok);
    EXPECT_EQ(sql("SELECT params = '' AND models_seen = '' FROM providers;"), "1\n");
}

// The creation time in the table wins over the one in memory. After it is forced to 1000, a second
// save keeps 1000 while the update time moves to now and matches the updatedAt written back into
// config.
TEST_F(Providers, SavingAgainKeepsTheStoredCreationTime) {
    ProviderConfig config = saved("", ProviderKind::asr);
    run("UPDATE providers SET created_at = 1000, updated_at = 1000;");
    config.name = "Renamed";
    ASSERT_EQ(store.save(config), StoreStatus::ok);
    ProviderConfig read;
    ASSERT_EQ(store.provider(config.id, read), StoreStatus::ok);
    EXPECT_EQ(providerStoreSeconds(read.createdAt), 1000);
    EXPECT_EQ(providerStoreSeconds(read.updatedAt), providerStoreSeconds(config.updatedAt));
    EXPECT_GT(providerStoreSeconds(read.updatedAt), 1000);
    EXPECT_EQ(read.name, "Renamed");
}

// Saving a default takes the flag from any other default of the same kind, and the realtime flag
// moves the same way on its own.
TEST_F(Providers, DefaultFlagsMoveWithinOneKind) {
    saved("a", ProviderKind::llm, true);
    saved("asr", ProviderKind::asr, true);
    ProviderConfig realtime;
    realtime.id = "live";
    realtime.kind = ProviderKind::asr;
    realtime.isRealtimeDefault = true;
    ASSERT_EQ(store.save(realtime), StoreStatus::ok);
    // b is disabled, yet saving it as default still clears a's flag, which leaves the llm kind
    // with no enabled default.
    saved("b", ProviderKind::llm, true, /*enabled=*/false);
    ProviderConfig otherLive = saved("other-live", ProviderKind::asr);
    otherLive.isRealtimeDefault = true;
    ASSERT_EQ(store.save(otherLive), StoreStatus::ok);

    // The rows show each move: b took the llm default from a, other-live took the realtime default
    // from live, and asr kept its plain default throughout.
    EXPECT_EQ(sql("SELECT id, is_default, is_realtime_default FROM providers ORDER BY id;"),
              "a|0|0\nasr|1|0\nb|1|0\nlive|0|0\nother-live|0|1\n");
    // The only llm default is switched off, so the kind has none.
    ProviderConfig found;
    found.name = "untouched";
    // A missing answer leaves the output record untouched.
    EXPECT_EQ(store.defaultProvider(ProviderKind::llm, found), StoreStatus::missing);
    EXPECT_EQ(found.name, "untouched");
    ASSERT_EQ(store.defaultProvider(ProviderKind::asr, found), StoreStatus::ok);
    EXPECT_EQ(found.id, "asr");

    // Among several enabled defaults the oldest wins, then the smallest id.
    run("UPDATE providers SET is_default = 1, enabled = 1, created_at = 50;"
        "UPDATE providers SET created_at = 40 WHERE id IN ('b', 'live');");
    // Every row is now an enabled default with created_at 50, except b and live at 40, so the 40
    // rows win: b for llm and live for asr.
    ASSERT_EQ(store.defaultProvider(ProviderKind::llm, found), StoreStatus::ok);
    EXPECT_EQ(found.id, "b");
    ASSERT_EQ(store.defaultProvider(ProviderKind::asr, found), StoreStatus::ok);
    EXPECT_EQ(found.id, "live");
}

// providers appends to the vector instead of replacing it. The pre-filled entry stays first, then
// the llm rows oldest first: z at 5 before y at 10. x is asr and is left out.
TEST_F(Providers, ListsAppendOldestFirstAndRemovalAnswersMissingForUnknownIds) {
    saved("z", ProviderKind::llm);
    saved("y", ProviderKind::llm);
    saved("x", ProviderKind::asr);
    run("UPDATE providers SET created_at = 10; UPDATE providers SET created_at = 5 "
        "WHERE id = 'z';");
    std::vector<ProviderConfig> list(1);
    list[0].id = "already";
    ASSERT_EQ(store.providers(ProviderKind::llm, list), StoreStatus::ok);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].id, "already");
    EXPECT_EQ(list[1].id, "z");
    EXPECT_EQ(list[2].id, "y");

    EXPECT_EQ(store.removeProvider("nobody"), StoreStatus::missing);
    EXPECT_EQ(store.removeProvider("y"), StoreStatus::ok);
    ProviderConfig gone;
    EXPECT_EQ(store.provider("y", gone), StoreStatus::missing);
    EXPECT_EQ(sql("SELECT id FROM providers ORDER BY id;"), "x\nz\n");
}

// An unknown kind name reads as asr. A params object with a non-string value and a models_seen
// that is not JSON both read as empty.
TEST_F(Providers, DamagedColumnsReadAsTheirDefaults) {
    saved("p", ProviderKind::llm);
    run("UPDATE providers SET kind = 'whisper', params = '{\"a\":1}', "
        "models_seen = 'not json';");
    ProviderConfig read;
    ASSERT_EQ(store.provider("p", read), StoreStatus::ok);
    EXPECT_EQ(read.kind, ProviderKind::asr);
    EXPECT_TRUE(read.params.empty());
    EXPECT_TRUE(read.modelsSeen.empty());
}

// The trigger aborts any update of is_default, which saving b as the new llm default sets off when
// it clears a's flag. The save reports failed with the trigger's message, and neither b nor the
// cleared flag stays.
TEST_F(Providers, FailedSaveLeavesTheTableAsItWas) {
    saved("a", ProviderKind::llm, true);
    run("CREATE TRIGGER refuse AFTER UPDATE OF is_default ON providers "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    ProviderConfig b;
    b.id = "b";
    b.kind = ProviderKind::llm;
    b.isDefault = true;
    EXPECT_EQ(store.save(b), StoreStatus::failed);
    EXPECT_THAT(store.lastError(), ::testing::HasSubstr("refused"));
    EXPECT_EQ(sql("SELECT id, is_default FROM providers;"), "a|1\n");
}

// A store that was never opened answers unavailable to every provider call.
TEST(ProvidersClosed, EveryOperationAnswersUnavailable) {
    SqliteStore store;
    ProviderConfig config;
    std::vector<ProviderConfig> list;
    EXPECT_EQ(store.save(config), StoreStatus::unavailable);
    EXPECT_EQ(store.providers(ProviderKind::asr, list), StoreStatus::unavailable);
    EXPECT_EQ(store.provider("x", config), StoreStatus::unavailable);
    EXPECT_EQ(store.defaultProvider(ProviderKind::llm, config), StoreStatus::unavailable);
    EXPECT_EQ(store.removeProvider("x"), StoreStatus::unavailable);
}

}  // namespace
}  // namespace kelvane::storage
