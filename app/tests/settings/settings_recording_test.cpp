#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "kelvane/core/runtime/paths.h"
#include "settings/view_model_fixture.h"

namespace kelvane::ui {
namespace {

using VM = SettingsViewModel;

class RecordingPage : public testing::ViewModelTest {
protected:
    std::unique_ptr<VM> makeRecording() {
        auto vm = make();
        vm->setRecordingRequester([this](core::RecordingSettings s) { recordings.push_back(std::move(s)); });
        vm->setTranscriptionRequester([this](TranscriptionSettings s) { transcriptions.push_back(std::move(s)); });
        return vm;
    }
    std::vector<core::RecordingSettings> recordings;
    std::vector<TranscriptionSettings> transcriptions;
};

TEST_F(RecordingPage, EveryNumberIsClampedAndPolicyAndConsentAreWrittenUnchecked) {
    auto vm = makeRecording();
    QSignalSpy changed(vm.get(), &VM::recordingChanged);
    struct Case {
        std::function<void(int)> write;
        std::function<int()> read;
        int written;
        int expected;
    };
    const std::vector<Case> cases = {
        {[&](int v) { vm->setRecordingToneInterval(v); }, [&] { return vm->recordingToneInterval(); }, 3, 5},
        {[&](int v) { vm->setRecordingToneInterval(v); }, [&] { return vm->recordingToneInterval(); }, 500, 120},
        {[&](int v) { vm->setRecordingMaxAgeDays(v); }, [&] { return vm->recordingMaxAgeDays(); }, 4000, 3650},
        {[&](int v) { vm->setRecordingMaxAgeDays(v); }, [&] { return vm->recordingMaxAgeDays(); }, -1, 0},
        {[&](int v) { vm->setRecordingMaxSize(v); }, [&] { return vm->recordingMaxSize(); }, 5000000, 4000000},
        {[&](int v) { vm->setRecordingMaxSize(v); }, [&] { return vm->recordingMaxSize(); }, -7, 0},
        {[&](int v) { vm->setRecordingStemDays(v); }, [&] { return vm->recordingStemDays(); }, 9999, 3650},
        {[&](int v) { vm->setRecordingFreeSpaceFloor(v); }, [&] { return vm->recordingFreeSpaceFloor(); }, 50, 100},
        {[&](int v) { vm->setRecordingFreeSpaceFloor(v); }, [&] { return vm->recordingFreeSpaceFloor(); }, 200000,
         100000},
        {[&](int v) { vm->setRecordingPolicy(v); }, [&] { return vm->recordingPolicy(); }, 9, 9},
        {[&](int v) { vm->setRecordingConsent(v); }, [&] { return vm->recordingConsent(); }, -4, -4},
    };
    for (const auto& c : cases) {
        const int before = changed.count();
        c.write(c.written);
        EXPECT_EQ(c.read(), c.expected) << "written " << c.written;
        EXPECT_EQ(changed.count(), before + 1) << "written " << c.written;
        c.write(c.expected);  // the value now held
        EXPECT_EQ(changed.count(), before + 1) << "written again " << c.expected;
    }
    drain();
    ASSERT_EQ(recordings.size(), cases.size());
    EXPECT_EQ(recordings.back().consent, static_cast<core::ConsentPosture>(-4));
    EXPECT_EQ(recordings.back().policy, static_cast<core::RecordingPolicy>(9));

    vm->setRecordingConsent(3);
    EXPECT_TRUE(vm->recordingSilently());
    vm->setRecordingConsent(2);
    EXPECT_FALSE(vm->recordingSilently());
}

TEST_F(RecordingPage, AConsentOfConfirmComesBackFromTheCoreAsAnnounce) {
    auto vm = makeRecording();
    vm->setRecordingConsent(2);
    drain();
    ASSERT_EQ(recordings.size(), 1u);
    EXPECT_EQ(recordings[0].consent, core::ConsentPosture::confirm);
    QSignalSpy changed(vm.get(), &VM::recordingChanged);
    vm->showRecording(core::recordingFrom(core::asText(recordings[0])));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(vm->recordingConsent(), 0);
    EXPECT_FALSE(vm->recordingSilently());
}

TEST_F(RecordingPage, AccountsAreAppendedOnceAndRemovedKeepingTheOrder) {
    auto vm = makeRecording();
    QSignalSpy changed(vm.get(), &VM::recordingChanged);
    vm->setRecordsAccount("office", true);
    vm->setRecordsAccount("office", true);
    vm->setRecordsAccount("home", true);
    vm->setRecordsAccount("mobile", true);
    EXPECT_EQ(changed.count(), 3);
    vm->setRecordsAccount("home", false);
    vm->setRecordsAccount("nowhere", false);
    EXPECT_EQ(changed.count(), 4);
    EXPECT_TRUE(vm->recordsAccount("office"));
    EXPECT_FALSE(vm->recordsAccount("home"));
    EXPECT_FALSE(vm->recordsAccount("Office"));
    drain();
    ASSERT_EQ(recordings.size(), 4u);
    EXPECT_EQ(recordings.back().accounts, (std::vector<std::string>{"office", "mobile"}));
}

TEST_F(RecordingPage, AnAnnouncementFileComesFromAUrlAndTheShippedChimeClearsIt) {
    auto vm = makeRecording();
    QSignalSpy changed(vm.get(), &VM::recordingChanged);
    vm->chooseAnnouncementFile(QUrl());
    vm->useTheShippedChime();
    EXPECT_EQ(changed.count(), 0);

    vm->chooseAnnouncementFile(QUrl::fromLocalFile("/home/me/notice one.wav"));
    EXPECT_EQ(vm->recordingAnnouncement(), "/home/me/notice one.wav");
    vm->chooseAnnouncementFile(QUrl("https://sounds.example/notice.wav"));
    EXPECT_EQ(vm->recordingAnnouncement(), "https://sounds.example/notice.wav");
    vm->chooseAnnouncementFile(QUrl("https://sounds.example/notice.wav"));
    EXPECT_EQ(changed.count(), 2);

    vm->useTheShippedChime();
    EXPECT_TRUE(vm->recordingAnnouncement().isEmpty());
    vm->useTheShippedChime();
    EXPECT_EQ(changed.count(), 3);
    drain();
    ASSERT_EQ(recordings.size(), 3u);
    EXPECT_EQ(recordings[0].announcement, "/home/me/notice one.wav");
    EXPECT_EQ(recordings[2].announcement, "");
}

TEST_F(RecordingPage, TextsTypedWithBlanksAreHeldAsTypedAndRequestedTrimmed) {
    auto vm = makeRecording();
    QSignalSpy recordingChanged(vm.get(), &VM::recordingChanged);
    QSignalSpy transcriptionChanged(vm.get(), &VM::transcriptionChanged);
    vm->setRecordingAnnouncement(" /sounds/notice.wav ");
    vm->setTranscriptionLanguage(" de ");
    vm->setTranscribeAutomatically(true);
    EXPECT_EQ(vm->recordingAnnouncement(), " /sounds/notice.wav ");
    EXPECT_EQ(vm->transcriptionLanguage(), " de ");
    drain();
    ASSERT_EQ(recordings.size(), 1u);
    ASSERT_EQ(transcriptions.size(), 2u);
    EXPECT_EQ(recordings[0].announcement, "/sounds/notice.wav");
    EXPECT_EQ(transcriptions[0].language, "de");
    EXPECT_TRUE(transcriptions[1].automatic);
    EXPECT_EQ(recordingChanged.count(), 1);
    EXPECT_EQ(transcriptionChanged.count(), 2);

    // The receiver brings the trimmed texts back: one more signal each, then none for the same again.
    vm->showRecording(recordings[0]);
    vm->showTranscription(transcriptions[1]);
    EXPECT_EQ(vm->recordingAnnouncement(), "/sounds/notice.wav");
    EXPECT_EQ(vm->transcriptionLanguage(), "de");
    EXPECT_EQ(recordingChanged.count(), 2);
    EXPECT_EQ(transcriptionChanged.count(), 3);
    vm->showRecording(recordings[0]);
    vm->showTranscription(transcriptions[1]);
    EXPECT_EQ(recordingChanged.count(), 2);
    EXPECT_EQ(transcriptionChanged.count(), 3);
    EXPECT_TRUE(jobs.empty());
}

TEST_F(RecordingPage, TheRecordingsPathFollowsTheProfileUntilALibraryIsHeld) {
    QTemporaryDir profile;
    ASSERT_TRUE(profile.isValid());
    ::setenv("KELVANE_PROFILE", profile.path().toUtf8().constData(), 1);
    auto vm = makeRecording();
    const QString expected = QString::fromStdString(core::readablePath(core::recordingsDirectory()));
    EXPECT_TRUE(expected.startsWith(profile.path())) << expected.toStdString();
    EXPECT_EQ(vm->recordingsPath(), expected);
    EXPECT_EQ(vm->recordingLibrary(), expected);

    core::RecordingSettings stored;
    stored.library = "/srv/recordings";
    vm->showRecording(stored);
    EXPECT_EQ(vm->recordingsPath(), "/srv/recordings");
    EXPECT_EQ(vm->recordingLibrary(), "/srv/recordings");
    ::unsetenv("KELVANE_PROFILE");
    // No folder is set from the window.
    const QMetaObject& meta = *vm->metaObject();
    EXPECT_FALSE(meta.property(meta.indexOfProperty("recordingsPath")).isWritable());
    EXPECT_FALSE(meta.property(meta.indexOfProperty("recordingLibrary")).isWritable());
}

}  // namespace
}  // namespace kelvane::ui
