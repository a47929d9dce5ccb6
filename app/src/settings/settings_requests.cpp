#include "kelvane/app/settings/settings_requests.h"

#include <QVariantMap>

#include <array>
#include <string_view>

#include "kelvane/app/settings/settings_view_model.h"
#include "kelvane/core/settings/config_store.h"

namespace kelvane::ui {

namespace {

// The interface's own groups: written whole, even unchanged.
constexpr std::array<std::string_view, 4> kInterfaceGroups = {"capture", "realtime", "pipeline", "transcription"};

bool interfaceGroup(const std::string& group) {
    for (auto name : kInterfaceGroups)
        if (name == group) return true;
    return false;
}

std::string settingsRequestsTextOf(const QVariantMap& entry, const char* key) {
    return entry.value(QString::fromLatin1(key)).toString().toStdString();
}

}  // namespace

std::string ownerOfGroup(const std::string& group) {
    const core::ConfigLayout& layout = core::defaultConfigLayout();
    if (group == "diagnostics") return layout.diagnostics;
    if (group == "webhooks" || group == "api") return layout.integration;
    if (group == "recording") return layout.recording;
    if (group == "buttons") return layout.busyLamps;
    if (group == "pipeline") return layout.processing;
    if (group == "transcription") return layout.transcription;
    if (group == "capture") return std::string(kCaptureHome);
    if (group == "realtime") return std::string(kRealtimeHome);
    return layout.application;
}

core::ButtonSettings buttonsFromList(const QVariantList& list) {
    core::ButtonSettings settings;
    for (const QVariant& item : list) {
        const QVariantMap entry = item.toMap();
        core::PhoneButton button;
        button.id = settingsRequestsTextOf(entry, "id");
        button.title = settingsRequestsTextOf(entry, "title");
        button.number = settingsRequestsTextOf(entry, "number");
        button.account = settingsRequestsTextOf(entry, "accountId");
        button.watched = entry.value(QStringLiteral("watched"), false).toBool();
        settings.buttons.push_back(std::move(button));
    }
    return settings;
}

SettingsRequests::SettingsRequests(ControllerGetter controller, CallsSource calls, std::function<void()> trimHistory)
    : controller_(std::move(controller)), calls_(std::move(calls)), trimHistory_(std::move(trimHistory)) {}

void SettingsRequests::change(const std::function<void(core::StoredConfiguration&)>& edit) {
    core::SettingsController* controller = controller_ ? controller_() : nullptr;
    if (controller == nullptr) return;
    core::StoredConfiguration copy = controller->wanted();
    edit(copy);
    const std::vector<core::CallInfo> calls = calls_ ? calls_() : std::vector<core::CallInfo>{};
    controller->request(std::move(copy), calls);
}

void SettingsRequests::requestGroup(const std::string& group, const std::string& text, const std::string& owner) {
    change([&](core::StoredConfiguration& copy) {
        if (interfaceGroup(group))
            copy.owned[group] = {owner, text};
        else
            storeGroup(copy, group, text, owner);
    });
}

void SettingsRequests::requestAudio(const core::AudioSettings& audio) {
    change([&](core::StoredConfiguration& copy) { copy.settings.audio = audio; });
}

void SettingsRequests::requestCodecs(std::vector<core::CodecChoice> codecs) {
    change([&](core::StoredConfiguration& copy) { copy.settings.calls.codecs = std::move(codecs); });
}

void SettingsRequests::requestCalls(int redialSeconds, int giveUpMinutes, int historyDays,
                                    core::CallWaiting waiting) {
    change([&](core::StoredConfiguration& copy) {
        auto& calls = copy.settings.calls;
        calls.redialIntervalSeconds = redialSeconds;
        calls.redialGiveUpMinutes = giveUpMinutes;
        calls.historyDays = historyDays;
        calls.callWaiting = waiting;
    });
    // A shorter history period takes effect at once, not at the next sweep.
    if (controller_ && controller_() != nullptr && trimHistory_) trimHistory_();
}

void SettingsRequests::withdraw() {
    core::SettingsController* controller = controller_ ? controller_() : nullptr;
    if (controller != nullptr) controller->withdrawPending();
}

void SettingsRequests::installOn(SettingsViewModel& settings) {
    settings.setDiagnosticsRequester(requester<core::DiagnosticsSettings>("diagnostics"));
    settings.setWebhooksRequester(requester<core::WebhookSettings>("webhooks"));
    settings.setRecordingRequester(requester<core::RecordingSettings>("recording"));
    settings.setApiRequester(requester<core::ApiSettings>("api"));
    settings.setUpdatesRequester(requester<core::UpdateSettings>("updates"));
    settings.setCallsRequester(
        [this](int redial, int giveUp, int days, core::CallWaiting waiting) { requestCalls(redial, giveUp, days, waiting); });
    settings.setCaptureRequester(requester<CaptureSettings>("capture"));
    settings.setRealtimeRequester(requester<RealtimeSettings>("realtime"));
    settings.setPipelineRequester(requester<PipelineSettings>("pipeline"));
    settings.setTranscriptionRequester(requester<TranscriptionSettings>("transcription"));
}

}  // namespace kelvane::ui
