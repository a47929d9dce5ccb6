/*
 * Keeps a process-wide, in-memory record of model request and response exchanges for each artifact
 * id. Each record is a JSON document holding the id, the last write time and a list of steps.
 * Every public call locks the mutex, and all except forgetAll and setClock sweep first. A sweep
 * drops entries idle for over an hour, then evicts the least recently touched ones while the
 * counted bytes exceed the cap. setClock replaces the time source used for the idle checks.
 */
#include "kelvane/core/ai/exchange_log.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <utility>

#include <nlohmann/json.hpp>

#include "json_depth.h"
#include "kelvane/core/runtime/text.h"

namespace kelvane::core::exchange {
namespace {

using Document = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

constexpr auto kLongestIdle = std::chrono::seconds(3600);
// 16 MiB, or 16 × 1024 × 1024 bytes.
constexpr std::uint64_t kMostBytes = 16777216;

struct Entry {
    Clock::time_point touched;
    Document document;
    // Counts the raw request and response sizes, not the size of the serialised document.
    std::uint64_t bytes = 0;
};

// The one process-wide log; every member is reached only under `mutex`.
struct Log {
    std::mutex mutex;
    std::map<std::string, Entry, std::less<>> entries;
    std::function<Clock::time_point()> clock;

    // With no clock set, the steady clock is used.
    Clock::time_point now() const { return clock ? clock() : Clock::now(); }

    void sweepLocked() {
        const Clock::time_point at = now();
        std::uint64_t total = 0;
        for (auto it = entries.begin(); it != entries.end();) {
            // Only idle times strictly longer than an hour are dropped; exactly 3600 s stays.
            if (at - it->second.touched > kLongestIdle) {
                it = entries.erase(it);
            } else {
                total += it->second.bytes;
                ++it;
            }
        }
        // The map is ordered by id rather than by age, so each eviction scans all entries for the
        // oldest.
        while (total > kMostBytes && !entries.empty()) {
            auto oldest = entries.begin();
            for (auto it = entries.begin(); it != entries.end(); ++it)
                if (it->second.touched < oldest->second.touched) oldest = it;
            total -= oldest->second.bytes;
            entries.erase(oldest);
        }
    }
};

Log& log() {
    static Log instance;
    return instance;
}

// A JSON body as its value, anything else (too deep to write back safely included) as a string, and
// nothing as null.
Document bodyOf(std::string_view body) {
    // An empty body is stored as null.
    if (body.empty()) return nullptr;
    Document value = json_depth::parseQuietly<Document>(body);
    if (value.is_discarded()) return Document(std::string(body));
    return value;
}

}  // namespace

// An empty id is ignored. The step is built before the lock is taken, so parsing does not hold the
// mutex.
void keep(std::string_view artifactId, int part, int of, std::string_view request, std::string_view response) {
    if (artifactId.empty()) return;
    Document step = Document::object();
    step["part"] = part;
    step["of"] = of;
    step["request"] = bodyOf(request);
    step["response"] = bodyOf(response);

    Log& shared = log();
    const std::lock_guard lock(shared.mutex);
    // Sweeping before the lookup means an expired entry for this id is dropped and started afresh.
    shared.sweepLocked();
    auto found = shared.entries.find(artifactId);
    if (found == shared.entries.end()) {
        Entry entry;
        entry.document = Document::object();
        entry.document["artifact"] = std::string(artifactId);
        entry.document["steps"] = Document::array();
        found = shared.entries.emplace(std::string(artifactId), std::move(entry)).first;
    }
    Entry& entry = found->second;
    // touched uses the replaceable clock, while "at" records wall-clock time.
    entry.touched = shared.now();
    entry.document["at"] = isoUtc(std::chrono::system_clock::now());
    // The added bytes are checked against the cap only at the next sweep, so the total can exceed
    // it until then.
    entry.bytes += request.size() + response.size();
    entry.document["steps"].push_back(std::move(step));
}

bool kept(std::string_view artifactId) {
    if (artifactId.empty()) return false;
    Log& shared = log();
    const std::lock_guard lock(shared.mutex);
    shared.sweepLocked();
    return shared.entries.find(artifactId) != shared.entries.end();
}

std::string readBack(std::string_view artifactId) {
    if (artifactId.empty()) return {};
    Log& shared = log();
    const std::lock_guard lock(shared.mutex);
    shared.sweepLocked();
    const auto found = shared.entries.find(artifactId);
    if (found == shared.entries.end()) return {};
    // Bytes that are not UTF-8 come out as U+FFFD rather than an exception.
    return found->second.document.dump(2, ' ', false, Document::error_handler_t::replace);
}

// Clears every entry without sweeping.
void forgetAll() {
    Log& shared = log();
    const std::lock_guard lock(shared.mutex);
    shared.entries.clear();
}

void sweep() {
    Log& shared = log();
    const std::lock_guard lock(shared.mutex);
    shared.sweepLocked();
}

void setClock(std::function<Clock::time_point()> clock) {
    Log& shared = log();
    const std::lock_guard lock(shared.mutex);
    shared.clock = std::move(clock);
}

}  // namespace kelvane::core::exchange
