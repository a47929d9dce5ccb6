// A two-call conference recorded by the core's controller into real MP3 files, read back by
// standard tools.
#include <gtest/gtest.h>

#include "kelvane/core/recording/recording_controller.h"
#include "media_samples.h"
#include "recording/controller_fakes.h"

namespace kelvane::media {
namespace {

using namespace std::chrono_literals;
using core::EncoderStatus;

// Channels, rate and length of an MP3 file as mpg123 decodes it and soxi reads the result.
struct Decoded {
    // Each field holds soxi's text output, compared against numbers written as strings.
    std::string channels, rate, samples;
};

Decoded decoded(const std::filesystem::path& mp3) {
    // The decoded WAV goes beside the MP3 under the same stem; mpg123 -w writes it, and soxi -c,
    // -r and -s print its channels, rate and sample count.
    const auto wav = std::filesystem::path(mp3).replace_extension(".wav");
    commandOutput("mpg123 -q -w " + testing::quoted(wav) + " " + testing::quoted(mp3));
    return {commandOutput("soxi -c " + testing::quoted(wav)), commandOutput("soxi -r " + testing::quoted(wav)),
            commandOutput("soxi -s " + testing::quoted(wav))};
}

TEST(RecordedConference, TwoCallsMakeATwoChannelFileAndAOneChannelStemEachOfTheirRowsLength) {
    TestFolder folder;
    // Checking main.rate against taps.rate below shows the file keeps the taps' rate instead of
    // falling back to an encoder default.
    core::testing::FakeTaps taps{48000, 960};  // not the encoders' default rate
    core::RecordingController controller(
        taps,
        [](const std::filesystem::path& file, const core::EncoderSettings& settings)
            -> std::unique_ptr<core::IAudioEncoder> {
            // Each file the controller asks for gets a real Mp3Encoder, and the factory returns
            // null when open does not report ok.
            auto encoder = std::make_unique<Mp3Encoder>();
            if (encoder->open(file, settings) != EncoderStatus::ok) return nullptr;
            return encoder;
        },
        folder.path(), nullptr, nullptr);
    core::RecordingController::ConsentPlan silent;
    silent.posture = core::ConsentPosture::silent;
    controller.setConsent(silent);

    // Two live calls give the two-channel main file and one stem per call that the checks expect.
    ASSERT_EQ(controller.start("c1", {core::testing::liveCall("c1"), core::testing::liveCall("c2")}),
              EncoderStatus::ok);
    taps.talk(3000ms);
    const auto finished = controller.stop("c1");
    ASSERT_EQ(finished.outcome.status, EncoderStatus::ok);
    const core::Recording& row = finished.recording;
    EXPECT_EQ(row.duration_ms, 3000);
    // The stored byte count must match the size on disk once stop has returned.
    EXPECT_EQ(row.bytes, std::filesystem::file_size(folder / row.file_path));

    const std::string rate = std::to_string(taps.rate);
    // Multiplying before dividing keeps whole samples, e.g. 3000 ms * 48000 / 1000 = 144000.
    const auto samplesOf = [&](std::int64_t ms) { return std::to_string(ms * taps.rate / 1000); };
    const Decoded main = decoded(folder / row.file_path);
    EXPECT_EQ(main.channels, "2");
    EXPECT_EQ(main.rate, rate);
    EXPECT_EQ(main.samples, samplesOf(row.duration_ms));

    ASSERT_EQ(row.stems.size(), 2u);
    for (const core::RecordingStem& stem : row.stems) {
        // Tags any failure inside the loop with the stem's call id.
        SCOPED_TRACE(stem.call_id);
        EXPECT_EQ(stem.bytes, std::filesystem::file_size(folder / stem.file_path));
        const Decoded one = decoded(folder / stem.file_path);
        EXPECT_EQ(one.channels, "1");
        EXPECT_EQ(one.rate, rate);
        // Each stem is measured against its own duration_ms, not the main row's.
        EXPECT_EQ(one.samples, samplesOf(stem.duration_ms));
    }
}

}  // namespace
}  // namespace kelvane::media
