/*
 * Checks two recording helpers of the terminal telephone. consentPlan turns recording settings and
 * a consent posture into the notice, fallback notice, tone and tone interval to use.
 * reportEndedRecording writes a two-line summary of a finished recording to a stream. Each case
 * builds a fresh settings or Finished value and compares the exact result.
 */
#include "kelvane/cli/keys/recording_lines.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "kelvane/core/runtime/paths.h"

using namespace kelvane;

// The terminal telephone records with the shipped notice and beep when nothing else is configured, so
// the default consent (announce) keeps the conversation.
TEST(ConsentPlan, ShippedSoundsStandInForWhatIsNotConfigured) {
    // The shipped paths are worked out once and reused as expected values. The equality below ties
    // the shipped notice to a file inside the shipped sounds directory.
    const std::string notice = core::shippedSoundPath("recording-notice.wav").string();
    const std::string tone = core::shippedSoundPath("recording-tone.wav").string();
    ASSERT_FALSE(notice.empty());
    ASSERT_FALSE(tone.empty());
    EXPECT_EQ(notice, (core::shippedSoundsDirectory() / "recording-notice.wav").string());

    struct Case {
        const char* name;
        std::string announcement;
        core::ConsentPosture posture;
        std::string expectedNotice;
    };
    // Only an empty announcement falls back to the shipped notice, whatever the posture. A
    // configured file is used as it is, for announce and confirm alike.
    const Case cases[] = {
        {"nothing configured", "", core::ConsentPosture::announce, notice},
        {"a configured file", "/home/me/notice.wav", core::ConsentPosture::announce, "/home/me/notice.wav"},
        {"tone", "", core::ConsentPosture::tone, notice},
        {"confirm", "/home/me/notice.wav", core::ConsentPosture::confirm, "/home/me/notice.wav"},
        {"silent", "", core::ConsentPosture::silent, notice},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        core::RecordingSettings settings;
        settings.announcement = c.announcement;
        // Set to 20 so toneInterval can be checked as exactly std::chrono::seconds(20). The
        // fallback notice and the tone are the same in every case.
        settings.toneIntervalSeconds = 20;
        settings.keepNotices = true;
        const auto plan = cli::consentPlan(settings, c.posture);
        EXPECT_EQ(plan.posture, c.posture);
        EXPECT_EQ(plan.notice, c.expectedNotice);
        EXPECT_EQ(plan.fallbackNotice, notice);
        EXPECT_EQ(plan.tone, tone);
        EXPECT_EQ(plan.toneInterval, std::chrono::seconds(20));
        EXPECT_TRUE(plan.keepNotices);
    }
}

// A recording that ended with its call, whichever side hung up, is summed up like one the r key stopped.
TEST(EndedRecording, IsSummedUpWholeOrCutShort) {
    core::RecordingController::Finished finished;
    finished.recording.duration_ms = 1500;
    finished.recording.bytes = 24000;
    finished.recording.file_path = "2026/a.mp3";
    finished.outcome.durationMs = 1500;
    finished.outcome.bytes = 24000;
    const std::filesystem::path directory = "/lib";
    std::ostringstream whole;
    cli::reportEndedRecording(finished, directory, whole);
    EXPECT_EQ(whole.str(), "  recorded 1500 ms, 24000 bytes\n  " + (directory / "2026/a.mp3").string() + "\n");

    // Only the outcome status changes between the two reports. Setting it to unwritable adds ",
    // and it ended early: unwritable" to the first line. The second line is the file path joined
    // to the directory in both reports.
    finished.outcome.status = core::EncoderStatus::unwritable;
    std::ostringstream cut;
    cli::reportEndedRecording(finished, directory, cut);
    EXPECT_EQ(cut.str(), "  recorded 1500 ms, 24000 bytes, and it ended early: unwritable\n  " +
                             (directory / "2026/a.mp3").string() + "\n");
}
