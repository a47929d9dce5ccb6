/*
 * Keeps the per-user telemetry state in memory behind one mutex and writes the whole JSON file
 * again after each change. The constructor loads the file leniently: fields of the wrong type keep
 * their defaults, counters are capped at kMostCounted and the server list at kMostServerKinds.
 * Only an identifier that fails isUuid makes it start over, moving an existing file aside and
 * minting a new identifier. Every public method takes the lock before touching state_, so write
 * always runs under it.
 */
#include "kelvane/core/runtime/telemetry_store.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

#include "kelvane/core/runtime/files.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/text.h"
#include "state_file.h"

namespace kelvane::core {

namespace {

using Json = nlohmann::json;
using TelemetryStoreClock = std::chrono::system_clock;

// A counter as the file holds it: a non-negative whole number, capped; anything else is 0.
std::uint64_t counterFrom(const Json& counters, const char* key) {
    auto found = counters.find(key);
    // is_number_unsigned rejects negative numbers, floats and strings, which read as 0; a larger
    // value is cut to kMostCounted.
    if (found == counters.end() || !found->is_number_unsigned()) return 0;
    return std::min(found->get<std::uint64_t>(), kMostCounted);
}

// Whole seconds since 1970, kept within half of what the clock can hold, so that the time between it
// and now can be reckoned without overflow.
TelemetryStoreClock::time_point timeFrom(const Json& seconds) {
    // The limit is half the clock's range in seconds. With a 64-bit nanosecond duration, for
    // example, that is about 4.6e9 seconds.
    constexpr std::int64_t most =
        std::chrono::duration_cast<std::chrono::seconds>(TelemetryStoreClock::duration::max()).count() / 2;
    std::int64_t value = 0;
    if (seconds.is_number_unsigned())
        value = static_cast<std::int64_t>(std::min<std::uint64_t>(seconds.get<std::uint64_t>(), most));
    else
        value = std::clamp<std::int64_t>(seconds.get<std::int64_t>(), -most, most);
    return TelemetryStoreClock::time_point(std::chrono::duration_cast<TelemetryStoreClock::duration>(std::chrono::seconds(value)));
}

TelemetryState stateFrom(const Json& document) {
    TelemetryState state;
    if (auto id = document.find("instanceId"); id != document.end() && id->is_string())
        state.instanceId = id->get<std::string>();
    if (auto seen = document.find("noticeSeen"); seen != document.end() && seen->is_string())
        state.noticeSeen = seen->get<std::string>();
    if (auto counters = document.find("counters"); counters != document.end() && counters->is_object()) {
        state.counters.calls = counterFrom(*counters, "calls");
        state.counters.captures = counterFrom(*counters, "captures");
    }
    if (auto servers = document.find("sipServers"); servers != document.end() && servers->is_array()) {
        for (const auto& kind : *servers) {
            // The loop stops once kMostServerKinds entries are kept; non-string entries are
            // skipped and not counted.
            if (state.sipServers.size() == kMostServerKinds) break;
            if (kind.is_string()) state.sipServers.push_back(kind.get<std::string>());
        }
    }
    // A float, or a missing field, leaves lastAccepted at its default.
    if (auto last = document.find("lastAccepted"); last != document.end() && last->is_number_integer())
        state.lastAccepted = timeFrom(*last);
    return state;
}

}  // namespace

TelemetryStore::TelemetryStore(std::filesystem::path file) : file_(std::move(file)) {
    std::lock_guard guard(mutex_);
    if (auto text = state_file::readWhole(file_)) {
        // With exceptions off, bad JSON gives a discarded value, which is not an object, so state_
        // keeps its defaults.
        const Json document = Json::parse(*text, nullptr, false);
        if (document.is_object()) state_ = stateFrom(document);
    }
    // A malformed or wrongly typed identifier fails isUuid, and then the whole state starts over,
    // counters included, even if they were read well.
    if (!isUuid(state_.instanceId)) {
        // A file is moved aside only if something stands at the path, so a run with no file logs
        // nothing.
        if (state_file::present(file_)) {
            Logger::instance().log(LogLevel::debug, "telemetry",
                                   "the telemetry file could not be read; starting again");
            // Its identifier binds the sealed passwords: kept, so it can be brought back.
            moveAside(file_, "unreadable");
        }
        state_ = TelemetryState{};
        state_.instanceId = makeUuid();
    }
    // The file is written at once, so the new identifier or the capped values reach the disk
    // before any counting.
    write();
}

TelemetryState TelemetryStore::state() const {
    std::lock_guard guard(mutex_);
    return state_;
}

std::string TelemetryStore::instanceId() const {
    std::lock_guard guard(mutex_);
    return state_.instanceId;
}

void TelemetryStore::countCall() {
    std::lock_guard guard(mutex_);
    // At kMostCounted the count stays where it is, but the file is still written.
    if (state_.counters.calls < kMostCounted) ++state_.counters.calls;
    write();
}

void TelemetryStore::countCapture() {
    std::lock_guard guard(mutex_);
    if (state_.counters.captures < kMostCounted) ++state_.counters.captures;
    write();
}

void TelemetryStore::sawServer(const std::string& kind) {
    if (kind.empty()) return;
    std::lock_guard guard(mutex_);
    auto& kinds = state_.sipServers;
    if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) return;
    // A kind that is already listed, or any new kind once kMostServerKinds are kept, leaves the
    // file unwritten.
    if (kinds.size() >= kMostServerKinds) return;
    kinds.push_back(kind);
    write();
}

void TelemetryStore::accepted(const TelemetryCounters& reported, std::chrono::system_clock::time_point when) {
    std::lock_guard guard(mutex_);
    // Subtracts what the server accepted and floors at zero, so counts added after the report was
    // taken are kept: with 12 stored and 10 reported, 2 remain.
    auto takeOff = [](std::uint64_t& stored, std::uint64_t sent) { stored = stored > sent ? stored - sent : 0; };
    takeOff(state_.counters.calls, reported.calls);
    takeOff(state_.counters.captures, reported.captures);
    state_.lastAccepted = when;
    write();
}

void TelemetryStore::forgetCounters() {
    std::lock_guard guard(mutex_);
    // The identifier, the notice version and lastAccepted are kept.
    state_.counters = {};
    state_.sipServers.clear();
    write();
}

void TelemetryStore::noteNoticeSeen(const std::string& version) {
    std::lock_guard guard(mutex_);
    state_.noticeSeen = version;
    write();
}

// Called only with mutex_ held, since it reads state_ without locking.
void TelemetryStore::write() {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(state_.lastAccepted.time_since_epoch()).count();
    const Json document = {
        {"counters", {{"calls", state_.counters.calls}, {"captures", state_.counters.captures}}},
        {"instanceId", state_.instanceId},
        {"lastAccepted", seconds},
        {"noticeSeen", state_.noticeSeen},
        {"sipServers", state_.sipServers},
    };
    state_file::write(file_, document, "telemetry", "the telemetry file cannot be written");
}

}  // namespace kelvane::core
