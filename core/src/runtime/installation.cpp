#include "kelvane/core/runtime/installation.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "kelvane/core/runtime/files.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/paths.h"
#include "kelvane/core/runtime/text.h"

namespace kelvane::core {

namespace {

constexpr char kTelemetryFile[] = "telemetry.json";

std::optional<std::string> validIdIn(const std::filesystem::path& file, bool& exists) {
    std::ifstream in(file, std::ios::binary);
    exists = in.is_open();
    if (!exists) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    auto document = nlohmann::json::parse(text.str(), nullptr, false);
    if (!document.is_object()) return std::nullopt;
    auto found = document.find("instanceId");
    if (found == document.end() || !found->is_string()) return std::nullopt;
    auto id = found->get<std::string>();
    if (!isUuid(id)) return std::nullopt;
    return id;
}

// The state a telemetry file starts again with: nothing counted, nothing sent, no notice answered.
std::string freshTelemetryText(const std::string& id) {
    nlohmann::json document = {
        {"counters", {{"calls", 0}, {"captures", 0}}},
        {"instanceId", id},
        {"lastAccepted", 0},
        {"noticeSeen", ""},
        {"sipServers", nlohmann::json::array()},
    };
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace

std::string installationId() {
    // Two first callers must not each make an identifier of their own.
    static std::mutex lock;
    std::lock_guard guard(lock);

    const std::filesystem::path file = stateDirectory() / kTelemetryFile;
    bool exists = false;
    if (auto id = validIdIn(file, exists)) return *id;
    if (exists)
        Logger::instance().log(LogLevel::debug, "telemetry",
                               "the telemetry file could not be read; starting again");

    std::string id = makeUuid();
    makeOwnerOnlyDirectories(file.parent_path());
    if (!replaceFile(file, freshTelemetryText(id)).ok)
        Logger::instance().log(LogLevel::debug, "telemetry", "the telemetry file cannot be written");
    return id;
}

}  // namespace kelvane::core
