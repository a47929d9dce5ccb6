/*
 * Starts the recording plugin on the telephone engine host. initialize checks for the recordings
 * store, finds the engine host, arms recording, offers the host's recording controller and then a
 * consent policy over it, and finally posts the first account handover to the engine thread.
 * Recording is armed before either offer, so each refused offer disarms it before failing. leaving
 * disarms only when a host was found.
 */
#include "kelvane/plugins/recording/recording_plugin.h"

#include <utility>
#include <vector>

#include "kelvane/core/recording/recording_store.h"
#include "kelvane/core/runtime/version.h"

namespace kelvane::plugins::recording {

namespace {

constexpr char kController[] = "recording.controller";
constexpr char kConsent[] = "recording.consent";
constexpr container::Version kServiceVersion{1, 0, 0};

}  // namespace

RecordingPlugin::RecordingPlugin() = default;

RecordingPlugin::~RecordingPlugin() = default;

bool RecordingPlugin::initialize(container::PluginContext& context, std::string& error) {
    // A missing store fails the plugin, while a missing engine host below succeeds with host_ left
    // null, so leaving then does nothing.
    if (!context.find<core::IRecordingStore>("mediastorage.recordings", {})) {
        error = "the recordings library is not there";
        return false;
    }
    auto* host = context.find<kelvane::EngineHost>("kelvane.engine", {});
    if (!host) return true;
    host_ = host;
    controller_ = &host->recording();
    host_->armRecording(true);
    if (!context.offer<core::RecordingController>(kController, kServiceVersion, controller_)) {
        host_->armRecording(false);
        error = std::string("something else already offers ") + kController;
        return false;
    }
    // Made only after the controller offer succeeded; shared so the posted work below holds its
    // own reference.
    policy_ = std::make_shared<ConsentPolicy>(*controller_);
    if (!context.offer<IConsentPolicy>(kConsent, kServiceVersion, policy_.get())) {
        host_->armRecording(false);
        error = std::string("something else already offers ") + kConsent;
        return false;
    }
    // The host's accounts belong to the engine thread, so they are read there, just before they are handed
    // over.
    host_->post([host = host_, policy = policy_] { policy->accountsChanged(host->knownAccounts()); });
    return true;
}

void RecordingPlugin::leaving() {
    if (host_) host_->armRecording(false);
}

container::Manifest recordingManifest() {
    // The program's own version text, which the other overload parses.
    return recordingManifest(core::versionString());
}

container::Manifest recordingManifest(std::string_view versionText) {
    return container::Manifest{
        .id = "recording",
        .version = container::parseVersion(versionText).value_or(container::Version{}),
        .name = "Recording",
        .summary = "Recording calls, and telling the other party about it",
        .requires_ = {container::Dependency{"kelvane", {}}, container::Dependency{"mediastorage", {}}},
        .suggests = {},
        .required = false,
        .ui = true,
    };
}

}  // namespace kelvane::plugins::recording
