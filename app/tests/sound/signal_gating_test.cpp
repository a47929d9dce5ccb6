/*
 * Tests the gating helpers on plain vectors. noiseFloor picks a low-ranked value from the last
 * sixty, and gateLevel maps a value against that floor onto 0.06..1. recentRange gives the minimum
 * and maximum of the last twenty values, and normaliseWave applies the gating in place to double
 * and float vectors alike.
 */
#include "kelvane/app/sound/signal_gating.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelvane::ui {
namespace {

TEST(NoiseFloor, ATenthOfTheWayUpTheLastSixtyValues) {
    std::vector<double> sixty;
    for (int i = 60; i >= 1; --i) sixty.push_back(i / 100.0);  // 0.60 down to 0.01
    std::vector<double> older(100, 0.0);                        // before the window: never counted
    older.insert(older.end(), sixty.begin(), sixty.end());
    // The floor is the value at index count / 10 of the sorted last sixty. For sixty values that
    // is index 6, the 7th smallest, 0.07. For eleven values it is index 1, which is 0.1 after
    // 0.05. Below ten values it is index 0, the smallest. With twelve values, index 1 is still a
    // zero.
    const struct {
        const char* what;
        std::vector<double> values;
        double floor;
    } cases[] = {
        {"empty", {}, 0},
        {"sixty: the 7th smallest", sixty, 0.07},
        {"fewer: index count / 10", {0.5, 0.2, 0.9, 0.4, 0.3, 0.8, 0.1, 0.7, 0.6, 0.05, 0.95}, 0.1},
        {"fewer than ten: the smallest", {0.4, 0.3, 0.5}, 0.3},
        {"zeros count", {0, 0, 0, 0, 0, 0, 0, 0.5, 0.5, 0.5, 0.5, 0.5}, 0},
        {"only the last sixty", older, 0.07},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(noiseFloor(c.values), c.floor) << c.what;
}

TEST(GateLevel, FromTheFloorPlusTwoDecibelsUpToPointNine) {
    const struct {
        double value;
        double floor;
        double gated;
    } cases[] = {
        {0, 0.5, 0},
        {-0.2, 0, 0},
        {0.2 + 1.0 / 30, 0.2, 0.06},
        {0.1, 0.2, 0.06},
        {0.9, 0.2, 1},
        {1, 0.2, 1},
        {0.9, 5, 1},                  // the floor is clamped and then capped at 0.85
        {0.85, 0.95, 0.06},           // at the cap
        {0.875, 0.95, 0.06 + 0.47},   // half way from the cap to 0.9
        {0.5, 0, 0.06 + 0.94 * (0.5 - 1.0 / 30) / (0.9 - 1.0 / 30)},
    };
    for (const auto& c : cases) EXPECT_NEAR(gateLevel(c.value, c.floor), c.gated, 1e-12) << c.value << " " << c.floor;
}

TEST(RecentRange, TheLastTwentyValuesFromOneAndZero) {
    // With no values the range starts at (1, 0), the minimum at 1 and the maximum at 0.
    EXPECT_EQ(recentRange({}), std::make_pair(1.0, 0.0));
    std::vector<double> values(30, 0.5);
    // Only indices 10 to 29 are inside the last twenty, so the 0 at index 5 is ignored and the
    // range is 0.3 to 0.8.
    values[5] = 0.0;  // older than a second
    values[29] = 0.8;
    values[15] = 0.3;
    EXPECT_EQ(recentRange(values), std::make_pair(0.3, 0.8));
}

TEST(NormaliseWave, GatesAgainstTheFloorOfTheValuesAboveZero) {
    // Only the four values above zero set the floor. Being fewer than ten, the floor is their
    // smallest, 0.2. The zeros stay zero, and the same mapping holds for floats.
    std::vector<double> doubles{0, 0.2, 0.2, 0.9, 0, 0.5};
    normaliseWave(doubles);
    const std::vector<double> gated{0, 0.06, 0.06, 1, 0, gateLevel(0.5, 0.2)};
    for (std::size_t i = 0; i < gated.size(); ++i) EXPECT_NEAR(doubles[i], gated[i], 1e-12) << i;

    std::vector<float> floats{0, 0.2f, 0.2f, 0.9f, 0, 0.5f};
    normaliseWave(floats);
    for (std::size_t i = 0; i < gated.size(); ++i) EXPECT_NEAR(floats[i], gated[i], 1e-6) << i;

    std::vector<double> zeros(8, 0.0);
    // All zeros, like an empty vector, come back unchanged.
    normaliseWave(zeros);
    EXPECT_EQ(zeros, std::vector<double>(8, 0.0));
    std::vector<float> none;
    normaliseWave(none);
    EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace kelvane::ui
