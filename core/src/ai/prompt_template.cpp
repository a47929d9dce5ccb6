/*
 * Maps the prompt-template enums to and from their stored texts, answers small questions about a
 * template, and builds the shipped templates from the language's "prompts" content list. textOf
 * and valueOf pair each text with an enum value by its index in the table, so each table's order
 * must follow its enum's order. shippedTemplate depends on shippedTemplates and rebuilds the whole
 * list for every lookup.
 */
#include "kelvane/core/ai/prompt_template.h"

#include "kelvane/core/catalogues/content.h"
#include "model_text.h"
#include "placeholder_walk.h"
#include "kelvane/core/settings/group_json.h"

namespace kelvane::core {
namespace {

using group_json::stringAt;
using model_text::textOf;
using model_text::valueOf;

// Position matters here: each text belongs to the enum value at the same index, so reordering a
// table changes what stored texts mean.
constexpr std::array<std::string_view, 13> kTemplateKindTexts = {
    "summary",   "super_summary", "action_items", "topics", "entities", "categorise", "tags",
    "red_flags", "translation",   "qa",           "score",  "custom",   "realtime"};
constexpr std::array<std::string_view, 9> kTemplateShapeTexts = {"plain", "list", "labels", "score",  "rubric",
                                                         "flags", "qa",   "json",   "moments"};
constexpr std::array<std::string_view, 3> kLanguageTexts = {"as_spoken", "interface", "fixed"};
constexpr std::array<std::string_view, 4> kRealtimeTexts = {"subtitles", "prompt", "translate", "knowledge"};
constexpr std::array<std::string_view, 3> kTurnTexts = {"provider", "silence", "manual"};

}  // namespace

std::string_view toString(ArtifactKind kind) {
    // Passes "custom", entry 11, as the fallback text; the other conversions below fall back to
    // their table's first entry.
    return textOf(kTemplateKindTexts, kind, kTemplateKindTexts[11]);
}
std::string_view toString(AnswerShape shape) {
    return textOf(kTemplateShapeTexts, shape, kTemplateShapeTexts[0]);
}
std::string_view toString(LanguagePolicy policy) {
    return textOf(kLanguageTexts, policy, kLanguageTexts[0]);
}
std::string_view toString(RealtimeMode mode) {
    return textOf(kRealtimeTexts, mode, kRealtimeTexts[0]);
}
std::string_view toString(TurnPolicy policy) {
    return textOf(kTurnTexts, policy, kTurnTexts[0]);
}

std::optional<ArtifactKind> parseArtifactKind(std::string_view text) {
    return valueOf<ArtifactKind>(kTemplateKindTexts, text);
}
std::optional<AnswerShape> parseAnswerShape(std::string_view text) {
    return valueOf<AnswerShape>(kTemplateShapeTexts, text);
}
std::optional<LanguagePolicy> parseLanguagePolicy(std::string_view text) {
    return valueOf<LanguagePolicy>(kLanguageTexts, text);
}
std::optional<RealtimeMode> parseRealtimeMode(std::string_view text) {
    return valueOf<RealtimeMode>(kRealtimeTexts, text);
}
std::optional<TurnPolicy> parseTurnPolicy(std::string_view text) {
    return valueOf<TurnPolicy>(kTurnTexts, text);
}

bool isRealtime(const PromptTemplate& prompt) {
    return prompt.kind == ArtifactKind::realtime;
}

// A model is not wanted only for a realtime template with an empty body, which runs as subtitles,
// as modeFor shows. Every other template wants one, and that includes a realtime template that has
// a body.
bool wantsAModel(const PromptTemplate& prompt) {
    return !(isRealtime(prompt) && prompt.body.empty());
}

RealtimeMode modeFor(const PromptTemplate& prompt) {
    // The mode comes from the body alone and not from the template's realtimeMode field: an empty
    // body gives subtitles and any body gives prompt.
    return prompt.body.empty() ? RealtimeMode::subtitles : RealtimeMode::prompt;
}

bool asksAQuestion(const PromptTemplate& prompt) {
    bool asks = false;
    // The text callback ignores plain text. The name callback returns false once it sees
    // "question". Because asks is reassigned on every call, it ends true only if that call is the
    // last one the walk makes.
    placeholder_walk::walk(
        prompt.body, [](std::string_view) {},
        [&asks](std::string_view name) {
            asks = name == "question";
            return !asks;
        });
    return asks;
}

bool isStructured(AnswerShape shape) {
    return shape != AnswerShape::plain;
}

std::vector<PromptTemplate> shippedTemplates(std::string_view language) {
    std::vector<PromptTemplate> templates;
    // Entries are dropped without notice when they are not objects, or when they lack a code, a
    // known kind or a known shape.
    for (const auto& element : content::listOf(language, "prompts")) {
        if (!element.is_object()) continue;
        const auto kind = parseArtifactKind(stringAt(element, "kind"));
        const auto shape = parseAnswerShape(stringAt(element, "shape"));
        std::string code = stringAt(element, "code");
        if (code.empty() || !kind || !shape) continue;

        PromptTemplate shipped;
        shipped.code = std::move(code);
        shipped.name = stringAt(element, "name");
        shipped.kind = *kind;
        shipped.shape = *shape;
        shipped.system = stringAt(element, "system");
        shipped.body = stringAt(element, "body");
        group_json::readEnum(element, "languagePolicy", parseLanguagePolicy, shipped.languagePolicy);
        shipped.language = stringAt(element, "language");
        // The content keys differ from the field names: "model" fills providerId and, below,
        // "recogniser" fills asrProviderId.
        shipped.providerId = stringAt(element, "model");
        group_json::readBool(element, "enabled", shipped.enabled);
        // instructions keeps its default unless readStrings yields a list.
        if (auto instructions = group_json::readStrings(element, "instructions"))
            shipped.instructions = std::move(*instructions);
        group_json::readEnum(element, "realtimeMode", parseRealtimeMode, shipped.realtimeMode);
        group_json::readBool(element, "realtimeNear", shipped.realtimeNear);
        shipped.asrProviderId = stringAt(element, "recogniser");
        group_json::readEnum(element, "turnPolicy", parseTurnPolicy, shipped.turnPolicy);
        shipped.builtIn = true;
        // position counts accepted entries only, so a skipped entry leaves no gap, and the first
        // kept template gets 0.
        shipped.position = static_cast<std::int32_t>(templates.size());
        templates.push_back(std::move(shipped));
    }
    return templates;
}

std::optional<PromptTemplate> shippedTemplate(std::string_view code, std::string_view language) {
    // Builds every shipped template for the language and returns the first whose code matches, so
    // a duplicate code in the content hides the later copies. Moving out is fine because the list
    // is a temporary.
    for (PromptTemplate& shipped : shippedTemplates(language))
        if (shipped.code == code) return std::move(shipped);
    return std::nullopt;
}

}  // namespace kelvane::core
