/*
 * Plays and records through a PulseAudio-API server, with each open() running on a thread of its
 * own. PulseSoundCard owns at most one Opening. An Opening creates a main loop and connects a
 * context. It then starts the record stream (unless playback only) and the playback stream,
 * reports the outcome through Opened, and pumps the loop. Stream callbacks move 16-bit mono
 * samples between the server and the DevicePort, and a context or stream leaving the ready state
 * is reported once through Lost.
 */
#include "kelvane/sip/devices/pulse_sound_card.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <thread>

#include "kelvane/core/runtime/logging.h"
#include "kelvane/sip/bridge/bridge_format.h"
#include "kelvane/sip/bridge/device_port.h"

namespace kelvane::sip {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Each wait for the context or a stream to settle gets this long, counted afresh per wait, so a
// full start can take up to three such waits.
constexpr auto kSettleWait = 3s;
// Bytes in one bridge frame: mono signed 16-bit samples, two bytes each.
constexpr std::uint32_t kFrameBytes = kBridgeFrame * sizeof(std::int16_t);
constexpr pa_sample_spec kSpec{PA_SAMPLE_S16LE, kBridgeRate, 1};

void pulseSoundCardLogInfo(const std::string& message) {
    core::Logger::instance().log(core::LogLevel::info, "sip", message);
}

std::string roleText(core::DeviceRole role) {
    return std::string(core::toString(role));
}

// An empty name becomes null, which lets the server choose its default device; flagsFor then also
// leaves such a stream free to move.
const char* deviceOrDefault(const std::string& name) {
    return name.empty() ? nullptr : name.c_str();
}

// A named device stays put: without DONT_MOVE the server would carry the stream to another device
// when its own goes, and the user would speak into, or hear from, something they did not choose.
pa_stream_flags_t flagsFor(const std::string& name) {
    return static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY |
                                          (name.empty() ? 0 : PA_STREAM_DONT_MOVE));
}

// Ready, failed or terminated all count as settled, so runUntil stops waiting as soon as the
// outcome is known; the callers check for READY themselves.
bool settled(pa_stream* stream) {
    const auto state = pa_stream_get_state(stream);
    return state == PA_STREAM_READY || !PA_STREAM_IS_GOOD(state);
}

// Callbacks are cleared before the disconnect so none reaches the port while the stream winds
// down; the pointer is nulled, so a second call does nothing.
void closeStream(pa_stream*& stream) {
    if (stream == nullptr) return;
    pa_stream_set_read_callback(stream, nullptr, nullptr);
    pa_stream_set_write_callback(stream, nullptr, nullptr);
    pa_stream_disconnect(stream);
    pa_stream_unref(stream);
    stream = nullptr;
}

// Drains everything readable, one peeked fragment at a time, and hands it to the port in pieces of
// at most kBridgeFrame samples; 2.5 frames of samples go as two whole frames and one half frame.
void onReadable(pa_stream* stream, size_t, void* data) {
    auto& port = *static_cast<DevicePort*>(data);
    static constexpr std::array<std::int16_t, kBridgeFrame> kSilence{};
    while (pa_stream_readable_size(stream) > 0) {
        const void* bytes = nullptr;
        size_t size = 0;
        // A failed peek or an empty buffer ends the drain; an empty buffer needs no drop.
        if (pa_stream_peek(stream, &bytes, &size) < 0 || size == 0) return;
        const auto* samples = static_cast<const std::int16_t*>(bytes);
        // Frame by frame, so that a ring too full for a burst loses a frame, not the whole burst.
        for (std::size_t left = size / sizeof(std::int16_t); left > 0;) {
            const std::size_t n = std::min(left, kBridgeFrame);
            // A hole comes as null data with a size; it is passed on as zeros of the same count, a
            // frame at most at a time, which is all kSilence holds.
            port.captured(samples != nullptr ? samples : kSilence.data(), n);  // a hole is silence
            if (samples != nullptr) samples += n;
            left -= n;
        }
        // Releases the fragment just handled, holes included, so the next peek moves on.
        pa_stream_drop(stream);
    }
}

// The port writes straight into the server's own buffer, in as many rounds as begin_write needs to
// cover what the server asked for.
void onWritable(pa_stream* stream, size_t wanted, void* data) {
    auto& port = *static_cast<DevicePort*>(data);
    while (wanted >= sizeof(std::int16_t)) {
        void* buffer = nullptr;
        size_t size = wanted;
        if (pa_stream_begin_write(stream, &buffer, &size) < 0 || buffer == nullptr) return;
        // Only whole samples are written: 7 bytes offered become 6, and less than one sample
        // cancels the write.
        size -= size % sizeof(std::int16_t);
        if (size == 0) {
            pa_stream_cancel_write(stream);
            return;
        }
        port.playable(static_cast<std::int16_t*>(buffer), size / sizeof(std::int16_t));
        if (pa_stream_write(stream, buffer, size, nullptr, 0, PA_SEEK_RELATIVE) < 0) return;
        wanted -= size;
    }
}

}  // namespace

// One opening of the card: its own main loop, connection and streams, all used only on its thread.
class PulseSoundCard::Opening {
public:
    Opening(DevicePort& port, const Lost& lost, Sides sides, std::string source, std::string sink, Opened opened)
        : port_(port),
          lost_(lost),
          playbackOnly_(sides == Sides::playbackOnly),
          source_(std::move(source)),
          sink_(std::move(sink)),
          opened_(std::move(opened)),
          loop_(pa_mainloop_new()) {
        // thread_ is the last member, so every other member is set before the thread starts using
        // them.
        thread_ = std::thread([this] { run(); });
    }

    // stopping_ is set before the wakeup so the woken loop sees it and returns; the loop is freed
    // only after the join, because run still tears down streams and context.
    ~Opening() {
        stopping_.store(true);
        if (loop_ != nullptr) pa_mainloop_wakeup(loop_);
        thread_.join();
        if (loop_ != nullptr) pa_mainloop_free(loop_);
    }

    Opening(const Opening&) = delete;
    Opening& operator=(const Opening&) = delete;

private:
    void run() {
        if (const auto refusal = start()) {
            // No Opened call while the card is being closed; failure gives an empty message in
            // that case anyway.
            if (!stopping_.load() && opened_) opened_(refusal);
        } else {
            port_.setRunning(true);
            // The ringer says itself how long its device took.
            if (!playbackOnly_)
                pulseSoundCardLogInfo("the sound device is open: " + nameOf(record_, source_) + " and " +
                        nameOf(playback_, sink_));
            if (opened_) opened_(std::nullopt);
            pump();
        }
        // Reached on every path, whether refused, lost or closed; the streams go before the
        // context they belong to.
        port_.setRunning(false);
        closeStream(record_);
        closeStream(playback_);
        if (context_ != nullptr) {
            pa_context_disconnect(context_);
            pa_context_unref(context_);
        }
    }

    // Nothing once the streams run; a refusal without words when closed meanwhile.
    std::optional<SoundCardRefusal> start() {
        using core::DeviceRole;
        const DeviceRole first = firstSide();
        if (loop_ == nullptr) return refusal(first, PA_ERR_INTERNAL);
        context_ = pa_context_new(pa_mainloop_get_api(loop_), "Kelvane");
        if (context_ == nullptr) return refusal(first, PA_ERR_INTERNAL);
        // NOAUTOSPAWN keeps the connection from starting a server when none runs; connect only
        // begins the handshake, which runUntil then drives.
        if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return refusal(first, pa_context_errno(context_));
        const bool answered = runUntil([this] {
            const auto state = pa_context_get_state(context_);
            return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
        });
        if (pa_context_get_state(context_) != PA_CONTEXT_READY) return failure(first, answered);
        if (!playbackOnly_) {
            if (auto refused = startRecording()) return refused;
        }
        return startPlayback();
    }

    std::optional<SoundCardRefusal> startRecording() {
        using core::DeviceRole;
        pa_buffer_attr recording{};
        // UINT32_MAX leaves a field to the server; only fragsize is set, so reads come in
        // fragments of about one frame.
        recording.maxlength = recording.tlength = recording.prebuf = recording.minreq = UINT32_MAX;
        recording.fragsize = kFrameBytes;
        record_ = pa_stream_new(context_, "Kelvane microphone", &kSpec, nullptr);
        if (record_ == nullptr) return refusal(DeviceRole::capture, pa_context_errno(context_));
        pa_stream_set_read_callback(record_, onReadable, &port_);
        if (pa_stream_connect_record(record_, deviceOrDefault(source_), &recording, flagsFor(source_)) < 0)
            return refusal(DeviceRole::capture, pa_context_errno(context_));
        const bool recordSettled = runUntil([this] { return settled(record_); });
        if (pa_stream_get_state(record_) != PA_STREAM_READY)
            return failure(DeviceRole::capture, recordSettled);
        return std::nullopt;
    }

    std::optional<SoundCardRefusal> startPlayback() {
        using core::DeviceRole;
        // Two frames ahead of the sound card, asked for a frame at a time.
        pa_buffer_attr playing{};
        playing.maxlength = playing.prebuf = playing.fragsize = UINT32_MAX;
        playing.tlength = 2 * kFrameBytes;
        playing.minreq = kFrameBytes;
        playback_ = pa_stream_new(context_, playbackOnly_ ? "Kelvane ringer" : "Kelvane speakers", &kSpec, nullptr);
        if (playback_ == nullptr) return refusal(DeviceRole::playback, pa_context_errno(context_));
        pa_stream_set_write_callback(playback_, onWritable, &port_);
        if (pa_stream_connect_playback(playback_, deviceOrDefault(sink_), &playing, flagsFor(sink_), nullptr,
                                       nullptr) < 0)
            return refusal(DeviceRole::playback, pa_context_errno(context_));
        const bool playSettled = runUntil([this] { return settled(playback_); });
        if (pa_stream_get_state(playback_) != PA_STREAM_READY)
            return failure(DeviceRole::playback, playSettled);
        return std::nullopt;
    }

    // A side that did not become ready: the server's reason, or that it did not answer in time.
    SoundCardRefusal failure(core::DeviceRole role, bool answered) const {
        // While closing, the refusal carries no message.
        if (stopping_.load()) return SoundCardRefusal{role, {}};
        return refusal(role, answered ? pa_context_errno(context_) : PA_ERR_TIMEOUT);
    }

    static SoundCardRefusal refusal(core::DeviceRole role, int error) {
        return {role, "could not open the " + roleText(role) + " device: " + pa_strerror(error)};
    }

    // Until the card is closed or a side stops working.
    void pump() {
        for (;;) {
            // Blocks until an event or a wakeup; a negative result means the loop broke, which is
            // reported like losing the whole server.
            const bool iterated = pa_mainloop_iterate(loop_, 1, nullptr) >= 0;
            if (stopping_.load()) return;
            const auto lost = iterated ? lostSide() : firstSide();
            if (!lost) continue;
            // The port stops before Lost is called, and pump returns, so Lost fires at most once
            // per opening.
            port_.setRunning(false);
            pulseSoundCardLogInfo("the sound server ended the " + roleText(*lost) +
                    " stream: " + pa_strerror(pa_context_errno(context_)));
            if (lost_) lost_(*lost);
            return;
        }
    }

    // The server failing us as a whole is told as the first side the card opens.
    core::DeviceRole firstSide() const {
        return playbackOnly_ ? core::DeviceRole::playback : core::DeviceRole::capture;
    }

    std::optional<core::DeviceRole> lostSide() const {
        // The context failing is told as the whole server; otherwise capture is checked before
        // playback.
        if (pa_context_get_state(context_) != PA_CONTEXT_READY) return firstSide();
        if (!playbackOnly_ && pa_stream_get_state(record_) != PA_STREAM_READY) return core::DeviceRole::capture;
        if (pa_stream_get_state(playback_) != PA_STREAM_READY) return core::DeviceRole::playback;
        return std::nullopt;
    }

    // Runs the loop until `done` holds; false when closed, out of time or the loop broke.
    template <class Done>
    bool runUntil(Done done) {
        // The poll timeout is the time left in microseconds, so a wait with no events still ends
        // at the deadline.
        const auto deadline = Clock::now() + kSettleWait;
        while (!done()) {
            const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
            if (stopping_.load() || left <= 0us) return false;
            if (pa_mainloop_prepare(loop_, static_cast<int>(left.count())) < 0 ||
                pa_mainloop_poll(loop_) < 0 || pa_mainloop_dispatch(loop_) < 0)
                return false;
        }
        return true;
    }

    // Prefers the device the server actually connected; falls back to the requested name, which is
    // empty for the default.
    static std::string nameOf(pa_stream* stream, const std::string& asked) {
        const char* name = pa_stream_get_device_name(stream);
        return name != nullptr ? name : asked;
    }

    DevicePort& port_;
    // Refers to the owner's Lost; the owner destroys its Opening before its own members, so it
    // outlives every use here.
    const Lost& lost_;
    const bool playbackOnly_;
    const std::string source_;
    const std::string sink_;
    const Opened opened_;
    pa_mainloop* loop_;
    pa_context* context_ = nullptr;
    pa_stream* record_ = nullptr;
    pa_stream* playback_ = nullptr;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

PulseSoundCard::PulseSoundCard(std::shared_ptr<DevicePort> port, Lost lost, Sides sides)
    : port_(std::move(port)), lost_(std::move(lost)), sides_(sides) {}

PulseSoundCard::~PulseSoundCard() {
    close();
}

// Closing first joins any earlier Opening's thread, so two never run together; the outcome comes
// later, on the new thread, through opened.
void PulseSoundCard::open(std::string source, std::string sink, Opened opened) {
    close();
    opening_ =
        std::make_unique<Opening>(*port_, lost_, sides_, std::move(source), std::move(sink), std::move(opened));
}

// Resetting joins the worker; setRunning(false) is repeated so the port reads idle even when
// nothing was open.
void PulseSoundCard::close() {
    opening_.reset();
    port_->setRunning(false);
}

}  // namespace kelvane::sip
