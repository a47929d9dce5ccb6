#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "kelvane/container/manifest.h"
#include "kelvane/container/plugin.h"
#include "kelvane/core/recording/recording_controller.h"
#include "kelvane/plugins/kelvane/engine_host.h"
#include "kelvane/plugins/recording/line_consent.h"

namespace kelvane::plugins::recording {

// The plugin "recording": arms automatic call recording on the telephone and offers its recording
// controller as "recording.controller" and the consent policy as "recording.consent".
class RecordingPlugin final : public container::IPlugin {
public:
    RecordingPlugin();
    ~RecordingPlugin() override;

    // Needs "mediastorage.recordings"; without "kelvane.engine" it answers true and does nothing. A refused
    // offer disarms recording again, since a plugin that failed never hears `leaving`.
    bool initialize(container::PluginContext& context, std::string& error) override;
    // Disarms recording.
    void leaving() override;

private:
    core::RecordingController* controller_ = nullptr;
    kelvane::EngineHost* host_ = nullptr;
    // Shared with the work posted to the engine thread, so a policy replaced by a new start goes only
    // when nothing queued there can still reach it.
    std::shared_ptr<ConsentPolicy> policy_;
};

// "recording", "Recording", at the program's version; needs "kelvane" and "mediastorage".
container::Manifest recordingManifest();
// The same with the version read from `versionText`; 0.0.0 when that is not a version.
container::Manifest recordingManifest(std::string_view versionText);

}  // namespace kelvane::plugins::recording
