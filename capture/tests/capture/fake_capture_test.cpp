/*
 * Checks FakeCapture's bookkeeping. Deliveries made before start, after stop, or longer than a
 * frame are counted as undelivered instead of reaching the callback. Device names come from the
 * request unless resolveTo has set them. Refusals and sound-card yields are set directly and read
 * back.
 */
#include "kelvane/capture/capture/fake_capture.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelvane::capture {
namespace {

struct Got {
    Side side;
    std::size_t samples;
};

TEST(FakeCapture, NamesCountsAndDelivers) {
    FakeCapture capture;
    std::vector<Got> got;
    const auto at = std::chrono::steady_clock::now();
    std::vector<std::int16_t> block(320, 1);

    capture.deliver(Side::near, block, at);  // not started
    EXPECT_EQ(capture.status().undelivered, 1u);

    // The callback records only side and size; its time argument is ignored.
    ASSERT_EQ(capture.start({}, [&](Side side, std::span<const std::int16_t> s, auto) { got.push_back({side, s.size()}); }),
              CaptureError::none);
    auto status = capture.status();
    EXPECT_TRUE(status.running);
    EXPECT_EQ(status.outputDevice, "fake-output");
    EXPECT_EQ(status.inputDevice, "fake-input");
    EXPECT_EQ(status.undelivered, 0u);

    capture.deliver(Side::near, block, at);
    capture.deliverSilence(Side::far, 100, at);
    capture.deliverSilence(Side::far, 2000, at);  // longer than a frame
    std::vector<std::int16_t> tooLong(321, 1);
    capture.deliver(Side::near, tooLong, at);
    status = capture.status();
    // Only the 320-sample block and the 100-sample silence reach the callback. The 2000-sample
    // silence and the 321-sample block are undelivered, and the earlier pre-start miss was cleared
    // by start.
    EXPECT_EQ(status.nearDeliveries, 1u);
    EXPECT_EQ(status.farDeliveries, 1u);
    EXPECT_EQ(status.undelivered, 2u);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].side, Side::far);
    EXPECT_EQ(got[1].samples, 100u);

    capture.stop();
    capture.deliver(Side::near, block, at);
    EXPECT_EQ(got.size(), 2u);
    EXPECT_FALSE(capture.status().running);

    CaptureRequest named;
    named.outputDevice = "Speakers";
    named.inputDevice = "Headset";
    // A null callback is accepted, and a second start resets the delivery count.
    ASSERT_EQ(capture.start(named, nullptr), CaptureError::none);
    EXPECT_EQ(capture.status().outputDevice, "Speakers");
    EXPECT_EQ(capture.status().nearDeliveries, 0u);
    // Once resolveTo is set, its names replace the requested ones on the next start.
    capture.resolveTo("Out", "In");
    ASSERT_EQ(capture.start(named, nullptr), CaptureError::none);
    EXPECT_EQ(capture.status().outputDevice, "Out");
    EXPECT_EQ(capture.status().inputDevice, "In");
}

TEST(FakeCapture, RefusalsAndYields) {
    FakeCapture capture;
    EXPECT_EQ(capture.mustYieldTheSoundCard(), ISystemCapture::Yields::nothing);
    capture.yieldsTheSoundCard(ISystemCapture::Yields::whatTheMachinePlays);
    EXPECT_EQ(capture.mustYieldTheSoundCard(), ISystemCapture::Yields::whatTheMachinePlays);
    capture.holdOffWhatTheMachinePlays(true);
    EXPECT_TRUE(capture.whatTheMachinePlaysIsHeldOff());

    // A refused start leaves the capture stopped with no device names.
    capture.refuseWith(CaptureError::refused);
    EXPECT_EQ(capture.start({}, [](Side, std::span<const std::int16_t>, auto) {}), CaptureError::refused);
    EXPECT_FALSE(capture.status().running);
    EXPECT_TRUE(capture.status().outputDevice.empty());
}

}  // namespace
}  // namespace kelvane::capture
