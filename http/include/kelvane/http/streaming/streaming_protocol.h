#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/speech/recognition.h"
#include "kelvane/core/speech/streaming.h"

namespace kelvane::http {

// What one message from a streaming service amounted to; the session delivers it.
struct StreamingHeard {
    std::vector<core::AsrPartial> partials;
    std::vector<core::AsrTurn> turns;          // delivered before the partials of the same message
    std::optional<std::int64_t> spent;         // the session's cost so far, in millionths
    std::optional<core::AsrStatus> failure;    // the stream failed: the session ends with this and `message`
    std::string message;                       // the service's words for a failure or a remark
    bool finished = false;                     // the service ended the stream
    bool understood = false;                   // the adapter knows this shape
    std::string shape;                         // the message's kind as the service names it
    bool ready = false;                        // the service takes audio now
    bool remark = false;                       // `message` is worth one log line, and the stream goes on
};

// What differs between the WebSocket speech services. One adapter serves one session; only `read` and
// `readBinary` may change it.
class IStreamingProtocol {
public:
    using Messages = std::vector<std::string>;

    virtual ~IStreamingProtocol() = default;
    virtual std::string_view type() const = 0;
    virtual core::StreamingCapabilities capabilities(const core::AsrEndpoint& endpoint) const = 0;
    virtual std::string address(const core::AsrEndpoint& endpoint, const core::StreamingOptions& options) const = 0;
    // Added to the opening handshake.
    virtual core::NamedValues headers(const core::AsrEndpoint&) const { return {}; }
    // Text messages sent, in order, every time the socket opens.
    virtual Messages opening(const core::AsrEndpoint&, const core::StreamingOptions&) const { return {}; }
    virtual bool closingIsBinary() const { return false; }
    // Messages that end the stream, given how many audio messages this session sent.
    virtual Messages closing(std::uint64_t) const { return {}; }
    // Text messages that tell the service a turn has ended.
    virtual Messages endOfTurn() const { return {}; }
    // Audio as binary frames of raw samples; otherwise as text frames made by wrapAudio.
    virtual bool audioIsBinary() const { return true; }
    // Audio waits until the service says it is ready.
    virtual bool waitsToBeTold() const { return false; }
    // The text frame carrying the samples (little-endian 16-bit values as they lie in memory); an empty
    // frame is never sent.
    virtual std::string wrapAudio(std::span<const std::uint8_t>) const { return {}; }
    virtual void read(std::string_view message, StreamingHeard& heard) = 0;
    virtual void readBinary(std::span<const std::uint8_t>, StreamingHeard&) {}
};

}  // namespace kelvane::http
