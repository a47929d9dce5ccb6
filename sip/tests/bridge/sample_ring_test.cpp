/*
 * Drives a SampleRing through a push, a partial pop and a second push that runs past the end of
 * its store, then checks that peek, a refused push, skip and trimTo leave exactly the expected
 * samples.
 */
#include "kelvane/sip/bridge/sample_ring.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace kelvane::sip {
namespace {

std::vector<std::int16_t> counting(std::int16_t from, std::size_t count) {
    std::vector<std::int16_t> samples(count);
    std::iota(samples.begin(), samples.end(), from);
    return samples;
}

TEST(SampleRing, KeepsTheOrderAcrossTheWrapAndDropsWhatDoesNotFit) {
    SampleRing ring(6);  // eight places
    ASSERT_EQ(ring.capacity(), 8u);
    std::vector<std::int16_t> out(8, 0);
    ASSERT_TRUE(ring.push(counting(1, 5).data(), 5));
    EXPECT_EQ(ring.pop(out.data(), 3), 3u);
    ASSERT_TRUE(ring.push(counting(6, 5).data(), 5));  // runs over the end of the store
    // Peek leaves the seven samples 4..10 in place, which is why the next push finds only one
    // place free.
    EXPECT_EQ(ring.peek(out.data(), 8), 7u);
    EXPECT_EQ(std::vector<std::int16_t>(out.begin(), out.begin() + 7), counting(4, 7));

    EXPECT_FALSE(ring.push(counting(11, 2).data(), 2));  // one place left: dropped whole
    EXPECT_EQ(ring.dropped(), 2u);
    ring.skip(2);
    // After skip(2) leaves 6..10, trimTo(4) drops the oldest, keeping 7..10.
    ring.trimTo(4);
    EXPECT_EQ(ring.pop(out.data(), 8), 4u);
    EXPECT_EQ(std::vector<std::int16_t>(out.begin(), out.begin() + 4), counting(7, 4));
    EXPECT_EQ(ring.waiting(), 0u);
}

}  // namespace
}  // namespace kelvane::sip
