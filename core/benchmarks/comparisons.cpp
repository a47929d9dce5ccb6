// What this program prints after its table: each of ours over the bare work beside it.
#include "kelvane/testkit/bench_comparisons.h"

namespace {

using kelvane::testkit::BenchClock;

const bool compared = kelvane::testkit::compareBenchmarks({
    // The copy of the request and the lock are what route adds to the matching.
    {"routeAmongForty", "matchPathOverForty", BenchClock::cpu},
    // Differing in the last byte over differing in the first: about 1.
    {"sameSecretDiffering/at:31", "sameSecretDiffering/at:0", BenchClock::cpu},
    // Filling a body with a 1.5 MB transcript over copying it once: at most 3.
    {"renderLongTranscript", "copyLongTranscript", BenchClock::cpu},
    // Reading a 1 MB list answer (finding, parsing, writing it out again) over parsing it: at most 3.
    {"readLongListAnswer", "parseLongListAnswer", BenchClock::cpu},
    // A 20 ms frame pumped into a session over the ring's read and the resampler alone: at most 1.5.
    {"pumpTwentyMs/wire:16000", "bareReadAndResample/wire:16000", BenchClock::cpu},
    {"pumpTwentyMs/wire:8000", "bareReadAndResample/wire:8000", BenchClock::cpu},
    // Planning a 20,000-line call (96 parts) for an 8192-token window over filling the template with it
    // once, which is a bare copy: the plan reads the call once for its line breaks and fills the parts from
    // the cache, about 4 (up to 5 on a loaded machine).
    {"planLongConversation", "renderLongConversation", BenchClock::cpu},
    // A webhook post over a bare mutex and deque push of the same request, with room and with the oldest
    // dropped from a full queue: at most 2.
    {"postWithRoom", "bareDequePushWithRoom", BenchClock::cpu},
    {"postToAFullQueue", "bareDequePushDroppingOldest", BenchClock::cpu},
});

}  // namespace
