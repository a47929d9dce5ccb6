#pragma once

#include <QObject>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kelvane/core/audio/call_tones.h"
#include "kelvane/core/settings/config_model.h"
#include "kelvane/core/settings/setting_changes.h"
#include "kelvane/core/settings/settings_groups.h"

namespace kelvane::ui {

// The one view model behind the settings window. It holds a copy of every group the window shows,
// lets the window edit the copy, and asks the core to apply each edit: every request leaves the GUI
// thread as a job carrying copies, handed to the runner; what was applied comes back through the
// receivers whose names begin with show. The settings pages add their members in files of their own.
class SettingsViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(int pendingCount READ pendingCount NOTIFY pendingChanged)
    Q_PROPERTY(Schedule pendingSchedule READ pendingSchedule NOTIFY pendingChanged)
    Q_PROPERTY(bool firstRun READ firstRun NOTIFY firstRunChanged)

public:
    enum Schedule { Now = 0, NextCall = 1, WhenCallsEnd = 2, NextStart = 3 };
    Q_ENUM(Schedule)
    enum OnFinding { Never = 0, Ask = 1, Record = 2 };
    Q_ENUM(OnFinding)
    enum Theme { Default = 0, Light = 1, Dark = 2 };
    Q_ENUM(Theme)
    enum Layout { Windows = 0, Compact = 1, Workspace = 2, WorkspaceAndPhone = 3, Bar = 4, NoWindow = 5 };
    Q_ENUM(Layout)
    enum Notice { Banner = 0, Raise = 1, Silent = 2 };
    Q_ENUM(Notice)
    enum CallWaiting { Allowed = 0, Busy = 1 };
    Q_ENUM(CallWaiting)
    enum Glyphs { Solid = 0, Outline = 1 };
    Q_ENUM(Glyphs)
    enum IconScale { Normal = 0, Large = 1 };
    Q_ENUM(IconScale)
    enum Verbosity { Error = 0, Warning = 1, Info = 2, Debug = 3, Trace = 4 };
    Q_ENUM(Verbosity)
    enum Action { Answer = 0, HangUp = 1, HoldResume = 2, Mute = 3, ShowWindow = 4 };
    Q_ENUM(Action)
    enum KeyProblem { None = 0, Unreadable = 1, NoModifier = 2 };
    Q_ENUM(KeyProblem)
    enum Grab { Working = 0, Unsupported = 1, Taken = 2, NoSuchKey = 3 };
    Q_ENUM(Grab)
    enum Sketch { Nothing = 0, Levels = 1, Histogram = 2, Wave = 3, Spectrum = 4, Aurora = 5, Halo = 6, Uprights = 7 };
    Q_ENUM(Sketch)
    enum RingProblem { Playable = 0, NoSuchFile = 1, NotAFile = 2, Locked = 3, NotAWave = 4, WrongFormat = 5, NoAudio = 6 };
    Q_ENUM(RingProblem)

    using Runner = std::function<void(std::function<void()>)>;

    // The audio test and microphone meter.
    struct AudioProbe {
        std::function<void(core::ToneOutput, const std::string& fileUtf8, core::ToneLevel)> playTone;
        std::function<void()> stopTone;
        std::function<void(bool)> switchMeter;
        std::function<int()> readLevel;
    };

    // Every hook may be empty: the members that need it then do nothing.
    SettingsViewModel(Runner runner, std::function<void()> withdrawer,
                      std::function<void(core::AudioSettings)> audioRequester, std::function<void()> deviceRefresher,
                      AudioProbe probe, std::function<void(std::vector<core::CodecChoice>)> codecsRequester,
                      std::function<void(core::AppearanceSettings)> appearanceRequester,
                      std::function<void(core::StartupSettings)> startupRequester,
                      std::function<void(core::HotkeySettings)> hotkeysRequester, QObject* parent = nullptr);

    int pendingCount() const { return static_cast<int>(pending_.size()); }
    // The latest schedule among the pending changes; Now when none is pending.
    Schedule pendingSchedule() const;
    bool firstRun() const { return firstRun_; }

    // Called by the start-up code on the GUI thread; not for the window.
    void showPending(std::vector<core::SettingChange> pending);
    void setFirstRun(bool firstRun);

public Q_SLOTS:
    // Asks the core to drop every pending change; the list empties when the core says so.
    void withdrawPending();

Q_SIGNALS:
    void pendingChanged();
    void firstRunChanged();

private:
    friend struct SettingsViewModelProbe;

    // A job holding copies of the group and the hook as they are now, so the engine thread never reads
    // the view model.
    template <typename Group>
    void ask(const Group& group, const std::function<void(Group)>& requester) {
        if (!runner_ || !requester) return;
        runner_([group, requester] { requester(group); });
    }
    void askForAppearance() { ask(appearance_, appearanceRequester_); }
    void askForStartup() { ask(startup_, startupRequester_); }
    void askForHotkeys() { ask(hotkeys_, hotkeysRequester_); }

    Runner runner_;
    std::function<void()> withdrawer_;
    std::function<void(core::AudioSettings)> audioRequester_;
    std::function<void()> deviceRefresher_;
    AudioProbe probe_;
    std::function<void(std::vector<core::CodecChoice>)> codecsRequester_;
    std::function<void(core::AppearanceSettings)> appearanceRequester_;
    std::function<void(core::StartupSettings)> startupRequester_;
    std::function<void(core::HotkeySettings)> hotkeysRequester_;

    std::vector<core::SettingChange> pending_;
    bool firstRun_ = false;
    core::AppearanceSettings appearance_;
    core::StartupSettings startup_;
    core::HotkeySettings hotkeys_;
};

}  // namespace kelvane::ui
