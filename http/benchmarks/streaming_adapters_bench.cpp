// The per-message work of the streaming adapters next to the bare libraries doing the same: base64 audio
// frames beside OpenSSL's encoder, and reading a Deepgram result beside parsing its JSON alone.

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kelvane/http/streaming/streaming_adapters.h"
#include "kelvane/http/streaming/streaming_helpers.h"
#include "kelvane/testkit/bench_comparisons.h"

namespace {

using kelvane::testkit::BenchClock;

// 20 ms of 16-bit audio at 16 kHz.
std::vector<std::uint8_t> audioBlock() {
    std::vector<std::uint8_t> bytes(640);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 37 + 11);
    return bytes;
}

void BM_AsBase64Block(benchmark::State& state) {
    const auto bytes = audioBlock();
    for (auto _ : state) {
        auto text = kelvane::http::streaming::asBase64(bytes);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_AsBase64Block);

void BM_WrapAudioElevenLabs(benchmark::State& state) {
    const auto bytes = audioBlock();
    const auto adapter = kelvane::http::makeElevenLabsStreaming();
    for (auto _ : state) {
        auto frame = adapter->wrapAudio(bytes);
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK(BM_WrapAudioElevenLabs);

// The same text from OpenSSL, also handed over as a string of its own.
void BM_EncodeBlockBare(benchmark::State& state) {
    const auto bytes = audioBlock();
    for (auto _ : state) {
        std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
        const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                            static_cast<int>(bytes.size()));
        text.resize(static_cast<std::size_t>(written));
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_EncodeBlockBare);

// A settled result of five words, as the service sends it.
const std::string kResults =
    R"({"type":"Results","channel_index":[0,1],"duration":1.98,"start":12.34,"is_final":true,"speech_final":true,)"
    R"("channel":{"alternatives":[{"transcript":"could you call me back","confidence":0.98,"words":[)"
    R"({"word":"could","start":12.4,"end":12.62,"confidence":0.99,"punctuated_word":"Could"},)"
    R"({"word":"you","start":12.62,"end":12.8,"confidence":0.98,"punctuated_word":"you"},)"
    R"({"word":"call","start":12.8,"end":13.1,"confidence":0.97,"punctuated_word":"call"},)"
    R"({"word":"me","start":13.1,"end":13.3,"confidence":0.99,"punctuated_word":"me"},)"
    R"({"word":"back","start":13.3,"end":13.9,"confidence":0.96,"punctuated_word":"back?"}]}]},)"
    R"("metadata":{"request_id":"0a1b2c3d","model_info":{"name":"general-nova-3","version":"2024-01-01","arch":"nova-3"}},)"
    R"("from_finalize":false})";

void BM_ReadDeepgramResults(benchmark::State& state) {
    const auto adapter = kelvane::http::makeDeepgramStreaming();
    for (auto _ : state) {
        kelvane::http::StreamingHeard heard;
        adapter->read(kResults, heard);
        benchmark::DoNotOptimize(heard);
    }
}
BENCHMARK(BM_ReadDeepgramResults);

void BM_ParseDeepgramResultsBare(benchmark::State& state) {
    for (auto _ : state) {
        auto value = nlohmann::json::parse(kResults, nullptr, false);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_ParseDeepgramResultsBare);

const bool compared = kelvane::testkit::compareBenchmarks({
    {"BM_AsBase64Block", "BM_EncodeBlockBare", BenchClock::cpu},
    {"BM_WrapAudioElevenLabs", "BM_EncodeBlockBare", BenchClock::cpu},
    {"BM_ReadDeepgramResults", "BM_ParseDeepgramResultsBare", BenchClock::cpu},
});

}  // namespace
