/*
 * Tests the transcription service over the real store and job runner, with a scripted recogniser
 * whose answers each test sets. transcribe and observe queue transcribe jobs; run turns one job
 * into recogniser calls per voice, a stored transcript, a raw answers file beside the recording,
 * log lines and a call to watchers. Tests call run directly to check one outcome, or start the
 * runner and wait for it to drain to follow the whole path through stored jobs. wire installs the
 * provider maker, secret lookup, audio preparer and watcher; because the maker returns the
 * fixture's current recogniser, a test can swap that recogniser before a run. Timeout and duration
 * helpers are tested on their own with tables.
 */
#include "kelvane/core/speech/transcription_service.h"

#include <gtest/gtest.h>

#include "ai/job_runner_fixture.h"
#include "scripted_recogniser.h"
#include "test_folder.h"

namespace kelvane::storage {
namespace {

using namespace std::chrono_literals;
using core::AsrResult;
using core::AsrStatus;
using core::Job;
using core::JobOutcome;
using core::ProviderConfig;
using core::Recording;
using core::StoreStatus;
using core::Transcript;
using core::TranscriptionService;
using core::testing::ScriptedRecogniser;
using Attributes = std::vector<std::pair<std::string, std::string>>;

// What the service is expected to put in place of each invalid byte found in an answer, as the
// last test shows.
const std::string kReplacement = "\xEF\xBF\xBD";

// One recognised line from start to end milliseconds.
core::AsrSegment said(std::int64_t start, std::int64_t end, std::string text) {
    core::AsrSegment segment;
    segment.start = std::chrono::milliseconds(start);
    segment.end = std::chrono::milliseconds(end);
    segment.text = std::move(text);
    return segment;
}

// A successful answer in de covering 60000 ms of audio, with its raw text and its cost in micros.
AsrResult answered(std::vector<core::AsrSegment> segments, std::string raw, std::int64_t cost = 0) {
    AsrResult result;
    result.segments = std::move(segments);
    result.raw = std::move(raw);
    result.costMicros = cost;
    result.audioMs = 60000;
    result.language = "de";
    return result;
}

// A transcript store that refuses every save, having looked whether the raw file was there.
class RefusingTranscripts : public core::ITranscriptStore {
public:
    RefusingTranscripts(StoreStatus answer, std::filesystem::path directory)
        : answer_(answer), directory_(std::move(directory)) {}
    // Looks for the raw file at the moment of save, so a test can tell it was written before the
    // save even though the service removes it afterwards.
    StoreStatus save(Transcript& transcript) override {
        rawWasThere = !transcript.raw_path.empty() && std::filesystem::exists(directory_ / transcript.raw_path);
        return answer_;
    }
    // Every operation other than save reports missing.
    StoreStatus transcripts(const std::string&, std::vector<Transcript>&) override { return StoreStatus::missing; }
    StoreStatus transcript(const std::string&, Transcript&) override { return StoreStatus::missing; }
    StoreStatus primaryTranscript(const std::string&, Transcript&) override { return StoreStatus::missing; }
    StoreStatus makePrimary(const std::string&) override { return StoreStatus::missing; }
    StoreStatus removeTranscript(const std::string&, std::vector<std::string>&) override { return StoreStatus::missing; }
    StoreStatus search(const core::TranscriptSearch&, std::vector<core::TranscriptHit>&) override {
        return StoreStatus::missing;
    }
    StoreStatus transcriptLanguages(std::vector<std::string>&) override { return StoreStatus::missing; }

    // Set by each save: true when the transcript named a raw file and that file existed under the
    // directory.
    bool rawWasThere = false;

private:
    const StoreStatus answer_;
    const std::filesystem::path directory_;
};

// The service over the real store and runner, its recogniser scripted by each test.
class TranscriptionServiceTest : public testing::RunnerTest {
protected:
    // The store serves as all three stores the service takes, and time is read through a lambda so
    // it follows the fixture's clock.
    void SetUp() override {
        RunnerTest::SetUp();
        make();
        service = std::make_unique<TranscriptionService>(store, store, store, *runner, directory,
                                                         [this] { return clock.now(); });
        wire(*service);
        service->attach();
        // Arming here logs the single Transcription is on line that the queueing test counts.
        service->arm(true);

        // A default provider whose language en is used when a job names none, whose endpoint
        // carries a key in its query, and whose hasSecret makes the looked-up secret be sent.
        provider.id = "prov-1";
        provider.type = "whisper";
        provider.name = "Whisper here";
        provider.endpoint = "https://asr.example/v1?key=sekrit-key-prov-1";
        provider.model = "large";
        provider.region = "eu";
        provider.params = {{"temperature", "0"}};
        provider.hasSecret = true;
        provider.isDefault = true;
        provider.language = "en";
        ASSERT_EQ(store.save(provider), StoreStatus::ok) << store.lastError();
    }
    void TearDown() override {
        // The runner is torn down before the service it calls into.
        runner.reset();
        service.reset();
        RunnerTest::TearDown();
    }

    void wire(TranscriptionService& into) {
        // The maker captures this and returns whatever recogniser holds at call time, so
        // reassigning or resetting it in a test changes the next run; a null result is what one
        // refusal relies on.
        into.setProviderMaker([this](const ProviderConfig&) -> std::shared_ptr<core::IAsrProvider> { return recogniser; });
        // Secrets are looked up by provider id; for prov-1 this yields the same key that sits in
        // the endpoint, which lets the log test check it is hidden.
        into.setSecretLookup([](const std::string& id) { return "sekrit-key-" + id; });
        // Audio is passed through unchanged, so each call's input path is the resolved recording
        // path.
        into.setPreparer([](const core::AsrInput& input) { return core::PreparedAudio{input.path, false, {}}; });
        // Reported transcripts are collected under a lock, since runner threads may report them
        // while the test reads.
        into.watch([this](const Transcript& transcript) {
            std::lock_guard lock(watchedLock);
            watched.push_back(transcript);
        });
    }

    // A minute of a two-party call, both sides in their own channel.
    Recording recorded(const std::string& path, std::int64_t durationMs = 60000) {
        Recording r;
        r.file_path = path;
        r.duration_ms = durationMs;
        r.channels = 2;
        r.channel_layout = "near-far";
        // Sixteen bytes per millisecond, so the default minute gives 960000 bytes.
        r.bytes = std::uint64_t(16 * durationMs);
        r.party_count = 2;
        r.started_at = clock.now();
        EXPECT_EQ(store.save(r), StoreStatus::ok) << store.lastError();
        return r;
    }
    // A job for the fixture's provider; params is the raw JSON text the service reads the language
    // from.
    Job jobFor(const std::string& recordingId, std::string params = {}) {
        Job job;
        job.recordingId = recordingId;
        job.providerId = provider.id;
        job.params = std::move(params);
        return job;
    }
    std::vector<Job> jobs() {
        std::vector<Job> found;
        EXPECT_EQ(store.jobs({}, found), StoreStatus::ok);
        return found;
    }
    // Every regular file under folder, recursively; a missing folder yields an empty list because
    // the error is only recorded.
    std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
        std::vector<std::filesystem::path> found;
        std::error_code error;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error))
            if (entry.is_regular_file()) found.push_back(entry.path());
        return found;
    }
    // Attributes of the first log line with this message, or a single missing pair naming it, so a
    // failed expectation shows which line was absent.
    Attributes attributesOf(const std::string& message) {
        const auto found = linesSaying(message);
        return found.empty() ? Attributes{{"missing", message}} : found.front().attributes;
    }

    std::filesystem::path directory = profile.path() / "recordings";
    std::unique_ptr<TranscriptionService> service;
    ProviderConfig provider;
    std::shared_ptr<ScriptedRecogniser> recogniser = std::make_shared<ScriptedRecogniser>(
        core::AsrCapabilities{}, std::vector<AsrResult>{}, "whisper");
    std::mutex watchedLock;
    std::vector<Transcript> watched;
};

TEST_F(TranscriptionServiceTest, AQueuedJobBecomesThePrimaryTranscriptWithTheRawAnswersBesideIt) {
    AsrResult near = answered({said(0, 1500, "hello there")}, R"({"text":"hello there","segments":[{"start":0,"end":1.5}]})", 100);
    AsrResult far = answered({said(2000, 2600, "hi")}, "plain words", 50);
    // Two answers in order: the first serves the near channel, the second far.
    recogniser = std::make_shared<ScriptedRecogniser>(core::AsrCapabilities{}, std::vector{near, far}, "whisper");
    const Recording r = recorded("2025/03/14/call.mp3");

    // Queuing only stores a job; the empty provider id picks the default prov-1, and the language
    // goes into params as JSON.
    ASSERT_EQ(service->transcribe(r.id, "", "de", 10, "auto-1"), StoreStatus::ok);
    const auto queued = jobs();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].kind, core::JobKind::transcribe);
    EXPECT_EQ(queued[0].recordingId, r.id);
    EXPECT_EQ(queued[0].providerId, "prov-1");
    EXPECT_EQ(queued[0].priority, 10);
    EXPECT_EQ(queued[0].automationId, "auto-1");
    EXPECT_EQ(queued[0].params, R"({"language":"de"})");
    EXPECT_EQ(queued[0].state, core::JobState::queued);

    // Starting the runner claims the job and runs it; drained waits until it has finished.
    runner->start();
    ASSERT_TRUE(drained());
    const Job done = stored(queued[0].id);
    EXPECT_EQ(done.state, core::JobState::done);
    // Cost is the sum of both answers, 100 plus 50.
    EXPECT_EQ(done.costMicros, 150);
    EXPECT_EQ(done.error, "");

    Transcript t;
    ASSERT_EQ(store.primaryTranscript(r.id, t), StoreStatus::ok);
    EXPECT_TRUE(t.is_primary);
    EXPECT_EQ(t.status, core::TranscriptStatus::done);
    EXPECT_EQ(t.provider_id, "prov-1");
    EXPECT_EQ(t.provider_type, "whisper");
    EXPECT_EQ(t.requested_language, "de");
    EXPECT_EQ(t.cost_micros, 150);
    ASSERT_EQ(t.segments.size(), 2u);
    EXPECT_EQ(t.segments[0].text, "hello there");
    EXPECT_EQ(t.segments[1].voice, "far");

    // The raw answers, byte for byte, owner-only, in the recording's own folder.
    EXPECT_EQ(t.raw_path, "2025/03/14/" + t.id + ".json");
    const auto raw = directory / t.raw_path;
    // The answer that parses as JSON is embedded as an object while plain words stay a string,
    // each tagged with its voice and offset.
    EXPECT_EQ(readText(raw),
              R"([{"voice":"near","offset_ms":0,"answer":{"text":"hello there","segments":[{"start":0,"end":1.5}]}},)"
              R"({"voice":"far","offset_ms":0,"answer":"plain words"}])");
    EXPECT_EQ(modeByStatTool(raw), "600");
    // The raw file is the only file written; the audio itself never exists, since the preparer
    // only passes paths on.
    EXPECT_EQ(filesIn(directory), std::vector{raw});

    const auto calls = recogniser->calls();
    ASSERT_EQ(calls.size(), 2u);
    // The timeout of 1200 is asrTimeoutFor of one minute with nothing configured, the floor shown
    // by the table test.
    const core::AsrEndpoint expected{provider.endpoint, "sekrit-key-prov-1", "large", "eu", {{"temperature", "0"}}, 1200};
    EXPECT_EQ(calls[0].endpoint, expected);
    EXPECT_EQ(calls[0].options.language, "de");
    EXPECT_EQ(calls[0].input.path, directory / "2025/03/14/call.mp3");

    {
        std::lock_guard lock(watchedLock);
        ASSERT_EQ(watched.size(), 1u);
        EXPECT_EQ(watched[0].id, t.id);
    }
    // The key in the address is never written to the log.
    EXPECT_EQ(attributesOf("transcribing"), (Attributes{{"recording", r.id},
                                                       {"provider", "Whisper here"},
                                                       {"type", "whisper"},
                                                       {"model", "large"},
                                                       {"endpoint", "https://asr.example/v1?key=…"},
                                                       {"language", "de"}}));
    // words counts 3 over both lines, and sent_ms 120000 is the 60000 ms recording sent once for
    // each channel.
    EXPECT_EQ(attributesOf("transcribed"), (Attributes{{"recording", r.id},
                                                      {"transcript", t.id},
                                                      {"provider", "whisper"},
                                                      {"model", "large"},
                                                      {"language", "de"},
                                                      {"lines", "2"},
                                                      {"words", "3"},
                                                      {"conversation_ms", "60000"},
                                                      {"sent_ms", "120000"},
                                                      {"last_line_ends_ms", "2600"}}));
    EXPECT_EQ(linesSaying("transcribed").at(0).source, "asr");
}

TEST_F(TranscriptionServiceTest, QueuesOnlyFinishedRecordingsWithAudioWhileOn) {
    const Recording r = recorded("2025/03/14/call.mp3");
    Recording unfinished = recorded("2025/03/14/open.mp3");
    unfinished.unfinished = true;
    ASSERT_EQ(store.save(unfinished), StoreStatus::ok);
    Recording silent = recorded("");
    Recording gone = recorded("2025/03/14/gone.mp3");
    std::vector<std::string> files;
    // gone is removed through the store before any job is asked for it.
    ASSERT_EQ(store.removeRecording(gone.id, files), StoreStatus::ok);

    service->arm(true);  // already on: no second line
    EXPECT_EQ(linesSaying("Transcription is on").size(), 1u);
    service->arm(false);
    // While off, transcribe refuses with missing, and the off line is logged once.
    EXPECT_EQ(service->transcribe(r.id, "", "", 10, ""), StoreStatus::missing);
    EXPECT_EQ(linesSaying("Transcription is off; nothing will be queued and nothing claimed will run").size(), 1u);
    service->arm(true);

    EXPECT_EQ(service->transcribe(unfinished.id, "", "", 10, ""), StoreStatus::missing);
    EXPECT_EQ(service->transcribe(silent.id, "", "", 10, ""), StoreStatus::missing);
    EXPECT_EQ(service->transcribe(gone.id, "", "", 10, ""), StoreStatus::missing);
    EXPECT_EQ(service->transcribe("nobody", "", "", 10, ""), StoreStatus::missing);
    EXPECT_TRUE(jobs().empty());

    // An empty language is an empty text, not an empty object.
    EXPECT_EQ(service->transcribe(r.id, "prov-2", "", 10, ""), StoreStatus::ok);
    ASSERT_EQ(jobs().size(), 1u);
    EXPECT_EQ(jobs()[0].params, "");
    EXPECT_EQ(jobs()[0].providerId, "prov-2");

    // A finished recording is queued by itself only when asked to be.
    service->observe(r);
    // With automatic queueing still off, observe added nothing.
    EXPECT_EQ(jobs().size(), 1u);
    // Settings turn automatic queueing on; observe(r) then queues at priority 0 for the default
    // provider, while the unfinished recording is refused and logged with status missing.
    service->setSettings({true, "de"});
    service->observe(r);
    service->observe(unfinished);
    const auto queued = jobs();
    ASSERT_EQ(queued.size(), 2u);
    const Job& observed = queued[0].priority == 0 ? queued[0] : queued[1];
    EXPECT_EQ(observed.priority, 0);
    EXPECT_EQ(observed.providerId, "prov-1");
    EXPECT_EQ(observed.automationId, "");
    EXPECT_EQ(observed.params, "");
    EXPECT_EQ(attributesOf("a recording could not be queued for transcription"),
              (Attributes{{"recording", unfinished.id}, {"status", "missing"}}));

    // Without a default recogniser there is nothing to queue for.
    provider.isDefault = false;
    ASSERT_EQ(store.save(provider), StoreStatus::ok);
    // With the provider no longer default, an empty provider id has nothing to resolve to.
    EXPECT_EQ(service->transcribe(r.id, "", "", 10, ""), StoreStatus::missing);
}

TEST_F(TranscriptionServiceTest, EachRefusalOfARunHasItsOwnSentence) {
    const Recording r = recorded("2025/03/14/call.mp3");
    const Recording silent = recorded("");
    Recording gone = recorded("2025/03/14/gone.mp3");
    std::vector<std::string> files;
    ASSERT_EQ(store.removeRecording(gone.id, files), StoreStatus::ok);
    ProviderConfig off = provider;
    off.id = "prov-off";
    off.isDefault = false;
    off.enabled = false;
    ASSERT_EQ(store.save(off), StoreStatus::ok);

    // Each refusal must be final: not done, no retry, no cost, and its own error text.
    const auto expectRefused = [&](Job job, const std::string& error) {
        const JobOutcome outcome = service->run(job, {});
        EXPECT_FALSE(outcome.done) << error;
        EXPECT_FALSE(outcome.retry) << error;
        EXPECT_EQ(outcome.error, error);
        EXPECT_EQ(outcome.costMicros, 0);
    };
    service->arm(false);
    expectRefused(jobFor(r.id), "the transcription module is off");
    service->arm(true);
    expectRefused(jobFor("nobody"), "the recording is no longer there");
    expectRefused(jobFor(gone.id), "the recording no longer has any audio");
    expectRefused(jobFor(silent.id), "the recording no longer has any audio");
    Job unknown = jobFor(r.id);
    unknown.providerId = "nobody";
    expectRefused(unknown, "the provider this job was for is no longer configured");
    Job switchedOff = jobFor(r.id);
    switchedOff.providerId = off.id;
    expectRefused(switchedOff, "the provider this job was for is switched off");
    // With the recogniser reset the maker returns null, a refusal distinct from having no maker at
    // all.
    recogniser.reset();
    expectRefused(jobFor(r.id), "nothing here knows how to speak to a whisper provider");
    service->setProviderMaker({});
    expectRefused(jobFor(r.id), "this build has no way to reach a provider");
    // No refused run reports a transcript to watchers.
    EXPECT_TRUE(watched.empty());
}

TEST_F(TranscriptionServiceTest, StoredPathsThatLeadOutOfTheRecordingsDirectoryAreRefused) {
    const auto outside = profile.path() / "outside";
    std::filesystem::create_directories(outside);
    std::filesystem::create_directories(directory / "2025");
    // A symlinked folder inside the recordings directory that points outside it.
    std::filesystem::create_directory_symlink(outside, directory / "2025" / "elsewhere");
    // An absolute path is refused even when it names a place inside the directory; relative paths
    // are refused when .. or the symlink leads out.
    for (const std::string& path : std::vector<std::string>{"/etc/passwd", (directory / "2025/call.mp3").string(), "../outside/call.mp3", "2025/../../outside/call.mp3",
          "2025/elsewhere/call.mp3"}) {
        const Recording r = recorded(path);
        const JobOutcome outcome = service->run(jobFor(r.id), {});
        EXPECT_EQ(outcome.error, "the recording no longer has any audio") << path;
        EXPECT_FALSE(outcome.retry) << path;
    }
    // None got as far as the recogniser, and nothing was written outside.
    EXPECT_TRUE(recogniser->calls().empty());
    EXPECT_TRUE(filesIn(outside).empty());

    // A stem whose path leads out is not sent; the sides then go one at a time.
    Recording conference = recorded("2025/03/14/conference.mp3");
    // Three parties with stems would be sent stem by stem, but bert's path leads out, so the run
    // falls back to the two channels.
    conference.party_count = 3;
    core::RecordingStem anna;
    anna.file_path = "2025/03/14/conference/anna.mp3";
    anna.duration_ms = 30000;
    core::RecordingStem bert = anna;
    bert.file_path = "../bert.mp3";
    conference.stems = {anna, bert};
    ASSERT_EQ(store.save(conference), StoreStatus::ok);
    ASSERT_TRUE(service->run(jobFor(conference.id), {}).done);
    std::vector<std::string> voices;
    for (const auto& call : recogniser->calls()) voices.push_back(core::voiceText(call.input.voice, call.input.name));
    EXPECT_EQ(voices, (std::vector<std::string>{"near", "far"}));

    // With only anna's stem the run succeeds, and the second of its two calls sends that stem from
    // its resolved path.
    conference.stems = {anna};
    ASSERT_EQ(store.save(conference), StoreStatus::ok);
    recogniser = std::make_shared<ScriptedRecogniser>();
    ASSERT_TRUE(service->run(jobFor(conference.id), {}).done);
    const auto calls = recogniser->calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].input.voice, core::Voice::stem);
    EXPECT_EQ(calls[1].input.path, directory / anna.file_path);
}

TEST_F(TranscriptionServiceTest, TheLanguageAndTheTimeOutOfARequest) {
    const Recording r = recorded("2025/03/14/call.mp3", 90 * 60000);
    // Params that are empty, hold an empty language, are not JSON or are not an object all fall
    // back to the provider's en.
    const std::pair<std::string, std::string> cases[] = {
        {"", "en"}, {R"({"language":""})", "en"}, {"not json", "en"}, {R"(["de"])", "en"}, {R"({"language":"fr"})", "fr"}};
    for (const auto& [params, language] : cases) {
        recogniser = std::make_shared<ScriptedRecogniser>();
        ASSERT_TRUE(service->run(jobFor(r.id, params), {}).done) << params;
        EXPECT_EQ(recogniser->calls().at(0).options.language, language) << params;
        // Ninety minutes would give 21600 seconds at four per audio second, so the 14400 cap
        // applies.
        EXPECT_EQ(recogniser->calls().at(0).endpoint.timeoutSeconds, 14400) << params;
    }
    // A configured read timeout replaces the computed one, and without a secret none is sent.
    provider.readTimeoutSeconds = 600;
    provider.hasSecret = false;
    ASSERT_EQ(store.save(provider), StoreStatus::ok);
    ASSERT_TRUE(service->run(jobFor(r.id), {}).done);
    EXPECT_EQ(recogniser->calls().back().endpoint.timeoutSeconds, 600);
    EXPECT_EQ(recogniser->calls().back().endpoint.secret, "");

    // A language that is not a text fails the job through the runner.
    ASSERT_EQ(service->transcribe(r.id, "", "", 10, ""), StoreStatus::ok);
    Job odd = jobs().at(0);
    // A number where text is expected is not turned into a refusal by the service; the runner
    // fails the job with its message for unexpected errors.
    odd.params = R"({"language":5})";
    ASSERT_EQ(store.save(odd), StoreStatus::ok);
    runner->start();
    ASSERT_TRUE(drained());
    const Job failed = stored(odd.id);
    EXPECT_EQ(failed.state, core::JobState::failed);
    EXPECT_EQ(failed.error.rfind("this job stopped with an error nobody expected", 0), 0u) << failed.error;
}

TEST(TranscriptionTimes, TimeOutsAndDurations) {
    // Each row is audio ms, configured seconds and expected seconds: four seconds per audio
    // second, 1000000 ms giving 4000, never under 1200 nor over 14400, and a positive configured
    // value used as it is.
    const std::tuple<std::int64_t, std::int64_t, std::int64_t> timeouts[] = {
        {200000, 0, 1200},  {1000000, 0, 4000}, {3000000, 0, 12000}, {3600000, 0, 14400},
        {5400000, 0, 14400}, {5400000, 600, 600}, {0, -5, 1200},       {1999, 0, 1200}};
    for (const auto& [ms, configured, seconds] : timeouts)
        EXPECT_EQ(core::asrTimeoutFor(ms, configured), seconds) << ms << " " << configured;
    // Seconds become minutes and seconds with no hour part, 3600 giving 60m0s, and negatives read
    // as zero.
    const std::pair<std::int64_t, std::string> durations[] = {
        {125, "2m5s"}, {40, "0m40s"}, {0, "0m0s"}, {3600, "60m0s"}, {-3, "0m0s"}};
    for (const auto& [seconds, text] : durations) EXPECT_EQ(core::minutesAndSeconds(seconds), text);
}

TEST_F(TranscriptionServiceTest, AFailedTranscriptionIsStoredAndSaysWhetherToTryAgain) {
    const Recording r = recorded("2025/03/14/call.mp3", 125000);
    AsrResult late;
    late.status = AsrStatus::timeout;
    late.error = "the recogniser did not answer in time";
    late.raw = "partial";
    recogniser = std::make_shared<ScriptedRecogniser>(core::AsrCapabilities{}, std::vector{late}, "whisper");
    // A timeout is worth retrying, so retry is true while the job is not done and costs nothing.
    const JobOutcome outcome = service->run(jobFor(r.id), {});
    EXPECT_FALSE(outcome.done);
    EXPECT_TRUE(outcome.retry);
    EXPECT_EQ(outcome.error, "the recogniser did not answer in time");
    EXPECT_EQ(outcome.costMicros, 0);

    std::vector<Transcript> kept;
    ASSERT_EQ(store.transcripts(r.id, kept), StoreStatus::ok);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].status, core::TranscriptStatus::failed);
    // The failed transcript is stored without its partial raw answer, and no file is written.
    EXPECT_EQ(kept[0].raw_path, "");
    EXPECT_TRUE(filesIn(directory).empty());
    EXPECT_EQ(watched.size(), 1u);
    const auto line = linesSaying("a transcription failed");
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(line[0].level, core::LogLevel::warning);
    // The limit of 20m0s is the 1200 second floor, since 125 s of audio at four seconds each is
    // only 500.
    EXPECT_EQ(line[0].attributes, (Attributes{{"recording", r.id},
                                              {"status", "timeout"},
                                              {"error", "the recogniser did not answer in time"},
                                              {"audio", "2m5s"},
                                              {"elapsed", "0m0s"},
                                              {"limit", "20m0s"},
                                              {"again", "yes"}}));
}

TEST_F(TranscriptionServiceTest, ASaveThatFailsAsksForARetryOnlyWhenItMayPassAndLeavesNoRawFile) {
    const Recording r = recorded("2025/03/14/call.mp3");
    // busy and unwritable may pass later and ask for a retry; malformed will not.
    for (const auto& [status, retry] : {std::pair{StoreStatus::busy, true}, std::pair{StoreStatus::unwritable, true},
                                        std::pair{StoreStatus::malformed, false}}) {
        recogniser = std::make_shared<ScriptedRecogniser>(core::AsrCapabilities{},
                                                          std::vector{answered({said(0, 500, "hi")}, "{}", 9)});
        RefusingTranscripts refusing(status, directory);
        // A separate service whose transcript store refuses every save, built with an empty clock
        // function.
        TranscriptionService failing(store, refusing, store, *runner, directory, {});
        wire(failing);
        failing.arm(true);
        const JobOutcome outcome = failing.run(jobFor(r.id), {});
        EXPECT_FALSE(outcome.done);
        EXPECT_EQ(outcome.retry, retry) << toString(status);
        EXPECT_EQ(outcome.error, "the transcript could not be written: " + std::string(toString(status)));
        EXPECT_EQ(outcome.costMicros, 0);
        // The raw file existed when the save was attempted and is gone afterwards, so a failed
        // save leaves no file behind.
        EXPECT_TRUE(refusing.rawWasThere);
        EXPECT_TRUE(filesIn(directory).empty()) << toString(status);
    }
    EXPECT_TRUE(watched.empty());
}

TEST_F(TranscriptionServiceTest, AnswersThatAreNotValidTextStillGiveATranscriptAndARawFile) {
    const Recording r = recorded("call.mp3");
    // The near answer's raw bytes are neither valid text nor JSON, and far's raw JSON holds an
    // invalid byte inside a string.
    AsrResult near = answered({said(0, 500, "caf\xE9")}, "\xFF\xFE not json");
    AsrResult far = answered({said(600, 900, "ok")}, "{\"text\":\"caf\xE9\"}");
    recogniser = std::make_shared<ScriptedRecogniser>(core::AsrCapabilities{}, std::vector{near, far});
    ASSERT_EQ(service->transcribe(r.id, "", "", 10, ""), StoreStatus::ok);
    runner->start();
    ASSERT_TRUE(drained());
    EXPECT_EQ(jobs().at(0).state, core::JobState::done);

    Transcript t;
    ASSERT_EQ(store.primaryTranscript(r.id, t), StoreStatus::ok);
    ASSERT_EQ(t.segments.size(), 2u);
    // The invalid byte in the recognised line is replaced instead of failing the job.
    EXPECT_EQ(t.segments[0].text, "caf" + kReplacement);
    // A recording filed at the top keeps its raw answers in "transcripts".
    EXPECT_EQ(t.raw_path, "transcripts/" + t.id + ".json");
    // Both raw answers are kept as strings with their bad bytes replaced; far's is not embedded as
    // an object.
    EXPECT_EQ(readText(directory / t.raw_path),
              R"([{"voice":"near","offset_ms":0,"answer":")" + kReplacement + kReplacement +
                  R"( not json"},{"voice":"far","offset_ms":0,"answer":"{\"text\":\"caf)" + kReplacement +
                  R"(\"}"}])");
}

}  // namespace
}  // namespace kelvane::storage
