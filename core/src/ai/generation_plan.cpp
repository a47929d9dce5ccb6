#include "kelvane/core/ai/generation_plan.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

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

#if defined(__SSE2__)
std::uint64_t lineBreaksOf64(const char* at) {
    const __m128i lineBreak = _mm_set1_epi8('\n');
    std::uint64_t found = 0;
    for (int i = 0; i < 4; ++i) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16 * i));
        found |= static_cast<std::uint64_t>(
                     static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, lineBreak))))
                 << (16 * i);
    }
    return found;
}

#if defined(__x86_64__)
[[gnu::target("avx2,bmi")]] std::uint64_t lineBreaksOf64Wide(const char* at) {
    const __m256i lineBreak = _mm256_set1_epi8('\n');
    const auto low = static_cast<std::uint32_t>(_mm256_movemask_epi8(
        _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)), lineBreak)));
    const auto high = static_cast<std::uint32_t>(_mm256_movemask_epi8(
        _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 32)), lineBreak)));
    return low | static_cast<std::uint64_t>(high) << 32;
}
#endif

// Writes down the line breaks of the 64-byte blocks from `at` on that end by `to`, and returns where it
// stopped. The breaks are written without a branch per line, which a branch could not guess: two are
// written whether there or not (past the last, the next block's overwrite them).
template <std::uint64_t (*breaksOf64)(const char*)>
[[gnu::always_inline]] inline std::size_t writeBlockBreaks(const char* data, std::size_t at, std::size_t to,
                                                           std::vector<std::size_t>& breaks,
                                                           std::size_t& written) {
    std::size_t count = written;
    std::size_t* out = breaks.data();
    for (; at + 64 <= to; at += 64) {
        std::uint64_t found = breaksOf64(data + at);
        if (breaks.size() < count + 64) {
            breaks.resize(2 * breaks.size());
            out = breaks.data();
        }
        for (int i = 0; i < 2; ++i) {
            out[count] = at + static_cast<std::size_t>(std::countr_zero(found));
            count += found != 0;
            found &= found - 1;
        }
        for (; found != 0; found &= found - 1)
            out[count++] = at + static_cast<std::size_t>(std::countr_zero(found));
    }
    written = count;
    return at;
}

#if defined(__x86_64__)
[[gnu::target("avx2,bmi")]] std::size_t writeBlockBreaksWide(const char* data, std::size_t at, std::size_t to,
                                                             std::vector<std::size_t>& breaks,
                                                             std::size_t& count) {
    return writeBlockBreaks<lineBreaksOf64Wide>(data, at, to, breaks, count);
}
#endif
#endif

// Appends where each line break of `text` in [from, to) lies, in order. A long call has tens of thousands of
// short lines, so the breaks are looked for 64 bytes at a time (32 where the processor can) rather than with
// one search per line.
void appendLineBreaks(std::string_view text, std::size_t from, std::size_t to,
                      std::vector<std::size_t>& breaks) {
    const char* const data = text.data();
    std::size_t count = breaks.size();
    breaks.resize(count + (to - from) / 64 + 64);
    std::size_t at = from;
#if defined(__SSE2__)
#if defined(__x86_64__)
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi"))
        at = writeBlockBreaksWide(data, at, to, breaks, count);
    else
#endif
        at = writeBlockBreaks<lineBreaksOf64>(data, at, to, breaks, count);
#endif
    breaks.resize(count);
    for (const char* found;
         at < to && (found = static_cast<const char*>(std::memchr(data + at, '\n', to - at)));) {
        breaks.push_back(static_cast<std::size_t>(found - data));
        at = breaks.back() + 1;
    }
}

std::int32_t asCount(std::size_t value) {
    return static_cast<std::int32_t>(
        std::min<std::size_t>(value, static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())));
}

}  // namespace

GenerationPlan planGeneration(const PromptTemplate& tpl, const PromptContext& context,
                              const LlmCapabilities& capabilities, std::string_view interfaceLanguage,
                              const FoldBudget& budget) {
    // The prompt without the conversation tells what the whole one weighs: a long call is filled in only
    // when it fits. Which names are no placeholder does not depend on what the context holds.
    const RenderedPrompt bare = renderPrompt(tpl, context, ConversationText{}, interfaceLanguage);
    if (!bare.invalidPlaceholders.empty())
        return failed(std::string(kUnknownPlaceholder) + bare.invalidPlaceholders.front());

    const std::int64_t room =
        std::int64_t{capabilities.contextTokens} - floorOf(budget) - marginOf(capabilities, budget);
    if (room <= 0) return failed(std::string(kNoRoom));

    // The estimate of each message stands alone, and the conversation lands only in the user's text.
    const std::int64_t bareTokens = estimateTokens(bare.messages);
    const std::size_t bareUser = bare.messages.back().text.size();
    const std::int64_t wholeTokens = bareTokens - estimateTokensOfBytes(bareUser) +
                                     estimateTokensOfBytes(bareUser + conversationBytes(tpl, context));
    if (wholeTokens <= room) {
        GenerationPlan plan;
        GenerationStep step;
        step.prompt = renderPrompt(tpl, context, interfaceLanguage);
        step.lastLine = lineCount(context.transcript);
        plan.steps.push_back(std::move(step));
        return plan;
    }

    // What the prompt leaves for the lines of each part.
    const std::int64_t roomForLines = room - bareTokens;
    if (roomForLines <= 0) return failed(std::string(kPromptTooLong));

    // Every part is filled into the same context with only its own lines as the conversation: the part's
    // lines joined by line breaks are exactly that stretch of the transcript.
    const std::string_view transcript = context.transcript;
    GenerationPlan plan;
    const auto fill = [&](const Part& lines) {
        GenerationStep step;
        step.prompt =
            renderPrompt(tpl, context, {transcript.substr(lines.begin, lines.end - lines.begin), {}, {}},
                         interfaceLanguage);
        step.part = asCount(plan.steps.size() + 1);
        step.firstLine = asCount(lines.firstLine);
        step.lastLine = asCount(lines.lastLine);
        plan.steps.push_back(std::move(step));
    };

    // Lines end at each line break; one at the very end starts no further line. Parts take lines greedily,
    // and each is filled in as soon as the next line leaves it out, while its bytes are still in the cache;
    // for the same reason the transcript is looked through a stretch at a time.
    constexpr std::size_t kStretch = 64 * 1024;
    std::vector<std::size_t> ends;
    std::int64_t filled = 0;
    std::size_t number = 0;
    std::size_t first = 0;      // the open part's first line; 0 before the first line
    std::size_t partBegin = 0;  // where its bytes begin
    std::size_t lastEnd = 0;    // where the last line it took ends
    std::size_t begin = 0;
    for (std::size_t from = 0; from < transcript.size(); from += kStretch) {
        const std::size_t to = std::min(from + kStretch, transcript.size());
        ends.clear();
        appendLineBreaks(transcript, from, to, ends);
        if (to == transcript.size() && transcript.back() != '\n') ends.push_back(to);
        for (const std::size_t end : ends) {
            ++number;
            const std::int64_t weight = estimateTokens(transcript.substr(begin, end - begin)) + 1;
            if (weight > roomForLines) return failed(std::string(kTurnTooLong));
            if (first == 0 || filled + weight > roomForLines) {
                if (first != 0) fill(Part{first, number - 1, partBegin, lastEnd});
                first = number;
                partBegin = begin;
                filled = 0;
            }
            filled += weight;
            lastEnd = end;
            begin = end + 1;
        }
    }
    if (first == 0) return failed(std::string(kNothingToRead));
    fill(Part{first, number, partBegin, lastEnd});

    plan.folded = plan.steps.size() > 1;
    for (GenerationStep& step : plan.steps) step.of = asCount(plan.steps.size());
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
