#pragma once

#include <string>
#include <string_view>

#include "kelvane/container/manifest.h"
#include "kelvane/container/plugin.h"
#include "kelvane/core/recording/recording_store.h"

namespace kelvane::plugins::mediastorage {

// The plugin "mediastorage": declares the tables of the library of recordings and hands the storage
// plugin's recording store on as "mediastorage.recordings". It holds no data and no thread; the store
// belongs to the storage plugin.
class MediaStoragePlugin final : public container::IPlugin {
public:
    MediaStoragePlugin() = default;
    ~MediaStoragePlugin() override;

    // Refuses without "storage.access", without a recording store, or when the name is taken; the
    // declaration is queued before any refusal but the first.
    bool initialize(container::PluginContext& context, std::string& error) override;

private:
    core::IRecordingStore* library_ = nullptr;
};

// "mediastorage", "Mediastorage", at the program's version; requires "storage", suggests "taxonomy"; it has
// an interface.
container::Manifest mediaStorageManifest();
// The same with the version read from `versionText`; 0.0.0 when that is not a version.
container::Manifest mediaStorageManifest(std::string_view versionText);

}  // namespace kelvane::plugins::mediastorage
