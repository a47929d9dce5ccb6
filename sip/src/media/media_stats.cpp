/*
 * Converts the stack's float seconds to whole microseconds and keeps the latest media reading per
 * call behind a mutex, so any thread may read it. Each stored reading carries the highest jitter
 * and round trip seen for that call; a call dropped from the table loses its maxima, so a reading
 * stored again starts them over.
 */
#include "media/media_stats.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kelvane::sip {

std::int32_t microsecondsOf(float seconds) {
    if (!(seconds > 0.0f)) return 0;  // also NaN
    // 0.0123 s rounds to 12300 microseconds; anything at or above the int32 maximum clamps to it.
    const double micros = std::round(double(seconds) * 1e6);
    if (micros >= double(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(micros);
}

void MediaStatsTable::carryMaxima(const core::CallMediaStats& previous, core::CallMediaStats& reading) {
    // Each maximum is the largest of the reading's own maximum, its current value and the previous
    // maximum: a previous maximum of 900 with 400 now keeps 900.
    reading.sentJitterMaxUs = std::max({reading.sentJitterMaxUs, reading.sentJitterUs, previous.sentJitterMaxUs});
    reading.receivedJitterMaxUs =
        std::max({reading.receivedJitterMaxUs, reading.receivedJitterUs, previous.receivedJitterMaxUs});
    reading.roundTripMaxUs = std::max({reading.roundTripMaxUs, reading.roundTripUs, previous.roundTripMaxUs});
}

std::optional<core::CallMediaStats> MediaStatsTable::get(const std::string& callId) const {
    std::lock_guard<std::mutex> guard(lock_);
    const auto found = stats_.find(callId);
    if (found == stats_.end()) return std::nullopt;
    return found->second;
}

void MediaStatsTable::store(const std::string& callId, std::optional<core::CallMediaStats> reading) {
    std::lock_guard<std::mutex> guard(lock_);
    const auto found = stats_.find(callId);
    if (!reading) {
        if (found != stats_.end()) stats_.erase(found);
        return;
    }
    if (found != stats_.end()) {
        carryMaxima(found->second, *reading);
        found->second = std::move(*reading);
    } else {
        carryMaxima({}, *reading);
        stats_.emplace(callId, std::move(*reading));
    }
}

void MediaStatsTable::replace(std::map<std::string, core::CallMediaStats> readings) {
    std::lock_guard<std::mutex> guard(lock_);
    for (auto& [id, reading] : readings) {
        const auto found = stats_.find(id);
        carryMaxima(found == stats_.end() ? core::CallMediaStats{} : found->second, reading);
    }
    // Swapping in the new map drops every call absent from `readings`, together with its maxima.
    stats_.swap(readings);
}

void MediaStatsTable::erase(const std::string& callId) {
    std::lock_guard<std::mutex> guard(lock_);
    stats_.erase(callId);
}

void MediaStatsTable::clear() {
    std::lock_guard<std::mutex> guard(lock_);
    stats_.clear();
}

}  // namespace kelvane::sip
