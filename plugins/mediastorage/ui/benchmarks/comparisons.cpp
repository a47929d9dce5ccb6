// What this program prints after its table: each of ours over the bare work beside it.
#include "kelvane/testkit/bench_comparisons.h"

namespace {

using kelvane::testkit::BenchClock;

const bool compared = kelvane::testkit::compareBenchmarks({
    // A frame of the recordings table scrolled a screen and a wheel step, over a bare list of one text per row
    // scrolled the same way (the goal: within 2, and a frame under 16 ms).
    {"scrollTheTable", "scrollABareList", BenchClock::real},
    // A frame of a forty-minute conversation playing, its picture following the playhead, over the same window
    // with it paused (the goal: within 1.5, and a frame under 16 ms).
    {"playAConversation", "holdAConversation", BenchClock::real},
});

}  // namespace
