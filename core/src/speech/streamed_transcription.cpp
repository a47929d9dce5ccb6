/*
 * Offers a streaming recogniser as a one-shot file transcriber. transcribe decodes the whole
 * recording, opens a session and sends 200 ms chunks no faster than eight times real time, pausing
 * while the session is not listening. It then drains the session and waits for the final result up
 * to the endpoint's timeout. A Collected sink gathers the session's callbacks under a mutex and
 * wakes the waiting call when finished arrives. capabilities, probe and transcribe each build a
 * fresh recogniser from the factory.
 */
#include "kelvane/core/speech/streamed_transcription.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <span>
#include <thread>

#include "kelvane/core/speech/recogniser_catalogue.h"

namespace kelvane::core {
namespace {

using std::chrono::milliseconds;

// Polling interval for pacing, listening and the final wait.
constexpr milliseconds kNap{20};
// How long one chunk may wait for a session that is not listening.
constexpr milliseconds kLongestDeaf{30000};
constexpr std::int64_t kFasterThanLife = 8;
constexpr std::chrono::seconds kCentury{3155760000};

AsrResult failure(AsrStatus status, std::string error) {
    AsrResult result;
    result.status = status;
    result.error = std::move(error);
    return result;
}

// What one session reports, gathered for the waiting call.
class Collected final : public IStreamingAsrSink {
public:
    // The session's own `listening` is what the sending asks.
    void listening() override {}
    void partial(const AsrPartial&) override {}
    void turn(const AsrTurn&) override {}
    // Sums the length of every gap the session reports; any nonzero total later sets the result's
    // error.
    void gap(milliseconds, milliseconds length) override {
        std::lock_guard hold(lock_);
        lost_ += length;
    }
    // Only the latest cost is kept.
    void spent(std::int64_t costMicros) override {
        std::lock_guard hold(lock_);
        spent_ = costMicros;
    }
    void finished(const AsrResult& result) override {
        {
            std::lock_guard hold(lock_);
            result_ = result;
            // The session's reported cost fills in only when the result carries none.
            if (result_->costMicros == 0 && spent_) result_->costMicros = *spent_;
        }
        // Notified after the lock is released.
        done_.notify_all();
    }

    // Waits at most `longest` for the result.
    std::optional<AsrResult> waitFor(milliseconds longest) {
        std::unique_lock hold(lock_);
        // The predicate guards against spurious wake-ups. On timeout this returns nullopt, and
        // once set the result is returned to every later call.
        done_.wait_for(hold, longest, [this] { return result_.has_value(); });
        return result_;
    }
    milliseconds lost() {
        std::lock_guard hold(lock_);
        return lost_;
    }

private:
    std::mutex lock_;
    std::condition_variable done_;
    milliseconds lost_{0};
    std::optional<std::int64_t> spent_;
    std::optional<AsrResult> result_;
};

}  // namespace

StreamedTranscription::StreamedTranscription(std::string type, RecogniserFactory factory, SampleReader reader,
                                             SteadyClock clock)
    : type_(std::move(type)), factory_(std::move(factory)), reader_(std::move(reader)), clock_(std::move(clock)) {}

std::string_view StreamedTranscription::type() const {
    return type_;
}

std::chrono::steady_clock::time_point StreamedTranscription::now() const {
    // An injected clock replaces the steady clock when one is given.
    return clock_ ? clock_() : std::chrono::steady_clock::now();
}

AsrCapabilities StreamedTranscription::capabilities(const AsrEndpoint& endpoint) const {
    AsrCapabilities capabilities;
    if (factory_) {
        if (const auto recogniser = factory_()) {
            // Streaming capabilities are copied only when the factory yields a recogniser; the
            // fields below are set the same either way.
            const StreamingCapabilities streaming = recogniser->capabilities(endpoint);
            capabilities.diarisation = streaming.diarisation;
            capabilities.takesLanguage = streaming.takesLanguage;
            capabilities.tellsLanguage = streaming.tellsLanguage;
            capabilities.wordTimestamps = true;
        }
    }
    capabilities.multichannel = false;
    capabilities.formats = {"audio/mpeg"};
    capabilities.maxBytes = 0;
    capabilities.maxSeconds = std::chrono::seconds{0};
    capabilities.maxConcurrent = 1;
    capabilities.timed = true;
    return capabilities;
}

AsrProbe StreamedTranscription::probe(const AsrEndpoint& endpoint) {
    if (factory_) {
        if (const auto recogniser = factory_()) return recogniser->probe(endpoint);
    }
    AsrProbe probe;
    probe.ok = false;
    probe.status = AsrStatus::unsupported;
    probe.message = "this build has no adapter for " + type_;
    return probe;
}

AsrResult StreamedTranscription::transcribe(const AsrEndpoint& endpoint, const AsrInput& input,
                                            const AsrOptions& options, const CancelPredicate& cancelled) {
    // Checks run from cheapest to costliest, so no recogniser is built for an endpoint without an
    // address.
    if (endpoint.address.empty()) return failure(AsrStatus::unsupported, "this provider has no address");
    if (!factory_ || !reader_) return failure(AsrStatus::unsupported, "this build cannot stream a recording");
    // Destroyed after the session, which the sink outlives.
    const std::unique_ptr<IStreamingAsr> recogniser = factory_();
    if (!recogniser) return failure(AsrStatus::unsupported, "this build has no adapter for " + type_);
    const StreamingCapabilities streaming = recogniser->capabilities(endpoint);
    const std::optional<AsrWireFormat> wire = wireFor(streaming, 16000);
    if (!wire) return failure(AsrStatus::unsupported, "this recogniser takes no format this build makes");
    std::vector<std::int16_t> samples;
    // The recording is decoded at the sample rate of the chosen wire format.
    if (!reader_(input.path, wire->sampleRate, samples))
        return failure(AsrStatus::failed, "this recording could not be decoded");
    if (samples.empty()) return failure(AsrStatus::failed, "this recording held no audio");

    StreamingOptions streamingOptions;
    streamingOptions.language = options.language;
    streamingOptions.voice = input.voice;
    streamingOptions.wire = *wire;
    streamingOptions.words = options.words;
    // Diarisation is asked for only if requested and the recogniser supports it.
    streamingOptions.diarise = options.diarise && streaming.diarisation;
    streamingOptions.params = endpoint.params;
    const auto isCancelled = [&] { return cancelled && cancelled(); };

    Collected sink;
    std::unique_ptr<IStreamingAsrSession> session = recogniser->open(endpoint, streamingOptions, sink, cancelled);
    if (!session) return failure(AsrStatus::unavailable, "this recogniser would not open a session");

    // A rate or channel count of 0 would never move on.
    const std::uint64_t rate = std::max<std::uint32_t>(wire->sampleRate, 1);
    const std::uint64_t channels = std::max<std::uint32_t>(wire->channels, 1);
    // 200 ms of interleaved samples: 3200 at 16000 Hz mono, or 6400 in stereo.
    const std::uint64_t chunk = std::max<std::uint64_t>(rate * 200 / 1000 * channels, 1);
    const auto started = now();
    for (std::uint64_t sent = 0; sent < samples.size(); sent += chunk) {
        if (isCancelled()) return failure(AsrStatus::cancelled, "cancelled");
        // Media time of this chunk's start, e.g. sample 6400 at 16000 Hz mono is 400 ms.
        const milliseconds at{static_cast<std::int64_t>(sent * 1000 / rate / channels)};
        // At most eight times faster than the audio itself.
        while (now() - started < at / kFasterThanLife) {
            // A chunk at 4000 ms is held until 500 ms have passed since sending began.
            std::this_thread::sleep_for(kNap);
            if (isCancelled()) return failure(AsrStatus::cancelled, "cancelled");
        }
        const auto deafSince = now();
        // A session that stops listening is waited on for up to 30 s per chunk before the call
        // fails.
        while (!session->listening()) {
            if (isCancelled()) return failure(AsrStatus::cancelled, "cancelled");
            if (now() - deafSince >= kLongestDeaf)
                return failure(AsrStatus::unavailable, "this recogniser stopped taking audio part way through");
            std::this_thread::sleep_for(kNap);
        }
        // The last chunk may be shorter than the rest.
        const std::size_t count = std::min<std::uint64_t>(chunk, samples.size() - sent);
        session->send(at, std::span<const std::int16_t>(samples.data() + sent, count));
    }
    // Called once, after the last chunk and before waiting for the result.
    session->drain();

    // Held to a century, so the deadline cannot overflow the clock.
    const auto deadline =
        now() + std::chrono::seconds{std::clamp<std::int64_t>(endpoint.timeoutSeconds, 0, kCentury.count())};
    std::optional<AsrResult> result;
    for (;;) {
        // Waits in short slices so cancellation and the deadline are checked even if no result
        // arrives.
        result = sink.waitFor(kNap);
        if (result || isCancelled() || now() >= deadline) break;
    }
    if (!result) {
        // Cancellation wins over the deadline when both apply.
        if (isCancelled()) return failure(AsrStatus::cancelled, "cancelled");
        return failure(AsrStatus::unavailable, "this recogniser did not finish inside its deadline");
    }
    // The status is left as it was; only the error text marks the loss.
    if (sink.lost() > milliseconds{0}) result->error = "audio was lost while streaming this recording to the recogniser";
    // Falls back to the endpoint's model when the answer names none.
    if (result->model.empty()) result->model = endpoint.model;
    return std::move(*result);
}

}  // namespace kelvane::core
