#pragma once

#include <functional>
#include <span>
#include <vector>

#include "kelvane/core/calls/call_model.h"
#include "kelvane/core/settings/config_model.h"
#include "kelvane/core/settings/setting_changes.h"
#include "kelvane/core/settings/settings_sink.h"

namespace kelvane::core {

// Stands between whoever edits the settings and the running telephone. A change arrives as a whole
// configuration; what may apply now goes to the sink at once, account removals wait for the calls on
// their account to end. Belongs to one thread (the telephone's loop) and takes no lock.
class SettingsController {
public:
    using SaveFunction = std::function<void(const StoredConfiguration&)>;
    using PendingChanged = std::function<void()>;

    // `config` is what the telephone already runs with; nothing is applied, saved or announced.
    // The sink must outlive the controller. Either function may be empty.
    SettingsController(ISettingsSink& sink, StoredConfiguration config, SaveFunction save,
                       PendingChanged pendingChanged);
    SettingsController(const SettingsController&) = delete;
    SettingsController& operator=(const SettingsController&) = delete;

    // Every difference from the configuration in effect, applied now or held back. A configuration
    // equal to the wanted one, with nothing to apply, is turned away: nothing is saved or announced.
    std::vector<SettingChange> request(StoredConfiguration config, std::span<const CallInfo> calls);
    // Applies whatever waited and may apply now; saves nothing.
    void callsChanged(std::span<const CallInfo> calls);
    // Gives up every waiting change: the wanted configuration becomes the one in effect.
    void withdrawPending();

    const StoredConfiguration& inEffect() const { return inEffect_; }
    const StoredConfiguration& wanted() const { return wanted_; }
    // The changes held back (when-calls-end, next-start), in the order `settingChanges` gives them.
    const std::vector<SettingChange>& pending() const { return pending_; }

private:
    void applyWhatCan(std::span<const CallInfo> calls);
    void applyOne(const SettingChange& change);

    ISettingsSink& sink_;
    StoredConfiguration inEffect_;
    StoredConfiguration wanted_;
    std::vector<SettingChange> pending_;
    SaveFunction save_;
    PendingChanged pendingChanged_;
};

}  // namespace kelvane::core
