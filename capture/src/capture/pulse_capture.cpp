#include "capture/pulse_capture.h"

#include <memory>

#include "kelvane/core/runtime/logging.h"

namespace kelvane::capture {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr float kSounding = 0.0005f;
constexpr auto kRetry = 500ms;
constexpr auto kConnectWait = 2s;

std::string_view wireOf(Side side) {
    return side == Side::near ? "microphone" : "far";
}

void logInfo(const std::string& message) {
    core::Logger::instance().log(core::LogLevel::info, "capture", message);
}

void closeStream(pa_stream* stream) {
    if (stream == nullptr) return;
    pa_stream_disconnect(stream);
    pa_stream_unref(stream);
}

}  // namespace

std::unique_ptr<ISystemCapture> makeSystemCapture() {
    return std::make_unique<PulseCapture>();
}

PulseCapture::~PulseCapture() {
    stop();
}

CaptureError PulseCapture::start(const CaptureRequest& request, FrameCallback callback) {
    stop();
    request_ = request;
    callback_ = std::move(callback);
    {
        std::lock_guard<std::mutex> guard(mutex_);
        status_ = CaptureStatus{};
    }
    if (request.sampleRate == 0 || request.frameLength == 0) {
        callback_ = nullptr;
        return CaptureError::refused;
    }
    stopping_ = false;
    near_.wanted = request.inputDevice;
    far_.wanted = request.outputDevice;
    std::promise<CaptureError> farFirst;
    std::promise<CaptureError> nearFirst;
    auto farResult = farFirst.get_future();
    auto nearResult = nearFirst.get_future();
    far_.thread = std::thread(&PulseCapture::run, this, std::ref(far_), std::move(farFirst));
    near_.thread = std::thread(&PulseCapture::run, this, std::ref(near_), std::move(nearFirst));
    const CaptureError farError = farResult.get();
    const CaptureError nearError = nearResult.get();
    const CaptureError error = farError != CaptureError::none ? farError : nearError;
    if (error != CaptureError::none) {
        stop();
        // The side that opened may have delivered while the other was failing.
        std::lock_guard<std::mutex> guard(mutex_);
        status_.nearDeliveries = status_.farDeliveries = status_.undelivered = 0;
        return error;
    }
    std::lock_guard<std::mutex> guard(mutex_);
    status_.running = true;
    return CaptureError::none;
}

void PulseCapture::stop() {
    stopping_ = true;
    far_.waker.wake();
    near_.waker.wake();
    if (far_.thread.joinable()) far_.thread.join();
    if (near_.thread.joinable()) near_.thread.join();
    callback_ = nullptr;
    std::lock_guard<std::mutex> guard(mutex_);
    status_.running = false;
}

CaptureStatus PulseCapture::status() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return status_;
}

void PulseCapture::run(SideState& state, std::promise<CaptureError> first) {
    bool given = false;
    const auto give = [&](CaptureError error) {
        if (!given) first.set_value(error);
        given = true;
    };
    bool opened = false;
    std::string preferred;
    BlockFramer framer(request_.frameLength);
    while (!stopping_) {
        PulseLoop loop(&state.waker);
        if (!loop.connect(kConnectWait, &stopping_)) {
            if (!opened) return give(CaptureError::noServer);
            pause(nullptr, kRetry);
            continue;
        }
        // Peaks matter only to the far side's own choice; a meter needs time, so it lives as long as the loop.
        std::unique_ptr<PeakMeters> meters;
        if (state.side == Side::far && state.wanted.empty()) meters = std::make_unique<PeakMeters>(loop);
        while (!stopping_ && loop.ready()) {
            OpenStream stream;
            const CaptureError error = open(loop, state, meters.get(), preferred, stream);
            preferred.clear();
            if (error != CaptureError::none) {
                if (!opened) return give(error);
                pause(&loop, kRetry);
                continue;
            }
            opened = true;
            {
                std::lock_guard<std::mutex> guard(mutex_);
                (state.side == Side::far ? status_.outputDevice : status_.inputDevice) = stream.name;
            }
            logInfo("the " + std::string(wireOf(state.side)) + " wire is recording " + stream.name);
            give(CaptureError::none);
            preferred = pump(loop, state, stream, meters.get(), framer);
            closeStream(stream.stream);
        }
    }
    give(CaptureError::none);
}

CaptureError PulseCapture::open(PulseLoop& loop, const SideState& state, PeakMeters* meters,
                                const std::string& preferred, OpenStream& out) {
    const bool automatic = state.wanted.empty();
    SideDevices list;
    if (!listSideDevices(loop, state.side, automatic, meters, list)) {
        return loop.ready() ? CaptureError::noDevice : CaptureError::noServer;
    }
    std::size_t pick = list.devices.size();
    for (std::size_t i = 0; i < list.devices.size(); ++i) {
        const auto& device = list.devices[i];
        if (automatic ? (!preferred.empty() && device.id == preferred) : namesDevice(state.wanted, device)) {
            pick = i;
            break;
        }
    }
    if (automatic && pick == list.devices.size()) {
        pick = state.side == Side::far ? theOneCarryingSound(list.devices) : theOneBeingListenedTo(list.devices);
    }
    if (pick >= list.devices.size() || list.sources[pick].empty()) return CaptureError::noDevice;

    const pa_sample_spec spec{PA_SAMPLE_S16LE, request_.sampleRate, 1};
    pa_stream* stream = pa_stream_new(loop.context(), "Kelvane capture", &spec, nullptr);
    if (stream == nullptr) return CaptureError::refused;
    pa_buffer_attr attributes{};
    attributes.maxlength = request_.sampleRate * 2;
    attributes.fragsize = request_.frameLength * 2;
    attributes.tlength = attributes.prebuf = attributes.minreq = static_cast<uint32_t>(-1);
    // Without DONT_MOVE the server would carry a lost sink's monitor stream over to the microphone.
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE);
    if (pa_stream_connect_record(stream, list.sources[pick].c_str(), &attributes, flags) < 0) {
        pa_stream_unref(stream);
        return CaptureError::refused;
    }
    const auto deadline = Clock::now() + kConnectWait;
    while (pa_stream_get_state(stream) != PA_STREAM_READY) {
        if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream)) || Clock::now() >= deadline || stopping_ ||
            !loop.iterate(50ms)) {
            closeStream(stream);
            return CaptureError::refused;
        }
    }
    out.stream = stream;
    out.id = list.devices[pick].id;
    out.name = list.devices[pick].name;
    return CaptureError::none;
}

std::string PulseCapture::pump(PulseLoop& loop, const SideState& state, const OpenStream& open,
                               PeakMeters* meters, BlockFramer& framer) {
    framer.reset();
    auto lastLook = Clock::now();
    auto lastBusy = lastLook;
    while (!stopping_) {
        if (!loop.iterate(10ms) || !loop.ready() || !PA_STREAM_IS_GOOD(pa_stream_get_state(open.stream))) {
            return {};
        }
        drain(state, open.stream, framer);
        if (!state.wanted.empty()) continue;
        const auto now = Clock::now();
        if (now - lastLook < 1s) continue;
        lastLook = now;
        if (auto next = follow(loop, state, open, meters, lastBusy); !next.empty()) return next;
    }
    return {};
}

void PulseCapture::drain(const SideState& state, pa_stream* stream, BlockFramer& framer) {
    for (;;) {
        const size_t readable = pa_stream_readable_size(stream);
        if (readable == 0 || readable == static_cast<size_t>(-1)) break;
        const void* data = nullptr;
        size_t bytes = 0;
        if (pa_stream_peek(stream, &data, &bytes) < 0 || (data == nullptr && bytes == 0)) break;
        if (data != nullptr) {
            framer.addBytes(data, bytes);
        } else {
            framer.addSilence(bytes / sizeof(std::int16_t));
        }
        pa_stream_drop(stream);
    }
    if (!framer.hasBlock()) return;
    if (!callback_) {
        framer.reset();
        std::lock_guard<std::mutex> guard(mutex_);
        ++status_.undelivered;
        return;
    }
    const auto at = Clock::now();
    framer.drain([&](std::span<const std::int16_t> block) { callback_(state.side, block, at); });
    std::lock_guard<std::mutex> guard(mutex_);
    ++(state.side == Side::near ? status_.nearDeliveries : status_.farDeliveries);
}

std::string PulseCapture::follow(PulseLoop& loop, const SideState& state, const OpenStream& open,
                                 PeakMeters* meters, Clock::time_point& lastBusy) {
    SideDevices list;
    if (!listSideDevices(loop, state.side, true, meters, list)) return {};
    bool currentInUse = false;
    for (const auto& device : list.devices) {
        if (device.id == open.id) currentInUse = device.inUse;
    }
    const auto now = Clock::now();
    if (currentInUse) lastBusy = now;
    // A monitor never stops delivering, so the far side's sign is a sink nobody has played into for a second.
    if (state.side == Side::far ? now - lastBusy < 1s : currentInUse) return {};
    const auto best =
        state.side == Side::far ? theOneCarryingSound(list.devices) : theOneBeingListenedTo(list.devices);
    if (best >= list.devices.size()) return {};
    const auto& chosen = list.devices[best];
    if (chosen.id == open.id || !(chosen.inUse || chosen.peak > kSounding)) return {};
    logInfo("nobody is using " + open.name + " and " + chosen.name + " is carrying the conversation: the " +
            std::string(wireOf(state.side)) + " wire follows it");
    return chosen.id;
}

void PulseCapture::pause(PulseLoop* loop, std::chrono::milliseconds length) {
    const auto deadline = Clock::now() + length;
    while (!stopping_ && Clock::now() < deadline) {
        if (loop != nullptr && loop->ready()) {
            loop->iterate(50ms);
        } else {
            std::this_thread::sleep_for(20ms);
        }
    }
}

}  // namespace kelvane::capture
