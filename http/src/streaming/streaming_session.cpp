/*
 * Runs one streaming recognition over a websocket. An IStreamingProtocol adapter supplies the
 * address, headers, opening and closing messages, audio framing and message reading. The client
 * calls send, turnEnded and drain, and the socket calls opened, text, binary, reconnecting and
 * closed. Both sides share flags, counters and kept turns under lock_, while sockets are used
 * outside it. deliver passes what the adapter read on to the sink, and finish runs at most once,
 * handing the sink one result built from the kept turns.
 */
#include "kelvane/http/streaming/streaming_session.h"

#include "kelvane/core/runtime/logging.h"
#include "kelvane/http/streaming/streaming_helpers.h"
#include "streaming/error_texts.h"

#include <algorithm>

namespace kelvane::http {
namespace {

using core::AsrStatus;
using core::LogLevel;
using core::WebSocketStatus;
using std::chrono::milliseconds;

// Logger source name for every line this session writes.
constexpr std::string_view kSource = "realtime";
// The longest part of a message, in bytes, that a trace line shows.
constexpr std::size_t kTraceBytes = 4096;

void log(LogLevel level, std::string_view message) {
    core::Logger::instance().log(level, kSource, message);
}

// Keeps a multi-line message on one log line.
std::string spacedLines(std::string_view text) {
    std::string out(text);
    std::replace(out.begin(), out.end(), '\n', ' ');
    std::replace(out.begin(), out.end(), '\r', ' ');
    return out;
}

// Both a dropped and an unreachable socket become unavailable; any status not listed becomes
// failed.
AsrStatus finishedWith(WebSocketStatus status) {
    switch (status) {
        case WebSocketStatus::ok: return AsrStatus::ok;
        case WebSocketStatus::unauthorised: return AsrStatus::unauthorised;
        case WebSocketStatus::unreachable:
        case WebSocketStatus::dropped: return AsrStatus::unavailable;
        case WebSocketStatus::refused: return AsrStatus::unsupported;
        case WebSocketStatus::timeout: return AsrStatus::timeout;
        case WebSocketStatus::cancelled: return AsrStatus::cancelled;
        default: return AsrStatus::failed;
    }
}

// A zero time counts as unset. If the latest audio time is 4200 ms, a partial with end 0 gets end
// 4200, and one with start 0 gets the start of the current turn.
template <typename Item>
void fillTimes(Item& item, core::Voice voice, milliseconds latestAudio, milliseconds turnStart) {
    item.voice = voice;
    if (item.end == milliseconds{0}) item.end = latestAudio;
    if (item.start == milliseconds{0}) item.start = turnStart;
}

bool contains(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

}  // namespace

// The socket's URL and headers come from the adapter and the secret is passed beside them. Only
// the redacted form of the endpoint is logged.
StreamingSession::StreamingSession(core::IWebSocketFactory& factory, std::unique_ptr<IStreamingProtocol> adapter,
                                   const core::AsrEndpoint& endpoint, core::StreamingOptions options,
                                   core::IStreamingAsrSink& sink, std::function<bool()> cancelled)
    : adapter_(std::move(adapter)),
      endpoint_(endpoint),
      options_(std::move(options)),
      sink_(sink),
      cancelled_(std::move(cancelled)),
      type_(adapter_->type()) {
    core::WebSocketEndpoint socketEndpoint;
    socketEndpoint.url = adapter_->address(endpoint_, options_);
    socketEndpoint.headers = adapter_->headers(endpoint_);
    socketEndpoint.secret = endpoint_.secret;
    log(LogLevel::info, type_ + ": opening " + socketEndpoint.redacted() + " at " +
                            std::to_string(options_.wire.sampleRate) + " Hz " +
                            std::string(core::toString(options_.wire.encoding)) + ", " +
                            std::string(core::toString(options_.voice)));
    // Held while connecting, so the client's first events wait until the socket is known.
    std::lock_guard hold(lock_);
    socket_ = factory.connect(socketEndpoint, *this);
}

// The socket is taken out under the lock and closed outside it, so socket callbacks that need the
// lock during the close are not held up. finish then reports cancelled only if nothing finished
// the session before.
StreamingSession::~StreamingSession() {
    std::unique_ptr<core::IWebSocket> socket;
    {
        std::lock_guard hold(lock_);
        socket = std::move(socket_);
    }
    if (socket) {
        socket->close(milliseconds{500});
        socket.reset();
    }
    finish(AsrStatus::cancelled, "the session was closed");
}

// The pointer is read under the lock but used after the lock is released.
core::IWebSocket* StreamingSession::currentSocket() const {
    std::lock_guard hold(lock_);
    return socket_.get();
}

// Does nothing below trace level. A longer message is cut to its first 4096 bytes, with its full
// size noted.
void StreamingSession::trace(std::string_view arrow, std::string_view message) const {
    if (core::Logger::instance().level() != LogLevel::trace) return;
    std::string line = type_ + " " + std::string(arrow) + " ";
    if (message.size() > kTraceBytes) {
        line += spacedLines(message.substr(0, kTraceBytes));
        line += "… (" + std::to_string(message.size()) + " bytes)";
    } else {
        line += spacedLines(message);
    }
    log(LogLevel::trace, line);
}

void StreamingSession::sendMessages(core::IWebSocket& socket, const IStreamingProtocol::Messages& messages,
                                    bool binary) const {
    // Binary messages are not traced.
    for (const std::string& message : messages) {
        if (binary) {
            socket.sendBinary({reinterpret_cast<const std::uint8_t*>(message.data()), message.size()});
        } else {
            trace("→", message);
            socket.sendText(message);
        }
    }
}

// Empty input succeeds without sending anything. The call fails when cancelled, finished, not yet
// open or without a socket. latestAudio_ only moves forward, so samples passed out of order do not
// pull it back. While the adapter waits to be told the recogniser is ready, samples are accepted
// but neither sent nor kept, and the hold is logged once.
bool StreamingSession::send(milliseconds at, std::span<const std::int16_t> samples) {
    if (samples.empty()) return true;
    if (cancelled_ && cancelled_()) return false;
    core::IWebSocket* socket = nullptr;
    {
        std::lock_guard hold(lock_);
        if (finished_ || !open_ || !socket_) return false;
        socket = socket_.get();
        latestAudio_ = std::max(latestAudio_, at);
        if (adapter_->waitsToBeTold() && !ready_) {
            if (!heldBack_) {
                heldBack_ = true;
                log(LogLevel::debug, type_ + ": holding audio back until the recogniser says it is ready");
            }
            return true;
        }
    }
    // The samples go out as their bytes in memory order.
    const std::span<const std::uint8_t> bytes{reinterpret_cast<const std::uint8_t*>(samples.data()),
                                              samples.size_bytes()};
    bool sent = false;
    if (adapter_->audioIsBinary()) {
        sent = socket->sendBinary(bytes);
    } else {
        // frame_ is reused across calls, keeping its capacity from block to block.
        frame_ = adapter_->wrapAudio(bytes);
        sent = !frame_.empty() && socket->sendText(frame_);
    }
    // audioSent_ counts only blocks that reached the socket; drain hands that count to the
    // adapter's closing messages.
    if (!sent) return false;
    std::lock_guard hold(lock_);
    ++audioSent_;
    return true;
}

// The new turn starts at the latest audio time, which fillTimes uses for items with no start of
// their own.
void StreamingSession::turnEnded() {
    core::IWebSocket* socket = nullptr;
    {
        std::lock_guard hold(lock_);
        if (finished_) return;
        turnStart_ = latestAudio_;
        socket = socket_.get();
    }
    if (socket != nullptr && socket->isOpen()) sendMessages(*socket, adapter_->endOfTurn(), false);
}

// Sends the closing messages, then waits up to 600 ms for one of three things: the session
// finishing, the socket closing while draining, or a new turn beyond those kept before the
// closing. It then finishes with ok, unless something finished the session first, and closes the
// socket.
void StreamingSession::drain() {
    core::IWebSocket* socket = nullptr;
    {
        std::lock_guard hold(lock_);
        if (finished_) return;
        socket = socket_.get();
    }
    std::size_t counted = 0;
    if (socket != nullptr && socket->isOpen()) {
        std::uint64_t sent = 0;
        {
            std::lock_guard hold(lock_);
            sent = audioSent_;
            // When the socket was not open, counted stays 0, so any turn already kept ends the
            // wait at once.
            counted = turns_.size();
            // draining_ makes reconnecting treat a close from the service as the session's end
            // instead of a dropped line.
            draining_ = true;
        }
        sendMessages(*socket, adapter_->closing(sent), adapter_->closingIsBinary());
    }
    {
        std::unique_lock hold(lock_);
        changed_.wait_for(hold, milliseconds{600},
                          [&] { return finished_ || endedWhileDraining_ || turns_.size() > counted; });
        if (finished_) return;
    }
    finish(AsrStatus::ok, "");
    // Also stops a socket that is waiting to connect again after the service closed.
    if (socket != nullptr) socket->close(milliseconds{500});
}

bool StreamingSession::listening() const {
    std::lock_guard hold(lock_);
    return open_ && !finished_;
}

// open_ is set before the opening messages go out. Sending stops at the first message that fails,
// and the sink hears listening either way.
void StreamingSession::opened() {
    core::IWebSocket* socket = nullptr;
    {
        std::lock_guard hold(lock_);
        if (finished_) return;
        open_ = true;
        socket = socket_.get();
    }
    if (socket != nullptr) {
        for (const std::string& message : adapter_->opening(endpoint_, options_)) {
            trace("→", message);
            if (!socket->sendText(message)) break;
        }
    }
    sink_.listening();
}

// A message the adapter did not understand is read again for error text. If that reading finds a
// failure, the session fails with that text.
void StreamingSession::text(std::string_view message) {
    trace("←", message);
    StreamingHeard heard;
    adapter_->read(message, heard);
    if (!heard.understood) {
        streaming::ErrorReading reading = streaming::readErrorText(message, heard.shape);
        if (!reading.text.empty()) heard.message = std::move(reading.text);
        if (reading.failure) heard.failure = AsrStatus::failed;
    }
    deliver(heard);
}

void StreamingSession::binary(std::span<const std::uint8_t> message) {
    if (core::Logger::instance().level() == LogLevel::trace)
        trace("←", "(binary, " + std::to_string(message.size()) + " bytes)");
    StreamingHeard heard;
    adapter_->readBinary(message, heard);
    deliver(heard);
}

// Shape counts, remarks and unread shapes are recorded and logged even after the session has
// finished; everything else stops there, so a finished session's sink hears nothing from here.
// Sink calls run outside the lock: turns first, then partials, then cost. A failure finishes the
// session and closes the socket at once; finished alone finishes it with ok.
void StreamingSession::deliver(StreamingHeard& heard) {
    {
        std::lock_guard hold(lock_);
        // Shape counts are kept in the order the shapes were first seen.
        const std::string shape = heard.shape.empty() ? "(unnamed)" : heard.shape;
        auto counted = std::find_if(shapeCounts_.begin(), shapeCounts_.end(),
                                    [&](const auto& entry) { return entry.first == shape; });
        if (counted == shapeCounts_.end()) {
            shapeCounts_.emplace_back(shape, 1);
        } else {
            ++counted->second;
        }
        // Each distinct remark is logged once per session.
        if (heard.remark && !heard.message.empty() && !contains(remarks_, heard.message)) {
            remarks_.push_back(heard.message);
            log(LogLevel::info, type_ + " remarked, and went on: " + heard.message);
        }
        // Each unread shape is warned about once, and the quoted message is cut to 240 bytes.
        if (!heard.understood && !contains(loggedShapes_, heard.shape)) {
            loggedShapes_.push_back(heard.shape);
            std::string line = type_ + ": nothing in this adapter reads a message of shape '" + shape + "'";
            if (heard.message.empty()) {
                line += " — the protocol may have moved";
            } else {
                line += ". It said: " + spacedLines(std::string_view(heard.message).substr(0, 240));
            }
            log(LogLevel::warning, line);
        }
        if (finished_) return;
        if (heard.ready && !ready_) {
            ready_ = true;
            log(LogLevel::debug, type_ + ": the recogniser says it is ready for audio");
        }
        if (heard.spent) spent_ = *heard.spent;
        for (auto& partial : heard.partials) fillTimes(partial, options_.voice, latestAudio_, turnStart_);
        for (auto& turn : heard.turns) {
            fillTimes(turn, options_.voice, latestAudio_, turnStart_);
            // The next turn's default start is where this one ended.
            turnStart_ = turn.end;
            // A turn with a key replaces the kept turn with the same key, so a later version
            // overwrites the earlier one in the result. Keyless turns are always appended.
            auto same = turn.key ? std::find_if(turns_.begin(), turns_.end(),
                                                [&](const core::AsrTurn& kept) { return kept.key == turn.key; })
                                 : turns_.end();
            if (same != turns_.end()) {
                *same = turn;
            } else {
                turns_.push_back(turn);
            }
            // The first language any turn reports becomes the result's language.
            if (language_.empty() && !turn.language.empty()) language_ = turn.language;
        }
        // Wakes drain, which may be waiting for a new turn.
        if (!heard.turns.empty()) changed_.notify_all();
    }
    for (const auto& turn : heard.turns) sink_.turn(turn);
    for (const auto& partial : heard.partials) sink_.partial(partial);
    if (heard.spent) sink_.spent(*heard.spent);
    if (heard.failure) {
        finish(*heard.failure, heard.message);
        if (core::IWebSocket* socket = currentSocket()) socket->close(milliseconds{0});
    } else if (heard.finished) {
        finish(AsrStatus::ok, "");
    }
}

// Only the first call has any effect; later calls return at once. The result's language comes from
// the turns, falling back to the requested one. Its segments come from the kept turns and its
// audio length from the latest audio time. The shape tally is logged as name×count pairs, and
// sink_.finished runs outside the lock.
void StreamingSession::finish(AsrStatus status, std::string text) {
    core::AsrResult result;
    {
        std::lock_guard hold(lock_);
        if (finished_) return;
        finished_ = true;
        open_ = false;
        result.status = status;
        result.error = std::move(text);
        result.language = language_.empty() ? options_.language : language_;
        result.model = endpoint_.model;
        result.audioMs = latestAudio_.count();
        result.costMicros = spent_;
        result.segments = streaming::segmentsOf(turns_);
        if (!shapeCounts_.empty()) {
            std::string line = type_ + ": what the far end sent — ";
            for (std::size_t i = 0; i < shapeCounts_.size(); ++i) {
                if (i > 0) line += ", ";
                line += shapeCounts_[i].first + "×" + std::to_string(shapeCounts_[i].second);
            }
            log(LogLevel::debug, line);
        }
        // Wakes a drain that is still waiting.
        changed_.notify_all();
    }
    sink_.finished(result);
}

// Outside a drain, the socket is about to try again, so only a warning is logged and the session
// stays unfinished.
void StreamingSession::reconnecting(std::uint32_t attempt, milliseconds wait) {
    {
        std::lock_guard hold(lock_);
        open_ = false;
        if (!draining_) {
            log(LogLevel::warning, type_ + ": the socket went away, trying again in " + std::to_string(wait.count()) +
                                       " ms (attempt " + std::to_string(attempt) + ")");
            return;
        }
        // After the closing messages a close from the service is its last word, not a dropped line: the
        // drain finishes, so the sink hears of it before the drain returns.
        endedWhileDraining_ = true;
    }
    changed_.notify_all();
}

// finish reports the mapped status unless the session already finished, as it has after a drain or
// a failure.
void StreamingSession::closed(WebSocketStatus status, std::string_view reason) {
    {
        std::lock_guard hold(lock_);
        open_ = false;
        std::string line = type_ + ": the session ended — " + std::string(core::toString(status));
        if (!reason.empty()) line += ": " + std::string(reason);
        log(status == WebSocketStatus::ok ? LogLevel::info : LogLevel::warning, line);
    }
    finish(finishedWith(status), std::string(reason));
}

}  // namespace kelvane::http
