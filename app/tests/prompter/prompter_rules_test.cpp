/*
 * Checks the prompter's pure rules: how a knob's text becomes a number, which chat model a prompt
 * is given, how a rehearsal cache key mixes a text hash with a size and a time, and where that key
 * puts the cached rehearsal file.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "kelvane/app/prompter/prompter_rules.h"
#include "kelvane/core/runtime/paths.h"
#include "test_folder.h"

namespace kelvane::ui {
namespace {

// Empty text and negatives give 0, not the fallback. Leading digits are read, so "12ms" is 12.
// Text with no digits, or a number too large for int64, gives the fallback 2500.
TEST(PrompterRulesTest, KnobTextReadsAsAPositiveNumberOrItsFallback) {
    struct Case {
        const char* text;
        std::int64_t expected;
    };
    const Case cases[] = {
        {"", 0},       {"abc", 2500}, {"-5", 0},     {"0", 0},
        {"4000", 4000}, {"12ms", 12},  {"99999999999999999999", 2500},
    };
    for (const Case& c : cases) EXPECT_EQ(prompterKnob(c.text, 2500), c.expected) << c.text;
}

// Builds a provider entry holding only the id and the two flags that the model choice reads.
core::ProviderConfig model(std::string id, bool enabled, bool isDefault = false) {
    core::ProviderConfig config;
    config.id = std::move(id);
    config.enabled = enabled;
    config.isDefault = isDefault;
    return config;
}

// Choice order: the enabled entry with the asked id, then the enabled default, then the first
// enabled entry. "off" is also marked default, but it is disabled, so "b" wins.
TEST(PrompterRulesTest, ModelIsTheNamedThenTheDefaultThenTheFirstEnabled) {
    const std::vector<core::ProviderConfig> models{model("off", false, true), model("a", true),
                                                   model("b", true, true), model("c", true)};
    EXPECT_EQ(prompterModelFor(models, "c")->id, "c");
    EXPECT_EQ(prompterModelFor(models, "off")->id, "b");  // the named one is switched off
    EXPECT_EQ(prompterModelFor(models, "")->id, "b");
    EXPECT_EQ(prompterModelFor({model("a", true), model("c", true)}, "x")->id, "a");
    // When every entry is disabled, nothing is returned, even for an id that exists.
    EXPECT_FALSE(prompterModelFor({model("a", false), model("b", false, true)}, "a"));
}

TEST(PrompterRulesTest, CacheKeyIsFnv1aMixedWithSizeAndTime) {
    // The published FNV-1a 64-bit vectors.
    EXPECT_EQ(rehearsalCacheKey("", 0, 0), 0xcbf29ce484222325ULL);
    EXPECT_EQ(rehearsalCacheKey("a", 0, 0), 0xaf63dc4c8601ec8cULL);
    EXPECT_EQ(rehearsalCacheKey("foobar", 0, 0), 0x85944171f73967e8ULL);
    EXPECT_EQ(rehearsalCacheKey("a", 5, 7), 0xaf63dc4c8601ec8cULL ^ 5 ^ 7);
    // The largest size XOR the smallest time, both taken as 64 bits, is 0xffff...ffff ^
    // 0x8000...0000 = 0x7fff...ffff.
    EXPECT_EQ(rehearsalCacheKey("a", std::numeric_limits<std::uint64_t>::max(),
                                std::numeric_limits<std::int64_t>::min()),
              0xaf63dc4c8601ec8cULL ^ 0x7fffffffffffffffULL);
}

// The cache name follows the file's size and time. Asking twice for an unchanged file gives the
// same name, and rewriting it at another length gives a new one.
TEST(PrompterRulesTest, RewrittenFileGetsANewCacheFile) {
    TestFolder folder;
    const auto file = folder / "talk.wav";
    writeText(file, "short");
    const auto first = rehearsalCacheFile(file);
    EXPECT_EQ(first.parent_path(), core::cacheDirectory() / "rehearsals");
    EXPECT_EQ(first.extension(), ".mp3");
    EXPECT_EQ(rehearsalCacheFile(file), first);

    writeText(file, "a longer text");
    EXPECT_NE(rehearsalCacheFile(file), first);
    // A file that cannot be read still has a name, from its path alone.
    EXPECT_EQ(rehearsalCacheFile(folder / "gone.wav").filename().string(),
              std::to_string(rehearsalCacheKey((folder / "gone.wav").string(),
                                               std::numeric_limits<std::uint64_t>::max(),
                                               std::numeric_limits<std::int64_t>::min())) +
                  ".mp3");
}

}  // namespace
}  // namespace kelvane::ui
