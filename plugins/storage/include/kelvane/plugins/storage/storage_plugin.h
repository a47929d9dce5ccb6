#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "kelvane/container/manifest.h"
#include "kelvane/container/plugin.h"
#include "kelvane/plugins/storage/storage_host.h"

namespace kelvane::plugins::storage {

// The plugin "storage": the one place the system's database is opened, offered to every other plugin and
// the main program as "storage.access". The main program makes it and adds it to the container itself.
class StoragePlugin final : public container::IPlugin {
public:
    // An empty file means "kelvane.db" in the data directory. `status` hears the outcome of the open (and
    // of every start again) on the storage thread; it may be empty.
    StoragePlugin(std::filesystem::path file, std::string language, StorageHost::StatusFunction status);
    ~StoragePlugin() override;

    // Starts the database without waiting for it, then offers the service. A database that does not open
    // is no refusal: the status function hears it, and starting again stays possible. The one refusal is
    // a name already taken, and the database runs all the same until `leaving`.
    bool initialize(container::PluginContext& context, std::string& error) override;
    // Closes the database on the storage thread and ends that thread.
    void leaving() override;

private:
    StorageHost host_;
    std::filesystem::path file_;
    std::string language_;
    StorageHost::StatusFunction status_;
};

// "storage", "Local database", at the program's version; required, no interface, depends on nothing.
container::Manifest storageManifest();
// The same with the version read from `versionText`; 0.0.0 when that is not a version.
container::Manifest storageManifest(std::string_view versionText);

}  // namespace kelvane::plugins::storage
