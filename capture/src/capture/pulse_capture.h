#pragma once

#include <atomic>
#include <future>
#include <mutex>
#include <string>
#include <thread>

#include "capture/block_framer.h"
#include "kelvane/capture/capture/system_capture.h"
#include "pulse/pulse_devices.h"

namespace kelvane::capture {

// Records a sink's monitor (far side) and a microphone (near side) through the sound server, each side on a
// thread with its own connection. A lost device is reopened at once, then every 500 ms.
class PulseCapture final : public ISystemCapture {
public:
    PulseCapture() = default;
    ~PulseCapture() override;
    PulseCapture(const PulseCapture&) = delete;
    PulseCapture& operator=(const PulseCapture&) = delete;

    CaptureError start(const CaptureRequest& request, FrameCallback callback) override;
    void stop() override;
    CaptureStatus status() const override;
    // The server mixes: the telephone's own calls and the capture share every device.
    Yields mustYieldTheSoundCard() const override { return Yields::nothing; }

private:
    struct SideState {
        Side side;
        std::string wanted;  // empty: automatic
        std::thread thread;
        LoopWaker waker;
    };
    struct OpenStream {
        pa_stream* stream = nullptr;
        std::string id;
        std::string name;
    };

    void run(SideState& state, std::promise<CaptureError> first);
    CaptureError open(PulseLoop& loop, const SideState& state, PeakMeters* meters, const std::string& preferred,
                      OpenStream& out);
    // Returns the id of the device to move to, or "" when the stream ended or the capture stops.
    std::string pump(PulseLoop& loop, const SideState& state, const OpenStream& open, PeakMeters* meters,
                     BlockFramer& framer);
    void drain(const SideState& state, pa_stream* stream, BlockFramer& framer);
    std::string follow(PulseLoop& loop, const SideState& state, const OpenStream& open, PeakMeters* meters,
                       std::chrono::steady_clock::time_point& lastBusy);
    void pause(PulseLoop* loop, std::chrono::milliseconds length);

    std::atomic<bool> stopping_{false};
    CaptureRequest request_;
    FrameCallback callback_;
    SideState near_{Side::near, {}, {}, {}};
    SideState far_{Side::far, {}, {}, {}};
    mutable std::mutex mutex_;
    CaptureStatus status_;
};

}  // namespace kelvane::capture
