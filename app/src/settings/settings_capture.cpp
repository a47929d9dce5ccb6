// The capture page, strip and notice of the settings view model: the "capture" group, the answers kept
// per application, the live state and levels of a capture, and the actions that drive one.
#include <QTimer>

#include <algorithm>

#include "kelvane/app/settings/settings_view_model.h"

namespace kelvane::ui {

namespace {

using plugins::capture::ApplicationPolicy;

// Maps by numeric value: 0 and 2 carry over, and every other value becomes ask. This relies on
// both enums sharing those two values.
plugins::capture::OnFinding asAnswer(SettingsViewModel::OnFinding answer) {
    const int value = static_cast<int>(answer);
    return value == 0 || value == 2 ? static_cast<plugins::capture::OnFinding>(value)
                                    : plugins::capture::OnFinding::ask;
}

// Trims surrounding whitespace by way of QString.
std::string settingsCaptureTrimmed(const std::string& text) { return QString::fromStdString(text).trimmed().toStdString(); }

}  // namespace

// Applies the same rule in reverse: 0 and 2 carry over, and anything else becomes Ask.
SettingsViewModel::OnFinding SettingsViewModel::normalised(plugins::capture::OnFinding answer) {
    const int value = static_cast<int>(answer);
    return value == 0 || value == 2 ? static_cast<OnFinding>(value) : OnFinding::Ask;
}

// Takes a pointer to member. An unchanged value neither emits nor asks.
template <typename Value>
void SettingsViewModel::editCapture(Value CaptureSettings::*field, Value value) {
    if (capture_.*field == value) return;
    capture_.*field = std::move(value);
    Q_EMIT captureChanged();
    askForCapture();
}

void SettingsViewModel::setCaptureEnabled(bool enabled) { editCapture(&CaptureSettings::enabled, enabled); }

void SettingsViewModel::setCaptureOnFinding(OnFinding answer) {
    editCapture(&CaptureSettings::onFinding, asAnswer(answer));
}

// Clamped before the cast, so -5 becomes 0 rather than wrapping around as an unsigned value.
void SettingsViewModel::setCapturePreRoll(int seconds) {
    editCapture(&CaptureSettings::preRollSeconds,
                static_cast<std::uint32_t>(std::clamp(seconds, 0, maxCapturePreRoll())));
}

void SettingsViewModel::setCaptureRemind(bool remind) { editCapture(&CaptureSettings::remind, remind); }

void SettingsViewModel::chooseCaptureSketch(Sketch sketch) {
    editCapture(&CaptureSettings::pageDrawing, asVisualisation(sketch));
}

void SettingsViewModel::chooseCaptureStripSketch(Sketch sketch) {
    editCapture(&CaptureSettings::stripDrawing, asVisualisation(sketch));
}

// Values 0 to 6 map directly, and anything else becomes Uprights.
SettingsViewModel::Sketch SettingsViewModel::asSketch(core::Visualisation drawing) const {
    const int value = static_cast<int>(drawing);
    return value >= 0 && value <= 6 ? static_cast<Sketch>(value) : Sketch::Uprights;
}

// Out-of-range sketches become visualisation value 7.
core::Visualisation SettingsViewModel::asVisualisation(Sketch sketch) const {
    const int value = static_cast<int>(sketch);
    return static_cast<core::Visualisation>(value >= 0 && value <= 6 ? value : 7);
}

// Process names are compared byte for byte: case matters.
SettingsViewModel::OnFinding SettingsViewModel::capturePolicyFor(const QString& process) const {
    // An entry for the process wins; otherwise the default onFinding applies, normalised the same
    // way.
    const std::string name = process.toStdString();
    const auto& answers = capture_.perApplication;
    const auto entry = std::find_if(answers.begin(), answers.end(),
                                    [&](const ApplicationPolicy& p) { return p.process == name; });
    return normalised(entry != answers.end() ? entry->answer : capture_.onFinding);
}

// Ignores empty names. Adds a new entry or updates the existing one, and an unchanged answer emits
// nothing.
void SettingsViewModel::setCapturePolicyFor(const QString& process, OnFinding answer) {
    if (process.isEmpty()) return;
    const std::string name = process.toStdString();
    const auto wanted = asAnswer(answer);
    auto& answers = capture_.perApplication;
    const auto entry = std::find_if(answers.begin(), answers.end(),
                                    [&](const ApplicationPolicy& p) { return p.process == name; });
    if (entry == answers.end()) {
        answers.push_back({name, wanted});
    } else {
        if (entry->answer == wanted) return;
        entry->answer = wanted;
    }
    Q_EMIT captureChanged();
    askForCapture();
}

// Removing the entry makes the process use the default answer. Unknown names do nothing.
void SettingsViewModel::captureFollowsTheDefault(const QString& process) {
    const std::string name = process.toStdString();
    auto& answers = capture_.perApplication;
    const auto entry = std::find_if(answers.begin(), answers.end(),
                                    [&](const ApplicationPolicy& p) { return p.process == name; });
    if (entry == answers.end()) return;
    answers.erase(entry);
    Q_EMIT captureChanged();
    askForCapture();
}

QStringList SettingsViewModel::captureExceptions() const {
    QStringList names;
    for (const auto& entry : capture_.perApplication) names.push_back(QString::fromStdString(entry.process));
    return names;
}

// Returns false when no switch hook is set.
bool SettingsViewModel::startCaptureOf(const QString& what, const QString& process) {
    return captureSwitch_ ? captureSwitch_(true, what, process) : false;
}

bool SettingsViewModel::startRecordingHere(const QString& what) { return startCaptureOf(what, QString()); }

void SettingsViewModel::stopRecordingHere() {
    if (captureSwitch_) captureSwitch_(false, QString(), QString());
}

// The name is trimmed, and empty names are refused.
bool SettingsViewModel::renameCapture(const QString& what) {
    const QString name = what.trimmed();
    if (name.isEmpty() || !captureRenamer_) return false;
    return captureRenamer_(name);
}

int SettingsViewModel::captureElapsedSeconds() const { return captureClock_ ? captureClock_() : 0; }

bool SettingsViewModel::notACall(const QString& recordingId) { return notACall_ ? notACall_(recordingId) : false; }

void SettingsViewModel::useCaptureDrawing(Sketch sketch) {
    if (captureDrawingRequester_) captureDrawingRequester_(asVisualisation(sketch));
}

// The held copy keeps the device names as they came; the request carries them settingsCaptureTrimmed.
void SettingsViewModel::askForCapture() {
    // Trims a copy, so capture_ keeps the device names as entered.
    CaptureSettings wanted = capture_;
    wanted.outputDevice = settingsCaptureTrimmed(wanted.outputDevice);
    wanted.inputDevice = settingsCaptureTrimmed(wanted.inputDevice);
    ask(wanted, captureRequester_);
}

// Only emits and re-checks levels; nothing is asked back.
void SettingsViewModel::showCapture(CaptureSettings settings) {
    if (settings == capture_) return;
    capture_ = std::move(settings);
    Q_EMIT captureChanged();
    reconsiderCaptureLevels();
}

// Unlike showCapture, this also sends the updated settings back through askForCapture.
void SettingsViewModel::showCaptureExceptions(std::vector<ApplicationPolicy> answers) {
    if (answers == capture_.perApplication) return;
    capture_.perApplication = std::move(answers);
    Q_EMIT captureChanged();
    askForCapture();
}

// Compares the whole state, so only a real change emits and re-checks levels.
void SettingsViewModel::showCaptureState(bool available, bool watchAvailable, bool running, QString what,
                                         bool heldOff) {
    CaptureState state{available, watchAvailable, running, std::move(what), heldOff};
    if (state == captureState_) return;
    captureState_ = std::move(state);
    Q_EMIT captureStateChanged();
    reconsiderCaptureLevels();
}

// The levels are read only while a capture can run and is wanted, as last shown.
void SettingsViewModel::reconsiderCaptureLevels() {
    // The level timer runs exactly when a capture is available and enabled. Stopping it also
    // resets both meters, so the levels read zero.
    const bool wanted = captureState_.available && capture_.enabled;
    if (wanted == captureLevelTimer_->isActive()) return;
    if (wanted) {
        captureLevelTimer_->start();
        return;
    }
    captureLevelTimer_->stop();
    nearMeter_ = core::LevelMeter{};
    farMeter_ = core::LevelMeter{};
    Q_EMIT captureLevelChanged();
}

// Reads both peaks directly here, not through the runner.
void SettingsViewModel::sampleCapture() {
    if (!captureLevels_) return;
    const auto [nearPeak, farPeak] = captureLevels_();
    nearMeter_.observe(nearPeak);
    farMeter_.observe(farPeak);
    Q_EMIT captureLevelChanged();
}

}  // namespace kelvane::ui
