// How recordings end and what the library keeps of them: the rows, a person's changes, not-a-call.
#include "controller/controller_fixture.h"

namespace kelvane::plugins::capture::testing {
namespace {

using kelvane::capture::CaptureError;

TEST_F(ControllerTest, AnEndedConversationIsLostThenWrittenWithItsRowFinished) {
    controller->setSettings(on(OnFinding::record));
    ASSERT_TRUE(detector->begin({"zoom", "Zoom"}));
    const std::string id = controller->state().recordingId;
    ASSERT_FALSE(id.empty());
    talk(1500ms);
    ASSERT_TRUE(testkit::waitFor([&] { return controller->state().elapsedMs >= 1000; }));
    // A person names the recording in the library while it runs, and the application is renamed.
    auto edited = row(id);
    edited.title = "Board meeting";
    ASSERT_EQ(store.save(edited), core::StoreStatus::ok);
    EXPECT_TRUE(controller->rename("Weekly call"));

    ASSERT_TRUE(detector->end());
    EXPECT_EQ(told.seen(), (std::vector<std::string>{"lost", "written " + id}));
    EXPECT_FALSE(controller->state().recording);
    const auto stored = row(id);
    EXPECT_FALSE(stored.unfinished);
    EXPECT_GE(stored.duration_ms, 1000);
    EXPECT_GT(stored.bytes, 0u);
    EXPECT_EQ(stored.bytes, std::filesystem::file_size(recordings / stored.file_path));
    EXPECT_EQ(stored.title, "Board meeting");
    EXPECT_EQ(stored.remote_name, "Weekly call");
    ASSERT_EQ(told.writtenCount(), 1u);
    EXPECT_EQ(told.written[0].title, "Board meeting");
    EXPECT_EQ(told.written[0].duration_ms, stored.duration_ms);
}

TEST_F(ControllerTest, RenameNeedsANameAndARecording) {
    EXPECT_FALSE(controller->rename("Weekly call"));  // nothing recorded
    controller->setSettings(on());
    ASSERT_EQ(controller->start("Zoom", "zoom"), CaptureError::none);
    const std::string id = controller->state().recordingId;
    EXPECT_FALSE(controller->rename(""));
    EXPECT_EQ(row(id).remote_name, "Zoom");
    const int changes = told.changes;
    EXPECT_TRUE(controller->rename("Weekly call"));
    EXPECT_EQ(row(id).remote_name, "Weekly call");
    EXPECT_EQ(controller->state().name, "Weekly call");
    EXPECT_EQ(told.changes, changes + 1);
    EXPECT_EQ(log.count("info capture: the conversation being recorded was renamed name=Weekly call recording=" + id),
              1u);
}

TEST_F(ControllerTest, NotACallRemovesTheRowAndItsFileAndAnswersNeverForTheProgram) {
    struct Case {
        std::vector<ApplicationPolicy> before;
        std::vector<ApplicationPolicy> after;
    };
    const Case cases[] = {
        {{{"zoom", OnFinding::record}}, {{"zoom", OnFinding::record}, {"/usr/bin/Chatter", OnFinding::never}}},
        {{{"CHATTER.EXE", OnFinding::record}, {"chatter", OnFinding::ask}},
         {{"CHATTER.EXE", OnFinding::never}, {"chatter", OnFinding::ask}}},
    };
    for (const auto& c : cases) {
        auto settings = on(OnFinding::ask);
        settings.perApplication = c.before;
        controller->setSettings(settings);
        ASSERT_EQ(controller->start("Chatter", "/usr/bin/Chatter"), CaptureError::none);
        talk(300ms);
        const auto finished = controller->stopAndTell();
        const auto file = recordings / finished.file_path;
        ASSERT_TRUE(std::filesystem::exists(file));
        told.excluded.clear();

        ASSERT_TRUE(controller->notACall(finished.id));
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_TRUE(row(finished.id).isDeleted());
        EXPECT_EQ(controller->settings().perApplication, c.after);
        ASSERT_EQ(told.excluded.size(), 1u);
        EXPECT_EQ(told.excluded[0], c.after);
    }
    // The detector passes over the program from its next start on.
    auto settings = controller->settings();
    controller->setSettings({});
    EXPECT_FALSE(detector->running());
    controller->setSettings(settings);
    EXPECT_EQ(detector->settings().neverReport, (std::vector<std::string>{"chatter"}));
}

TEST_F(ControllerTest, NotACallRefusesWhatWasNotCapturedAndDeletesNothingOutsideTheRecordings) {
    controller->setSettings(on());
    std::filesystem::create_directories(recordings);
    writeText(folder / "outside.mp3", "kept");
    struct Case {
        const char* what;
        core::RecordingSource source;
        std::string process;
        std::string path;
        bool answer;
    };
    const Case cases[] = {
        {"a call of this phone", core::RecordingSource::native, "zoom", "a.mp3", false},
        {"an import", core::RecordingSource::imported, "zoom", "b.mp3", false},
        {"a capture without its process", core::RecordingSource::external, "", "c.mp3", false},
        {"a capture whose path climbs out", core::RecordingSource::external, "zoom", "../outside.mp3", true},
        {"a capture with an absolute path", core::RecordingSource::external, "zoom",
         (folder / "outside.mp3").string(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        core::Recording stored;
        stored.source = c.source;
        stored.remote_number = c.process;
        stored.file_path = c.path;
        ASSERT_EQ(store.save(stored), core::StoreStatus::ok);
        EXPECT_EQ(controller->notACall(stored.id), c.answer);
        EXPECT_EQ(row(stored.id).isDeleted(), c.answer);
        EXPECT_EQ(readText(folder / "outside.mp3"), "kept");
    }
    EXPECT_FALSE(controller->notACall("no-such-recording"));
    CaptureController withoutStore(&capture, mp3At, recordings, nullptr, std::make_unique<TestDetector>());
    EXPECT_FALSE(withoutStore.notACall("anything"));
}

TEST_F(ControllerTest, NotACallOnTheRunningRecordingEndsItBeforeRemovingIt) {
    controller->setSettings(on());
    ASSERT_EQ(controller->start("Chatter", "chatter"), CaptureError::none);
    const std::string id = controller->state().recordingId;
    const auto file = recordings / row(id).file_path;
    talk(300ms);
    ASSERT_TRUE(controller->notACall(id));
    EXPECT_FALSE(controller->state().recording);
    EXPECT_TRUE(row(id).isDeleted());
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(ControllerTest, SwitchingOffDuringARecordingSavesItBeforeTheDevicesGo) {
    controller->setSettings(on(OnFinding::ask, 5));
    ASSERT_EQ(controller->start("Zoom", "zoom"), CaptureError::none);
    const std::string id = controller->state().recordingId;
    talk(1000ms);
    ASSERT_TRUE(testkit::waitFor([&] { return controller->state().elapsedMs >= 500; }));
    controller->setSettings({});
    EXPECT_FALSE(capture.status().running);
    EXPECT_EQ(controller->listenTo(), nullptr);
    ASSERT_EQ(told.writtenCount(), 1u);
    const auto stored = row(id);
    EXPECT_FALSE(stored.unfinished);
    EXPECT_GE(stored.duration_ms, 500);
    EXPECT_EQ(stored.bytes, std::filesystem::file_size(recordings / stored.file_path));
    EXPECT_FALSE(detector->running());
}

TEST_F(ControllerTest, DestructionSavesTheRunningRecording) {
    controller->setSettings(on());
    ASSERT_EQ(controller->start("Zoom", "zoom"), CaptureError::none);
    const std::string id = controller->state().recordingId;
    talk(500ms);
    controller.reset();
    EXPECT_EQ(told.writtenCount(), 1u);
    EXPECT_FALSE(row(id).unfinished);
    EXPECT_FALSE(capture.status().running);
}

}  // namespace
}  // namespace kelvane::plugins::capture::testing
