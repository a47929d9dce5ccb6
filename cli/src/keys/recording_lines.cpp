#include "kelvane/cli/keys/recording_lines.h"

#include "kelvane/core/runtime/paths.h"
#include "kelvane/core/settings/setting_rules.h"
#include "kelvane/core/settings/settings_groups.h"

namespace kelvane::cli {

core::RecordingController::ConsentPlan consentPlan(const core::RecordingSettings& settings,
                                                   core::ConsentPosture posture) {
    core::RecordingController::ConsentPlan plan;
    plan.posture = posture;
    plan.notice = settings.announcement;
    plan.toneInterval = std::chrono::seconds(settings.toneIntervalSeconds);
    plan.keepNotices = settings.keepNotices;
    return plan;
}

void startRecording(const core::CallInfo& call, const core::StoredConfiguration& inEffect,
                    const core::AccountConfig& runAccount, core::CallController& calls,
                    core::RecordingController& recordings, std::ostream& out) {
    const auto settings = core::recordingFrom(inEffect.groupText("recording").value_or(std::string()));
    recordings.setKeepStems(settings.keepStems);

    const auto plan = consentPlan(
        settings, call.accountId == runAccount.id ? core::consentFor(settings, runAccount) : settings.consent);
    recordings.setConsent(plan);

    const auto status = recordings.start(call.id, calls.calls());
    if (status != core::EncoderStatus::ok) {
        out << "  cannot record into " << core::readablePath(recordings.recordingsDirectory()) << ": "
            << core::toString(status) << '\n';
    } else {
        out << "  recording " << recordings.subject(call.id).size() << " leg(s) to "
            << core::readablePath(recordings.file(call.id)) << ", consent " << core::toString(plan.posture)
            << ", " << recordings.states().size() << " in progress\n";
    }
    out.flush();
}

void stopRecording(const std::string& callId, core::RecordingController& recordings, std::ostream& out) {
    if (!recordings.recording(callId)) return;
    const auto file = recordings.file(callId);
    const auto finished = recordings.stop(callId);
    const auto& outcome = finished.outcome;
    out << "  recorded " << outcome.durationMs << " ms, " << outcome.bytes << " bytes";
    if (outcome.hasGaps()) out << ", with gaps (" << outcome.gapSamples << " samples missing)";
    if (outcome.status != core::EncoderStatus::ok)
        out << ", and it ended early: " << core::toString(outcome.status);
    out << "\n  " << core::readablePath(file) << '\n';
    for (const auto& stem : outcome.stems)
        out << "  stem " << stem.name << ": " << stem.durationMs << " ms from +" << stem.offsetMs << " ms, "
            << stem.bytes << " bytes\n";
    out.flush();
}

}  // namespace kelvane::cli
