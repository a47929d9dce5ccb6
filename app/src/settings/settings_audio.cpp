// The sound and codec pages of the settings view model.
#include <QFileInfo>
#include <QTimer>
#include <QVariantMap>

#include <algorithm>
#include <filesystem>

#include "kelvane/app/settings/settings_view_model.h"
#include "kelvane/core/audio/ringtones.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/ui/sounds/sound_files.h"

namespace kelvane::ui {

namespace {

// Maps role 0 to the microphone, role 1 to the speakers, and any other value to the ringer. The
// mutable overload below uses the same mapping.
const core::AudioDevice& roleDevice(const core::AudioSettings& audio, int role) {
    return role == 0 ? audio.microphone : role == 1 ? audio.speakers : audio.ringer;
}

core::AudioDevice& roleDevice(core::AudioSettings& audio, int role) {
    return role == 0 ? audio.microphone : role == 1 ? audio.speakers : audio.ringer;
}

// Uses the same role mapping for the per-device result of the last audio apply.
const core::DeviceSelection& roleOutcome(const core::AudioApplyResult& outcome, int role) {
    return role == 0 ? outcome.microphone : role == 1 ? outcome.speakers : outcome.ringer;
}

// A default-constructed Volumes, used both as the reset target and in the default check.
const core::Volumes kDefaultVolumes{};

QString fileNameOf(const std::string& path) { return QFileInfo(QString::fromStdString(path)).fileName(); }

}  // namespace

// Entry 0 is a default-constructed AudioDevice standing for the system default. Role 0 lists
// devices with input channels, while the speakers and the ringer share the output list. The
// applied choice is appended when it is not among the present devices. For example, two output
// devices plus an unplugged chosen speaker give four rows.
std::vector<core::AudioDevice> SettingsViewModel::deviceList(int role) const {
    std::vector<core::AudioDevice> list(1);  // the system default first
    for (const auto& device : devices_) {
        const bool serves = role == 0 ? device.inputChannels > 0 : device.outputChannels != 0;
        if (serves) list.push_back({device.driver, device.name});
    }
    const core::AudioDevice& chosen = roleDevice(appliedAudio_, role);
    // A chosen device with an empty name is never appended.
    if (!chosen.name.empty() &&
        std::none_of(list.begin(), list.end(), [&](const core::AudioDevice& d) { return d == chosen; }))
        list.push_back(chosen);
    return list;
}

// Each row's description comes from the current devices, else from devicesSeen_, which keeps every
// device showAudio has reported, else it stays empty.
QVariantList SettingsViewModel::deviceRows(int role) const {
    const core::AudioDevice& chosen = roleDevice(appliedAudio_, role);
    const bool missing = roleOutcome(appliedOutcome_, role).use == core::DeviceUse::missing;
    const auto describe = [role](const core::AudioDeviceInfo& info) {
        return role == 0 ? info.captureDescription : info.playbackDescription;
    };
    QVariantList rows;
    for (const auto& entry : deviceList(role)) {
        std::string description;
        const auto held = std::find_if(devices_.begin(), devices_.end(), [&](const core::AudioDeviceInfo& d) {
            return d.driver == entry.driver && d.name == entry.name;
        });
        if (held != devices_.end())
            description = describe(*held);
        else if (const auto seen = devicesSeen_.find({entry.driver, entry.name}); seen != devicesSeen_.end())
            description = describe(seen->second);
        QVariantMap row;
        row.insert("name", QString::fromStdString(entry.name));
        row.insert("driver", QString::fromStdString(entry.driver));
        row.insert("description", QString::fromStdString(description));
        // Only the chosen entry can be marked absent, and only when the last apply reported it
        // missing.
        row.insert("present", !(missing && entry == chosen));
        rows.push_back(row);
    }
    return rows;
}

// Falls back to row 0, the system default, when the applied choice is not found in the list.
int SettingsViewModel::deviceIndex(int role) const {
    const auto list = deviceList(role);
    const auto& chosen = roleDevice(appliedAudio_, role);
    const auto found = std::find(list.begin(), list.end(), chosen);
    return found == list.end() ? 0 : static_cast<int>(found - list.begin());
}

// Out-of-range indexes and unchanged choices send no request. appliedAudio_ itself changes only
// when showAudio reports back.
void SettingsViewModel::choose(int role, int index) {
    if (!runner_ || !audioRequester_) return;
    const auto list = deviceList(role);
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    core::AudioSettings wanted = appliedAudio_;
    roleDevice(wanted, role) = list[static_cast<std::size_t>(index)];
    if (wanted != appliedAudio_) ask(wanted, audioRequester_);
}

// Lists one row per bundled ringtone, then an "own" row only when the ringtone is a file rather
// than a bundled name.
QVariantList SettingsViewModel::ringtones() const {
    QVariantList rows;
    for (const auto& ringtone : core::bundledRingtones()) {
        QVariantMap row;
        row.insert("id", QString::fromUtf8(ringtone.name.data(), static_cast<qsizetype>(ringtone.name.size())));
        row.insert("own", false);
        row.insert("name", QString());
        rows.push_back(row);
    }
    const auto& ring = appliedAudio_.ringtone;
    if (ring.bundled.empty() && !ring.file.empty()) {
        QVariantMap row;
        row.insert("id", QString());
        row.insert("own", true);
        row.insert("name", fileNameOf(ring.file));
        rows.push_back(row);
    }
    return rows;
}

// The own-file row sits after the bundled ones. With three bundled ringtones and a file chosen,
// this returns 3. An unknown bundled name gives 0.
int SettingsViewModel::ringtoneIndex() const {
    const auto shipped = core::bundledRingtones();
    const auto& ring = appliedAudio_.ringtone;
    if (ring.bundled.empty() && !ring.file.empty()) return static_cast<int>(shipped.size());
    for (std::size_t i = 0; i < shipped.size(); ++i)
        if (shipped[i].name == ring.bundled) return static_cast<int>(i);
    return 0;
}

// Always emits, so callers check for a change first when they need to avoid redundant signals.
void SettingsViewModel::setRingProblem(RingProblem problem, QString file) {
    ringProblem_ = problem;
    ringProblemFile_ = std::move(file);
    Q_EMIT ringtoneProblemChanged();
}

// Clears the file so the bundled name decides the ringtone. Any earlier file problem is cleared
// before the request is sent.
void SettingsViewModel::chooseRingtone(int index) {
    if (!runner_ || !audioRequester_) return;
    const auto shipped = core::bundledRingtones();
    if (index < 0 || index >= static_cast<int>(shipped.size())) return;
    core::AudioSettings wanted = appliedAudio_;
    wanted.ringtone.bundled = std::string(shipped[static_cast<std::size_t>(index)].name);
    wanted.ringtone.file.clear();
    if (wanted == appliedAudio_) return;
    if (ringProblem_ != RingProblem::Playable) setRingProblem(RingProblem::Playable, {});
    ask(wanted, audioRequester_);
}

// Non-local URLs fall back to their full text as the path. The problem state is set whatever the
// inspection finds, together with the file name. A refused file leaves the settings untouched.
void SettingsViewModel::chooseRingtoneFile(QUrl url) {
    if (!runner_ || !audioRequester_) return;
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.toString();
    if (path.isEmpty()) return;
    const std::string utf8 = path.toStdString();
    const auto fault = core::inspectRingtoneFile(std::filesystem::path(utf8));
    // The fault is carried over by its numeric value, so RingProblem and RingtoneFault must keep
    // matching values.
    setRingProblem(static_cast<RingProblem>(static_cast<int>(fault)), QFileInfo(path).fileName());
    if (fault != core::RingtoneFault::none) {
        core::Logger::instance().log(core::LogLevel::info, "ui", "refused a ring file: " + utf8);
        return;
    }
    core::AudioSettings wanted = appliedAudio_;
    wanted.ringtone.bundled.clear();
    wanted.ringtone.file = utf8;
    if (wanted != appliedAudio_) ask(wanted, audioRequester_);
}

// Any fault found on the stored file is shown as NoSuchFile, whatever its kind. A signal is
// emitted only when the problem or the file name differs.
void SettingsViewModel::reconsiderRingProblem() {
    const auto& ring = appliedAudio_.ringtone;
    RingProblem problem = RingProblem::Playable;
    QString file;
    if (ring.bundled.empty() && !ring.file.empty() &&
        core::inspectRingtoneFile(std::filesystem::path(ring.file)) != core::RingtoneFault::none) {
        problem = RingProblem::NoSuchFile;
        file = fileNameOf(ring.file);
    }
    if (problem != ringProblem_ || file != ringProblemFile_) setRingProblem(problem, file);
}

// The field is a pointer to member, so one setter serves every volume. Values are clamped to
// 0–100, so 130 becomes 100. volumeTimer_ restarts on each change, and showAudio leaves
// liveVolumes_ alone while the timer is active.
void SettingsViewModel::setVolume(int core::Volumes::*field, int volume) {
    volume = std::clamp(volume, 0, 100);
    if (liveVolumes_.*field == volume) return;
    liveVolumes_.*field = volume;
    Q_EMIT volumesChanged();
    volumeTimer_->start();
}

// At this point appliedAudio_ still holds the old volumes, which is how the test tone knows what
// moved. A ring change wins over a notifications change when both differ.
void SettingsViewModel::commitVolumes() {
    if (!runner_ || !audioRequester_) return;
    core::AudioSettings wanted = appliedAudio_;
    wanted.volumes = liveVolumes_;
    if (wanted == appliedAudio_) return;
    ask(wanted, audioRequester_);
    if (!canTest_) return;
    if (liveVolumes_.ring != appliedAudio_.volumes.ring)
        playTest(core::ToneOutput::ringer, ringtoneFile(appliedAudio_.ringtone), core::ToneLevel::ring);
    else if (liveVolumes_.notifications != appliedAudio_.volumes.notifications)
        playTest(core::ToneOutput::speakers, shippedSoundFile("busy.wav"), core::ToneLevel::notifications);
}

// Returns early when nothing changed. devicesSeen_ only grows here, so descriptions survive a
// device being unplugged. Live volumes follow the applied ones only when no edit is pending on
// volumeTimer_.
void SettingsViewModel::showAudio(std::vector<core::AudioDeviceInfo> devices, core::AudioSettings settings,
                                  core::AudioApplyResult outcome) {
    if (devices == devices_ && settings == appliedAudio_ && outcome == appliedOutcome_) return;
    for (const auto& device : devices) devicesSeen_[{device.driver, device.name}] = device;
    devices_ = std::move(devices);
    appliedAudio_ = std::move(settings);
    appliedOutcome_ = std::move(outcome);
    if (!volumeTimer_->isActive() && appliedAudio_.volumes != liveVolumes_) {
        liveVolumes_ = appliedAudio_.volumes;
        Q_EMIT volumesChanged();
    }
    reconsiderRingProblem();
    Q_EMIT audioChanged();
}

// Also checks liveVolumes_, so an uncommitted volume edit counts as non-default.
bool SettingsViewModel::audioIsDefault() const {
    const core::AudioSettings defaults;
    return appliedAudio_.microphone == core::AudioDevice{} && appliedAudio_.speakers == core::AudioDevice{} &&
           appliedAudio_.ringer == core::AudioDevice{} && appliedAudio_.ringtone == defaults.ringtone &&
           appliedAudio_.volumes == kDefaultVolumes && liveVolumes_ == kDefaultVolumes;
}

// Stops volumeTimer_ and resets liveVolumes_ first, so no pending edit is left behind and later
// showAudio calls can update the live volumes again. Any ring problem is cleared before the
// defaults are requested.
void SettingsViewModel::resetAudio() {
    if (!runner_ || !audioRequester_) return;
    if (appliedAudio_ == core::AudioSettings{} && liveVolumes_ == kDefaultVolumes) return;
    volumeTimer_->stop();
    if (liveVolumes_ != kDefaultVolumes) {
        liveVolumes_ = kDefaultVolumes;
        Q_EMIT volumesChanged();
    }
    if (ringProblem_ != RingProblem::Playable) setRingProblem(RingProblem::Playable, {});
    ask(core::AudioSettings{}, audioRequester_);
}

// Copies the refresher into the closure, so the runner calls the callable held when this ran.
void SettingsViewModel::refreshDevices() {
    if (!runner_ || !deviceRefresher_) return;
    runner_([refresh = deviceRefresher_] { refresh(); });
}

void SettingsViewModel::testSpeakers() {
    if (canTest_) playTest(core::ToneOutput::speakers, testSoundFile(), core::ToneLevel::speakers);
}

void SettingsViewModel::testRinger() {
    if (canTest_) playTest(core::ToneOutput::ringer, ringtoneFile(appliedAudio_.ringtone), core::ToneLevel::ring);
}

// ringPlaying_ records whether the latest test is a ring-level tone, so a speakers test sets it
// false. Empty file names are ignored.
void SettingsViewModel::playTest(core::ToneOutput output, std::string file, core::ToneLevel level) {
    if (!runner_ || !probe_.playTone || file.empty()) return;
    const bool ring = level == core::ToneLevel::ring;
    if (ring != ringPlaying_) {
        ringPlaying_ = ring;
        Q_EMIT ringPlayingChanged();
    }
    runner_([play = probe_.playTone, output, file = std::move(file), level] { play(output, file, level); });
}

// Clears ringPlaying_ at once, even when no stop hook exists.
void SettingsViewModel::stopTest() {
    if (runner_ && probe_.stopTone) runner_([stop = probe_.stopTone] { stop(); });
    toneEnded();
}

void SettingsViewModel::toneEnded() {
    if (!ringPlaying_) return;
    ringPlaying_ = false;
    Q_EMIT ringPlayingChanged();
}

void SettingsViewModel::setCanTest(bool canTest) {
    if (canTest == canTest_) return;
    canTest_ = canTest;
    Q_EMIT canTestChanged();
}

// Does nothing when the requested state already matches the timer. Stopping also resets the meter
// and emits levelChanged, so the display drops to zero.
void SettingsViewModel::watchMicrophone(bool watching) {
    if (!runner_ || !probe_.switchMeter || watching == microphoneTimer_->isActive()) return;
    if (watching) {
        microphoneTimer_->start();
        runner_([meter = probe_.switchMeter] { meter(true); });
        return;
    }
    microphoneTimer_->stop();
    runner_([meter = probe_.switchMeter] { meter(false); });
    meter_ = core::LevelMeter{};
    Q_EMIT levelChanged();
}

void SettingsViewModel::sample() {
    if (runner_ && probe_.readLevel) runner_([read = probe_.readLevel] { read(); });
}

// Ignores readings that arrive after watching stopped. Negative peaks count as 0.
void SettingsViewModel::takeLevel(int peak) {
    if (!microphoneTimer_->isActive()) return;
    meter_.observe(static_cast<std::uint32_t>(std::max(peak, 0)));
    Q_EMIT levelChanged();
}

// Rows follow the order of codecChoices_. Details come from the available codecs, else from
// describeCodec. Wideband means a clock rate above 8000, so 16000 qualifies and 8000 does not.
QVariantList SettingsViewModel::codecs() const {
    QVariantList rows;
    for (const auto& choice : codecChoices_) {
        const auto held = std::find_if(availableCodecs_.begin(), availableCodecs_.end(),
                                       [&](const core::CodecInfo& c) { return c.id == choice.id; });
        const core::CodecInfo info = held != availableCodecs_.end() ? *held : core::describeCodec(choice.id);
        QVariantMap row;
        row.insert("id", QString::fromStdString(info.id));
        row.insert("name", QString::fromStdString(info.name));
        row.insert("clockRate", static_cast<int>(info.clockRate));
        row.insert("channels", static_cast<int>(info.channels));
        row.insert("wideband", info.clockRate > 8000);
        row.insert("enabled", choice.enabled);
        rows.push_back(row);
    }
    return rows;
}

int SettingsViewModel::offeredCodecCount() const {
    return static_cast<int>(std::count_if(codecChoices_.begin(), codecChoices_.end(),
                                          [](const core::CodecChoice& c) { return c.enabled; }));
}

// Refuses to disable a codec when fewer than two are offered. With a single enabled codec,
// unchecking it does nothing.
void SettingsViewModel::offerCodec(int index, bool offered) {
    if (index < 0 || index >= static_cast<int>(codecChoices_.size())) return;
    auto choices = codecChoices_;
    auto& choice = choices[static_cast<std::size_t>(index)];
    if (choice.enabled == offered) return;
    if (!offered && offeredCodecCount() < 2) return;  // the last offered codec stays
    choice.enabled = offered;
    chooseCodecs(std::move(choices));
}

// Swaps two entries rather than shifting the ones between. For example, index 0 with by=2 swaps
// the first and third codecs. Both positions must be in range.
void SettingsViewModel::moveCodec(int index, int by) {
    const int size = static_cast<int>(codecChoices_.size());
    if (by == 0 || index < 0 || index >= size || index + by < 0 || index + by >= size) return;
    auto choices = codecChoices_;
    std::swap(choices[static_cast<std::size_t>(index)], choices[static_cast<std::size_t>(index + by)]);
    chooseCodecs(std::move(choices));
}

// The local list is updated and shown before the request, unlike audio, which waits for showAudio.
void SettingsViewModel::chooseCodecs(std::vector<core::CodecChoice> choices) {
    codecChoices_ = std::move(choices);
    Q_EMIT codecsChanged();
    ask(codecChoices_, codecsRequester_);
}

// Replaces the local list with what was reported, with no request sent back.
void SettingsViewModel::showCodecs(std::vector<core::CodecInfo> available, std::vector<core::CodecChoice> choices) {
    if (available == availableCodecs_ && choices == codecChoices_) return;
    availableCodecs_ = std::move(available);
    codecChoices_ = std::move(choices);
    Q_EMIT codecsChanged();
}

}  // namespace kelvane::ui
