// The per-message work of the streaming adapters next to the bare libraries doing the same: base64 audio
// frames beside OpenSSL's encoder, and reading each service's typical message beside parsing its JSON alone.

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
    // The block is 640 bytes because 20 ms at 16 kHz is 320 samples of two bytes each. Each value
    // is i * 37 + 11 kept modulo 256, so the bytes vary instead of repeating one value; for
    // example, i = 7 gives 270, which is stored as 14.
    std::vector<std::uint8_t> bytes(640);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 37 + 11);
    return bytes;
}

void BM_AsBase64Block(benchmark::State& state) {
    // The block is built once, before the timed loop, so each iteration measures only the
    // encoding.
    const auto bytes = audioBlock();
    for (auto _ : state) {
        auto text = kelvane::http::streaming::asBase64(bytes);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_AsBase64Block);

void BM_WrapAudioElevenLabs(benchmark::State& state) {
    const auto bytes = audioBlock();
    // One adapter serves every iteration, so each timed step is a single wrapAudio call on a block
    // that is already in memory.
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
        // Base64 turns each 3 input bytes into 4 characters, rounding up: (640 + 2) / 3 * 4 = 856
        // characters, plus 1 for the terminating NUL that EVP_EncodeBlock writes. The string is
        // made inside the loop so this side also pays for a new string on every message.
        std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
        const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                            static_cast<int>(bytes.size()));
        // EVP_EncodeBlock returns the count without the NUL (856 here), so the resize drops the
        // terminator and leaves exactly the encoded text.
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
    // Unlike readTypical, this adapter is made once and never replaced, so every read goes through
    // the same instance.
    const auto adapter = kelvane::http::makeDeepgramStreaming();
    for (auto _ : state) {
        // A fresh StreamingHeard on each iteration keeps results from piling up across reads.
        kelvane::http::StreamingHeard heard;
        adapter->read(kResults, heard);
        benchmark::DoNotOptimize(heard);
    }
}
BENCHMARK(BM_ReadDeepgramResults);

void BM_ParseDeepgramResultsBare(benchmark::State& state) {
    for (auto _ : state) {
        // With no callback and exceptions turned off, a malformed message gives a discarded value
        // instead of throwing, so the loop never unwinds.
        auto value = nlohmann::json::parse(kResults, nullptr, false);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_ParseDeepgramResultsBare);

// A typical message of each further service. Adapters gather pieces between messages, so every 64 reads a
// fresh adapter takes over (outside the timing), as a new session would.
const std::string kOpenAiDelta =
    R"({"type":"conversation.item.input_audio_transcription.delta","event_id":"event_0a1b2c",)"
    R"("item_id":"item_3d4e5f","content_index":0,"delta":" and then"})";
const std::string kSpeechmaticsThreeWords =
    R"({"message":"AddTranscript","format":"2.9","metadata":{"transcript":"see you tomorrow ","start_time":1.2,)"
    R"("end_time":2.1},"results":[)"
    R"({"type":"word","start_time":1.2,"end_time":1.45,"alternatives":[{"content":"see","confidence":0.98,"language":"en","speaker":"S1"}]},)"
    R"({"type":"word","start_time":1.45,"end_time":1.6,"alternatives":[{"content":"you","confidence":0.97,"language":"en","speaker":"S1"}]},)"
    R"({"type":"word","start_time":1.6,"end_time":2.1,"alternatives":[{"content":"tomorrow","confidence":0.95,"language":"en","speaker":"S1"}]}]})";
// Builds ten tokens spaced 120 ms apart, each 100 ms long: i = 9 gives start_ms 2080 and end_ms
// 2180. A comma comes before every token except the first.
const std::string kSonioxTenTokens = [] {
    std::string text = R"({"tokens":[)";
    const char* words[] = {"We", " could", " meet", " on", " Tues", "day", " after", " the", " call", "."};
    for (int i = 0; i < 10; ++i) {
        if (i > 0) text += ",";
        text += R"({"text":")" + std::string(words[i]) + R"(","start_ms":)" + std::to_string(1000 + i * 120) +
                R"(,"end_ms":)" + std::to_string(1100 + i * 120) + R"(,"confidence":0.9,"is_final":false,"language":"en"})";
    }
    return text + R"(],"final_audio_proc_ms":900,"total_audio_proc_ms":2300})";
}();
const std::string kWhisperSegments =
    R"({"uid":"0a1b2c3d","segments":[{"start":"0.000","end":"1.480","text":" Good morning, this is Anna.","completed":true},)"
    R"({"start":"1.480","end":"2.900","text":" I am calling about the order","completed":false}]})";

template <typename Make>
void readTypical(benchmark::State& state, Make make, const std::string& message) {
    // The factory is called once here for the first adapter. Later calls come only at each 64th
    // iteration.
    auto adapter = make();
    std::size_t reads = 0;
    for (auto _ : state) {
        // The count is raised before the test, so the replacement comes at iterations 64, 128 and
        // so on, before that iteration's read. The first adapter handles 63 reads and each later
        // one handles 64.
        if (++reads % 64 == 0) {
            state.PauseTiming();
            adapter = make();
            state.ResumeTiming();
        }
        kelvane::http::StreamingHeard heard;
        // The same message is read on every iteration, so whatever an adapter gathers between
        // messages grows until the next replacement.
        adapter->read(message, heard);
        benchmark::DoNotOptimize(heard);
    }
}

// Parses the same text with the same settings as the Deepgram bare parse, giving each service's
// read a pure JSON cost to stand beside.
void parseBare(benchmark::State& state, const std::string& message) {
    for (auto _ : state) {
        auto value = nlohmann::json::parse(message, nullptr, false);
        benchmark::DoNotOptimize(value);
    }
}

void BM_ReadOpenAiDelta(benchmark::State& state) {
    // The factory function itself is passed in as Make, so readTypical can make fresh adapters of
    // this service.
    readTypical(state, kelvane::http::makeOpenAiStreaming, kOpenAiDelta);
}
BENCHMARK(BM_ReadOpenAiDelta);
void BM_ParseOpenAiDeltaBare(benchmark::State& state) {
    parseBare(state, kOpenAiDelta);
}
BENCHMARK(BM_ParseOpenAiDeltaBare);

void BM_ReadSpeechmaticsTranscript(benchmark::State& state) {
    readTypical(state, kelvane::http::makeSpeechmaticsStreaming, kSpeechmaticsThreeWords);
}
BENCHMARK(BM_ReadSpeechmaticsTranscript);
void BM_ParseSpeechmaticsTranscriptBare(benchmark::State& state) {
    parseBare(state, kSpeechmaticsThreeWords);
}
BENCHMARK(BM_ParseSpeechmaticsTranscriptBare);

void BM_ReadSonioxTokens(benchmark::State& state) {
    readTypical(state, kelvane::http::makeSonioxStreaming, kSonioxTenTokens);
}
BENCHMARK(BM_ReadSonioxTokens);
void BM_ParseSonioxTokensBare(benchmark::State& state) {
    parseBare(state, kSonioxTenTokens);
}
BENCHMARK(BM_ParseSonioxTokensBare);

void BM_ReadWhisperSegments(benchmark::State& state) {
    readTypical(state, kelvane::http::makeWhisperStreaming, kWhisperSegments);
}
BENCHMARK(BM_ReadWhisperSegments);
void BM_ParseWhisperSegmentsBare(benchmark::State& state) {
    parseBare(state, kWhisperSegments);
}
BENCHMARK(BM_ParseWhisperSegmentsBare);

// The list is stored in a namespace-scope bool, so the call runs during static initialisation,
// before any benchmark does. Both base64 pairs are measured against the same bare OpenSSL encode.
const bool streamingAdaptersCompared = kelvane::testkit::compareBenchmarks({
    {"BM_AsBase64Block", "BM_EncodeBlockBare", BenchClock::cpu},
    {"BM_WrapAudioElevenLabs", "BM_EncodeBlockBare", BenchClock::cpu},
    {"BM_ReadDeepgramResults", "BM_ParseDeepgramResultsBare", BenchClock::cpu},
    // Each within 2 of its bare parse.
    {"BM_ReadOpenAiDelta", "BM_ParseOpenAiDeltaBare", BenchClock::cpu},
    {"BM_ReadSpeechmaticsTranscript", "BM_ParseSpeechmaticsTranscriptBare", BenchClock::cpu},
    {"BM_ReadSonioxTokens", "BM_ParseSonioxTokensBare", BenchClock::cpu},
    {"BM_ReadWhisperSegments", "BM_ParseWhisperSegmentsBare", BenchClock::cpu},
});

}  // namespace
