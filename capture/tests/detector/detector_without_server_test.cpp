#include <gtest/gtest.h>

#include "kelvane/capture/detector/conversation_detector.h"
#include "support/log_lines.h"
#include "kelvane/testkit/pulse_daemon.h"

namespace kelvane::capture {
namespace {

using core::LogLevel;

TEST(WithoutSoundServer, CaptureAndDetectorSaySo) {
    testkit::NoSoundServer none;
    testing::LogLines log;

    auto capture = makeSystemCapture();
    EXPECT_EQ(capture->start({}, nullptr), CaptureError::noServer);
    EXPECT_FALSE(capture->status().running);

    auto detector = makeConversationDetector();
    EXPECT_FALSE(detector->available());
    ASSERT_EQ(detector->start(DetectorSettings{}, nullptr, nullptr), CaptureError::none);
    EXPECT_TRUE(testkit::waitFor([&] { return !log.at(LogLevel::warning).empty(); }));
    EXPECT_EQ(log.at(LogLevel::warning).front(),
              "this machine's audio engine would not list its devices, so nothing here can watch for a conversation");
    EXPECT_FALSE(detector->talking());
    EXPECT_EQ(detector->trail(),
              "# trail: settle 3000 ms, hold-off 6000 ms; H held, P playing, D the holder's own output, T talking\n");
    detector->stop();
}

}  // namespace
}  // namespace kelvane::capture
