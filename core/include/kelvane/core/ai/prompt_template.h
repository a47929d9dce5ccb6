#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/ai/stored_lists.h"

namespace kelvane::core {

// What an answer becomes.
enum class ArtifactKind {
    summary = 0,
    superSummary = 1,
    actionItems = 2,
    topics = 3,
    entities = 4,
    categorise = 5,
    tags = 6,
    redFlags = 7,
    translation = 8,
    qa = 9,
    score = 10,
    custom = 11,
    realtime = 12,
};

// The shape an answer is asked in and read in.
enum class AnswerShape {
    plain = 0,
    list = 1,
    labels = 2,
    score = 3,
    rubric = 4,
    flags = 5,
    qa = 6,
    json = 7,
    moments = 8
};

// Which language the answer is written in.
enum class LanguagePolicy { asSpoken = 0, interface = 1, fixed = 2 };

// What a live template does.
enum class RealtimeMode { subtitles = 0, prompt = 1, translate = 2, knowledge = 3 };

// Who ends a turn of a live conversation.
enum class TurnPolicy { provider = 0, silence = 1, manual = 2 };

// The texts are snake_case ("super_summary", "as_spoken"); a value out of range prints as "custom",
// "plain", "as_spoken", "subtitles" and "provider" respectively.
std::string_view toString(ArtifactKind kind);
std::string_view toString(AnswerShape shape);
std::string_view toString(LanguagePolicy policy);
std::string_view toString(RealtimeMode mode);
std::string_view toString(TurnPolicy policy);
std::optional<ArtifactKind> parseArtifactKind(std::string_view text);
std::optional<AnswerShape> parseAnswerShape(std::string_view text);
std::optional<LanguagePolicy> parseLanguagePolicy(std::string_view text);
std::optional<RealtimeMode> parseRealtimeMode(std::string_view text);
std::optional<TurnPolicy> parseTurnPolicy(std::string_view text);

// What a model is asked about a recording or a live conversation.
struct PromptTemplate {
    std::string id;
    std::string code;  // a shipped template's stable code; empty for a hand-written one
    std::string name;
    ArtifactKind kind = ArtifactKind::custom;
    AnswerShape shape = AnswerShape::plain;
    std::string system;
    std::string body;  // placeholders between "{{" and "}}"
    LanguagePolicy languagePolicy = LanguagePolicy::interface;
    std::string language;  // for the fixed policy
    Parameters params;
    std::string providerId;                 // the chat provider chosen; empty for none
    std::vector<std::string> instructions;  // codes of instruction entries added to the system text
    RealtimeMode realtimeMode = RealtimeMode::subtitles;
    bool realtimeNear = false;  // a live template also listens to this machine's side
    std::string asrProviderId;
    TurnPolicy turnPolicy = TurnPolicy::provider;
    bool builtIn = false;
    bool enabled = true;
    std::int32_t position = 0;
    std::int32_t version = 1;
    std::chrono::system_clock::time_point createdAt{};
    std::chrono::system_clock::time_point updatedAt{};
};

// A live template, one the live prompter runs.
bool isRealtime(const PromptTemplate& prompt);
// False only for a live template without a body: subtitles alone need no chat model.
bool wantsAModel(const PromptTemplate& prompt);
// prompt when the body is not empty, else subtitles; never translate or knowledge.
RealtimeMode modeFor(const PromptTemplate& prompt);
// Whether the body holds the placeholder "question", found the way the renderer finds placeholders.
bool asksAQuestion(const PromptTemplate& prompt);
// Every shape but plain is answered in JSON.
bool isStructured(AnswerShape shape);

// The shipped templates of the content language (English when it has none), in catalogue order,
// positioned 0, 1, 2, ... and marked built in.
std::vector<PromptTemplate> shippedTemplates(std::string_view language);
// The first shipped template of the language whose code is exactly `code`.
std::optional<PromptTemplate> shippedTemplate(std::string_view code, std::string_view language);

}  // namespace kelvane::core
