// Starting and stopping by hand, and what a found conversation does with each answer.
#include <regex>

#include "controller/controller_fixture.h"
#include "kelvane/capture/applications/applications.h"

namespace kelvane::plugins::capture::testing {
namespace {

using kelvane::capture::CaptureError;
using kelvane::capture::Conversation;

TEST_F(ControllerTest, StartIsRefusedWithoutACaptureWhileOffAndWhileRecording) {
    CaptureController without(nullptr, mp3At, recordings, &store, std::make_unique<TestDetector>());
    without.setSettings(on());
    EXPECT_EQ(without.start("Zoom", "zoom"), CaptureError::noBackend);
    EXPECT_EQ(without.state().lastError, CaptureError::noBackend);
    EXPECT_FALSE(without.state().available);

    EXPECT_EQ(controller->start("Zoom", "zoom"), CaptureError::refused);  // off by default
    EXPECT_EQ(controller->state().lastError, CaptureError::refused);
    EXPECT_FALSE(controller->state().recording);

    controller->setSettings(on());
    ASSERT_EQ(controller->start("Zoom", "zoom"), CaptureError::none);
    const auto first = controller->state();
    EXPECT_EQ(first.lastError, CaptureError::none);
    EXPECT_EQ(controller->start("Slack", "slack"), CaptureError::refused);
    const auto second = controller->state();
    EXPECT_EQ(second.lastError, CaptureError::refused);
    EXPECT_TRUE(second.recording);
    EXPECT_EQ(second.recordingId, first.recordingId);
    EXPECT_EQ(second.name, "Zoom");

    controller->stop();
    controller->setSettings({});
    capture.refuseWith(CaptureError::noDevice);
    controller->setSettings(on());  // arming keeps its error
    EXPECT_EQ(controller->state().lastError, CaptureError::noDevice);
    controller->watchWith({});
    EXPECT_EQ(controller->start("Zoom", "zoom"), CaptureError::noDevice);
    EXPECT_EQ(controller->state().lastError, CaptureError::noDevice);
    EXPECT_EQ(controller->listenTo(), nullptr);  // the session went with the error
}

TEST_F(ControllerTest, StopWithNothingRunningAnswersADefaultRecordAndTellsNobody) {
    controller->setSettings(on());
    const int changes = told.changes;
    EXPECT_EQ(controller->stopAndTell(), core::Recording{});
    controller->stop();
    EXPECT_TRUE(told.seen().empty());
    EXPECT_EQ(told.changes, changes);
}

TEST_F(ControllerTest, AConversationAnsweredNeverLeavesOnlyItsLogLines) {
    auto settings = on(OnFinding::ask);
    settings.perApplication = {{"Chatter", OnFinding::never}};
    controller->setSettings(settings);
    ASSERT_TRUE(detector->running());
    ASSERT_TRUE(detector->begin({"chatter", "Chatter"}));
    EXPECT_TRUE(told.seen().empty());
    EXPECT_FALSE(controller->state().recording);
    EXPECT_EQ(log.count("info capture: a conversation in chatter, and the answer for it is never"), 1u);
    std::vector<core::Recording> rows;
    ASSERT_EQ(store.recordings({}, rows), core::StoreStatus::ok) << store.lastError();
    EXPECT_TRUE(rows.empty());
}

TEST_F(ControllerTest, AConversationAnsweredAskIsOnlyReportedUntilStartIsCalled) {
    controller->setSettings(on(OnFinding::ask));
    ASSERT_TRUE(detector->begin({"zoom", "Zoom Meeting"}));
    EXPECT_EQ(told.seen(), (std::vector<std::string>{"found Zoom|zoom"}));
    EXPECT_FALSE(controller->state().recording);
    EXPECT_FALSE(std::filesystem::exists(recordings));

    ASSERT_EQ(controller->start("Zoom", "zoom"), CaptureError::none);
    EXPECT_TRUE(controller->state().recording);
}

TEST_F(ControllerTest, AConversationAnsweredRecordIsRecordedWithItsRowFromTheStart) {
    controller->setSettings(on(OnFinding::record));
    ASSERT_TRUE(detector->begin({"/usr/lib/slack/Slack", "Slack"}));
    const auto state = controller->state();
    ASSERT_TRUE(state.recording);
    EXPECT_EQ(state.name, "/usr/lib/slack/Slack");  // not in the table by this name: the process itself

    const auto running = row(state.recordingId);
    EXPECT_TRUE(running.unfinished);
    EXPECT_EQ(running.source, core::RecordingSource::external);
    EXPECT_EQ(running.consent, core::ConsentPosture::silent);
    EXPECT_EQ(running.remote_name, "/usr/lib/slack/Slack");
    EXPECT_EQ(running.remote_number, "/usr/lib/slack/Slack");
    EXPECT_EQ(running.sample_rate, 16000u);
    EXPECT_EQ(running.channels, 2u);
    EXPECT_TRUE(std::regex_match(running.file_path, std::regex(R"(\d{4}/\d{2}/\d{2}/)" + state.recordingId + R"(\.mp3)")))
        << running.file_path;
    EXPECT_TRUE(std::filesystem::is_regular_file(recordings / running.file_path));
    EXPECT_EQ(log.count("info capture: a conversation in /usr/lib/slack/Slack, and the answer for it is record"), 1u);
}

TEST_F(ControllerTest, AConversationFoundWhileSuppressedIsLeftAlone) {
    controller->setSettings(on(OnFinding::record));
    controller->suppress(true);
    EXPECT_TRUE(controller->suppressed());
    EXPECT_TRUE(controller->suppressedNow());
    EXPECT_TRUE(controller->state().heldBack);
    EXPECT_TRUE(detector->running());  // a suppressed controller keeps watching
    detector->setTrail("0 ms: H P D T\n");
    ASSERT_TRUE(detector->begin({"zoom", "Zoom"}));
    EXPECT_FALSE(controller->state().recording);
    EXPECT_TRUE(told.seen().empty());
    EXPECT_NE(log.text().find("debug capture: a conversation begins, and this phone is on a call, so it is left "
                              "alone, and this is what was seen:\n0 ms: H P D T\n"),
              std::string::npos);
    EXPECT_EQ(log.countStarting("info capture: a conversation in"), 0u);
}

TEST_F(ControllerTest, AConversationIsNamedByTheTableTheMeetingPhraseOrAsAnotherApplication) {
    struct Case {
        const char* phrase;  // null: no phrase callback
        Conversation conversation;
        std::string name;
    };
    const Case cases[] = {
        {"Meeting in %1", {"chrome", "Google Chrome"}, "Meeting in Chrome"},
        {"%1 meeting, %1", {"firefox", ""}, "Firefox meeting, %1"},  // the first "%1" only
        {"%s%n %1", {"chrome", ""}, "%s%n Chrome"},                 // never a format
        {"A meeting in a browser", {"chrome", ""}, "A meeting in a browser"},
        {"", {"chrome", ""}, "Meeting in Chrome"},
        {nullptr, {"chrome", ""}, "Meeting in Chrome"},
        {"Meeting in %1", {"zoom", "Zoom"}, "Zoom"},  // not a browser
        {"Meeting in %1", {"", "Voice Chat"}, "Voice Chat"},
        {"Meeting in %1", {"", ""}, "Another application"},
    };
    controller->setSettings(on(OnFinding::ask));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.phrase) {
            const std::string phrase = c.phrase;
            controller->setMeetingPhrase([phrase] { return phrase; });
        } else {
            controller->setMeetingPhrase(nullptr);
        }
        told.events.clear();
        ASSERT_TRUE(detector->begin(c.conversation));
        EXPECT_EQ(told.seen(), (std::vector<std::string>{"found " + c.name + "|" + c.conversation.process}));
    }
}

}  // namespace
}  // namespace kelvane::plugins::capture::testing
