/*
 * Starts, stops and reports call recordings for the console. startRecording reads the recording
 * group from the configuration in effect, sets stem keeping and a consent plan on the controller
 * before starting, then prints the new recording or why it could not start. A recording stopped by
 * key and one that ended on its own both print through describeFinished.
 */
#include "kelvane/cli/keys/recording_lines.h"

#include "kelvane/core/runtime/paths.h"
#include "kelvane/core/settings/setting_rules.h"
#include "kelvane/core/settings/settings_groups.h"

namespace kelvane::cli {

// The configured announcement is the notice unless it is empty, when the shipped notice is used;
// the shipped notice is always the fallback and the tone is always the shipped tone.
core::RecordingController::ConsentPlan consentPlan(const core::RecordingSettings& settings,
                                                   core::ConsentPosture posture) {
    core::RecordingController::ConsentPlan plan;
    const std::string shippedNotice = core::shippedSoundPath("recording-notice.wav").string();
    plan.posture = posture;
    plan.notice = settings.announcement.empty() ? shippedNotice : settings.announcement;
    plan.fallbackNotice = shippedNotice;
    plan.tone = core::shippedSoundPath("recording-tone.wav").string();
    plan.toneInterval = std::chrono::seconds(settings.toneIntervalSeconds);
    plan.keepNotices = settings.keepNotices;
    return plan;
}

void startRecording(const core::CallInfo& call, const core::StoredConfiguration& inEffect,
                    const core::AccountConfig& runAccount, core::CallController& calls,
                    core::RecordingController& recordings, std::ostream& out) {
    // With no recording group stored, empty text is parsed instead.
    const auto settings = core::recordingFrom(inEffect.groupText("recording").value_or(std::string()));
    recordings.setKeepStems(settings.keepStems);

    // Consent is worked out against the run account only when the call belongs to it; a call on
    // any other account gets the stored consent setting as it is.
    const auto plan = consentPlan(
        settings, call.accountId == runAccount.id ? core::consentFor(settings, runAccount) : settings.consent);
    recordings.setConsent(plan);

    // Stem keeping and consent are set before this so the start uses them.
    const auto status = recordings.start(call.id, calls.calls());
    if (status != core::EncoderStatus::ok) {
        sayCannotRecord(recordings.recordingsDirectory(), status, out);
        return;
    }
    out << "  recording " << recordings.subject(call.id).size() << " leg(s) to "
        << core::readablePath(recordings.file(call.id)) << ", consent " << core::toString(plan.posture)
        << ", " << recordings.states().size() << " in progress\n";
    out.flush();
}

namespace {

// The row holds what the file holds, also when the recorder's timeline ran on past a failed write.
void describeFinished(const core::RecordingController::Finished& finished, const std::filesystem::path& file,
                      std::ostream& out) {
    const auto& outcome = finished.outcome;
    out << "  recorded " << finished.recording.duration_ms << " ms, " << finished.recording.bytes << " bytes";
    if (outcome.hasGaps()) out << ", with gaps (" << outcome.gapSamples << " samples missing)";
    if (outcome.status != core::EncoderStatus::ok)
        out << ", and it ended early: " << core::toString(outcome.status);
    out << "\n  " << core::readablePath(file) << '\n';
    const auto& stems = finished.recording.stems;
    // Lengths prefer the recording's own stem list; an outcome stem past its end uses the
    // encoder's duration, e.g. with three outcome stems and two recorded ones, the third shows
    // stem.durationMs.
    for (std::size_t i = 0; i < outcome.stems.size(); ++i) {
        const auto& stem = outcome.stems[i];
        const auto length =
            i < stems.size() ? stems[i].duration_ms : static_cast<std::int64_t>(stem.durationMs);
        out << "  stem " << stem.name << ": " << length << " ms from +" << stem.offsetMs << " ms, "
            << stem.bytes << " bytes\n";
    }
    out.flush();
}

}  // namespace

void stopRecording(const std::string& callId, core::RecordingController& recordings, std::ostream& out) {
    // A call that is not recording prints nothing; the file path is taken while the call is still
    // recording, before stop.
    if (!recordings.recording(callId)) return;
    const auto file = recordings.file(callId);
    describeFinished(recordings.stop(callId), file, out);
}

void reportEndedRecording(const core::RecordingController::Finished& finished,
                          const std::filesystem::path& directory, std::ostream& out) {
    // The recorded path is joined onto the directory; under std::filesystem join rules an absolute
    // file_path replaces the directory.
    describeFinished(finished, directory / finished.recording.file_path, out);
}

void sayCannotRecord(const std::filesystem::path& directory, core::EncoderStatus status, std::ostream& out) {
    out << "  cannot record into " << core::readablePath(directory) << ": " << core::toString(status) << '\n';
    out.flush();
}

}  // namespace kelvane::cli
