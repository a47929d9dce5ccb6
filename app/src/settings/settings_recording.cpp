// The recording and transcription pages of the settings view model: who is recorded and how they are
// told, the notice, the library's limits, and automatic transcription.
#include <QString>
#include <QUrl>

#include <algorithm>

#include "kelvane/app/settings/settings_view_model.h"
#include "kelvane/core/runtime/paths.h"

namespace kelvane::ui {

namespace {

std::string recordingTrimmed(const std::string& text) { return QString::fromStdString(text).trimmed().toStdString(); }

}  // namespace

template <typename Value>
void SettingsViewModel::editRecording(Value core::RecordingSettings::*field, Value value) {
    if (recording_.*field == value) return;
    recording_.*field = std::move(value);
    Q_EMIT recordingChanged();
    askForRecording();
}

QString SettingsViewModel::recordingsPath() const {
    if (!recording_.library.empty()) return QString::fromStdString(recording_.library);
    return QString::fromStdString(core::readablePath(core::recordingsDirectory()));
}

void SettingsViewModel::setRecordingPolicy(int policy) {
    editRecording(&core::RecordingSettings::policy, static_cast<core::RecordingPolicy>(policy));
}

void SettingsViewModel::setRecordingConsent(int consent) {
    editRecording(&core::RecordingSettings::consent, static_cast<core::ConsentPosture>(consent));
}

void SettingsViewModel::setRecordingAnnouncement(const QString& file) {
    editRecording(&core::RecordingSettings::announcement, file.toStdString());
}

void SettingsViewModel::setRecordingToneInterval(int seconds) {
    editRecording(&core::RecordingSettings::toneIntervalSeconds,
                  std::clamp(seconds, recordingToneMinimum(), recordingToneMaximum()));
}

void SettingsViewModel::setRecordingKeepStems(bool keeping) {
    editRecording(&core::RecordingSettings::keepStems, keeping);
}

void SettingsViewModel::setRecordingKeepNotices(bool keeping) {
    editRecording(&core::RecordingSettings::keepNotices, keeping);
}

void SettingsViewModel::setRecordingMaxAgeDays(int days) {
    editRecording(&core::RecordingSettings::maxAgeDays, std::clamp(days, 0, recordingMaxAgeLimit()));
}

void SettingsViewModel::setRecordingMaxSize(int megabytes) {
    editRecording(&core::RecordingSettings::maxSizeMegabytes, std::clamp(megabytes, 0, recordingMaxSizeLimit()));
}

void SettingsViewModel::setRecordingStemDays(int days) {
    editRecording(&core::RecordingSettings::dropStemsAfterDays, std::clamp(days, 0, recordingMaxAgeLimit()));
}

void SettingsViewModel::setRecordingFreeSpaceFloor(int megabytes) {
    editRecording(&core::RecordingSettings::freeSpaceFloorMegabytes,
                  std::clamp(megabytes, recordingFloorMinimum(), recordingFloorMaximum()));
}

bool SettingsViewModel::recordsAccount(const QString& accountId) const {
    const auto& accounts = recording_.accounts;
    return std::find(accounts.begin(), accounts.end(), accountId.toStdString()) != accounts.end();
}

void SettingsViewModel::setRecordsAccount(const QString& accountId, bool records) {
    auto& accounts = recording_.accounts;
    const std::string id = accountId.toStdString();
    const auto held = std::find(accounts.begin(), accounts.end(), id);
    if (records == (held != accounts.end())) return;
    if (records)
        accounts.push_back(id);
    else
        accounts.erase(held);
    Q_EMIT recordingChanged();
    askForRecording();
}

void SettingsViewModel::chooseAnnouncementFile(const QUrl& url) {
    const QString text = url.isLocalFile() ? url.toLocalFile() : url.toString();
    if (text.isEmpty()) return;
    setRecordingAnnouncement(text);
}

void SettingsViewModel::useTheShippedChime() { editRecording(&core::RecordingSettings::announcement, std::string()); }

void SettingsViewModel::setTranscribeAutomatically(bool automatic) {
    if (transcription_.automatic == automatic) return;
    transcription_.automatic = automatic;
    Q_EMIT transcriptionChanged();
    askForTranscription();
}

void SettingsViewModel::setTranscriptionLanguage(const QString& code) {
    std::string language = code.toStdString();
    if (transcription_.language == language) return;
    transcription_.language = std::move(language);
    Q_EMIT transcriptionChanged();
    askForTranscription();
}

// The held copies keep what was typed; the requests carry the texts recordingTrimmed.
void SettingsViewModel::askForRecording() {
    core::RecordingSettings wanted = recording_;
    wanted.announcement = recordingTrimmed(wanted.announcement);
    ask(wanted, recordingRequester_);
}

void SettingsViewModel::askForTranscription() {
    TranscriptionSettings wanted = transcription_;
    wanted.language = recordingTrimmed(wanted.language);
    ask(wanted, transcriptionRequester_);
}

void SettingsViewModel::showRecording(core::RecordingSettings settings) {
    if (settings == recording_) return;
    recording_ = std::move(settings);
    Q_EMIT recordingChanged();
}

void SettingsViewModel::showTranscription(TranscriptionSettings settings) {
    if (settings == transcription_) return;
    transcription_ = std::move(settings);
    Q_EMIT transcriptionChanged();
}

}  // namespace kelvane::ui
