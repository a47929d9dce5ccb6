// Reading a one-hour OpenAI "verbose_json" answer next to parsing its JSON alone.

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

#include "kelvane/http/providers/openai_asr_provider.h"

namespace {

// 6000 segments of 0.6 s add up to 3600 s.
constexpr int kSegments = 6000;       // 0.6 s each: one hour
// Ten words per segment gives 60,000 words, each starting 0.06 s after the previous one and
// lasting 0.05 s.
constexpr int kWordsPerSegment = 10;  // 60,000 words

// The service's shape with both granularities: segments without words, every word at the top level.
std::string hourAnswer() {
    std::string segments;
    std::string words;
    char buffer[256];
    for (int s = 0; s < kSegments; ++s) {
        // For example, segment 2 starts at 1.20 with seek 120, and its words start at 1.20, 1.26
        // and so on.
        const double start = s * 0.6;
        // A comma goes before every record but the first, so the pieces join into valid JSON
        // arrays.
        std::snprintf(
            buffer, sizeof buffer,
            R"(%s{"id":%d,"seek":%d,"start":%.2f,"end":%.2f,"text":" word word word word word word word word word word.","tokens":[50364,1002,1002],"temperature":0.0,"avg_logprob":-0.21,"compression_ratio":1.3,"no_speech_prob":0.01})",
            s == 0 ? "" : ",", s, s * 60, start, start + 0.6);
        segments += buffer;
        for (int w = 0; w < kWordsPerSegment; ++w) {
            const double at = start + w * 0.06;
            std::snprintf(buffer, sizeof buffer,
                          R"(%s{"word":"word","start":%.2f,"end":%.2f,"probability":0.93})",
                          s == 0 && w == 0 ? "" : ",", at, at + 0.05);
            words += buffer;
        }
    }
    // The declared duration of 3600.0 s matches the 3600000 ms passed to the reader below.
    return R"({"task":"transcribe","language":"english","duration":3600.0,"text":"...","segments":[)" +
           segments + R"(],"words":[)" + words + "]}";
}

const std::string& answer() {
    // Built once on first use and then reused by both benchmarks, so neither pays for it inside
    // the timed loop.
    static const std::string body = hourAnswer();
    return body;
}

void BM_ReadOpenAiHour(benchmark::State& state) {
    const std::string& body = answer();  // made before the clock runs
    for (auto _ : state) {
        // The whole reading is timed: parsing plus turning segments and words into the library's
        // result.
        auto result = kelvane::http::readOpenAiTranscription(body, 3600000);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * answer().size()));
}
BENCHMARK(BM_ReadOpenAiHour)->Unit(benchmark::kMillisecond);

void BM_ParseOpenAiHourBare(benchmark::State& state) {
    const std::string& body = answer();
    for (auto _ : state) {
        // The bare baseline only parses the same body, without reading anything out of it.
        auto parsed = nlohmann::json::parse(body);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * answer().size()));
}
BENCHMARK(BM_ParseOpenAiHourBare)->Unit(benchmark::kMillisecond);

}  // namespace
