/*
 * Pairs each timed operation with a bare baseline over the same input. renderPrompt filling
 * {{transcript}} with about 1.5 MB is set against a plain string copy, and readAnswer on a fenced
 * JSON list of about 1 MB is set against nlohmann's parse of the JSON alone. Both inputs are built
 * once as statics.
 */
#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "kelvane/core/ai/answer.h"
#include "kelvane/core/ai/prompt_rendering.h"

using namespace kelvane::core;

namespace {

// About 1.5 MB: 20,000 turns of a long call.
const std::string& longTranscript() {
    static const std::string transcript = [] {
        std::string text;
        for (int line = 0; line < 20000; ++line)
            text += "[" + std::to_string(line / 60) + ":" + std::to_string(line % 60 + 10) +
                    "] Them: We can deliver the second batch by Thursday if the order is in.\n";
        return text;
    }();
    return transcript;
}

// About 1 MB of action items, as a model would write them.
const std::string& longListAnswer() {
    static const std::string reply = [] {
        std::string text = "```json\n{\"items\": [";
        // Items are added until the text passes 1,000,000 characters, and only the first has no
        // leading comma.
        for (int item = 0; text.size() < 1000000; ++item)
            text += std::string(item == 0 ? "" : ", ") + "{\"text\": \"Send the signed contract number " +
                    std::to_string(item) + " back\", \"owner\": \"Anna\", \"due\": \"Friday\"}";
        return text + "]}\n```";
    }();
    return reply;
}

void renderLongTranscript(benchmark::State& state) {
    PromptTemplate prompt;
    prompt.system = "You read transcripts of telephone calls.";
    prompt.body = "Summarise this call.\n\nTranscript:\n{{transcript}}";
    PromptContext context;
    context.transcript = longTranscript();
    for (auto _ : state) benchmark::DoNotOptimize(renderPrompt(prompt, context, "en"));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(context.transcript.size()));
}
BENCHMARK(renderLongTranscript);

void copyLongTranscript(benchmark::State& state) {
    const std::string& transcript = longTranscript();
    for (auto _ : state) {
        // The copy is made inside the loop, so each iteration pays for one allocation and copy.
        std::string copy = transcript;
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(transcript.size()));
}
BENCHMARK(copyLongTranscript);

void readLongListAnswer(benchmark::State& state) {
    const std::string& reply = longListAnswer();
    for (auto _ : state) benchmark::DoNotOptimize(readAnswer(AnswerShape::list, reply));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(reply.size()));
}
BENCHMARK(readLongListAnswer)->Unit(benchmark::kMillisecond);

void parseLongListAnswer(benchmark::State& state) {
    const std::string& reply = longListAnswer();
    // This drops the 8 characters of the opening fence line and the 4 of the closing newline and
    // fence (8 + 4 = 12), leaving only the JSON.
    const std::string json = reply.substr(8, reply.size() - 12);
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(json));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(json.size()));
}
BENCHMARK(parseLongListAnswer)->Unit(benchmark::kMillisecond);

}  // namespace
