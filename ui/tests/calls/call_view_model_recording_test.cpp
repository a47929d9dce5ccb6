// The call view model's recording questions.

#include <QSignalSpy>

#include <string>
#include <vector>

#include "call_card.h"

namespace kelvane::ui::testing {
namespace {

using core::CallDirection;
using core::CallEndReason;
using Recording = core::RecordingController::State;

// Builds a running recording session with the given id over the given call ids, optionally a
// conference one.
Recording running(const std::string& id, std::vector<std::string> calls, bool conference = false) {
    Recording r;
    r.recording = true;
    r.id = id;
    r.calls = std::move(calls);
    r.conference = conference;
    return r;
}

class CallCardRecording : public CallCard {
protected:
    // Installs the start and pause actions, logging each call's id into started and paused; a
    // pause logs as "<id> pause" and a resume as "<id> resume".
    void hooks() {
        model->setRecordingActions([this](const QString& id) { started.push_back(id.toStdString()); },
                                   [this](const QString& id, bool pause) {
                                       paused.push_back(id.toStdString() + (pause ? " pause" : " resume"));
                                   });
    }
    std::vector<std::string> started;
    std::vector<std::string> paused;
};

TEST_F(CallCardRecording, TheQuestionIsAskedOncePerCallUntilItIsMoot) {
    report(call("a", CallState::active));
    report(call("b", CallState::active));
    // Call b is already covered by a running session, a is not.
    model->setRecordingRules({running("rec-1", {"b"})});
    QSignalSpy changed(model.get(), &CallViewModel::recordingChanged);

    model->recordingAsked("b");  // already recorded
    // An empty id asks about no call, so neither ask emits anything.
    model->recordingAsked("");
    EXPECT_EQ(changed.count(), 0);
    model->recordingAsked("a");
    // A repeated ask for the same call emits no second signal.
    model->recordingAsked("a");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(model->askingToRecord());

    // The call's end takes the question away.
    changed.clear();
    report(endedCall(call("a", CallState::active), CallEndReason::remoteHangup));
    EXPECT_FALSE(model->askingToRecord());
    EXPECT_GE(changed.count(), 2);  // the question's, then the one that follows every call change
    // Selecting the ended call does not bring the question back.
    model->select("a");
    EXPECT_FALSE(model->askingToRecord());
}

TEST_F(CallCardRecording, OnlyTheCurrentCallsQuestionIsAnswered) {
    hooks();
    report(call("a", CallState::active));
    report(held("b"));
    // The question is for b while a is current, so answering it starts nothing.
    model->recordingAsked("b");
    model->answerRecording(true);
    EXPECT_TRUE(started.empty());

    // Selecting b makes its pending question the one shown.
    model->select("b");
    ASSERT_TRUE(model->askingToRecord());
    model->answerRecording(true);
    EXPECT_EQ(started, std::vector<std::string>{"b"});
    EXPECT_FALSE(model->askingToRecord());

    // Answering no only drops the question.
    model->recordingAsked("a");
    model->select("a");
    model->answerRecording(false);
    EXPECT_FALSE(model->askingToRecord());
    // Only the first yes reached the start action.
    EXPECT_EQ(started.size(), 1u);

    // A recording that starts meanwhile answers the question.
    model->recordingAsked("a");
    ASSERT_TRUE(model->askingToRecord());
    model->setRecordingRules({running("rec-1", {"a"})});
    EXPECT_FALSE(model->askingToRecord());
}

TEST_F(CallCardRecording, TheSameRecordingsAgainChangeNothing) {
    report(call("a", CallState::active));
    auto first = running("rec-1", {"a"});
    model->setRecordingRules({first});
    QSignalSpy recording(model.get(), &CallViewModel::recordingChanged);
    QSignalSpy calls(model.get(), &CallViewModel::callChanged);
    auto again = first;
    again.startedAt += std::chrono::seconds(5);  // not a field the card shows
    model->setRecordingRules({again});
    // A difference in startedAt alone emits neither signal.
    EXPECT_EQ(recording.count() + calls.count(), 0);

    again.paused = true;
    model->setRecordingRules({again});
    // A change in paused emits one call change.
    EXPECT_EQ(calls.count(), 1);
    EXPECT_TRUE(model->recordingPaused());
    // Still one session's state is held.
    EXPECT_EQ(model->recordingStates().size(), 1u);
}

TEST_F(CallCardRecording, TheConferenceRecordingWins) {
    report(call("a", CallState::active));
    auto own = running("rec-1", {"a"});
    auto conference = running("rec-2", {"a", "b"}, true);
    conference.paused = true;
    conference.keeping = true;
    // Both sessions cover a; the paused and keeping flags come from the conference session.
    model->setRecordingRules({own, conference});
    EXPECT_TRUE(model->recording());
    EXPECT_TRUE(model->recordingPaused());
    EXPECT_TRUE(model->recordingKeeping());
    EXPECT_TRUE(model->callList().at(0).toMap()["recording"].toBool());

    // A session that is not running covers nothing.
    auto stopped = conference;
    stopped.recording = false;
    // Only the stopped session is given, so a is left with no recording.
    model->setRecordingRules({stopped});
    EXPECT_FALSE(model->recording());
    EXPECT_FALSE(model->callList().at(0).toMap()["recording"].toBool());
}

TEST_F(CallCardRecording, TheKeyStartsThenPausesAndResumes) {
    report(call("a", CallState::active));
    EXPECT_FALSE(model->canRecord());
    model->toggleRecording();  // no hooks: nothing
    hooks();
    // Installing the hooks is what allows recording.
    EXPECT_TRUE(model->canRecord());
    EXPECT_TRUE(model->canStartRecording());
    model->toggleRecording();
    EXPECT_EQ(started, std::vector<std::string>{"a"});

    auto session = running("rec-1", {"a"});
    model->setRecordingRules({session});
    // With the session running the key pauses; once the rules say paused, it resumes.
    model->toggleRecording();
    session.paused = true;
    model->setRecordingRules({session});
    model->toggleRecording();
    EXPECT_EQ(paused, (std::vector<std::string>{"a pause", "a resume"}));

    // A call held here without a recording cannot start one.
    model->setRecordingRules({});
    // The held report replaces the active one for a.
    report(held("a"));
    EXPECT_FALSE(model->canStartRecording());
}

TEST_F(CallCardRecording, ARefusalIsShownOnlyForTheCurrentCall) {
    report(call("a", CallState::active));
    QSignalSpy refused(model.get(), &CallViewModel::recordingRefused);
    // b is not the current call, so no refusal is emitted.
    model->noteRecordingRefused("b", core::EncoderStatus::noRoom);
    EXPECT_EQ(refused.count(), 0);
    model->noteRecordingRefused("a", core::EncoderStatus::noRoom);
    // The unwritable status is shown as Unknown.
    model->noteRecordingRefused("a", core::EncoderStatus::unwritable);
    ASSERT_EQ(refused.count(), 2);
    // The refusal reason travels as the signal's first argument.
    EXPECT_EQ(refused.at(0).at(0).value<CallViewModel::Refusal>(), CallViewModel::Refusal::NoRoom);
    EXPECT_EQ(refused.at(1).at(0).value<CallViewModel::Refusal>(), CallViewModel::Refusal::Unknown);
}

}  // namespace
}  // namespace kelvane::ui::testing
