/*
 * Checks that the machine facts gathered from uname, the locale variables and TZ agree with what
 * the system tools report. It also tests the helpers that shorten a kernel release, reduce a
 * locale name and clean a fact. A fixture clears the locale and zone variables before each test
 * and puts the saved values back afterwards, so set() affects only the current test.
 */
#include "kelvane/core/services/machine_facts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "kelvane/core/catalogues/countries.h"
#include "test_folder.h"

namespace kelvane::core {
namespace {

// Sets the locale and zone variables for a test and puts the old ones back after it.
class MachineFactsTest : public ::testing::Test {
protected:
    // Values must be saved before they are unset, or TearDown would have nothing to put back.
    void SetUp() override {
        for (const char* name : kNames)
            if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
        for (const char* name : kNames) ::unsetenv(name);
    }
    void TearDown() override {
        // Unsetting first removes any variable a test set that did not exist before, since only
        // saved names are set again.
        for (const char* name : kNames) ::unsetenv(name);
        for (const auto& [name, value] : saved_) ::setenv(name.c_str(), value.c_str(), 1);
    }
    static void set(const char* name, const char* value) { ::setenv(name, value, 1); }
    // What the machine itself names as its zone, read by the standard tools.
    static std::string systemZone() {
        // If /etc/localtime links to /usr/share/zoneinfo/Europe/Vienna, the 9 characters of
        // "zoneinfo/" are skipped and Europe/Vienna remains; without such a link the first line of
        // /etc/timezone is used.
        std::string target = commandOutput("readlink /etc/localtime 2>/dev/null");
        const auto at = target.find("zoneinfo/");
        if (at != std::string::npos) return target.substr(at + 9);
        return commandOutput("head -n 1 /etc/timezone 2>/dev/null");
    }

    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG", "TZ"};
    std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(MachineFactsTest, AgreeWithUnameAndTheEnvironment) {
    set("LANG", "de_AT.UTF-8@euro");
    set("TZ", ":Europe/Vienna");
    MachineFacts facts = machineFacts();
    EXPECT_EQ(facts.family, "linux");
    EXPECT_EQ(facts.arch, commandOutput("uname -m"));
    const std::string release = commandOutput("uname -r");
    EXPECT_EQ(facts.osVersion, osVersionFrom(release));
    // rfind from position 0 only matches at the start, so the version must be a prefix of the
    // release, not a piece found elsewhere in it.
    EXPECT_EQ(release.rfind(facts.osVersion, 0), 0u) << release;
    EXPECT_FALSE(facts.osVersion.empty());
    // The encoding after the dot and the modifier after @ are dropped, and the country AT is taken
    // from what remains.
    EXPECT_EQ(facts.locale, "de_AT");
    EXPECT_EQ(facts.country, machineCountry());
    EXPECT_EQ(facts.country, "AT");
    // The leading colon that TZ allows is not part of the zone name.
    EXPECT_EQ(facts.timezone, "Europe/Vienna");

    set("LC_ALL", "pt-BR");  // the first one set wins
    set("TZ", "Asia/Tokyo");
    facts = machineFacts();
    EXPECT_EQ(facts.locale, "pt_BR");
    EXPECT_EQ(facts.timezone, "Asia/Tokyo");

    set("LC_ALL", "C.UTF-8");
    // C and POSIX locales name no language or country, so the fact is empty even though LC_ALL is
    // set.
    EXPECT_EQ(machineFacts().locale, "");

    // A TZ that names no zone of the database gives way to the machine's own.
    for (const char* tz : {"Nowhere/Town", "../../../etc/passwd", "/etc/passwd", "UTC+3", ""}) {
        set("TZ", tz);
        // The expected zone goes through cleanedFact as well, so it is compared in the same
        // cleaned form that machineFacts reports.
        EXPECT_EQ(machineFacts().timezone, cleanedFact(systemZone())) << tz;
    }
}

TEST(MachineFacts, ReleaseLocaleAndCleaning) {
    const std::pair<const char*, const char*> releases[] = {
        {"6.1.0-18-amd64", "6.1.0"}, {"5.10.102.1-microsoft-standard-WSL2", "5.10.102"},
        {"6.18", "6.18"},           {"4.19.", "4.19"},
        {"6..1", "6"},              {"rc1", ""},
        {"", ""},
    };
    for (const auto& [release, version] : releases) EXPECT_EQ(osVersionFrom(release), version) << release;

    const std::pair<const char*, const char*> locales[] = {
        {"de_AT.UTF-8@euro", "de_AT"}, {"sr_RS@latin", "sr_RS"}, {"en-GB", "en_GB"}, {"C", ""},
        {"POSIX", ""},                 {"C.UTF-8", ""},          {"", ""},          {"x\xC3\xA9y_Z!Z", "xy_ZZ"},
    };
    // Hyphens become underscores, and punctuation such as ! and bytes outside ASCII are dropped,
    // as the last case shows.
    for (const auto& [name, locale] : locales) EXPECT_EQ(localeFrom(name), locale) << name;

    EXPECT_EQ(cleanedFact("  America/Argentina/Buenos_Aires \t"), "America/Argentina/Buenos_Aires");
    // Facts are cut to 64 bytes, so 70 letters become 64.
    EXPECT_EQ(cleanedFact(std::string(70, 'a')), std::string(64, 'a'));
    // Control bytes are removed rather than replaced by spaces, so a, b and c join up.
    EXPECT_EQ(cleanedFact("a\nb\x01" "c"), "abc");
}

}  // namespace
}  // namespace kelvane::core
