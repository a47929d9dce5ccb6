#include <gtest/gtest.h>

#include "kelvane/plugins/kelvane/host_settings.h"

namespace kelvane::plugins::kelvane {
namespace {

TEST(ContentLanguage, SettingsThenEnvironmentThenInterfaceCutToTwoLowerLetters) {
    struct Case {
        std::string chosen;
        std::optional<std::string> environment;
        std::string interfaceLanguage;
        std::string expected;
    };
    const Case cases[] = {
        {"", "DE-at", "en", "de"},    // the environment when the settings say nothing
        {"", "x", "en", "x"},         // shorter than two letters stays whole
        {"", std::nullopt, "pt", "pt"},
        {"", "", "pt", "pt"},         // set but empty counts as not naming one
        {"fr", "de", "pt", "fr"},     // the settings win
        {"Ukr", std::nullopt, "", "uk"},
        {"", std::nullopt, "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(contentLanguageOf(c.chosen, c.environment, c.interfaceLanguage), c.expected)
            << c.chosen << "/" << c.environment.value_or("(unset)") << "/" << c.interfaceLanguage;
}

}  // namespace
}  // namespace kelvane::plugins::kelvane
