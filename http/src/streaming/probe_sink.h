#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

#include "kelvane/core/speech/streaming.h"

namespace kelvane::http::streaming {

// The sink of a recogniser's probe: keeps whether the session listened and how it finished, and wakes the
// waiting probe on either. Called from the session's threads and from the one destroying it.
class ProbeSink final : public core::IStreamingAsrSink {
public:
    // What had happened when the wait ended.
    struct Seen {
        bool listening = false;
        std::optional<core::AsrResult> finished;
    };

    void listening() override {
        std::lock_guard hold(lock_);
        seen_.listening = true;
        changed_.notify_all();
    }
    void partial(const core::AsrPartial&) override {}
    void turn(const core::AsrTurn&) override {}
    void gap(std::chrono::milliseconds, std::chrono::milliseconds) override {}
    void spent(std::int64_t) override {}
    void finished(const core::AsrResult& result) override {
        std::lock_guard hold(lock_);
        if (!seen_.finished) seen_.finished = result;
        changed_.notify_all();
    }

    // Waits until the session listened or finished, or the time is up.
    Seen wait(std::chrono::milliseconds longest) {
        std::unique_lock hold(lock_);
        changed_.wait_for(hold, longest, [&] { return seen_.listening || seen_.finished.has_value(); });
        return seen_;
    }

private:
    std::mutex lock_;
    std::condition_variable changed_;
    Seen seen_;
};

}  // namespace kelvane::http::streaming
