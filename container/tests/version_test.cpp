/*
 * Tests parseVersion, the ordering and printing of Version, and VersionRange parsing, allows,
 * unbounded and printing. A version is one to three dotted decimal parts, with missing parts set
 * to zero and leading zeros allowed. Spaces and tabs around it are trimmed but a newline is not,
 * and each part is at most 2147483647. A range is a space-separated inclusive ">=" lower bound and
 * exclusive "<" upper bound in either order, each clause at most once, with lower below upper;
 * empty text means unbounded.
 */
#include "kelvane/container/version.h"

#include <gtest/gtest.h>

#include "printers.h"

#include <optional>
#include <string>

using namespace kelvane::container;

TEST(Version, ParsesAndRefusesTexts) {
    struct Case {
        std::string text;
        std::optional<Version> expected;
    };
    // "2147483647.0.2147483647" is the largest version accepted, while 2147483648 is one over and
    // is refused, so each part fits a signed 32-bit int.
    const Case cases[] = {
        {"1", Version{1, 0, 0}},
        {"1.2", Version{1, 2, 0}},
        {"1.2.3", Version{1, 2, 3}},
        {" \t1.2.3\t ", Version{1, 2, 3}},
        {"007.010.0", Version{7, 10, 0}},
        {"2147483647.0.2147483647", Version{2147483647, 0, 2147483647}},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"1.2.3.4", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"1.2.", std::nullopt},
        {".1", std::nullopt},
        {"1..2", std::nullopt},
        {"v1.2", std::nullopt},
        {"+1.2", std::nullopt},
        {"-1", std::nullopt},
        {"1. 2", std::nullopt},
        {"1.2\n", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parseVersion(c.text), c.expected) << '"' << c.text << '"';
}

TEST(Version, OrdersPartByPartAndPrintsThreeParts) {
    // Comparison goes part by part from the first, so 1.9.9 is below 2.0.0 although its later
    // parts are larger.
    EXPECT_LT((Version{1, 9, 9}), (Version{2, 0, 0}));
    EXPECT_LT((Version{1, 2, 3}), (Version{1, 3, 0}));
    EXPECT_LT((Version{1, 2, 3}), (Version{1, 2, 4}));
    EXPECT_EQ((Version{1, 2, 3}), (Version{1, 2, 3}));
    // Printing always gives three parts, so "1.2" comes back as "1.2.0".
    EXPECT_EQ(toString(*parseVersion("1.2")), "1.2.0");
    EXPECT_EQ(toString(Version{}), "0.0.0");
}

TEST(VersionRange, ParsesAndRefusesTexts) {
    const VersionRange oneToTwo{Version{1, 0, 0}, Version{2, 0, 0}};
    struct Case {
        std::string text;
        std::optional<VersionRange> expected;
    };
    // Refused: an empty range (">=1 <1"), an inverted one, a repeated bound, a tab between
    // clauses, a space after ">=", and any operator other than ">=" or "<".
    const Case cases[] = {
        {"", VersionRange{}},
        {"   ", VersionRange{}},
        {">=1 <2", oneToTwo},
        {"<2 >=1", oneToTwo},
        {"  >=1.0.0    <2.0  ", oneToTwo},
        {">=1.5", VersionRange{Version{1, 5, 0}, std::nullopt}},
        {"<3", VersionRange{std::nullopt, Version{3, 0, 0}}},
        {">=1 <1", std::nullopt},
        {">=2 <1", std::nullopt},
        {">=1 >=2", std::nullopt},
        {"<1 <2", std::nullopt},
        {">=1\t<2", std::nullopt},
        {">= 1", std::nullopt},
        {">", std::nullopt},
        {"=1", std::nullopt},
        {"<=1", std::nullopt},
        {">1", std::nullopt},
        {">=x", std::nullopt},
        {"1.0", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parseVersionRange(c.text), c.expected) << '"' << c.text << '"';
}

TEST(VersionRange, AllowsVersionsBetweenItsBounds) {
    const VersionRange oneToTwo{Version{1, 0, 0}, Version{2, 0, 0}};
    // 1.0.0 is inside because the lower bound is inclusive; 2.0.0 is outside because the upper
    // bound is exclusive.
    EXPECT_TRUE(oneToTwo.allows({1, 0, 0}));
    EXPECT_TRUE(oneToTwo.allows({1, 9, 9}));
    EXPECT_FALSE(oneToTwo.allows({2, 0, 0}));
    EXPECT_FALSE(oneToTwo.allows({0, 9, 9}));
    const VersionRange fromOne{Version{1, 0, 0}, std::nullopt};
    EXPECT_TRUE(fromOne.allows({2147483647, 0, 0}));
    EXPECT_FALSE(fromOne.allows({0, 0, 1}));
    EXPECT_TRUE(VersionRange{}.allows({0, 0, 0}));
    EXPECT_TRUE(VersionRange{}.unbounded());
    EXPECT_FALSE(fromOne.unbounded());
}

TEST(VersionRange, PrintsItsClauses) {
    EXPECT_EQ(toString(VersionRange{}), "");
    EXPECT_EQ(toString(VersionRange{Version{1, 0, 0}, Version{2, 0, 0}}), ">=1.0.0 <2.0.0");
    EXPECT_EQ(toString(VersionRange{Version{1, 2, 0}, std::nullopt}), ">=1.2.0");
    EXPECT_EQ(toString(VersionRange{std::nullopt, Version{2, 0, 0}}), "<2.0.0");
    // Printing puts the lower bound first with three-part versions, so parsing the printed form
    // gives the same range as the reordered text.
    EXPECT_EQ(parseVersionRange(toString(*parseVersionRange("<3 >=1.2"))), parseVersionRange(">=1.2 <3"));
}
