/*
 * Checks the program's identity functions: the fixed version, the product, platform and package
 * names, and the user agent built from them. It also checks that threads asking for the user agent
 * at the same moment all get one shared text. It pins which texts parseVersion accepts and how
 * isNewer and equality compare versions.
 */
#include "kelvane/core/runtime/version.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace kelvane::core {
namespace {

TEST(ProgramIdentity, TheUserAgentNamesProductVersionPlatformAndPackage) {
    EXPECT_EQ(version(), (Version{1, 1, 7}));
    EXPECT_EQ(productName(), "kelvane");
    EXPECT_EQ(versionString(), "1.1.7");
    EXPECT_EQ(platformName(), "linux");
    EXPECT_EQ(packageFormat(), "source");
    EXPECT_EQ(userAgent(), "kelvane/1.1.7-linux-source");
    // The dotted text must be the three numbers joined by dots with no padding, so version() and
    // versionString() cannot disagree.
    const Version v = version();
    EXPECT_EQ(std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch),
              versionString());
}

// A suite of its own, so that (run as its own test) these threads are the first to ask.
TEST(UserAgentFirstUse, ThreadsAskingAtOnceGetOneWholeText) {
    constexpr int kThreads = 8;
    std::vector<std::string_view> answers(kThreads);
    std::vector<std::thread> threads;
    std::atomic<bool> go{false};
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            while (!go) std::this_thread::yield();
            answers[i] = userAgent();
        });
    go = true;
    for (auto& thread : threads) thread.join();
    for (const auto answer : answers) {
        EXPECT_EQ(answer, "kelvane/1.1.7-linux-source");
        // Equal data() pointers show that each caller got a view of one shared text, not a copy of
        // its own.
        EXPECT_EQ(answer.data(), answers[0].data());
    }
}

// Leading zeros are read as plain numbers, so 01.002.0003 gives 1.2.3. The nine-digit 999999999 is
// taken but the ten-digit 1234567890 is not. Any sign, space, newline, prefix, suffix, extra part
// or empty part refuses the whole text.
TEST(VersionText, ReadsOnlyThreeShortNumbers) {
    const struct {
        const char* text;
        std::optional<Version> read;
    } cases[] = {
        {"1.1.7", Version{1, 1, 7}},
        {"01.002.0003", Version{1, 2, 3}},
        {"999999999.0.0", Version{999999999, 0, 0}},
        {"0.0.0", Version{0, 0, 0}},
        {"", std::nullopt},
        {"1", std::nullopt},
        {"1.2", std::nullopt},
        {"1.2.3.4", std::nullopt},
        {"1..3", std::nullopt},
        {"1.2.", std::nullopt},
        {".1.2", std::nullopt},
        {"1.2.3 ", std::nullopt},
        {" 1.2.3", std::nullopt},
        {"-1.2.3", std::nullopt},
        {"1.+2.3", std::nullopt},
        {"1.2.3-beta", std::nullopt},
        {"v1.2.3", std::nullopt},
        {"1234567890.0.0", std::nullopt},
        {"1.2.3\n", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto read = parseVersion(c.text);
        // ASSERT stops here when presence differs, since *c.read below would otherwise read an
        // empty optional.
        ASSERT_EQ(read.has_value(), c.read.has_value()) << '"' << c.text << '"';
        if (read) {
            EXPECT_EQ(*read, *c.read) << c.text;
        }
    }
}

// The first differing part decides, major first: 1.0.99 is older than 1.1.0 because its minor 0 is
// below 1, whatever the patch. A version equal to the current one is not newer.
TEST(VersionText, NewerMeansStrictlyGreaterMajorFirst) {
    const struct {
        Version candidate;
        Version current;
        bool newer;
    } cases[] = {
        {{1, 2, 0}, {1, 1, 9}, true},
        {{2, 0, 0}, {1, 99, 99}, true},
        {{1, 1, 8}, {1, 1, 7}, true},
        {{1, 1, 7}, {1, 1, 7}, false},
        {{1, 1, 6}, {1, 1, 7}, false},
        {{1, 0, 99}, {1, 1, 0}, false},
        {{0, 9, 9}, {1, 0, 0}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isNewer(c.candidate, c.current), c.newer)
            << c.candidate.major << "." << c.candidate.minor << "." << c.candidate.patch;
    EXPECT_TRUE(Version{} == (Version{0, 0, 0}));
    EXPECT_FALSE((Version{1, 2, 3}) == (Version{1, 2, 4}));
}

}  // namespace
}  // namespace kelvane::core
