// How the far ends of a recording are told, and when their voices start being kept.
#include <algorithm>

#include "recording_session.h"

namespace kelvane::core {

using namespace recording_session;

namespace {

// Ranks postures so that a room's plan can take the strictest one: announce 3, tone 2, confirm 1,
// silent 0. A value outside the switch ranks as strictest.
int strictness(ConsentPosture posture) {
    switch (posture) {
        case ConsentPosture::announce: return 3;
        case ConsentPosture::tone: return 2;
        case ConsentPosture::confirm: return 1;
        case ConsentPosture::silent: return 0;
    }
    return 3;
}

}  // namespace

// Takes the whole plan of the first leg found in calls, then for each later leg raises only the
// posture when that leg's account is stricter, so the notice, tone and other fields stay the first
// leg's. Legs missing from calls are skipped, and if none is found the default consent plan is
// returned. Example: legs on a tone account and then an announce account give announce with the
// tone account's other fields.
RecordingController::ConsentPlan RecordingController::planForTheRoom(const std::vector<std::string>& ids,
                                                                     const std::vector<CallInfo>& calls) const {
    ConsentPlan plan = consent;
    bool first = true;
    for (const std::string& id : ids) {
        const CallInfo* call = findCall(calls, id);
        if (call == nullptr) continue;
        const ConsentPlan theirs = policyFor(call->accountId).consent;
        if (first) {
            plan = theirs;
            first = false;
        } else if (strictness(theirs.posture) > strictness(plan.posture)) {
            plan.posture = theirs.posture;
        }
    }
    return plan;
}

// Checks whether anything here can carry out the plan: announce needs the voice, tone needs the
// voice and a tone to play, and confirm and silent need nothing.
bool RecordingController::canTell(const ConsentPlan& plan) const {
    switch (plan.posture) {
        case ConsentPosture::announce: return voice != nullptr;
        case ConsentPosture::tone: return voice != nullptr && !plan.tone.empty();
        case ConsentPosture::confirm:
        case ConsentPosture::silent: return true;
    }
    return false;
}

// Runs once per stretch of live conversation. noticeStarted blocks repeats until a failed or
// interrupted notice clears it.
void RecordingController::obtainConsent(Session& session) {
    if (session.noticeStarted || !session.live) return;
    session.noticeStarted = true;
    // Every current leg counts as told from here, so tellNewcomers only picks up legs that join
    // later.
    session.told.insert(session.calls.begin(), session.calls.end());
    // With no voice the session counts as announced at once. The nested apply comes back here and
    // returns early because noticeStarted is already set.
    if (voice == nullptr) {
        session.announced = true;
        apply(session);
        return;
    }
    const ConsentPlan& plan = session.plan;
    const std::string& id = session.row.id;
    // Confirm and silent need no action here, because their announced flag is set when the session
    // starts.
    if (plan.posture == ConsentPosture::announce) {
        voice->announceTo(id, session.calls, {plan.notice, plan.fallbackNotice}, plan.keepNotices,
                          [this, id](NoticeProgress progress) { noticeProgress(id, progress); });
    } else if (plan.posture == ConsentPosture::tone) {
        session.row.consent_at = std::chrono::system_clock::now();
        voice->beepEvery(id, session.calls, plan.tone, plan.toneInterval, plan.keepNotices);
    }
}

// Handles reports from the voice about the whole-room notice. While the notice plays, apply keeps
// the far side, since noticePlaying counts as told; when it finishes, the session is announced and
// stamped. Reports are ignored once the session is gone or has no recorder.
void RecordingController::noticeProgress(const std::string& recordingId, NoticeProgress progress) {
    Session* session = sessionById(recordingId);
    if (session == nullptr || !session->recorder) return;
    switch (progress) {
        case NoticeProgress::started:
            session->noticePlaying = true;
            apply(*session);
            break;
        case NoticeProgress::finished:
            session->noticePlaying = false;
            session->announced = true;
            session->row.consent_at = std::chrono::system_clock::now();
            apply(*session);
            break;
        case NoticeProgress::failed:
            // Clearing both flags lets the next apply start the notice over for every leg. Nothing
            // calls apply here.
            session->noticeStarted = false;
            session->told.clear();
            note(LogLevel::warning,
                 "the recording notice could not be given, so nothing is being kept: it is tried again when the "
                 "conversation next moves",
                 joined(session->calls));
            break;
    }
}

void RecordingController::tellNewcomers(Session& session) {
    // Only the announce posture tells late joiners, and only after the first notice has finished.
    if (voice == nullptr || session.plan.posture != ConsentPosture::announce || !session.announced || !session.live)
        return;
    std::vector<std::string> newcomers;
    for (const std::string& id : session.calls)
        if (!session.told.contains(id)) newcomers.push_back(id);
    if (newcomers.empty()) return;
    // Newcomers are marked told before the notice plays. The failure callback takes them out again
    // so that a later apply retries them.
    session.told.insert(newcomers.begin(), newcomers.end());
    const ConsentPlan& plan = session.plan;
    const std::string& id = session.row.id;
    voice->announceTo(id, newcomers, {plan.notice, plan.fallbackNotice}, plan.keepNotices,
                      [this, id, newcomers](NoticeProgress progress) {
                          // Their voices are kept from the moment they join; only a failure matters.
                          if (progress != NoticeProgress::failed) return;
                          Session* told = sessionById(id);
                          if (told == nullptr) return;
                          for (const std::string& call : newcomers) told->told.erase(call);
                          note(LogLevel::warning,
                               "somebody joined a recorded conference and could not be told about it yet: it is "
                               "tried again when the conversation next moves",
                               joined(told->calls));
                      });
}

}  // namespace kelvane::core
