/*
 * Checks that the exchange log stays whole under concurrent use. Eight writer threads each keep
 * fifty numbered steps while one reader reads every id back until they finish. Every non-empty
 * read must be complete JSON, and afterwards each id must hold all its steps in the order kept.
 */
#include "kelvane/core/ai/exchange_log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

using namespace kelvane::core;

namespace {

std::string idOf(int writer) {
    // Writers 0 and 4 share one artefact.
    return "artifact-" + std::to_string(writer % 4 == 0 ? 0 : writer);
}

}  // namespace

// Job workers add steps while the interface reads the same entries back; `make tsan` runs this too.
TEST(ExchangeLogThreads, StepsFromEightThreadsAllArriveWhileAnotherReads) {
    exchange::forgetAll();
    constexpr int kWriters = 8;
    constexpr int kSteps = 50;
    std::atomic<bool> writing{true};

    std::thread reader([&] {
        // The do-while makes at least one full pass even if the writers finish first; an empty
        // read only means the id has not been written yet.
        do {
            for (int writer = 0; writer < kWriters; ++writer) {
                const std::string text = exchange::readBack(idOf(writer));
                if (!text.empty()) {
                    EXPECT_TRUE(nlohmann::ordered_json::accept(text)) << text.substr(0, 200);
                }
            }
        } while (writing.load());
    });
    std::vector<std::thread> writers;
    for (int writer = 0; writer < kWriters; ++writer) {
        writers.emplace_back([writer] {
            for (int step = 1; step <= kSteps; ++step)
                exchange::keep(idOf(writer), step, kSteps, R"({"messages":[{"role":"user","content":"hello"}]})",
                               "answer of " + std::to_string(writer));
        });
    }
    // All writers are joined before the flag clears, so the reader's last pass sees the finished
    // log.
    for (std::thread& writer : writers) writer.join();
    writing.store(false);
    reader.join();

    for (int writer = 1; writer < kWriters; ++writer) {
        const auto document = nlohmann::ordered_json::parse(exchange::readBack(idOf(writer)));
        const auto& steps = document["steps"];
        // idOf(4) is the shared artifact, so it holds both threads' hundred steps; how those steps
        // interleave is not checked.
        if (writer == 4) {
            EXPECT_EQ(steps.size(), std::size_t{2 * kSteps});
            continue;
        }
        ASSERT_EQ(steps.size(), std::size_t{kSteps}) << writer;
        for (int step = 0; step < kSteps; ++step) EXPECT_EQ(steps[step]["part"], step + 1);
    }
    exchange::forgetAll();
}
