/*
 * Drives Session against a recogniser double whose sessions count the samples, drains and turn-end
 * marks they receive, and whose sink the tests call directly to feed turns, partials, costs and
 * results. The Told listener records each callback it sets as a line of text, and waitFor polls
 * for the effects of the session's threads. The cases cover refusal, a repeated stop, the listener
 * time offset, the single pending-question slot, both spending ceilings, one side finishing early,
 * and ceilings left at zero.
 */
#include "kelvane/plugins/realtime/session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "kelvane/core/runtime/logging.h"
#include "store_test_support.h"

namespace kelvane::plugins::realtime {

// Puts questions into the pending slot as the turn engine's ask callback does, all under one hold of the
// lock, so the model thread cannot take any of them before the last is in.
struct SessionProbe {
    static void put(Session& session, const std::vector<core::AskedTurns>& questions) {
        std::lock_guard held(session.lock_);
        // Each heard call overwrites the slot, so only the last question survives to be asked.
        for (const auto& question : questions) session.heard(question);
    }
};

namespace {

using namespace std::chrono_literals;
using storage::testing::LogCapture;
using storage::testing::LogRemover;

// What a recogniser double was sent, shared by its sessions; the test drives the sink it was given.
struct Sent {
    std::mutex mutex;
    std::vector<core::StreamingOptions> options;
    std::size_t samples = 0;
    int turnEnded = 0;
    int drains = 0;
    // The sink from the latest open; with two sides it is the same sink, since Session passes one
    // sink to both opens.
    core::IStreamingAsrSink* sink = nullptr;
    // When false, drain leaves finishing to the test.
    std::atomic<bool> finishOnDrain{true};
};

class SessionDouble final : public core::IStreamingAsrSession {
public:
    SessionDouble(Sent& sent, core::IStreamingAsrSink& sink) : sent_(sent), sink_(sink) {}
    bool send(std::chrono::milliseconds, std::span<const std::int16_t> samples) override {
        std::lock_guard held(sent_.mutex);
        sent_.samples += samples.size();
        return true;
    }
    void drain() override {
        {
            std::lock_guard held(sent_.mutex);
            ++sent_.drains;
        }
        // Finishing on drain plays a recogniser that ends once told there is no more audio; the
        // tests read this default result as finished ok.
        if (sent_.finishOnDrain) sink_.finished(core::AsrResult{});
    }
    void turnEnded() override {
        std::lock_guard held(sent_.mutex);
        ++sent_.turnEnded;
    }
    bool listening() const override { return true; }

private:
    Sent& sent_;
    core::IStreamingAsrSink& sink_;
};

class RecogniserDouble final : public core::IStreamingAsr {
public:
    RecogniserDouble(Sent& sent, core::StreamingCapabilities capabilities)
        : sent_(sent), capabilities_(std::move(capabilities)) {}
    std::string_view type() const override { return "double"; }
    core::StreamingCapabilities capabilities(const core::AsrEndpoint&) const override { return capabilities_; }
    std::unique_ptr<core::IStreamingAsrSession> open(const core::AsrEndpoint&, const core::StreamingOptions& options,
                                                     core::IStreamingAsrSink& sink,
                                                     const core::CancelPredicate&) override {
        std::lock_guard held(sent_.mutex);
        sent_.options.push_back(options);
        sent_.sink = &sink;
        // Each open returns a new session double that writes into the same shared record.
        return std::make_unique<SessionDouble>(sent_, sink);
    }
    core::AsrProbe probe(const core::AsrEndpoint&) override { return {}; }

private:
    Sent& sent_;
    core::StreamingCapabilities capabilities_;
};

// Everything the owner was told, in order, as text.
class Told {
public:
    // Records said, turn, answered, trouble and finished as text lines; gap, spent and listening
    // stay unset, so Session skips them.
    Session::Listener listener() {
        Session::Listener l;
        l.said = [this](core::Voice, std::string text, std::chrono::milliseconds at) {
            add("said " + text + " @" + std::to_string(at.count()));
        };
        l.turn = [this](core::AsrTurn turn, std::size_t index) {
            add("turn " + std::to_string(index) + " " + turn.text + " @" + std::to_string(turn.start.count()));
        };
        l.answered = [this](std::string text, std::size_t, std::size_t, std::chrono::milliseconds at) {
            add("answered " + text + " @" + std::to_string(at.count()));
        };
        l.trouble = [this](std::string code, std::string detail) { add("trouble " + code + " " + detail); };
        l.finished = [this](core::AsrResult result) {
            add("finished " + std::string(core::toString(result.status)) + " " + result.error);
        };
        return l;
    }
    void add(std::string line) {
        std::lock_guard held(mutex_);
        lines_.push_back(std::move(line));
    }
    std::vector<std::string> lines() const {
        std::lock_guard held(mutex_);
        return lines_;
    }
    std::size_t count(const std::string& prefix) const {
        const auto all = lines();
        // Counts the lines that start with the prefix, since rfind at position 0 matches only
        // there.
        return std::count_if(all.begin(), all.end(), [&](const auto& l) { return l.rfind(prefix, 0) == 0; });
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

template <typename Condition>
bool waitFor(Condition condition) {
    // Polls up to 1000 times at 10 ms, about ten seconds, then checks once more.
    for (int i = 0; i < 1000; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(10ms);
    }
    return condition();
}

core::AsrTurn farTurn(std::string text, std::int64_t start) {
    core::AsrTurn turn;
    turn.voice = core::Voice::far;
    turn.text = std::move(text);
    turn.start = std::chrono::milliseconds(start);
    // Every test turn lasts one second.
    turn.end = std::chrono::milliseconds(start + 1000);
    return turn;
}

class SessionTest : public ::testing::Test {
protected:
    SessionTest() {
        opening.far = &far;
        opening.rules.join = 0ms;
        opening.prompt.name = "assistant";
        // The prompt is the reply text alone, so a test can read back which question was asked.
        opening.prompt.body = "{{reply}}";
    }
    std::unique_ptr<Session> start(core::StreamingCapabilities capabilities = {}) {
        return std::make_unique<Session>(opening, std::make_unique<RecogniserDouble>(sent, capabilities), ask,
                                         told.listener());
    }
    void say(const std::string& text, std::int64_t start) {
        // The sink is known only after the session has opened a recogniser session, so the test
        // waits for it.
        ASSERT_TRUE(waitFor([&] {
            std::lock_guard held(sent.mutex);
            return sent.sink != nullptr;
        }));
        sent.sink->turn(farTurn(text, start));
    }

    LogRemover remover;
    std::shared_ptr<LogCapture> log = LogCapture::install();
    core::RealtimeRing far{core::RealtimeRing::roomFor(16000, 4), 64};
    core::RealtimeRing near{core::RealtimeRing::roomFor(16000, 4), 64};
    Sent sent;
    Told told;
    std::atomic<int> calls{0};
    std::int64_t cost = 0;
    // Counts the calls and charges the fixture's cost, which the tests raise to cross a ceiling.
    Session::Ask ask = [this](const core::RenderedPrompt&, const core::CancelPredicate&) {
        ++calls;
        return Session::Answered{true, "an answer", cost};
    };
    Session::Opening opening;
};

TEST_F(SessionTest, RefusesWithoutARecogniserOrAFormatAndStartsNothing) {
    {
        // A null recogniser is refused before anything starts, yet the report methods still
        // answer.
        Session session(opening, nullptr, ask, told.listener());
        EXPECT_EQ(session.listenedFor(), 0ms);
    }
    core::StreamingCapabilities opusOnly;
    opusOnly.formats = {core::AsrWireFormat{core::AsrEncoding::opus, 48000, 1}};
    // An Opus-only recogniser offers no usable wire format, so it is refused without a session
    // being opened.
    start(opusOnly).reset();
    EXPECT_EQ(told.lines(),
              (std::vector<std::string>{"trouble recogniser-refused ",
                                        "finished unsupported no recogniser, or nothing to listen to",
                                        "trouble recogniser-refused ",
                                        "finished unsupported this recogniser takes no audio this build can produce"}));
    EXPECT_TRUE(sent.options.empty());
}

TEST_F(SessionTest, AFarOnlySessionTracesNoNearSideAndStopsOnce) {
    core::Logger::instance().setLevel(core::LogLevel::trace);
    auto session = start();
    // Waits for at least one listened second, so the per-second trace has run.
    ASSERT_TRUE(waitFor([&] { return session->listenedFor() >= 1000ms; }));
    session->stop();
    // The second stop must neither conclude nor drain again.
    session->stop();
    EXPECT_EQ(sent.drains, 1);
    ASSERT_EQ(sent.options.size(), 1u);
    EXPECT_EQ(sent.options[0].voice, core::Voice::far);
    bool traced = false;
    int conclusions = 0;
    int leaving = 0;
    for (const auto& line : log->lines()) {
        if (line.message.rfind("audio sent ", 0) == 0) {
            traced = true;
            EXPECT_EQ(line.message.find("; near"), std::string::npos) << line.message;
        }
        conclusions += line.message == "stopping: this is the caller that will conclude";
        leaving += line.message == "stopping: already leaving";
    }
    EXPECT_TRUE(traced);
    EXPECT_EQ(conclusions, 1);
    EXPECT_EQ(leaving, 1);
    EXPECT_EQ(told.count("finished ok"), 1u);
}

TEST_F(SessionTest, RepliesAndTimesAreMovedByTheOffsetAndReadingsAreNot) {
    // Every time the listener sees is shifted by 90 s, so a turn at 2000 ms shows as 92000.
    opening.offsetMs = 90000;
    auto session = start();
    say("we could meet on monday then", 2000);
    ASSERT_TRUE(waitFor([&] { return told.count("answered") == 1; }));
    const auto replies = session->replies();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].start, 92000ms);
    EXPECT_EQ(replies[0].end, 93000ms);
    EXPECT_EQ(session->turns(), 1u);
    EXPECT_FALSE(session->readings().empty());
    // Readings keep the engine's own clock, below the offset.
    for (const auto& reading : session->readings()) EXPECT_LT(reading.at, 90000ms);
    EXPECT_EQ(told.count("turn 0 we could meet on monday then @92000"), 1u);
    EXPECT_EQ(told.count("answered an answer @92000"), 1u);
    EXPECT_EQ(session->asked(), 1u);
}

TEST_F(SessionTest, SpentTakesTheRecognisersLatestReport) {
    auto session = start();
    say("a", 0);
    // Each report replaces the one before it rather than adding to it.
    sent.sink->spent(1500);
    sent.sink->spent(1200);
    EXPECT_EQ(session->spent().recogniserThisSession, 1200);
}

// A question with one turn starting at 1000 ms and a single reply index.
core::AskedTurns question(std::string text, std::size_t index) {
    core::AskedTurns asked;
    asked.turns.push_back(farTurn(text, 1000));
    asked.text = std::move(text);
    asked.indices.push_back(index);
    return asked;
}

TEST_F(SessionTest, OfTwoPendingQuestionsOnlyTheNewerIsAskedAndBothAreCounted) {
    std::mutex mutex;
    std::vector<std::string> prompts;
    ask = [&](const core::RenderedPrompt& prompt, const core::CancelPredicate&) {
        std::lock_guard held(mutex);
        prompts.push_back(prompt.messages.empty() ? std::string() : prompt.messages.back().text);
        return Session::Answered{true, "an answer", 0};
    };
    auto session = start();
    // Both questions land in the slot under one hold of the lock, so the model thread can only
    // ever see the second.
    SessionProbe::put(*session, {question("we could meet on monday then", 0),
                                 question("or on tuesday if that suits you", 1)});
    ASSERT_TRUE(waitFor([&] { return told.count("answered") == 1; }));
    session->stop();
    // asked counts both questions, though only one was sent to the model.
    EXPECT_EQ(session->asked(), 2u);
    std::lock_guard held(mutex);
    EXPECT_EQ(prompts, (std::vector<std::string>{"or on tuesday if that suits you"}));
}

// Without a model to ask, each question is taken and dropped and the engine is released at once, so the
// next one comes; a template that asks no model puts no question at all.
TEST_F(SessionTest, WithoutAModelQuestionsAreDroppedAndTheEngineReleased) {
    // With no ask function, each question is dropped and the engine released; the second count
    // proves the release happened.
    ask = nullptr;
    auto session = start();
    say("we could meet on monday then", 1000);
    ASSERT_TRUE(waitFor([&] { return session->asked() == 1u; }));
    say("or on tuesday if that suits you", 3000);
    ASSERT_TRUE(waitFor([&] { return session->asked() == 2u; }));
    session->stop();
    EXPECT_EQ(told.count("answered"), 0u);
}

TEST_F(SessionTest, ATemplateThatAsksNoModelAsksNothing) {
    opening.rules.asksAModel = false;
    auto session = start();
    say("we could meet on monday then", 1000);
    ASSERT_TRUE(waitFor([&] { return told.count("turn 0") == 1; }));
    // Lets the reader run for a while, so that a late call to the model would have shown up.
    ASSERT_TRUE(waitFor([&] { return session->listenedFor() >= 500ms; }));
    session->stop();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(told.count("answered"), 0u);
}

TEST_F(SessionTest, AFailedCallWhileStoppingTellsNothing) {
    std::atomic<bool> inside{false};
    // Blocks until the cancel predicate turns true, which stop causes, then returns a failure.
    ask = [&](const core::RenderedPrompt&, const core::CancelPredicate& cancelled) {
        inside = true;
        while (!cancelled()) std::this_thread::sleep_for(1ms);
        return Session::Answered{false, "cancelled", 0};
    };
    auto session = start();
    say("we could meet on monday then", 1000);
    ASSERT_TRUE(waitFor([&] { return inside.load(); }));
    session->stop();
    EXPECT_EQ(told.count("trouble"), 0u);
}

// The first answer takes the model over its ceiling; the question already pending and every later one are
// dropped unasked, the trouble is told once, and the lines go on being said.
TEST_F(SessionTest, TheModelCeilingIsToldOnceAndAsksNothingMore) {
    // A model ceiling of 100 micros against 500 per answer, so the first answer crosses it.
    opening.spend.modelCeilingMicros = 100;
    cost = 500;
    std::atomic<bool> release{false};
    ask = [&](const core::RenderedPrompt&, const core::CancelPredicate&) {
        ++calls;
        while (!release) std::this_thread::sleep_for(1ms);
        return Session::Answered{true, "an answer", cost};
    };
    auto session = start();
    say("we could meet on monday then", 1000);
    ASSERT_TRUE(waitFor([&] { return calls == 1; }));
    say("or on tuesday if that suits you", 3000);  // held back by the engine while the first is out
    release = true;
    ASSERT_TRUE(waitFor([&] { return told.count("trouble model-ceiling") == 1; }));
    say("and wednesday would be fine as well", 6000);
    core::AsrPartial partial;
    partial.text = "still talking";
    sent.sink->partial(partial);
    // Past one listened second the reader's own check runs too, and the trouble must still be
    // reported only once.
    ASSERT_TRUE(waitFor([&] { return session->listenedFor() >= 1500ms; }));
    session->stop();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(told.count("trouble model-ceiling"), 1u);
    EXPECT_EQ(told.count("said still talking"), 1u);
}

TEST_F(SessionTest, TheRecogniserCeilingEndsTheSessionFromTheReader) {
    // At 60000 micros a minute, one listened second costs 1000, far over the ceiling of 10, so the
    // first per-second check stops the session.
    opening.spend.recogniserCeilingMicros = 10;
    opening.spend.recogniserMicrosPerMinute = 60000;
    auto session = start();
    ASSERT_TRUE(waitFor([&] { return told.count("finished") == 1; }));
    EXPECT_EQ(told.count("trouble recogniser-ceiling"), 1u);
    // The reader has already concluded, so stop drains nothing more.
    session->stop();
    EXPECT_EQ(sent.drains, 1);
}

TEST_F(SessionTest, OneSideFinishingUnavailableLeavesTheOtherRunning) {
    opening.near = &near;
    // Neither drain finishes a side, so the test decides when each side finishes.
    sent.finishOnDrain = false;
    auto session = start();
    ASSERT_TRUE(waitFor([&] {
        std::lock_guard held(sent.mutex);
        return sent.options.size() == 2;
    }));
    core::AsrResult gone;
    gone.status = core::AsrStatus::unavailable;
    gone.error = "the socket closed";
    // One side gone unavailable gives only trouble, and the session keeps listening.
    sent.sink->finished(gone);
    EXPECT_EQ(told.lines(), (std::vector<std::string>{"trouble recogniser-refused the socket closed"}));
    say("we could meet on monday then", 1000);
    ASSERT_TRUE(waitFor([&] { return told.count("answered") == 1; }));
    // This finish comes from the last side, so finished is reported now.
    sent.sink->finished(core::AsrResult{});
    EXPECT_EQ(told.count("finished ok"), 1u);
    session->stop();
    // stop still drains both sessions.
    EXPECT_EQ(sent.drains, 2);
}

TEST_F(SessionTest, CeilingsOfZeroNeverIntervene) {
    // Ceilings of zero impose no limit: huge costs bring no trouble, and both questions are asked.
    cost = 1'000'000'000;
    opening.spend.recogniserMicrosPerMinute = 1'000'000'000;
    auto session = start();
    say("we could meet on monday then", 1000);
    ASSERT_TRUE(waitFor([&] { return told.count("answered") == 1; }));
    say("or on tuesday if that suits you", 3000);
    ASSERT_TRUE(waitFor([&] { return told.count("answered") == 2 && session->listenedFor() >= 1000ms; }));
    session->stop();
    EXPECT_EQ(told.count("trouble"), 0u);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace kelvane::plugins::realtime
