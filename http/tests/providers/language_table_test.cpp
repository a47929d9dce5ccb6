/*
 * Checks the generated language table in three ways: against the ISO 639-2 JSON read directly, by
 * the byte order of its keys, and byte for byte against what the generator script prints now.
 * fromIsoCodes builds the expected rows from every entry that has a two-letter code. Each row is
 * keyed by a lower-cased three-letter code or by one of the entry's names. iso639Alpha2 is then
 * checked for every expected key and for inputs it must return unchanged.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "kelvane/http/providers/language_codes.h"

namespace kelvane::http {
namespace {

constexpr const char* kIsoCodes = "/usr/share/iso-codes/json/iso_639-2.json";

// Only ASCII letters are lowered, so multi-byte characters such as Ü pass through unchanged.
std::string lowered(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    // This keeps the text from the first to the last character that is neither a space nor a tab.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

struct Expected {
    std::map<std::string, std::string> rows;  // key, code
    std::set<std::string> languages, codeKeys, nameKeys;
};

// The table as Debian's list gives it, read here without the generator.
Expected fromIsoCodes() {
    std::ifstream in(kIsoCodes);
    const auto list = nlohmann::json::parse(in);
    Expected expected;
    for (const auto& entry : list.at("639-2")) {
        // Entries without a two-letter code get no row.
        if (!entry.contains("alpha_2")) continue;
        const std::string code = entry.at("alpha_2");
        expected.languages.insert(code);
        for (const char* field : {"alpha_3", "bibliographic"}) {
            if (!entry.contains(field)) continue;
            const std::string key = lowered(entry.at(field));
            expected.codeKeys.insert(key);
            // emplace keeps the first code when a key comes up twice.
            expected.rows.emplace(key, code);
        }
        std::istringstream names(entry.at("name").get<std::string>());
        // The name field is split at ';', giving one trimmed, lower-cased key per name.
        for (std::string name; std::getline(names, name, ';');) {
            const std::string key = lowered(trimmed(name));
            expected.nameKeys.insert(key);
            expected.rows.emplace(key, code);
        }
    }
    return expected;
}

TEST(LanguageTable, HoldsEveryLanguageOfTheIsoList) {
    const Expected expected = fromIsoCodes();
    EXPECT_EQ(expected.languages.size(), 184u);
    EXPECT_EQ(expected.codeKeys.size(), 204u);
    // Four names are codes as well (ewe, ido, lao, twi) and share their row.
    std::set<std::string> namesAlone;
    std::set_difference(expected.nameKeys.begin(), expected.nameKeys.end(), expected.codeKeys.begin(),
                        expected.codeKeys.end(), std::inserter(namesAlone, namesAlone.end()));
    EXPECT_EQ(namesAlone.size(), 216u);
    // The 420 rows are the 204 code keys plus the 216 names that are not also codes.
    ASSERT_EQ(expected.rows.size(), 420u);

    const auto table = languageTable();
    ASSERT_EQ(table.size(), 420u);
    std::map<std::string, std::string> rows;
    for (const auto& row : table) rows.emplace(row.key, row.code);
    EXPECT_EQ(rows, expected.rows);
    // Every expected key must also map to its code through the lookup itself.
    for (const auto& [key, code] : expected.rows) EXPECT_EQ(iso639Alpha2(key), code) << key;
}

TEST(LanguageTable, IsSortedByBytes) {
    const auto table = languageTable();
    EXPECT_TRUE(
        std::adjacent_find(table.begin(), table.end(), [](const LanguageRow& a, const LanguageRow& b) {
            // !(a.key < b.key) flags any pair that is not strictly increasing, so a duplicate key
            // fails too.
            return !(a.key < b.key);
        }) == table.end());
    EXPECT_EQ(table.front().key, "aar");
    EXPECT_EQ(table.back().key, "zulu");
}

TEST(LanguageTable, IsWhatTheGeneratorWritesToday) {
    const char* root = std::getenv("KELVANE_SOURCE_DIR");
    ASSERT_NE(root, nullptr) << "run through ctest, which sets KELVANE_SOURCE_DIR";
    const std::string script = std::string(root) + "/scripts/generate-language-table.sh";
    // The script path is single-quoted for the shell, and its output is read back through the
    // pipe.
    const std::string command = "'" + script + "' - " + kIsoCodes;
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string generated;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) generated.append(buffer, n);
    // A non-zero exit status from the script fails the test before anything is compared.
    ASSERT_EQ(::pclose(pipe), 0) << command;
    std::ifstream committed(std::string(root) + "/http/src/providers/language_table.cpp", std::ios::binary);
    // The committed file is read in binary so every byte, line endings included, is compared
    // exactly.
    const std::string text{std::istreambuf_iterator<char>(committed), {}};
    EXPECT_EQ(generated, text);
}

TEST(Iso639Alpha2, FindsCodesAndNamesInAnyCase) {
    struct Case {
        std::string language;
        std::string code;
    } cases[] = {
        {"english", "en"},
        {"English", "en"},
        {"ENGLISH", "en"},
        {"eng", "en"},
        {"GER", "de"},
        {"deu", "de"},
        {"alb", "sq"},
        {"sqi", "sq"},
        {"Albanian", "sq"},
        {"castilian", "es"},
        {"Spanish", "es"},
        {"moldovan", "ro"},
        {"norwegian", "no"},
        {"Norwegian Bokmål", "nb"},
        {"bokmål, norwegian", "nb"},
        {"greek, modern (1453-)", "el"},
        {"Ewe", "ee"},
        {"twi", "tw"},
        {"Volapük", "vo"},
        // unchanged: already a code, a code with a region, names it does not know, non-ASCII capitals
        {"EN", "EN"},
        {"en", "en"},
        {"en-US", "en-US"},
        {"Klingon", "Klingon"},
        {"VOLAPÜK", "VOLAPÜK"},
        {"greek", "greek"},
        {"", ""},
    };
    // An input the table lacks comes back as given, as the unchanged cases show.
    for (const auto& c : cases) EXPECT_EQ(iso639Alpha2(c.language), c.code) << c.language;
}

}  // namespace
}  // namespace kelvane::http
