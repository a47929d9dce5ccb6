/*
 * Reports which of the requested codes from kRecordingDeeds and kCallDeeds are met by stored data.
 * Each recording code is tested by a one-row query narrowed by its own condition. The two call
 * codes test for any outgoing call and for an answered call among recent incoming ones. Results
 * follow the order of the code tables, not the order of `wanted`, and codes not asked for are
 * never queried.
 */
#include "kelvane/app/records/deeds.h"

#include <algorithm>

namespace kelvane::ui {

namespace {

// A linear search, so duplicates in `wanted` change nothing and an empty list asks for nothing.
bool asked(const std::vector<std::string>& wanted, std::string_view code) {
    return std::find(wanted.begin(), wanted.end(), code) != wanted.end();
}

// One recording at most, and only the deed's own condition.
bool anyRecording(core::IRecordingStore& store, const std::function<void(core::RecordingQuery&)>& narrow) {
    core::RecordingQuery query;
    query.limit = 1;
    narrow(query);
    std::vector<core::Recording> found;
    return store.recordings(query, found) == core::StoreStatus::ok && !found.empty();
}

}  // namespace

std::vector<std::string> recordingDeeds(core::IRecordingStore& store, const std::vector<std::string>& wanted) {
    // Entry i here is the condition for kRecordingDeeds[i]; the loop reads both arrays by the same
    // index, so the two must keep the same order.
    const std::function<void(core::RecordingQuery&)> conditions[] = {
        [](core::RecordingQuery& q) { q.source = core::RecordingSource::native; },
        [](core::RecordingQuery& q) { q.source = core::RecordingSource::external; },
        [](core::RecordingQuery& q) { q.transcribed = true; },
        [](core::RecordingQuery& q) { q.generated = true; },  // an artefact in the state "done"
    };
    std::vector<std::string> found;
    for (std::size_t i = 0; i < kRecordingDeeds.size(); ++i)
        if (asked(wanted, kRecordingDeeds[i]) && anyRecording(store, conditions[i]))
            found.emplace_back(kRecordingDeeds[i]);
    return found;
}

std::vector<std::string> callDeeds(core::ICallLog& log, const std::vector<std::string>& wanted) {
    std::vector<std::string> found;
    // Any single outgoing call meets the first call code, so one row is enough.
    if (asked(wanted, kCallDeeds[0])) {
        core::CallLogQuery query;
        query.limit = 1;
        query.direction = core::CallDirection::outgoing;
        std::vector<core::CallRecord> calls;
        if (log.calls(query, calls) == core::StoreStatus::ok && !calls.empty()) found.emplace_back(kCallDeeds[0]);
    }
    if (asked(wanted, kCallDeeds[1])) {
        // Only the newest 200 incoming calls count.
        core::CallLogQuery query;
        query.limit = 200;
        query.direction = core::CallDirection::incoming;
        std::vector<core::CallRecord> calls;
        // A store error leaves the code out, exactly as when no answered call is found.
        if (log.calls(query, calls) == core::StoreStatus::ok &&
            std::any_of(calls.begin(), calls.end(), [](const core::CallRecord& c) { return c.answered; }))
            found.emplace_back(kCallDeeds[1]);
    }
    return found;
}

}  // namespace kelvane::ui
