/*
 * Drives RecordingController against the fixture's taps, encoder factory, store and voice, and
 * checks what each command or call list leaves in them. A test builds the controller with make(),
 * starts sessions by start() or by feeding call lists to callsChanged(), moves audio with
 * taps.talk() or talkAndSettle(), then ends it by stop(), by an ended call or by destroying the
 * controller. A started session saves its row twice: unfinished when it starts and final when it
 * ends, and only final rows reach `written`. Listeners set before the start record what the
 * controller publishes, asks, refuses and fails to write.
 */
#include "kelvane/core/recording/recording_controller.h"

#include <gtest/gtest.h>

#include "kelvane/core/runtime/text.h"
#include "recording/controller_fixture.h"

namespace kelvane::core {
namespace {

using namespace std::chrono_literals;
using testing::allAudio;
using testing::allSilent;
using testing::held;
using testing::liveCall;
using testing::muted;

// Adds nothing to the fixture; it only gives these tests their own suite name.
class RecordingControllerTest : public testing::RecordingControllerFixture {};

TEST_F(RecordingControllerTest, TheSameKindStartsOnceAndARoomOfTwoStartsAConferenceBesideIt) {
    auto& c = make();
    // c2 is held, so the room holds c1 alone and only a single-call session can start.
    const std::vector<CallInfo> alone{liveCall("c1"), held(liveCall("c2"))};
    EXPECT_EQ(c.start("c1", alone), EncoderStatus::ok);
    // Starting the same kind for the same call again answers ok without opening a second tap.
    EXPECT_EQ(c.start("c1", alone), EncoderStatus::ok);
    EXPECT_EQ(taps.opened.size(), 1u);

    // With both calls live the room holds two, so starting c1 again opens a conference session
    // beside its own one.
    const std::vector<CallInfo> both{liveCall("c1"), liveCall("c2")};
    EXPECT_EQ(c.start("c1", both), EncoderStatus::ok);
    EXPECT_EQ(c.start("c2", both), EncoderStatus::ok);  // the conference has it already
    ASSERT_EQ(taps.opened.size(), 2u);
    // The single-call session is listed before the conference here.
    const auto states = c.states();
    ASSERT_EQ(states.size(), 2u);
    EXPECT_FALSE(states[0].conference);
    EXPECT_EQ(states[0].calls, Ids{"c1"});
    EXPECT_TRUE(states[1].conference);
    EXPECT_EQ(states[1].calls, (Ids{"c1", "c2"}));
    EXPECT_EQ(c.subject("c1"), (Ids{"c1", "c2"}));  // a conference answers before a call's own
    // Only the conference asks its tap for per-call stems.
    EXPECT_FALSE(taps.last(states[0].id)->stems);
    EXPECT_TRUE(taps.last(states[1].id)->stems);

    // Each start saves one row and logs its legs and the sessions now in progress, with the call
    // ids as the attribute.
    ASSERT_EQ(store.saves.size(), 2u);
    EXPECT_EQ(lines("recording one call, 1 leg(s) to " + store.saves[0].file_path + " (1 in progress)"),
              (Lines{{LogLevel::info, "c1"}}));
    EXPECT_EQ(lines("recording the conference, 2 leg(s) to " + store.saves[1].file_path + " (2 in progress)"),
              (Lines{{LogLevel::info, "c1 c2"}}));
}

TEST_F(RecordingControllerTest, NoFactoryFailsBeforeTheRoomCheckAndNoRoomWarnsOnce) {
    // Counts the room checks, so the test can tell that a missing factory stops start() before the
    // check runs.
    int asked = 0;
    const auto noRoom = [&] {
        ++asked;
        return false;
    };
    // A null encoder factory makes start() fail at once.
    RecordingController bare(taps, nullptr, directory, &store, &voice);
    bare.setConsent(silent());
    bare.setRoomCheck(noRoom);
    EXPECT_EQ(bare.start("c1", {liveCall("c1")}), EncoderStatus::failed);
    EXPECT_EQ(asked, 0);

    auto& c = make();
    c.setRoomCheck(noRoom);
    // With a factory the room check runs once; its refusal is a noRoom start that opens no tap,
    // saves no row, makes no encoder and logs one warning.
    EXPECT_EQ(c.start("c1", {liveCall("c1")}), EncoderStatus::noRoom);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(lines("not recording: there is not enough room left on the disk"), (Lines{{LogLevel::warning, "c1"}}));
    EXPECT_TRUE(taps.opened.empty());
    EXPECT_TRUE(store.saves.empty());
    EXPECT_TRUE(encoders.all().empty());
    EXPECT_FALSE(c.recording());
}

TEST_F(RecordingControllerTest, AMainFileThatWillNotOpenLeavesNothingBehind) {
    // The factory hands back no encoder, which start() reports as unwritable after the tap is
    // already open.
    RecordingController c(taps, [](const auto&, const auto&) { return std::unique_ptr<IAudioEncoder>(); }, directory,
                          &store, &voice);
    c.setConsent(silent());
    EXPECT_EQ(c.start("c1", {liveCall("c1")}), EncoderStatus::unwritable);
    ASSERT_EQ(taps.opened.size(), 1u);
    // The tap is closed again, and no row, log line or tap instruction is left behind.
    EXPECT_EQ(taps.closed, taps.opened);
    EXPECT_TRUE(taps.told.empty());
    EXPECT_TRUE(store.saves.empty());
    EXPECT_FALSE(c.recording());
    EXPECT_TRUE(log->lines.empty());
}

TEST_F(RecordingControllerTest, TheFirstRowIsUnfinishedAndTheFinalOneKeepsWhatAPersonChanged) {
    auto& c = make();
    // The account's policy is never, yet a start by hand still goes ahead and takes the account's
    // confirm posture into the row.
    c.setAccountPolicies({{"work", Account{RecordingPolicy::never, posture(ConsentPosture::confirm)}}});
    ASSERT_EQ(c.start("c1", {liveCall("c1")}), EncoderStatus::ok);

    ASSERT_EQ(store.saves.size(), 1u);
    const Recording first = store.saves[0];
    // The first save happens at start, before any audio, with a fresh UUID and unfinished set.
    EXPECT_TRUE(isUuid(first.id));
    EXPECT_TRUE(first.unfinished);
    EXPECT_EQ(first.source, RecordingSource::native);
    EXPECT_EQ(first.account_id, "work");
    EXPECT_EQ(first.seance_id, "seance-c1");
    EXPECT_EQ(first.direction, CallDirection::incoming);
    // The remote fields are those the fixture's liveCall gives call c1.
    EXPECT_EQ(first.remote_number, "2c1");
    EXPECT_EQ(first.remote_uri, "sip:2c1@pbx.example");
    EXPECT_EQ(first.remote_name, "Caller c1");
    EXPECT_EQ(first.sample_rate, kRate);
    EXPECT_EQ(first.channels, 2u);
    EXPECT_EQ(first.consent, ConsentPosture::confirm);
    // Consent is recorded as given at the start time.
    EXPECT_EQ(first.consent_at, first.started_at);
    EXPECT_EQ(first.duration_ms, 0);
    EXPECT_EQ(first.party_count, 0);
    // The stored path is relative to the recordings directory; the encoder below gets it joined to
    // that directory.
    EXPECT_EQ(first.file_path, RecordingController::relativePath(first.id, first.started_at, ""));
    EXPECT_EQ(first.legs,
              (std::vector<RecordingLeg>{{"history-c1", 0, 0, "2c1", "sip:2c1@pbx.example", "Caller c1"}}));
    // Starting also notes a created access whose detail is the file path.
    ASSERT_EQ(store.accesses.size(), 1u);
    EXPECT_EQ(store.accesses[0].recording_id, first.id);
    EXPECT_EQ(store.accesses[0].what, RecordingAccess::created);
    EXPECT_EQ(store.accesses[0].detail, first.file_path);
    const auto made = encoders.all();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].file, directory / first.file_path);
    EXPECT_EQ(c.file("c1"), directory / first.file_path);
    EXPECT_EQ(made[0].settings.sampleRate, kRate);
    EXPECT_EQ(made[0].settings.channels, 2u);
    // Two channels at 32 kbps each.
    EXPECT_EQ(made[0].settings.kbpsPerChannel, 32);

    talkAndSettle("c1", 1000ms, 900ms);
    // Edits made to the stored row while recording; the final save must carry them over rather
    // than write the first row back.
    store.rows[first.id].title = "Quarterly figures";
    store.rows[first.id].pinned = true;
    // stop() saves the final row, closes the tap, stops the voice and returns the row with the
    // encoder's outcome.
    const auto finished = c.stop("c1");

    ASSERT_EQ(store.saves.size(), 2u);
    const Recording& final = store.saves[1];
    EXPECT_EQ(final.id, first.id);
    EXPECT_FALSE(final.unfinished);
    EXPECT_EQ(finished.outcome.status, EncoderStatus::ok);
    // The final row takes its duration and bytes from the finished encoder and counts the one leg
    // as a party.
    EXPECT_EQ(final.duration_ms, 1000);
    EXPECT_EQ(final.bytes, finished.outcome.bytes);
    EXPECT_GT(final.bytes, 0u);
    EXPECT_FALSE(final.has_gaps);
    EXPECT_EQ(final.party_count, 1);
    EXPECT_EQ(final.title, "Quarterly figures");
    EXPECT_TRUE(final.pinned);
    EXPECT_EQ(final.consent_at, first.consent_at);
    EXPECT_EQ(finished.recording, final);
    // `written` gathers only final rows, here exactly this one.
    EXPECT_EQ(written, std::vector<Recording>{final});
    EXPECT_EQ(taps.closed, Ids{first.id});
    EXPECT_EQ(voice.stopped, Ids{first.id});
    // The closed tap is left with no calls.
    EXPECT_TRUE(taps.last(first.id)->calls.empty());
    EXPECT_FALSE(c.recording("c1"));
}

TEST_F(RecordingControllerTest, ACallOutsideTheListGetsNoCallFieldsAndTheDefaultPlan) {
    // make() takes the default consent posture that a call without an account gets.
    auto& c = make(posture(ConsentPosture::confirm));
    c.setAccountPolicies({{"work", Account{RecordingPolicy::always, silent()}}});
    // ghost is not in the call list, so no call fields can be copied into its row.
    ASSERT_EQ(c.start("ghost", {liveCall("c1")}), EncoderStatus::ok);
    const Recording row = c.row("ghost");
    EXPECT_TRUE(row.account_id.empty());
    EXPECT_TRUE(row.seance_id.empty());
    EXPECT_TRUE(row.remote_number.empty());
    EXPECT_TRUE(row.remote_uri.empty());
    EXPECT_TRUE(row.remote_name.empty());
    // With no call to say otherwise the direction is outgoing and the consent is the default
    // posture, not the account's silent one.
    EXPECT_EQ(row.direction, CallDirection::outgoing);
    EXPECT_EQ(row.consent, ConsentPosture::confirm);
    EXPECT_FALSE(c.keeping("ghost"));  // not in the room
}

TEST_F(RecordingControllerTest, AHeldCallKeepsNothingUntilItIsResumedInTheSameSession) {
    auto& c = make();
    // The only call is held, so the session opens but keeps nothing.
    ASSERT_EQ(c.start("c1", {held(liveCall("c1"))}), EncoderStatus::ok);
    EXPECT_EQ(lines("recording one call, 1 leg(s) to " + c.row("c1").file_path + " (1 in progress)").size(), 1u);
    EXPECT_FALSE(c.keeping("c1"));
    // This second is talked while held and must land in the file as silence.
    taps.talk(1000ms);

    // Resuming through callsChanged keeps recording in the same session: no second tap opens.
    c.callsChanged({liveCall("c1")});
    EXPECT_TRUE(c.keeping("c1"));
    EXPECT_EQ(taps.opened.size(), 1u);
    talkAndSettle("c1", 1000ms, 1900ms);
    const auto finished = c.stop("c1");

    const auto& tape = encoders.tape(mainFile(finished.recording));
    // Two seconds on each side, the held one as silence and the resumed one as audio, so the
    // timeline has no hole.
    ASSERT_EQ(tape.first.size(), 2u * kSecond);
    EXPECT_TRUE(allSilent(tape.first, 0, kSecond) && allSilent(tape.second, 0, kSecond));
    EXPECT_TRUE(allAudio(tape.first, kSecond, 2 * kSecond) && allAudio(tape.second, kSecond, 2 * kSecond));
}

TEST_F(RecordingControllerTest, AnUnrecordedCallAnswersTheDefaults) {
    auto& c = make();
    // stop() on a call with no session returns an empty outcome and an empty row.
    const auto finished = c.stop("nobody");
    EXPECT_EQ(finished.outcome, RecordingOutcome{});
    EXPECT_TRUE(finished.recording.id.empty());
    // Pausing an unknown call is ignored: paused() stays false.
    c.setPaused("nobody", true);
    EXPECT_FALSE(c.recording("nobody"));
    EXPECT_FALSE(c.recording());
    EXPECT_FALSE(c.paused("nobody"));
    EXPECT_FALSE(c.keeping("nobody"));
    EXPECT_FALSE(c.speaking("nobody"));
    // announced() is true for a call with no session, the one default here that is not false or
    // empty.
    EXPECT_TRUE(c.announced("nobody"));
    EXPECT_EQ(c.elapsed("nobody"), 0ms);
    EXPECT_TRUE(c.file("nobody").empty());
    EXPECT_FALSE(c.state("nobody").has_value());
    EXPECT_TRUE(c.subject("nobody").empty());
    EXPECT_TRUE(c.states().empty());
    EXPECT_TRUE(taps.told.empty());
    EXPECT_TRUE(store.saves.empty());
}

TEST_F(RecordingControllerTest, PausingDropsBothSidesUntilResumed) {
    auto& c = make();
    std::vector<RecordingController::State> published;
    // The listener receives the whole state list on each change; the test keeps the last one.
    c.setListener([&](const std::vector<RecordingController::State>& states) { published = states; });
    ASSERT_EQ(c.start("c1", {liveCall("c1")}), EncoderStatus::ok);
    talkAndSettle("c1", 1000ms, 900ms);
    // Pausing publishes at once, showing the session paused and not keeping.
    c.setPaused("c1", true);
    ASSERT_EQ(published.size(), 1u);
    EXPECT_TRUE(published[0].paused);
    EXPECT_FALSE(published[0].keeping);
    // Talk during the pause; the file keeps its time but not its sound.
    taps.talk(1000ms);
    c.setPaused("c1", false);
    EXPECT_FALSE(c.paused("c1"));
    talkAndSettle("c1", 1000ms, 2900ms);
    const auto finished = c.stop("c1");

    const auto& tape = encoders.tape(mainFile(finished.recording));
    // Three seconds long: the paused one stays in as silence on both sides.
    ASSERT_EQ(tape.first.size(), 3u * kSecond);
    for (const auto* side : {&tape.first, &tape.second}) {
        EXPECT_TRUE(allAudio(*side, 0, kSecond));
        EXPECT_TRUE(allSilent(*side, kSecond, 2 * kSecond));
        EXPECT_TRUE(allAudio(*side, 2 * kSecond, 3 * kSecond));
    }
}

TEST_F(RecordingControllerTest, PausingAConferencePausesTheOwnSessionOfItsMembers) {
    auto& c = make();
    // c2 held at start gives c1 its own session; resuming c2 then adds the conference.
    ASSERT_EQ(c.start("c1", {liveCall("c1"), held(liveCall("c2"))}), EncoderStatus::ok);
    c.callsChanged({liveCall("c1"), liveCall("c2")});
    ASSERT_EQ(c.states().size(), 2u);

    // Pausing through one member pauses both sessions c1 belongs to.
    c.setPaused("c1", true);
    for (const auto& state : c.states()) {
        EXPECT_TRUE(state.paused);
        EXPECT_FALSE(state.keeping);
    }
    // Unpausing through c2, which has no session of its own, also resumes c1's own session, as
    // both share the conference.
    c.setPaused("c2", false);
    for (const auto& state : c.states()) {
        EXPECT_FALSE(state.paused);
        EXPECT_TRUE(state.keeping);
    }
}

TEST_F(RecordingControllerTest, MutingEveryCallDropsTheNearSideOnly) {
    auto& c = make();
    ASSERT_EQ(c.start("c1", {liveCall("c1"), liveCall("c2")}), EncoderStatus::ok);
    talkAndSettle("c1", 1000ms, 900ms);
    // One call muted while another is not: the near side still speaks.
    c.callsChanged({muted(liveCall("c1")), liveCall("c2")});
    EXPECT_TRUE(c.speaking("c1"));
    talkAndSettle("c1", 1000ms, 1900ms);
    // With every call muted speaking() turns false yet keeping() stays true, so only the near side
    // goes silent.
    c.callsChanged({muted(liveCall("c1")), muted(liveCall("c2"))});
    EXPECT_FALSE(c.speaking("c1"));
    EXPECT_TRUE(c.keeping("c1"));
    talkAndSettle("c1", 1000ms, 2900ms);
    const auto finished = c.stop("c1");

    const auto& tape = encoders.tape(mainFile(finished.recording));
    ASSERT_EQ(tape.first.size(), 3u * kSecond);
    // tape.first, the near side, holds audio for two seconds then silence; tape.second, the far
    // side, holds audio throughout.
    EXPECT_TRUE(allAudio(tape.first, 0, 2 * kSecond));
    EXPECT_TRUE(allSilent(tape.first, 2 * kSecond, 3 * kSecond));
    EXPECT_TRUE(allAudio(tape.second, 0, 3 * kSecond));
}

TEST_F(RecordingControllerTest, AutomaticRecordingStartsAlwaysAndAsksOncePerCall) {
    auto& c = make();
    // work records every call; desk asks first.
    c.setAccountPolicies({{"work", Account{RecordingPolicy::always, silent()}},
                          {"desk", Account{RecordingPolicy::ask, silent()}}});
    Ids asked;
    // Collects each call id the controller asks about.
    c.setAskListener([&](const std::string& id) { asked.push_back(id); });
    const auto c1 = liveCall("c1", "work");
    const auto c2 = liveCall("c2", "desk");

    // A call on an always account starts recording as soon as it appears.
    c.callsChanged({c1});
    EXPECT_TRUE(c.recording("c1"));
    // Holding and resuming calls does not ask about c2 again: one question per call while it
    // lasts.
    c.callsChanged({held(c1), c2});
    c.callsChanged({c1, held(c2)});
    c.callsChanged({held(c1), c2});
    EXPECT_EQ(asked, Ids{"c2"});
    EXPECT_FALSE(c.recording("c2"));

    // An ended call leaves the considered ones; its id is asked about again should it come back.
    c.callsChanged({held(c1), testing::ended(c2)});
    c.callsChanged({held(c1), c2});
    EXPECT_EQ(asked, (Ids{"c2", "c2"}));

    // A call answered into a recorded room is left to the conference recording.
    const auto c3 = liveCall("c3", "work");
    c.callsChanged({c1, c3});
    const auto states = c.states();
    ASSERT_EQ(states.size(), 2u);
    // c1 keeps its own session and the conference is added for c1 and c3, rather than c3 getting a
    // session of its own.
    EXPECT_EQ(states[0].calls, Ids{"c1"});
    EXPECT_TRUE(states[1].conference);
    EXPECT_EQ(states[1].calls, (Ids{"c1", "c3"}));
}

TEST_F(RecordingControllerTest, AnAutomaticStartThatFailsIsLoggedAndTold) {
    auto& c = make();
    std::vector<std::pair<std::string, EncoderStatus>> refused;
    c.setRefusalListener(
        [&](const std::string& call, EncoderStatus status) { refused.emplace_back(call, status); });
    c.setAccountPolicies({{"work", Account{RecordingPolicy::always, silent()}}});
    // With no room the automatic start is refused.
    c.setRoomCheck([] { return false; });
    c.callsChanged({liveCall("c1")});
    // The warning carries the refusal's status name and the call id.
    EXPECT_EQ(lines("this line records every call and this one would not start: no-room"),
              (Lines{{LogLevel::warning, "c1"}}));
    c.callsChanged({liveCall("c1")});  // considered once while it lasts
    EXPECT_EQ(lines("not recording: there is not enough room left on the disk").size(), 1u);
    // The refusal listener hears once, with the call and the status.
    EXPECT_EQ(refused, (std::vector<std::pair<std::string, EncoderStatus>>{{"c1", EncoderStatus::noRoom}}));
}

// A full disk: the writer's timeline runs on after the failed write, the file does not. The row takes
// what the file holds and is marked as missing the rest; the owner is told of the recording it ended.
TEST_F(RecordingControllerTest, ARecordingCutShortByItsFileKeepsWhatTheFileHolds) {
    // Each case: whether a prober reports the file's facts, and the duration the row should end
    // with.
    struct Case {
        bool withProber;
        std::int64_t rowMs;
    };
    // With a prober the row takes its 1234 ms; without one it falls back to the 2000 ms of the
    // timeline.
    for (const Case one : {Case{true, 1234}, Case{false, 2000}}) {
        SCOPED_TRACE(one.withProber);
        written.clear();
        encoders.failWrite = 1;  // the last: the one at the end
        auto& c = make();
        std::vector<std::filesystem::path> probed;
        // The prober is asked only about a session whose file ended short.
        if (one.withProber)
            c.setProber([&](const std::filesystem::path& file) {
                probed.push_back(file);
                return RecordingLibrary::FileFacts{1234, kRate, 2, true};
            });
        std::vector<RecordingController::Finished> ended;
        c.setEndedListener([&](const RecordingController::Finished& finished) { ended.push_back(finished); });
        ASSERT_EQ(c.start("c1", {liveCall("c1")}), EncoderStatus::ok);
        talkAndSettle("c1", 2000ms, 1900ms);
        c.callsChanged({testing::ended(liveCall("c1"))});

        ASSERT_EQ(ended.size(), 1u);
        EXPECT_EQ(ended[0].outcome.status, EncoderStatus::failed);
        EXPECT_EQ(ended[0].outcome.durationMs, 2000u);  // the timeline, not the file
        EXPECT_EQ(ended[0].recording.id, store.saves.back().id);
        ASSERT_EQ(written.size(), 1u);
        const Recording& row = written[0];
        EXPECT_EQ(row.duration_ms, one.rowMs);
        EXPECT_TRUE(row.has_gaps);
        EXPECT_FALSE(row.unfinished);
        const auto& tape = encoders.tape(mainFile(row));
        // Two bytes per sample across both sides of what the file took.
        EXPECT_EQ(row.bytes, 2 * (tape.first.size() + tape.second.size()));
        EXPECT_EQ(probed, one.withProber ? std::vector{mainFile(row)} : std::vector<std::filesystem::path>{});
        // Destroys this pass's controller so the next one starts from make() again.
        controller.reset();
    }
}

TEST_F(RecordingControllerTest, ARecordingThatEndsWholeIsToldUntouchedAndAStopIsNotTold) {
    auto& c = make();
    int probes = 0;
    c.setProber([&](const std::filesystem::path&) {
        ++probes;
        return RecordingLibrary::FileFacts{};
    });
    std::vector<RecordingController::Finished> ended;
    c.setEndedListener([&](const RecordingController::Finished& finished) { ended.push_back(finished); });
    ASSERT_EQ(c.start("c1", {liveCall("c1")}), EncoderStatus::ok);
    // c2 is stopped by hand; only c1's end through callsChanged reaches the ended listener.
    ASSERT_EQ(c.start("c2", {liveCall("c2")}), EncoderStatus::ok);
    talkAndSettle("c1", 1000ms, 900ms);
    c.stop("c2");
    c.callsChanged({testing::ended(liveCall("c1"))});

    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].outcome.status, EncoderStatus::ok);
    EXPECT_EQ(ended[0].recording.duration_ms, 1000);
    EXPECT_FALSE(ended[0].recording.has_gaps);
    // A file that finished whole is never probed.
    EXPECT_EQ(probes, 0);
}

TEST_F(RecordingControllerTest, TheDestructorWritesEveryRowWithoutTellingTheStateListener) {
    auto& c = make();
    int published = 0;
    c.setListener([&](const auto&) { ++published; });
    const std::vector<CallInfo> calls{liveCall("c1"), held(liveCall("c2"))};
    ASSERT_EQ(c.start("c1", calls), EncoderStatus::ok);
    // c2 is held, so each call gets its own single-call session.
    ASSERT_EQ(c.start("c2", calls), EncoderStatus::ok);
    const Ids ids{c.row("c1").id, c.row("c2").id};
    // Publish count before destruction; destroying must not add to it.
    const int before = published;

    controller.reset();
    EXPECT_EQ(published, before);
    // Two starting saves and two final ones, the final rows in the order the sessions started.
    ASSERT_EQ(store.saves.size(), 4u);
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0].id, ids[0]);
    EXPECT_EQ(written[1].id, ids[1]);
    EXPECT_FALSE(written[0].unfinished);
    EXPECT_EQ(taps.closed, ids);
}

TEST_F(RecordingControllerTest, AFailedSaveIsLoggedAndOnlyAWrittenFinalRowIsTold) {
    struct Case {
        // answers are the store's replies to successive saves; told is how many final rows reach
        // `written`.
        std::vector<StoreStatus> answers;
        std::string error;
        std::size_t told;
    };
    // A failed first save still lets recording go on and the final row be told; a busy final save
    // is logged and told to nobody.
    const Case cases[] = {
        {{StoreStatus::failed}, "the recording started and its row was not written: failed", 1},
        {{StoreStatus::ok, StoreStatus::busy}, "the recording was made and the row was not written: busy", 0},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.error);
        log->lines.clear();
        written.clear();
        store = testing::FakeStore{};
        store.answers = one.answers;
        auto& c = make();
        ASSERT_EQ(c.start("c1", {liveCall("c1")}), EncoderStatus::ok);
        EXPECT_TRUE(c.recording("c1"));
        c.stop("c1");
        EXPECT_EQ(lines(one.error), (Lines{{LogLevel::error, "c1"}}));
        EXPECT_EQ(written.size(), one.told);
    }
}

TEST_F(RecordingControllerTest, EveryWriteTheStoreDidNotTakeIsToldWithTheRecordingsId) {
    using Write = RecordingController::RowWrite;
    struct Told {
        Write write;
        std::string id;
        StoreStatus status;
        bool operator==(const Told&) const = default;
    };
    struct Case {
        std::vector<StoreStatus> answers;
        StoreStatus access;
        std::vector<std::pair<Write, StoreStatus>> told;
    };
    // Cases: every write taken; a busy store refusing both the started row and the access note; an
    // unwritable final row.
    const Case cases[] = {
        {{}, StoreStatus::ok, {}},
        {{StoreStatus::busy}, StoreStatus::busy,
         {{Write::started, StoreStatus::busy}, {Write::accessNote, StoreStatus::busy}}},
        {{StoreStatus::ok, StoreStatus::unwritable}, StoreStatus::ok, {{Write::finished, StoreStatus::unwritable}}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.told.size());
        log->lines.clear();
        store = testing::FakeStore{};
        store.answers = one.answers;
        // accessAnswer is the store's reply to the access note written at start.
        store.accessAnswer = one.access;
        std::vector<Told> told;
        auto& c = make();
        c.setNotWrittenListener(
            [&](Write write, const Recording& row, StoreStatus status) { told.push_back({write, row.id, status}); });
        ASSERT_EQ(c.start("c1", {liveCall("c1")}), EncoderStatus::ok);
        const std::string id = c.row("c1").id;
        c.stop("c1");

        std::vector<Told> expected;
        // Every told write carries this recording's id.
        for (const auto& [write, status] : one.told) expected.push_back({write, id, status});
        EXPECT_EQ(told, expected);
        // Each is logged at error level with the call and the recording.
        std::size_t logged = 0;
        for (const auto& line : log->lines) {
            if (line.level != LogLevel::error) continue;
            ++logged;
            EXPECT_EQ(line.attributes,
                      (std::vector<std::pair<std::string, std::string>>{{"call", "c1"}, {"recording", id}}));
        }
        EXPECT_EQ(logged, expected.size());
    }
}

}  // namespace
}  // namespace kelvane::core
