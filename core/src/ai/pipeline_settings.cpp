#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "json_depth.h"
#include "kelvane/core/ai/pipeline_engine.h"
#include "kelvane/core/runtime/logging.h"

namespace kelvane::core {

namespace {

using Json = nlohmann::json;

// A ceiling as written: nothing when the key is absent, an error when it holds anything but an integer
// of the signed 64-bit range.
struct Ceiling {
    std::int64_t value = 0;
    bool unreadable = false;
};

Ceiling ceilingAt(const Json& group, const char* key) {
    Ceiling ceiling;
    const auto found = group.find(key);
    if (found == group.end()) return ceiling;
    if (found->is_number_unsigned()) {
        const auto number = found->get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            ceiling.value = static_cast<std::int64_t>(number);
        else
            ceiling.unreadable = true;
    } else if (found->is_number_integer()) {
        ceiling.value = found->get<std::int64_t>();
    } else {
        ceiling.unreadable = true;
    }
    if (ceiling.unreadable) {
        const LogAttribute attributes[] = {{"key", key}};
        Logger::instance().log(LogLevel::warning, "pipeline",
                               "a monthly ceiling could not be read; nothing runs by itself", attributes);
    }
    return ceiling;
}

}  // namespace

PipelineEngine::Settings pipelineFrom(std::string_view text) {
    PipelineEngine::Settings settings;
    const Json group = json_depth::parseQuietly<Json>(text);
    if (!group.is_object()) return settings;
    if (const auto found = group.find("automatic"); found != group.end() && found->is_boolean())
        settings.automatic = found->get<bool>();
    const Ceiling micros = ceilingAt(group, "monthlyCeilingMicros");
    const Ceiling tokens = ceilingAt(group, "monthlyCeilingTokens");
    settings.monthlyCeilingMicros = micros.value;
    settings.monthlyCeilingTokens = tokens.value;
    // Read as no ceiling, a damaged one would let the pipeline spend without limit.
    if (micros.unreadable || tokens.unreadable) settings.automatic = false;
    return settings;
}

}  // namespace kelvane::core
