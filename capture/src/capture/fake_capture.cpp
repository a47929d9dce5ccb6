#include "kelvane/capture/capture/fake_capture.h"

namespace kelvane::capture {

CaptureError FakeCapture::start(const CaptureRequest& request, FrameCallback callback) {
    std::lock_guard<std::mutex> guard(mutex_);
    if (refusal_ != CaptureError::none) return refusal_;
    request_ = request;
    callback_ = std::move(callback);
    status_ = CaptureStatus{};
    status_.running = true;
    if (resolved_) {
        status_.outputDevice = resolvedOutput_;
        status_.inputDevice = resolvedInput_;
    } else {
        status_.outputDevice = request.outputDevice.empty() ? "fake-output" : request.outputDevice;
        status_.inputDevice = request.inputDevice.empty() ? "fake-input" : request.inputDevice;
    }
    return CaptureError::none;
}

void FakeCapture::stop() {
    FrameCallback dropped;
    {
        std::lock_guard<std::mutex> guard(mutex_);
        dropped = std::move(callback_);
        callback_ = nullptr;
        status_.running = false;
    }
}

CaptureStatus FakeCapture::status() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return status_;
}

ISystemCapture::Yields FakeCapture::mustYieldTheSoundCard() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return yields_;
}

void FakeCapture::holdOffWhatTheMachinePlays(bool holdOff) {
    std::lock_guard<std::mutex> guard(mutex_);
    heldOff_ = holdOff;
}

void FakeCapture::deliver(Side side, std::span<const std::int16_t> samples,
                          std::chrono::steady_clock::time_point at) {
    FrameCallback callback;
    {
        std::lock_guard<std::mutex> guard(mutex_);
        if (!status_.running || !callback_ || samples.size() > request_.frameLength) {
            ++status_.undelivered;
            return;
        }
        ++(side == Side::near ? status_.nearDeliveries : status_.farDeliveries);
        callback = callback_;
    }
    callback(side, samples, at);
}

void FakeCapture::deliverSilence(Side side, std::size_t samples, std::chrono::steady_clock::time_point at) {
    // A grown buffer is a new one, so a delivery still reading the old one keeps it alive.
    std::shared_ptr<const std::vector<std::int16_t>> zeros;
    {
        std::lock_guard<std::mutex> guard(mutex_);
        if (!zeros_ || zeros_->size() < samples) zeros_ = std::make_shared<const std::vector<std::int16_t>>(samples);
        zeros = zeros_;
    }
    deliver(side, std::span<const std::int16_t>(zeros->data(), samples), at);
}

void FakeCapture::refuseWith(CaptureError error) {
    std::lock_guard<std::mutex> guard(mutex_);
    refusal_ = error;
}

void FakeCapture::resolveTo(std::string outputName, std::string inputName) {
    std::lock_guard<std::mutex> guard(mutex_);
    resolved_ = true;
    resolvedOutput_ = std::move(outputName);
    resolvedInput_ = std::move(inputName);
}

void FakeCapture::yieldsTheSoundCard(Yields yields) {
    std::lock_guard<std::mutex> guard(mutex_);
    yields_ = yields;
}

bool FakeCapture::whatTheMachinePlaysIsHeldOff() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return heldOff_;
}

}  // namespace kelvane::capture
