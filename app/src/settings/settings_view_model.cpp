/*
 * Backs the settings screen: the constructor stores the callbacks that carry requests out (audio,
 * devices, codecs, appearance, startup, hotkeys, withdrawal), plus a runner that executes queued
 * jobs, and sets up three timers owned by this object. The microphone and capture timers fire
 * every 50 ms into their sampling slots, while the single-shot volume timer commits volumes 250 ms
 * after its last start. Pending setting changes are held as a list, and the highest-ordered
 * schedule among them is exposed. Withdrawal of pending changes is never called directly but
 * handed to the runner.
 */
#include "kelvane/app/settings/settings_view_model.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

#include "kelvane/ui/text/hotkeys.h"

namespace kelvane::ui {

SettingsViewModel::SettingsViewModel(Runner runner, std::function<void()> withdrawer,
                                     std::function<void(core::AudioSettings)> audioRequester,
                                     std::function<void()> deviceRefresher, AudioProbe probe,
                                     std::function<void(std::vector<core::CodecChoice>)> codecsRequester,
                                     std::function<void(core::AppearanceSettings)> appearanceRequester,
                                     std::function<void(core::StartupSettings)> startupRequester,
                                     std::function<void(core::HotkeySettings)> hotkeysRequester, QObject* parent)
    : QObject(parent),
      runner_(std::move(runner)),
      withdrawer_(std::move(withdrawer)),
      audioRequester_(std::move(audioRequester)),
      deviceRefresher_(std::move(deviceRefresher)),
      probe_(std::move(probe)),
      codecsRequester_(std::move(codecsRequester)),
      appearanceRequester_(std::move(appearanceRequester)),
      startupRequester_(std::move(startupRequester)),
      hotkeysRequester_(std::move(hotkeysRequester)),
      microphoneTimer_(new QTimer(this)),
      volumeTimer_(new QTimer(this)),
      captureLevelTimer_(new QTimer(this)) {
    // Hotkeys begin with the default bindings.
    hotkeys_.hotkeys = defaultHotkeys();
    microphoneTimer_->setInterval(50);
    connect(microphoneTimer_, &QTimer::timeout, this, &SettingsViewModel::sample);
    // A dragged slider commits once it has rested.
    volumeTimer_->setInterval(250);
    volumeTimer_->setSingleShot(true);
    connect(volumeTimer_, &QTimer::timeout, this, &SettingsViewModel::commitVolumes);
    captureLevelTimer_->setObjectName(QStringLiteral("captureLevelTimer"));
    captureLevelTimer_->setInterval(50);
    connect(captureLevelTimer_, &QTimer::timeout, this, &SettingsViewModel::sampleCapture);
    // Qt 6.4 has no colour-scheme signal: a palette change of the application stands for it.
    if (auto* app = QCoreApplication::instance()) app->installEventFilter(this);
    // The initial wish is read here; the filter installed just above is what sees later
    // application events.
    darkWish_ = darkWanted();
}

// Returns the highest-ordered schedule among the pending changes, comparing the enum by its
// integer value, and now when nothing is pending. The final cast relies on Schedule sharing
// core::ApplySchedule's numeric values.
SettingsViewModel::Schedule SettingsViewModel::pendingSchedule() const {
    auto latest = core::ApplySchedule::now;
    for (const auto& change : pending_)
        latest = std::max(latest, change.schedule,
                          [](auto a, auto b) { return static_cast<int>(a) < static_cast<int>(b); });
    return static_cast<Schedule>(latest);
}

void SettingsViewModel::showPending(std::vector<core::SettingChange> pending) {
    // An equal list changes nothing and emits nothing, so repeated identical updates do not
    // refresh bound views.
    if (pending == pending_) return;
    pending_ = std::move(pending);
    Q_EMIT pendingChanged();
}

void SettingsViewModel::setFirstRun(bool firstRun) {
    if (firstRun == firstRun_) return;
    firstRun_ = firstRun;
    Q_EMIT firstRunChanged();
}

void SettingsViewModel::withdrawPending() {
    // Nothing pending, or a missing runner or withdrawer, makes this a no-op.
    if (pending_.empty() || !runner_ || !withdrawer_) return;
    // The job captures its own copy of the withdrawer and not this, so it does not reach back into
    // the view model when it runs.
    runner_([withdrawer = withdrawer_] { withdrawer(); });
}

}  // namespace kelvane::ui
