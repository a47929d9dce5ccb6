// SpeechKit's streaming messages: an audio request of one 20 ms block, and reading a final answer beside a
// bare walk of the same bytes with the codec's reader.

#include "kelvane/http/streaming/protobuf.h"
#include "kelvane/http/streaming/speechkit_messages.h"
#include "kelvane/testkit/bench_comparisons.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

namespace pb = kelvane::http::protobuf;
using kelvane::testkit::BenchClock;

// 20 ms of 16 kHz 16-bit audio.
const std::string kBlock(640, '\x11');

// A final of five words with a confidence and a language estimate, as the service sends one.
std::string finalWithFiveWords() {
    std::string alternative;
    const char* words[] = {"the", "quick", "brown", "fox", "jumps"};
    std::int64_t at = 1200;
    for (const char* text : words) {
        std::string word;
        pb::putBytes(word, 1, text);
        pb::putInt(word, 2, at);
        pb::putInt(word, 3, at + 300);
        pb::putMessage(alternative, 1, word);
        at += 320;
    }
    pb::putBytes(alternative, 2, "the quick brown fox jumps");
    pb::putInt(alternative, 3, 1200);
    pb::putInt(alternative, 4, at);
    pb::putKey(alternative, 5, pb::Wire::fixed64);
    alternative.append("\x00\x00\x00\x00\x00\x00\xE8\x3F", 8);  // 0.75
    std::string language;
    pb::putBytes(language, 1, "en-US");
    pb::putKey(language, 2, pb::Wire::fixed64);
    language.append("\x00\x00\x00\x00\x00\x00\xE0\x3F", 8);  // 0.5
    pb::putMessage(alternative, 6, language);
    std::string update;
    pb::putMessage(update, 1, alternative);
    pb::putBytes(update, 2, "0");
    std::string response;
    pb::putInt(response, 3, 1700000000000);
    pb::putMessage(response, 5, update);
    pb::putBytes(response, 9, "0");
    return response;
}

const std::string kFinal = finalWithFiveWords();

void BM_SpeechKitAudioChunk(benchmark::State& state) {
    for (auto _ : state) {
        std::string request = kelvane::http::yandex::audioChunk(kBlock);
        benchmark::DoNotOptimize(request.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBlock.size()));
}
BENCHMARK(BM_SpeechKitAudioChunk);

void BM_SpeechKitReadFinal(benchmark::State& state) {
    for (auto _ : state) {
        auto heard = kelvane::http::yandex::readResponse(kFinal);
        benchmark::DoNotOptimize(heard.text.data());
    }
}
BENCHMARK(BM_SpeechKitReadFinal);

// Every field of the same nesting visited and nothing kept: the floor any reader of this message stands on.
std::uint64_t walkLeaf(std::string_view bytes) {
    std::uint64_t sum = 0;
    pb::Reader reader(bytes);
    while (const auto field = reader.next()) sum += field->value + field->bytes.size();
    return sum;
}

std::uint64_t walkAlternative(std::string_view bytes) {
    std::uint64_t sum = 0;
    pb::Reader reader(bytes);
    while (const auto field = reader.next()) {
        sum += field->value + field->bytes.size();
        if (field->number == 1 || field->number == 6) sum += walkLeaf(field->bytes);
    }
    return sum;
}

std::uint64_t walkUpdate(std::string_view bytes) {
    std::uint64_t sum = 0;
    pb::Reader reader(bytes);
    while (const auto field = reader.next()) {
        if (field->number == 1) sum += walkAlternative(field->bytes);
    }
    return sum;
}

std::uint64_t walkResponse(std::string_view bytes) {
    std::uint64_t sum = 0;
    pb::Reader reader(bytes);
    while (const auto field = reader.next()) {
        sum += field->value;
        if (field->number == 4 || field->number == 5) sum += walkUpdate(field->bytes);
    }
    return sum;
}

void BM_SpeechKitWalkFinalBare(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(walkResponse(kFinal));
}
BENCHMARK(BM_SpeechKitWalkFinalBare);

const bool speechkitCompared = kelvane::testkit::compareBenchmarks({
    // Within 3 of the bare walk.
    {"BM_SpeechKitReadFinal", "BM_SpeechKitWalkFinalBare", BenchClock::cpu},
});

}  // namespace
