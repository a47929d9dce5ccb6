/*
 * Tests `StreamedTranscription` against a fake recogniser and session that record what was opened,
 * sent, drained and destroyed in a shared `Script`. A `TestClock` advances by a fixed step at
 * every reading, so the pacing, listening and finishing waits run without real delay. The tests
 * cover the failures that stop a run before any audio is sent, how capabilities and probe results
 * are passed on, and the chunking and pacing of the audio. They also cover the choice of wire
 * format, how gaps, spends and the model shape the result, timeouts and cancellation, and invalid
 * UTF-8 reaching a transcript through `mergeRuns`.
 */
#include "kelvane/core/speech/streamed_transcription.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "kelvane/core/speech/transcript_lines.h"

namespace kelvane::core {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using StreamedTranscriptionClock = std::chrono::steady_clock;

// What the fake recogniser is told and does, shared with the test.
struct Script {
    // Returned by the fake for every endpoint; the wire format is chosen from these formats.
    StreamingCapabilities capabilities;
    AsrProbe probe{true, AsrStatus::ok, "", {"small"}};
    // When false, `open` returns null after recording the options it was given.
    bool opens = true;
    // Atomic because one test flips it from another thread while `transcribe` polls `listening()`.
    std::atomic<bool> listens{true};
    bool finishes = true;      // reports `finished` after drain, from a thread of its own
    AsrResult result;          // what it finishes with
    // Each value is reported through `sink.gap(1000ms, gap)` before the finish.
    std::vector<milliseconds> gaps;
    // Each value is reported through `sink.spent` in order, after the gaps.
    std::vector<std::int64_t> spends;
    // `steppingBy` replaces this so that the fake's timestamps come from the same `TestClock` that
    // the transcription reads.
    std::function<StreamedTranscriptionClock::time_point()> clock = [] { return StreamedTranscriptionClock::now(); };

    // Guards the fields below, which the factory, `send`, `drain` and the destructors write while
    // the test reads them.
    std::mutex lock;
    int made = 0;
    std::optional<StreamingOptions> openedWith;
    struct Sent {
        milliseconds at;
        std::size_t count;
        StreamedTranscriptionClock::time_point when;
    };
    std::vector<Sent> sent;
    std::optional<StreamedTranscriptionClock::time_point> drained;
    // Filled by the destructors; `expectClosedInOrder` checks the order.
    std::vector<std::string> ends;  // "session", then "recogniser"

    // A locked read, for use while another thread may still be touching the script.
    std::size_t sentCount() {
        std::lock_guard hold(lock);
        return sent.size();
    }
};

// Records every send and the drain. On drain, unless `finishes` is false, it starts a thread that
// reports the gaps, the spends, an empty partial and turn, and then `finished` with the scripted
// result.
class FakeSession final : public IStreamingAsrSession {
public:
    FakeSession(Script& script, IStreamingAsrSink& sink) : script_(script), sink_(sink) {}
    ~FakeSession() override {
        // Joins the reporter before recording the end, so no report can arrive after the session
        // is gone.
        if (reporter_.joinable()) reporter_.join();
        std::lock_guard hold(script_.lock);
        script_.ends.push_back("session");
    }
    // Always accepts, so any lost audio in a test comes only from scripted gaps.
    bool send(milliseconds at, std::span<const std::int16_t> samples) override {
        std::lock_guard hold(script_.lock);
        script_.sent.push_back({at, samples.size(), script_.clock()});
        return true;
    }
    void drain() override {
        {
            std::lock_guard hold(script_.lock);
            script_.drained = script_.clock();
        }
        // Without a finish report, the transcription has to end at its own deadline.
        if (!script_.finishes) return;
        reporter_ = std::thread([this] {
            for (const milliseconds gap : script_.gaps) sink_.gap(1000ms, gap);
            for (const std::int64_t spend : script_.spends) sink_.spent(spend);
            sink_.partial({});
            sink_.turn({});
            sink_.finished(script_.result);
        });
    }
    bool listening() const override { return script_.listens; }

private:
    Script& script_;
    IStreamingAsrSink& sink_;
    std::thread reporter_;
};

// Its type is always "vosk". The test builds `StreamedTranscription` with that type too, so the
// adapter lookup succeeds.
class FakeRecogniser final : public IStreamingAsr {
public:
    explicit FakeRecogniser(Script& script) : script_(script) {}
    ~FakeRecogniser() override {
        std::lock_guard hold(script_.lock);
        script_.ends.push_back("recogniser");
    }
    std::string_view type() const override { return "vosk"; }
    StreamingCapabilities capabilities(const AsrEndpoint&) const override { return script_.capabilities; }
    std::unique_ptr<IStreamingAsrSession> open(const AsrEndpoint&, const StreamingOptions& options,
                                               IStreamingAsrSink& sink, const CancelPredicate&) override {
        std::lock_guard hold(script_.lock);
        // Stored before the `opens` check, so the options can be inspected even when opening is
        // refused.
        script_.openedWith = options;
        if (!script_.opens) return nullptr;
        return std::make_unique<FakeSession>(script_, sink);
    }
    AsrProbe probe(const AsrEndpoint&) override { return script_.probe; }

private:
    Script& script_;
};

// A steady clock the test moves: by `step` at every reading, from a fixed start.
struct TestClock {
    // Holds the total nanoseconds moved so far. With a zero step, every reading is the same time.
    std::atomic<std::int64_t> nanos{0};
    std::chrono::nanoseconds step{0};
    StreamedTranscriptionClock::time_point operator()() {
        // `fetch_add` returns the old total, so adding the step gives the new one. With a 1 s
        // step, the readings are start+1s, start+2s and so on, where start is one hour after the
        // clock's epoch.
        return StreamedTranscriptionClock::time_point{} + 1h + std::chrono::nanoseconds{nanos.fetch_add(step.count()) + step.count()};
    }
};

// A failure carries only its status and text.
AsrResult failure(AsrStatus status, std::string error) {
    AsrResult result;
    result.status = status;
    result.error = std::move(error);
    return result;
}

AsrEndpoint endpointAt(std::string address = "ws://127.0.0.1:2700") {
    AsrEndpoint endpoint;
    endpoint.address = std::move(address);
    endpoint.model = "small-en";
    endpoint.params = {{"beam", "4"}};
    return endpoint;
}

// Counts recogniser constructions under the lock. The script is captured by reference, so it must
// outlive the transcription.
StreamedTranscription::RecogniserFactory factoryFor(Script& script) {
    return [&script] {
        std::lock_guard hold(script.lock);
        ++script.made;
        return std::make_unique<FakeRecogniser>(script);
    };
}

// Seconds of audio at whatever rate is asked, noting the rate.
StreamedTranscription::SampleReader secondsOf(double seconds, std::uint32_t* askedRate = nullptr) {
    // Fills `seconds × rate` samples of value 100. For example, 0.45 s at 8000 Hz gives 3600
    // samples.
    return [seconds, askedRate](const std::filesystem::path&, std::uint32_t rate, std::vector<std::int16_t>& out) {
        if (askedRate != nullptr) *askedRate = rate;
        out.assign(static_cast<std::size_t>(seconds * rate), 100);
        return true;
    };
}

// Points both the fake's clock and the transcription's clock at one `TestClock`, so the sent and
// drained times can be compared with the time when the run gave up.
StreamedTranscription::SteadyClock steppingBy(TestClock& clock, std::chrono::nanoseconds step, Script& script) {
    clock.step = step;
    script.clock = [&clock] { return clock(); };
    return [&clock] { return clock(); };
}

AsrResult streamedTranscriptionRun(StreamedTranscription& transcription, const AsrEndpoint& endpoint = endpointAt(),
              const CancelPredicate& cancelled = [] { return false; }) {
    AsrInput input;
    input.path = "recordings/call.mp3";
    input.voice = Voice::near;
    // Every run uses the same path, the near voice and language "de"; the options test checks what
    // these become once a session is opened.
    return transcription.transcribe(endpoint, input, AsrOptions{"de", true, false}, cancelled);
}

// After a session was opened: it is gone before the call returns, and the recogniser after it.
void expectClosedInOrder(Script& script) {
    // Locks because the reporter thread may have written to `ends`.
    std::lock_guard hold(script.lock);
    EXPECT_EQ(script.ends, (std::vector<std::string>{"session", "recogniser"}));
}

TEST(StreamedTranscription, FailuresBeforeAnyAudio) {
    Script script;
    const auto empty = [](const std::filesystem::path&, std::uint32_t, std::vector<std::int16_t>&) { return true; };
    const auto unreadable = [](const std::filesystem::path&, std::uint32_t, std::vector<std::int16_t>&) {
        return false;
    };
    StreamingCapabilities opusOnly;
    opusOnly.formats = {{AsrEncoding::opus, 48000, 1}};
    struct Case {
        std::string name;
        StreamedTranscription::RecogniserFactory factory;
        StreamedTranscription::SampleReader reader;
        std::string address;
        StreamingCapabilities capabilities;
        bool opens;
        AsrStatus status;
        std::string error;
        int made;
    } cases[] = {
        {"no address", factoryFor(script), secondsOf(1), "", {}, true, AsrStatus::unsupported,
         "this provider has no address", 0},
        {"no factory", nullptr, secondsOf(1), "ws://h", {}, true, AsrStatus::unsupported,
         "this build cannot stream a recording", 0},
        {"no reader", factoryFor(script), nullptr, "ws://h", {}, true, AsrStatus::unsupported,
         "this build cannot stream a recording", 0},
        {"no adapter", [] { return std::unique_ptr<IStreamingAsr>(); }, secondsOf(1), "ws://h", {}, true,
         AsrStatus::unsupported, "this build has no adapter for vosk", 0},
        {"opus only", factoryFor(script), secondsOf(1), "ws://h", opusOnly, true, AsrStatus::unsupported,
         "this recogniser takes no format this build makes", 1},
        {"unreadable", factoryFor(script), unreadable, "ws://h", {}, true, AsrStatus::failed,
         "this recording could not be decoded", 1},
        {"silent file", factoryFor(script), empty, "ws://h", {}, true, AsrStatus::failed,
         "this recording held no audio", 1},
        {"no session", factoryFor(script), secondsOf(1), "ws://h", {}, false, AsrStatus::unavailable,
         "this recogniser would not open a session", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The script is shared by all cases, so the count and the scripted behaviour are reset
        // before each one.
        script.made = 0;
        script.capabilities = c.capabilities;
        script.opens = c.opens;
        StreamedTranscription transcription("vosk", c.factory, c.reader);
        const AsrResult result = streamedTranscriptionRun(transcription, endpointAt(c.address));
        EXPECT_EQ(result, failure(c.status, c.error));
        EXPECT_EQ(script.made, c.made);
        // No case sends any audio.
        EXPECT_TRUE(script.sent.empty());
    }
}

TEST(StreamedTranscription, CapabilitiesAndProbeComeFromTheRecogniser) {
    Script script;
    script.capabilities.diarisation = true;
    script.capabilities.takesLanguage = false;
    script.capabilities.tellsLanguage = true;
    StreamedTranscription transcription("vosk", factoryFor(script), secondsOf(1));
    AsrCapabilities expected;
    expected.diarisation = true;
    expected.takesLanguage = false;
    expected.tellsLanguage = true;
    // Word timestamps are reported as supported even though the recogniser's capabilities say
    // nothing about them.
    expected.wordTimestamps = true;
    EXPECT_EQ(transcription.capabilities(endpointAt()), expected);
    EXPECT_EQ(transcription.probe(endpointAt()), script.probe);
    EXPECT_EQ(transcription.type(), "vosk");

    // Without a factory, the capabilities are empty and the probe names the missing adapter by the
    // type given here.
    StreamedTranscription without("riva", nullptr, secondsOf(1));
    EXPECT_EQ(without.capabilities(endpointAt()), AsrCapabilities{});
    EXPECT_EQ(without.probe(endpointAt()),
              (AsrProbe{false, AsrStatus::unsupported, "this build has no adapter for riva", {}}));
}

TEST(StreamedTranscription, TenSecondsGoAsFiftyChunksAtMostEightTimesRealTime) {
    Script script;
    script.result.segments = {{0ms, 900ms, "hallo", std::nullopt, "", 0.9, {}}};
    // Uses the real clock. Ten seconds split into 200 ms chunks of 3200 samples means 16000
    // samples a second and 50 chunks.
    StreamedTranscription transcription("vosk", factoryFor(script), secondsOf(10));
    const auto begun = StreamedTranscriptionClock::now();
    const AsrResult result = streamedTranscriptionRun(transcription);
    EXPECT_EQ(result.status, AsrStatus::ok);
    EXPECT_EQ(result.segments, script.result.segments);
    EXPECT_EQ(result.error, "");
    ASSERT_EQ(script.sent.size(), 50u);
    for (std::size_t i = 0; i < 50; ++i) {
        EXPECT_EQ(script.sent[i].at, milliseconds{200 * static_cast<std::int64_t>(i)});
        EXPECT_EQ(script.sent[i].count, 3200u);
    }
    // The pace is kept from the run's start, not from the first chunk's arrival (which a loaded machine
    // may note a little late): the last chunk goes no earlier than 9800 ms ÷ 8 after the start.
    EXPECT_GE(script.sent.back().when - begun, 1225ms);
    ASSERT_TRUE(script.drained);
    // Drain comes only after the last chunk.
    EXPECT_GE(*script.drained, script.sent.back().when);
    expectClosedInOrder(script);
}

TEST(StreamedTranscription, TheSessionIsOpenedWithTheRequestsOptionsAndTheChosenWire) {
    Script script;
    // Only the mulaw format at 8000 Hz is one the transcription can produce, so it is chosen and
    // the reader is asked for 8000 Hz.
    script.capabilities.formats = {{AsrEncoding::opus, 48000, 1}, {AsrEncoding::mulaw, 8000, 1}};
    TestClock clock;
    std::uint32_t askedRate = 0;
    StreamedTranscription transcription("vosk", factoryFor(script), secondsOf(0.45, &askedRate),
                                        steppingBy(clock, 1s, script));
    EXPECT_EQ(streamedTranscriptionRun(transcription).status, AsrStatus::ok);
    EXPECT_EQ(askedRate, 8000u);
    StreamingOptions expected;
    expected.language = "de";
    expected.voice = Voice::near;
    expected.wire = {AsrEncoding::mulaw, 8000, 1};
    expected.words = false;
    expected.diarise = false;  // asked for, but the recogniser cannot
    expected.params = {{"beam", "4"}};
    EXPECT_EQ(script.openedWith, expected);
    // 3600 samples at 8000 Hz is 1600 + 1600 + 400, so the third chunk starts at 400 ms and holds
    // the remaining 400 samples.
    ASSERT_EQ(script.sent.size(), 3u);
    EXPECT_EQ(script.sent[2].count, 400u);  // the rest
    EXPECT_EQ(script.sent[2].at, 400ms);

    // The same transcription is run again, showing that diarisation follows the recogniser's
    // capability on every run.
    script.capabilities.diarisation = true;
    streamedTranscriptionRun(transcription);
    EXPECT_TRUE(script.openedWith->diarise);
}

TEST(StreamedTranscription, GapsSpendAndTheModelShapeTheResult) {
    struct Case {
        std::string name;
        std::vector<milliseconds> gaps;
        std::vector<std::int64_t> spends;
        AsrStatus status;
        std::int64_t cost;
        std::string model;
        std::string error;
        std::int64_t resultCost;
        std::string resultModel;
    } cases[] = {
        {"clean", {}, {}, AsrStatus::ok, 0, "", "", 0, "small-en"},
        {"a gap", {0ms, 300ms}, {}, AsrStatus::ok, 0, "big", "audio was lost while streaming this recording to the recogniser",
         0, "big"},
        {"a gap in a failure", {50ms}, {}, AsrStatus::malformed, 0, "", "audio was lost while streaming this recording to the recogniser",
         0, "small-en"},
        {"the latest spend", {}, {40, 70}, AsrStatus::ok, 0, "", "", 70, "small-en"},
        {"its own cost", {}, {40, 70}, AsrStatus::ok, 90, "", "", 90, "small-en"},
        {"a gap of nothing", {0ms}, {}, AsrStatus::ok, 0, "", "", 0, "small-en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Script script;
        script.gaps = c.gaps;
        script.spends = c.spends;
        script.result.status = c.status;
        script.result.costMicros = c.cost;
        script.result.model = c.model;
        TestClock clock;
        StreamedTranscription transcription("vosk", factoryFor(script), secondsOf(1), steppingBy(clock, 1s, script));
        const AsrResult result = streamedTranscriptionRun(transcription);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(result.costMicros, c.resultCost);
        EXPECT_EQ(result.model, c.resultModel);
        expectClosedInOrder(script);
    }
}

// A session that never listens is abandoned once the stepped clock has passed 30 s. No audio is
// sent, and the session and recogniser are still closed in order.
TEST(StreamedTranscription, ASessionThatNeverListensEndsAfterThirtySeconds) {
    Script script;
    script.listens = false;
    TestClock clock;
    StreamedTranscription transcription("vosk", factoryFor(script), secondsOf(1), steppingBy(clock, 1s, script));
    const AsrResult result = streamedTranscriptionRun(transcription);
    EXPECT_EQ(result, failure(AsrStatus::unavailable, "this recogniser stopped taking audio part way through"));
    EXPECT_TRUE(script.sent.empty());
    EXPECT_GE(clock.nanos.load(), std::chrono::nanoseconds{30s}.count());
    expectClosedInOrder(script);
}

TEST(StreamedTranscription, ASessionThatListensLateIsWaitedFor) {
    Script script;
    script.listens = false;
    TestClock clock;
    StreamedTranscription transcription("vosk", factoryFor(script), secondsOf(1), steppingBy(clock, 1s, script));
    // Starts listening after 100 ms of real time. The run must keep polling until then rather than
    // giving up, and then it sends all five 200 ms chunks of the one-second file.
    std::thread opener([&] {
        std::this_thread::sleep_for(100ms);
        script.listens = true;
    });
    const AsrResult result = streamedTranscriptionRun(transcription, endpointAt(), [] { return false; });
    opener.join();
    EXPECT_EQ(result.status, AsrStatus::ok);
    EXPECT_EQ(script.sentCount(), 5u);
}

TEST(StreamedTranscription, WithoutAnAnswerTheCallGivesUpAtTheDeadlineAfterDraining) {
    Script script;
    script.finishes = false;
    TestClock clock;
    // Each reading moves the clock by 30 s, so the finishing wait runs out after only a few
    // readings.
    StreamedTranscription transcription("vosk", factoryFor(script), secondsOf(1), steppingBy(clock, 30s, script));
    const AsrResult result = streamedTranscriptionRun(transcription);
    EXPECT_EQ(result, failure(AsrStatus::unavailable, "this recogniser did not finish inside its deadline"));
    ASSERT_TRUE(script.drained);
    const auto gaveUp = clock();
    EXPECT_GE(gaveUp - *script.drained, 1200s);
    // The run gives up at least 1200 s after the drain, and this check allows up to four extra 30
    // s readings beyond that.
    EXPECT_LE(gaveUp - *script.drained, 1200s + 4 * 30s);
    expectClosedInOrder(script);
}

// A cancel is raised at a chosen call of the predicate, or once the drain has happened, and each
// case shows which wait notices it. With a frozen clock, the pacing wait ends only by cancelling,
// after one chunk. A session that never listens is cancelled with nothing sent. A missing finish
// report is cancelled after all five chunks.
TEST(StreamedTranscription, ACancelEndsEachWait) {
    struct Case {
        std::string name;
        bool frozenClock;  // pacing waits for ever
        bool listens;
        bool finishes;
        int cancelAtCall;  // -1: once drained
        std::size_t sent;
    } cases[] = {
        {"before the first chunk", false, true, true, 1, 0},
        {"while pacing", true, true, true, 6, 1},
        {"while waiting to be listened to", false, false, true, 4, 0},
        {"while waiting for the answer", false, true, false, -1, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Script script;
        script.listens = c.listens;
        script.finishes = c.finishes;
        TestClock clock;
        StreamedTranscription transcription("vosk", factoryFor(script), secondsOf(1),
                                            steppingBy(clock, c.frozenClock ? 0ms : 5ms, script));
        int calls = 0;
        const auto cancelled = [&] {
            if (c.cancelAtCall < 0) {
                std::lock_guard hold(script.lock);
                return script.drained.has_value();
            }
            // Counts calls to the predicate, so from the chosen call onward every check reports a
            // cancel.
            return ++calls >= c.cancelAtCall;
        };
        const AsrResult result = streamedTranscriptionRun(transcription, endpointAt(), cancelled);
        EXPECT_EQ(result, failure(AsrStatus::cancelled, "cancelled"));
        EXPECT_EQ(script.sent.size(), c.sent);
        expectClosedInOrder(script);
    }
}

TEST(StreamedTranscription, TextsReachTheTranscriptAsValidUtf8) {
    Script script;
    // The text contains a valid two-byte sequence, a lead byte cut short by a space, and a stray
    // byte.
    script.result.segments = {{0ms, 500ms, "gr\xC3\xBC\xC3 \xFF", std::nullopt, "", 1, {}}};
    TestClock clock;
    StreamedTranscription transcription("vosk", factoryFor(script), secondsOf(0.2), steppingBy(clock, 1s, script));
    AsrRun asked;
    asked.result = streamedTranscriptionRun(transcription);
    const auto lines = mergeRuns({asked});
    ASSERT_EQ(lines.size(), 1u);
    // The valid sequence survives unchanged, and each of the two bad bytes becomes one three-byte
    // replacement sequence.
    EXPECT_EQ(lines[0].text, "gr\xC3\xBC\xEF\xBF\xBD \xEF\xBF\xBD");
}

}  // namespace
}  // namespace kelvane::core
