/*
 * Turns a model's raw reply into an Answer of the requested shape. readAnswer sends plain shapes
 * to readPlain, which only trims the text, and structured ones to readStructured, which parses the
 * text returned by firstJsonValue with a depth limit and hands the value to one reader per shape.
 * Each reader finds members leniently through member, drops elements that lack their key text, and
 * fills both the Answer's typed fields and an insertion-ordered JSON copy of what it kept. That
 * copy is written as indented text into room sized from the reply. A missing list or score gives
 * an Answer that carries only its shape and a problem sentence.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "json_depth.h"
#include "kelvane/core/ai/answer.h"
#include "kelvane/core/ai/llm_text.h"
#include "model_text.h"

// Reading a model's reply. The reply is untrusted: nothing here throws, a nesting deeper than
// json_depth allows is refused before anything recurses over it, and numbers out of range count as absent.
namespace kelvane::core {
namespace {

using Json = nlohmann::json;
using Ordered = nlohmann::ordered_json;

// Shared by every structured shape when the reply holds no parseable JSON value.
constexpr std::string_view kNotInShape = "the model did not answer in the shape it was asked for";

// Only the shape and the sentence are set and every other field keeps its default, so callers tell
// a failure by a non-empty problem.
Answer problem(AnswerShape shape, std::string_view sentence) {
    Answer answer;
    answer.shape = shape;
    answer.problem = sentence;
    return answer;
}

template <typename Value>
std::string written(const Value& value, int indent) {
    // The replace handler writes invalid UTF-8 inside strings as the replacement character instead
    // of throwing; an indent of -1 gives the compact form.
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

// The canonical text, written into room reserved once: growing a text of megabytes step by step
// costs more in fresh pages than writing it. Only the pages written are ever touched.
std::string canonical(const Ordered& value, std::size_t room) {
    std::string text;
    text.reserve(room);
    // Writes through the library's serializer straight into the reserved text, pretty-printed with
    // an indent step of 2, non-ASCII left as UTF-8 and bad UTF-8 replaced, so no temporary string
    // is built and copied.
    nlohmann::detail::serializer<Ordered> serializer(nlohmann::detail::output_adapter<char>(text), ' ',
                                                     Json::error_handler_t::replace);
    serializer.dump(value, true, false, 2);
    return text;
}

// The key as matched leniently: its ASCII letters and digits, lower-cased.
std::string reduced(std::string_view key) {
    std::string out;
    for (const char c : key)
        if (model_text::isLetter(c) || model_text::isDigit(c)) out += model_text::lower(c);
    return out;
}

// The member with exactly this key, else the first (in byte order of the keys) whose key reduces to
// the same letters and digits, so "At_MS", "atMs" and "at-ms" all find "at_ms".
const Json* member(const Json& object, std::string_view key) {
    // A non-object element (string, number, array) has no members, so readers can pass any element
    // without checking its kind first.
    if (!object.is_object()) return nullptr;
    // The exact key is tried first, so when both "at_ms" and "atMs" are present the exact one
    // wins.
    const auto exact = object.find(std::string(key));
    if (exact != object.end()) return &*exact;
    const std::string wanted = reduced(key);
    // The object is map-ordered, so among several lenient matches the lowest key wins, e.g.
    // "AT_MS" before "atMs" because upper-case ASCII sorts first.
    for (const auto& [name, value] : object.items())
        if (reduced(name) == wanted) return &value;
    return nullptr;
}

const Json* arrayAt(const Json& object, std::string_view key) {
    const Json* found = member(object, key);
    // A member that is present but is not an array counts as absent, so the reader reports its
    // missing-list problem.
    return found != nullptr && found->is_array() ? found : nullptr;
}

// A string as it is, nothing for a missing or null member, any other value as its compact JSON.
std::string textOf(const Json* value) {
    if (value == nullptr || value->is_null()) return {};
    if (value->is_string()) return value->get_ref<const std::string&>();
    // For example {"owner": 42} gives "42", true gives "true" and {"d":1} gives its compact text.
    return written(*value, -1);
}

std::string textAt(const Json& object, std::string_view key) {
    return textOf(member(object, key));
}

// Milliseconds from the start; a negative value, one beyond the signed 64-bit range or no number is
// no moment. A fraction is cut towards zero.
std::optional<std::int64_t> momentAt(const Json& object, std::string_view key) {
    const Json* value = member(object, key);
    if (value == nullptr) return std::nullopt;
    // The parser stores non-negative integers as unsigned, so this branch rejects only values
    // above the signed maximum, such as 2^63.
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (value->is_number_integer()) {
        const auto number = value->get<std::int64_t>();
        // Only negative integers reach this branch; they are refused.
        if (number < 0) return std::nullopt;
        return number;
    }
    if (value->is_number_float()) {
        const double number = value->get<double>();
        // 2^63 itself is beyond the range; NaN fails both comparisons.
        if (!(number >= 0.0 && number < 9223372036854775808.0)) return std::nullopt;
        // The cast cuts towards zero, e.g. 1500.9 becomes 1500; -0.5 fails the range test above,
        // while -0.0 passes it and becomes 0.
        return static_cast<std::int64_t>(number);
    }
    return std::nullopt;
}

// Any number taken to the nearest whole one, halves away from zero; beyond the signed 32-bit range it
// is no score.
std::optional<std::int32_t> scoreAt(const Json& object, std::string_view key) {
    const Json* value = member(object, key);
    if (value == nullptr || !value->is_number()) return std::nullopt;
    constexpr auto kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto kHighest = std::numeric_limits<std::int32_t>::max();
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(kHighest)) return std::nullopt;
        return static_cast<std::int32_t>(number);
    }
    if (value->is_number_integer()) {
        const auto number = value->get<std::int64_t>();
        if (number < kLowest || number > kHighest) return std::nullopt;
        return static_cast<std::int32_t>(number);
    }
    // Only floats reach here, since both integer kinds have returned. For example 2.5 becomes 3
    // and -2.5 becomes -3.
    const double rounded = std::round(value->get<double>());
    // 2147483647.4 rounds into range and is kept; 2147483647.5 rounds to 2147483648 and is
    // refused; NaN fails both comparisons.
    if (!(rounded >= kLowest && rounded <= kHighest)) return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}

// A missing list gives no evidence rather than a problem. An entry whose moment is unreadable
// keeps its quote without a moment, while one without a quote is dropped.
std::vector<AnswerEvidence> evidenceAt(const Json& object, std::string_view key) {
    std::vector<AnswerEvidence> evidence;
    const Json* list = arrayAt(object, key);
    if (list == nullptr) return evidence;
    for (const Json& element : *list) {
        if (!element.is_object()) continue;
        AnswerEvidence entry{momentAt(element, "at_ms"), textAt(element, "quote")};
        if (!entry.quote.empty()) evidence.push_back(std::move(entry));
    }
    return evidence;
}

// Members are set one by one: the library's initializer lists copy each value again.
Ordered object() {
    return Ordered(Ordered::value_t::object);
}

// The ordered type keeps insertion order, so each entry is written quote first, and at_ms is left
// out when absent.
Ordered evidenceJson(const std::vector<AnswerEvidence>& evidence) {
    Ordered list = Ordered::array();
    for (const AnswerEvidence& entry : evidence) {
        Ordered written = object();
        written["quote"] = entry.quote;
        if (entry.atMs) written["at_ms"] = *entry.atMs;
        list.push_back(std::move(written));
    }
    return list;
}

// Fails only when "items" is missing or is not an array; an empty or fully filtered list still
// answers, with "items": [].
Answer readList(const Json& value, std::size_t room) {
    const Json* list = arrayAt(value, "items");
    if (list == nullptr) return problem(AnswerShape::list, "the answer carried no list of items");
    Answer answer;
    answer.shape = AnswerShape::list;
    Ordered items = Ordered::array();
    for (const Json& element : *list) {
        AnswerItem item;
        // A bare string is an item with empty owner and due; any other element kind leaves the
        // text empty and is skipped below.
        if (element.is_string())
            item.text = element.get_ref<const std::string&>();
        else if (element.is_object())
            item = {textAt(element, "text"), textAt(element, "owner"), textAt(element, "due")};
        if (item.text.empty()) continue;
        Ordered entry = object();
        entry["text"] = item.text;
        entry["owner"] = item.owner;
        entry["due"] = item.due;
        items.push_back(std::move(entry));
        answer.items.push_back(std::move(item));
    }
    Ordered whole = object();
    whole["items"] = std::move(items);
    answer.structured = canonical(whole, room);
    return answer;
}

Answer readLabels(const Json& value, std::size_t room) {
    const Json* list = arrayAt(value, "labels");
    if (list == nullptr) return problem(AnswerShape::labels, "the answer carried no codes");
    Answer answer;
    answer.shape = AnswerShape::labels;
    Ordered labels = Ordered::array();
    for (const Json& element : *list) {
        AnswerLabel label;
        if (element.is_string()) {
            label.code = element.get_ref<const std::string&>();
        } else if (element.is_object()) {
            label.code = textAt(element, "code");
            const Json* confidence = member(element, "confidence");
            // A numeric confidence is clamped to 0..1, e.g. 1.4 becomes 1.0; any other value
            // leaves it absent and unwritten.
            if (confidence != nullptr && confidence->is_number())
                label.confidence = std::clamp(confidence->get<double>(), 0.0, 1.0);
        }
        if (label.code.empty()) continue;
        Ordered entry = object();
        entry["code"] = label.code;
        if (label.confidence) entry["confidence"] = *label.confidence;
        labels.push_back(std::move(entry));
        answer.labels.push_back(std::move(label));
    }
    Ordered whole = object();
    whole["labels"] = std::move(labels);
    answer.structured = canonical(whole, room);
    return answer;
}

Answer readScore(const Json& value, std::size_t room) {
    const auto score = scoreAt(value, "score");
    if (!score) return problem(AnswerShape::score, "the answer carried no score");
    Answer answer;
    answer.shape = AnswerShape::score;
    answer.score = score;
    // A missing rationale is empty, yet the canonical text still carries all three members.
    answer.rationale = textAt(value, "rationale");
    answer.evidence = evidenceAt(value, "evidence");
    Ordered whole = object();
    whole["score"] = *score;
    whole["rationale"] = answer.rationale;
    whole["evidence"] = evidenceJson(answer.evidence);
    answer.structured = canonical(whole, room);
    return answer;
}

Answer readRubric(const Json& value, std::size_t room) {
    const auto overall = scoreAt(value, "overall");
    if (!overall) return problem(AnswerShape::rubric, "the answer carried no overall score");
    Answer answer;
    answer.shape = AnswerShape::rubric;
    answer.score = overall;
    answer.rationale = textAt(value, "rationale");
    Ordered criteria = Ordered::array();
    if (const Json* list = arrayAt(value, "criteria")) {
        for (const Json& element : *list) {
            if (!element.is_object()) continue;
            AnswerCriterion criterion{textAt(element, "name"), textAt(element, "verdict"),
                                      textAt(element, "note")};
            // Nameless criteria are dropped before the emptiness check below, so a list of only
            // nameless criteria fails as well.
            if (criterion.name.empty()) continue;
            Ordered entry = object();
            entry["name"] = criterion.name;
            entry["verdict"] = criterion.verdict;
            entry["note"] = criterion.note;
            criteria.push_back(std::move(entry));
            answer.criteria.push_back(std::move(criterion));
        }
    }
    // Unlike the list readers, a rubric with no judged criteria is a problem, even when the
    // overall score was read.
    if (answer.criteria.empty()) return problem(AnswerShape::rubric, "the answer judged no criteria");
    Ordered whole = object();
    whole["overall"] = *overall;
    whole["rationale"] = answer.rationale;
    whole["criteria"] = std::move(criteria);
    answer.structured = canonical(whole, room);
    return answer;
}

Answer readFlags(const Json& value, std::size_t room) {
    const Json* list = arrayAt(value, "flags");
    if (list == nullptr) return problem(AnswerShape::flags, "the answer carried no flags");
    Answer answer;
    answer.shape = AnswerShape::flags;
    Ordered flags = Ordered::array();
    for (const Json& element : *list) {
        if (!element.is_object()) continue;
        AnswerFlag flag;
        flag.code = textAt(element, "code");
        if (flag.code.empty()) continue;
        // A missing or unknown severity becomes medium, and the canonical text carries the
        // resolved name, not the model's wording.
        flag.severity = parseSeverity(textAt(element, "severity")).value_or(Severity::medium);
        flag.evidence = textAt(element, "evidence");
        flag.atMs = momentAt(element, "at_ms");
        Ordered entry = object();
        entry["code"] = flag.code;
        entry["severity"] = toString(flag.severity);
        entry["evidence"] = flag.evidence;
        if (flag.atMs) entry["at_ms"] = *flag.atMs;
        flags.push_back(std::move(entry));
        answer.flags.push_back(std::move(flag));
    }
    Ordered whole = object();
    whole["flags"] = std::move(flags);
    answer.structured = canonical(whole, room);
    return answer;
}

Answer readQa(const Json& value, std::size_t room) {
    Answer answer;
    answer.shape = AnswerShape::qa;
    // A non-string answer becomes its JSON text through textAt, so only a missing, null or empty
    // answer fails here.
    answer.text = textAt(value, "answer");
    if (answer.text.empty()) return problem(AnswerShape::qa, "the answer said nothing");
    answer.evidence = evidenceAt(value, "citations");
    Ordered whole = object();
    whole["answer"] = answer.text;
    whole["citations"] = evidenceJson(answer.evidence);
    answer.structured = canonical(whole, room);
    return answer;
}

Answer readPlain(std::string_view reply) {
    const std::string_view text = model_text::trimSpaces(reply);
    // A reply that trims to nothing is a problem; otherwise the trimmed text is the answer and no
    // JSON is looked at.
    if (text.empty()) return problem(AnswerShape::plain, "the model answered with nothing");
    Answer answer;
    answer.text = text;
    return answer;
}

Answer readStructured(AnswerShape shape, std::string_view reply) {
    const std::string text = firstJsonValue(reply);
    // A failed parse comes back as a discarded value, which the next line checks instead of
    // catching an exception.
    const Json value = json_depth::parseQuietly<Json>(text);
    if (value.is_discarded()) return problem(shape, kNotInShape);
    // Indented, the canonical text is a few times the size of the compact one the model wrote.
    const std::size_t room = 4 * text.size() + 64;
    switch (shape) {
        case AnswerShape::list:
            return readList(value, room);
        case AnswerShape::labels:
            return readLabels(value, room);
        case AnswerShape::score:
            return readScore(value, room);
        case AnswerShape::rubric:
            return readRubric(value, room);
        case AnswerShape::flags:
            return readFlags(value, room);
        case AnswerShape::qa:
            return readQa(value, room);
        case AnswerShape::json: {
            Answer answer;
            answer.shape = shape;
            // The whole parsed value of any kind is kept, written from the map-ordered type, so
            // keys come out sorted rather than as the model wrote them.
            answer.structured = written(value, 2);
            return answer;
        }
        default: {
            // Moments are made by the live prompter, never read from a model.
            Answer answer;
            answer.shape = shape;
            // The structured text is then "null".
            answer.structured = written(Json(), 2);
            return answer;
        }
    }
}

}  // namespace

Answer readAnswer(AnswerShape shape, std::string_view reply) {
    // isStructured alone picks the path, so a plain shape never reaches the JSON parser.
    return isStructured(shape) ? readStructured(shape, reply) : readPlain(reply);
}

}  // namespace kelvane::core
