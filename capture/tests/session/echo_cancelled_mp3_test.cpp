// The main file of a capture recording as the capture plugin builds its encoder, read back by standard tools.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "kelvane/capture/session/echo_cancelling_encoder.h"
#include "kelvane/media/mp3_encoder.h"
#include "session/echo_signals.h"
#include "test_folder.h"

namespace kelvane::capture {
namespace {

using namespace testing;
using core::EncoderStatus;

std::string quoted(const std::filesystem::path& file) {
    return "'" + file.string() + "'";
}

// sox's RMS level in dB of full scale for one channel of the decoded file from `from` seconds on, after the
// filter given; NaN when sox printed none.
double rmsDb(const std::filesystem::path& wav, int channel, int from, const std::string& filter) {
    const std::string printed = commandOutput("sox " + quoted(wav) + " -n remix " + std::to_string(channel) +
                                              " trim " + std::to_string(from) + " " + filter + " stats 2>&1");
    std::smatch found;
    if (!std::regex_search(printed, found, std::regex(R"(RMS lev dB\s+(-?[0-9.]+))"))) return std::nan("");
    return std::stod(found[1]);
}

double rmsDbOf(const std::vector<std::int16_t>& samples, std::size_t from) {
    return decibels(energy(samples, from, samples.size()) / double(samples.size() - from) / (32768.0 * 32768.0));
}

TEST(EchoCancelledMp3, TheFarSideIsKeptTheEchoRemovedAndTheNearVoiceKept) {
    TestFolder folder;
    const auto file = folder / "capture.mp3";
    auto mp3 = std::make_unique<media::Mp3Encoder>();
    ASSERT_EQ(mp3->open(file, {kRate, 2, 32}), EncoderStatus::ok);
    EchoCancellingEncoder encoder(std::move(mp3), makeEchoCanceller(kRate, kFrame));
    ASSERT_STREQ(encoder.canceller(), "speexdsp");

    // Blocks that do not fit the canceller's frames, as the recorder's timeline hands them out.
    const std::size_t seconds = 8;
    const EchoScene scene(seconds * kRate + 123, true);
    for (std::size_t at = 0; at < scene.near.size(); at += 1000) {
        const std::size_t n = std::min<std::size_t>(1000, scene.near.size() - at);
        ASSERT_EQ(encoder.write(std::span(scene.near).subspan(at, n), std::span(scene.far).subspan(at, n)),
                  EncoderStatus::ok);
    }
    ASSERT_EQ(encoder.finish(), EncoderStatus::ok);
    EXPECT_EQ(encoder.bytes(), std::filesystem::file_size(file));

    const auto wav = folder / "capture.wav";
    commandOutput("mpg123 -q -w " + quoted(wav) + " " + quoted(file));
    EXPECT_EQ(commandOutput("soxi -c " + quoted(wav)), "2");
    EXPECT_EQ(commandOutput("soxi -s " + quoted(wav)), std::to_string(scene.near.size()));

    const int from = 5;
    const std::size_t fromSample = from * kRate;
    EXPECT_NEAR(rmsDb(wav, 2, from, ""), rmsDbOf(scene.far, fromSample), 1.0);
    // Around the tone the near channel holds what is left of the echo; the tone alone is the near voice.
    const std::string withoutTone = "sinc 1300-700";
    EXPECT_LE(rmsDb(wav, 1, from, withoutTone), rmsDbOf(scene.echo, fromSample) - 10.0);
    EXPECT_NEAR(rmsDb(wav, 1, from, "sinc 800-1200"), rmsDbOf(scene.tone, fromSample), 2.0);
}

}  // namespace
}  // namespace kelvane::capture
