/*
 * Holds fixed tables of recogniser types, their file and live models, live base addresses and
 * regional addresses, and answers lookups on them. recogniserForPrompter picks the provider a
 * prompter streams from, either by explicit id or by falling through default markers.
 * promptingAllowed gates prompting on consent. wireFor picks an audio format the service offers
 * that this code can produce.
 */
#include "kelvane/core/speech/recogniser_catalogue.h"

#include <algorithm>
#include <array>

namespace kelvane::core {
namespace {

// Per type, the models for file transcription and for live streaming. An empty list means none are
// listed.
struct Models {
    std::string_view type;
    std::vector<std::string_view> files;
    std::vector<std::string_view> live;
};

const std::vector<Models>& modelTable() {
    static const std::vector<Models> table = {
        {"deepgram",
         {"nova-3", "nova-2", "nova-2-phonecall", "flux-general-multi", "flux-general-en"},
         {"nova-3", "nova-2", "nova-2-phonecall", "flux-general-multi", "flux-general-en"}},
        {"openai", {}, {"gpt-live-transcribe"}},
        {"speechmatics", {"standard", "enhanced", "melia-1"}, {"standard", "enhanced", "melia-1"}},
        {"assemblyai", {"universal-3-5-pro", "universal-2"}, {}},
        {"xai",
         {"grok-voice-transcribe-2.0", "grok-voice-transcribe-1.0"},
         {"grok-voice-transcribe-2.0", "grok-voice-transcribe-1.0"}},
        {"yandex", {"general", "deferred-general"}, {"general"}},
        {"elevenlabs", {}, {"scribe_v2_realtime"}},
        {"soniox", {}, {"stt-rt-v5"}},
    };
    return table;
}

// Null means an unknown type, which differs from a known type with an empty list.
const std::vector<std::string_view>* modelsOf(std::string_view type, bool live) {
    for (const Models& models : modelTable())
        if (models.type == type) return live ? &models.live : &models.files;
    return nullptr;
}

struct Named {
    std::string_view type;
    std::string_view value;
};

// Base addresses; the streaming layer adds each service's path.
constexpr std::array kLiveAddresses{
    Named{"deepgram", "wss://api.deepgram.com"},
    Named{"openai", "wss://api.openai.com"},
    Named{"elevenlabs", "wss://api.elevenlabs.io"},
    Named{"xai", "wss://api.x.ai"},
    Named{"soniox", "wss://stt-rt.soniox.com"},
    Named{"assemblyai", "wss://streaming.assemblyai.com"},
    // Its streaming recognition is gRPC over TLS.
    Named{"yandex", "https://stt.api.cloud.yandex.net:443"},
};

// One live model per type, apart from the lists in modelTable. "whisper-live" has an entry here
// only.
constexpr std::array kLiveModels{
    Named{"openai", "gpt-live-transcribe"},
    Named{"soniox", "stt-rt-v5"},
    Named{"elevenlabs", "scribe_v2_realtime"},
    Named{"xai", "grok-voice-transcribe-2.0"},
    Named{"whisper-live", "small"},
};

// An empty country list marks the fallback region.
constexpr std::array kSpeechmaticsRegions{
    LiveRegion{"global", "wss://global.rt.speechmatics.com", ""},
    LiveRegion{
        "eu", "wss://eu.rt.speechmatics.com",
        "AT BE BG HR CY CZ DK EE FI FR DE GR HU IE IT LV LT LU MT NL PL PT RO SK SI ES SE GB CH NO IS LI"},
    LiveRegion{"us", "wss://us.rt.speechmatics.com", "US CA MX BR AR CL CO PE"},
    LiveRegion{"au", "wss://au.rt.speechmatics.com", "AU NZ SG MY ID PH TH VN JP KR IN"},
};

template <std::size_t N>
std::string_view lookUp(const std::array<Named, N>& table, std::string_view type) {
    for (const Named& entry : table)
        if (entry.type == type) return entry.value;
    return {};
}

bool recogniserCatalogueContains(const std::vector<std::string>& types, std::string_view type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

// Exact, case-sensitive match against codes separated by single blanks. "US CA MX" lists "CA" but
// not "C". An empty code is refused, since doubled blanks would yield empty tokens.
bool lists(std::string_view countries, std::string_view code) {
    if (code.empty()) return false;
    std::size_t from = 0;
    while (from <= countries.size()) {
        const std::size_t blank = countries.find(' ', from);
        const std::size_t end = blank == std::string_view::npos ? countries.size() : blank;
        if (countries.substr(from, end - from) == code) return true;
        if (blank == std::string_view::npos) break;
        from = blank + 1;
    }
    return false;
}

// ASCII only, and unlike std::tolower it does not depend on the locale.
char recogniserCatalogueLowered(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

const std::vector<std::string>& streamingTypes() {
    static const std::vector<std::string> types = {"xai",          "elevenlabs",   "deepgram",   "openai",
                                                   "speechmatics", "soniox",       "assemblyai", "yandex",
                                                   "vosk",         "whisper-live", "riva"};
    return types;
}

const std::vector<std::string>& transcribingTypes() {
    static const std::vector<std::string> types = {"openai", "deepgram",   "elevenlabs", "speechmatics",
                                                   "xai",    "yandex",     "vosk",       "whisper-live",
                                                   "riva",   "assemblyai", "soniox"};
    return types;
}

bool canStreamType(std::string_view type) {
    return recogniserCatalogueContains(streamingTypes(), type);
}

bool canTranscribeType(std::string_view type) {
    return recogniserCatalogueContains(transcribingTypes(), type);
}

bool runsOnThisMachine(std::string_view type) {
    return type == "vosk" || type == "whisper-live" || type == "riva";
}

std::vector<std::string> knownModels(std::string_view type, bool live) {
    const auto* models = modelsOf(type, live);
    if (!models) return {};
    // Copies the views into owned strings.
    return {models->begin(), models->end()};
}

// Case-insensitive substring test. "GPT-Live-Transcribe" and "scribe_v2_realtime" pass, "nova-3"
// does not.
bool listensLive(std::string_view model) {
    std::string folded(model);
    std::transform(folded.begin(), folded.end(), folded.begin(), recogniserCatalogueLowered);
    return folded.find("realtime") != std::string::npos || folded.find("live") != std::string::npos;
}

// The first listed model is preferred. Deepgram live gives "nova-3", and AssemblyAI live gives
// empty because its list is empty.
std::string preferredModelFor(std::string_view type, bool live) {
    // These list their models themselves: the local server, or the service's own model list.
    if (runsOnThisMachine(type) || type == "openai") return {};
    const auto* models = modelsOf(type, live);
    if (!models || models->empty()) return {};
    return std::string(models->front());
}

std::string_view liveModelFor(std::string_view type) {
    return lookUp(kLiveModels, type);
}

std::string_view liveAddressFor(std::string_view type) {
    return lookUp(kLiveAddresses, type);
}

std::vector<LiveRegion> liveRegionsFor(std::string_view type) {
    if (type != "speechmatics") return {};
    return {kSpeechmaticsRegions.begin(), kSpeechmaticsRegions.end()};
}

// The region listing the country wins, and the region with no countries is the fallback. For
// speechmatics, "DE" gives the eu address and "ZA" the global one. Other types give empty.
std::string_view liveAddressHere(std::string_view type, std::string_view country) {
    const std::vector<LiveRegion> regions = liveRegionsFor(type);
    for (const LiveRegion& region : regions)
        if (lists(region.countries, country)) return region.address;
    for (const LiveRegion& region : regions)
        if (region.countries.empty()) return region.address;
    return {};
}

std::string_view toString(PromptingRefused refused) {
    return refused == PromptingRefused::none ? std::string_view() : std::string_view("nobody-was-told");
}

// When told is true, every posture is allowed.
PromptingRefused promptingAllowed(ConsentPosture posture, bool told) {
    // Only the postures known not to tell anybody may go ahead untold; an unknown one fails closed.
    if (told || posture == ConsentPosture::confirm || posture == ConsentPosture::silent)
        return PromptingRefused::none;
    return PromptingRefused::nobodyWasTold;
}

// A named id either is usable or yields unavailable, with no fallback. Without a name, three
// passes in turn take the first usable provider marked realtime default, then default, then any.
// Without accepts, usable means enabled and able to stream.
ChosenRecogniser recogniserForPrompter(const std::vector<ProviderConfig>& providers, std::string_view named,
                                       const std::function<bool(const ProviderConfig&)>& accepts) {
    // Each provider is judged once and the verdict kept, however many steps look at it.
    std::vector<std::optional<bool>> judged(providers.size());
    const auto usable = [&](std::size_t i) {
        if (!judged[i]) {
            const ProviderConfig& provider = providers[i];
            judged[i] = provider.enabled && (accepts ? accepts(provider) : canStreamType(provider.type));
        }
        return *judged[i];
    };
    if (!named.empty()) {
        for (std::size_t i = 0; i < providers.size(); ++i) {
            if (providers[i].id != named) continue;
            if (usable(i)) return {&providers[i], RecogniserChoice::chosen};
            // The first provider with the id decides; later duplicates are ignored.
            break;
        }
        return {nullptr, RecogniserChoice::unavailable};
    }
    const std::array<std::function<bool(const ProviderConfig&)>, 3> steps{
        [](const ProviderConfig& p) { return p.isRealtimeDefault; },
        [](const ProviderConfig& p) { return p.isDefault; },
        [](const ProviderConfig&) { return true; },
    };
    for (const auto& marked : steps)
        for (std::size_t i = 0; i < providers.size(); ++i)
            if (marked(providers[i]) && usable(i)) return {&providers[i], RecogniserChoice::chosen};
    return {nullptr, RecogniserChoice::noRecogniser};
}

// Takes the first pcm16 or mulaw format, then prefers that encoding at the requested rate, else
// keeps the first. From opus 48k, mulaw 8k, pcm16 16k and mulaw 16k, a request for 16000 gives
// mulaw 16k.
std::optional<AsrWireFormat> wireFor(const StreamingCapabilities& capabilities, std::uint32_t sampleRate) {
    // We produce pcm16 and mulaw, never opus.
    const auto first = std::find_if(
        capabilities.formats.begin(), capabilities.formats.end(),
        [](const auto& f) { return f.encoding == AsrEncoding::pcm16 || f.encoding == AsrEncoding::mulaw; });
    if (first == capabilities.formats.end()) return std::nullopt;
    for (auto it = first; it != capabilities.formats.end(); ++it)
        if (it->encoding == first->encoding && it->sampleRate == sampleRate) return *it;
    return *first;
}

}  // namespace kelvane::core
