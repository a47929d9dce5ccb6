/*
 * Checks both conversions between typed parameter text and ordered pairs. Parsing splits each line
 * at its first "=" and trims both sides. It skips lines with no "=" or a blank name and keeps
 * repeated names in order. Formatting writes one "name = value" line per pair, so its output
 * parses back to the same pairs.
 */
#include <gtest/gtest.h>

#include "kelvane/app/providers/params_text.h"

namespace kelvane::ui {
namespace {

TEST(ParamsTextTest, TypedLinesReadBackAsTrimmedPairsInOrder) {
    struct Case {
        const char* typed;
        core::Parameters pairs;
    };
    const Case cases[] = {
        {"", {}},
        {"a = 1\nb=2", {{"a", "1"}, {"b", "2"}}},
        {"\n\n  x =  y = z  \n", {{"x", "y = z"}}},  // the first "=" splits; the rest is the value
        {"=nameless\n  = blank name\nno equals", {}},
        {"empty =\nü = ö", {{"empty", ""}, {"ü", "ö"}}},
        {"b = 2\na = 1\nb = 3", {{"b", "2"}, {"a", "1"}, {"b", "3"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(parseParams(QString::fromUtf8(c.typed)), c.pairs) << c.typed;
}

TEST(ParamsTextTest, ShownTextReadsBackToTheSamePairs) {
    const core::Parameters pairs{{"temperature", "0.2"}, {"top_p", "1"}, {"stop", "a=b"}};
    EXPECT_EQ(paramsText(pairs), QStringLiteral("temperature = 0.2\ntop_p = 1\nstop = a=b"));
    EXPECT_EQ(parseParams(paramsText(pairs)), pairs);
    // No pairs format to an empty string, which the first parse case reads back as no pairs.
    EXPECT_EQ(paramsText({}), QString());
}

}  // namespace
}  // namespace kelvane::ui
