/*
 * Reads and writes the JSON text of the capture, realtime, pipeline and transcription settings
 * groups. Each reader starts from default settings and replaces only fields whose value is present
 * and of the right kind, so text that is not a JSON object yields plain defaults. Each writer
 * emits every field of its group. storeGroup puts a group's text into the configuration's owned
 * sections only when it differs from what is there, recording the owner with it.
 */
#include "kelvane/app/settings/owned_groups.h"

#include <algorithm>
#include <cmath>

#include "kelvane/core/ai/pipeline_engine.h"
#include "kelvane/core/settings/group_json.h"

namespace kelvane::ui {

namespace {

using namespace core::group_json;
using plugins::capture::OnFinding;

std::optional<OnFinding> onFindingOf(const Json* value) {
    // A null pointer, a non-string or an unknown word gives nullopt, so the caller keeps its
    // earlier value.
    if (!value || !value->is_string()) return std::nullopt;
    const auto& text = value->get_ref<const std::string&>();
    if (text == "never") return OnFinding::never;
    if (text == "ask") return OnFinding::ask;
    if (text == "record") return OnFinding::record;
    return std::nullopt;
}

// A number taken as a double, brought into [low, high] before the cast; anything else keeps the field.
template <typename T>
void readRanged(const Json& object, std::string_view key, double low, double high, T& field) {
    const Json* found = member(object, key);
    if (!found || !found->is_number()) return;
    const double number = found->get<double>();
    // NaN is refused here because comparisons with it fail and it would pass the clamp unchanged.
    if (std::isnan(number)) return;
    // Clamped and then truncated: with the range 13 to 40, 99.7 becomes 40, 20.9 becomes 20 and -3
    // becomes 13.
    field = static_cast<T>(std::trunc(std::clamp(number, low, high)));
}

// A money or token ceiling: only a whole number in the signed 64-bit range counts.
bool readCeiling(const Json& object, std::string_view key, std::int64_t& field) {
    const Json* found = member(object, key);
    // A missing key keeps the field and counts as acceptable; only a present, unusable value
    // returns false.
    if (!found) return true;
    // A number with a fractional part, such as 5.5, is refused.
    if (!found->is_number_integer()) return false;
    // An unsigned value above the signed maximum, such as 2^63, is refused rather than read as a
    // negative number.
    if (found->is_number_unsigned() &&
        found->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return false;
    field = found->get<std::int64_t>();
    return true;
}

void readVisualisation(const Json& object, std::string_view key, core::Visualisation& field) {
    readEnum(object, key, [](std::string_view text) { return core::parseVisualisation(text); }, field);
}

}  // namespace

CaptureSettings captureFrom(std::string_view text) {
    CaptureSettings settings;
    const Json value = parsed(text);
    if (!value.is_object()) return settings;
    readBool(value, "enabled", settings.enabled);
    readBool(value, "remind", settings.remind);
    readString(value, "outputDevice", settings.outputDevice);
    readString(value, "inputDevice", settings.inputDevice);
    if (const Json* found = member(value, "preRollSeconds"); found && found->is_number()) {
        const double seconds = found->get<double>();
        // Unsigned: a negative number wraps to a large one, which the limit brings to 300.
        if (!std::isnan(seconds)) settings.preRollSeconds = seconds < 0 ? 300u : static_cast<std::uint32_t>(std::trunc(std::min(seconds, 300.0)));
    }

    // A valid onFinding wins; the boolean "automatic" is read only when onFinding is absent or
    // unknown, true giving record and false giving never.
    if (const auto answer = onFindingOf(member(value, "onFinding"))) {
        settings.onFinding = *answer;
    } else if (const Json* automatic = member(value, "automatic"); automatic && automatic->is_boolean()) {
        settings.onFinding = automatic->get<bool>() ? OnFinding::record : OnFinding::never;
    }

    // A present perApplication key, even one that is not an array, stops the excluded fallback;
    // entries without a non-empty process or a known answer are skipped.
    if (const Json* list = member(value, "perApplication")) {
        if (list->is_array())
            for (const Json& element : *list) {
                if (!element.is_object()) continue;
                const Json* process = member(element, "process");
                const auto answer = onFindingOf(member(element, "answer"));
                if (!process || !process->is_string() || process->get_ref<const std::string&>().empty() || !answer)
                    continue;
                settings.perApplication.push_back({process->get<std::string>(), *answer});
            }
    } else if (const auto excluded = readStrings(value, "excluded")) {
        // Each process on the "excluded" list gets the answer never.
        for (const auto& process : *excluded) settings.perApplication.push_back({process, OnFinding::never});
    }

    readVisualisation(value, "pageDrawing", settings.pageDrawing);
    readVisualisation(value, "stripDrawing", settings.stripDrawing);
    // A strip drawing that does not fit in a row falls back to levels.
    if (!core::fitsInARow(settings.stripDrawing)) settings.stripDrawing = core::Visualisation::levels;
    return settings;
}

RealtimeSettings realtimeFrom(std::string_view text) {
    RealtimeSettings settings;
    const Json value = parsed(text);
    if (!value.is_object()) return settings;
    // Both ceilings are read before `offered`, because a bad ceiling must override it.
    const bool recogniser = readCeiling(value, "monthlyRecogniserMicros", settings.monthlyRecogniserMicros);
    const bool model = readCeiling(value, "monthlyModelMicros", settings.monthlyModelMicros);
    readString(value, "currency", settings.currency);
    readString(value, "recogniserId", settings.recogniserId);
    readString(value, "modelId", settings.modelId);
    readBool(value, "offered", settings.offered);
    // If either ceiling is present but not a whole 64-bit number, offered is forced false whatever
    // the text says.
    if (!recogniser || !model) settings.offered = false;
    readRanged(value, "columnTextPixels", 13, 40, settings.columnTextPixels);
    readBool(value, "repeatTheLast", settings.repeatTheLast);
    readRanged(value, "repeatTextPixels", 15, 50, settings.repeatTextPixels);
    return settings;
}

PipelineSettings pipelineFrom(std::string_view text) {
    // The core reader supplies the other three fields; only the currency is read here, from a
    // second parse of the same text.
    const auto core = core::pipelineFrom(text);
    // Aggregate order: automatic, money ceiling, token ceiling, then an empty currency that the
    // next lines may fill.
    PipelineSettings settings{core.automatic, core.monthlyCeilingMicros, core.monthlyCeilingTokens, {}};
    const Json value = parsed(text);
    if (value.is_object()) readString(value, "currency", settings.currency);
    return settings;
}

TranscriptionSettings transcriptionFrom(std::string_view text) {
    TranscriptionSettings settings;
    const Json value = parsed(text);
    if (!value.is_object()) return settings;
    readBool(value, "automatic", settings.automatic);
    readString(value, "language", settings.language);
    return settings;
}

std::string asText(const CaptureSettings& settings) {
    Json exceptions = Json::array();
    for (const auto& entry : settings.perApplication)
        exceptions.push_back(Json{{"answer", plugins::capture::asText(entry.answer)}, {"process", entry.process}});
    // perApplication and onFinding are always written, so text read back later never falls to the
    // excluded or automatic keys.
    return compact(Json{{"enabled", settings.enabled},
                        {"inputDevice", settings.inputDevice},
                        {"onFinding", plugins::capture::asText(settings.onFinding)},
                        {"outputDevice", settings.outputDevice},
                        {"pageDrawing", core::toString(settings.pageDrawing)},
                        {"perApplication", exceptions},
                        {"preRollSeconds", settings.preRollSeconds},
                        {"remind", settings.remind},
                        {"stripDrawing", core::toString(settings.stripDrawing)}});
}

std::string asText(const RealtimeSettings& settings) {
    return compact(Json{{"columnTextPixels", settings.columnTextPixels},
                        {"currency", settings.currency},
                        {"modelId", settings.modelId},
                        {"monthlyModelMicros", settings.monthlyModelMicros},
                        {"monthlyRecogniserMicros", settings.monthlyRecogniserMicros},
                        {"offered", settings.offered},
                        {"recogniserId", settings.recogniserId},
                        {"repeatTextPixels", settings.repeatTextPixels},
                        {"repeatTheLast", settings.repeatTheLast}});
}

std::string asText(const PipelineSettings& settings) {
    return compact(Json{{"automatic", settings.automatic},
                        {"currency", settings.currency},
                        {"monthlyCeilingMicros", settings.monthlyCeilingMicros},
                        {"monthlyCeilingTokens", settings.monthlyCeilingTokens}});
}

std::string asText(const TranscriptionSettings& settings) {
    return compact(Json{{"automatic", settings.automatic}, {"language", settings.language}});
}

std::string groupText(const core::StoredConfiguration& config, std::string_view name) {
    // A missing group reads as an empty string.
    return config.groupText(name).value_or(std::string());
}

void storeGroup(core::StoredConfiguration& config, std::string_view name, std::string text, std::string_view home) {
    // Unchanged text leaves the section and its owner as they were; an absent group compared with
    // empty text also counts as unchanged, so nothing is written then.
    if (groupText(config, name) == text) return;
    auto& section = config.owned[std::string(name)];
    section.owner = std::string(home);
    section.text = std::move(text);
}

}  // namespace kelvane::ui
