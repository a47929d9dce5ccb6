/*
 * Writes metric readings either as a JSON array or as HELP, TYPE and value text lines.
 */
#include "kelvane/core/services/metric_formats.h"

#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace kelvane::core {
namespace {

// A whole number within 64 bits as an integer; anything else (NaN, infinities, beyond the range) as "%f".
std::string valueText(double value) {
    // The range check comes first because converting an out-of-range double to int64 is undefined;
    // the upper bound is exclusive since 2^63 is not an int64, and NaN fails both comparisons. So
    // 3.0 gives "3" and 2.5 gives "2.500000".
    if (value >= -9223372036854775808.0 && value < 9223372036854775808.0) {
        const auto whole = static_cast<std::int64_t>(value);
        if (static_cast<double>(whole) == value) return std::to_string(whole);
    }
    // The first call only measures the length; the second writes into the string, whose storage
    // has room for the terminating zero at size().
    const int length = std::snprintf(nullptr, 0, "%f", value);
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, "%f", value);
    return text;
}

}  // namespace

std::string metricsJson(std::span<const MetricReading> readings) {
    nlohmann::json list = nlohmann::json::array();
    for (const MetricReading& reading : readings)
        list.push_back({{"help", reading.help},
                        {"name", reading.name},
                        {"type", toString(reading.kind)},
                        {"value", reading.value}});
    // Invalid UTF-8 in a name or help text is replaced instead of making dump throw.
    return list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string prometheusText(std::span<const MetricReading> readings) {
    std::string out;
    for (const MetricReading& reading : readings) {
        out += "# HELP " + reading.name + " " + reading.help + "\n";
        out += "# TYPE " + reading.name + " ";
        out += toString(reading.kind);
        out += "\n" + reading.name + " " + valueText(reading.value) + "\n";
    }
    return out;
}

}  // namespace kelvane::core
