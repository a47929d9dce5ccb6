/*
 * Checks the echo-cancelling encoder against two test doubles: a canceller that subtracts far from
 * near, and a fake inner encoder whose shared tape records every block it gets. Each test writes
 * spans and then reads the tape to see which samples were cancelled, which waited for a whole
 * frame and which went on as they came.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "kelvane/capture/session/echo_cancelling_encoder.h"
#include "recording/fake_encoder.h"

namespace kelvane::capture {
namespace {

using core::EncoderStatus;
using core::testing::FakeEncoder;
using core::testing::Tape;

// Subtracts the far frame from the near one, so a cancelled frame is told apart from one passed through.
class SubtractingCanceller final : public IEchoCanceller {
public:
    explicit SubtractingCanceller(std::uint32_t frame) : frame(frame) {}
    // Reads far at every index of near, so far must be at least as long as near.
    void cancel(std::span<std::int16_t> near, std::span<const std::int16_t> far) override {
        for (std::size_t i = 0; i < near.size(); ++i) near[i] = static_cast<std::int16_t>(near[i] - far[i]);
    }
    std::uint32_t frameSamples() const override { return frame; }
    const char* name() const override { return "subtracting"; }

private:
    std::uint32_t frame;
};

std::vector<std::int16_t> counting(std::size_t count, std::int16_t from) {
    std::vector<std::int16_t> out(count);
    std::iota(out.begin(), out.end(), from);
    return out;
}

std::vector<std::int16_t> filled(std::size_t count, std::int16_t value) {
    return std::vector<std::int16_t>(count, value);
}

// The tape is shared with the fake inner encoder, so the test can still read what the fake
// received after the encoder takes ownership of it.
struct Built {
    std::shared_ptr<Tape> tape = std::make_shared<Tape>();
    std::unique_ptr<EchoCancellingEncoder> encoder;
};

Built build(std::unique_ptr<IEchoCanceller> canceller) {
    Built built;
    built.encoder =
        std::make_unique<EchoCancellingEncoder>(std::make_unique<FakeEncoder>(built.tape), std::move(canceller));
    return built;
}

TEST(EchoCancellingEncoder, FramesTheAudioCancelsWholeFramesAndFinishesTheRestUncancelled) {
    auto [tape, encoder] = build(std::make_unique<SubtractingCanceller>(320));
    EXPECT_STREQ(encoder->canceller(), "subtracting");

    const auto near = counting(400, 1000);
    const auto far = filled(400, 1);
    // 100 samples are short of a 320-sample frame, so nothing reaches the inner encoder yet.
    ASSERT_EQ(encoder->write(std::span(near).first(100), std::span(far).first(100)), EncoderStatus::ok);
    EXPECT_TRUE(tape->blocks.empty());

    // 400 samples are now held. One whole frame of 320 goes out cancelled: its first sample is
    // 1000 - 1 = 999 and its last is 1319 - 1 = 1318. The far side goes out unchanged, and 80
    // samples stay behind.
    ASSERT_EQ(encoder->write(std::span(near).subspan(100), std::span(far).subspan(100)), EncoderStatus::ok);
    ASSERT_EQ(tape->blocks, (std::vector<std::size_t>{320}));
    EXPECT_EQ(tape->first.front(), 999);  // near minus far
    EXPECT_EQ(tape->first.back(), 1000 + 319 - 1);
    EXPECT_EQ(tape->second, filled(320, 1));

    // finish hands over the 80 leftover samples uncancelled and then finishes the inner encoder
    // once.
    ASSERT_EQ(encoder->finish(), EncoderStatus::ok);
    ASSERT_EQ(tape->blocks, (std::vector<std::size_t>{320, 80}));
    EXPECT_EQ(tape->first[320], 1320);  // as it came
    EXPECT_EQ(tape->first.back(), 1399);
    EXPECT_EQ(tape->finishes, 1);
    EXPECT_EQ(encoder->bytes(), 2 * (400u + 400u));
}

TEST(EchoCancellingEncoder, UnequalSpansPassAtOnceWhileAudioWaits) {
    auto [tape, encoder] = build(std::make_unique<SubtractingCanceller>(320));
    const auto near = filled(100, 7);
    const auto far = filled(100, 2);
    ASSERT_EQ(encoder->write(near, far), EncoderStatus::ok);

    const auto mono = filled(50, 9);
    // A write whose two sides differ in length skips framing and reaches the inner encoder at
    // once, with an empty far side. The 100 framed samples keep waiting.
    ASSERT_EQ(encoder->write(mono, {}), EncoderStatus::ok);
    ASSERT_EQ(tape->blocks, (std::vector<std::size_t>{50}));
    EXPECT_EQ(tape->secondBlocks, (std::vector<std::size_t>{0}));
    EXPECT_EQ(tape->first, mono);

    // The 100 waiting samples still lead the next frame.
    const auto more = filled(220, 7);
    const auto moreFar = filled(220, 2);
    // The 100 waiting samples plus 220 new ones make exactly one frame, and its last sample, 7 - 2
    // = 5, shows it was cancelled.
    ASSERT_EQ(encoder->write(more, moreFar), EncoderStatus::ok);
    ASSERT_EQ(tape->blocks, (std::vector<std::size_t>{50, 320}));
    EXPECT_EQ(tape->first.back(), 5);
}

TEST(EchoCancellingEncoder, AFailingFrameEndsTheDrainAndIsNotOfferedAgain) {
    auto [tape, encoder] = build(std::make_unique<SubtractingCanceller>(320));
    tape->failWrite = 0;
    const auto near = counting(640, 0);
    const auto far = filled(640, 0);
    // The 640 samples form two frames. The fake's first write fails, which ends the drain, so the
    // second frame is held back and write reports failed.
    EXPECT_EQ(encoder->write(near, far), EncoderStatus::failed);
    EXPECT_EQ(tape->blocks, (std::vector<std::size_t>{320}));

    // finish sends the held second frame, which starts at 320, and finishes once. The failed frame
    // is dropped, not offered again.
    EXPECT_EQ(encoder->finish(), EncoderStatus::ok);
    ASSERT_EQ(tape->blocks, (std::vector<std::size_t>{320, 320}));
    EXPECT_EQ(tape->first.front(), 320);  // the second frame; the failed one is gone
    EXPECT_EQ(tape->finishes, 1);
}

TEST(EchoCancellingEncoder, WithoutACancellerOrAFrameLengthEveryWritePassesStraightThrough) {
    for (const bool withCanceller : {false, true}) {
        SCOPED_TRACE(withCanceller ? "frame length 0" : "no canceller");
        // A null canceller and a frame length of 0 both make each write pass straight through as
        // one uncancelled block.
        auto [tape, encoder] = build(withCanceller ? std::make_unique<SubtractingCanceller>(0) : nullptr);
        const auto near = filled(100, 5);
        const auto far = filled(100, 3);
        ASSERT_EQ(encoder->write(near, far), EncoderStatus::ok);
        EXPECT_EQ(tape->first, near);
        EXPECT_EQ(tape->second, far);
        EXPECT_EQ(encoder->finish(), EncoderStatus::ok);
        EXPECT_EQ(tape->blocks.size(), 1u);
        EXPECT_EQ(tape->finishes, 1);
        EXPECT_STREQ(encoder->canceller(), withCanceller ? "subtracting" : "none");
    }
}

TEST(EchoCancellingEncoder, WithoutAnInnerEncoderNothingCanBeWritten) {
    // With no inner encoder, both write and finish fail and bytes stays 0.
    EchoCancellingEncoder encoder(nullptr, std::make_unique<SubtractingCanceller>(320));
    const auto block = filled(320, 1);
    EXPECT_EQ(encoder.write(block, block), EncoderStatus::failed);
    EXPECT_EQ(encoder.finish(), EncoderStatus::failed);
    EXPECT_EQ(encoder.bytes(), 0u);
}

}  // namespace
}  // namespace kelvane::capture
