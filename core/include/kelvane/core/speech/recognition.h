#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvane::core {

// Whose audio a line or a recogniser request carries.
enum class Voice : std::int32_t { near = 0, far = 1, mixed = 2, stem = 3 };

// "near", "far", "mixed", "stem"; any other value gives "mixed".
std::string_view toString(Voice voice);
// The voice text of a line: "stem:" and the name for a stem, the plain text otherwise.
std::string voiceText(Voice voice, std::string_view name);
// Reads a voice text back, exactly as voiceText writes it; "stem" and "stem:" alone give nothing.
std::optional<std::pair<Voice, std::string>> parseVoice(std::string_view text);

// The outcome of a recogniser call.
enum class AsrStatus : std::int32_t {
    ok = 0,
    unauthorised = 1,
    unsupported = 2,
    tooLarge = 3,
    unavailable = 4,
    timeout = 5,
    malformed = 6,
    cancelled = 7,
    failed = 8,
};

// "ok", "unauthorised", "unsupported", "too-large", "unavailable", "timeout", "malformed", "cancelled";
// "failed" for every other value.
std::string_view toString(AsrStatus status);
// Only "unavailable" and "timeout" may succeed when asked again.
bool worthRetrying(AsrStatus status);

using NamedValues = std::vector<std::pair<std::string, std::string>>;

// How to reach one recogniser.
struct AsrEndpoint {
    std::string address;
    std::string secret;
    std::string model;  // empty lets the recogniser choose
    std::string region;
    NamedValues params;  // knobs and extra service parameters, in configured order
    std::int64_t timeoutSeconds = 1200;

    bool operator==(const AsrEndpoint&) const = default;
};

struct AsrOptions {
    std::string language;  // empty: the recogniser detects it
    bool diarise = false;
    bool words = true;

    bool operator==(const AsrOptions&) const = default;
};

// One request's piece of audio.
struct AsrInput {
    std::filesystem::path path;
    std::string format = "audio/mpeg";
    Voice voice = Voice::mixed;
    std::string name;                  // a stem's name
    std::chrono::milliseconds at{0};    // where the piece begins in the recording; added to the answer's times
    std::chrono::milliseconds from{0};  // where the piece begins in its file
    std::chrono::milliseconds length{0};
    std::optional<std::uint32_t> channel;  // the one channel to send; none sends all
    std::uint32_t channels = 1;
    std::vector<Voice> voices;  // per channel of a multichannel request
    bool prepare = false;       // the file must be cut or reduced before it is sent

    bool operator==(const AsrInput&) const = default;
};

// What a file recogniser accepts.
struct AsrCapabilities {
    bool multichannel = false;
    bool diarisation = false;
    bool wordTimestamps = false;
    bool takesLanguage = true;
    bool tellsLanguage = true;
    std::vector<std::string> formats{"audio/mpeg"};  // MIME types in order of preference
    std::uint64_t maxBytes = 0;                      // 0: no limit
    std::chrono::seconds maxSeconds{0};              // 0: no limit
    std::int32_t maxConcurrent = 1;
    bool timed = true;  // false: the answer is text without times

    bool operator==(const AsrCapabilities&) const = default;
};

struct AsrWord {
    std::chrono::milliseconds start{0};
    std::chrono::milliseconds end{0};
    std::string text;
    double confidence = 0;

    bool operator==(const AsrWord&) const = default;
};

// Times are in the piece's own time: 0 is the start of the piece sent.
struct AsrSegment {
    std::chrono::milliseconds start{0};
    std::chrono::milliseconds end{0};
    std::string text;
    std::optional<std::int32_t> channel;
    std::string speaker;  // empty without diarisation
    double confidence = 0;
    std::vector<AsrWord> words;

    bool operator==(const AsrSegment&) const = default;
};

// A recogniser's answer to one request. A failure has only the status and the error set.
struct AsrResult {
    AsrStatus status = AsrStatus::ok;
    std::string error;
    std::string language;
    std::vector<AsrSegment> segments;
    std::string raw;  // the service's answer as received
    std::int64_t audioMs = 0;
    std::int64_t costMicros = 0;  // millionths of the currency unit
    std::string model;
    NamedValues notes;  // request settings the recogniser changed to get an answer, with the value it used
    bool timed = true;

    bool operator==(const AsrResult&) const = default;
};

struct AsrProbe {
    bool ok = false;
    AsrStatus status = AsrStatus::ok;
    std::string message;  // empty when ok
    std::vector<std::string> models;

    bool operator==(const AsrProbe&) const = default;
};

struct AsrRun {
    AsrInput input;
    AsrResult result;

    bool operator==(const AsrRun&) const = default;
};

// Audio made ready for one request.
struct PreparedAudio {
    std::filesystem::path path;  // empty when nothing could be made
    bool temporary = false;      // the caller removes it after the request
    std::string error;

    bool operator==(const PreparedAudio&) const = default;
};

// A stretch of speech found in a recording.
struct SpeechSpan {
    std::optional<std::uint32_t> channel;
    std::chrono::milliseconds start{0};
    std::chrono::milliseconds end{0};

    std::chrono::milliseconds length() const { return end > start ? end - start : std::chrono::milliseconds{0}; }

    bool operator==(const SpeechSpan&) const = default;
};

enum class AsrAnswerShape : std::int32_t { standard = 0, speakers = 1, textOnly = 2 };

// OpenAI's "gpt-" models answer with speakers when their name says "diarize", else with text alone;
// every other pair answers with timed segments.
AsrAnswerShape answerShapeFor(std::string_view type, std::string_view model);
bool timesComeBack(AsrAnswerShape shape);
// The longest audio one request may carry; 0 when the model has no limit of its own.
std::chrono::seconds longestAtOnceFor(std::string_view type, std::string_view model);

using CancelPredicate = std::function<bool()>;

// A speech-to-text service for stored audio. Every failure is a status in the result, never an exception.
class IAsrProvider {
public:
    virtual ~IAsrProvider() = default;
    virtual std::string_view type() const = 0;
    virtual AsrCapabilities capabilities(const AsrEndpoint& endpoint) const = 0;
    // Blocks until the answer, the time-out or the cancel.
    virtual AsrResult transcribe(const AsrEndpoint& endpoint, const AsrInput& input, const AsrOptions& options,
                                 const CancelPredicate& cancelled) = 0;
    virtual AsrProbe probe(const AsrEndpoint& endpoint) = 0;
};

}  // namespace kelvane::core
