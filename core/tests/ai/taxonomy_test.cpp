/*
 * Tests the taxonomy helpers. They map kinds and severities to and from their stored text, check
 * and normalise entry codes, join and split code lists, build the starter taxonomy for a language,
 * and derive a code from a free-form title.
 */
#include "kelvane/core/ai/taxonomy.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace kelvane::core;

TEST(Taxonomy, KindAndSeverityTexts) {
    const char* kinds[] = {"category", "tag", "red_flag", "instruction"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(toString(static_cast<TaxonomyKind>(i)), kinds[i]);
        EXPECT_EQ(parseTaxonomyKind(kinds[i]), static_cast<TaxonomyKind>(i));
    }
    // An out-of-range kind prints as "category". Parsing is exact and case-sensitive, so a hyphen
    // in place of the underscore, or a capital letter, fails.
    EXPECT_EQ(toString(static_cast<TaxonomyKind>(4)), "category");
    EXPECT_FALSE(parseTaxonomyKind("red-flag"));
    EXPECT_FALSE(parseTaxonomyKind("Tag"));

    const char* severities[] = {"low", "medium", "high"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(toString(static_cast<Severity>(i)), severities[i]);
        EXPECT_EQ(parseSeverity(severities[i]), static_cast<Severity>(i));
    }
    // An out-of-range severity prints as "medium".
    EXPECT_EQ(toString(static_cast<Severity>(7)), "medium");
    EXPECT_FALSE(parseSeverity("High"));
    EXPECT_FALSE(parseSeverity(""));
}

TEST(Taxonomy, CodesAreCheckedJoinedAndSplit) {
    const std::string longest(64, 'a');
    struct Case {
        std::string code;
        bool valid;
    };
    // A valid code is 1 to 64 characters of lowercase letters, digits and hyphens, not starting or
    // ending with a hyphen. A doubled inner hyphen is allowed, and an underscore is not.
    for (const auto& [code, valid] : std::vector<Case>{{"a", true},
                                                       {"churn--risk", true},
                                                       {"9", true},
                                                       {longest, true},
                                                       {"", false},
                                                       {longest + "a", false},
                                                       {"-vip", false},
                                                       {"vip-", false},
                                                       {"Vip", false},
                                                       {"v ip", false},
                                                       {"red_flag", false}})
        EXPECT_EQ(validTaxonomyCode(code), valid) << code;

    // joinCodes silently drops invalid codes but keeps duplicates. If every code is invalid, the
    // result is an empty string.
    EXPECT_EQ(joinCodes({"sales", "Big deal", "vip", "vip"}), "sales,vip,vip");
    EXPECT_EQ(joinCodes({"Bad", ""}), "");
    EXPECT_EQ(joinCodes({}), "");
    // splitCodes trims spaces, skips empty pieces and removes duplicates, keeping the first:
    // "sales, vip,,vip" gives sales and vip.
    EXPECT_EQ(splitCodes("sales, vip,,vip"), (std::vector<std::string>{"sales", "vip"}));
    EXPECT_EQ(splitCodes(",a,"), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(splitCodes("").empty());
}

TEST(Taxonomy, StarterEntriesCountTheirOrdinalsPerKind) {
    const auto entries = starterTaxonomy("en");
    ASSERT_EQ(entries.size(), 24u);
    std::map<TaxonomyKind, int> perKind;
    for (const auto& entry : entries) {
        // Ordinals count from 0 separately within each kind, in the order the entries appear. Only
        // red flags carry a severity.
        EXPECT_EQ(entry.ordinal, perKind[entry.kind]++) << entry.code;
        EXPECT_TRUE(entry.builtIn);
        EXPECT_TRUE(entry.id.empty());
        EXPECT_EQ(entry.severity.has_value(), entry.kind == TaxonomyKind::redFlag) << entry.code;
    }
    EXPECT_EQ(perKind[TaxonomyKind::category], 4);
    EXPECT_EQ(perKind[TaxonomyKind::tag], 4);
    EXPECT_EQ(perKind[TaxonomyKind::redFlag], 5);
    EXPECT_EQ(perKind[TaxonomyKind::instruction], 11);
    // The 4 categories and 4 tags come first, so index 8 is the first red flag and index 12 is the
    // fifth and last.
    EXPECT_EQ(entries[8].code, "angry-customer");
    EXPECT_EQ(entries[8].severity, Severity::high);
    EXPECT_EQ(entries[12].severity, Severity::low);

    // Languages without a document of their own read the English one.
    for (const char* language : {"ja", ""}) {
        // An unknown language and an empty language both produce the full English list.
        const auto fallback = starterTaxonomy(language);
        ASSERT_EQ(fallback.size(), entries.size()) << language;
        EXPECT_EQ(fallback.front().title, "Sales");
    }
}

TEST(Taxonomy, SuggestedCodesFoldAndJoinWords) {
    const std::string hundred(100, 'a');
    const std::string dashAt64 = std::string(63, 'b') + " c";
    // The title is lowercased, and each run of characters other than a-z and 0-9 becomes one
    // hyphen, trimmed at both ends. The bytes of é and of Cyrillic letters count as separators, so
    // "café crème" gives "caf-cr-me" and "Звонок" gives "". The result is cut to 64 characters,
    // and a hyphen left at the cut is removed: 63 b's, a space and c give 63 b's.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"  Hot   -- Lead  ", "hot-lead"},
        {"Follow up!", "follow-up"},
        {"VIP 2024", "vip-2024"},
        {"Звонок", ""},
        {"café crème", "caf-cr-me"},
        {"", ""},
        {"---", ""},
        {hundred, std::string(64, 'a')},
        {dashAt64, std::string(63, 'b')},
    };
    for (const auto& [title, code] : cases) {
        EXPECT_EQ(suggestTaxonomyCode(title), code) << title;
        // Every non-empty suggestion must itself pass validTaxonomyCode.
        if (!code.empty()) {
            EXPECT_TRUE(validTaxonomyCode(suggestTaxonomyCode(title))) << title;
        }
    }
}
