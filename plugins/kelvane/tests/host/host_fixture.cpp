/*
 * Prepares and removes the temporary profile each host test runs in. It gives the tests helpers to
 * build a host over that profile's config and data folders, create the database tables, write
 * settings, read the log, and list files by prefix. SetUp fixes the environment before any host is
 * made, and TearDown undoes it.
 */
#include "host/host_fixture.h"

#include <cstdlib>

#include "kelvane/core/runtime/logging.h"
#include "kelvane/storage/engine/collections.h"
#include "kelvane/storage/engine/sqlite_store.h"

namespace kelvane::plugins::kelvane::testing {

void HostFixture::SetUp() {
    ::setenv("KELVANE_PROFILE", folder_.path().c_str(), 1);
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    ::unsetenv("KELVANE_LOG_LEVEL");
    ::unsetenv("KELVANE_LANG");
    // Both folders exist before any host is built, so settings and the database can be written
    // into them first.
    config_ = folder_ / "config";
    data_ = folder_ / "data";
    std::filesystem::create_directories(config_);
    std::filesystem::create_directories(data_);
    noSound_ = std::make_unique<testkit::NoSoundServer>();
}

void HostFixture::TearDown() {
    // The logger is one process-wide instance, so its sink is cleared here and no later test
    // starts with this test's sink.
    core::Logger::instance().setSink(nullptr);
    noSound_.reset();
    ::unsetenv("KELVANE_PROFILE");
}

std::unique_ptr<EngineHost> HostFixture::makeHost(std::optional<core::LogLevel> level, core::ConfigDocument document,
                                                  std::string language) {
    // true puts the host on the null sound device; the peer test passes false to reach a sound
    // server instead.
    return std::make_unique<EngineHost>(true, level, config_, data_, std::move(language), std::move(document));
}

void HostFixture::prepareDatabase(const std::filesystem::path& folder) {
    ::kelvane::storage::SqliteStore store;
    // A failed ASSERT returns only from this helper, and the calling test carries on unless it
    // checks for fatal failures.
    ASSERT_EQ(store.open(::kelvane::storage::databaseFileIn(folder)), core::StoreStatus::ok) << store.lastError();
    for (const auto& collection : ::kelvane::storage::allCollections())
        ASSERT_EQ(store.declareCollections(std::string(collection.owner), collection.version,
                                           std::string(collection.ddl)),
                  core::StoreStatus::ok)
            << store.lastError();
}

void HostFixture::writeSettings(const core::StoredConfiguration& settings) const {
    ASSERT_EQ(core::ConfigStore(config_).save(settings), core::ConfigStoreStatus::ok);
}

std::string HostFixture::log() const {
    return readText(data_ / "kelvane.log");
}

std::vector<std::filesystem::path> HostFixture::filesIn(const std::filesystem::path& folder,
                                                        const std::string& prefix) const {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
    // directory_iterator yields entries in no set order, so sorting by path gives callers a stable
    // order.
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace kelvane::plugins::kelvane::testing
