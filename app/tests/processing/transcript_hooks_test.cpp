/*
 * Tests for TranscriptHooks and the free helpers transcribeRefusal, exportStem, workPending and
 * generationPending. The fixture builds a TranscriptionService over the host's library, transcript
 * and provider stores, then TranscriptHooks wired to the transcript, artifacts, jobs and
 * recogniser view models. The tests cover why a transcription request is refused and which job it
 * queues; which transcript is shown and what forgetting one deletes; how a finished transcript
 * updates the view; how pending work is detected, including with a job store that cannot be read;
 * and the warnings logged when files cannot be saved.
 */
#include "kelvane/app/processing/transcript_hooks.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "kelvane/app/jobs/jobs_view_model.h"
#include "kelvane/app/providers/providers_view_model.h"
#include "kelvane/app/reading/artifacts_view_model.h"
#include "kelvane/app/reading/transcript_view_model.h"
#include "kelvane/core/speech/transcript.h"
#include "kelvane/core/speech/transcript_store.h"
#include "kelvane/core/speech/transcription_service.h"
#include "processing_support.h"

namespace {

using namespace processing_test;
using kelvane::core::Job;
using kelvane::core::JobKind;
using kelvane::core::JobState;
using kelvane::core::StoreStatus;
using Refusal = kelvane::ui::TranscriptViewModel::Refusal;

// Writes in binary mode so the bytes land exactly as given; a failure to open is not reported.
void transcriptHooksWriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

struct TranscriptHooks : ServicesFixture {
    void SetUp() override {
        ServicesFixture::SetUp();
        transcription = std::make_unique<kelvane::core::TranscriptionService>(
            *host.library(), *host.transcripts(), *host.providers(), *runner, directory, nullptr);
        transcription->arm(true);
        hooks = std::make_unique<kelvane::ui::TranscriptHooks>(kelvane::ui::TranscriptParts{
            access, *transcription, *generation, *pipeline, nullptr, transcript, artifacts, model, jobs,
            recognisers, LibraryFixture::hooks, context, directory});
        hooks->wire();
    }
    void TearDown() override {
        hooks.reset();
        transcription.reset();
        ServicesFixture::TearDown();
    }
    // Builds a throwaway view model to get the notice text for a refusal, so the tests compare
    // against whatever wording showRefusal produces.
    static QString noticeFor(Refusal refusal) {
        kelvane::ui::TranscriptViewModel shown;
        shown.showRefusal(refusal);
        return shown.notice();
    }
    // Saves one done transcript with a single far segment, "words of <id>". It returns the id the
    // store assigned; a failed save is reported, and the returned id is then empty.
    std::string keepTranscript(const std::string& recordingId, bool primary, std::string rawPath = {}) {
        kelvane::core::Transcript t;
        t.recording_id = recordingId;
        t.status = kelvane::core::TranscriptStatus::done;
        t.is_primary = primary;
        t.raw_path = std::move(rawPath);
        kelvane::core::TranscriptSegment line;
        line.voice = "far";
        line.text = "words of " + recordingId;
        t.segments = {line};
        EXPECT_EQ(host.transcripts()->save(t), StoreStatus::ok);
        return t.id;
    }
    // Refreshes the recordings list first, because open() acts on a listed recording.
    void openListed(const std::string& id) {
        model.refresh();
        ASSERT_TRUE(settle());
        model.open(QString::fromStdString(id));
        ASSERT_TRUE(settle());
    }
    std::string shown() const { return transcript.openId().toStdString(); }

    std::unique_ptr<kelvane::core::TranscriptionService> transcription;
    kelvane::ui::TranscriptViewModel transcript;
    kelvane::ui::ArtifactsViewModel artifacts;
    kelvane::ui::JobsViewModel jobs;
    kelvane::ui::ProvidersViewModel recognisers;
    std::unique_ptr<kelvane::ui::TranscriptHooks> hooks;
};

TEST(TranscribeRefusal, NoAudioThenNoRecogniserThenFailure) {
    const auto with = [](std::string file, bool deleted) {
        kelvane::core::Recording r;
        r.id = "r1";
        r.file_path = std::move(file);
        if (deleted) r.deleted_at = std::chrono::system_clock::time_point{} + std::chrono::hours(1);
        return std::optional<kelvane::core::Recording>(r);
    };
    struct Case {
        StoreStatus status;
        std::optional<kelvane::core::Recording> listed;
        bool recognisers;
        Refusal refusal;
    };
    // Traced row by row: status ok refuses nothing. With any other status, no listed recording, a
    // deleted one or an empty file path gives NoAudio even with recognisers. A usable file with no
    // recognisers gives NoProvider, whether the status is busy or missing. Status missing with a
    // file and recognisers is still NoProvider. Busy or unavailable with both present is Failed.
    const Case cases[] = {
        {StoreStatus::ok, std::nullopt, false, Refusal::None},
        {StoreStatus::missing, std::nullopt, true, Refusal::NoAudio},            // gone from the list
        {StoreStatus::missing, with("2026/a.mp3", true), true, Refusal::NoAudio},  // deleted
        {StoreStatus::missing, with("", false), true, Refusal::NoAudio},           // no file
        {StoreStatus::busy, with("2026/a.mp3", false), false, Refusal::NoProvider},
        {StoreStatus::missing, with("2026/a.mp3", false), true, Refusal::NoProvider},
        {StoreStatus::busy, with("2026/a.mp3", false), true, Refusal::Failed},
        {StoreStatus::unavailable, with("2026/a.mp3", false), true, Refusal::Failed},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kelvane::ui::transcribeRefusal(c.status, c.listed, c.recognisers), static_cast<int>(c.refusal));
}

TEST(ExportStem, TheExtensionGoesOnlyAfterTheFirstCharacter) {
    // The stem is everything before the last dot, but a dot in the first position does not count.
    // So ".mp3" stays whole, and "a.b.mp3" keeps "a.b".
    EXPECT_EQ(kelvane::ui::exportStem("a.mp3"), "a");
    EXPECT_EQ(kelvane::ui::exportStem(".mp3"), ".mp3");
    EXPECT_EQ(kelvane::ui::exportStem("a.b.mp3"), "a.b");
    EXPECT_EQ(kelvane::ui::exportStem("plain"), "plain");
}

TEST_F(TranscriptHooks, ATranscriptionIsAskedForTheOpenRecordingOrRefusedWithAReason) {
    keep(library_test::recording("r1"));
    QSignalSpy notices(&transcript, &kelvane::ui::TranscriptViewModel::noticeChanged);
    QSignalSpy working(&transcript, &kelvane::ui::TranscriptViewModel::workingChanged);

    // Nothing open: nothing asked, nothing said.
    hooks->transcribeOpen("");
    EXPECT_EQ(notices.count(), 0);
    EXPECT_TRUE(storedJobs().empty());

    // Listed with its file, but no recogniser set up.
    openListed("r1");
    // The view is set to working first, so the refusal can be seen to clear it.
    transcript.setWorking(true);
    transcript.transcribe();
    EXPECT_EQ(transcript.notice(), noticeFor(Refusal::NoProvider));
    EXPECT_FALSE(transcript.working());
    EXPECT_TRUE(storedJobs().empty());

    // A recording the list no longer holds.
    model.open("gone");
    hooks->transcribeOpen("");
    EXPECT_EQ(transcript.notice(), noticeFor(Refusal::NoAudio));

    kelvane::core::ProviderConfig asr;
    asr.kind = kelvane::core::ProviderKind::asr;
    asr.type = "openai";
    asr.name = "Whisper";
    asr.isDefault = true;
    ASSERT_EQ(host.providers()->save(asr), StoreStatus::ok);
    // The provider is put in both the store and the recognisers view model before the request is
    // retried.
    recognisers.showProviders({asr}, true);
    model.open("r1");
    ASSERT_TRUE(settle());
    hooks->transcribeOpen("");
    EXPECT_TRUE(transcript.notice().isEmpty());
    EXPECT_TRUE(transcript.working());
    const auto queued = storedJobs();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].kind, JobKind::transcribe);
    EXPECT_EQ(queued[0].recordingId, "r1");
    EXPECT_EQ(queued[0].providerId, asr.id);
    // A request made from the open recording queues at priority 10 and has no automation id.
    EXPECT_EQ(queued[0].priority, 10);
    EXPECT_TRUE(queued[0].automationId.empty());
}

TEST_F(TranscriptHooks, TheChosenTranscriptIsTheWantedThenThePrimaryThenTheFirst) {
    keep(library_test::recording("r1"));
    keep(library_test::recording("r2"));
    std::filesystem::create_directories(directory / "raw");
    transcriptHooksWriteText(directory / "raw" / "second.json", "{}");
    // This file sits outside the recordings folder; the third transcript points at it through
    // "..".
    transcriptHooksWriteText(profile / "outside.json", "not the library's");
    const auto primary = keepTranscript("r1", true);
    const auto second = keepTranscript("r1", false, "raw/second.json");
    const auto third = keepTranscript("r1", false, "../outside.json");
    QSignalSpy choices(&transcript, &kelvane::ui::TranscriptViewModel::choicesChanged);

    // A recording without transcripts opens with none chosen.
    openListed("r2");
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(transcript.choices().size(), 0);

    openListed("r1");
    // With no transcript asked for, the primary one is chosen even though others exist.
    EXPECT_EQ(shown(), primary);
    EXPECT_EQ(transcript.choices().size(), 3);

    transcript.choose(QString::fromStdString(second));
    ASSERT_TRUE(settle());
    EXPECT_EQ(shown(), second);

    // Forgotten, the shown one goes with its raw answer; the primary is shown next, then the first left.
    transcript.forget();
    ASSERT_TRUE(settle());
    EXPECT_EQ(shown(), primary);
    EXPECT_FALSE(std::filesystem::exists(directory / "raw" / "second.json"));
    transcript.forget();
    ASSERT_TRUE(settle());
    ASSERT_EQ(transcript.choices().size(), 1);
    // With the primary gone too, the only remaining transcript is shown.
    EXPECT_EQ(shown(), third);
    // A raw answer named outside the recordings folder is never deleted.
    transcript.forget();
    ASSERT_TRUE(settle());
    EXPECT_EQ(shown(), "");
    // The third transcript's raw path leads outside the recordings folder, so that file survives
    // its transcript being forgotten.
    EXPECT_TRUE(std::filesystem::exists(profile / "outside.json"));
}

TEST_F(TranscriptHooks, AFinishedTranscriptIsShownOnlyWhenItsRecordingIsOpen) {
    keep(library_test::recording("r1"));
    keep(library_test::recording("r2"));
    const auto first = keepTranscript("r1", true);
    openListed("r1");
    ASSERT_EQ(shown(), first);
    QSignalSpy choices(&transcript, &kelvane::ui::TranscriptViewModel::choicesChanged);
    QSignalSpy rows(&model, &kelvane::ui::RecordingsViewModel::rowsChanged);

    kelvane::core::Transcript elsewhere;
    elsewhere.id = keepTranscript("r2", true);
    elsewhere.recording_id = "r2";
    // A transcript for r2 finishing while r1 is open only re-reads r2's row; the open transcript
    // and its choices stay as they are.
    hooks->onTranscriptFinished(elsewhere);
    ASSERT_TRUE(settle());
    EXPECT_EQ(choices.count(), 0);
    EXPECT_EQ(shown(), first);
    EXPECT_GE(rows.count(), 1);  // the other recording's row was read again

    kelvane::core::Transcript here;
    here.id = keepTranscript("r1", false);
    here.recording_id = "r1";
    hooks->onTranscriptFinished(here);
    ASSERT_TRUE(settle());
    // A transcript for the open recording is shown straight away, even though it is not the
    // primary.
    EXPECT_EQ(shown(), here.id);
}

// A job store that cannot be read.
class BrokenJobs final : public kelvane::core::IJobStore {
public:
    // Every call reports the store as unavailable.
    StoreStatus save(Job&) override { return StoreStatus::unavailable; }
    StoreStatus job(const std::string&, Job&) override { return StoreStatus::unavailable; }
    StoreStatus jobs(const kelvane::core::JobQuery&, std::vector<Job>&) override {
        ++asked;
        return StoreStatus::unavailable;
    }
    StoreStatus claim(std::chrono::system_clock::time_point, Job&) override { return StoreStatus::unavailable; }
    StoreStatus reviveRunning(std::uint64_t&) override { return StoreStatus::unavailable; }
    StoreStatus cancelJob(const std::string&) override { return StoreStatus::unavailable; }
    StoreStatus forgetDone(std::chrono::system_clock::time_point, std::uint64_t&) override {
        return StoreStatus::unavailable;
    }
    StoreStatus forgetJob(const std::string&) override { return StoreStatus::unavailable; }
    // Counts calls to jobs(); workPending is expected to stop after the first failed query.
    int asked = 0;
};

TEST_F(TranscriptHooks, WorkIsPendingWithAQueuedJobOrAStoreThatCannotBeRead) {
    // A null store means no pending work.
    EXPECT_FALSE(kelvane::ui::workPending(nullptr, "r1"));
    EXPECT_FALSE(kelvane::ui::workPending(host.jobs(), "r1"));
    auto queued = keepJob("r1", JobState::queued, JobKind::generate);
    keepJob("r2", JobState::running);
    EXPECT_TRUE(kelvane::ui::workPending(host.jobs(), "r1"));
    EXPECT_TRUE(kelvane::ui::workPending(host.jobs(), "r2"));
    EXPECT_FALSE(kelvane::ui::workPending(host.jobs(), "r3"));
    BrokenJobs broken;
    // A store that cannot be read counts as pending. The single query shows the check for running
    // jobs is skipped after the queued query fails.
    EXPECT_TRUE(kelvane::ui::workPending(&broken, "r1"));
    EXPECT_EQ(broken.asked, 1);  // the queued ones could not be read: no need to ask for running ones

    // The generation service's check looks at that template's generations only.
    queued.templateId = "t1";
    ASSERT_EQ(host.jobs()->save(queued), StoreStatus::ok);
    EXPECT_TRUE(kelvane::ui::generationPending(host.jobs(), "r1", "t1"));
    EXPECT_FALSE(kelvane::ui::generationPending(host.jobs(), "r1", "t2"));
    EXPECT_FALSE(kelvane::ui::generationPending(host.jobs(), "r2", "t1"));
    EXPECT_FALSE(kelvane::ui::generationPending(nullptr, "r1", "t1"));
    // An unreadable store counts as pending for generations too, while a null one does not.
    EXPECT_TRUE(kelvane::ui::generationPending(&broken, "r1", "t1"));
}

TEST_F(TranscriptHooks, FilesNotSavedAreWarnedAboutWithTheirReason) {
    transcriptHooksWriteText(directory / "2026" / "answer.json", "{\"text\":\"hi\"}");
    const auto good = profile / "transcript.txt";
    // The text is written as UTF-8 bytes: reading the file back byte for byte gives the same
    // encoded string.
    hooks->saveTranscriptText(QString::fromStdString(good.string()), QString::fromUtf8("Grüße"));
    std::ifstream in(good, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "Grüße");
    const auto copy = profile / "answer.json";
    // The source is given relative to the recordings folder.
    hooks->saveRawAnswer("2026/answer.json", QString::fromStdString(copy.string()));
    EXPECT_TRUE(std::filesystem::exists(copy));
    // Neither of the successful saves above logs a warning.
    EXPECT_TRUE(log->lines().empty());

    const auto nowhere = (profile / "no such folder" / "x.txt").string();
    const auto target = (profile / "leak.json").string();
    transcriptHooksWriteText(profile / "secret.json", "not the library's");
    hooks->saveTranscriptText(QString::fromStdString(nowhere), "text");
    hooks->saveRawAnswer("2026/answer.json", QString::fromStdString(nowhere));
    // A relative path that climbs out with ".." is refused before any copy is attempted.
    hooks->saveRawAnswer("../secret.json", QString::fromStdString(target));
    // An absolute source path is refused with the same reason as one that climbs out.
    hooks->saveRawAnswer(QString::fromStdString((profile / "secret.json").string()), QString::fromStdString(target));
    // The warning for a transcript gives no reason, while a failed copy of a raw answer adds the
    // system's error text.
    EXPECT_EQ(log->lines(),
              (std::vector<std::string>{
                  "warning ui the transcript was not saved to " + nowhere,
                  "warning ui the provider's answer was not saved to " + nowhere + ": No such file or directory",
                  "warning ui the provider's answer was not saved to " + target +
                      ": the stored path leads out of the recordings folder",
                  "warning ui the provider's answer was not saved to " + target +
                      ": the stored path leads out of the recordings folder"}));
    EXPECT_FALSE(std::filesystem::exists(target));
}

}  // namespace
