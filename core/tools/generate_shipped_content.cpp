// Writes core/src/catalogues/generated/shipped_documents.cpp: the content documents of core/content/<language>.json and
// one country catalogue per language, built from Debian's iso-codes and sorted with ICU's collation
// for that language. The library itself never needs ICU; only this tool does.
//
// Usage: generate_shipped_content <repository root> [<iso-codes json> <locale directory>]

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>
#include <unicode/unistr.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Interface languages in the order the table keeps them.
const std::vector<std::string> kLanguages = {"bg", "cs", "da", "de", "el", "en",      "es", "et", "fi", "fr",
                                             "hr", "hu", "id", "it", "lt", "lv",      "nb", "nl", "pl", "pt",
                                             "ro", "ru", "sk", "sl", "sr", "sr_Latn", "sv", "tr", "uk", "vi"};

// The delimiter of the raw string literals each document is written into. literal() refuses any
// document that holds its closing sequence.
const char* const kDelimiter = "kvdoc";

// Every call except the last write check comes before the target file is opened, so those failures
// leave it untouched. Exit status 1 keeps them apart from the usage error's 2.
[[noreturn]] void fail(const std::string& why) {
    std::cerr << "generate_shipped_content: " << why << "\n";
    std::exit(1);
}

// Reads in binary so that line ends and every other byte come back unchanged, which the exact text
// comparison in contentDocument needs.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) fail("cannot read " + path.string());
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Debian's gettext directory for one of our language codes.
std::string gettextDirectory(const std::string& language) {
    // The Serbian Latin catalogues live under the "@latin" modifier directory. Every other code is
    // also its gettext directory name.
    if (language == "sr_Latn") return "sr@latin";
    return language;
}

// The translations of a GNU .mo catalogue (only plain, context-free messages are needed here).
std::map<std::string, std::string> readMo(const fs::path& path) {
    const std::string data = readFile(path);
    // Reads a 32-bit word at a byte offset, failing if the file ends within four bytes. It swaps
    // the bytes when the catalogue was written in the other byte order.
    auto word = [&](std::size_t at, bool swap) -> std::uint32_t {
        if (at + 4 > data.size()) fail("truncated catalogue " + path.string());
        std::uint32_t v;
        std::memcpy(&v, data.data() + at, 4);
        return swap ? __builtin_bswap32(v) : v;
    };
    // The magic word, read in native order, shows the file's byte order. The reversed value means
    // every later word must be swapped, and any other value rejects the file.
    const std::uint32_t magic = word(0, false);
    bool swap = false;
    if (magic == 0xde120495u)
        swap = true;
    else if (magic != 0x950412deu)
        fail("not a message catalogue: " + path.string());
    // The .mo header holds the string count at offset 8 and the offsets of the original and
    // translated string tables at 12 and 16.
    const std::uint32_t count = word(8, swap);
    const std::uint32_t originals = word(12, swap);
    const std::uint32_t translations = word(16, swap);
    // Each table entry is 8 bytes: a length, then an offset. For example, entry 3 of a table at
    // offset 28 is read at 52 and 56, and the string must end inside the file.
    auto text = [&](std::uint32_t table, std::uint32_t i) {
        const std::uint32_t length = word(table + 8 * i, swap);
        const std::uint32_t offset = word(table + 8 * i + 4, swap);
        if (std::size_t(offset) + length > data.size()) fail("truncated catalogue " + path.string());
        return data.substr(offset, length);
    };
    std::map<std::string, std::string> out;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string id = text(originals, i);
        std::string translated = text(translations, i);
        // An empty original is the catalogue's header entry, and an empty translation has nothing
        // to offer, so both are skipped.
        if (id.empty() || translated.empty()) continue;
        // Plural forms are separated by a zero byte; none of the names has one.
        translated = translated.substr(0, translated.find('\0'));
        // If the same original appears twice, the first translation is kept, since emplace does
        // not overwrite.
        out.emplace(std::move(id), std::move(translated));
    }
    return out;
}

// A country's two-letter code and its name in the language being built.
struct Entry {
    std::string code;
    std::string name;
};

// Asks ICU for the region's display name in the language. A result equal to the code itself is
// treated as no name, so the caller falls back to English.
std::string cldrName(const std::string& code, const std::string& language) {
    icu::UnicodeString name;
    icu::Locale("", code.c_str()).getDisplayCountry(icu::Locale(language.c_str()), name);
    std::string utf8;
    name.toUTF8String(utf8);
    return utf8 == code ? std::string() : utf8;
}

std::string countriesDocument(const std::string& language, const Json& iso, const fs::path& localeDir) {
    std::map<std::string, std::string> translations;
    // English needs no catalogue: its names come straight from the iso-codes entries.
    if (language != "en")
        translations = readMo(localeDir / gettextDirectory(language) / "LC_MESSAGES" / "iso_3166-1.mo");

    std::vector<Entry> entries;
    for (const auto& country : iso.at("3166-1")) {
        std::vector<std::string> candidates;
        // Candidates are tried common name first, so a country with both forms is listed by its
        // shorter one whenever that form is translated.
        for (const char* key : {"common_name", "name"})
            if (country.contains(key)) candidates.push_back(country.at(key).get<std::string>());
        std::string name;
        // The short common name reads better in a list; take the first form the language translates.
        for (const auto& candidate : candidates) {
            auto found = translations.find(candidate);
            if (found != translations.end()) {
                name = found->second;
                break;
            }
        }
        const std::string code = country.at("alpha_2").get<std::string>();
        // iso-codes lags behind renamed countries in some languages; CLDR's name (through ICU) is better
        // there than the English one.
        if (name.empty() && language != "en") name = cldrName(code, language);
        // The last fallback is the first English candidate, which is the common name where one
        // exists.
        if (name.empty()) name = candidates.front();
        entries.push_back({code, name});
    }

    // Names are ordered by the language's collation. Ties fall back to the code so that the output
    // is the same on every run; two names that compare equal, coded "CD" and "CG", list "CD"
    // first.
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(
        icu::Collator::createInstance(icu::Locale(language.c_str()), status));
    // A collator that cannot be created stops the tool rather than leaving the list unsorted.
    if (U_FAILURE(status)) fail("no collator for " + language);
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        UErrorCode s = U_ZERO_ERROR;
        const auto order = collator->compareUTF8(icu::StringPiece(a.name), icu::StringPiece(b.name), s);
        if (U_FAILURE(s)) fail("cannot compare names in " + language);
        if (order != UCOL_EQUAL) return order == UCOL_LESS;
        return a.code < b.code;
    });

    // ordered_json keeps insertion order, so each country document holds "language" before
    // "countries" and each entry holds "code" before "name". dump(2) indents with two spaces.
    Json document;
    document["language"] = language;
    document["countries"] = Json::array();
    for (const auto& entry : entries) {
        Json item;
        item["code"] = entry.code;
        item["name"] = entry.name;
        document["countries"].push_back(std::move(item));
    }
    return document.dump(2);
}

// A content document must already be in the shipped form (two-blank indentation, keys in their order),
// so the file in the repository and the bytes in the library never differ.
std::optional<std::string> contentDocument(const std::string& language, const fs::path& contentDir) {
    const fs::path path = contentDir / (language + ".json");
    // A language without a content file simply has no content document; its country catalogue is
    // still built.
    if (!fs::exists(path)) return std::nullopt;
    std::string text = readFile(path);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    // The null callback and false make parse return a discarded value instead of throwing, so bad
    // JSON goes through fail().
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) fail(path.string() + " is not a JSON object");
    std::vector<std::string> keys;
    for (const auto& item : document.items()) keys.push_back(item.key());
    // Since ordered_json keeps the file's key order, this checks both which keys are present and
    // the order they appear in.
    if (keys != std::vector<std::string>{"language", "taxonomy", "prompts", "automations"})
        fail(path.string() + " must hold language, taxonomy, prompts and automations in that order");
    if (document["language"] != language) fail(path.string() + " names another language");
    // Dumping the parsed document again must reproduce the text exactly. So a file with other
    // spacing or escapes is refused rather than shipped in a different form.
    if (document.dump(2) != text) fail(path.string() + " is not indented with two blanks as dumped");
    return text;
}

// Wraps bytes in a raw string literal with the "sv" suffix, so quotes, backslashes and line ends
// go in unescaped. Only the closing sequence could end the literal early, so that sequence alone
// is refused.
std::string literal(const std::string& bytes) {
    if (bytes.find(std::string(")") + kDelimiter + "\"") != std::string::npos)
        fail("a document holds the literal's delimiter");
    return std::string("R\"") + kDelimiter + "(" + bytes + ")" + kDelimiter + "\"sv";
}

}  // namespace

int main(int argc, char** argv) {
    // Either the repository root alone, or the root plus both source paths; a single extra path is
    // refused.
    if (argc != 2 && argc != 4) {
        std::cerr << "usage: generate_shipped_content <repository root> [<iso_3166-1.json> <locale dir>]\n";
        return 2;
    }
    const fs::path root = argv[1];
    // Without the extra arguments, the system's iso-codes data and locale tree are used.
    const fs::path isoJson = argc == 4 ? argv[2] : "/usr/share/iso-codes/json/iso_3166-1.json";
    const fs::path localeDir = argc == 4 ? argv[3] : "/usr/share/locale";

    Json iso = Json::parse(readFile(isoJson), nullptr, false);
    // The document must parse and hold the "3166-1" list that countriesDocument walks.
    if (iso.is_discarded() || !iso.contains("3166-1")) fail("cannot read " + isoJson.string());

    // Content documents come first in kLanguages order, followed by "countries-<language>" for
    // every language; the names are the keys written into the table.
    std::vector<std::pair<std::string, std::string>> documents;
    for (const auto& language : kLanguages)
        if (auto content = contentDocument(language, root / "core" / "content"))
            documents.emplace_back(language, *content);
    for (const auto& language : kLanguages)
        documents.emplace_back("countries-" + language, countriesDocument(language, iso, localeDir));

    std::ostringstream out;
    out << "// Generated by core/tools/generate_shipped_content.cpp (run scripts/generate-shipped-content.sh) from\n"
           "// core/content/*.json and Debian's iso-codes; edit those and run the script again, never this file.\n\n"
           "#include \"shipped_documents.h\"\n\n"
           "#include <array>\n\n"
           "namespace kelvane::core::content::detail {\n"
           "namespace {\n\n"
           "using namespace std::string_view_literals;\n\n"
           "constexpr std::array<ShippedDocument, "
        << documents.size() << "> kDocuments{{\n";
    for (const auto& [name, bytes] : documents)
        out << "    {\"" << name << "\"sv,\n     " << literal(bytes) << "},\n";
    out << "}};\n\n"
           "}  // namespace\n\n"
           "std::span<const ShippedDocument> shippedDocuments() { return kDocuments; }\n\n"
           "}  // namespace kelvane::core::content::detail\n";

    const fs::path target = root / "core" / "src" / "catalogues" / "generated" / "shipped_documents.cpp";
    // The target is truncated, so documents from an earlier run do not remain.
    std::ofstream file(target, std::ios::binary | std::ios::trunc);
    file << out.str();
    // The stream state is checked after the write, which also catches a file that never opened.
    if (!file) fail("cannot write " + target.string());
    std::cout << "wrote " << documents.size() << " documents to " << target.string() << "\n";
    return 0;
}
