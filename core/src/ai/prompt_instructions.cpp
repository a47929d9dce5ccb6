/*
 * Holds the built-in English answer-shape instructions, their instruction codes and a table from
 * language codes to English names. The code-to-name table is searched in order, and a code it
 * lacks is returned unchanged. shapeInstruction and instructionCode index two parallel arrays by
 * the AnswerShape value, with a range check in front. renderDictionary turns taxonomy entries into
 * one line each for a placeholder value.
 */
#include <array>
#include <string_view>
#include <utility>

#include "kelvane/core/ai/prompt_rendering.h"

// The built-in English instructions and language names a rendered prompt falls back on. The English
// content document carries the same texts as instruction entries; a test keeps the two equal.
namespace kelvane::core {
namespace {

// The size written in the type must equal the number of entries. Lookup is an exact,
// case-sensitive match, so "pt_BR" is not listed and languageName returns it as "pt_BR".
constexpr std::array<std::pair<std::string_view, std::string_view>, 36> kLanguageNames = {{
    {"en", "English"},
    {"ru", "Russian"},
    {"de", "German"},
    {"fr", "French"},
    {"es", "Spanish"},
    {"it", "Italian"},
    {"pt", "Portuguese"},
    {"nl", "Dutch"},
    {"sv", "Swedish"},
    {"da", "Danish"},
    {"nb", "Norwegian"},
    {"fi", "Finnish"},
    {"pl", "Polish"},
    {"cs", "Czech"},
    {"sk", "Slovak"},
    {"hu", "Hungarian"},
    {"ro", "Romanian"},
    {"bg", "Bulgarian"},
    {"hr", "Croatian"},
    {"sl", "Slovenian"},
    {"et", "Estonian"},
    {"lv", "Latvian"},
    {"lt", "Lithuanian"},
    {"el", "Greek"},
    {"tr", "Turkish"},
    {"uk", "Ukrainian"},
    {"id", "Indonesian"},
    {"vi", "Vietnamese"},
    {"sr", "Serbian written in Cyrillic"},
    {"sr_Latn", "Serbian written in the Latin alphabet"},
    {"zh", "Chinese"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"ar", "Arabic"},
    {"he", "Hebrew"},
    {"hi", "Hindi"},
}};

// Each text is built from adjacent literals that the compiler joins into one view. The JSON lines
// are raw strings, so their quotes need no escaping.
constexpr std::string_view kPlain = "Answer in plain prose. Do not use JSON, lists or headings.";

constexpr std::string_view kList =
    "Answer with JSON only, of exactly this shape:\n"
    R"({"items": [{"text": "what is to be done", "owner": "who, or empty", "due": "when, or empty"}]})"
    "\n"
    "Use an empty array when there is nothing to list. Do not write anything outside the JSON.";

constexpr std::string_view kLabels =
    "Answer with JSON only, of exactly this shape:\n"
    R"({"labels": [{"code": "a code from the list you were given", "confidence": 0.0}]})"
    "\n"
    "Use only codes from the list. Use an empty array when none of them fits. Do not\n"
    "invent a code, and do not write anything outside the JSON.";

constexpr std::string_view kScore =
    "Answer with JSON only, of exactly this shape:\n"
    R"({"score": 3, "rationale": "why that number and not one higher",)"
    "\n"
    R"( "evidence": [{"at_ms": 0, "quote": "the words you based it on"}]})"
    "\n"
    "The score is a whole number from 1 to 5. Do not write anything outside the JSON.";

constexpr std::string_view kRubric =
    "Answer with JSON only, of exactly this shape:\n"
    R"({"overall": 3, "rationale": "why that number and not one higher",)"
    "\n"
    R"( "criteria": [{"name": "the criterion as it was given to you",)"
    "\n"
    R"(               "verdict": "pass" or "weak" or "fail" or "n/a",)"
    "\n"
    R"(               "note": "one sentence"}]})"
    "\n"
    "Judge every criterion you were given and no others. The overall score is a whole\n"
    "number from 1 to 5. Do not write anything outside the JSON.";

constexpr std::string_view kFlags =
    "Answer with JSON only, of exactly this shape:\n"
    R"({"flags": [{"code": "a code from the list you were given",)"
    "\n"
    R"(            "severity": "low" or "medium" or "high",)"
    "\n"
    R"(            "evidence": "the words you based it on",)"
    "\n"
    R"(            "at_ms": 0}]})"
    "\n"
    "Use only codes from the list, and raise each one at most once. Use an empty\n"
    "array when nothing applies. Do not write anything outside the JSON.";

constexpr std::string_view kQa =
    "Answer with JSON only, of exactly this shape:\n"
    R"({"answer": "your answer, or say plainly that the conversation does not say",)"
    "\n"
    R"( "citations": [{"at_ms": 0, "quote": "the words your answer rests on"}]})"
    "\n"
    "Do not answer from anything but the conversation. Do not write anything outside\n"
    "the JSON.";

constexpr std::string_view kJson =
    "Answer with JSON only, in the shape asked for above. Do not write anything outside the JSON.";

// By shape value, plain to json; moments has neither text nor a code of its own.
constexpr std::array<std::string_view, 8> kShapeTexts = {kPlain,  kList,  kLabels, kScore,
                                                         kRubric, kFlags, kQa,     kJson};
// Must keep the same order as kShapeTexts, since both arrays are indexed by the same shape value.
constexpr std::array<std::string_view, 8> kShapeCodes = {"shape-plain", "shape-list",   "shape-labels",
                                                         "shape-score", "shape-rubric", "shape-flags",
                                                         "shape-qa",    "shape-json"};

// A shape with a text of its own: plain to json.
bool hasOwnText(AnswerShape shape) {
    const auto value = static_cast<int>(shape);
    return value >= 0 && value < static_cast<int>(kShapeTexts.size());
}

}  // namespace

std::string languageName(std::string_view code) {
    for (const auto& [known, name] : kLanguageNames)
        if (known == code) return std::string(name);
    return std::string(code);
}

std::string_view shapeInstruction(AnswerShape shape) {
    // A shape without its own text gets an empty view. appendPiece then adds nothing for it unless
    // the context supplies a text under the fallback code.
    return hasOwnText(shape) ? kShapeTexts[static_cast<std::size_t>(shape)] : std::string_view();
}

std::string_view instructionCode(AnswerShape shape) {
    // Shapes outside the range fall back to the first code. A context entry with that code is
    // therefore still used for them, even though their built-in text is empty.
    return hasOwnText(shape) ? kShapeCodes[static_cast<std::size_t>(shape)] : kShapeCodes[0];
}

// Only fills a placeholder's value. An empty list, or one with only retired entries, gives an
// empty string, which the renderer reports as an empty placeholder.
std::string renderDictionary(const std::vector<TaxonomyEntry>& entries) {
    std::string lines;
    for (const TaxonomyEntry& entry : entries) {
        if (entry.retired()) continue;
        lines += entry.code;
        // Example: code "refund", title "Refund" and description "asks for money back" become
        // "refund — Refund: asks for money back" followed by a newline. A missing title or
        // description drops its separator too.
        if (!entry.title.empty()) lines.append(" \u2014 ").append(entry.title);
        if (!entry.description.empty()) lines.append(": ").append(entry.description);
        lines += '\n';
    }
    return lines;
}

}  // namespace kelvane::core
