/*
 * Checks the country catalogues. countries gives a language's list of codes and names,
 * countryNameIn gives a single name, isCountry and countryFromLocale check codes and locale
 * strings, and machineCountry reads the locale environment. Each of the thirty languages must list
 * all 249 assigned ISO 3166-1 codes, taken from the system iso-codes data, sorted by that
 * language's ICU collator. Unknown languages fall back to the English list, and lists are shared
 * by address. The environment tests save and restore the locale variables.
 */
#include "kelvane/core/catalogues/countries.h"

#include <gtest/gtest.h>
#include <unicode/coll.h>
#include <unicode/locid.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

using namespace kelvane::core;

namespace {

// The thirty languages that have catalogues; sr_Latn is an entry of its own, apart from sr.
const std::vector<std::string> kLanguages = {"bg", "cs", "da", "de", "el", "en",      "es", "et", "fi", "fr",
                                             "hr", "hu", "id", "it", "lt", "lv",      "nb", "nl", "pl", "pt",
                                             "ro", "ru", "sk", "sl", "sr", "sr_Latn", "sv", "tr", "uk", "vi"};

// The assigned codes as Debian's iso-codes lists them.
std::set<std::string> isoCodes() {
    // A missing or unparsable file gives an empty set, which the 249 assertion then reports.
    std::ifstream in("/usr/share/iso-codes/json/iso_3166-1.json");
    const auto document = nlohmann::json::parse(in, nullptr, false);
    std::set<std::string> codes;
    if (document.is_discarded()) return codes;
    for (const auto& entry : document["3166-1"]) codes.insert(entry["alpha_2"].get<std::string>());
    return codes;
}

// Returns list.size() for a code not in the list, which is past every real index.
std::size_t indexOf(const std::vector<Country>& list, const std::string& code) {
    auto found = std::find_if(list.begin(), list.end(), [&](const Country& c) { return c.code == code; });
    return static_cast<std::size_t>(found - list.begin());
}

}  // namespace

TEST(Countries, EveryCatalogueIsCompleteAndSortedByItsLanguagesCollation) {
    const auto assigned = isoCodes();
    ASSERT_EQ(assigned.size(), 249u);
    for (const auto& language : kLanguages) {
        SCOPED_TRACE(language);
        const auto& list = countries(language);
        ASSERT_EQ(list.size(), 249u);
        std::set<std::string> codes;
        for (const auto& country : list) {
            EXPECT_FALSE(country.name.empty());
            codes.insert(country.code);
        }
        EXPECT_EQ(codes, assigned);

        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> collator(
            icu::Collator::createInstance(icu::Locale(language.c_str()), status));
        ASSERT_TRUE(U_SUCCESS(status));
        // Neighbours may compare equal but never greater. The list is therefore sorted by the
        // language's collation rather than by bytes.
        for (std::size_t i = 1; i < list.size(); ++i)
            EXPECT_NE(collator->compareUTF8(list[i - 1].name, list[i].name, status), UCOL_GREATER)
                << list[i - 1].name << " before " << list[i].name;
    }
}

TEST(Countries, OrderFollowsTheLanguageNotTheBytes) {
    // German files Ö under O; Swedish puts it after Z.
    const auto& german = countries("de");
    EXPECT_EQ(countryNameIn("AT", "de"), "Österreich");
    // In German, AT (Österreich) falls between OM and PK; in Swedish it comes after ZW.
    EXPECT_LT(indexOf(german, "OM"), indexOf(german, "AT"));
    EXPECT_LT(indexOf(german, "AT"), indexOf(german, "PK"));
    const auto& swedish = countries("sv");
    EXPECT_EQ(countryNameIn("AT", "sv"), "Österrike");
    EXPECT_GT(indexOf(swedish, "AT"), indexOf(swedish, "ZW"));
}

TEST(Countries, UnknownLanguagesGiveTheEnglishList) {
    const auto& english = countries("en");
    EXPECT_EQ(countryNameIn("DE", "en"), "Germany");
    // The fallback is the English list itself. Matching is exact, so "EN" and "countries-en" fall
    // back as well.
    for (const char* language : {"ja", "", "EN", "countries-en"}) EXPECT_EQ(&countries(language), &english);
    EXPECT_NE(&countries("de"), &english);
    // Repeated calls for one language return the same list.
    EXPECT_EQ(&countries("de"), &countries("de"));
}

TEST(Countries, NameInLanguage) {
    EXPECT_EQ(countryNameIn("DE", "fr"), "Allemagne");
    EXPECT_EQ(countryNameIn("DE", "ru"), "Германия");
    // An unknown language gives the English name. A lower-case code, an unknown code and an empty
    // code all give an empty string.
    EXPECT_EQ(countryNameIn("DE", "ja"), "Germany");
    EXPECT_EQ(countryNameIn("de", "fr"), "");
    EXPECT_EQ(countryNameIn("XX", "en"), "");
    EXPECT_EQ(countryNameIn("", "en"), "");
}

TEST(Countries, IsCountryWantsAnAssignedCodeInCapitals) {
    EXPECT_TRUE(isCountry("DE"));
    EXPECT_TRUE(isCountry("AX"));
    // Lower or mixed case, three letters, unassigned pairs such as XX, AA and UK, and wrong
    // lengths are all refused.
    for (const char* code : {"de", "De", "DEU", "XX", "AA", "UK", "", "D"})
        EXPECT_FALSE(isCountry(code)) << code;
}

TEST(Countries, CountryFromLocale) {
    // The region is the two-letter part after _ or -, upper-cased; encoding after . and modifier
    // after @ are ignored, and a script subtag is skipped. Numeric or three-letter regions,
    // unassigned codes and bare languages give an empty string, while an empty language before _DE
    // is accepted.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"de_AT", "AT"},
        {"pt-BR", "BR"},
        {"en_gb", "GB"},
        {"fr-ca", "CA"},
        {"de_CH.UTF-8", "CH"},
        {"sr_RS@latin", "RS"},
        {"ca_ES@valencia", "ES"},
        {"sr_Latn_RS", "RS"},
        {"zh-Hant-TW", "TW"},
        {"de", ""},
        {"C", ""},
        {"", ""},
        {"C.UTF-8", ""},
        {"POSIX", ""},
        {"en_XX", ""},
        {"es_419.UTF-8", ""},
        {"en_USA", ""},
        {"de-", ""},
        {"_DE", "DE"},
    };
    for (const auto& [locale, country] : cases) EXPECT_EQ(countryFromLocale(locale), country) << locale;
}

class MachineCountry : public ::testing::Test {
protected:
    void SetUp() override {
        // The three locale variables are saved and unset, so the machine's own settings cannot
        // leak into a test. TearDown restores each value, or its absence.
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    void TearDown() override {
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i])
                setenv(kVariables[i], saved_[i]->c_str(), 1);
            else
                unsetenv(kVariables[i]);
        }
    }
    static constexpr const char* kVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved_;
};

TEST_F(MachineCountry, TakesTheFirstLocaleVariableThatIsSet) {
    // With nothing set there is no country. LC_ALL takes priority over LC_MESSAGES, which takes
    // priority over LANG.
    EXPECT_EQ(machineCountry(), "");
    setenv("LANG", "pt_BR.UTF-8", 1);
    EXPECT_EQ(machineCountry(), "BR");
    setenv("LC_MESSAGES", "fr_CA.UTF-8", 1);
    EXPECT_EQ(machineCountry(), "CA");
    setenv("LC_ALL", "de_AT.UTF-8", 1);
    EXPECT_EQ(machineCountry(), "AT");
    setenv("LC_ALL", "", 1);  // set but empty counts as unset
    EXPECT_EQ(machineCountry(), "CA");
}

TEST_F(MachineCountry, NoCountryForRegionsAndPlainLocales) {
    for (const char* lang : {"es_419.UTF-8", "C.UTF-8", "C", "en"}) {
        setenv("LANG", lang, 1);
        EXPECT_EQ(machineCountry(), "") << lang;
    }
    // The variable in force decides even when a later one would name a country.
    setenv("LANG", "de_DE.UTF-8", 1);
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(machineCountry(), "");
}

TEST(Countries, ManyThreadsShareOneList) {
    // Eight threads fetch the Hungarian list at once, and all of them must get the same list by
    // address.
    std::vector<const std::vector<Country>*> seen(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = &countries("hu"); });
    for (auto& thread : threads) thread.join();
    for (const auto* list : seen) EXPECT_EQ(list, seen.front());
    EXPECT_EQ(seen.front()->size(), 249u);
}
