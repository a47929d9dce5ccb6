/*
 * Converts voices and recogniser statuses to their text names, and reads a voice back from its
 * text. It also answers small questions about a recogniser from its type and model strings. A stem
 * voice carries a name after a "stem:" prefix, while the other voices are bare words. Only an
 * "openai" type with a "gpt-" model gets a non-standard answer shape and a nonzero longest-at-once
 * length of 1380 seconds.
 */
#include "kelvane/core/speech/recognition.h"

namespace kelvane::core {

std::string_view toString(Voice voice) {
    switch (voice) {
        case Voice::near: return "near";
        case Voice::far: return "far";
        case Voice::stem: return "stem";
        // Any voice not named above, mixed included, reads as "mixed".
        default: return "mixed";
    }
}

std::string voiceText(Voice voice, std::string_view name) {
    // The name is used only for a stem: stem with "bob" gives "stem:bob", while near with "bob"
    // gives just "near".
    if (voice == Voice::stem) return "stem:" + std::string(name);
    return std::string(toString(voice));
}

std::optional<std::pair<Voice, std::string>> parseVoice(std::string_view text) {
    // Stem is left out of this loop because its text always carries a name after the prefix.
    for (const Voice voice : {Voice::near, Voice::far, Voice::mixed})
        if (text == toString(voice)) return std::pair{voice, std::string()};
    constexpr std::string_view stem = "stem:";
    // At least one character must follow the prefix, so a bare "stem:" gives nullopt.
    if (text.size() > stem.size() && text.starts_with(stem))
        return std::pair{Voice::stem, std::string(text.substr(stem.size()))};
    return std::nullopt;
}

std::string_view toString(AsrStatus status) {
    switch (status) {
        case AsrStatus::ok: return "ok";
        case AsrStatus::unauthorised: return "unauthorised";
        case AsrStatus::unsupported: return "unsupported";
        case AsrStatus::tooLarge: return "too-large";
        case AsrStatus::unavailable: return "unavailable";
        case AsrStatus::timeout: return "timeout";
        case AsrStatus::malformed: return "malformed";
        case AsrStatus::cancelled: return "cancelled";
        default: return "failed";
    }
}

bool worthRetrying(AsrStatus status) {
    // Only these two statuses are treated as passing; every other failure is final.
    return status == AsrStatus::unavailable || status == AsrStatus::timeout;
}

namespace {

bool isOpenAiGpt(std::string_view type, std::string_view model) {
    return type == "openai" && model.starts_with("gpt-");
}

}  // namespace

AsrAnswerShape answerShapeFor(std::string_view type, std::string_view model) {
    if (!isOpenAiGpt(type, model)) return AsrAnswerShape::standard;
    // A gpt- model whose name contains "diarize" answers with speakers, and any other gpt- model
    // answers with text only.
    return model.find("diarize") != std::string_view::npos ? AsrAnswerShape::speakers : AsrAnswerShape::textOnly;
}

bool timesComeBack(AsrAnswerShape shape) {
    // Both the standard and speaker shapes carry times; only text-only does not.
    return shape != AsrAnswerShape::textOnly;
}

std::chrono::seconds longestAtOnceFor(std::string_view type, std::string_view model) {
    return std::chrono::seconds{isOpenAiGpt(type, model) ? 1380 : 0};
}

}  // namespace kelvane::core
