/*
 * Runs one streaming recognition call against SpeechKit v3 over a gRPC transport, and passes its
 * results to a sink. The constructor opens the call and writes the session options. The transport
 * then drives opened(), message() and closed(); opened() enables send(), while drain() half-closes
 * the call and finish() reports the final result. All shared flags, the kept turns and the logged
 * names sit under lock_. Every call into the sink is made after the lock is released. Audio is
 * accepted only once the options are written and the server has answered, and never after the
 * session has finished.
 */
#include "streaming/yandex_session.h"

#include <algorithm>

#include "kelvane/core/runtime/logging.h"
#include "kelvane/http/providers/endpoint_knob.h"
#include "kelvane/http/streaming/streaming_helpers.h"
#include "kelvane/http/streaming/speechkit_messages.h"

namespace kelvane::http::yandex {
namespace {

using core::AsrStatus;
using core::LogLevel;
using std::chrono::milliseconds;

constexpr std::string_view kYandexSessionSource = "realtime";
// SpeechKit's public gRPC address, for endpoints that name none.
constexpr std::string_view kYandexSessionPublicAddress = "https://stt.api.cloud.yandex.net:443";
constexpr std::string_view kMethod = "/speechkit.stt.v3.Recognizer/RecognizeStreaming";

void yandexSessionLog(LogLevel level, std::string_view message) {
    core::Logger::instance().log(level, kYandexSessionSource, message);
}

// Maps standard gRPC status codes: 3 (INVALID_ARGUMENT) and 12 (UNIMPLEMENTED) give unsupported, 7
// and 16 give unauthorised, and 8 and 14 give unavailable. Any unlisted code, such as 13, gives
// failed.
AsrStatus statusFor(int code) {
    switch (code) {
        case 0: return AsrStatus::ok;
        case 1: return AsrStatus::cancelled;
        case 3:
        case 12: return AsrStatus::unsupported;
        case 4: return AsrStatus::timeout;
        case 7:
        case 16: return AsrStatus::unauthorised;
        case 8:
        case 14: return AsrStatus::unavailable;
        default: return AsrStatus::failed;
    }
}

// Adds the text to the list when it is new; true then.
bool firstTime(std::vector<std::string>& seen, const std::string& text) {
    // A linear scan. These lists hold one entry per distinct shape or remark, so each one is
    // logged only once per session.
    if (std::find(seen.begin(), seen.end(), text) != seen.end()) return false;
    seen.push_back(text);
    return true;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> YandexSession::metadataFor(const core::AsrEndpoint& endpoint) {
    std::vector<std::pair<std::string, std::string>> metadata;
    if (!endpoint.secret.empty()) {
        // An "auth" setting of exactly "iam" sends the secret as a Bearer token; any other value
        // sends it as an API key. Without a secret, no authorization entry is sent at all.
        const bool identityToken = endpointKnob(endpoint, "auth") == "iam";
        metadata.emplace_back("authorization", (identityToken ? "Bearer " : "Api-Key ") + endpoint.secret);
    }
    if (std::string folder = endpointKnob(endpoint, "folder_id"); !folder.empty())
        metadata.emplace_back("x-folder-id", std::move(folder));
    return metadata;
}

YandexSession::YandexSession(core::IGrpcTransport& transport, const core::AsrEndpoint& endpoint,
                             const core::StreamingOptions& options, core::IStreamingAsrSink& sink,
                             core::CancelPredicate cancelled)
    : sink_(sink), options_(options), cancelled_(std::move(cancelled)), model_(endpoint.model) {
    core::IGrpcTransport::Call call;
    call.address = endpoint.address.empty() ? std::string(kYandexSessionPublicAddress) : endpoint.address;
    call.path = kMethod;
    call.metadata = metadataFor(endpoint);
    const std::string first = sessionOptions(endpoint, options_);
    // Held while the call starts, so the transport's first events wait until the stream is known and the
    // session options are queued.
    std::lock_guard hold(lock_);
    // open may return no stream. optionsWritten_ then stays false, so send() and listening() keep
    // refusing.
    stream_ = transport.open(call, *this);
    optionsWritten_ = stream_ && stream_->write(first);
}

YandexSession::~YandexSession() {
    std::unique_ptr<core::IGrpcStream> stream;
    {
        std::lock_guard hold(lock_);
        stream = std::move(stream_);
    }
    // Outside the lock: ending the stream waits for its thread, which may be waiting for the lock.
    stream.reset();
    // Runs after the stream is gone. If closed() has already finished the session this does
    // nothing; otherwise the sink is told it was cancelled.
    finish(AsrStatus::cancelled, "closed from here");
}

bool YandexSession::send(milliseconds at, std::span<const std::int16_t> samples) {
    // The cancel predicate is asked before taking the lock, so a cancelled caller never waits on
    // it.
    if (cancelled_ && cancelled_()) return false;
    std::lock_guard hold(lock_);
    if (!stream_ || !optionsWritten_ || !answered_ || finished_) return false;
    // The latest send time is kept as the amount of audio reported by finish().
    latest_ = std::max(latest_, at);
    const std::string chunk =
        audioChunk({reinterpret_cast<const char*>(samples.data()), samples.size_bytes()});
    // Under the lock, so two sends never interleave their messages.
    return stream_->write(chunk);
}

// The flag makes only the first call half-close the stream.
void YandexSession::drain() {
    core::IGrpcStream* stream = nullptr;
    {
        std::lock_guard hold(lock_);
        if (!stream_ || drained_) return;
        drained_ = true;
        stream = stream_.get();
    }
    stream->writesDone();
}

bool YandexSession::listening() const {
    std::lock_guard hold(lock_);
    return stream_ && optionsWritten_ && answered_ && !finished_;
}

void YandexSession::opened() {
    bool tell = false;
    {
        std::lock_guard hold(lock_);
        answered_ = true;
        // The sink hears listening only if the options already went out and the session has not
        // ended.
        tell = stream_ && optionsWritten_ && !finished_;
    }
    if (tell) sink_.listening();
}

void YandexSession::message(std::string_view body) {
    const Heard heard = readResponse(body);
    if (core::Logger::instance().level() == LogLevel::trace) {
        std::string line = std::string(core::toString(options_.voice)) + " yandex ← " + heard.shape;
        if (!heard.text.empty()) line += ": " + heard.text;
        if (heard.refines) line += " (refines " + std::to_string(*heard.refines) + ")";
        yandexSessionLog(LogLevel::trace, line);
    }
    // Each unknown shape is warned about once, then ignored.
    if (!heard.understood) {
        std::lock_guard hold(lock_);
        if (firstTime(shapesReported_, heard.shape))
            yandexSessionLog(LogLevel::warning,
                "yandex: nothing in this adapter reads a message of shape '" + heard.shape + "' — the protocol may have moved");
        return;
    }
    core::AsrTurn turn;
    {
        std::lock_guard hold(lock_);
        if (!heard.remark.empty() && firstTime(remarksLogged_, heard.remark))
            yandexSessionLog(LogLevel::info, "yandex remarked, and went on: " + heard.remark);
        // A final that refines an earlier one reuses that final's number; any other final takes
        // the next number. E.g. finals 0 and 1 arrive, then one refining 0 arrives and replaces
        // turn 0.
        if (heard.final) {
            // A final without text still uses up its number.
            turn.key = heard.refines ? static_cast<std::uint32_t>(*heard.refines) : nextFinal_++;
        }
        // The final's number is taken before this early return, so numbering stays aligned with
        // the server even for empty finals.
        if (heard.text.empty() || finished_) return;
    }
    if (heard.partial && !heard.final) {
        core::AsrPartial partial;
        partial.voice = options_.voice;
        partial.start = milliseconds{heard.start};
        partial.end = milliseconds{heard.end};
        partial.text = heard.text;
        partial.words = heard.words;
        sink_.partial(partial);
        return;
    }
    turn.voice = options_.voice;
    turn.start = milliseconds{heard.start};
    turn.end = milliseconds{heard.end};
    turn.text = heard.text;
    turn.words = heard.words;
    turn.confidence = heard.confidence;
    turn.language = heard.language;
    {
        std::lock_guard hold(lock_);
        // A refinement overwrites the kept turn in place, so turns keep the order in which they
        // first arrived.
        auto kept = std::find_if(turns_.begin(), turns_.end(),
                                 [&](const core::AsrTurn& one) { return one.key == turn.key; });
        if (kept != turns_.end()) {
            *kept = turn;
        } else {
            turns_.push_back(turn);
        }
    }
    sink_.turn(turn);
}

void YandexSession::closed(int code, std::string_view message) {
    finish(statusFor(code), std::string(message));
}

void YandexSession::finish(AsrStatus status, std::string sentence) {
    core::AsrResult result;
    {
        std::lock_guard hold(lock_);
        // Only the first call reports, so a close from the server and the destructor never both
        // reach the sink.
        if (finished_) return;
        finished_ = true;
        result.status = status;
        result.error = std::move(sentence);
        result.language = options_.language;
        result.audioMs = latest_.count();
        result.model = model_;
        result.segments = streaming::segmentsOf(turns_);
    }
    sink_.finished(result);
}

}  // namespace kelvane::http::yandex
