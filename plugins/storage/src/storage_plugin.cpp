/*
 * Connects the storage host to the plugin container. The plugin keeps a database file, a content
 * language and a status function. On initialize it sets the language, starts the host and offers
 * it as a versioned service. On leaving it stops the host. The manifest describes a required
 * plugin without UI, versioned from the core version text.
 */
#include "kelvane/plugins/storage/storage_plugin.h"

#include <utility>

#include "kelvane/core/runtime/version.h"
#include "kelvane/storage/engine/sqlite_store.h"

namespace kelvane::plugins::storage {

namespace {

constexpr char kAccess[] = "storage.access";
constexpr container::Version kServiceVersion{1, 0, 0};

}  // namespace

StoragePlugin::StoragePlugin(std::filesystem::path file, std::string language, StorageHost::StatusFunction status)
    : file_(std::move(file)), language_(std::move(language)), status_(std::move(status)) {}

StoragePlugin::~StoragePlugin() = default;

bool StoragePlugin::initialize(container::PluginContext& context, std::string& error) {
    // Before anything is opened: the shipped content is offered in this language.
    host_.setContentLanguage(language_);
    // An empty path falls back to the default database file.
    host_.start(file_.empty() ? kelvane::storage::defaultDatabaseFile() : file_, status_);
    // offer returns false when the name is already offered; initialize then reports that through
    // error and returns false.
    if (!context.offer<IStorageAccess>(kAccess, kServiceVersion, &host_)) {
        error = std::string("something else already offers ") + kAccess;
        return false;
    }
    return true;
}

void StoragePlugin::leaving() {
    host_.stop();
}

container::Manifest storageManifest() {
    return storageManifest(core::versionString());
}

container::Manifest storageManifest(std::string_view versionText) {
    return container::Manifest{
        .id = "storage",
        .version = container::parseVersion(versionText).value_or(container::Version{}),
        .name = "Local database",
        .summary = "The database everything that is kept is kept in",
        .requires_ = {},
        .suggests = {},
        .required = true,
        .ui = false,
    };
}

}  // namespace kelvane::plugins::storage
