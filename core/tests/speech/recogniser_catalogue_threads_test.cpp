// Also built into the ThreadSanitizer program (make tsan).
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "kelvane/core/speech/recogniser_catalogue.h"

namespace kelvane::core {
namespace {

// Two threads are held at the flag and released together, so both make the first call to each list
// at the same time.
TEST(RecogniserCatalogueThreads, TwoFirstCallsAtOnceSeeTheSameLists) {
    std::atomic<bool> go{false};
    const std::vector<std::string>* streaming[2] = {};
    const std::vector<std::string>* transcribing[2] = {};
    const auto first = [&](int i) {
        while (!go.load(std::memory_order_acquire)) std::this_thread::yield();
        streaming[i] = &streamingTypes();
        transcribing[i] = &transcribingTypes();
    };
    std::thread one(first, 0);
    std::thread two(first, 1);
    go.store(true, std::memory_order_release);
    one.join();
    two.join();
    // Equal addresses show that both threads got references to one shared list rather than two
    // separately built ones.
    EXPECT_EQ(streaming[0], streaming[1]);
    EXPECT_EQ(transcribing[0], transcribing[1]);
    EXPECT_EQ(streaming[0]->size(), 11u);
    EXPECT_EQ(transcribing[1]->size(), 11u);
    EXPECT_TRUE(canStreamType("riva"));
}

}  // namespace
}  // namespace kelvane::core
