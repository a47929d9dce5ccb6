/*
 * Support for the prompter session tests. It provides doubles for the telephone engine, the
 * capture and the streaming recogniser, a log sink that gathers "realtime" lines, and
 * `SessionsFixture`, which builds `PrompterSessions` over the library fixture's real storage host.
 * The engine double runs posted work on its own thread and notes each listening and playback
 * request. The scripted recogniser keeps every sink it opens, so `say` can speak through the
 * newest one. A test stores a template, recogniser or recording, calls `make`, starts a session
 * through the storage thread and waits with `settleAll` or `eventually`. `TearDown` ends any
 * running session and settles before the sessions are destroyed.
 */
#pragma once

// The prompter's sessions over the real storage host on a SQLite file, the real view model and the real
// session, with the telephone, the capture and the recogniser played by the test.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "../library/library_support.h"
#include "kelvane/app/prompter/prompter_sessions.h"
#include "kelvane/app/prompter/prompter_view_model.h"
#include "kelvane/core/ai/provider_store.h"
#include "kelvane/plugins/capture/capture_control.h"

namespace prompter_test {

using namespace std::chrono_literals;
using kelvane::core::StoreStatus;

// Lines of the "realtime" source with their attributes, from any thread.
class RealtimeLines final : public kelvane::core::ILogSink {
public:
    void write(const kelvane::core::LogRecord& record) override {
        // Keeps only non-trace records from the "realtime" source.
        if (record.source != "realtime" || record.level == kelvane::core::LogLevel::trace) return;
        // Formatted as "level message key=value ...", one attribute after another, for plain
        // string comparison in tests.
        std::string line = std::string(kelvane::core::toString(record.level)) + " " + std::string(record.message);
        for (const auto& a : record.attributes) line += " " + std::string(a.key) + "=" + std::string(a.value);
        // Records can arrive from any thread, so every access to the list is under the mutex.
        std::lock_guard lock(mutex_);
        lines_.push_back(std::move(line));
    }
    std::vector<std::string> take() {
        std::lock_guard lock(mutex_);
        // Empties the list, so each call returns only lines written since the last one.
        return std::exchange(lines_, {});
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

// The telephone: a thread of its own running what is posted, the calls and recordings the test sets, and a
// note of every listening and playback request.
class EngineDouble final : public kelvane::ui::IPrompterEngine {
public:
    // `thread_` is the last member, so the queue, lock and flags exist before `run` starts.
    EngineDouble() : thread_([this] { run(); }) {}
    ~EngineDouble() override {
        {
            std::lock_guard held(lock_);
            // Set under the lock so `run` cannot miss it between checking its predicate and
            // waiting.
            ending_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    template <typename F>
    auto held(F f) const -> decltype(f()) {
        std::lock_guard h(lock_);
        return f();
    }

    void post(std::function<void()> work) override {
        std::lock_guard held(lock_);
        queue_.push_back(std::move(work));
        wake_.notify_all();
    }
    // Waits until everything posted so far has run.
    bool drain() {
        // The queue runs in order, so this job fulfils the promise only after everything posted
        // before it; `false` after 30 s.
        auto done = std::make_shared<std::promise<void>>();
        auto arrived = done->get_future();
        post([done] { done->set_value(); });
        return arrived.wait_for(30s) == std::future_status::ready;
    }

    std::vector<kelvane::core::CallInfo> calls() const override { return held([&] { return calls_; }); }
    std::vector<kelvane::core::RecordingController::State> recordingStates() const override {
        return held([&] { return states_; });
    }
    // The answer does not depend on the key.
    bool announced(const std::string&) const override { return held([&] { return announced_; }); }
    std::chrono::milliseconds elapsed(const std::string& key) const override {
        // Only the call set by `setRecording` has elapsed time; every other key reports zero.
        return held([&] { return key == recordedCall_ ? elapsed_ : 0ms; });
    }
    kelvane::core::RecordingFeed* listenTo(const std::string& key, const std::vector<std::string>& calls) override {
        // Only the key's first nine characters are noted, followed by the call ids.
        std::string line = "listen " + key.substr(0, 9);
        for (const auto& c : calls) line += " " + c;
        note(line);
        lastKey_ = key;
        // With the feed turned off, listening fails with a null feed; the key is still noted and
        // remembered.
        if (!feedOn_) return nullptr;
        feed_.openListening();
        return &feed_;
    }
    void stopListening(const std::string& key) override {
        // Marks a stop for a key other than the last one listened to.
        note("stop listening " + key.substr(0, 9) + (key == lastKey_ ? "" : " (never opened)"));
    }
    void pausePlaying(const std::string& key) override { note("pause " + key); }
    void resumePlaying(const std::string& key) override { note("resume " + key); }

    void setCalls(std::vector<kelvane::core::CallInfo> calls) {
        std::lock_guard held(lock_);
        calls_ = std::move(calls);
    }
    void setRecording(std::vector<kelvane::core::RecordingController::State> states, bool announced,
                      std::string call, std::chrono::milliseconds elapsed) {
        std::lock_guard held(lock_);
        states_ = std::move(states);
        announced_ = announced;
        recordedCall_ = std::move(call);
        elapsed_ = elapsed;
    }
    void setFeed(bool on) { feedOn_ = on; }
    std::vector<std::string> take() {
        std::lock_guard held(lock_);
        return std::exchange(heard_, {});
    }

private:
    void note(std::string line) {
        std::lock_guard h(lock_);
        heard_.push_back(std::move(line));
    }
    // Runs posted work in order until ending. It returns only once the queue is empty, so work
    // posted before destruction still runs.
    void run() {
        std::unique_lock h(lock_);
        while (true) {
            wake_.wait(h, [&] { return ending_ || !queue_.empty(); });
            if (queue_.empty()) return;
            auto work = std::move(queue_.front());
            queue_.pop_front();
            // The lock is released while work runs, so that work can post or note without
            // deadlocking on `lock_`.
            h.unlock();
            work();
            h.lock();
        }
    }

    mutable std::mutex lock_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    bool ending_ = false;
    std::vector<kelvane::core::CallInfo> calls_;
    std::vector<kelvane::core::RecordingController::State> states_;
    // By default the recording counts as announced.
    bool announced_ = true;
    std::string recordedCall_;
    std::chrono::milliseconds elapsed_{0};
    std::vector<std::string> heard_;
    std::string lastKey_;
    // Atomic because tests switch it from their thread while the engine thread reads it.
    std::atomic<bool> feedOn_{true};
    kelvane::core::RecordingFeed feed_{16000, 0};
    std::thread thread_;
};

// A capture that is recording a conversation, or not.
class CaptureDouble final : public kelvane::plugins::capture::ICaptureControl {
public:
    // Set by the test to the state `state()` reports.
    State captureState;
    // Counts the calls to `listenTo`.
    int listened = 0;

    void setSettings(const Settings&) override {}
    Settings settings() const override { return {}; }
    kelvane::core::RecordingFeed* listenTo() override {
        ++listened;
        feed_.openListening();
        return &feed_;
    }
    void setListener(std::function<void()>) override {}
    void watchWith(const ::kelvane::capture::Endings&) override {}
    void setExcluded(std::function<void(std::vector<kelvane::plugins::capture::ApplicationPolicy>)>) override {}
    void setFound(std::function<void(std::string, std::string)>) override {}
    void setLost(std::function<void()>) override {}
    void setMeetingPhrase(std::function<std::string()>) override {}
    void setWritten(std::function<void(const kelvane::core::Recording&)>) override {}
    ::kelvane::capture::CaptureError start(std::string, std::string) override { return {}; }
    bool notACall(const std::string&) override { return false; }
    bool rename(std::string) override { return false; }
    void stop() override {}
    State state() const override { return captureState; }
    Levels takeLevels() override { return {}; }
    // Aborts the test program if called.
    kelvane::core::ISignalTaps& drawings() override { std::abort(); }
    void suppress(bool) override {}
    bool suppressed() const override { return false; }
    void yieldTheSoundCard(bool) override {}

private:
    kelvane::core::RecordingFeed feed_{16000, 0};
};

// A streaming recogniser the test speaks through: every session it opens is kept with its sink; draining
// one finishes it.
class ScriptedStreaming final : public kelvane::core::IStreamingAsr {
public:
    // One entry per session opened: the sink, plus the endpoint and options it was opened with.
    struct Opened {
        kelvane::core::IStreamingAsrSink* sink = nullptr;
        kelvane::core::AsrEndpoint endpoint;
        kelvane::core::StreamingOptions options;
    };
    // Shared through a pointer by every recogniser the factory makes, so the fixture sees sessions
    // from all of them.
    struct Shared {
        std::mutex lock;
        std::vector<Opened> opened;
        // The newest session's sink, or null before any session is opened.
        kelvane::core::IStreamingAsrSink* latest() {
            std::lock_guard held(lock);
            return opened.empty() ? nullptr : opened.back().sink;
        }
        std::size_t count() {
            std::lock_guard held(lock);
            return opened.size();
        }
    };

    explicit ScriptedStreaming(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

    // Matches the only type the fixture's default factory builds.
    std::string_view type() const override { return "vosk"; }
    kelvane::core::StreamingCapabilities capabilities(const kelvane::core::AsrEndpoint&) const override {
        kelvane::core::StreamingCapabilities offered;
        offered.marksTurns = true;
        return offered;
    }
    std::unique_ptr<kelvane::core::IStreamingAsrSession> open(const kelvane::core::AsrEndpoint& endpoint,
                                                              const kelvane::core::StreamingOptions& options,
                                                              kelvane::core::IStreamingAsrSink& sink,
                                                              const kelvane::core::CancelPredicate&) override {
        {
            std::lock_guard held(shared_->lock);
            // Recorded before `listening` is signalled, so a test that sees the sink already
            // counts the session.
            shared_->opened.push_back({&sink, endpoint, options});
        }
        sink.listening();
        return std::make_unique<Session>(sink);
    }
    kelvane::core::AsrProbe probe(const kelvane::core::AsrEndpoint&) override { return {}; }

private:
    class Session final : public kelvane::core::IStreamingAsrSession {
    public:
        explicit Session(kelvane::core::IStreamingAsrSink& sink) : sink_(sink) {}
        bool send(std::chrono::milliseconds, std::span<const std::int16_t>) override { return true; }
        void drain() override {
            // The exchange makes draining happen once: a second call returns without finishing the
            // sink again.
            if (drained_.exchange(true)) return;
            kelvane::core::AsrResult result;
            result.status = kelvane::core::AsrStatus::ok;
            sink_.finished(result);
        }
        // A session listens until it is drained.
        bool listening() const override { return !drained_; }

    private:
        kelvane::core::IStreamingAsrSink& sink_;
        std::atomic<bool> drained_{false};
    };
    std::shared_ptr<Shared> shared_;
};

inline kelvane::core::AsrTurn turn(std::string text, int startMs, int endMs) {
    kelvane::core::AsrTurn t;
    // Turns built here are always spoken by the far voice.
    t.voice = kelvane::core::Voice::far;
    t.text = std::move(text);
    t.start = std::chrono::milliseconds(startMs);
    t.end = std::chrono::milliseconds(endMs);
    return t;
}

inline kelvane::core::CallInfo call(std::string key, std::string uuid, kelvane::core::CallState state) {
    kelvane::core::CallInfo c;
    c.id = std::move(key);
    c.uuid = std::move(uuid);
    c.state = state;
    // Every call double has the same remote URI.
    c.remoteUri = "sip:anna@example.org";
    return c;
}

// The prompter over the real storage host; the recogniser is scripted unless a test gives its own.
struct SessionsFixture : library_test::LibraryFixture {
    void SetUp() override {
        LibraryFixture::SetUp();
        // Routes the logger to `lines`, so tests can take the realtime log.
        kelvane::core::Logger::instance().setSink(lines);
        // A fresh rehearsal state for each test; `make` hands it to the sessions.
        rehearsal = std::make_shared<kelvane::ui::RehearsalState>();
    }
    void TearDown() override {
        if (sessions) {
            // Ends the session and settles before `reset`, so queued engine and storage work still
            // finds the sessions alive.
            sessions->endSession();
            EXPECT_TRUE(settleAll());
        }
        sessions.reset();
        LibraryFixture::TearDown();
    }

    void make(kelvane::ui::PrompterProviders providers = {}) {
        // Unless the test supplies its own, the factory gives a scripted recogniser for "vosk" and
        // null for any other type.
        if (!providers.streaming)
            providers.streaming = [shared = streamed](const std::string& type)
                -> std::unique_ptr<kelvane::core::IStreamingAsr> {
                if (type != "vosk") return nullptr;
                return std::make_unique<ScriptedStreaming>(shared);
            };
        // Secrets default to an empty string.
        if (!providers.secret) providers.secret = [](const std::string&) { return std::string(); };
        sessions = std::make_unique<kelvane::ui::PrompterSessions>(kelvane::ui::PrompterParts{
            engine, access, prompter, context, rehearsal, std::move(providers),
            [this]() -> kelvane::plugins::capture::ICaptureControl* { return withCapture ? &capture : nullptr; },
            [this] { return engine.calls(); },
            [this] {
                // Each reload request is counted and then reloads the library's first page.
                ++reloads;
                hooks.reloadFirstPage();
            },
            nullptr, nullptr, QStringLiteral("en"), nullptr});
    }

    // A prompt template that listens with the named recogniser (empty: any) and asks no model unless it has
    // a body.
    std::string keepPrompt(const std::string& recogniser = {}, const std::string& body = {}) {
        kelvane::core::PromptTemplate t;
        t.name = "live";
        // A realtime template answering with moments; an empty body means no model is asked.
        t.kind = kelvane::core::ArtifactKind::realtime;
        t.shape = kelvane::core::AnswerShape::moments;
        t.body = body;
        // An empty id leaves the choice of recogniser open.
        t.asrProviderId = recogniser;
        EXPECT_EQ(host.templates()->save(t), StoreStatus::ok);
        return t.id;
    }
    std::string keepRecogniser(bool enabled = true, std::string type = "vosk", std::int64_t pricePerMinute = 0) {
        kelvane::core::ProviderConfig p;
        p.kind = kelvane::core::ProviderKind::asr;
        p.type = std::move(type);
        p.name = "listener";
        p.enabled = enabled;
        p.realtimeModel = "live-model";
        // The price per minute is stored in `realtimePriceMicros`.
        p.realtimePriceMicros = pricePerMinute;
        // Every turn stands alone: none waits to be joined to the next.
        p.params = {{"turn_join_ms", "0"}};
        EXPECT_EQ(host.providers()->save(p), StoreStatus::ok);
        return p.id;
    }
    // A recording that the call with this UUID took part in.
    std::string keepRecordingOf(const std::string& callUuid, std::string id = "rec-1") {
        // Started now, with one leg tied to the call's UUID.
        auto r = library_test::recording(std::move(id));
        r.started_at = std::chrono::system_clock::now();
        kelvane::core::RecordingLeg leg;
        leg.call_id = callUuid;
        // The leg is given 2000 ms of left-side sound.
        leg.left_ms = 2000;
        r.legs = {leg};
        keep(r);
        return r.id;
    }

    // Runs the engine thread, the storage thread and the GUI queue until all are quiet.
    bool settleAll() {
        for (int round = 0; round < 3; ++round) {
            // Each round drains the engine thread, then storage and the GUI queue; the first
            // failure stops with `false`.
            if (!engine.drain() || !settle()) return false;
        }
        return true;
    }
    // The start as the view model's action runs it: on the storage thread, then the engine thread.
    bool start(const std::string& promptId) {
        // Runs the start on the storage thread, as the view model's action does; from there the
        // work continues on the engine thread.
        access.withRecordings([this, id = QString::fromStdString(promptId)](kelvane::core::IRecordingStore&) {
            sessions->startOnStore(id);
        });
        return settleAll();
    }
    bool end() {
        sessions->endSession();
        return settleAll();
    }
    // The scripted recogniser's newest session says a far turn.
    void say(const kelvane::core::AsrTurn& t) {
        auto* sink = streamed->latest();
        // An `ASSERT` here leaves only this helper when no session is open yet.
        ASSERT_NE(sink, nullptr);
        sink->turn(t);
    }
    template <typename Condition>
    bool eventually(Condition condition) {
        // Up to 2000 checks with 10 ms pauses, about 20 s, delivering GUI events on each pass; the
        // result is the final check.
        for (int i = 0; i < 2000 && !condition(); ++i) {
            QCoreApplication::sendPostedEvents();
            std::this_thread::sleep_for(10ms);
        }
        return condition();
    }
    std::string sql(const std::string& statement) {
        // Runs the sqlite3 shell on the store's file, with a 5 s busy timeout and stderr merged
        // into the output. The statement is placed inside double quotes on the shell line.
        const std::string command = "sqlite3 -cmd '.timeout 5000' '" + host.file().string() + "' \"" + statement +
                                    "\" 2>&1";
        std::string out;
        if (FILE* pipe = ::popen(command.c_str(), "r")) {
            char buffer[512];
            while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
            ::pclose(pipe);
        }
        // Empty when the pipe cannot be opened.
        return out;
    }

    // Held by a shared pointer because that is how `SetUp` hands it to the logger.
    std::shared_ptr<RealtimeLines> lines = std::make_shared<RealtimeLines>();
    EngineDouble engine;
    CaptureDouble capture;
    // Off by default: the capture callback returns null until a test sets this.
    bool withCapture = false;
    std::shared_ptr<ScriptedStreaming::Shared> streamed = std::make_shared<ScriptedStreaming::Shared>();
    std::shared_ptr<kelvane::ui::RehearsalState> rehearsal;
    kelvane::ui::PrompterViewModel prompter;
    std::atomic<int> reloads{0};
    // Empty until `make` builds it; `TearDown` checks for that.
    std::unique_ptr<kelvane::ui::PrompterSessions> sessions;
};

}  // namespace prompter_test
