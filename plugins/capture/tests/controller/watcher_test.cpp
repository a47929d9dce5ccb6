// The watcher's once-a-second look at a running recording, with short endings.
#include "controller/controller_fixture.h"

namespace kelvane::plugins::capture::testing {
namespace {

using kelvane::capture::CaptureError;

// Only the ceiling is nonzero here. The test waits for one recording to be written and for a
// recording to be running again. It then checks that the new recording has a new id but keeps the
// name and the remote number, and that the first row lasted at least the 1500 ms ceiling and is
// marked finished.
TEST_F(ControllerTest, AtTheCeilingTheRecordingGoesOnInANewOneWithANewId) {
    controller->setSettings(on());
    controller->watchWith({.ceiling = 1500, .quietLimit = 0, .stallLimit = 0});
    Talker talker(capture);
    ASSERT_EQ(controller->start("Zoom", "zoom"), CaptureError::none);
    // Read right after start, before the watcher can roll over, so this is the first recording's
    // id.
    const std::string first = controller->state().recordingId;
    ASSERT_TRUE(testkit::waitFor([&] { return told.writtenCount() >= 1; }));
    // The second wait makes sure state() is read once a recording is running again, not between
    // closing the first and opening the next.
    ASSERT_TRUE(testkit::waitFor([&] { return controller->state().recording; }));
    const auto state = controller->state();
    EXPECT_NE(state.recordingId, first);
    EXPECT_EQ(state.name, "Zoom");
    EXPECT_EQ(row(state.recordingId).remote_number, "zoom");
    // row(first) reads the stored row of the first recording, which must have reached the 1500 ms
    // ceiling before it was closed.
    EXPECT_GE(row(first).duration_ms, 1500);
    EXPECT_FALSE(row(first).unfinished);
    EXPECT_GE(log.count("info capture: this capture has run to the ceiling; closing it and opening another"), 1u);
}

// With nearValue and farValue at 0, both sides deliver only zeros, so after 1500 ms of that the
// watcher closes the recording. Exactly one recording is written and afterwards nothing is
// recording.
TEST_F(ControllerTest, ARecordingInWhichNeitherSideCarriesAnythingIsClosed) {
    controller->setSettings(on());
    controller->watchWith({.ceiling = 0, .quietLimit = 1500, .stallLimit = 0});
    Talker talker(capture);
    talker.nearValue = 0;
    talker.farValue = 0;
    ASSERT_EQ(controller->start("Zoom", "zoom"), CaptureError::none);
    // Exactly one written, not at least one: a quiet close is not followed by another recording.
    ASSERT_TRUE(testkit::waitFor([&] { return told.writtenCount() == 1; }));
    EXPECT_FALSE(controller->state().recording);
    EXPECT_EQ(log.countStarting("info capture: neither side of this capture has carried anything for "), 1u);
    const auto lines = log.lines();
    // The closing line is found by substring, because the number of seconds in its middle depends
    // on timing.
    const auto closing = std::find_if(lines.begin(), lines.end(),
                                      [](const std::string& line) { return line.find("neither side") != std::string::npos; });
    ASSERT_NE(closing, lines.end());
    EXPECT_TRUE(closing->ends_with(" seconds; closing it \u2014 see CaptureSession::quietFor")) << *closing;
}

// With stallLimit at 1200, stopping far delivery (farOn false) must give the warning once, not
// once per watcher pass. Resuming must give one info line, and the microphone side, still
// delivering, gets no warning.
TEST_F(ControllerTest, ASideThatStopsDeliveringIsLoggedOnceAndOnceMoreWhenItComesBack) {
    controller->setSettings(on());
    controller->watchWith({.ceiling = 0, .quietLimit = 0, .stallLimit = 1200});
    Talker talker(capture);
    ASSERT_EQ(controller->start("Zoom", "zoom"), CaptureError::none);
    talker.farOn = false;
    const std::string silent = "warning capture: what this machine is playing has carried nothing for ";
    ASSERT_TRUE(testkit::waitFor([&] { return log.countStarting(silent) == 1; }));
    // 2500 ms spans at least two more once-a-second passes, each of which could have repeated the
    // warning.
    std::this_thread::sleep_for(2500ms);  // more passes of the watcher, with the side still silent
    EXPECT_EQ(log.countStarting(silent), 1u);
    talker.farOn = true;
    ASSERT_TRUE(testkit::waitFor([&] { return log.count("info capture: what this machine is playing is arriving again") == 1; }));
    EXPECT_EQ(log.countStarting("warning capture: the microphone"), 0u);
    const auto lines = log.lines();
    for (const auto& line : lines) {
        if (line.starts_with(silent)) {
            // Every silence warning ends with the same tail after its variable count of seconds.
            EXPECT_TRUE(line.ends_with(" seconds; what it should have carried is silence in the file")) << line;
        }
    }
}

}  // namespace
}  // namespace kelvane::plugins::capture::testing
