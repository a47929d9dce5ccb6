#pragma once

#include <QVariantList>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kelvane/app/settings/owned_groups.h"
#include "kelvane/core/calls/call_model.h"
#include "kelvane/core/settings/config_model.h"
#include "kelvane/core/settings/settings_controller.h"
#include "kelvane/core/settings/settings_groups.h"

namespace kelvane::ui {

class SettingsViewModel;

// The owner a settings group is stored under: the default layout's for the core's groups, "capture" and
// "realtime" their own, "pipeline" "processing", "transcription" "transcription", anything else
// "application".
std::string ownerOfGroup(const std::string& group);

// The buttons of an edited list: each entry a map of "id", "title", "number", "accountId" (texts, missing
// ones empty) and "watched" (missing reads false).
core::ButtonSettings buttonsFromList(const QVariantList& list);

// Every change the settings window asks for, turned into a whole configuration and handed to the settings
// controller with the calls of the moment. Each request starts from the controller's wanted configuration,
// so a change made while an earlier one waits for the calls keeps both. Engine thread only; while the
// controller does not exist every request is dropped.
class SettingsRequests {
public:
    using ControllerGetter = std::function<core::SettingsController*()>;
    using CallsSource = std::function<std::vector<core::CallInfo>()>;

    // `trimHistory` may be empty; it runs after every call-settings request.
    SettingsRequests(ControllerGetter controller, CallsSource calls, std::function<void()> trimHistory = {});

    // The core's groups leave the configuration alone when the text is the stored one; the interface's own
    // groups ("capture", "realtime", "pipeline", "transcription") are written as they come.
    void requestGroup(const std::string& group, const std::string& text, const std::string& owner);
    void requestAudio(const core::AudioSettings& audio);
    void requestCodecs(std::vector<core::CodecChoice> codecs);
    void requestCalls(int redialSeconds, int giveUpMinutes, int historyDays, core::CallWaiting waiting);
    void withdraw();

    void setTrimHistory(std::function<void()> trimHistory) { trimHistory_ = std::move(trimHistory); }

    // A requester of one group: the value written as its text and stored under the group's owner.
    template <typename T>
    std::function<void(T)> requester(std::string group) {
        return [this, group = std::move(group)](const T& value) {
            requestGroup(group, asTextOf(value), ownerOfGroup(group));
        };
    }

    // Installs the requesters the settings view model takes through its setters (diagnostics, webhooks,
    // recording, api, updates, calls, capture, realtime, pipeline, transcription).
    void installOn(SettingsViewModel& settings);

private:
    template <typename T>
    static std::string asTextOf(const T& value) {
        using core::asText;
        using ui::asText;
        return asText(value);
    }
    // Starts from the wanted configuration, changes it and requests it; nothing without a controller.
    void change(const std::function<void(core::StoredConfiguration&)>& edit);

    ControllerGetter controller_;
    CallsSource calls_;
    std::function<void()> trimHistory_;
};

}  // namespace kelvane::ui
