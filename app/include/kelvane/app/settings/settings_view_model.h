/*
 * Declares the one QObject that every page of the settings window binds to in QML. Each page reads
 * a held copy of its settings group through properties and changes that copy through slots and
 * setters. The inline getters turn core enums into the Q_ENUM types declared here. A change goes
 * out through ask(), which wraps copies of the group and of its requester into a job for the
 * runner, so the engine thread never reads this object. The properties read only the held copies,
 * so the window shows whatever was last edited locally or last handed in through a show member.
 */
#pragma once

#include <QObject>
#include <QStringList>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "kelvane/app/settings/owned_groups.h"
#include "kelvane/core/audio/audio_devices.h"
#include "kelvane/core/audio/call_tones.h"
#include "kelvane/core/audio/codecs.h"
#include "kelvane/core/recording/signal_meters.h"
#include "kelvane/core/settings/config_model.h"
#include "kelvane/core/settings/setting_changes.h"
#include "kelvane/core/settings/settings_groups.h"
#include "kelvane/ui/integration/global_hotkeys.h"
#include "kelvane/ui/integration/link_handler.h"

// Only named here, because the view model holds its timers through pointers and so needs no full
// type in this header.
class QTimer;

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
    // The sound and codec pages.
    Q_PROPERTY(QVariantList microphones READ microphones NOTIFY audioChanged)
    Q_PROPERTY(QVariantList speakers READ speakers NOTIFY audioChanged)
    Q_PROPERTY(QVariantList ringers READ ringers NOTIFY audioChanged)
    Q_PROPERTY(int microphoneIndex READ microphoneIndex NOTIFY audioChanged)
    Q_PROPERTY(int speakerIndex READ speakerIndex NOTIFY audioChanged)
    Q_PROPERTY(int ringerIndex READ ringerIndex NOTIFY audioChanged)
    Q_PROPERTY(QVariantList ringtones READ ringtones NOTIFY audioChanged)
    Q_PROPERTY(int ringtoneIndex READ ringtoneIndex NOTIFY audioChanged)
    Q_PROPERTY(RingProblem ringtoneProblem READ ringtoneProblem NOTIFY ringtoneProblemChanged)
    Q_PROPERTY(QString ringtoneProblemFile READ ringtoneProblemFile NOTIFY ringtoneProblemChanged)
    Q_PROPERTY(int microphoneVolume READ microphoneVolume WRITE setMicrophoneVolume NOTIFY volumesChanged)
    Q_PROPERTY(int speakerVolume READ speakerVolume WRITE setSpeakerVolume NOTIFY volumesChanged)
    Q_PROPERTY(int ringVolume READ ringVolume WRITE setRingVolume NOTIFY volumesChanged)
    Q_PROPERTY(int noticeVolume READ noticeVolume WRITE setNoticeVolume NOTIFY volumesChanged)
    Q_PROPERTY(bool audioIsDefault READ audioIsDefault NOTIFY audioChanged)
    Q_PROPERTY(bool microphoneMissing READ microphoneMissing NOTIFY audioChanged)
    Q_PROPERTY(bool speakersMissing READ speakersMissing NOTIFY audioChanged)
    Q_PROPERTY(bool ringerMissing READ ringerMissing NOTIFY audioChanged)
    Q_PROPERTY(double microphoneLevel READ microphoneLevel NOTIFY levelChanged)
    Q_PROPERTY(bool canTest READ canTest NOTIFY canTestChanged)
    Q_PROPERTY(bool ringPlaying READ ringPlaying NOTIFY ringPlayingChanged)
    Q_PROPERTY(QVariantList codecs READ codecs NOTIFY codecsChanged)
    Q_PROPERTY(int offeredCodecCount READ offeredCodecCount NOTIFY codecsChanged)
    // The calls, appearance and start-up pages.
    Q_PROPERTY(int redialIntervalSeconds READ redialIntervalSeconds NOTIFY redialSettingsChanged)
    Q_PROPERTY(int redialGiveUpMinutes READ redialGiveUpMinutes NOTIFY redialSettingsChanged)
    Q_PROPERTY(CallWaiting callWaiting READ callWaiting NOTIFY redialSettingsChanged)
    Q_PROPERTY(int historyDays READ historyDays NOTIFY redialSettingsChanged)
    Q_PROPERTY(int historyDaysLimit READ historyDaysLimit CONSTANT)
    Q_PROPERTY(int minRedialIntervalSeconds READ minRedialIntervalSeconds CONSTANT)
    Q_PROPERTY(int maxRedialIntervalSeconds READ maxRedialIntervalSeconds CONSTANT)
    Q_PROPERTY(int minRedialGiveUpMinutes READ minRedialGiveUpMinutes CONSTANT)
    Q_PROPERTY(int maxRedialGiveUpMinutes READ maxRedialGiveUpMinutes CONSTANT)
    Q_PROPERTY(QString language READ language NOTIFY appearanceChanged)
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
    Q_PROPERTY(Layout layout READ layout NOTIFY appearanceChanged)
    Q_PROPERTY(Layout runningLayout READ runningLayout CONSTANT)
    Q_PROPERTY(bool layoutAwaitsARestart READ layoutAwaitsARestart NOTIFY appearanceChanged)
    Q_PROPERTY(QString barScreen READ barScreen NOTIFY appearanceChanged)
    Q_PROPERTY(Theme theme READ theme NOTIFY appearanceChanged)
    Q_PROPERTY(bool darkWanted READ darkWanted NOTIFY darkWantedChanged)
    Q_PROPERTY(Notice callNotice READ callNotice NOTIFY appearanceChanged)
    Q_PROPERTY(Glyphs glyphs READ glyphs NOTIFY appearanceChanged)
    Q_PROPERTY(QString glyphSet READ glyphSet NOTIFY appearanceChanged)
    Q_PROPERTY(Sketch sketch READ sketch NOTIFY appearanceChanged)
    Q_PROPERTY(int endedCallSeconds READ endedCallSeconds NOTIFY appearanceChanged)
    Q_PROPERTY(IconScale iconScale READ iconScale NOTIFY appearanceChanged)
    Q_PROPERTY(bool closeToTray READ closeToTray NOTIFY startupChanged)
    Q_PROPERTY(bool autostart READ autostart NOTIFY startupChanged)
    Q_PROPERTY(bool startMinimised READ startMinimised NOTIFY startupChanged)
    Q_PROPERTY(bool fromAnImage READ fromAnImage NOTIFY startupChanged)
    Q_PROPERTY(bool menuEntryWanted READ menuEntryWanted NOTIFY startupChanged)
    Q_PROPERTY(bool menuEntryUnanswered READ menuEntryUnanswered NOTIFY startupChanged)
    Q_PROPERTY(bool callLinkDialsAtOnce READ callLinkDialsAtOnce NOTIFY startupChanged)
    Q_PROPERTY(bool linksPossible READ linksPossible NOTIFY linksChanged)
    Q_PROPERTY(bool linksOurs READ linksOurs NOTIFY linksChanged)
    Q_PROPERTY(QString linksHeldBy READ linksHeldBy NOTIFY linksChanged)
    // The hotkeys page.
    Q_PROPERTY(QVariantList hotkeys READ hotkeys NOTIFY hotkeysChanged)
    Q_PROPERTY(bool globalSupported READ globalSupported NOTIFY hotkeysChanged)
    Q_PROPERTY(bool capturingKeys READ capturingKeys WRITE setCapturingKeys NOTIFY capturingKeysChanged)
    // The recording and transcription pages.
    Q_PROPERTY(QString recordingsPath READ recordingsPath NOTIFY recordingChanged)
    Q_PROPERTY(int recordingPolicy READ recordingPolicy WRITE setRecordingPolicy NOTIFY recordingChanged)
    Q_PROPERTY(int recordingConsent READ recordingConsent WRITE setRecordingConsent NOTIFY recordingChanged)
    Q_PROPERTY(QString recordingAnnouncement READ recordingAnnouncement WRITE setRecordingAnnouncement
                   NOTIFY recordingChanged)
    Q_PROPERTY(int recordingToneInterval READ recordingToneInterval WRITE setRecordingToneInterval
                   NOTIFY recordingChanged)
    Q_PROPERTY(bool recordingKeepStems READ recordingKeepStems WRITE setRecordingKeepStems NOTIFY recordingChanged)
    Q_PROPERTY(bool recordingKeepNotices READ recordingKeepNotices WRITE setRecordingKeepNotices
                   NOTIFY recordingChanged)
    Q_PROPERTY(QString recordingLibrary READ recordingLibrary NOTIFY recordingChanged)
    Q_PROPERTY(bool recordingSilently READ recordingSilently NOTIFY recordingChanged)
    Q_PROPERTY(int recordingToneMinimum READ recordingToneMinimum CONSTANT)
    Q_PROPERTY(int recordingToneMaximum READ recordingToneMaximum CONSTANT)
    Q_PROPERTY(int recordingMaxAgeDays READ recordingMaxAgeDays WRITE setRecordingMaxAgeDays NOTIFY recordingChanged)
    Q_PROPERTY(int recordingMaxSize READ recordingMaxSize WRITE setRecordingMaxSize NOTIFY recordingChanged)
    Q_PROPERTY(int recordingStemDays READ recordingStemDays WRITE setRecordingStemDays NOTIFY recordingChanged)
    Q_PROPERTY(int recordingFreeSpaceFloor READ recordingFreeSpaceFloor WRITE setRecordingFreeSpaceFloor
                   NOTIFY recordingChanged)
    Q_PROPERTY(int recordingMaxAgeLimit READ recordingMaxAgeLimit CONSTANT)
    Q_PROPERTY(int recordingMaxSizeLimit READ recordingMaxSizeLimit CONSTANT)
    Q_PROPERTY(int recordingFloorMinimum READ recordingFloorMinimum CONSTANT)
    Q_PROPERTY(int recordingFloorMaximum READ recordingFloorMaximum CONSTANT)
    Q_PROPERTY(bool transcribeAutomatically READ transcribeAutomatically WRITE setTranscribeAutomatically
                   NOTIFY transcriptionChanged)
    Q_PROPERTY(QString transcriptionLanguage READ transcriptionLanguage WRITE setTranscriptionLanguage
                   NOTIFY transcriptionChanged)
    // The capture page, strip and notice.
    Q_PROPERTY(bool captureAvailable READ captureAvailable NOTIFY captureStateChanged)
    Q_PROPERTY(bool captureWatchAvailable READ captureWatchAvailable NOTIFY captureStateChanged)
    Q_PROPERTY(bool captureEnabled READ captureEnabled WRITE setCaptureEnabled NOTIFY captureChanged)
    Q_PROPERTY(OnFinding captureOnFinding READ captureOnFinding WRITE setCaptureOnFinding NOTIFY captureChanged)
    Q_PROPERTY(int capturePreRoll READ capturePreRoll WRITE setCapturePreRoll NOTIFY captureChanged)
    Q_PROPERTY(int maxCapturePreRoll READ maxCapturePreRoll CONSTANT)
    Q_PROPERTY(bool captureRemind READ captureRemind WRITE setCaptureRemind NOTIFY captureChanged)
    Q_PROPERTY(QStringList captureExceptions READ captureExceptions NOTIFY captureChanged)
    Q_PROPERTY(double captureNearLevel READ captureNearLevel NOTIFY captureLevelChanged)
    Q_PROPERTY(double captureFarLevel READ captureFarLevel NOTIFY captureLevelChanged)
    Q_PROPERTY(Sketch captureSketch READ captureSketch NOTIFY captureChanged)
    Q_PROPERTY(Sketch captureStripSketch READ captureStripSketch NOTIFY captureChanged)
    Q_PROPERTY(bool captureRunning READ captureRunning NOTIFY captureStateChanged)
    Q_PROPERTY(bool captureHeldOff READ captureHeldOff NOTIFY captureStateChanged)
    Q_PROPERTY(QString captureWhat READ captureWhat NOTIFY captureStateChanged)
    // The processing and prompter pages.
    Q_PROPERTY(bool processAutomatically READ processAutomatically WRITE setProcessAutomatically
                   NOTIFY pipelineChanged)
    Q_PROPERTY(QString monthlyCeiling READ monthlyCeiling WRITE setMonthlyCeiling NOTIFY pipelineChanged)
    Q_PROPERTY(QString monthlyTokenCeiling READ monthlyTokenCeiling WRITE setMonthlyTokenCeiling
                   NOTIFY pipelineChanged)
    Q_PROPERTY(QString monthSoFar READ monthSoFar NOTIFY spendChanged)
    Q_PROPERTY(bool processingPaused READ processingPaused NOTIFY spendChanged)
    Q_PROPERTY(bool prompterOffered READ prompterOffered WRITE setPrompterOffered NOTIFY realtimeChanged)
    Q_PROPERTY(QString realtimeRecogniserCeiling READ realtimeRecogniserCeiling WRITE setRealtimeRecogniserCeiling
                   NOTIFY realtimeChanged)
    Q_PROPERTY(QString realtimeModelCeiling READ realtimeModelCeiling WRITE setRealtimeModelCeiling
                   NOTIFY realtimeChanged)
    Q_PROPERTY(int prompterColumnText READ prompterColumnText WRITE setPrompterColumnText NOTIFY realtimeChanged)
    Q_PROPERTY(bool prompterRepeatsTheLast READ prompterRepeatsTheLast WRITE setPrompterRepeatsTheLast
                   NOTIFY realtimeChanged)
    Q_PROPERTY(int prompterRepeatText READ prompterRepeatText WRITE setPrompterRepeatText NOTIFY realtimeChanged)
    Q_PROPERTY(int leastPrompterColumnText READ leastPrompterColumnText CONSTANT)
    Q_PROPERTY(int mostPrompterColumnText READ mostPrompterColumnText CONSTANT)
    Q_PROPERTY(int leastPrompterRepeatText READ leastPrompterRepeatText CONSTANT)
    Q_PROPERTY(int mostPrompterRepeatText READ mostPrompterRepeatText CONSTANT)
    // The integration and about pages. The two tokens never appear here: only whether one is stored.
    Q_PROPERTY(bool webhooksEnabled READ webhooksEnabled NOTIFY webhooksChanged)
    Q_PROPERTY(QString webhookUrl READ webhookUrl NOTIFY webhooksChanged)
    Q_PROPERTY(bool webhookPost READ webhookPost NOTIFY webhooksChanged)
    Q_PROPERTY(int webhookRevision READ webhookRevision NOTIFY webhooksChanged)
    Q_PROPERTY(QString webhookTemplate READ webhookTemplate NOTIFY webhooksChanged)
    Q_PROPERTY(QString webhookHeaderName READ webhookHeaderName NOTIFY webhooksChanged)
    Q_PROPERTY(QString postName READ postName CONSTANT)
    Q_PROPERTY(QString getName READ getName CONSTANT)
    Q_PROPERTY(QStringList webhookPlaceholders READ webhookPlaceholders CONSTANT)
    Q_PROPERTY(QStringList webhookTemplateProblems READ webhookTemplateProblems NOTIFY webhooksChanged)
    Q_PROPERTY(bool webhookTokenStored READ webhookTokenStored NOTIFY webhookTokenChanged)
    Q_PROPERTY(bool apiEnabled READ apiEnabled NOTIFY apiChanged)
    Q_PROPERTY(bool automaticUpdates READ automaticUpdates NOTIFY updatesChanged)
    Q_PROPERTY(int apiPort READ apiPort NOTIFY apiChanged)
    Q_PROPERTY(int apiRevision READ apiRevision NOTIFY apiChanged)
    Q_PROPERTY(bool apiTokenStored READ apiTokenStored NOTIFY apiTokenChanged)
    Q_PROPERTY(QString apiAddress READ apiAddress NOTIFY apiChanged)
    // The diagnostics page.
    Q_PROPERTY(Verbosity logLevel READ logLevel NOTIFY diagnosticsChanged)
    Q_PROPERTY(bool systemLog READ systemLog NOTIFY diagnosticsChanged)
    Q_PROPERTY(QString systemLogCommand READ systemLogCommand CONSTANT)
    Q_PROPERTY(bool systemLogAvailable READ systemLogAvailable CONSTANT)
    Q_PROPERTY(QString logPath READ logPath NOTIFY pathsChanged)
    Q_PROPERTY(QString configPath READ configPath NOTIFY pathsChanged)
    Q_PROPERTY(QString databasePath READ databasePath NOTIFY pathsChanged)
    Q_PROPERTY(qlonglong logBytes READ logBytes NOTIFY logChanged)
    Q_PROPERTY(qlonglong configBytes READ configBytes NOTIFY pathsChanged)
    Q_PROPERTY(qlonglong databaseBytes READ databaseBytes NOTIFY pathsChanged)

public:
    // A fixed underlying type: QML may hand in any number, and every one must be a value.
    enum class Schedule : int { Now = 0, NextCall = 1, WhenCallsEnd = 2, NextStart = 3 };
    // Registers the enum with Qt's meta-object system, so QML can name its values and read
    // pendingSchedule as this type; the explicit int values are what crosses into QML.
    Q_ENUM(Schedule)
    enum class OnFinding : int { Never = 0, Ask = 1, Record = 2 };
    // The held capture answers are plugins::capture::OnFinding. captureOnFinding turns them into
    // this QML type by calling the static normalised overload, not by a cast.
    Q_ENUM(OnFinding)
    enum class Theme : int { Default = 0, Light = 1, Dark = 2 };
    Q_ENUM(Theme)
    enum class Layout : int { Windows = 0, Compact = 1, Workspace = 2, WorkspaceAndPhone = 3, Bar = 4, NoWindow = 5 };
    // runningLayout() static_casts core::Layout straight into this enum, so these six values must
    // keep the numbers and order of core::Layout's values. layoutAwaitsARestart compares in core
    // terms and does not depend on this.
    Q_ENUM(Layout)
    enum class Notice : int { Banner = 0, Raise = 1, Silent = 2 };
    Q_ENUM(Notice)
    enum class CallWaiting : int { Allowed = 0, Busy = 1 };
    // callWaiting() maps only core::CallWaiting::busy to Busy; every other core value reads as
    // Allowed.
    Q_ENUM(CallWaiting)
    enum class Glyphs : int { Solid = 0, Outline = 1 };
    // glyphs() maps only core outline to Outline, and everything else shows as Solid; iconScale
    // maps large to Large in the same way, with every other size showing as Normal.
    Q_ENUM(Glyphs)
    enum class IconScale : int { Normal = 0, Large = 1 };
    Q_ENUM(IconScale)
    enum class Verbosity : int { Error = 0, Warning = 1, Info = 2, Debug = 3, Trace = 4 };
    // logLevel() passes the held core::LogLevel through the static normalised overload for
    // LogLevel before QML sees it.
    Q_ENUM(Verbosity)
    enum class Action : int { Answer = 0, HangUp = 1, HoldResume = 2, Mute = 3, ShowWindow = 4 };
    // fireHotkey static_casts a core::HotkeyAction into this type before emitting hotkeyActivated,
    // so these five values must keep the same numbers and order as core::HotkeyAction's.
    Q_ENUM(Action)
    enum class KeyProblem : int { None = 0, Unreadable = 1, NoModifier = 2 };
    // The answer checkSequence gives QML for a typed key sequence; None means the sequence can be
    // used as it is.
    Q_ENUM(KeyProblem)
    enum class Grab : int { Working = 0, Unsupported = 1, Taken = 2, NoSuchKey = 3 };
    // What the desktop answered for one binding; registration_ keeps one of these per
    // core::HotkeyAction.
    Q_ENUM(Grab)
    enum class Sketch : int { Nothing = 0, Levels = 1, Histogram = 2, Wave = 3, Spectrum = 4, Aurora = 5, Halo = 6, Uprights = 7 };
    // The drawings QML offers; captureSketch and captureStripSketch turn the held
    // core::Visualisation into this type through asSketch.
    Q_ENUM(Sketch)
    enum class RingProblem : int { Playable = 0, NoSuchFile = 1, NotAFile = 2, Locked = 3, NotAWave = 4, WrongFormat = 5, NoAudio = 6 };
    // Why the chosen ringtone cannot be played. It is held in ringProblem_ together with the file
    // concerned in ringProblemFile_. One ringtoneProblemChanged covers both, and Playable is the
    // starting value.
    Q_ENUM(RingProblem)

    using Runner = std::function<void(std::function<void()>)>;

    // The audio test and microphone meter.
    struct AudioProbe {
        // Receives where the tone plays, the sound file as UTF-8 text and the level. When the hook
        // is empty, the test plays nothing.
        std::function<void(core::ToneOutput, const std::string& fileUtf8, core::ToneLevel)> playTone;
        std::function<void()> stopTone;
        // Turns the microphone meter on or off; readLevel gives its current reading as an int.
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

    // The number of changes the core is holding back; pending_ reaches the view model from the
    // start-up code through showPending. One pendingChanged notifies both this and
    // pendingSchedule.
    int pendingCount() const { return static_cast<int>(pending_.size()); }
    // The latest schedule among the pending changes; Now when none is pending.
    Schedule pendingSchedule() const;
    bool firstRun() const { return firstRun_; }

    // Called by the start-up code on the GUI thread; not for the window.
    void showPending(std::vector<core::SettingChange> pending);
    void setFirstRun(bool firstRun);

    // --- Sound and codecs (settings_audio.cpp).
    QVariantList microphones() const { return deviceRows(0); }
    // Each picker reads by role number (0 microphone, 1 speakers, 2 ringer), as deviceList and
    // deviceIndex take them. All three lists and their indexes notify through audioChanged, so one
    // signal refreshes the three pickers together.
    QVariantList speakers() const { return deviceRows(1); }
    QVariantList ringers() const { return deviceRows(2); }
    int microphoneIndex() const { return deviceIndex(0); }
    int speakerIndex() const { return deviceIndex(1); }
    int ringerIndex() const { return deviceIndex(2); }
    QVariantList ringtones() const;
    int ringtoneIndex() const;
    RingProblem ringtoneProblem() const { return ringProblem_; }
    QString ringtoneProblemFile() const { return ringProblemFile_; }
    // The four volumes read liveVolumes_, a set of values held apart from the applied audio
    // settings in appliedAudio_.
    int microphoneVolume() const { return liveVolumes_.microphone; }
    int speakerVolume() const { return liveVolumes_.speakers; }
    int ringVolume() const { return liveVolumes_.ring; }
    int noticeVolume() const { return liveVolumes_.notifications; }
    // Each setter hands setVolume a pointer to the core::Volumes member it changes, so one private
    // method serves all four sliders; for example, setRingVolume(70) becomes
    // setVolume(&core::Volumes::ring, 70).
    void setMicrophoneVolume(int volume) { setVolume(&core::Volumes::microphone, volume); }
    void setSpeakerVolume(int volume) { setVolume(&core::Volumes::speakers, volume); }
    void setRingVolume(int volume) { setVolume(&core::Volumes::ring, volume); }
    void setNoticeVolume(int volume) { setVolume(&core::Volumes::notifications, volume); }
    bool audioIsDefault() const;
    // The missing flags come from appliedOutcome_, the result the sink reported, not from the
    // requested settings. A device that was asked for but reported missing therefore shows here as
    // missing.
    bool microphoneMissing() const { return appliedOutcome_.microphone.use == core::DeviceUse::missing; }
    bool speakersMissing() const { return appliedOutcome_.speakers.use == core::DeviceUse::missing; }
    bool ringerMissing() const { return appliedOutcome_.ringer.use == core::DeviceUse::missing; }
    // Read from the level meter meter_ on each access; levelChanged tells QML that a new reading
    // is there.
    double microphoneLevel() const { return meter_.reading(); }
    bool canTest() const { return canTest_; }
    bool ringPlaying() const { return ringPlaying_; }
    QVariantList codecs() const;
    int offeredCodecCount() const;

    // What the sink applied, and what the telephone reports; the start-up code calls these.
    void showAudio(std::vector<core::AudioDeviceInfo> devices, core::AudioSettings settings,
                   core::AudioApplyResult outcome);
    void showCodecs(std::vector<core::CodecInfo> available, std::vector<core::CodecChoice> choices);
    void takeLevel(int peak);
    void setCanTest(bool canTest);
    void toneEnded();
    // Plays a test sound once: the ring level marks the ring as playing.
    void playTest(core::ToneOutput output, std::string file, core::ToneLevel level);

    // --- Calls (settings_calls.cpp), appearance and start-up (settings_appearance.cpp).
    int redialIntervalSeconds() const { return calls_.redialIntervalSeconds; }
    int redialGiveUpMinutes() const { return calls_.redialGiveUpMinutes; }
    CallWaiting callWaiting() const { return calls_.callWaiting == core::CallWaiting::busy ? CallWaiting::Busy : CallWaiting::Allowed; }
    int historyDays() const { return calls_.historyDays; }
    // 3650 days is ten years of 365 days. Like the redial bounds below, it is a CONSTANT property,
    // so QML reads it once and no signal changes it.
    static int historyDaysLimit() { return 3650; }
    // The calls page bounds: a redial interval of 5 to 120 seconds, and giving up after 1 to 120
    // minutes.
    static int minRedialIntervalSeconds() { return 5; }
    static int maxRedialIntervalSeconds() { return 120; }
    static int minRedialGiveUpMinutes() { return 1; }
    static int maxRedialGiveUpMinutes() { return 120; }
    // Held as UTF-8 in appearance_ and converted to a QString on each read.
    QString language() const { return QString::fromStdString(appearance_.language); }
    // "en" first, then every language handed in, each with its own name.
    QVariantList languages() const;
    // These are Q_INVOKABLE as well as property readers, so QML can also call them as functions,
    // outside any binding.
    Q_INVOKABLE Layout layout() const;
    Q_INVOKABLE Layout runningLayout() const { return static_cast<Layout>(runningLayout_); }
    // True while the held arrangement differs from the one this run started with. For example,
    // holding compact while runningLayout_ is windows answers true until a restart brings the two
    // together.
    Q_INVOKABLE bool layoutAwaitsARestart() const { return appearance_.layout != runningLayout_; }
    Q_INVOKABLE QString barScreen() const { return QString::fromStdString(appearance_.barScreen); }
    Theme theme() const;
    bool darkWanted() const;
    Notice callNotice() const;
    Glyphs glyphs() const { return appearance_.glyphs == core::Glyphs::outline ? Glyphs::Outline : Glyphs::Solid; }
    QString glyphSet() const;
    Sketch sketch() const;
    int endedCallSeconds() const { return appearance_.endedCallSeconds; }
    IconScale iconScale() const { return appearance_.glyphSize == core::GlyphSize::large ? IconScale::Large : IconScale::Normal; }
    bool closeToTray() const { return startup_.closeToTray; }
    bool autostart() const { return startup_.autostart; }
    bool startMinimised() const { return startup_.startMinimised; }
    bool fromAnImage() const { return fromAnImage_; }
    bool menuEntryWanted() const { return startup_.menuEntry == core::MenuEntry::wanted; }
    // Asks only when the program runs from an image; outside one, a notAsked menu entry still
    // reads false here.
    bool menuEntryUnanswered() const { return fromAnImage_ && startup_.menuEntry == core::MenuEntry::notAsked; }
    bool callLinkDialsAtOnce() const { return startup_.callLinkDialsAtOnce; }
    bool linksPossible() const { return links_.available; }
    bool linksOurs() const { return links_.ours; }
    QString linksHeldBy() const { return QString::fromStdString(links_.heldBy); }
    Q_INVOKABLE QVariantList sketchesInARow() const;

    void showCalls(int intervalSeconds, int giveUpMinutes, int historyDays, core::CallWaiting callWaiting);
    void showAppearance(core::AppearanceSettings settings);
    void showStartup(core::StartupSettings settings);
    // Neither setter emits a signal, and languages and runningLayout are CONSTANT properties. The
    // start-up code must therefore call both before QML first reads them.
    void setLanguages(QStringList codes) { languages_ = std::move(codes); }
    void setRunningLayout(core::Layout layout) { runningLayout_ = layout; }
    void setFromAnImage(bool fromAnImage);
    // Borrowed; it must outlive the view model.
    void setLinkHandler(ILinkHandler* handler);
    // Calls are requested as four separate values rather than as one group copied through ask,
    // which is why this requester has its own shape.
    void setCallsRequester(std::function<void(int, int, int, core::CallWaiting)> requester) {
        callsRequester_ = std::move(requester);
    }
    // Answers 0 unknown, 1 light, 2 dark; without it the application's palette decides.
    void setDesktopScheme(std::function<int()> scheme);
    // The desktop's colours changed; the start-up code relays its desktop-colour object's news here.
    void reconsiderDarkWish();

    // --- Hotkeys (settings_hotkeys.cpp).
    QVariantList hotkeys() const;
    bool globalSupported() const { return globalSupported_; }
    bool capturingKeys() const { return capturingKeys_; }
    // The bindings as held, for the start-up code's binder.
    const std::vector<core::Hotkey>& bindings() const { return hotkeys_.hotkeys; }
    Q_INVOKABLE QString sequenceFor(int key, int modifiers) const;
    Q_INVOKABLE SettingsViewModel::KeyProblem checkSequence(const QString& sequence) const;
    Q_INVOKABLE QString shownSequence(const QString& sequence) const;
    void showHotkeys(const core::HotkeySettings& settings);
    // The desktop's answer for each binding (the first pair of an action counts) and whether it takes
    // desktop-wide hotkeys at all.
    void showHotkeyRegistration(const std::vector<HotkeyGrab>& outcomes, bool available);
    void fireHotkey(core::HotkeyAction action) { Q_EMIT hotkeyActivated(static_cast<Action>(action)); }

    // --- Recording and transcription (settings_recording.cpp).
    // The library in use; the window shows it and never sets it.
    QString recordingsPath() const;
    // Policy and consent reach QML as the raw numbers of their core enums, cast with no mapping in
    // between.
    int recordingPolicy() const { return static_cast<int>(recording_.policy); }
    int recordingConsent() const { return static_cast<int>(recording_.consent); }
    QString recordingAnnouncement() const { return QString::fromStdString(recording_.announcement); }
    int recordingToneInterval() const { return recording_.toneIntervalSeconds; }
    bool recordingKeepStems() const { return recording_.keepStems; }
    bool recordingKeepNotices() const { return recording_.keepNotices; }
    // The same text as recordingsPath, offered under a second property name.
    QString recordingLibrary() const { return recordingsPath(); }
    // True only for the silent consent posture; every other posture reads false.
    bool recordingSilently() const { return recording_.consent == core::ConsentPosture::silent; }
    // The bounds the recording page offers: a tone every 5 to 120 seconds, an age limit of up to
    // 3650 days, a size limit of up to 4000000 megabytes, and a free-space floor of 100 to 100000
    // megabytes.
    static int recordingToneMinimum() { return 5; }
    static int recordingToneMaximum() { return 120; }
    int recordingMaxAgeDays() const { return recording_.maxAgeDays; }
    int recordingMaxSize() const { return recording_.maxSizeMegabytes; }
    int recordingStemDays() const { return recording_.dropStemsAfterDays; }
    int recordingFreeSpaceFloor() const { return recording_.freeSpaceFloorMegabytes; }
    static int recordingMaxAgeLimit() { return 3650; }
    static int recordingMaxSizeLimit() { return 4000000; }
    static int recordingFloorMinimum() { return 100; }
    static int recordingFloorMaximum() { return 100000; }
    bool transcribeAutomatically() const { return transcription_.automatic; }
    QString transcriptionLanguage() const { return QString::fromStdString(transcription_.language); }
    // Policy and consent are taken as numbers unchecked: the core's reader decides what they mean.
    void setRecordingPolicy(int policy);
    void setRecordingConsent(int consent);
    void setRecordingAnnouncement(const QString& file);
    void setRecordingToneInterval(int seconds);
    void setRecordingMaxAgeDays(int days);
    void setRecordingMaxSize(int megabytes);
    void setRecordingStemDays(int days);
    void setRecordingFreeSpaceFloor(int megabytes);
    Q_INVOKABLE bool recordsAccount(const QString& accountId) const;
    Q_INVOKABLE void setRecordsAccount(const QString& accountId, bool records);
    Q_INVOKABLE void chooseAnnouncementFile(const QUrl& url);
    Q_INVOKABLE void useTheShippedChime();

    void showRecording(core::RecordingSettings settings);
    void showTranscription(TranscriptionSettings settings);
    void setRecordingRequester(std::function<void(core::RecordingSettings)> requester) {
        recordingRequester_ = std::move(requester);
    }
    void setTranscriptionRequester(std::function<void(TranscriptionSettings)> requester) {
        transcriptionRequester_ = std::move(requester);
    }

    // --- Capture (settings_capture.cpp). The hooks answer at once on the GUI thread.
    using CaptureSwitch = std::function<bool(bool start, QString what, QString process)>;
    // The capture state properties read captureState_, which is held apart from the capture
    // settings group. showCaptureState hands it in, and one captureStateChanged covers all five
    // properties.
    bool captureAvailable() const { return captureState_.available; }
    bool captureWatchAvailable() const { return captureState_.watchAvailable; }
    bool captureEnabled() const { return capture_.enabled; }
    OnFinding captureOnFinding() const { return normalised(capture_.onFinding); }
    // preRollSeconds is unsigned but at most 300 (maxCapturePreRoll), so the cast to int keeps its
    // value.
    int capturePreRoll() const { return static_cast<int>(capture_.preRollSeconds); }
    static int maxCapturePreRoll() { return 300; }
    bool captureRemind() const { return capture_.remind; }
    // Near and far each read a meter of their own, nearMeter_ and farMeter_; one
    // captureLevelChanged covers both.
    double captureNearLevel() const { return nearMeter_.reading(); }
    double captureFarLevel() const { return farMeter_.reading(); }
    bool captureRunning() const { return captureState_.running; }
    bool captureHeldOff() const { return captureState_.heldOff; }
    QString captureWhat() const { return captureState_.what; }

    void showCapture(CaptureSettings settings);
    // The answers per application as the capture plugin holds them; a difference is written back.
    void showCaptureExceptions(std::vector<plugins::capture::ApplicationPolicy> answers);
    void showCaptureState(bool available, bool watchAvailable, bool running, QString what, bool heldOff);
    void announceCaptureFound(const QString& what, const QString& process) { Q_EMIT captureFound(what, process); }
    void setCaptureRequester(std::function<void(CaptureSettings)> requester) {
        captureRequester_ = std::move(requester);
    }
    void setCaptureSwitch(CaptureSwitch captureSwitch) { captureSwitch_ = std::move(captureSwitch); }
    void setCaptureDrawingRequester(std::function<void(core::Visualisation)> requester) {
        captureDrawingRequester_ = std::move(requester);
    }
    void setCaptureClock(std::function<int()> clock) { captureClock_ = std::move(clock); }
    // Near and far peaks, 0 to 255.
    void setCaptureLevels(std::function<std::pair<unsigned, unsigned>()> levels) {
        captureLevels_ = std::move(levels);
    }
    void setNotACallHook(std::function<bool(QString recordingId)> hook) { notACall_ = std::move(hook); }
    void setCaptureRenamer(std::function<bool(QString what)> renamer) { captureRenamer_ = std::move(renamer); }

    // --- Processing and the live prompter (settings_processing.cpp). Money is held in micro-units.
    bool processAutomatically() const { return pipeline_.automatic; }
    // Money reaches QML as text built from micro-units: for example, a ceiling of 12500000 micros
    // stands for 12.5 whole units of the group's currency.
    QString monthlyCeiling() const { return amountText(pipeline_.monthlyCeilingMicros); }
    QString monthlyTokenCeiling() const;
    QString monthSoFar() const { return monthSoFar_; }
    bool processingPaused() const { return processingPaused_; }
    bool prompterOffered() const { return realtime_.offered; }
    QString realtimeRecogniserCeiling() const { return amountText(realtime_.monthlyRecogniserMicros); }
    QString realtimeModelCeiling() const { return amountText(realtime_.monthlyModelMicros); }
    int prompterColumnText() const { return realtime_.columnTextPixels; }
    bool prompterRepeatsTheLast() const { return realtime_.repeatTheLast; }
    int prompterRepeatText() const { return realtime_.repeatTextPixels; }
    // The prompter's text sizes in pixels: 13 to 40 for the column and 15 to 50 for the repeated
    // line, the same ranges the realtime reader keeps.
    static int leastPrompterColumnText() { return 13; }
    static int mostPrompterColumnText() { return 40; }
    static int leastPrompterRepeatText() { return 15; }
    static int mostPrompterRepeatText() { return 50; }

    void showPipeline(PipelineSettings settings);
    void showRealtime(RealtimeSettings settings);
    void showSpend(QString monthSoFar, bool paused);
    void setPipelineRequester(std::function<void(PipelineSettings)> requester) {
        pipelineRequester_ = std::move(requester);
    }
    void setRealtimeRequester(std::function<void(RealtimeSettings)> requester) {
        realtimeRequester_ = std::move(requester);
    }

    // --- Webhooks, the local API and updates (settings_integration.cpp).
    bool webhooksEnabled() const { return webhooks_.enabled; }
    // Both addresses show a password they carry as ********.
    QString webhookUrl() const;
    // Reads true only when the held method is exactly post; any other method shows as not POST.
    bool webhookPost() const { return webhooks_.method == core::HttpMethod::post; }
    // The revision counters are plain ints held beside their settings, and each notifies through
    // its group's signal.
    int webhookRevision() const { return webhookRevision_; }
    QString webhookTemplate() const;
    QString webhookHeaderName() const { return QString::fromStdString(webhooks_.headerName); }
    static QString postName();
    static QString getName();
    static QStringList webhookPlaceholders();
    QStringList webhookTemplateProblems() const;
    // Only these stored-or-not flags reach the window; the token text itself never becomes a
    // property.
    bool webhookTokenStored() const { return webhookTokenStored_; }
    bool apiEnabled() const { return api_.enabled; }
    bool automaticUpdates() const { return updates_.automatic; }
    int apiPort() const { return api_.port; }
    int apiRevision() const { return apiRevision_; }
    bool apiTokenStored() const { return apiTokenStored_; }
    QString apiAddress() const;
    Q_INVOKABLE bool webhookWants(const QString& event) const;
    Q_INVOKABLE bool apiServes(const QString& resource) const;

    void showWebhooks(core::WebhookSettings settings);
    void showApi(core::ApiSettings settings);
    void showUpdates(core::UpdateSettings settings);
    void setWebhookTokenStored(bool stored);
    void setApiTokenStored(bool stored);
    void setWebhooksRequester(std::function<void(core::WebhookSettings)> requester) {
        webhooksRequester_ = std::move(requester);
    }
    void setApiRequester(std::function<void(core::ApiSettings)> requester) { apiRequester_ = std::move(requester); }
    void setUpdatesRequester(std::function<void(core::UpdateSettings)> requester) {
        updatesRequester_ = std::move(requester);
    }
    void setWebhookTester(std::function<void()> tester) { webhookTester_ = std::move(tester); }
    // The keepers write the token to the credential store at once, on the GUI thread.
    void setWebhookTokenKeeper(std::function<void(QString)> keeper) { webhookTokenKeeper_ = std::move(keeper); }
    void setApiTokenKeeper(std::function<void(QString)> keeper) { apiTokenKeeper_ = std::move(keeper); }

    // --- Diagnostics, the log and the paths (settings_diagnostics.cpp).
    Verbosity logLevel() const { return normalised(diagnostics_.level); }
    bool systemLog() const { return diagnostics_.systemLog; }
    static QString systemLogCommand();
    static bool systemLogAvailable();
    // The paths are held as setPaths gave them. The sizes are not held alike: logBytes reads the
    // held logBytes_, while configBytes and databaseBytes are functions with no field of their
    // own.
    QString logPath() const { return logPath_; }
    QString configPath() const { return configPath_; }
    QString databasePath() const { return databasePath_; }
    qlonglong logBytes() const { return logBytes_; }
    qlonglong configBytes() const;
    qlonglong databaseBytes() const;

    void showDiagnostics(core::DiagnosticsSettings settings);
    // From start-up only: the window shows these paths and never sets them.
    void setPaths(QString log, QString config, QString database);
    void setDiagnosticsRequester(std::function<void(core::DiagnosticsSettings)> requester) {
        diagnosticsRequester_ = std::move(requester);
    }

public Q_SLOTS:
    // Asks the core to drop every pending change; the list empties when the core says so.
    void withdrawPending();

    // The device and ringtone requests leave the pickers alone until the sink reports what it applied.
    void chooseMicrophone(int index) { choose(0, index); }
    void chooseSpeakers(int index) { choose(1, index); }
    void chooseRinger(int index) { choose(2, index); }
    // The index is a row of the ringtones list; chooseRingtoneFile takes a file the user picked
    // instead.
    void chooseRingtone(int index);
    void chooseRingtoneFile(QUrl url);
    void stopTest();
    void resetAudio();
    void refreshDevices();
    void testSpeakers();
    void testRinger();
    void offerCodec(int index, bool offered);
    void moveCodec(int index, int by);
    void watchMicrophone(bool watching);

    void chooseLanguage(const QString& code);
    void chooseLayout(SettingsViewModel::Layout layout);
    void chooseBarScreen(const QString& name);
    // Asks for a restart into the chosen arrangement when it is not the running one.
    void applyTheLayout();
    // These slots take the QML-side enums. Because each has int as its fixed base, any number QML
    // sends is still a value of the type, even one outside the named values.
    void chooseTheme(SettingsViewModel::Theme theme);
    void chooseCallNotice(SettingsViewModel::Notice notice);
    void chooseGlyphs(SettingsViewModel::Glyphs glyphs);
    void chooseSketch(SettingsViewModel::Sketch sketch);
    void chooseEndedCallSeconds(int seconds);
    void chooseIconScale(SettingsViewModel::IconScale scale);
    void setCloseToTray(bool on);
    void setAutostart(bool on);
    void setStartMinimised(bool on);
    void setMenuEntry(bool wanted);
    void setCallLinkDialsAtOnce(bool on);

    // The sequence is the text form that sequenceFor builds from a key and its modifiers. QML can
    // call checkSequence on it first.
    void bindHotkey(SettingsViewModel::Action action, const QString& sequence);
    void setHotkeyGlobal(SettingsViewModel::Action action, bool global);
    void resetHotkeys();
    // Also the WRITE function of the capturingKeys property, so a QML assignment lands here.
    void setCapturingKeys(bool capturing);

    void setRecordingKeepStems(bool keeping);
    void setRecordingKeepNotices(bool keeping);
    void setTranscribeAutomatically(bool automatic);
    void setTranscriptionLanguage(const QString& code);

    void setCaptureEnabled(bool enabled);
    void setCaptureOnFinding(SettingsViewModel::OnFinding answer);
    // A slot that returns a value: QML can call it and gets the answer back at once on the GUI
    // thread.
    SettingsViewModel::OnFinding capturePolicyFor(const QString& process) const;
    void setCapturePolicyFor(const QString& process, SettingsViewModel::OnFinding answer);
    void captureFollowsTheDefault(const QString& process);
    void setCapturePreRoll(int seconds);
    void setCaptureRemind(bool remind);
    // These slots return bool, as CaptureSwitch and the renamer hook do, so QML learns at once
    // whether the step was taken.
    bool startRecordingHere(const QString& what);
    bool startCaptureOf(const QString& what, const QString& process);
    void stopRecordingHere();
    bool renameCapture(const QString& what);
    int captureElapsedSeconds() const;
    // Also the READ functions of captureSketch and captureStripSketch, so QML can both bind to
    // them and call them.
    SettingsViewModel::Sketch captureSketch() const { return asSketch(capture_.pageDrawing); }
    SettingsViewModel::Sketch captureStripSketch() const { return asSketch(capture_.stripDrawing); }
    void chooseCaptureSketch(SettingsViewModel::Sketch sketch);
    void chooseCaptureStripSketch(SettingsViewModel::Sketch sketch);
    void useCaptureDrawing(SettingsViewModel::Sketch sketch);
    // 0 to 6 kept, every other number Uprights, both ways.
    SettingsViewModel::Sketch asSketch(core::Visualisation drawing) const;
    core::Visualisation asVisualisation(SettingsViewModel::Sketch sketch) const;
    bool notACall(const QString& recordingId);
    QStringList captureExceptions() const;

    void setProcessAutomatically(bool automatic);
    void setMonthlyCeiling(const QString& amount);
    void setMonthlyTokenCeiling(const QString& amount);
    void setPrompterOffered(bool wanted);
    void setRealtimeRecogniserCeiling(const QString& amount);
    void setRealtimeModelCeiling(const QString& amount);
    void setPrompterColumnText(int pixels);
    void setPrompterRepeatsTheLast(bool wanted);
    void setPrompterRepeatText(int pixels);

    void setWebhooksEnabled(bool wanted);
    void setWebhookUrl(const QString& wanted);
    void setWebhookPost(bool wanted);
    void setWebhookEvent(const QString& event, bool wanted);
    void setWebhookTemplate(const QString& wanted);
    void setWebhookHeaderName(const QString& wanted);
    // The token goes to its keeper at once and is kept nowhere here.
    void setWebhookToken(const QString& token);
    void setApiEnabled(bool wanted);
    void setApiPort(int wanted);
    void setApiResource(const QString& resource, bool wanted);
    void setApiToken(const QString& token);
    void setAutomaticUpdates(bool wanted);
    void sendTestWebhook();

    void chooseLogLevel(SettingsViewModel::Verbosity level);
    void setSystemLog(bool wanted);
    void openLog();
    void clearLog();
    void copyToClipboard(const QString& text) const;
    QString readablePath(const QString& path) const;
    void refreshLog();

public:
    // These sit outside the slots section but are Q_INVOKABLE, so QML calls them all the same.
    Q_INVOKABLE void chooseRedialInterval(int seconds);
    Q_INVOKABLE void chooseRedialGiveUp(int minutes);
    Q_INVOKABLE void chooseHistoryDays(int days);
    Q_INVOKABLE void chooseCallWaiting(SettingsViewModel::CallWaiting waiting);
    Q_INVOKABLE void refreshLinks();
    // Asks the desktop to take this program for call links; the state read afterwards tells.
    Q_INVOKABLE void claimLinks();

Q_SIGNALS:
    // Notifies both pendingCount and pendingSchedule.
    void pendingChanged();
    void firstRunChanged();
    // One signal covers the device lists and their indexes, the ringtones, audioIsDefault and the
    // three missing flags.
    void audioChanged();
    void levelChanged();
    void canTestChanged();
    void ringtoneProblemChanged();
    void volumesChanged();
    void ringPlayingChanged();
    void codecsChanged();
    void redialSettingsChanged();
    void appearanceChanged();
    void darkWantedChanged();
    void startupChanged();
    void linksChanged();
    void layoutRestartWanted();
    void hotkeysChanged();
    void capturingKeysChanged();
    // Carries the action as this class's Action, after fireHotkey's cast.
    void hotkeyActivated(SettingsViewModel::Action action);
    void recordingChanged();
    void transcriptionChanged();
    void captureChanged();
    // announceCaptureFound emits it with what was found and its process, unchanged.
    void captureFound(QString what, QString process);
    void captureLost();
    void captureStateChanged();
    void captureLevelChanged();
    void pipelineChanged();
    void realtimeChanged();
    void spendChanged();
    void webhooksChanged();
    void webhookTokenChanged();
    void apiChanged();
    void updatesChanged();
    void apiTokenChanged();
    void diagnosticsChanged();
    void pathsChanged();
    void logChanged();
    void logOpenRequested(QString path);

private:
    // Gives the probe struct access to the private state below.
    friend struct SettingsViewModelProbe;

    // Roles: 0 microphone, 1 speakers, 2 ringer.
    std::vector<core::AudioDevice> deviceList(int role) const;
    QVariantList deviceRows(int role) const;
    int deviceIndex(int role) const;
    void choose(int role, int index);
    void setVolume(int core::Volumes::*field, int volume);
    void commitVolumes();
    void setRingProblem(RingProblem problem, QString file);
    void reconsiderRingProblem();
    void chooseCodecs(std::vector<core::CodecChoice> choices);
    void sample();

    // A job holding copies of the group and the hook as they are now, so the engine thread never reads
    // the view model.
    template <typename Group>
    void ask(const Group& group, const std::function<void(Group)>& requester) {
        // If the runner or the requester is empty, the request is dropped: the held copy keeps the
        // edit, but nothing reaches the core.
        if (!runner_ || !requester) return;
        // group and requester are captured by value, so the job carries the group as it stands
        // now. Later GUI edits cannot alter a queued request, and a requester replaced through its
        // setter afterwards does not redirect a queued job.
        runner_([group, requester] { requester(group); });
    }
    // Appearance, start-up, hotkeys, realtime, API, updates and diagnostics go out whole through
    // ask. Calls, recording, transcription, capture, pipeline and webhooks have askFor bodies of
    // their own.
    void askForAppearance() { ask(appearance_, appearanceRequester_); }
    void askForCalls();
    void appearanceEdited();
    // The field's type and the value's type are deduced separately, so a call whose argument type
    // differs from the field's still compiles. editStartup, editCalls and the others deduce one
    // Value from both and need the two to match exactly.
    template <typename Field, typename Value>
    void editAppearance(Field core::AppearanceSettings::*field, Value value);
    template <typename Value>
    void editStartup(Value core::StartupSettings::*field, Value value);
    template <typename Value>
    void editCalls(Value core::CallSettings::*field, Value value);
    // QObject's event hook: only events of objects that have this view model installed as a filter
    // reach it, and returning true swallows the event.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void askForStartup() { ask(startup_, startupRequester_); }
    void askForHotkeys() { ask(hotkeys_, hotkeysRequester_); }

    // Recording and transcription.
    template <typename Value>
    void editRecording(Value core::RecordingSettings::*field, Value value);
    void askForRecording();
    void askForTranscription();

    // Capture.
    struct CaptureState {
        bool available = false;
        bool watchAvailable = false;
        bool running = false;
        QString what;
        bool heldOff = false;
        // Lets a whole incoming state be compared with the held one field by field.
        bool operator==(const CaptureState&) const = default;
    };
    // Static, so it reads only its argument; a second overload of the same name handles
    // core::LogLevel.
    static OnFinding normalised(plugins::capture::OnFinding answer);
    template <typename Value>
    void editCapture(Value CaptureSettings::*field, Value value);
    void askForCapture();
    void reconsiderCaptureLevels();
    void sampleCapture();

    // Processing and the prompter. A ceiling typed so that it cannot be read leaves the held one and
    // shows it again.
    static QString amountText(std::int64_t micros);
    // Works on a pointer to the held int64 field, so the pipeline's ceilings and the prompter's
    // ceilings share one body.
    void editCeiling(std::int64_t* field, const QString& text, bool tokens, bool pipeline);
    template <typename Value>
    void editPipeline(Value PipelineSettings::*field, Value value);
    template <typename Value>
    void editRealtime(Value RealtimeSettings::*field, Value value);
    void askForPipeline();
    void askForRealtime() { ask(realtime_, realtimeRequester_); }

    // Webhooks, API, updates.
    void webhooksEdited();
    // Takes a pointer to a std::string member of core::WebhookSettings, so the webhook text
    // setters share one body.
    void setWebhookText(std::string core::WebhookSettings::*field, const QString& wanted);
    void askForWebhooks();
    void apiEdited();
    void askForApi() { ask(api_, apiRequester_); }
    void askForUpdates() { ask(updates_, updatesRequester_); }

    // Diagnostics.
    static Verbosity normalised(core::LogLevel level);
    void askForDiagnostics() { ask(diagnostics_, diagnosticsRequester_); }

    // The one way out to the engine thread: every request built by ask is posted through it.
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

    std::vector<core::AudioDeviceInfo> devices_;
    core::AudioSettings appliedAudio_;
    core::AudioApplyResult appliedOutcome_;
    // Ordered by its pair of strings, so each distinct pair keeps exactly one device record.
    std::map<std::pair<std::string, std::string>, core::AudioDeviceInfo> devicesSeen_;
    core::Volumes liveVolumes_;
    core::LevelMeter meter_;
    // Starts true, so tests are offered until setCanTest says otherwise.
    bool canTest_ = true;
    bool ringPlaying_ = false;
    RingProblem ringProblem_ = RingProblem::Playable;
    QString ringProblemFile_;
    std::vector<core::CodecInfo> availableCodecs_;
    std::vector<core::CodecChoice> codecChoices_;
    QTimer* microphoneTimer_;
    QTimer* volumeTimer_;

    std::function<void(int, int, int, core::CallWaiting)> callsRequester_;
    core::CallSettings calls_;  // only the redial, history and call-waiting fields are held here
    QStringList languages_;
    // Windows until setRunningLayout hands in the layout of this run; layoutAwaitsARestart
    // compares against it.
    core::Layout runningLayout_ = core::Layout::windows;
    std::function<int()> desktopScheme_;
    bool darkWish_ = false;
    bool fromAnImage_ = false;
    // Null until setLinkHandler hands one in.
    ILinkHandler* linkHandler_ = nullptr;
    LinkHandlerState links_;
    std::map<core::HotkeyAction, Grab> registration_;
    bool globalSupported_ = false;
    bool capturingKeys_ = false;

    core::AppearanceSettings appearance_;
    core::StartupSettings startup_;
    core::HotkeySettings hotkeys_;

    std::function<void(core::RecordingSettings)> recordingRequester_;
    std::function<void(TranscriptionSettings)> transcriptionRequester_;
    core::RecordingSettings recording_;
    TranscriptionSettings transcription_;

    std::function<void(CaptureSettings)> captureRequester_;
    CaptureSwitch captureSwitch_;
    std::function<void(core::Visualisation)> captureDrawingRequester_;
    std::function<int()> captureClock_;
    std::function<std::pair<unsigned, unsigned>()> captureLevels_;
    std::function<bool(QString)> notACall_;
    std::function<bool(QString)> captureRenamer_;
    CaptureSettings capture_;
    CaptureState captureState_;
    core::LevelMeter nearMeter_;
    core::LevelMeter farMeter_;
    QTimer* captureLevelTimer_;

    std::function<void(PipelineSettings)> pipelineRequester_;
    std::function<void(RealtimeSettings)> realtimeRequester_;
    PipelineSettings pipeline_;
    RealtimeSettings realtime_;
    // Held as ready-made text; showSpend hands it in together with the paused flag, and
    // spendChanged covers both.
    QString monthSoFar_;
    bool processingPaused_ = false;

    std::function<void(core::WebhookSettings)> webhooksRequester_;
    std::function<void(core::ApiSettings)> apiRequester_;
    std::function<void(core::UpdateSettings)> updatesRequester_;
    std::function<void()> webhookTester_;
    std::function<void(QString)> webhookTokenKeeper_;
    std::function<void(QString)> apiTokenKeeper_;
    core::WebhookSettings webhooks_;
    core::ApiSettings api_;
    core::UpdateSettings updates_;
    // Both revisions start at 0.
    int webhookRevision_ = 0;
    int apiRevision_ = 0;
    // Both start false, so no token counts as stored until setWebhookTokenStored or
    // setApiTokenStored says otherwise.
    bool webhookTokenStored_ = false;
    bool apiTokenStored_ = false;

    std::function<void(core::DiagnosticsSettings)> diagnosticsRequester_;
    core::DiagnosticsSettings diagnostics_;
    QString logPath_;
    QString configPath_;
    QString databasePath_;
    // Starts at 0; logChanged is the signal for its new values.
    qlonglong logBytes_ = 0;
};

}  // namespace kelvane::ui
