/*
 * Times planGeneration on a 20,000-line call against a single renderPrompt of the same template,
 * and counts how many parts the plan has. The context is built once as a static and reused by both
 * benchmarks, so the timings exclude building it.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "kelvane/core/ai/generation_plan.h"

using namespace kelvane::core;

namespace {

// 20,000 turns of a long call, about 1.6 MB, with each side's own rendering beside it, as a job fills them.
const PromptContext& longConversation() {
    static const PromptContext context = [] {
        PromptContext made;
        for (int line = 0; line < 20000; ++line) {
            const bool near = line % 2 == 0;
            const std::string turn = "[" + std::to_string(line * 3100) + " ms] " + (near ? "Operator" : "Caller") +
                                     ": We can deliver the second batch by Thursday if the order is in.";
            std::string& side = near ? made.transcriptNear : made.transcriptFar;
            for (std::string* text : {&made.transcript, &side}) {
                // A newline goes only between lines, so no text starts or ends with one.
                if (!text->empty()) *text += '\n';
                *text += turn;
            }
        }
        made.party = "Anna";
        made.language = "en";
        return made;
    }();
    return context;
}

PromptTemplate summaryTemplate() {
    PromptTemplate prompt;
    prompt.system = "You read transcripts of telephone calls.";
    prompt.body = "Summarise this call with {{party}}.\n\nTranscript:\n{{transcript}}";
    return prompt;
}

void planLongConversation(benchmark::State& state) {
    const PromptTemplate prompt = summaryTemplate();
    const LlmCapabilities window{8192, 4096, false, false, 2};
    for (auto _ : state) {
        const GenerationPlan plan = planGeneration(prompt, longConversation(), window, "en", FoldBudget{});
        benchmark::DoNotOptimize(plan.steps.data());
        // An unusable plan stops the benchmark with an error rather than timing a failed plan.
        if (!plan.usable()) state.SkipWithError("no plan");
    }
    // The parts counter comes from one extra call outside the timed loop.
    state.counters["parts"] = static_cast<double>(
        planGeneration(prompt, longConversation(), window, "en", FoldBudget{}).steps.size());
}
BENCHMARK(planLongConversation)->Unit(benchmark::kMillisecond);

void renderLongConversation(benchmark::State& state) {
    const PromptTemplate prompt = summaryTemplate();
    for (auto _ : state) benchmark::DoNotOptimize(renderPrompt(prompt, longConversation(), "en"));
}
BENCHMARK(renderLongConversation)->Unit(benchmark::kMillisecond);

}  // namespace
