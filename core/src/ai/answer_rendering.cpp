/*
 * Turns an Answer into display text according to its shape. Plain, moments and json shapes return
 * their stored text, and the other shapes are built from per-entry lines. renderAnswerEntry picks
 * the vector that the shape uses and formats one element of it, while renderAnswer joins the
 * entries with separators that depend on the shape. AnswerWords supplies optional callbacks for
 * titles, verdicts and severities; when a callback is absent, the raw code or text is shown.
 * unknownCodes reports label or flag codes that are absent from a taxonomy dictionary.
 */
#include <algorithm>
#include <string>

#include "kelvane/core/ai/answer.h"
#include "minutes_text.h"

namespace kelvane::core {
namespace {

// Separator placed between an entry's main text and its owner, note or time.
constexpr std::string_view kDash = " \u2014 ";

// The title callback receives the taxonomy kind's text and the code; without a callback the bare
// code is shown.
std::string titleOf(const AnswerWords& words, TaxonomyKind kind, const std::string& code) {
    return words.title ? words.title(toString(kind), code) : code;
}

std::string labelEntry(const AnswerLabel& label, const AnswerWords& words) {
    // With an empty labelKind the raw code is shown even when a title callback exists.
    if (words.labelKind.empty()) return label.code;
    return words.title ? words.title(words.labelKind, label.code) : label.code;
}

// Example: text "Send quote", owner "sales", due "Friday" gives "• Send quote — sales (Friday)".
// With an empty owner and due, only the bullet and the text remain.
std::string itemEntry(const AnswerItem& item) {
    std::string line = "\u2022 " + item.text;
    if (!item.owner.empty()) line.append(kDash).append(item.owner);
    if (!item.due.empty()) line.append(" (").append(item.due).append(")");
    return line;
}

std::string evidenceEntry(const AnswerEvidence& evidence) {
    std::string line = "\u201c" + evidence.quote + "\u201d";
    // The time is appended only when atMs holds a value.
    if (evidence.atMs) line.append(kDash).append(minutes_text::minutesAndSeconds(*evidence.atMs));
    return line;
}

std::string criterionEntry(const AnswerCriterion& criterion, const AnswerWords& words) {
    std::string line =
        criterion.name + ": " + (words.verdict ? words.verdict(criterion.verdict) : criterion.verdict);
    if (!criterion.note.empty()) line.append(kDash).append(criterion.note);
    return line;
}

// Builds "title (severity): evidence — time", where the evidence and the time are each optional.
// Without a severity callback, the severity falls back to toString.
std::string flagEntry(const AnswerFlag& flag, const AnswerWords& words) {
    std::string line =
        titleOf(words, TaxonomyKind::redFlag, flag.code) + " (" +
        (words.severity ? words.severity(flag.severity) : std::string(toString(flag.severity))) + ")";
    if (!flag.evidence.empty()) line.append(": ").append(flag.evidence);
    if (flag.atMs) line.append(kDash).append(minutes_text::minutesAndSeconds(*flag.atMs));
    return line;
}

// Score and qa both count their evidence quotes. Plain, moments and json give 0, so
// renderAnswerEntry returns an empty string for them.
std::size_t entryCount(const Answer& answer) {
    switch (answer.shape) {
        case AnswerShape::list:
            return answer.items.size();
        case AnswerShape::labels:
            return answer.labels.size();
        case AnswerShape::score:
        case AnswerShape::qa:
            return answer.evidence.size();
        case AnswerShape::rubric:
            return answer.criteria.size();
        case AnswerShape::flags:
            return answer.flags.size();
        default:
            return 0;
    }
}

std::string scoreText(const Answer& answer) {
    // A missing score prints as "0".
    return std::to_string(answer.score.value_or(0));
}

// Scans the dictionary linearly for every code. Each unknown code is reported once, in the order
// it first appears.
template <typename Codes>
std::vector<std::string> codesMissingFrom(const Codes& codes, const std::vector<TaxonomyEntry>& dictionary) {
    std::vector<std::string> unknown;
    for (const std::string& code : codes) {
        const bool known = std::any_of(dictionary.begin(), dictionary.end(),
                                       [&code](const TaxonomyEntry& entry) { return entry.code == code; });
        if (!known && std::find(unknown.begin(), unknown.end(), code) == unknown.end())
            unknown.push_back(code);
    }
    return unknown;
}

}  // namespace

std::string renderAnswerEntry(const Answer& answer, int entry, const AnswerWords& words) {
    // A negative or too large index gives an empty string. This also covers every shape that has
    // no entries.
    if (entry < 0 || static_cast<std::size_t>(entry) >= entryCount(answer)) return {};
    const auto at = static_cast<std::size_t>(entry);
    switch (answer.shape) {
        case AnswerShape::list:
            return itemEntry(answer.items[at]);
        case AnswerShape::labels:
            return labelEntry(answer.labels[at], words);
        case AnswerShape::rubric:
            return criterionEntry(answer.criteria[at], words);
        case AnswerShape::flags:
            return flagEntry(answer.flags[at], words);
        // Only score and qa reach this branch, because every other shape was either handled above
        // or rejected by the range check.
        default:
            return evidenceEntry(answer.evidence[at]);
    }
}

std::string renderAnswer(const Answer& answer, const AnswerWords& words) {
    const int entries = static_cast<int>(entryCount(answer));
    std::string text;
    switch (answer.shape) {
        case AnswerShape::plain:
        case AnswerShape::moments:
            return answer.text;
        case AnswerShape::json:
            return answer.structured;
        case AnswerShape::list:
        case AnswerShape::flags:
            // Every entry is followed by a newline, so a non-empty result ends in "\n".
            for (int i = 0; i < entries; ++i) text.append(renderAnswerEntry(answer, i, words)).append("\n");
            return text;
        case AnswerShape::labels:
            // The labels go on one line, separated by commas, with no trailing separator.
            for (int i = 0; i < entries; ++i)
                text.append(i == 0 ? "" : ", ").append(renderAnswerEntry(answer, i, words));
            return text;
        case AnswerShape::score:
            text = scoreText(answer);
            if (!answer.rationale.empty()) text.append("\n\n").append(answer.rationale);
            // Example: score 7, rationale "ok" and one quote give "7\n\nok\n\n" followed by the
            // quote.
            for (int i = 0; i < entries; ++i) text.append("\n\n").append(renderAnswerEntry(answer, i, words));
            return text;
        case AnswerShape::rubric:
            text = scoreText(answer);
            if (!answer.rationale.empty()) text.append("\n\n").append(answer.rationale);
            // Together with the "\n" before each criterion, this puts a blank line before the
            // criteria, which then follow one per line.
            text += "\n";
            for (int i = 0; i < entries; ++i) text.append("\n").append(renderAnswerEntry(answer, i, words));
            return text;
        case AnswerShape::qa:
            text = answer.text;
            for (int i = 0; i < entries; ++i) text.append("\n\n").append(renderAnswerEntry(answer, i, words));
            return text;
    }
    // Reached only for shape values that no case covers; the result is empty.
    return text;
}

std::vector<std::string> unknownCodes(const std::vector<AnswerFlag>& flags,
                                      const std::vector<TaxonomyEntry>& dictionary) {
    std::vector<std::string> codes;
    // Collects the codes in order and lets codesMissingFrom drop the repeats.
    for (const AnswerFlag& flag : flags) codes.push_back(flag.code);
    return codesMissingFrom(codes, dictionary);
}

std::vector<std::string> unknownCodes(const std::vector<AnswerLabel>& labels,
                                      const std::vector<TaxonomyEntry>& dictionary) {
    std::vector<std::string> codes;
    for (const AnswerLabel& label : labels) codes.push_back(label.code);
    return codesMissingFrom(codes, dictionary);
}

}  // namespace kelvane::core
