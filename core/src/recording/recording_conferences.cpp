// Keeping each recording in step with the calls as they are held, joined, dropped and hung up.
#include <algorithm>

#include "recording_session.h"

namespace kelvane::core {

using namespace recording_session;

bool RecordingController::wantsStems(const Session& session) {
    // Stems are split out only for a conference of at least two calls whose session asked for
    // them.
    return session.keepStems && session.conference && session.calls.size() >= 2;
}

void RecordingController::moveRecordings(const std::vector<CallInfo>& calls) {
    if (sessions.empty()) return;
    const std::vector<std::string> liveRoom = roomOf(calls);
    // A call counts as present while it is listed and not ended, so a held call is still present.
    const auto present = [&](const std::string& id) {
        const CallInfo* call = findCall(calls, id);
        return call != nullptr && call->state != CallState::ended;
    };

    std::vector<std::string> over;
    for (const auto& owned : sessions) {
        Session& session = *owned;
        if (session.conference) {
            // A conference that shares any call with the live room takes the room's calls whole;
            // otherwise it keeps its present calls and is not live.
            const bool followed = std::any_of(session.calls.begin(), session.calls.end(),
                                              [&](const std::string& id) { return contains(liveRoom, id); });
            if (followed) {
                session.calls = liveRoom;
                session.live = true;
            } else {
                std::erase_if(session.calls, [&](const std::string& id) { return !present(id); });
                session.live = false;  // held, or waiting for its calls
            }
        } else if (!session.calls.empty() && present(session.calls.front())) {
            session.calls.resize(1);
            session.live = contains(liveRoom, session.calls.front());
        } else {
            session.calls.clear();
            session.live = false;
        }
        session.speaking = speakingOn(session.calls, calls);
        // A session ends with no calls left, or as a live conference down to one call; a
        // conference that is not live is kept open even with one call.
        const bool isOver = session.calls.empty() || (session.conference && session.live && session.calls.size() < 2);

        // describe rebuilds the legs. Legs it no longer lists are added back, with left_ms set to
        // the elapsed time unless already set, so departed legs stay on the row.
        const std::vector<RecordingLeg> before = session.row.legs;
        describe(session, calls);
        const std::int64_t now = session.recorder->elapsed().count();
        for (RecordingLeg leg : before) {
            const bool stays = std::any_of(session.row.legs.begin(), session.row.legs.end(),
                                           [&](const RecordingLeg& kept) { return kept.call_id == leg.call_id; });
            if (stays) continue;
            if (leg.left_ms == 0) leg.left_ms = now;
            session.row.legs.push_back(std::move(leg));
        }
        // stable_sort keeps legs with equal joined_ms in their existing order.
        std::stable_sort(session.row.legs.begin(), session.row.legs.end(),
                         [](const RecordingLeg& a, const RecordingLeg& b) { return a.joined_ms < b.joined_ms; });

        if (isOver) over.push_back(session.row.id);
        else apply(session);
    }

    // Sessions are closed only after the loop, each found again by id, so none closes while
    // sessions is being walked.
    for (const std::string& id : over) {
        Session* session = sessionById(id);
        if (session == nullptr) continue;
        note(LogLevel::info,
             session->conference ? "the conference is over: closing its recording"
                                 : "the conversation is over: closing the recording",
             joined(session->calls));
        Finished finished = close(*session);
        if (endedListener) endedListener(finished);
    }
}

void RecordingController::formConference(const std::vector<CallInfo>& calls) {
    std::vector<std::string> liveRoom = roomOf(calls);
    // Nothing happens unless the room changed; the new room is remembered even when it has fewer
    // than two calls.
    if (liveRoom == room) return;
    room = liveRoom;
    if (liveRoom.size() < 2) return;
    // A conference session already following any call in the room means the room is recorded, so
    // no second one starts.
    for (const auto& session : sessions)
        if (session->conference && std::any_of(session->calls.begin(), session->calls.end(),
                                               [&](const std::string& id) { return contains(liveRoom, id); }))
            return;
    const auto recorded = std::find_if(liveRoom.begin(), liveRoom.end(), [&](const std::string& id) {
        return std::any_of(sessions.begin(), sessions.end(),
                           [&](const std::unique_ptr<Session>& session) { return contains(session->calls, id); });
    });
    // A room is recorded only when one of its calls already is; the first such call in room order
    // starts the recording.
    if (recorded == liveRoom.end()) return;
    const std::string id = *recorded;
    const EncoderStatus status = start(id, calls);
    if (status != EncoderStatus::ok)
        note(LogLevel::warning,
             "a conference was assembled around a recorded call and the recording of the room would not start: " +
                 std::string(toString(status)),
             id);
}

void RecordingController::stemsOf(Session& session, const RecordingOutcome& outcome) const {
    Recording& row = session.row;
    row.stems.clear();
    for (const StemOutcome& made : outcome.stems) {
        RecordingStem stem;
        const auto known = session.callIds.find(made.name);
        // Stem names are mapped back to call ids through callIds; a name that is not found is used
        // as the call id.
        stem.call_id = known != session.callIds.end() ? known->second : made.name;
        stem.file_path = relativePath(row.id, row.started_at, made.name);
        stem.offset_ms = static_cast<std::int64_t>(made.offsetMs);
        // When the stem's encoder did not finish ok, heldIn decides the length from the file path
        // and the written length.
        stem.duration_ms = made.status == EncoderStatus::ok ? static_cast<std::int64_t>(made.durationMs)
                                                            : heldIn(stem.file_path, made.durationMs);
        stem.bytes = made.bytes;
        for (const RecordingLeg& leg : row.legs)
            if (leg.call_id == stem.call_id) {
                stem.remote_number = leg.remote_number;
                stem.remote_name = leg.remote_name;
                break;
            }
        row.stems.push_back(std::move(stem));
    }
}

}  // namespace kelvane::core
