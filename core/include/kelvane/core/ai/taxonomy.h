#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Dictionary entries of the AI side: categories, tags, red flags and instruction texts.
namespace kelvane::core {

enum class TaxonomyKind { category = 0, tag = 1, redFlag = 2, instruction = 3 };

enum class Severity { low = 0, medium = 1, high = 2 };

// One dictionary entry as the store keeps it; entries are listed by ordinal, then code.
struct TaxonomyEntry {
    std::string id;
    TaxonomyKind kind = TaxonomyKind::category;
    std::string code;
    std::string title;
    std::string description;           // for an instruction, the instruction text itself
    std::optional<Severity> severity;  // red flags only
    std::string colour;
    std::int32_t ordinal = 0;
    bool builtIn = false;
    std::optional<std::chrono::system_clock::time_point> retiredAt;
    std::chrono::system_clock::time_point createdAt{};
    std::chrono::system_clock::time_point updatedAt{};

    bool retired() const { return retiredAt.has_value(); }
};

// "category", "tag", "red_flag", "instruction"; "category" for a value out of range.
// Who set a tag on a recording.
enum class TagSource { llm = 0, manual = 1 };

// A tag on one recording (whose id travels beside it).
struct RecordingTag {
    std::string code;
    TagSource source = TagSource::llm;
    std::string artifactId;  // the artifact whose answer set it; empty for a manual tag
};

// A red flag found in one recording.
struct RedFlagHit {
    std::string id;
    std::string recordingId;
    std::string artifactId;
    std::string flagCode;
    Severity severity = Severity::medium;
    std::string evidence;
    std::optional<std::int64_t> atMs;  // where in the recording
    bool dismissed = false;
    std::chrono::system_clock::time_point createdAt{};
};

std::string_view toString(TagSource source);
std::optional<TagSource> parseTagSource(std::string_view text);

std::string_view toString(TaxonomyKind kind);
std::optional<TaxonomyKind> parseTaxonomyKind(std::string_view text);

// "low", "medium", "high"; "medium" for a value out of range.
std::string_view toString(Severity severity);
std::optional<Severity> parseSeverity(std::string_view text);

// 1 to 64 bytes of a-z, 0-9 and "-", neither first nor last a "-".
bool validTaxonomyCode(std::string_view code);
// The valid codes joined with ",", in order; invalid ones are left out without a word.
std::string joinCodes(const std::vector<std::string>& codes);
// The valid pieces between the commas, in order; nothing is trimmed.
std::vector<std::string> splitCodes(std::string_view text);
// A code proposed for a title: ASCII letters folded to lower case and digits kept, every other run
// of bytes one "-", at most 64 bytes. May be empty; not compared with existing codes.
std::string suggestTaxonomyCode(std::string_view title);

// The shipped starter entries of the content language (English when it has none), in catalogue
// order, with ordinals counted per run of one kind.
std::vector<TaxonomyEntry> starterTaxonomy(std::string_view language);

}  // namespace kelvane::core
