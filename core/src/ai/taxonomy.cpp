/*
 * Handles taxonomy entries: the text forms of their kind, severity and tag source, the code
 * format, comma-joined code lists, and the starter entries read from the language's "taxonomy"
 * content list. A valid code has 1 to 64 characters drawn from lowercase ASCII letters, digits and
 * hyphens, and does not start or end with a hyphen. Joining, splitting and the starter list each
 * drop codes that fail this test, and suggestTaxonomyCode builds codes from titles to this format.
 */
#include "kelvane/core/ai/taxonomy.h"

#include "kelvane/core/catalogues/content.h"
#include "model_text.h"
#include "kelvane/core/settings/group_json.h"

namespace kelvane::core {
namespace {

constexpr std::array<std::string_view, 4> kTaxonomyKindTexts = {"category", "tag", "red_flag", "instruction"};
constexpr std::array<std::string_view, 3> kSeverityTexts = {"low", "medium", "high"};
constexpr std::array<std::string_view, 2> kTagSourceTexts = {"llm", "manual"};
constexpr std::size_t kLongestCode = 64;

bool codeCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

}  // namespace

std::string_view toString(TaxonomyKind kind) {
    return model_text::textOf(kTaxonomyKindTexts, kind, kTaxonomyKindTexts[0]);
}

std::optional<TaxonomyKind> parseTaxonomyKind(std::string_view text) {
    return model_text::valueOf<TaxonomyKind>(kTaxonomyKindTexts, text);
}

std::string_view toString(TagSource source) {
    return model_text::textOf(kTagSourceTexts, source, kTagSourceTexts[0]);
}

std::optional<TagSource> parseTagSource(std::string_view text) {
    return model_text::valueOf<TagSource>(kTagSourceTexts, text);
}

std::string_view toString(Severity severity) {
    // Passes "medium", the middle entry, as the fallback text, unlike the other tables here, which
    // fall back to their first entry.
    return model_text::textOf(kSeverityTexts, severity, kSeverityTexts[1]);
}

std::optional<Severity> parseSeverity(std::string_view text) {
    return model_text::valueOf<Severity>(kSeverityTexts, text);
}

bool validTaxonomyCode(std::string_view code) {
    if (code.empty() || code.size() > kLongestCode) return false;
    // Hyphens inside the code are allowed, including repeated ones.
    if (code.front() == '-' || code.back() == '-') return false;
    for (char c : code)
        if (!codeCharacter(c)) return false;
    return true;
}

std::string joinCodes(const std::vector<std::string>& codes) {
    std::string joined;
    for (const auto& code : codes) {
        // Invalid codes are dropped without notice; since valid codes hold no comma, the joined
        // text splits back into the same codes.
        if (!validTaxonomyCode(code)) continue;
        if (!joined.empty()) joined += ',';
        joined += code;
    }
    return joined;
}

// Lowercases ASCII letters, keeps letters and digits, and turns every run of other bytes into one
// hyphen, dropping leading and trailing hyphens. For "Billing & Refunds!" this gives "billing",
// one hyphen for " & ", then "refunds"; the hyphen from "!" is trimmed, so the result is
// "billing-refunds". A title with no letter or digit gives an empty code, which validTaxonomyCode
// rejects.
std::string suggestTaxonomyCode(std::string_view title) {
    std::string code;
    for (char c : title) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            code += c;
        else if (!code.empty() && code.back() != '-')
            code += '-';
    }
    while (!code.empty() && code.back() == '-') code.pop_back();
    // Cutting to 64 characters may leave a hyphen at the new end, so it is trimmed again.
    if (code.size() > kLongestCode) {
        code.resize(kLongestCode);
        while (!code.empty() && code.back() == '-') code.pop_back();
    }
    return code;
}

// Splits at every comma and keeps only valid pieces. "a,,B,c" gives "a" and "c", because the empty
// piece and the uppercase "B" fail.
std::vector<std::string> splitCodes(std::string_view text) {
    std::vector<std::string> codes;
    while (!text.empty()) {
        const auto comma = text.find(',');
        const std::string_view piece = text.substr(0, comma);
        if (validTaxonomyCode(piece)) codes.emplace_back(piece);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return codes;
}

std::vector<TaxonomyEntry> starterTaxonomy(std::string_view language) {
    std::vector<TaxonomyEntry> entries;
    for (const auto& element : content::listOf(language, "taxonomy")) {
        if (!element.is_object()) continue;
        std::string code = group_json::stringAt(element, "code");
        const auto kind = parseTaxonomyKind(group_json::stringAt(element, "kind"));
        if (!kind || !validTaxonomyCode(code)) continue;

        TaxonomyEntry entry;
        entry.kind = *kind;
        entry.code = std::move(code);
        group_json::readString(element, "title", entry.title);
        group_json::readString(element, "description", entry.description);
        // A missing or unknown severity leaves the entry with none.
        entry.severity = parseSeverity(group_json::stringAt(element, "severity"));
        entry.builtIn = true;
        // ordinal counts within each run of entries of the same kind and restarts at 0 when the
        // kind changes. Kinds category, category, tag, category get 0, 1, 0, 0.
        entry.ordinal =
            !entries.empty() && entries.back().kind == entry.kind ? entries.back().ordinal + 1 : 0;
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace kelvane::core
