#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/ai/provider_config.h"
#include "kelvane/core/recording/consent.h"
#include "kelvane/core/speech/streaming.h"

// The speech recogniser types this system knows. Type names are compared byte for byte, case-sensitively.
namespace kelvane::core {

// The types that stream, and the types that transcribe stored files: the same eleven, each list in the
// order the providers editor offers them. Built once; concurrent first calls are safe.
const std::vector<std::string>& streamingTypes();
const std::vector<std::string>& transcribingTypes();
bool canStreamType(std::string_view type);
bool canTranscribeType(std::string_view type);

// "vosk", "whisper-live", "riva": servers on the user's own machine.
bool runsOnThisMachine(std::string_view type);

// The model ids known for a type, for streaming (`live`) or for files; none for an unknown type.
std::vector<std::string> knownModels(std::string_view type, bool live);
// Whether a model id names a live model: it holds "realtime" or "live" in any letter case.
bool listensLive(std::string_view model);
// The model a new provider of the type starts with; empty where the server or service lists its own.
std::string preferredModelFor(std::string_view type, bool live);

// The default live model and streaming base address of a type; empty when none.
std::string_view liveModelFor(std::string_view type);
std::string_view liveAddressFor(std::string_view type);

// One streaming region of a service.
struct LiveRegion {
    std::string_view name;
    std::string_view address;
    std::string_view countries;  // two-letter codes in capitals, blank-separated; empty for the catch-all

    bool operator==(const LiveRegion&) const = default;
};

// Only "speechmatics" is reached by region.
std::vector<LiveRegion> liveRegionsFor(std::string_view type);
// The address of the first region listing the country code (exact match), else of the catch-all region;
// empty for a type without regions.
std::string_view liveAddressHere(std::string_view type, std::string_view country);

enum class PromptingRefused : std::int32_t { none = 0, nobodyWasTold = 1 };
// "" for none, "nobody-was-told" otherwise.
std::string_view toString(PromptingRefused refused);
// Whether the live prompter may listen under the conversation's consent posture: not while a posture that
// tells the far side (announce, tone, or one this build does not know) has not told it yet.
PromptingRefused promptingAllowed(ConsentPosture posture, bool told);

enum class RecogniserChoice : std::int32_t { chosen = 0, unavailable = 1, noRecogniser = 2 };

struct ChosenRecogniser {
    const ProviderConfig* provider = nullptr;  // inside the list given; null when none was chosen
    RecogniserChoice choice = RecogniserChoice::noRecogniser;
};

// The provider the live prompter listens with. A named provider (by id) is the only candidate; otherwise the
// realtime default, the default, then any, each the first usable one in the list. Usable: enabled and
// accepted; an empty `accepts` accepts what can stream in this build. `accepts` is called at most once per
// provider and step.
ChosenRecogniser recogniserForPrompter(const std::vector<ProviderConfig>& providers, std::string_view named,
                                       const std::function<bool(const ProviderConfig&)>& accepts);

// The wire format to feed a streaming recogniser: the encoding of the first format we can produce (pcm16 or
// mulaw), at the requested rate when listed, else that first format; nothing when only opus is offered.
std::optional<AsrWireFormat> wireFor(const StreamingCapabilities& capabilities, std::uint32_t sampleRate);

}  // namespace kelvane::core
