#pragma once

#include <string>
#include <string_view>

#include "kelvane/container/manifest.h"
#include "kelvane/container/plugin.h"
#include "kelvane/core/contacts/contact_store.h"

namespace kelvane::plugins::directory {

// The plugin "directory": declares the address book's table and hands the storage plugin's contact store on
// as "directory.contacts". It holds no data and no thread; the store belongs to the storage plugin.
class DirectoryPlugin final : public container::IPlugin {
public:
    DirectoryPlugin() = default;
    ~DirectoryPlugin() override;

    // Refuses without "storage.access", without a contact store, or when the name is taken; the
    // declaration is queued before any refusal but the first.
    bool initialize(container::PluginContext& context, std::string& error) override;

private:
    core::IContactStore* contacts_ = nullptr;
};

// "directory", "Directory", at the program's version; requires "storage"; it has an interface.
container::Manifest directoryManifest();
// The same with the version read from `versionText`; 0.0.0 when that is not a version.
container::Manifest directoryManifest(std::string_view versionText);

}  // namespace kelvane::plugins::directory
