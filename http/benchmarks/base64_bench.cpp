// A recording of the Yandex provider's largest size encoded into its request, next to OpenSSL's encoder.

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <random>
#include <string>

#include "kelvane/http/providers/base64.h"

namespace {

constexpr std::size_t kBytes = 45000000;  // the provider's "max_bytes" by default

const std::string& recording() {
    static const std::string bytes = [] {
        std::string made(kBytes, '\0');
        std::mt19937 random(7);
        for (char& c : made) c = static_cast<char>(random());
        return made;
    }();
    return bytes;
}

void BM_Base64Of(benchmark::State& state) {
    const std::string& bytes = recording();  // made before the clock runs
    for (auto _ : state) {
        std::string text = kelvane::http::base64Of(bytes);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBytes));
}
BENCHMARK(BM_Base64Of)->Unit(benchmark::kMillisecond);

void BM_EvpEncodeBlock(benchmark::State& state) {
    const std::string& bytes = recording();
    for (auto _ : state) {
        // The same work as ours: a text of the encoded length made for each encoding.
        std::string text((kBytes + 2) / 3 * 4 + 1, '\0');
        const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                            reinterpret_cast<const unsigned char*>(bytes.data()),
                                            static_cast<int>(bytes.size()));
        text.resize(static_cast<std::size_t>(written));
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBytes));
}
BENCHMARK(BM_EvpEncodeBlock)->Unit(benchmark::kMillisecond);

}  // namespace
