/*
 * Checks how readAnswer turns a model reply into an Answer for each shape, and how renderAnswer,
 * renderAnswerEntry and unknownCodes use the result. Readable replies must give canonical
 * two-space-indented JSON in structured along with the shape's fields. Unreadable ones must give
 * only a problem text, which expectOnlyProblem checks field by field. Further cases pin down
 * lenient key matching, rounding and range limits for numbers, a nesting limit of 64 levels, how
 * AnswerWords titles and translates output, and which codes count as unknown against a taxonomy.
 */
#include "kelvane/core/ai/answer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using namespace kelvane::core;

namespace {

// This is the shared problem text for replies in which no JSON of the needed kind could be read:
// prose, truncated or malformed JSON, or nesting beyond the limit.
constexpr const char* kNotInShape = "the model did not answer in the shape it was asked for";

// Wraps inside in depth brackets on each side; nested(3, "x") is [[[x]]], so depth counts array
// levels exactly.
std::string nested(int depth, const std::string& inside = "") {
    return std::string(static_cast<std::size_t>(depth), '[') + inside +
           std::string(static_cast<std::size_t>(depth), ']');
}

// A failed read must leave no partial content: the shape is kept and only problem is set, with
// every other field empty or absent.
void expectOnlyProblem(const Answer& answer, AnswerShape shape, const std::string& problem) {
    EXPECT_EQ(answer.shape, shape);
    EXPECT_EQ(answer.problem, problem);
    EXPECT_TRUE(answer.text.empty());
    EXPECT_TRUE(answer.items.empty());
    EXPECT_TRUE(answer.labels.empty());
    EXPECT_FALSE(answer.score);
    EXPECT_TRUE(answer.rationale.empty());
    EXPECT_TRUE(answer.evidence.empty());
    EXPECT_TRUE(answer.criteria.empty());
    EXPECT_TRUE(answer.flags.empty());
    EXPECT_TRUE(answer.structured.empty());
}

struct ProblemCase {
    AnswerShape shape;
    std::string reply;
    std::string problem;
};

struct ReadCase {
    AnswerShape shape;
    std::string reply;
    std::string structured;
};

// Any retiredAt, here one second past the epoch, marks the entry retired; the last test shows
// retired codes still count as known.
TaxonomyEntry dictionaryEntry(std::string code, bool retired = false) {
    TaxonomyEntry entry;
    entry.code = std::move(code);
    if (retired) entry.retiredAt = std::chrono::system_clock::time_point(std::chrono::seconds(1));
    return entry;
}

}  // namespace

TEST(Answers, RepliesThatCannotBeReadGiveOnlyAProblem) {
    // Whitespace-only input counts as no answer, and JSON extensions such as trailing commas and
    // comments are refused. A member of the wrong type gives the shape's own problem: an object
    // for items, a string or null for score, an object for criteria. Scores must round into int
    // range, so 2147483647.5 rounds to 2147483648 and is refused.
    const std::vector<ProblemCase> cases = {
        {AnswerShape::plain, "  \n\t\r\n\v\f ", "the model answered with nothing"},
        {AnswerShape::plain, "", "the model answered with nothing"},
        {AnswerShape::json, "I could not find anything.", kNotInShape},
        {AnswerShape::json, "42", kNotInShape},
        {AnswerShape::json, "{\"a\": 1,}", kNotInShape},
        {AnswerShape::json, "{\"a\": 1 /* one */}", kNotInShape},
        {AnswerShape::list, "{\"items\": ", kNotInShape},
        {AnswerShape::moments, "nothing", kNotInShape},
        {AnswerShape::list, "{\"items\": {\"text\": \"a\"}}", "the answer carried no list of items"},
        {AnswerShape::list, "[{\"text\": \"a\"}]", "the answer carried no list of items"},
        {AnswerShape::labels, "{\"label\": [\"sales\"]}", "the answer carried no codes"},
        {AnswerShape::score, "{\"score\": \"3\"}", "the answer carried no score"},
        {AnswerShape::score, "{\"score\": null, \"rationale\": \"r\"}", "the answer carried no score"},
        {AnswerShape::score, "{\"score\": 1e300}", "the answer carried no score"},
        {AnswerShape::score, "{\"score\": 2147483648}", "the answer carried no score"},
        {AnswerShape::score, "{\"score\": -2147483649}", "the answer carried no score"},
        {AnswerShape::score, "{\"score\": 2147483647.5}", "the answer carried no score"},
        {AnswerShape::score, "{\"score\": 18446744073709551615}", "the answer carried no score"},
        {AnswerShape::rubric, "{\"overall\": 1e300, \"criteria\": [{\"name\": \"a\"}]}",
         "the answer carried no overall score"},
        {AnswerShape::rubric, "{\"score\": 3, \"criteria\": [{\"name\": \"a\"}]}",
         "the answer carried no overall score"},
        {AnswerShape::rubric,
         "{\"overall\": 3, \"criteria\": [{\"verdict\": \"pass\"}, {\"name\": \"\"}, \"x\"]}",
         "the answer judged no criteria"},
        {AnswerShape::rubric, "{\"overall\": 3, \"criteria\": {\"name\": \"a\"}}",
         "the answer judged no criteria"},
        {AnswerShape::rubric, "{\"overall\": 3, \"criteria\": []}", "the answer judged no criteria"},
        {AnswerShape::flags, "{\"flags\": \"none\"}", "the answer carried no flags"},
        {AnswerShape::qa, "{\"answer\": \"\", \"citations\": [{\"quote\": \"q\"}]}",
         "the answer said nothing"},
        {AnswerShape::qa, "{\"citations\": []}", "the answer said nothing"},
    };
    for (const ProblemCase& c : cases) {
        SCOPED_TRACE(c.reply);
        expectOnlyProblem(readAnswer(c.shape, c.reply), c.shape, c.problem);
    }
}

TEST(Answers, EachShapeIsWrittenAsCanonicalJson) {
    // Keys match regardless of case and punctuation (Items, TEXT, At_MS, at-ms, atMs). Entries
    // lacking text or code, and bare numbers, are dropped, while bare strings become entries and
    // due 3 becomes "3". Confidence is clamped to 0..1, so 1.7 becomes 1.0, and a string
    // confidence is dropped. Severity "urgent" falls back to medium, negative moments are omitted
    // and 1500.9 truncates to 1500. Plain json keeps values but orders keys, so a precedes b.
    const std::vector<ReadCase> cases = {
        {AnswerShape::list,
         "Sure!\n```json\n{\"Items\": [\"Send the offer\", {\"TEXT\": \"Call back\", \"owner\": \"Anna\", "
         "\"due\": 3}, {\"text\": \"\"}, 7, {\"owner\": \"nobody\"}]}\n```\nAnything else?",
         "{\n  \"items\": [\n    {\n      \"text\": \"Send the offer\",\n      \"owner\": \"\",\n      "
         "\"due\": "
         "\"\"\n    },\n    {\n      \"text\": \"Call back\",\n      \"owner\": \"Anna\",\n      \"due\": "
         "\"3\"\n"
         "    }\n  ]\n}"},
        {AnswerShape::list, "{\"items\": []}", "{\n  \"items\": []\n}"},
        {AnswerShape::labels,
         "{\"labels\": [{\"code\": \"sales\", \"confidence\": 1.7}, {\"code\": \"vip\", \"confidence\": "
         "-0.2}, "
         "{\"code\": \"refund\", \"confidence\": \"0.5\"}, {\"code\": \"\"}, \"callback\", 4]}",
         "{\n  \"labels\": [\n    {\n      \"code\": \"sales\",\n      \"confidence\": 1.0\n    },\n    {\n  "
         "    "
         "\"code\": \"vip\",\n      \"confidence\": 0.0\n    },\n    {\n      \"code\": \"refund\"\n    },\n "
         "   {\n"
         "      \"code\": \"callback\"\n    }\n  ]\n}"},
        {AnswerShape::score,
         "{\"score\": 3.5, \"rationale\": \"Good.\", \"evidence\": [{\"At_MS\": 1200, \"quote\": \"yes\"}, "
         "{\"quote\": \"\"}, {\"quote\": \"no\", \"at_ms\": -4}]}",
         "{\n  \"score\": 4,\n  \"rationale\": \"Good.\",\n  \"evidence\": [\n    {\n      \"quote\": "
         "\"yes\",\n"
         "      \"at_ms\": 1200\n    },\n    {\n      \"quote\": \"no\"\n    }\n  ]\n}"},
        {AnswerShape::rubric,
         "{\"overall\": 2.49, \"criteria\": [{\"name\": \"greeting\", \"verdict\": \"pass\"}, {\"name\": "
         "\"value\", \"verdict\": \"weak\", \"note\": \"Price only.\"}]}",
         "{\n  \"overall\": 2,\n  \"rationale\": \"\",\n  \"criteria\": [\n    {\n      \"name\": "
         "\"greeting\",\n"
         "      \"verdict\": \"pass\",\n      \"note\": \"\"\n    },\n    {\n      \"name\": \"value\",\n    "
         "  "
         "\"verdict\": \"weak\",\n      \"note\": \"Price only.\"\n    }\n  ]\n}"},
        {AnswerShape::flags,
         "{\"flags\": [{\"code\": \"threat\", \"severity\": \"urgent\", \"evidence\": \"or else\", "
         "\"at_ms\": -1}, "
         "{\"code\": \"refund\", \"severity\": \"high\", \"at-ms\": 1500.9}, {\"severity\": \"low\"}, "
         "\"x\"]}",
         "{\n  \"flags\": [\n    {\n      \"code\": \"threat\",\n      \"severity\": \"medium\",\n      "
         "\"evidence\": \"or else\"\n    },\n    {\n      \"code\": \"refund\",\n      \"severity\": "
         "\"high\",\n"
         "      \"evidence\": \"\",\n      \"at_ms\": 1500\n    }\n  ]\n}"},
        {AnswerShape::qa,
         "{\"answer\": \"On Friday.\", \"citations\": [{\"quote\": \"by Friday\", \"atMs\": 61000}]}",
         "{\n  \"answer\": \"On Friday.\",\n  \"citations\": [\n    {\n      \"quote\": \"by Friday\",\n     "
         " "
         "\"at_ms\": 61000\n    }\n  ]\n}"},
        {AnswerShape::qa, "{\"answer\": \"No.\", \"citations\": \"none\"}",
         "{\n  \"answer\": \"No.\",\n  \"citations\": []\n}"},
        {AnswerShape::json, "Here: [1, {\"b\": 2, \"a\": [true, null]}] and more",
         "[\n  1,\n  {\n    \"a\": [\n      true,\n      null\n    ],\n    \"b\": 2\n  }\n]"},
        {AnswerShape::moments, "{\"at\": 1}", "null"},
        {static_cast<AnswerShape>(9), "[]", "null"},
    };
    // The problem must be empty for every case, including the moments reply and the cast shape,
    // whose structured text is just null; fixed members such as owner, due and rationale appear
    // even when empty.
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.reply);
        const Answer answer = readAnswer(c.shape, c.reply);
        EXPECT_EQ(answer.shape, c.shape);
        EXPECT_EQ(answer.problem, "");
        EXPECT_EQ(answer.structured, c.structured);
    }
}

TEST(Answers, MembersAreReadLenientlyIntoTheirFields) {
    // Plain replies are trimmed of surrounding whitespace and kept in text; structured stays empty
    // for this shape.
    const Answer plain = readAnswer(AnswerShape::plain, " \n A short summary.\r\n");
    EXPECT_EQ(plain.text, "A short summary.");
    EXPECT_EQ(plain.structured, "");

    // Only the fenced JSON is read, and bare string labels carry no confidence.
    const Answer labels = readAnswer(
        AnswerShape::labels, "Prose first.\n```json\n{\"Labels\": [\"sales\", \"vip\"]}\n```\nProse after.");
    ASSERT_EQ(labels.labels.size(), 2u);
    EXPECT_EQ(labels.labels[0].code, "sales");
    EXPECT_EQ(labels.labels[1].code, "vip");
    EXPECT_FALSE(labels.labels[0].confidence);

    // An exact key wins; else the first of the keys, in byte order, that reduces to the same letters.
    const Answer score =
        readAnswer(AnswerShape::score,
                   "{\"SCORE\": 1, \"score\": 2, \"Rationale!\": \"b\", \"RATIONALE\": \"a\", "
                   "\"evidence\": [{\"quote\": {\"x\": 3}, \"at_ms\": 1500.9}, "
                   "{\"quote\": 5, \"at_ms\": \"7\"}, {\"quote\": \"z\", \"_\": 1}]}");
    // The exact key "score" beats "SCORE". With no exact "rationale", "RATIONALE" sorts before
    // "Rationale!" because 'A' is below 'a' in bytes, so the rationale is "a".
    EXPECT_EQ(score.score, 2);
    EXPECT_EQ(score.rationale, "a");
    ASSERT_EQ(score.evidence.size(), 3u);
    // A non-string quote is kept as its compact JSON text, and the third entry survives its
    // unknown "_" member.
    EXPECT_EQ(score.evidence[0].quote, "{\"x\":3}");
    // A fractional moment is truncated toward zero, not rounded.
    EXPECT_EQ(score.evidence[0].atMs, 1500);
    EXPECT_EQ(score.evidence[1].quote, "5");
    // A moment given as a string is not converted, so it stays absent.
    EXPECT_FALSE(score.evidence[1].atMs);

    struct Rounded {
        std::string number;
        int expected;
    };
    // Scores round half away from zero: 3.5 to 4, -2.5 to -3, 0.5 to 1. The int limits themselves
    // are kept, and -2147483648.4 rounds back onto the minimum rather than past it.
    for (const Rounded& r : std::vector<Rounded>{{"3.5", 4},
                                                 {"2.49", 2},
                                                 {"-2.5", -3},
                                                 {"0.5", 1},
                                                 {"7", 7},
                                                 {"2147483647", 2147483647},
                                                 {"-2147483648", -2147483647 - 1},
                                                 {"-2147483648.4", -2147483647 - 1}})
        EXPECT_EQ(readAnswer(AnswerShape::score, "{\"score\": " + r.number + "}").score, r.expected)
            << r.number;

    const Answer flags =
        readAnswer(AnswerShape::flags,
                   "{\"flags\": [{\"code\": \"a\", \"severity\": \"urgent\", \"at_ms\": -1}, "
                   "{\"code\": \"b\", \"Severity\": \"low\", \"at_ms\": 1500.9}, "
                   "{\"code\": \"c\", \"severity\": \"HIGH\", \"at_ms\": 9223372036854775807}]}");
    ASSERT_EQ(flags.flags.size(), 3u);
    // An unknown severity becomes medium and a negative moment is absent.
    EXPECT_EQ(flags.flags[0].severity, Severity::medium);
    EXPECT_FALSE(flags.flags[0].atMs);
    EXPECT_EQ(flags.flags[1].severity, Severity::low);
    EXPECT_EQ(flags.flags[1].atMs, 1500);
    // The key Severity is matched loosely but the value HIGH is not, so severity values are
    // case-sensitive and HIGH falls back to medium.
    EXPECT_EQ(flags.flags[2].severity, Severity::medium);
    // INT64_MAX is the largest moment kept; the next test shows one past it is dropped.
    EXPECT_EQ(flags.flags[2].atMs, INT64_MAX);

    const Answer rubric =
        readAnswer(AnswerShape::rubric,
                   "{\"overall\": 4, \"rationale\": \"Fine.\", \"criteria\": [{\"name\": \"tone\", "
                   "\"verdict\": \"pass\", \"note\": \"Calm.\"}, {\"verdict\": \"fail\"}]}");
    EXPECT_EQ(rubric.score, 4);
    EXPECT_EQ(rubric.rationale, "Fine.");
    // The criterion without a name is dropped rather than failing the rubric, because one named
    // criterion remains.
    ASSERT_EQ(rubric.criteria.size(), 1u);
    EXPECT_EQ(rubric.criteria[0].note, "Calm.");

    const Answer qa =
        readAnswer(AnswerShape::qa, "{\"answer\": \"Yes.\", \"Citations\": [{\"quote\": \"sure\"}]}");
    EXPECT_EQ(qa.text, "Yes.");
    ASSERT_EQ(qa.evidence.size(), 1u);
    // A citation without a moment is kept, with atMs left empty.
    EXPECT_FALSE(qa.evidence[0].atMs);

    // Nothing else is filled for json.
    const Answer json = readAnswer(AnswerShape::json, "{\"items\": [\"a\"], \"answer\": \"b\"}");
    // Members that other shapes read are ignored here; a json answer carries its content only in
    // structured.
    EXPECT_TRUE(json.items.empty());
    EXPECT_TRUE(json.text.empty());
}

TEST(Answers, UntrustedNumbersAndNestingStayInBounds) {
    // Moments beyond the signed 64-bit range, or negative, are absent.
    const Answer flags =
        readAnswer(AnswerShape::flags,
                   "{\"flags\": [{\"code\": \"a\", \"at_ms\": 1e300}, "
                   "{\"code\": \"b\", \"at_ms\": 18446744073709551615}, "
                   "{\"code\": \"c\", \"at_ms\": 9223372036854775808}, "
                   "{\"code\": \"d\", \"at_ms\": 9.3e18}, {\"code\": \"e\", \"at_ms\": -1e300}]}");
    ASSERT_EQ(flags.flags.size(), 5u);
    // Every value lies outside 0..INT64_MAX (9223372036854775808 is one past the maximum and
    // 9.3e18 lies above it), so no moment is kept, although every flag itself is.
    for (const AnswerFlag& flag : flags.flags) EXPECT_FALSE(flag.atMs) << flag.code;
    const Answer score = readAnswer(AnswerShape::score,
                                    "{\"score\": 3, \"evidence\": [{\"quote\": \"q\", \"at_ms\": 1e300}, "
                                    "{\"quote\": \"r\", \"at_ms\": 18446744073709551615}]}");
    ASSERT_EQ(score.evidence.size(), 2u);
    EXPECT_FALSE(score.evidence[0].atMs);
    EXPECT_FALSE(score.evidence[1].atMs);

    // Up to 64 arrays and objects deep is read and written out; one more is refused before either.
    const Answer deep = readAnswer(AnswerShape::json, nested(64));
    // Sixty-four nested arrays are within the limit and all of them are written back out.
    EXPECT_EQ(deep.problem, "");
    EXPECT_EQ(std::count(deep.structured.begin(), deep.structured.end(), '['), 64);
    // Sixty-three arrays plus the inner object also make 64 levels.
    const Answer deepest = readAnswer(AnswerShape::json, nested(63, "{\"a\": 1}"));
    EXPECT_EQ(deepest.problem, "");
    EXPECT_NE(deepest.structured.find("\"a\": 1"), std::string::npos);
    const Answer deepList =
        readAnswer(AnswerShape::list, "{\"items\": [" + nested(62, "\"x\"") + ", \"y\"]}");
    // The items array sits two levels deep, so 62 more arrays reach exactly 64. The deep element
    // is not an item and is dropped, while "y" is kept.
    EXPECT_EQ(deepList.problem, "");
    ASSERT_EQ(deepList.items.size(), 1u);
    EXPECT_EQ(deepList.items[0].text, "y");
    const Answer deepText = readAnswer(AnswerShape::qa, "{\"answer\": " + nested(63) + "}");
    // The answer object adds one level to 63 arrays. A non-string answer becomes its compact JSON
    // text.
    EXPECT_EQ(deepText.text, nested(63));

    // Sixty-five levels are refused for every shape that reads JSON, leaving no partial content.
    for (const AnswerShape shape : {AnswerShape::json, AnswerShape::list, AnswerShape::moments})
        expectOnlyProblem(readAnswer(shape, nested(65)), shape, kNotInShape);
    // Inside the qa object, 64 arrays make 65 levels, one past the limit.
    expectOnlyProblem(readAnswer(AnswerShape::qa, "{\"answer\": " + nested(64) + "}"), AnswerShape::qa,
                      kNotInShape);
    // Input far past the limit, 100000 arrays here and 100000 objects inside a fence below, must
    // be refused with the same problem however deep it goes.
    expectOnlyProblem(readAnswer(AnswerShape::json, nested(100000)), AnswerShape::json, kNotInShape);
    std::string objects;
    for (int i = 0; i < 100000; ++i) objects += "{\"a\":";
    objects += "1" + std::string(100000, '}');
    expectOnlyProblem(readAnswer(AnswerShape::json, "```json\n" + objects + "\n```"), AnswerShape::json,
                      kNotInShape);
}

TEST(Answers, WholeAnswersAreRenderedWithOrWithoutWords) {
    // Default-constructed words leave codes, verdicts and severities as they are.
    const AnswerWords none;
    AnswerWords words;
    // title receives both kind and code. It maps sales to Sales and everything else to Threat, so
    // the kind passed in shows in the output.
    words.title = [](std::string_view kind, std::string_view code) {
        return std::string(kind) + ":" + std::string(code == "sales" ? "Sales" : "Threat");
    };
    words.severity = [](Severity severity) { return severity == Severity::high ? "hoch" : "mittel"; };
    words.verdict = [](std::string_view verdict) { return verdict == "pass" ? "bestanden" : "schwach"; };
    words.labelKind = "tag";

    Answer list;
    list.shape = AnswerShape::list;
    list.items = {{"Send the offer", "Anna", "Friday"}, {"Call back", "", ""}, {"Book", "", "May"}};
    // An item is a bullet with the owner after an em dash and the due date in parentheses. An
    // empty owner or due date is left out with its punctuation, and each line ends in a newline.
    EXPECT_EQ(renderAnswer(list, none),
              "\u2022 Send the offer \u2014 Anna (Friday)\n\u2022 Call back\n\u2022 Book (May)\n");
    // A single entry carries no trailing newline.
    EXPECT_EQ(renderAnswerEntry(list, 1, words), "\u2022 Call back");

    Answer labels;
    labels.shape = AnswerShape::labels;
    labels.labels = {{"sales", 0.9}, {"vip", std::nullopt}};
    // Labels join with a comma and a space; confidence is never shown.
    EXPECT_EQ(renderAnswer(labels, none), "sales, vip");
    EXPECT_EQ(renderAnswer(labels, words), "tag:Sales, tag:Threat");
    AnswerWords titlesOnly = words;
    titlesOnly.labelKind.clear();
    // For labels, titles are used only when both title and labelKind are set; either one alone
    // leaves the raw codes.
    EXPECT_EQ(renderAnswer(labels, titlesOnly), "sales, vip");
    AnswerWords kindOnly;
    kindOnly.labelKind = "category";
    EXPECT_EQ(renderAnswer(labels, kindOnly), "sales, vip");

    Answer score;
    score.shape = AnswerShape::score;
    score.score = 4;
    score.evidence = {{std::nullopt, "We can do that."}, {61999, "By Friday."}};
    // 61999 ms shows as 1:01, truncated to whole seconds; a quote without a moment gets no time.
    EXPECT_EQ(renderAnswer(score, none),
              "4\n\n\u201cWe can do that.\u201d\n\n\u201cBy Friday.\u201d \u2014 1:01");
    score.rationale = "Clear.";
    score.score.reset();
    // A missing score renders as 0, and the rationale sits between the score and the evidence.
    EXPECT_EQ(renderAnswer(score, none),
              "0\n\nClear.\n\n\u201cWe can do that.\u201d\n\n\u201cBy Friday.\u201d \u2014 1:01");

    Answer rubric;
    rubric.shape = AnswerShape::rubric;
    rubric.score = 3;
    rubric.rationale = "Mixed.";
    rubric.criteria = {{"greeting", "pass", "Warm."}, {"value", "weak", ""}};
    EXPECT_EQ(renderAnswer(rubric, none), "3\n\nMixed.\n\ngreeting: pass \u2014 Warm.\nvalue: weak");
    // An empty note drops its dash, and each verdict passes through words.verdict.
    EXPECT_EQ(renderAnswer(rubric, words), "3\n\nMixed.\n\ngreeting: bestanden \u2014 Warm.\nvalue: schwach");
    rubric.rationale.clear();
    EXPECT_EQ(renderAnswer(rubric, none), "3\n\ngreeting: pass \u2014 Warm.\nvalue: weak");

    Answer flags;
    flags.shape = AnswerShape::flags;
    flags.flags = {{"threat", Severity::high, "or else", 65000},
                   {"refund", Severity::medium, "", std::nullopt},
                   {"late", Severity::low, "", -3000}};
    // -3000 ms shows as 0:00, so negative moments are clamped when displayed, and a flag without
    // evidence or moment is just code and severity.
    EXPECT_EQ(renderAnswer(flags, none),
              "threat (high): or else \u2014 1:05\nrefund (medium)\nlate (low) \u2014 0:00\n");
    // Flag titles use the kind red_flag whatever labelKind holds, and the severity is translated.
    EXPECT_EQ(renderAnswerEntry(flags, 0, words), "red_flag:Threat (hoch): or else \u2014 1:05");

    Answer qa;
    qa.shape = AnswerShape::qa;
    qa.text = "On Friday.";
    qa.evidence = {{3600000, "by Friday"}};
    // 3600000 ms shows as 60:00; minutes are not folded into hours.
    EXPECT_EQ(renderAnswer(qa, words), "On Friday.\n\n\u201cby Friday\u201d \u2014 60:00");

    Answer plain;
    plain.text = "Prose.";
    // An Answer whose shape is left unset renders its text.
    EXPECT_EQ(renderAnswer(plain, words), "Prose.");
    Answer json;
    json.shape = AnswerShape::json;
    json.structured = "[]";
    // json renders its structured text as is, and moments renders its text.
    EXPECT_EQ(renderAnswer(json, none), "[]");
    Answer moments;
    moments.shape = AnswerShape::moments;
    moments.text = "0:01 hello";
    EXPECT_EQ(renderAnswer(moments, none), "0:01 hello");
    Answer beyond = qa;
    beyond.shape = static_cast<AnswerShape>(9);
    // The cast shape renders as empty even though its qa fields are filled.
    EXPECT_EQ(renderAnswer(beyond, none), "");

    Answer emptyList;
    emptyList.shape = AnswerShape::list;
    // An empty list renders as empty text, not a lone newline.
    EXPECT_EQ(renderAnswer(emptyList, none), "");
}

TEST(Answers, EntriesOutOfRangeAreEmpty) {
    Answer list;
    list.shape = AnswerShape::list;
    list.items = {{"a", "", ""}};
    const AnswerWords none;
    EXPECT_EQ(renderAnswerEntry(list, 0, none), "\u2022 a");
    // Negative and past-end indexes give empty text rather than failing.
    EXPECT_EQ(renderAnswerEntry(list, -1, none), "");
    EXPECT_EQ(renderAnswerEntry(list, 1, none), "");

    Answer plain = list;
    plain.shape = AnswerShape::plain;
    plain.text = "x";
    // Shapes without entries, such as plain and json, give empty text for any index.
    EXPECT_EQ(renderAnswerEntry(plain, 0, none), "");
    Answer json = list;
    json.shape = AnswerShape::json;
    EXPECT_EQ(renderAnswerEntry(json, 0, none), "");
}

TEST(Answers, UnknownCodesAreListedOnceInOrder) {
    const std::vector<TaxonomyEntry> dictionary = {dictionaryEntry("sales"), dictionaryEntry("old", true)};
    const std::vector<AnswerLabel> labels = {
        {"sales", {}}, {"vip", {}}, {"sales", {}}, {"vip", {}}, {"old", {}}};
    // Each unknown code is reported once, in order of first appearance.
    EXPECT_EQ(unknownCodes(labels, {dictionaryEntry("sales")}), (std::vector<std::string>{"vip", "old"}));
    // The retired "old" entry still counts as known, so only vip is unknown.
    EXPECT_EQ(unknownCodes(labels, dictionary), (std::vector<std::string>{"vip"}));
    EXPECT_TRUE(unknownCodes(std::vector<AnswerLabel>{}, dictionary).empty());

    std::vector<AnswerFlag> flags(4);
    flags[0].code = "threat";
    flags[1].code = "old";
    flags[2].code = "abuse";
    flags[3].code = "threat";
    // Flags are checked the same way, by their codes.
    EXPECT_EQ(unknownCodes(flags, dictionary), (std::vector<std::string>{"threat", "abuse"}));
}
