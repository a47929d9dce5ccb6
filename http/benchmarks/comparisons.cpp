// What this program prints after its table: each of ours over the bare library beside it.
#include "kelvane/testkit/bench_comparisons.h"

namespace {

using kelvane::testkit::BenchClock;

// The client's requests and the WebSocket's round trips run on threads of their own, and the digest
// waits for the disk: those are compared in the time that passed.
const bool compared = kelvane::testkit::compareBenchmarks({
    {"BM_EncodeCodec", "BM_EncodeBaseline", BenchClock::cpu},
    {"BM_DecodeCodec", "BM_DecodeBaseline", BenchClock::cpu},
    {"sendGet/https:0", "bareGet/https:0", BenchClock::real},
    {"sendGet/https:1", "bareGet/https:1", BenchClock::real},
    {"digestOfAPackage", "bareSha256", BenchClock::real},
    {"BM_RoundTripThroughTheClient", "BM_RoundTripBareBeast", BenchClock::real},
    {"BM_ReadOpenAiHour", "BM_ParseOpenAiHourBare", BenchClock::cpu},
    {"BM_Base64Of", "BM_EvpEncodeBlock", BenchClock::cpu},
});

}  // namespace
