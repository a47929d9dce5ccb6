#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "kelvane/core/ai/prompt_rendering.h"
#include "kelvane/core/ai/prompt_template.h"
#include "kelvane/core/speech/realtime_reader.h"
#include "kelvane/core/speech/realtime_ring.h"
#include "kelvane/core/speech/realtime_spend.h"
#include "kelvane/core/speech/streaming.h"
#include "kelvane/core/speech/turn_engine.h"
#include "kelvane/core/speech/turn_reading.h"

namespace kelvane::plugins::realtime {

// The live prompter's engine for one conversation: a streaming recogniser hears the far side (and the near
// side when there is a ring for it), the turn engine decides when the far side said something worth asking
// about, a model thread asks the model, and the purse keeps recogniser and model spend within the month's
// ceilings. Everything is told to the owner through the listener. Built started; not restarted once ended.
class Session {
public:
    struct Opening {
        core::PromptTemplate prompt;
        core::AsrEndpoint endpoint;
        core::RealtimeRing* far = nullptr;   // not owned
        core::RealtimeRing* near = nullptr;  // not owned; null: the far side only
        std::uint32_t ringRate = 16000;
        core::TurnRules rules;
        core::RealtimeSpendSettings spend;
        // Empty when it could not be read: the purse then counts that ceiling as reached.
        std::optional<std::int64_t> recogniserSpentThisMonth = 0;
        std::optional<std::int64_t> modelSpentThisMonth = 0;
        std::string language;
        std::string intoLanguage;
        std::string interfaceLanguage;
        std::int64_t offsetMs = 0;  // added to every time the session reports
    };

    // Each may be empty. `turn` runs with the session's lock held: hand the work to another thread.
    struct Listener {
        std::function<void()> listening;
        std::function<void(core::Voice, std::string, std::chrono::milliseconds)> said;
        std::function<void(core::AsrTurn, std::size_t)> turn;
        std::function<void(std::string, std::size_t, std::size_t, std::chrono::milliseconds)> answered;
        std::function<void(std::chrono::milliseconds, std::chrono::milliseconds)> gap;
        std::function<void(std::int64_t, std::int64_t, bool)> spent;
        std::function<void(std::string, std::string)> trouble;
        std::function<void(core::AsrResult)> finished;
    };

    struct Answered {
        bool ok = false;
        std::string content;  // the answer, or the error text
        std::int64_t costMicros = 0;
    };

    using Ask = std::function<Answered(const core::RenderedPrompt&, const core::CancelPredicate&)>;

    Session(Opening opening, std::unique_ptr<core::IStreamingAsr> recogniser, Ask ask, Listener listener);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The far side's line in hand becomes a question at once.
    void askNow();
    std::uint64_t asked() const;

    // Ends the session in order; the first call does the work, later ones only wait. Never from the
    // session's own threads or callbacks.
    void stop();
    // Drops the turn engine's turns, lines in hand and held questions.
    void forget();

    std::chrono::milliseconds listenedFor() const;
    std::chrono::milliseconds lost() const;
    std::size_t turns() const;
    std::vector<core::AsrTurn> replies() const;  // moved by the opening's offset
    std::vector<core::TurnReading> readings() const;
    core::RealtimeSpent spent() const;

private:
    // The turn engine holds a question back while one is out, so two questions can only meet in the pending
    // slot when they are put straight into it; the tests do that through this door.
    friend struct SessionProbe;

    class Sink final : public core::IStreamingAsrSink {
    public:
        explicit Sink(Session& session) : session_(session) {}
        void listening() override;
        void partial(const core::AsrPartial& partial) override;
        void turn(const core::AsrTurn& turn) override;
        void gap(std::chrono::milliseconds at, std::chrono::milliseconds length) override;
        void spent(std::int64_t costMicros) override;
        void finished(const core::AsrResult& result) override;

    private:
        Session& session_;
    };

    bool refused(const std::string& why);
    void heard(const core::AskedTurns& question);
    void settled(const core::AsrTurn& turn, std::size_t index);
    void markEnd(core::Voice voice);
    core::IStreamingAsrSession* sessionOf(core::Voice voice) const;
    void read();
    void traceTheSecond();
    // True when the tick ended the session at the recogniser's ceiling.
    bool keepWithinTheMonth();
    void flushTheReaders();
    void conclude();
    void askTheModel();
    // Under the lock: false when the purse no longer allows a model call; tells "model-ceiling" once.
    bool modelMayBeAsked(std::unique_lock<std::mutex>& held);
    void tellModelCeilingOnce(const std::string& trouble);

    std::uint32_t sampleRate_ = 16000;
    Opening opening_;
    std::unique_ptr<core::IStreamingAsr> recogniser_;
    Ask ask_;
    Listener listener_;
    std::unique_ptr<Sink> sink_;
    std::unique_ptr<core::IStreamingAsrSession> farSession_;
    std::unique_ptr<core::IStreamingAsrSession> nearSession_;
    std::unique_ptr<core::RealtimeReader> farReader_;
    std::unique_ptr<core::RealtimeReader> nearReader_;
    core::RealtimePurse purse_;
    mutable std::mutex lock_;
    std::unique_ptr<core::TurnEngine> engine_;
    std::int64_t listenedMs_ = 0;
    std::int64_t lostMs_ = 0;
    std::uint64_t asked_ = 0;
    std::int64_t reportedRecogniserMicros_ = 0;
    std::optional<core::AskedTurns> pending_;
    std::condition_variable questionReady_;
    std::uint32_t sideCount_ = 1;
    std::atomic<std::int32_t> finishedSides_{0};
    // Written by the recogniser's, the reader's and the owner's threads.
    std::atomic<bool> active_{false};
    std::atomic<bool> stopping_{false};
    std::atomic<bool> modelStopped_{false};
    std::mutex stopLock_;  // later callers of stop wait for the first one
    std::thread reader_;
    std::thread modelThread_;
};

}  // namespace kelvane::plugins::realtime
