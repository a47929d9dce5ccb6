#include "kelvane/core/ai/generation_plan.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "kelvane/core/ai/llm_text.h"

namespace kelvane::core {
namespace {

constexpr std::string_view kUnknownPlaceholder = "the prompt uses something that is not a placeholder: ";
constexpr std::string_view kNoRoom =
    "the model's window has no room left for a prompt once the answer is allowed for";
constexpr std::string_view kPromptTooLong =
    "the prompt is longer than the model's window before any of the conversation is added to it";
constexpr std::string_view kNothingToRead = "there is nothing to read";
constexpr std::string_view kTurnTooLong = "one turn of the conversation is longer than the model will read at once";

constexpr std::string_view kFoldText =
    "Below are answers about consecutive parts of one telephone call, in order. They are not separate calls. "
    "Produce a single answer of the same kind about the call as a whole, under the same rules the parts were "
    "answered under, including how often a thing may appear in it. Where several parts say the same thing, "
    "that is one entry and not several; where they disagree, follow the later part.";

// The window's fraction held back, in whole tokens, halves away from zero.
std::int64_t marginOf(const LlmCapabilities& capabilities, const FoldBudget& budget) {
    const double reserve = budget.reserve >= 0 ? std::min(budget.reserve, 0.5) : 0.0;  // NaN counts as 0
    return std::llround(static_cast<double>(capabilities.contextTokens) * reserve);
}

std::int64_t floorOf(const FoldBudget& budget) {
    return std::max<std::int64_t>(1, budget.answerFloor);
}

// A run of consecutive transcript lines: their numbers (from 1) and their bytes, line breaks between them.
struct Part {
    std::size_t firstLine = 0;
    std::size_t lastLine = 0;
    std::size_t begin = 0;
    std::size_t end = 0;
};

// The context with everything but the conversation's renderings, which are never copied (a long call's
// are megabytes); every other field is carried over.
PromptContext withoutConversation(const PromptContext& context) {
    PromptContext bare;
    bare.durationMs = context.durationMs;
    bare.direction = context.direction;
    bare.party = context.party;
    bare.account = context.account;
    bare.language = context.language;
    bare.reply = context.reply;
    bare.conversation = context.conversation;
    bare.categories = context.categories;
    bare.tags = context.tags;
    bare.redFlags = context.redFlags;
    bare.instructions = context.instructions;
    bare.artifacts = context.artifacts;
    bare.question = context.question;
    return bare;
}

std::int32_t lineCount(std::string_view text) {
    if (text.empty()) return 0;
    const auto breaks = std::count(text.begin(), text.end(), '\n');
    const std::int64_t count = text.back() == '\n' ? breaks : breaks + 1;
    return static_cast<std::int32_t>(std::min<std::int64_t>(count, std::numeric_limits<std::int32_t>::max()));
}

GenerationPlan failed(std::string why) {
    GenerationPlan plan;
    plan.failure = std::move(why);
    return plan;
}

std::int32_t asCount(std::size_t value) {
    return static_cast<std::int32_t>(
        std::min<std::size_t>(value, static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())));
}

}  // namespace

GenerationPlan planGeneration(const PromptTemplate& tpl, const PromptContext& context,
                              const LlmCapabilities& capabilities, std::string_view interfaceLanguage,
                              const FoldBudget& budget) {
    RenderedPrompt whole = renderPrompt(tpl, context, interfaceLanguage);
    if (!whole.invalidPlaceholders.empty())
        return failed(std::string(kUnknownPlaceholder) + whole.invalidPlaceholders.front());

    const std::int64_t room =
        std::int64_t{capabilities.contextTokens} - floorOf(budget) - marginOf(capabilities, budget);
    if (room <= 0) return failed(std::string(kNoRoom));

    if (estimateTokens(whole.messages) <= room) {
        GenerationPlan plan;
        GenerationStep step;
        step.prompt = std::move(whole);
        step.lastLine = lineCount(context.transcript);
        plan.steps.push_back(std::move(step));
        return plan;
    }

    // Every part is filled into the same context with only its own lines as the conversation.
    PromptContext part = withoutConversation(context);
    const std::int64_t roomForLines = room - estimateTokens(renderPrompt(tpl, part, interfaceLanguage).messages);
    if (roomForLines <= 0) return failed(std::string(kPromptTooLong));

    // Lines end at each line break; one at the very end starts no further line. Parts take lines greedily.
    const std::string_view transcript = context.transcript;
    std::vector<Part> parts;
    std::int64_t filled = 0;
    std::size_t number = 0;
    for (std::size_t at = 0; at < transcript.size(); ++number) {
        std::size_t end = transcript.find('\n', at);
        if (end == std::string_view::npos) end = transcript.size();
        const std::int64_t weight = estimateTokens(transcript.substr(at, end - at)) + 1;
        if (weight > roomForLines) return failed(std::string(kTurnTooLong));
        if (parts.empty() || filled + weight > roomForLines) {
            parts.push_back({number + 1, number + 1, at, end});
            filled = 0;
        }
        parts.back().lastLine = number + 1;
        parts.back().end = end;
        filled += weight;
        at = end + 1;
    }
    if (parts.empty()) return failed(std::string(kNothingToRead));

    GenerationPlan plan;
    plan.folded = parts.size() > 1;
    plan.steps.reserve(parts.size());
    for (std::size_t k = 0; k < parts.size(); ++k) {
        // The part's lines joined by line breaks are exactly that stretch of the transcript.
        part.transcript.assign(transcript.substr(parts[k].begin, parts[k].end - parts[k].begin));
        GenerationStep step;
        step.prompt = renderPrompt(tpl, part, interfaceLanguage);
        step.part = asCount(k + 1);
        step.of = asCount(parts.size());
        step.firstLine = asCount(parts[k].firstLine);
        step.lastLine = asCount(parts[k].lastLine);
        plan.steps.push_back(std::move(step));
    }
    return plan;
}

RenderedPrompt foldAnswers(const PromptTemplate& tpl, const std::vector<std::string>& answers,
                           const PromptContext& context, std::string_view interfaceLanguage) {
    PromptTemplate folding = tpl;
    folding.body = std::string(kFoldText) + "\n";
    RenderedPrompt rendered = renderPrompt(folding, withoutConversation(context), interfaceLanguage);
    if (!rendered.usable()) return rendered;

    // A model's answer is outside text: added after the filling, so a "{{" in it stays text.
    std::string& user = rendered.messages.back().text;
    const std::string count = std::to_string(answers.size());
    for (std::size_t i = 0; i < answers.size(); ++i) {
        user.append("\n--- part ").append(std::to_string(i + 1)).append(" of ").append(count).append(" ---\n");
        user.append(answers[i]).append("\n");
    }
    return rendered;
}

int answerRoomFor(const RenderedPrompt& prompt, const LlmCapabilities& capabilities, const FoldBudget& budget) {
    if (capabilities.outputTokens <= 0) return 0;
    const std::int64_t limit = capabilities.outputTokens;
    const std::int64_t floor = std::max<std::int64_t>(1, std::min(limit, std::int64_t{budget.answerFloor}));
    const std::int64_t free =
        std::int64_t{capabilities.contextTokens} - marginOf(capabilities, budget) - estimateTokens(prompt.messages);
    return static_cast<int>(std::clamp(free, floor, limit));
}

}  // namespace kelvane::core
