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

// One line of the transcript: where it starts and how long it is, without its line break.
struct Line {
    std::size_t at = 0;
    std::size_t size = 0;
};

// A line break at the very end starts no further line; an empty text has none.
std::vector<Line> linesOf(std::string_view text) {
    std::vector<Line> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) {
            lines.push_back({at, text.size() - at});
            break;
        }
        lines.push_back({at, end - at});
        at = end + 1;
    }
    return lines;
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
    PromptContext part = context;
    part.transcript.clear();
    part.transcriptNear.clear();
    part.transcriptFar.clear();
    const std::int64_t roomForLines = room - estimateTokens(renderPrompt(tpl, part, interfaceLanguage).messages);
    if (roomForLines <= 0) return failed(std::string(kPromptTooLong));

    const std::string_view transcript = context.transcript;
    const std::vector<Line> lines = linesOf(transcript);
    if (lines.empty()) return failed(std::string(kNothingToRead));

    // Parts as [first, last] line indices, gathered greedily.
    std::vector<std::pair<std::size_t, std::size_t>> parts;
    std::int64_t filled = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::int64_t weight = estimateTokens(transcript.substr(lines[i].at, lines[i].size)) + 1;
        if (weight > roomForLines) return failed(std::string(kTurnTooLong));
        if (parts.empty() || filled + weight > roomForLines) {
            parts.emplace_back(i, i);
            filled = 0;
        }
        parts.back().second = i;
        filled += weight;
    }

    GenerationPlan plan;
    plan.folded = parts.size() > 1;
    plan.steps.reserve(parts.size());
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const Line& first = lines[parts[k].first];
        const Line& last = lines[parts[k].second];
        // The part's lines joined by line breaks are exactly that stretch of the transcript.
        part.transcript.assign(transcript.substr(first.at, last.at + last.size - first.at));
        GenerationStep step;
        step.prompt = renderPrompt(tpl, part, interfaceLanguage);
        step.part = asCount(k + 1);
        step.of = asCount(parts.size());
        step.firstLine = asCount(parts[k].first + 1);
        step.lastLine = asCount(parts[k].second + 1);
        plan.steps.push_back(std::move(step));
    }
    return plan;
}

RenderedPrompt foldAnswers(const PromptTemplate& tpl, const std::vector<std::string>& answers,
                           const PromptContext& context, std::string_view interfaceLanguage) {
    PromptTemplate folding = tpl;
    folding.body = std::string(kFoldText) + "\n";
    PromptContext bare = context;
    bare.transcript.clear();
    bare.transcriptNear.clear();
    bare.transcriptFar.clear();
    RenderedPrompt rendered = renderPrompt(folding, bare, interfaceLanguage);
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
