// The list page at the list route's limit, and escaping set beside plain copying.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "kelvane/plugins/webui/page_text.h"
#include "kelvane/plugins/webui/pages.h"

namespace {

using namespace kelvane::plugins::webui;

std::vector<kelvane::core::Recording> fiveHundred() {
    std::vector<kelvane::core::Recording> recordings(500);
    auto start = std::chrono::sys_days{std::chrono::year{2026} / 3 / 1} + std::chrono::hours(9);
    for (std::size_t i = 0; i < recordings.size(); ++i) {
        auto& r = recordings[i];
        r.id = "5f0c2a1e-8b7d-4c3a-9e21-" + std::to_string(100000000000 + i);
        r.remote_name = i % 3 == 0 ? "" : "Caller & Sons " + std::to_string(i);
        r.remote_number = "+49 30 " + std::to_string(1000000 + i);
        r.duration_ms = static_cast<std::int64_t>(i) * 7919;
        r.started_at = start - std::chrono::minutes(37 * i);
    }
    return recordings;
}

// A mebibyte of words, one byte in a hundred a character that has an entity.
std::string mebibyteOfText() {
    std::string text(1 << 20, 'a');
    std::mt19937 random(7);
    const char letters[] = "abcdefghijklmnopqrstuvwxyz ";
    const char marks[] = "&<>\"'";
    for (char& c : text) c = letters[random() % 27];
    for (std::size_t i = 0; i + 100 <= text.size(); i += 100) text[i + random() % 100] = marks[random() % 5];
    return text;
}

void listPageOfFiveHundred(benchmark::State& state) {
    const auto recordings = fiveHundred();
    const Words& words = wordsFor("en", nullptr);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string page = listPage(recordings, words);
        bytes = page.size();
        benchmark::DoNotOptimize(page.data());
    }
    state.counters["pages"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(listPageOfFiveHundred)->Unit(benchmark::kMicrosecond);

void escapeMebibyte(benchmark::State& state) {
    const std::string text = mebibyteOfText();
    for (auto _ : state) {
        std::string out = escape(text);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(escapeMebibyte)->Unit(benchmark::kMicrosecond);

// The bare work: the same bytes appended at once to a string reserved as escape reserves its own.
void appendMebibyte(benchmark::State& state) {
    const std::string text = mebibyteOfText();
    for (auto _ : state) {
        std::string out;
        out.reserve(text.size() + text.size() / 16);
        out.append(text);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(appendMebibyte)->Unit(benchmark::kMicrosecond);

// The same bytes appended one by one, as a copy that looks at every byte does.
void appendMebibyteByteByByte(benchmark::State& state) {
    const std::string text = mebibyteOfText();
    for (auto _ : state) {
        std::string out;
        out.reserve(text.size() + text.size() / 16);
        for (const char c : text) out.push_back(c);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(appendMebibyteByteByByte)->Unit(benchmark::kMicrosecond);

}  // namespace
