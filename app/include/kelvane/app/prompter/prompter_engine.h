#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "kelvane/core/calls/call_model.h"
#include "kelvane/core/recording/recording_controller.h"
#include "kelvane/core/recording/recording_feed.h"

namespace kelvane::plugins::kelvane {
class EngineHost;
}

namespace kelvane::ui {

// What the live prompter needs of the telephone: its calls, its recordings, its live listening and the
// rehearsal's playback. `post` may be called from any thread; everything else only on the engine thread,
// from a closure given to `post`.
class IPrompterEngine {
public:
    virtual ~IPrompterEngine() = default;

    virtual void post(std::function<void()> work) = 0;

    // The calls in the call controller's order.
    virtual std::vector<core::CallInfo> calls() const = 0;
    virtual std::vector<core::RecordingController::State> recordingStates() const = 0;
    // Whether the recording of that call has told the far side; true when the call is not recorded.
    virtual bool announced(const std::string& callKey) const = 0;
    // How long that call has been recorded; 0 when it is not.
    virtual std::chrono::milliseconds elapsed(const std::string& callKey) const = 0;
    // The calls' feed opened for listening under the key; null when there is none.
    virtual core::RecordingFeed* listenTo(const std::string& key, const std::vector<std::string>& callKeys) = 0;
    virtual void stopListening(const std::string& key) = 0;
    virtual void pausePlaying(const std::string& key) = 0;
    virtual void resumePlaying(const std::string& key) = 0;
};

// The telephone engine host as the prompter's engine. The host must outlive this.
class EngineHostPrompter final : public IPrompterEngine {
public:
    explicit EngineHostPrompter(plugins::kelvane::EngineHost& host) : host_(host) {}

    void post(std::function<void()> work) override;
    std::vector<core::CallInfo> calls() const override;
    std::vector<core::RecordingController::State> recordingStates() const override;
    bool announced(const std::string& callKey) const override;
    std::chrono::milliseconds elapsed(const std::string& callKey) const override;
    core::RecordingFeed* listenTo(const std::string& key, const std::vector<std::string>& callKeys) override;
    void stopListening(const std::string& key) override;
    void pausePlaying(const std::string& key) override;
    void resumePlaying(const std::string& key) override;

private:
    plugins::kelvane::EngineHost& host_;
};

}  // namespace kelvane::ui
