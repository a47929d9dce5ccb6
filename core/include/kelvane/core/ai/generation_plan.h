#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/ai/llm_request.h"
#include "kelvane/core/ai/prompt_rendering.h"
#include "kelvane/core/ai/prompt_template.h"

// How a conversation's transcript is fitted to a chat model's window: one request when the filled
// prompt fits with room left for the answer, else the transcript cut at line ends into parts answered
// one by one and a last request folding their answers into one. Sizes are token estimates
// (`estimateTokens`), never a model's own count. Pure functions of their arguments.
namespace kelvane::core {

// What of a model's window is held back from the prompt.
struct FoldBudget {
    std::int32_t answerFloor = 1024;  // tokens always left for the answer; below 1 counts as 1
    double reserve = 0.1;             // the window's fraction kept free for the estimate's errors; 0 to 0.5
};

// One request of a plan.
struct GenerationStep {
    RenderedPrompt prompt;
    std::int32_t part = 1;       // from 1
    std::int32_t of = 1;         // the plan's number of steps
    std::int32_t firstLine = 0;  // the first transcript line it holds, from 1; 0 in a plan of one step
    std::int32_t lastLine = 0;   // the last one; in a plan of one step, the transcript's number of lines
};

struct GenerationPlan {
    std::vector<GenerationStep> steps;
    bool folded = false;  // more than one step: the answers are brought together by one more request
    std::string failure;  // why no plan could be made; empty when one was

    bool usable() const { return !steps.empty() && failure.empty(); }
};

// The requests that ask `tpl` about the whole of `context` within the model's window.
GenerationPlan planGeneration(const PromptTemplate& tpl, const PromptContext& context,
                              const LlmCapabilities& capabilities, std::string_view interfaceLanguage,
                              const FoldBudget& budget);

// The request that brings the parts' answers (in order) together into one answer of the template's
// kind, shape and language. The answers are appended to the filled text as they are: never searched
// for placeholders.
RenderedPrompt foldAnswers(const PromptTemplate& tpl, const std::vector<std::string>& answers,
                           const PromptContext& context, std::string_view interfaceLanguage);

// The answer limit of one request: what the window leaves after the prompt and the margin, at least
// the floor and at most the model's answer limit; 0 when the model has no answer limit.
int answerRoomFor(const RenderedPrompt& prompt, const LlmCapabilities& capabilities, const FoldBudget& budget);

}  // namespace kelvane::core
