/*
 * Records calls by keeping one owned Session per recording, either a single call or a whole
 * conference room, each with its tap feed, its ConversationRecorder, its consent plan and the row
 * saved to the store. start builds a session and opens its files, callsChanged moves recordings,
 * starts them for newly answered calls and forms conferences, and close stops the recorder and
 * writes the finished row. apply is the hub that every change goes through: it hands the legs to
 * the taps, drives the consent notice or tone, switches keeping of the far and near sides, and
 * publishes the state of all sessions to the listener.
 */
#include "kelvane/core/recording/recording_controller.h"

#include <algorithm>
#include <utility>

#include "kelvane/core/calls/dialling.h"
#include "kelvane/core/runtime/text.h"
#include "recording_session.h"

namespace kelvane::core {

using namespace recording_session;

namespace recording_session {

// Returns the legs whose audio is live, in the order of calls.
std::vector<std::string> roomOf(const std::vector<CallInfo>& calls) {
    std::vector<std::string> room;
    for (const CallInfo& call : calls)
        if (call.holdsTheAudio()) room.push_back(call.id);
    return room;
}

const CallInfo* findCall(const std::vector<CallInfo>& calls, const std::string& id) {
    for (const CallInfo& call : calls)
        if (call.id == id) return &call;
    return nullptr;
}

bool contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::string joined(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids) {
        if (!text.empty()) text += ' ';
        text += id;
    }
    return text;
}

void note(LogLevel level, std::string_view message, std::string_view call) {
    const LogAttribute attributes[] = {{"call", call}};
    Logger::instance().log(level, "recording", message, attributes);
}

// Returns true when any known, unended leg is unmuted. It also returns true when no leg is found
// or every leg has ended, so only a room where every known leg is muted counts as silent. Example:
// a muted and b ended gives false, and a leg missing from calls alone gives true.
bool speakingOn(const std::vector<std::string>& sessionCalls, const std::vector<CallInfo>& calls) {
    bool anyFound = false;
    for (const std::string& id : sessionCalls) {
        const CallInfo* call = findCall(calls, id);
        if (call == nullptr || call->state == CallState::ended) continue;
        if (!call->muted) return true;
        anyFound = true;
    }
    return !anyFound;
}

}  // namespace recording_session

namespace {

constexpr std::int32_t kKbpsPerChannel = 32;

// Gives zero when there is no recorder. Used for leg join times and for elapsed.
std::int64_t millisOf(const ConversationRecorder* recorder) {
    return recorder != nullptr ? recorder->elapsed().count() : 0;
}

}  // namespace

RecordingController::RecordingController(IRecordingTaps& taps, EncoderFactory makeEncoder,
                                         std::filesystem::path directory, IRecordingStore* store,
                                         IConsentVoice* voice)
    : taps(taps), makeEncoder(std::move(makeEncoder)), directory(std::move(directory)), store(store), voice(voice) {}

// The listeners are dropped first, so closing the remaining sessions publishes to no one.
RecordingController::~RecordingController() {
    listener = nullptr;
    endedListener = nullptr;
    while (!sessions.empty()) close(*sessions.front());
}

void RecordingController::setAccountPolicies(std::map<std::string, AccountRecording> policies) {
    accounts = std::move(policies);
}

void RecordingController::setConsent(const ConsentPlan& plan) {
    consent = plan;
}

void RecordingController::setKeepStems(bool keep) {
    keepStems = keep;
}

void RecordingController::setRoomCheck(std::function<bool()> check) {
    roomCheck = std::move(check);
}

void RecordingController::setNotWrittenListener(NotWrittenListener told) {
    notWrittenListener = std::move(told);
}

// kWhat is indexed by the RowWrite value, so its three messages must follow that enum's order:
// started, finished, then the access note. The listener, if set, receives the row as it stands.
void RecordingController::notWritten(RowWrite write, const Session& session, StoreStatus status) const {
    static constexpr std::string_view kWhat[] = {"the recording started and its row was not written: ",
                                                 "the recording was made and the row was not written: ",
                                                 "the note that the recording was made was not written: "};
    const std::string calls = joined(session.calls);
    const LogAttribute attributes[] = {{"call", calls}, {"recording", session.row.id}};
    Logger::instance().log(LogLevel::error, "recording",
                           std::string(kWhat[static_cast<int>(write)]) + std::string(toString(status)), attributes);
    if (notWrittenListener) notWrittenListener(write, session.row, status);
}

void RecordingController::setWrittenListener(std::function<void(const Recording&)> told) {
    writtenListener = std::move(told);
}

void RecordingController::setListener(std::function<void(const std::vector<State>&)> told) {
    listener = std::move(told);
}

void RecordingController::setAskListener(std::function<void(const std::string&)> told) {
    askListener = std::move(told);
}

void RecordingController::setEndedListener(std::function<void(const Finished&)> told) {
    endedListener = std::move(told);
}

void RecordingController::setRefusalListener(std::function<void(const std::string&, EncoderStatus)> told) {
    refusalListener = std::move(told);
}

void RecordingController::setProber(RecordingLibrary::Prober reader) {
    prober = std::move(reader);
}

// Returns ok without doing anything when a session of the same kind, conference or single, already
// holds the call. A conference needs the call among the legs holding audio and at least two such
// legs. Example: with three calls of which two hold audio, starting one of those two records both
// as one conference. A call not holding audio is recorded alone and starts not live.
EncoderStatus RecordingController::start(const std::string& callId, const std::vector<CallInfo>& calls) {
    const std::vector<std::string> liveRoom = roomOf(calls);
    const bool inRoom = contains(liveRoom, callId);
    const bool conference = inRoom && liveRoom.size() >= 2;
    for (const auto& running : sessions)
        if (running->conference == conference && contains(running->calls, callId)) return EncoderStatus::ok;
    if (!makeEncoder) return EncoderStatus::failed;
    if (roomCheck && !roomCheck()) {
        note(LogLevel::warning, "not recording: there is not enough room left on the disk", callId);
        return EncoderStatus::noRoom;
    }

    auto made = std::make_unique<Session>();
    Session& session = *made;
    const CallInfo* call = findCall(calls, callId);
    session.conference = conference;
    // A conference takes the strictest posture of its legs. A single call takes its account's
    // plan, or the default plan when the call is unknown.
    session.plan = conference ? planForTheRoom(liveRoom, calls)
                   : call != nullptr ? policyFor(call->accountId).consent
                                     : consent;
    // Recording people who were to be told, and were not, is worse than not recording them.
    if (!canTell(session.plan)) {
        note(LogLevel::warning, "not recording: the far end must be told and nothing here can tell it", callId);
        return EncoderStatus::failed;
    }
    session.keepStems = keepStems;
    // Only the announce posture waits for a notice; every other posture counts as announced from
    // the start.
    session.announced = session.plan.posture != ConsentPosture::announce;
    session.calls = conference ? liveRoom : std::vector<std::string>{callId};
    session.live = inRoom;
    session.speaking = speakingOn(session.calls, calls);

    Recording& row = session.row;
    row.id = makeUuid();
    row.source = RecordingSource::native;
    const auto now = std::chrono::system_clock::now();
    row.started_at = now;
    row.file_path = relativePath(row.id, now, std::string());
    if (call != nullptr) {
        row.account_id = call->accountId;
        row.seance_id = call->seanceId;
        row.direction = call->direction;
        row.remote_number = sipUserPart(call->remoteUri);
        row.remote_uri = call->remoteUri;
        row.remote_name = call->remoteName;
    }

    // The feed is keyed by the row id, which the taps, the voice and closeRecording all use
    // afterwards.
    session.feed = &taps.openRecording(row.id);
    const std::uint32_t rate = session.feed->sampleRate();
    row.sample_rate = rate;
    row.channels = 2;
    row.consent = session.plan.posture;
    // The confirm posture is stamped as consented at the start. Tone is stamped when beeping
    // begins, and announce when the notice finishes.
    if (row.consent == ConsentPosture::confirm) row.consent_at = now;

    // The recorder asks for stems on its own thread: the opener holds copies, never the session.
    const EncoderSettings mainFile{rate, 2, kKbpsPerChannel};
    const EncoderSettings stemFile{rate, 1, kKbpsPerChannel};
    session.recorder = std::make_unique<ConversationRecorder>(
        *session.feed, [this, id = row.id, now, stems = session.keepStems, mainFile,
                        stemFile](const std::string& name) -> std::unique_ptr<IAudioEncoder> {
            // An empty name asks for the stereo main file. Any other name is a mono stem, refused
            // with nullptr when stems are off. Every path is built from the same id and start
            // time.
            if (!name.empty() && !stems) return nullptr;
            return makeEncoder(directory / relativePath(id, now, name), name.empty() ? mainFile : stemFile);
        });
    const EncoderStatus status = session.recorder->start();
    // On failure nothing has been added to sessions, so the made session is simply dropped once
    // its feed is closed.
    if (status != EncoderStatus::ok) {
        session.recorder.reset();
        taps.closeRecording(row.id);
        return status;
    }

    // Only now is the session listed, so describe and apply run on a recording that publish can
    // report.
    sessions.push_back(std::move(made));
    describe(session, calls);
    apply(session);
    // The started row is saved as unfinished; close clears the mark before the final save.
    row.unfinished = true;

    // Failures to save are reported, but the recording goes on. The access note is tried even when
    // the row was not saved.
    if (store != nullptr) {
        if (const StoreStatus saved = store->save(row); saved != StoreStatus::ok)
            notWritten(RowWrite::started, session, saved);
        if (const StoreStatus noted = store->noteAccess(row.id, RecordingAccess::created, row.file_path);
            noted != StoreStatus::ok)
            notWritten(RowWrite::accessNote, session, noted);
    }

    note(LogLevel::info,
         std::string(conference ? "recording the conference, " : "recording one call, ") +
             std::to_string(session.calls.size()) + " leg(s) to " + row.file_path + " (" +
             std::to_string(sessions.size()) + " in progress)",
         joined(session.calls));
    return EncoderStatus::ok;
}

RecordingController::Finished RecordingController::stop(const std::string& callId) {
    Session* session = sessionOf(callId);
    return session != nullptr ? close(*session) : Finished{};
}

void RecordingController::stopAll() {
    while (!sessions.empty()) close(*sessions.front());
}

// Pausing a conference also sets the same pause on each single-call session whose first leg is in
// the room. Pausing a single call touches only its own session.
void RecordingController::setPaused(const std::string& callId, bool pause) {
    Session* session = sessionOf(callId);
    if (session == nullptr) return;
    session->paused = pause;
    if (session->conference) {
        for (const auto& other : sessions) {
            if (other.get() == session || other->conference || other->calls.empty()) continue;
            if (!contains(session->calls, other->calls.front())) continue;
            other->paused = pause;
            apply(*other);
        }
    }
    apply(*session);
}

void RecordingController::callsChanged(const std::vector<CallInfo>& calls) {
    moveRecordings(calls);
    considerAnswered(calls);
    formConference(calls);
}

// A call held by both a conference and its own single session resolves to the conference, so
// queries and stop act on the room recording first.
RecordingController::Session* RecordingController::sessionOf(const std::string& callId) const {
    for (const auto& session : sessions)
        if (session->conference && contains(session->calls, callId)) return session.get();
    for (const auto& session : sessions)
        if (contains(session->calls, callId)) return session.get();
    return nullptr;
}

RecordingController::Session* RecordingController::sessionById(const std::string& recordingId) const {
    for (const auto& session : sessions)
        if (session->row.id == recordingId) return session.get();
    return nullptr;
}

// An account without a policy is never recorded automatically and uses the default consent plan.
RecordingController::AccountRecording RecordingController::policyFor(const std::string& accountId) const {
    const auto found = accounts.find(accountId);
    if (found != accounts.end()) return found->second;
    return AccountRecording{RecordingPolicy::never, consent};
}

// Rebuilds the legs from the current calls while keeping each returning leg's first join time. New
// legs get the recorder's elapsed milliseconds. A call with a uuid is filed under it through
// callIds, and earlier legs are matched on that same id. Example: a leg that joined at 12000 ms
// keeps 12000 when a third leg joins at 45000.
void RecordingController::describe(Session& session, const std::vector<CallInfo>& calls) {
    const std::vector<RecordingLeg> earlier = std::move(session.row.legs);
    session.row.legs.clear();
    const std::int64_t now = millisOf(session.recorder.get());
    for (const std::string& id : session.calls) {
        RecordingLeg leg;
        leg.call_id = id;
        leg.joined_ms = now;
        if (const CallInfo* call = findCall(calls, id)) {
            leg.remote_number = sipUserPart(call->remoteUri);
            leg.remote_uri = call->remoteUri;
            leg.remote_name = call->remoteName;
            if (session.row.seance_id.empty()) session.row.seance_id = call->seanceId;
            if (!call->uuid.empty()) session.callIds[id] = call->uuid;
        }
        if (const auto known = session.callIds.find(id); known != session.callIds.end())
            leg.call_id = known->second;
        for (const RecordingLeg& before : earlier)
            if (before.call_id == leg.call_id) {
                leg.joined_ms = before.joined_ms;
                break;
            }
        session.row.legs.push_back(std::move(leg));
    }
}

// Expects session.recorder to be set, because keeping is switched on it directly. Tone beeping is
// reissued with the current legs on every call.
void RecordingController::apply(Session& session) {
    const std::string& id = session.row.id;
    const ConsentPlan& plan = session.plan;
    taps.recordCalls(id, session.calls, wantsStems(session));
    if (voice != nullptr && plan.posture == ConsentPosture::tone && !session.calls.empty())
        voice->beepEvery(id, session.calls, plan.tone, plan.toneInterval, plan.keepNotices);
    if (voice != nullptr && session.noticeStarted && !session.announced && !session.live &&
        plan.posture == ConsentPosture::announce) {
        // The conversation stopped mid-notice: it is given again from its start.
        voice->stopAnnouncing(id);
        // Clearing noticeStarted lets obtainConsent begin the notice again once the conversation
        // is live.
        session.noticeStarted = false;
        session.noticePlaying = false;
    }
    obtainConsent(session);
    tellNewcomers(session);

    // The far side is kept while the notice plays as well as after it. Example: announce posture,
    // notice playing, live, not paused, every leg muted: the far side is kept and the near side is
    // not.
    const bool told = session.announced || session.noticePlaying;
    const bool far = session.live && !session.paused && told;
    session.keeping = far;
    // The recorder is told only on a change, so repeated applies do not resend the same setting.
    if (far != session.farKept) {
        session.farKept = far;
        session.recorder->keepFarSide(far);
    }
    const bool near = far && session.speaking;
    if (near != session.nearKept) {
        session.nearKept = near;
        session.recorder->keepNearSide(near);
    }
    publish();
}

// The session must be in the list. Ownership is moved out before the entry is erased, so the
// session stays alive for the rest of the method and publish sees only the others.
RecordingController::Finished RecordingController::close(Session& closing) {
    const auto at = std::find_if(sessions.begin(), sessions.end(),
                                 [&](const std::unique_ptr<Session>& s) { return s.get() == &closing; });
    std::unique_ptr<Session> owned = std::move(*at);
    sessions.erase(at);
    Session& session = *owned;
    Recording& row = session.row;

    // The order is: stop any notice, detach every leg from the taps, stop the recorder, then close
    // the feed.
    if (voice != nullptr) voice->stopAnnouncing(row.id);
    taps.recordCalls(row.id, {}, false);
    Finished finished;
    finished.outcome = session.recorder->stop();
    session.recorder.reset();
    taps.closeRecording(row.id);

    const RecordingOutcome& outcome = finished.outcome;
    row.duration_ms = static_cast<std::int64_t>(outcome.durationMs);
    row.bytes = outcome.bytes;
    row.has_gaps = outcome.gapSamples > 0;
    // A recording cut short keeps what its file holds, and is marked as missing the rest.
    if (outcome.status != EncoderStatus::ok) {
        // With a prober, the duration is what the file holds, or zero if it cannot be read.
        // Without one, the counted duration stands.
        row.duration_ms = heldIn(row.file_path, outcome.durationMs);
        row.has_gaps = true;
    }
    row.party_count = static_cast<std::int32_t>(row.legs.size());
    stemsOf(session, outcome);
    // Legs and stems are saved under the call's uuid, where one was seen, in place of the call id.
    const auto historyId = [&](std::string& callId) {
        if (const auto known = session.callIds.find(callId); known != session.callIds.end()) callId = known->second;
    };
    for (RecordingLeg& leg : row.legs) historyId(leg.call_id);
    for (RecordingStem& stem : row.stems) historyId(stem.call_id);
    row.unfinished = false;

    bool written = false;
    if (store != nullptr) {
        Recording stored;
        // A copy already in the store is passed with the row to keepWhatAPersonChanged before the
        // row overwrites it.
        if (store->recording(row.id, stored) == StoreStatus::ok) keepWhatAPersonChanged(stored, row);
        const StoreStatus saved = store->save(row);
        written = saved == StoreStatus::ok;
        if (!written) notWritten(RowWrite::finished, session, saved);
    }
    publish();
    // The written listener hears only rows that were saved. The returned Finished carries the row
    // either way.
    if (written && writtenListener) writtenListener(row);
    finished.recording = row;
    return finished;
}

// Each active call is considered once while it lasts: ids are dropped when their call ends or
// disappears, and insert refuses a repeat. Calls already recorded are skipped, as is an unheld
// call whose room already has another recorded leg. The account policy then decides: ask goes to
// the ask listener, always starts a recording and reports a refusal, and never does nothing.
void RecordingController::considerAnswered(const std::vector<CallInfo>& calls) {
    std::erase_if(considered, [&](const std::string& id) {
        const CallInfo* call = findCall(calls, id);
        return call == nullptr || call->state == CallState::ended;
    });
    const std::vector<std::string> liveRoom = roomOf(calls);
    for (const CallInfo& call : calls) {
        if (call.state != CallState::active) continue;
        if (!considered.insert(call.id).second) continue;
        if (sessionOf(call.id) != nullptr) continue;
        // A call answered into a recorded room is the conference recording's to cover.
        if (!call.held && std::any_of(liveRoom.begin(), liveRoom.end(), [&](const std::string& other) {
                return other != call.id && sessionOf(other) != nullptr;
            }))
            continue;
        const RecordingPolicy policy = policyFor(call.accountId).policy;
        if (policy == RecordingPolicy::ask) {
            if (askListener) askListener(call.id);
        } else if (policy == RecordingPolicy::always) {
            const EncoderStatus status = start(call.id, calls);
            if (status != EncoderStatus::ok) {
                note(LogLevel::warning,
                     "this line records every call and this one would not start: " + std::string(toString(status)),
                     call.id);
                if (refusalListener) refusalListener(call.id, status);
            }
        }
    }
}

// Without a prober the counted duration is trusted. With one, an unreadable file counts as zero.
std::int64_t RecordingController::heldIn(const std::string& relative, std::uint64_t counted) const {
    if (!prober) return static_cast<std::int64_t>(counted);
    const RecordingLibrary::FileFacts facts = prober(directory / relative);
    return facts.readable ? static_cast<std::int64_t>(facts.durationMs) : 0;
}

RecordingController::State RecordingController::snapshot(const Session& session) const {
    State state;
    // recording is true while the session still has a recorder.
    state.recording = session.recorder != nullptr;
    state.paused = session.paused;
    state.keeping = session.keeping;
    state.startedAt = session.row.started_at;
    state.id = session.row.id;
    state.consent = session.row.consent;
    state.calls = session.calls;
    state.conference = session.conference;
    return state;
}

void RecordingController::publish() {
    if (listener) listener(states());
}

bool RecordingController::recording(const std::string& callId) const {
    return sessionOf(callId) != nullptr;
}

bool RecordingController::recording() const {
    return !sessions.empty();
}

bool RecordingController::paused(const std::string& callId) const {
    const Session* session = sessionOf(callId);
    return session != nullptr && session->paused;
}

bool RecordingController::keeping(const std::string& callId) const {
    const Session* session = sessionOf(callId);
    return session != nullptr && session->keeping;
}

bool RecordingController::speaking(const std::string& callId) const {
    const Session* session = sessionOf(callId);
    return session != nullptr && session->speaking;
}

// With no session, a call counts as announced.
bool RecordingController::announced(const std::string& callId) const {
    const Session* session = sessionOf(callId);
    return session == nullptr || session->announced;
}

std::chrono::milliseconds RecordingController::elapsed(const std::string& callId) const {
    const Session* session = sessionOf(callId);
    return std::chrono::milliseconds(session != nullptr ? millisOf(session->recorder.get()) : 0);
}

// Returns an empty path when there is no session or no stored path. Otherwise it returns the
// stored path under the directory.
std::filesystem::path RecordingController::file(const std::string& callId) const {
    const Session* session = sessionOf(callId);
    if (session == nullptr || session->row.file_path.empty()) return {};
    return directory / session->row.file_path;
}

Recording RecordingController::row(const std::string& callId) const {
    const Session* session = sessionOf(callId);
    return session != nullptr ? session->row : Recording{};
}

std::optional<RecordingController::State> RecordingController::state(const std::string& callId) const {
    const Session* session = sessionOf(callId);
    if (session == nullptr) return std::nullopt;
    return snapshot(*session);
}

std::vector<std::string> RecordingController::subject(const std::string& callId) const {
    const Session* session = sessionOf(callId);
    return session != nullptr ? session->calls : std::vector<std::string>{};
}

std::vector<RecordingController::State> RecordingController::states() const {
    std::vector<State> all;
    all.reserve(sessions.size());
    for (const auto& session : sessions) all.push_back(snapshot(*session));
    return all;
}

}  // namespace kelvane::core
