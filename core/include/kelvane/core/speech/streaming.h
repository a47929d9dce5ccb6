#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/speech/recognition.h"

namespace kelvane::core {

// How a turn or a line ended.
enum class TurnBoundary : std::uint32_t { provider = 0, silence = 1, ours = 2, overlong = 3 };
// "provider", "silence", "ours", "overlong"; "unknown" for every other value.
std::string_view toString(TurnBoundary boundary);

// A settled stretch of speech of one voice from a streaming recogniser.
struct AsrTurn {
    Voice voice = Voice::far;
    std::chrono::milliseconds start{0};  // 0: not given
    std::chrono::milliseconds end{0};
    std::string text;
    std::vector<AsrWord> words;
    double confidence = 0;
    std::string language;
    std::string translation;
    TurnBoundary boundary = TurnBoundary::provider;
    // A later turn of the same voice with the same key revises the earlier one.
    std::optional<std::uint32_t> key;

    bool operator==(const AsrTurn&) const = default;
};

// An unsettled result.
struct AsrPartial {
    Voice voice = Voice::far;
    std::chrono::milliseconds start{0};  // 0: not given
    std::chrono::milliseconds end{0};
    std::string text;
    std::vector<AsrWord> words;

    bool operator==(const AsrPartial&) const = default;
};

enum class AsrEncoding : std::int32_t { pcm16 = 0, mulaw = 1, opus = 2 };
// "pcm16", "mulaw", "opus"; "pcm16" for every other value.
std::string_view toString(AsrEncoding encoding);

struct AsrWireFormat {
    AsrEncoding encoding = AsrEncoding::pcm16;
    std::uint32_t sampleRate = 16000;
    std::uint32_t channels = 1;

    bool operator==(const AsrWireFormat&) const = default;
};

// What a streaming recogniser accepts. The fields without a comment of their own are set by each
// recogniser for readers outside speech recognition.
struct StreamingCapabilities {
    bool marksTurns = false;     // ends turns by itself
    bool takesTurnEnds = false;  // accepts turnEnded
    bool translates = false;     // into the options' translateTo
    bool live = true;
    bool takesLanguage = true;
    bool tellsLanguage = false;        // turns say which language was heard
    std::vector<std::string> languages;  // empty: not listed
    std::vector<AsrWireFormat> formats{AsrWireFormat{}};  // in order of preference
    bool formatsFlag = false;
    std::uint64_t formatsCount = 0;
    bool diarisation = false;
    bool diarisationFlag = false;
    // When above 0, the audio reader gathers at least this much audio before each send.
    std::chrono::milliseconds shortestSend{0};

    bool operator==(const StreamingCapabilities&) const = default;
};

struct StreamingOptions {
    std::string language;
    std::string translateTo;  // only for recognisers that translate
    Voice voice = Voice::far;
    AsrWireFormat wire;
    bool words = true;
    bool diarise = false;
    NamedValues params;
    std::chrono::milliseconds turnGap{0};  // the silence that ends a turn; 0: the service's own

    bool operator==(const StreamingOptions&) const = default;
};

// Receives a session's results, from the session's own threads; calls must not block for long.
class IStreamingAsrSink {
public:
    virtual ~IStreamingAsrSink() = default;
    virtual void listening() = 0;
    virtual void partial(const AsrPartial& partial) = 0;
    virtual void turn(const AsrTurn& turn) = 0;
    // Audio of that length at that moment of the session was lost on the way.
    virtual void gap(std::chrono::milliseconds at, std::chrono::milliseconds length) = 0;
    virtual void spent(std::int64_t costMicros) = 0;
    // Once per session.
    virtual void finished(const AsrResult& result) = 0;
};

// One open streaming recognition; destroying it closes it.
class IStreamingAsrSession {
public:
    virtual ~IStreamingAsrSession() = default;
    // False when the session does not take the samples.
    virtual bool send(std::chrono::milliseconds at, std::span<const std::int16_t> samples) = 0;
    // No more audio will come; the sink's finished follows.
    virtual void drain() = 0;
    virtual void turnEnded() {}
    virtual bool listening() const = 0;
};

class IStreamingAsr {
public:
    virtual ~IStreamingAsr() = default;
    virtual std::string_view type() const = 0;
    virtual StreamingCapabilities capabilities(const AsrEndpoint& endpoint) const = 0;
    // Empty when no session could be opened; the sink outlives the session.
    virtual std::unique_ptr<IStreamingAsrSession> open(const AsrEndpoint& endpoint, const StreamingOptions& options,
                                                       IStreamingAsrSink& sink,
                                                       const CancelPredicate& cancelled) = 0;
    virtual AsrProbe probe(const AsrEndpoint& endpoint) = 0;
};

}  // namespace kelvane::core
