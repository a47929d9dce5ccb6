#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "kelvane/capture/capture/system_capture.h"

namespace kelvane::capture {

// A capture that delivers only what its owner hands it, so the capture path runs without a sound system.
class FakeCapture final : public ISystemCapture {
public:
    CaptureError start(const CaptureRequest& request, FrameCallback callback) override;
    void stop() override;
    CaptureStatus status() const override;
    Yields mustYieldTheSoundCard() const override;
    void holdOffWhatTheMachinePlays(bool holdOff) override;

    void deliver(Side side, std::span<const std::int16_t> samples, std::chrono::steady_clock::time_point at);
    void deliverSilence(Side side, std::size_t samples, std::chrono::steady_clock::time_point at);

    void refuseWith(CaptureError error);
    void resolveTo(std::string outputName, std::string inputName);
    void yieldsTheSoundCard(Yields yields);
    bool whatTheMachinePlaysIsHeldOff() const;

private:
    mutable std::mutex mutex_;
    CaptureRequest request_;
    FrameCallback callback_;
    CaptureStatus status_;
    CaptureError refusal_ = CaptureError::none;
    bool resolved_ = false;
    std::string resolvedOutput_;
    std::string resolvedInput_;
    Yields yields_ = Yields::nothing;
    bool heldOff_ = false;
    std::shared_ptr<const std::vector<std::int16_t>> zeros_;
};

}  // namespace kelvane::capture
