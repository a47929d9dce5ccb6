/*
 * Checks the content documents built into the core. They are looked up by name with
 * content::shippedBytes and read as parsed JSON through content::shipped and content::listOf. The
 * first test compares the English bytes with core/content/en.json in the source tree, found
 * through KELVANE_SOURCE_DIR. The others pin every English taxonomy entry, prompt and automation
 * rule in order, with their codes, kinds, shapes, placeholders and conditions. Unknown languages
 * resolve to the very same English objects, and listOf gives an empty array for a key that is
 * absent or not an array.
 */
#include "kelvane/core/catalogues/content.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace kelvane::core;
using nlohmann::json;

namespace {

std::string text(const json& object, const char* key) {
    auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string("<none>");
}

// One expected taxonomy entry: its kind, its code and its severity. Only red_flag entries carry a
// severity.
struct TaxonomyCase {
    const char* kind;
    const char* code;
    const char* severity;  // "<none>" when the entry has none
};

// One expected prompt: its code, kind and output shape, plus the names that must appear in its
// body as {{name}}.
struct PromptCase {
    const char* code;
    const char* kind;
    const char* shape;
    std::vector<std::string> placeholders;
};

// One expected automation rule. The ordinal is the integer it must carry, and the category is the
// value of its single condition when it has one.
struct AutomationCase {
    const char* code;
    int ordinal;
    const char* action;
    const char* prompt;
    const char* category;  // the one condition's value, or "<none>"
};

}  // namespace

TEST(ShippedContent, BytesAreFoundByExactName) {
    const char* root = std::getenv("KELVANE_SOURCE_DIR");
    // The test needs the source tree; with the variable unset it fails instead of reading some
    // other path.
    ASSERT_NE(root, nullptr);
    std::ifstream in(std::string(root) + "/core/content/en.json", std::ios::binary);
    std::ostringstream file;
    file << in.rdbuf();
    // Trailing newlines are stripped from the file before comparing, since the shipped bytes end
    // without them.
    std::string expected = file.str();
    while (!expected.empty() && expected.back() == '\n') expected.pop_back();
    // A stale generated table would ship something other than the document in the repository.
    EXPECT_EQ(content::shippedBytes("en"), expected);

    EXPECT_FALSE(content::shippedBytes("countries-de").empty());
    EXPECT_FALSE(content::shippedBytes("countries-sr_Latn").empty());
    // Names match exactly. Another case, a trailing space, an empty name, a language without a
    // document and an incomplete countries- name all give no bytes.
    for (const char* name : {"EN", "en ", "", "ja", "countries-", "countries-ja"})
        EXPECT_TRUE(content::shippedBytes(name).empty()) << name;
}

TEST(ShippedContent, EnglishTaxonomyHasEveryCodeInOrder) {
    const std::vector<TaxonomyCase> expected = {
        {"category", "sales", "<none>"},
        {"category", "support", "<none>"},
        {"category", "personal", "<none>"},
        {"category", "other", "<none>"},
        {"tag", "callback", "<none>"},
        {"tag", "complaint", "<none>"},
        {"tag", "escalation", "<none>"},
        {"tag", "vip", "<none>"},
        {"red_flag", "angry-customer", "high"},
        {"red_flag", "churn-risk", "high"},
        {"red_flag", "promise-made", "medium"},
        {"red_flag", "sensitive-data", "high"},
        {"red_flag", "competitor", "low"},
        {"instruction", "shape-plain", "<none>"},
        {"instruction", "shape-list", "<none>"},
        {"instruction", "shape-labels", "<none>"},
        {"instruction", "shape-score", "<none>"},
        {"instruction", "shape-rubric", "<none>"},
        {"instruction", "shape-flags", "<none>"},
        {"instruction", "shape-qa", "<none>"},
        {"instruction", "shape-json", "<none>"},
        {"instruction", "language-as-spoken", "<none>"},
        {"instruction", "language-as-spoken-named", "<none>"},
        {"instruction", "language-named", "<none>"},
    };
    // Entries are checked by index, so adding or moving one breaks this test just as changing a
    // field does.
    const json& taxonomy = content::listOf("en", "taxonomy");
    ASSERT_EQ(taxonomy.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const json& entry = taxonomy[i];
        SCOPED_TRACE(expected[i].code);
        EXPECT_EQ(text(entry, "kind"), expected[i].kind);
        EXPECT_EQ(text(entry, "code"), expected[i].code);
        EXPECT_EQ(text(entry, "severity"), expected[i].severity);
        EXPECT_FALSE(text(entry, "title").empty());
        EXPECT_FALSE(text(entry, "description").empty());
    }
    // Indices 13, 14 and 23 are the shape-plain, shape-list and language-named instructions.
    EXPECT_EQ(text(taxonomy[0], "title"), "Sales");
    EXPECT_EQ(text(taxonomy[13], "description"),
              "Answer in plain prose. Do not use JSON, lists or headings.");
    EXPECT_EQ(text(taxonomy[14], "description"),
              "Answer with JSON only, of exactly this shape:\n"
              "{\"items\": [{\"text\": \"what is to be done\", \"owner\": \"who, or empty\", \"due\": "
              "\"when, or empty\"}]}\n"
              "Use an empty array when there is nothing to list. Do not write anything outside the JSON.");
    EXPECT_EQ(text(taxonomy[23], "description"), "Write your answer in this language: {language}.");
}

TEST(ShippedContent, EnglishPromptsHaveEveryCodeShapeAndPlaceholder) {
    const std::vector<PromptCase> expected = {
        {"summary", "summary", "plain", {"duration", "direction", "party", "transcript"}},
        {"super-summary", "super_summary", "plain", {"artifact:summary", "transcript"}},
        {"action-items", "action_items", "list", {"transcript"}},
        {"topics", "topics", "list", {"transcript"}},
        {"entities", "entities", "json", {"transcript"}},
        {"categorise", "categorise", "labels", {"categories", "transcript"}},
        {"tags", "tags", "labels", {"tags", "transcript"}},
        {"red-flags", "red_flags", "flags", {"red_flags", "transcript"}},
        {"qa", "qa", "qa", {"question", "transcript"}},
        {"sales-quality", "score", "rubric", {"transcript"}},
        {"support-quality", "score", "rubric", {"transcript"}},
        {"rt-subtitles", "realtime", "plain", {}},
        {"rt-translate", "realtime", "plain", {"language", "reply"}},
        {"rt-objections", "realtime", "plain", {"reply", "conversation"}},
        {"rt-interview", "realtime", "plain", {"reply", "conversation"}},
    };
    // rt-subtitles has no placeholders, and below it has an empty system and an empty body.
    const json& prompts = content::listOf("en", "prompts");
    ASSERT_EQ(prompts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const json& prompt = prompts[i];
        SCOPED_TRACE(expected[i].code);
        EXPECT_EQ(text(prompt, "code"), expected[i].code);
        EXPECT_EQ(text(prompt, "kind"), expected[i].kind);
        EXPECT_EQ(text(prompt, "shape"), expected[i].shape);
        EXPECT_FALSE(text(prompt, "name").empty());
        const std::string body = text(prompt, "body");
        for (const auto& name : expected[i].placeholders)
            EXPECT_NE(body.find("{{" + name + "}}"), std::string::npos) << name;
        // None of these keys may appear in a shipped prompt. languagePolicy is allowed only on
        // rt-translate.
        for (const char* key : {"language", "model", "enabled", "instructions", "recogniser"})
            EXPECT_FALSE(prompt.contains(key)) << key;
        EXPECT_EQ(prompt.contains("languagePolicy"), expected[i].code == std::string("rt-translate"));
    }
    // Index 8 is qa and index 12 is rt-translate; both bodies are checked word for word.
    EXPECT_EQ(text(prompts[8], "body"), "{{question}}\n\n{{transcript}}");
    EXPECT_EQ(text(prompts[12], "body"), "Translate into {{language}}:\n\n{{reply}}");
    EXPECT_EQ(text(prompts[11], "system"), "");
    EXPECT_EQ(text(prompts[11], "body"), "");

    // The four realtime prompts are at indices 11 to 14. Subtitles and the two prompt-mode entries
    // set realtimeNear, translate does not, all four use turnPolicy "provider", and no earlier
    // prompt has a realtimeMode.
    const json& subtitles = prompts[11];
    EXPECT_EQ(text(subtitles, "realtimeMode"), "subtitles");
    EXPECT_EQ(subtitles.value("realtimeNear", false), true);
    const json& translate = prompts[12];
    EXPECT_EQ(text(translate, "realtimeMode"), "translate");
    EXPECT_FALSE(translate.contains("realtimeNear"));
    EXPECT_EQ(text(translate, "languagePolicy"), "interface");
    for (std::size_t i : {13u, 14u}) {
        EXPECT_EQ(text(prompts[i], "realtimeMode"), "prompt");
        EXPECT_EQ(prompts[i].value("realtimeNear", false), true);
    }
    for (std::size_t i = 11; i < 15; ++i) EXPECT_EQ(text(prompts[i], "turnPolicy"), "provider");
    for (std::size_t i = 0; i < 11; ++i) EXPECT_FALSE(prompts[i].contains("realtimeMode"));
}

TEST(ShippedContent, EnglishAutomationsHaveEveryRuleInOrder) {
    const std::vector<AutomationCase> expected = {
        {"transcribe", 0, "transcribe", "<none>", "<none>"},
        {"summary", 10, "generate", "summary", "<none>"},
        {"super-summary", 20, "generate", "super-summary", "<none>"},
        {"categorise", 30, "generate", "categorise", "<none>"},
        {"tags", 40, "generate", "tags", "<none>"},
        {"red-flags", 50, "generate", "red-flags", "<none>"},
        {"sales-quality", 60, "generate", "sales-quality", "sales"},
        {"support-quality", 70, "generate", "support-quality", "support"},
    };
    // Ordinals run from 0 in steps of 10. Only the two quality rules have a condition, a single
    // category check.
    const json& rules = content::listOf("en", "automations");
    ASSERT_EQ(rules.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const json& rule = rules[i];
        SCOPED_TRACE(expected[i].code);
        EXPECT_EQ(text(rule, "code"), expected[i].code);
        ASSERT_TRUE(rule.contains("ordinal") && rule["ordinal"].is_number_integer());
        EXPECT_EQ(rule["ordinal"].get<int>(), expected[i].ordinal);
        EXPECT_EQ(text(rule, "action"), expected[i].action);
        EXPECT_EQ(text(rule, "prompt"), expected[i].prompt);
        EXPECT_FALSE(text(rule, "name").empty());
        if (std::string(expected[i].category) == "<none>") {
            // A rule without a category must have no conditions key at all, not even an empty
            // array.
            EXPECT_FALSE(rule.contains("conditions"));
        } else {
            ASSERT_TRUE(rule["conditions"].is_array());
            ASSERT_EQ(rule["conditions"].size(), 1u);
            const json& condition = rule["conditions"][0];
            EXPECT_EQ(text(condition, "field"), "category");
            EXPECT_EQ(text(condition, "op"), "is");
            EXPECT_EQ(text(condition, "value"), expected[i].category);
        }
    }
}

TEST(ShippedContent, LanguageWithoutADocumentFallsBackToEnglish) {
    const json& english = content::shipped("en");
    ASSERT_TRUE(english.is_object());
    EXPECT_EQ(text(english, "language"), "en");
    for (const char* language : {"ja", "", "EN", "de_DE"}) {
        SCOPED_TRACE(language);
        // Comparing addresses shows that the fallback gives the English document itself. This
        // holds for an unknown language, an empty name, a capitalised code and a region-qualified
        // one.
        EXPECT_EQ(&content::shipped(language), &english);
        EXPECT_EQ(&content::listOf(language, "taxonomy"), &content::listOf("en", "taxonomy"));
    }
    // Japanese falls back to English, so it sees the fifteen English prompts.
    EXPECT_EQ(content::listOf("ja", "prompts").size(), 15u);
}

TEST(ShippedContent, ListOfGivesAnEmptyArrayForAbsentOrNonArrayKeys) {
    // "language" holds a string, "nothing" and "" are absent, and "Taxonomy" differs in case from
    // the real key; each gives an empty array.
    for (const char* key : {"language", "nothing", "", "Taxonomy"}) {
        const json& list = content::listOf("en", key);
        EXPECT_TRUE(list.is_array()) << key;
        EXPECT_TRUE(list.empty()) << key;
    }
}
