// Ending a live prompter session: its results gathered on the engine thread, then filed against the
// conversation's recording and logged with what it spent, on the storage thread.
#include <utility>

#include "kelvane/app/prompter/prompter_sessions.h"
#include "kelvane/core/ai/artifact.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/text.h"
#include "kelvane/core/speech/transcript_lines.h"
#include "kelvane/core/speech/transcript_store.h"
#include "kelvane/plugins/storage/storage_access.h"
#include "prompter_state.h"

namespace kelvane::ui {
namespace {

// Logs under the prompter's source so these entries are grouped with the rest of the prompter's
// log.
void log(core::LogLevel level, const std::string& message) {
    core::Logger::instance().log(level, kPrompterSource, message);
}

// The recording the conversation was recorded in; empty when none was.
std::string recordingOf(core::IRecordingStore& store, const std::string& captureId, const std::string& callUuid) {
    // When a capture id is given, the recording is looked up by that id alone, with no fallback to
    // the call id.
    if (!captureId.empty()) {
        core::Recording found;
        return store.recording(captureId, found) == core::StoreStatus::ok ? found.id : std::string();
    }
    core::RecordingQuery query;
    query.limit = 1;
    query.call_id = callUuid;
    std::vector<core::Recording> found;
    if (store.recordings(query, found) != core::StoreStatus::ok || found.empty()) return {};
    return found.front().id;
}

}  // namespace

// Returns nullopt when no session is running. Otherwise it stops the session and copies its turns
// and answers into a Filing, builds the session's log row, and queues fileOnStore on the storage
// thread. Only then does it drop the session and stop listening, and it returns what was spent.
std::optional<core::RealtimeSpent> PrompterSessions::endOnEngine() {
    auto& engine = *engine_;
    if (!engine.session) return std::nullopt;
    // Rehearsal playback is paused first, so no rehearsal audio keeps playing after the session
    // ends.
    if (parts_.rehearsal->rehearsing.load()) parts_.engine.pausePlaying(std::string(kRehearsalPlaybackKey));

    auto& session = *engine.session;
    // Returns once the recognisers have drained and the model thread has finished: every turn and answer is in.
    session.stop();

    Filing filing;
    filing.turns = engine.turns;
    // The session's replies are moved in after the turns the engine already held.
    for (auto& turn : session.replies()) filing.turns.push_back(std::move(turn));
    {
        // The lock is held only while the answer list is copied.
        std::lock_guard held(answers_->lock);
        filing.answers = answers_->list;
    }
    filing.callUuid = engine.callUuid;
    filing.captureRecordingId = engine.captureRecordingId;
    filing.prompt = engine.usedTemplate;
    filing.recogniserId = engine.recogniser.id;
    filing.recogniserType = engine.recogniser.type;
    filing.recogniserModel = engine.recogniser.realtimeModel;
    const bool identified = !filing.callUuid.empty() || !filing.captureRecordingId.empty();
    // The results are filed only when the conversation can be tied to a recording and there is
    // something to file. The ids are made once and kept on the engine, and the combined turns are
    // stored back there, so a later end of this engine files under the same ids.
    if (identified && (!filing.turns.empty() || !filing.answers.empty())) {
        if (engine.transcriptId.empty()) engine.transcriptId = core::makeUuid();
        if (engine.suggestionsId.empty()) engine.suggestionsId = core::makeUuid();
        engine.turns = filing.turns;
        filing.file = true;
        filing.transcriptId = engine.transcriptId;
        filing.suggestionsId = engine.suggestionsId;
    }

    // The prompter's own log, which the monthly ceilings are summed from.
    const core::RealtimeSpent spent = session.spent();
    auto& row = filing.row;
    row.seanceId = engine.seanceId;
    row.transcriptId = filing.transcriptId;
    row.templateId = engine.usedTemplate.id;
    row.templateCode = engine.usedTemplate.code;
    row.mode = core::modeFor(engine.usedTemplate);
    row.asrProviderId = engine.recogniser.id;
    row.asrProviderType = engine.recogniser.type;
    if (engine.model) {
        row.providerId = engine.model->id;
        row.model = engine.model->model;
    }
    row.language = engine.recogniser.language;
    row.intoLanguage = engine.intoLanguage;
    row.turnPolicy = engine.usedTemplate.turnPolicy;
    row.startedAt = engine.startedAt;
    row.endedAt = std::chrono::system_clock::now();
    row.listenedMs = session.listenedFor().count();
    row.lostMs = session.lost().count();
    row.turns = static_cast<std::int64_t>(session.turns());
    row.asked = static_cast<std::int64_t>(session.asked());
    row.recogniserMicros = spent.recogniserThisSession;
    row.modelMicros = spent.modelThisSession;
    row.currency = engine.currency;
    row.status = "ended";
    // The ended totals grow with every end, while the logged totals grow only when the store
    // accepts the row in fileOnStore.
    endedRecogniser_ += spent.recogniserThisSession;
    endedModel_ += spent.modelThisSession;

    // The job captures this, so the sessions object must outlive the queued filing; the Filing is
    // moved into it.
    parts_.storage.withRecordings(
        [this, filing = std::move(filing)](core::IRecordingStore& store) { fileOnStore(filing, store); });

    engine.session.reset();
    if (!engine.listeningKey.empty()) {
        parts_.engine.stopListening(engine.listeningKey);
        engine.listeningKey.clear();
    }
    return spent;
}

// Runs on the storage thread. When no recording matches, the row's transcript id is cleared, so
// the log row does not point at a transcript that was never filed.
void PrompterSessions::fileOnStore(const Filing& filing, core::IRecordingStore& store) {
    auto row = filing.row;
    if (filing.file) {
        const std::string recordingId = recordingOf(store, filing.captureRecordingId, filing.callUuid);
        if (recordingId.empty()) {
            log(core::LogLevel::info,
                "nothing was recorded on this conversation, so the prompter's transcript and answers have nowhere "
                "to be filed");
            row.transcriptId.clear();
        } else {
            row.recordingId = recordingId;
            fileResults(filing, recordingId);
        }
    }
    // Spend that never reaches the log stays counted for the rest of this run (see the start).
    auto* sessions = parts_.storage.realtimeSessions();
    // Without a session store nothing is logged, and the logged totals stay as they were.
    if (sessions == nullptr) return;
    if (sessions->addRealtimeSession(row) == core::StoreStatus::ok) {
        loggedRecogniser_ += row.recogniserMicros;
        loggedModel_ += row.modelMicros;
    } else {
        log(core::LogLevel::warning, "the prompter's session could not be logged");
    }
}

// Files the live transcript first and then the suggestions. A transcript with no segments is not
// saved, but its suggestions still are. A failed transcript save returns before the suggestions,
// the summary log line and the recordings reload.
void PrompterSessions::fileResults(const Filing& filing, const std::string& recordingId) {
    auto& storage = parts_.storage;
    core::Transcript transcript =
        core::asRealtimeTranscript(recordingId, filing.turns, filing.recogniserId, filing.recogniserType,
                                   filing.recogniserModel, filing.prompt.language);
    transcript.id = filing.transcriptId;
    if (!transcript.segments.empty()) {
        auto* transcripts = storage.transcripts();
        if (transcripts == nullptr || transcripts->save(transcript) != core::StoreStatus::ok) {
            log(core::LogLevel::warning, "the prompter's transcript could not be filed");
            return;
        }
    }
    if (auto suggestions =
            core::asRealtimeSuggestions(recordingId, filing.transcriptId, filing.answers, filing.prompt)) {
        suggestions->id = filing.suggestionsId;
        auto* artifacts = storage.artifacts();
        if (artifacts == nullptr || artifacts->save(*suggestions) != core::StoreStatus::ok)
            log(core::LogLevel::warning, "the prompter's suggestions could not be filed");
    }
    log(core::LogLevel::info, "filed a live transcript of " + std::to_string(transcript.segments.size()) +
                                  " replies and " + std::to_string(filing.answers.size()) + " answers against " +
                                  recordingId);
    // The recordings list is reloaded only when a reload callback was provided.
    if (parts_.reloadRecordings) parts_.reloadRecordings();
}

}  // namespace kelvane::ui
