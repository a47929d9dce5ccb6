/*
 * Lists the tunable settings, called knobs, for each provider type, each with a name, a value kind
 * and a fallback text. Recogniser and chat-model lists are built from small shared blocks, and
 * knobsFor picks one list by provider kind. knobIn and knobValue look a name up in such a list,
 * and knobValue lets a stored parameter override the knob's fallback.
 */
#include "kelvane/core/ai/provider_knobs.h"

#include <algorithm>

namespace kelvane::core {
namespace {

using Knobs = std::vector<ProviderKnob>;

// The three builders differ only in the two trailing flags: own sets both false, sentFlag sets the
// first true, and sentClearable sets both true.
ProviderKnob own(std::string name, KnobKind kind, std::string fallback) {
    return {std::move(name), kind, std::move(fallback), false, false};
}

ProviderKnob sentFlag(std::string name, std::string fallback) {
    return {std::move(name), KnobKind::flag, std::move(fallback), true, false};
}

ProviderKnob sentClearable(std::string name, KnobKind kind, std::string fallback) {
    return {std::move(name), kind, std::move(fallback), true, true};
}

void append(Knobs& to, const Knobs& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// When the live prompter ends a reply; ends every recogniser's list.
Knobs turnBlock() {
    return {own("turn_idle_ms", KnobKind::number, "2500"), own("turn_join_ms", KnobKind::number, "3000"),
            own("turn_longest_words", KnobKind::number, "50")};
}

// What a recogniser takes in one request, and how many requests at once.
Knobs fileLimits(std::string bytes, std::string concurrent, std::string duration = "0") {
    return {own("max_bytes", KnobKind::number, std::move(bytes)),
            own("max_duration", KnobKind::number, std::move(duration)),
            own("max_concurrent", KnobKind::number, std::move(concurrent))};
}

ProviderKnob turnGap() {
    return own("turn_gap_ms", KnobKind::number, "1500");
}

// Each known type lists its own sent knobs first, then the file limits and the turn block.
// elevenlabs, speechmatics and xai add turn_gap_ms after that, and yandex ends with its operations
// address. Type names are matched exactly, and an unknown type gets only the turn block.
Knobs recognisers(std::string_view type) {
    Knobs knobs;
    if (type == "deepgram") {
        knobs = {sentFlag("multichannel", "true"), sentFlag("diarisation", "true")};
        append(knobs, fileLimits("2147483648", "2"));
        append(knobs, turnBlock());
    } else if (type == "elevenlabs") {
        knobs = {sentFlag("diarisation", "true")};
        append(knobs, fileLimits("1073741824", "2"));
        append(knobs, turnBlock());
        knobs.push_back(turnGap());
    } else if (type == "speechmatics") {
        knobs = {sentFlag("diarisation", "true")};
        append(knobs, fileLimits("4294967296", "2"));
        append(knobs, turnBlock());
        knobs.push_back(turnGap());
        knobs.push_back(sentClearable("operating_point", KnobKind::text, ""));
    } else if (type == "xai") {
        knobs = {sentFlag("multichannel", "true"), sentFlag("diarisation", "true"), sentFlag("format", "true")};
        append(knobs, fileLimits("500000000", "2"));
        append(knobs, turnBlock());
        knobs.push_back(turnGap());
    } else if (type == "yandex") {
        knobs = {sentClearable("folder_id", KnobKind::text, ""), sentFlag("text_normalization", "true")};
        // This is the only recogniser given a non-zero max_duration fallback, passed as the third
        // argument; the others keep the default "0".
        append(knobs, fileLimits("45000000", "2", "14400"));
        append(knobs, turnBlock());
        knobs.push_back(own("operations_url", KnobKind::text, std::string(kYandexOperationsAddress)));
    } else if (type == "openai") {
        knobs = {sentFlag("word_timestamps", "true"), sentFlag("multichannel", "false"),
                 sentFlag("diarisation", "false")};
        append(knobs, fileLimits("26214400", "1"));
        append(knobs, turnBlock());
    } else {
        knobs = turnBlock();
    }
    return knobs;
}

// The OpenAI-shaped chat list, which xAI and Yandex share with their own window.
Knobs openAiChat(std::string contextTokens) {
    return {sentClearable("temperature", KnobKind::decimal, "0"),
            sentClearable("max_output", KnobKind::number, "4096"), sentFlag("json_mode", "true"),
            own("context_tokens", KnobKind::number, std::move(contextTokens)),
            own("max_concurrent", KnobKind::number, "2")};
}

Knobs chatModels(std::string_view type) {
    if (type == "anthropic")
        return {sentClearable("temperature", KnobKind::decimal, "0"),
                {"max_output", KnobKind::number, "8192", true, false},
                own("context_tokens", KnobKind::number, "200000"),
                own("max_concurrent", KnobKind::number, "2")};
    if (type == "openai") return openAiChat("8192");
    if (type == "xai") return openAiChat("256000");
    if (type == "yandex") {
        Knobs knobs = {sentClearable("folder_id", KnobKind::text, "")};
        append(knobs, openAiChat("32000"));
        return knobs;
    }
    // An unknown chat type gets no knobs at all, while an unknown recogniser still gets the turn
    // block.
    return {};
}

}  // namespace

std::vector<ProviderKnob> knobsFor(ProviderKind kind, std::string_view type) {
    // Any kind other than llm is treated as a recogniser.
    return kind == ProviderKind::llm ? chatModels(type) : recognisers(type);
}

bool isKnob(const std::vector<ProviderKnob>& knobs, std::string_view name) {
    return knobIn(knobs, name).has_value();
}

// Returns a copy of the first knob with exactly that name.
std::optional<ProviderKnob> knobIn(const std::vector<ProviderKnob>& knobs, std::string_view name) {
    const auto found =
        std::find_if(knobs.begin(), knobs.end(), [&](const ProviderKnob& k) { return k.name == name; });
    if (found == knobs.end()) return std::nullopt;
    return *found;
}

// Lookup order: the first stored parameter with that name wins, even when its value is empty. Next
// comes the knob's fallback, then an empty string when the name is not a knob. For example, with
// no stored "max_concurrent" and the openai recogniser knobs, the result is "1".
std::string knobValue(const Parameters& params, const std::vector<ProviderKnob>& knobs,
                      std::string_view name) {
    for (const auto& [stored, value] : params)
        if (stored == name) return value;
    if (const auto knob = knobIn(knobs, name)) return knob->fallback;
    return {};
}

}  // namespace kelvane::core
