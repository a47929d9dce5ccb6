#include "kelvane/core/ai/taxonomy.h"

#include <gtest/gtest.h>

using namespace kelvane::core;

TEST(Taxonomy, KindAndSeverityTexts) {
    const char* kinds[] = {"category", "tag", "red_flag", "instruction"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(toString(static_cast<TaxonomyKind>(i)), kinds[i]);
        EXPECT_EQ(parseTaxonomyKind(kinds[i]), static_cast<TaxonomyKind>(i));
    }
    EXPECT_EQ(toString(static_cast<TaxonomyKind>(4)), "category");
    EXPECT_FALSE(parseTaxonomyKind("red-flag"));
    EXPECT_FALSE(parseTaxonomyKind("Tag"));

    const char* severities[] = {"low", "medium", "high"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(toString(static_cast<Severity>(i)), severities[i]);
        EXPECT_EQ(parseSeverity(severities[i]), static_cast<Severity>(i));
    }
    EXPECT_EQ(toString(static_cast<Severity>(7)), "medium");
    EXPECT_FALSE(parseSeverity("High"));
    EXPECT_FALSE(parseSeverity(""));
}
