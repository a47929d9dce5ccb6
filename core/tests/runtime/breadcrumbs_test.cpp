/*
 * Tests the process-wide ring that leaveBreadcrumb fills and breadcrumbs reads back oldest first.
 */
#include "kelvane/core/runtime/breadcrumbs.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace kelvane::core;

TEST(Breadcrumbs, RingKeepsTheNewest128InOrderAndCutsLongTexts) {
    for (int i = 0; i < 300; ++i) leaveBreadcrumb("crumb " + std::to_string(i));
    leaveBreadcrumb(std::string(500, 'x'));
    auto crumbs = breadcrumbs();
    // 301 crumbs were left. The last 128 are crumbs 173 to 299 and the long one.
    ASSERT_EQ(crumbs.size(), kBreadcrumbSlots);
    EXPECT_EQ(crumbs.front(), "crumb 173");
    EXPECT_EQ(crumbs[kBreadcrumbSlots - 2], "crumb 299");
    // The 500-character crumb is cut to 239 characters.
    EXPECT_EQ(crumbs.back(), std::string(239, 'x'));
}

TEST(Breadcrumbs, ManyThreadsLeaveWholeCrumbs) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 1000; ++i) leaveBreadcrumb(std::string(40, char('a' + t)));
        });
    for (auto& th : threads) th.join();
    // Every slot holds a whole 40-character crumb of one letter, never a mix written by two
    // threads.
    for (const auto& crumb : breadcrumbs()) {
        ASSERT_EQ(crumb.size(), 40u);
        EXPECT_EQ(crumb, std::string(40, crumb[0]));
    }
}
