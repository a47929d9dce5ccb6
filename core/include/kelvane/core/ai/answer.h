#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/ai/prompt_template.h"
#include "kelvane/core/ai/taxonomy.h"

// A model's reply read in the shape its template asked for, and written back as readable text.
// Replies are untrusted text: reading never throws and never fails but as a problem sentence.
namespace kelvane::core {

struct AnswerItem {
    std::string text;
    std::string owner;
    std::string due;
};

struct AnswerLabel {
    std::string code;
    std::optional<double> confidence;  // 0.0 to 1.0
};

struct AnswerEvidence {
    std::optional<std::int64_t> atMs;  // from the start of the conversation, never negative
    std::string quote;
};

struct AnswerCriterion {
    std::string name;
    std::string verdict;  // as the model wrote it; "pass", "weak", "fail" or "n/a" are asked for
    std::string note;
};

struct AnswerFlag {
    std::string code;
    Severity severity = Severity::medium;
    std::string evidence;
    std::optional<std::int64_t> atMs;
};

struct Answer {
    AnswerShape shape = AnswerShape::plain;
    std::string text;  // plain: the reply trimmed; qa: the answer
    std::vector<AnswerItem> items;
    std::vector<AnswerLabel> labels;
    std::optional<std::int32_t> score;  // score: the score; rubric: the overall score
    std::string rationale;
    std::vector<AnswerEvidence> evidence;  // score: the evidence; qa: the citations
    std::vector<AnswerCriterion> criteria;
    std::vector<AnswerFlag> flags;
    std::string structured;  // canonical JSON; empty for plain
    std::string problem;     // why the reply could not be read; then all but `shape` is empty
};

// The words an answer is shown with; each left empty shows what the answer holds as it is.
struct AnswerWords {
    // The title of a code of a taxonomy kind ("category", "tag", "red_flag").
    std::function<std::string(std::string_view kind, std::string_view code)> title;
    std::function<std::string(Severity)> severity;
    std::function<std::string(std::string_view verdict)> verdict;
    std::string labelKind;  // the kind of the label codes; empty shows labels as their codes
};

// The reply read in `shape`: leniently (JSON inside prose or a code fence, keys in another case or
// with other separators), entries that carry nothing dropped. Never throws.
Answer readAnswer(AnswerShape shape, std::string_view reply);

// The whole answer as text.
std::string renderAnswer(const Answer& answer, const AnswerWords& words);
// One entry (item, label, evidence, criterion or flag, counted from 0) as one line; empty when there
// is no such entry.
std::string renderAnswerEntry(const Answer& answer, int entry, const AnswerWords& words);

// The codes no entry of `dictionary` has (retired entries count), each once, in order of appearance.
std::vector<std::string> unknownCodes(const std::vector<AnswerFlag>& flags,
                                      const std::vector<TaxonomyEntry>& dictionary);
std::vector<std::string> unknownCodes(const std::vector<AnswerLabel>& labels,
                                      const std::vector<TaxonomyEntry>& dictionary);

}  // namespace kelvane::core
