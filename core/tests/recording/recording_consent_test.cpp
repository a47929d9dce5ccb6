/*
 * Tests how the recording controller meets each consent posture. Announce keeps nothing until the
 * notice starts playing and stamps consent when the notice finishes. Tone keeps at once, beeps at
 * every change, and takes consent when a call is first live. Confirm and silent keep at once with
 * no voice. FakeVoice records notices and beeps and lets a test report notice progress by hand.
 * Further cases cover failed and interrupted notices, newcomers to a conference, the strictest
 * posture across accounts, and refusal when nothing can tell the far end.
 */
#include <gtest/gtest.h>

#include "kelvane/core/recording/recording_controller.h"
#include "recording/controller_fixture.h"

namespace kelvane::core {
namespace {

using namespace std::chrono_literals;
using testing::allAudio;
using testing::allSilent;
using testing::held;
using testing::liveCall;
using Clock = std::chrono::system_clock;

// Tests count how often this warning appears, with the call ids as its detail.
const std::string kNoticeFailed =
    "the recording notice could not be given, so nothing is being kept: it is tried again when the conversation "
    "next moves";
const std::string kNewcomerFailed =
    "somebody joined a recorded conference and could not be told about it yet: it is tried again when the "
    "conversation next moves";
const std::string kRefused = "not recording: the far end must be told and nothing here can tell it";

class RecordingConsentTest : public testing::RecordingControllerFixture {};

TEST_F(RecordingConsentTest, AnnounceKeepsNothingBeforeTheNoticeStartsAndEverythingAfter) {
    auto& c = make(posture(ConsentPosture::announce));
    ASSERT_EQ(c.start("c1", {liveCall("c1")}), EncoderStatus::ok);
    ASSERT_EQ(voice.notices.size(), 1u);
    EXPECT_EQ(voice.notices[0].calls, Ids{"c1"});
    // Two notice files are offered, in this order.
    EXPECT_EQ(voice.notices[0].files, (Ids{"notice.wav", "shipped-notice.wav"}));
    EXPECT_FALSE(voice.notices[0].intoRecording);
    EXPECT_FALSE(c.keeping("c1"));
    EXPECT_FALSE(c.announced("c1"));
    // Audio talked before the notice starts is not kept. The tape below shows this second as
    // silence.
    taps.talk(1000ms);

    voice.report(NoticeProgress::started);
    EXPECT_TRUE(c.keeping("c1"));
    EXPECT_FALSE(c.announced("c1"));
    talkAndSettle("c1", 1000ms, 1900ms);
    const auto beforeTheEnd = Clock::now();
    voice.report(NoticeProgress::finished);
    EXPECT_TRUE(c.announced("c1"));
    EXPECT_GE(c.row("c1").consent_at, beforeTheEnd);
    const auto finished = c.stop("c1");

    // The first save comes before the notice finishes, so it carries no consent time. The live row
    // only gets one at finished.
    EXPECT_EQ(store.saves.front().consent_at, Clock::time_point{});
    EXPECT_EQ(finished.recording.consent, ConsentPosture::announce);
    const auto& tape = encoders.tape(mainFile(finished.recording));
    // The tape spans both seconds, silent for the first and audible for the second on each side.
    // So while nothing is kept, the encoder is fed silence rather than skipped.
    ASSERT_EQ(tape.first.size(), 2u * kSecond);
    for (const auto* side : {&tape.first, &tape.second}) {
        EXPECT_TRUE(allSilent(*side, 0, kSecond));
        EXPECT_TRUE(allAudio(*side, kSecond, 2 * kSecond));
    }
}

TEST_F(RecordingConsentTest, AFailedNoticeWarnsOnceKeepsNothingAndIsTriedAgainAtTheNextChange) {
    auto& c = make(posture(ConsentPosture::announce));
    // From here on, notice requests answer failed at once.
    voice.answer = NoticeProgress::failed;
    ASSERT_EQ(c.start("c1", {liveCall("c1")}), EncoderStatus::ok);
    EXPECT_EQ(lines(kNoticeFailed), (Lines{{LogLevel::warning, "c1"}}));
    EXPECT_FALSE(c.keeping("c1"));
    EXPECT_TRUE(c.recording("c1"));

    voice.answer = NoticeProgress::started;
    // The next change of calls retries the notice, and the warning count stays at one.
    c.callsChanged({liveCall("c1")});
    EXPECT_EQ(voice.notices.size(), 2u);
    EXPECT_TRUE(c.keeping("c1"));
    EXPECT_EQ(lines(kNoticeFailed).size(), 1u);
}

TEST_F(RecordingConsentTest, ANoticeInterruptedByHoldIsPlayedAgainFromTheStart) {
    auto& c = make(posture(ConsentPosture::announce));
    ASSERT_EQ(c.start("c1", {liveCall("c1")}), EncoderStatus::ok);
    voice.report(NoticeProgress::started);
    EXPECT_TRUE(c.keeping("c1"));

    // Hold stops the notice under the row's id, and a finished report arriving afterwards has no
    // effect.
    c.callsChanged({held(liveCall("c1"))});
    EXPECT_EQ(voice.stopped, Ids{c.row("c1").id});
    EXPECT_FALSE(c.keeping("c1"));
    voice.report(NoticeProgress::finished);  // forgotten with the stopped notice
    EXPECT_FALSE(c.announced("c1"));

    c.callsChanged({liveCall("c1")});
    // Back live, the notice is requested again for c1, and keeping waits for it to start.
    ASSERT_EQ(voice.notices.size(), 2u);
    EXPECT_EQ(voice.notices[1].calls, Ids{"c1"});
    EXPECT_FALSE(c.keeping("c1"));
    const auto beforeTheEnd = Clock::now();
    voice.report(NoticeProgress::started);
    voice.report(NoticeProgress::finished);
    EXPECT_TRUE(c.announced("c1"));
    EXPECT_GE(c.row("c1").consent_at, beforeTheEnd);
}

TEST_F(RecordingConsentTest, ToneKeepsAtOnceBeepsAtEveryChangeAndIsConsentedWhenFirstLive) {
    auto& c = make(posture(ConsentPosture::tone));
    // The call starts on hold, so the beep is set up at once, but nothing is kept and no consent
    // time is set until the call is live.
    ASSERT_EQ(c.start("c1", {held(liveCall("c1"))}), EncoderStatus::ok);
    ASSERT_EQ(voice.beeps.size(), 1u);
    EXPECT_EQ(voice.beeps[0].calls, Ids{"c1"});
    EXPECT_EQ(voice.beeps[0].tone, "tone.wav");
    EXPECT_EQ(voice.beeps[0].period, 20s);
    EXPECT_EQ(c.row("c1").consent_at, Clock::time_point{});
    EXPECT_FALSE(c.keeping("c1"));

    const auto live = Clock::now();
    c.callsChanged({liveCall("c1")});
    EXPECT_TRUE(c.keeping("c1"));
    EXPECT_TRUE(c.announced("c1"));
    const auto consentAt = c.row("c1").consent_at;
    EXPECT_GE(consentAt, live);
    const auto beeps = voice.beeps.size();
    // Every change starts a further beep, but the first consent time stays.
    c.callsChanged({liveCall("c1")});
    EXPECT_EQ(voice.beeps.size(), beeps + 1);
    EXPECT_EQ(c.row("c1").consent_at, consentAt);
    EXPECT_TRUE(voice.notices.empty());
}

TEST_F(RecordingConsentTest, NewcomersToAnAnnouncedConferenceAreToldAlone) {
    auto& c = make(posture(ConsentPosture::announce));
    const std::vector<CallInfo> three{liveCall("c1"), liveCall("c2"), liveCall("c3")};
    ASSERT_EQ(c.start("c1", {three[0], three[1]}), EncoderStatus::ok);
    EXPECT_EQ(voice.notices[0].calls, (Ids{"c1", "c2"}));
    voice.report(NoticeProgress::started);
    voice.report(NoticeProgress::finished);

    // Adding c3 asks for a notice to c3 alone, since c1 and c2 were already told. If it fails, the
    // warning lists all three ids, but keeping and consent are unaffected.
    c.callsChanged(three);
    ASSERT_EQ(voice.notices.size(), 2u);
    EXPECT_EQ(voice.notices[1].calls, Ids{"c3"});
    voice.report(NoticeProgress::failed);
    EXPECT_EQ(lines(kNewcomerFailed), (Lines{{LogLevel::warning, "c1 c2 c3"}}));
    EXPECT_TRUE(c.announced("c1"));
    EXPECT_TRUE(c.keeping("c1"));
    EXPECT_TRUE(lines(kNoticeFailed).empty());

    // The notice is retried for the newcomer alone at the next change.
    c.callsChanged(three);
    ASSERT_EQ(voice.notices.size(), 3u);
    EXPECT_EQ(voice.notices[2].calls, Ids{"c3"});
}

TEST_F(RecordingConsentTest, AConferenceTakesTheStrictestPostureAndTheFirstCallsFiles) {
    const auto plan = [](ConsentPosture posture, const std::string& tag, int seconds) {
        Plan made;
        made.posture = posture;
        made.notice = tag + "-notice.wav";
        made.tone = tag + "-tone.wav";
        made.toneInterval = std::chrono::seconds(seconds);
        return made;
    };
    const std::map<std::string, Account> accounts{
        {"a", {RecordingPolicy::never, plan(ConsentPosture::announce, "a", 10)}},
        {"t", {RecordingPolicy::never, plan(ConsentPosture::tone, "t", 30)}},
        {"c", {RecordingPolicy::never, plan(ConsentPosture::confirm, "c", 40)}},
        {"s", {RecordingPolicy::never, plan(ConsentPosture::silent, "s", 50)}},
    };
    struct Case {
        std::string first, second;
        ConsentPosture posture;
    };
    // Per these cases, announce outranks tone, tone outranks confirm, and confirm outranks silent.
    // The notice file, tone file and tone period come from the first call's account, even when the
    // posture comes from the second.
    const Case cases[] = {
        {"s", "a", ConsentPosture::announce},
        {"t", "c", ConsentPosture::tone},
        {"c", "t", ConsentPosture::tone},
        {"s", "c", ConsentPosture::confirm},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.first + " and " + one.second);
        // The voice fake is reset each round, so notices and beeps from earlier cases are not
        // counted.
        voice = testing::FakeVoice{};
        auto& c = make();
        c.setAccountPolicies(accounts);
        ASSERT_EQ(c.start("x", {liveCall("x", one.first), liveCall("y", one.second)}), EncoderStatus::ok);
        EXPECT_EQ(c.state("x")->consent, one.posture);
        if (one.posture == ConsentPosture::announce) {
            ASSERT_EQ(voice.notices.size(), 1u);
            EXPECT_EQ(voice.notices[0].files[0], one.first + "-notice.wav");
        }
        if (one.posture == ConsentPosture::tone) {
            ASSERT_FALSE(voice.beeps.empty());
            EXPECT_EQ(voice.beeps[0].tone, one.first + "-tone.wav");
            EXPECT_EQ(voice.beeps[0].period, accounts.at(one.first).consent.toneInterval);
        }
    }
}

TEST_F(RecordingConsentTest, WhatCannotTellTheFarEndRefusesAndWhatNeedNotTellKeepsAtOnce) {
    struct Case {
        ConsentPosture posture;
        bool withVoice;
        std::string tone;
        bool starts;
    };
    // Announce or tone without a voice refuses, and so does tone with no tone file. Confirm and
    // silent start even with no voice.
    const Case cases[] = {
        {ConsentPosture::announce, false, "tone.wav", false}, {ConsentPosture::tone, false, "tone.wav", false},
        {ConsentPosture::tone, true, "", false},              {ConsentPosture::confirm, false, "", true},
        {ConsentPosture::silent, false, "", true},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(std::string(toString(one.posture)) + (one.withVoice ? " with a voice" : " without a voice"));
        log->lines.clear();
        store = testing::FakeStore{};
        taps.opened.clear();
        Plan plan = posture(one.posture);
        plan.tone = one.tone;
        auto& c = make(plan, one.withVoice);
        const EncoderStatus status = c.start("c1", {liveCall("c1")});
        // A refused start returns failed, warns once, opens no tap and saves nothing.
        if (!one.starts) {
            EXPECT_EQ(status, EncoderStatus::failed);
            EXPECT_EQ(lines(kRefused), (Lines{{LogLevel::warning, "c1"}}));
            EXPECT_TRUE(taps.opened.empty());
            EXPECT_TRUE(store.saves.empty());
            continue;
        }
        ASSERT_EQ(status, EncoderStatus::ok);
        EXPECT_TRUE(c.keeping("c1"));
        const Recording row = c.row("c1");
        EXPECT_EQ(row.consent, one.posture);
        // Only confirm stamps consent at the start time; silent leaves it at zero.
        EXPECT_EQ(row.consent_at, one.posture == ConsentPosture::confirm ? row.started_at : Clock::time_point{});
        c.stop("c1");
    }

    // An automatic start that is refused says so as well.
    log->lines.clear();
    auto& c = make(posture(ConsentPosture::announce), false);
    // An account set to always starts recording on the next change. With announce and no voice
    // that start is refused, and it is logged twice: once as the refusal and once as the automatic
    // start failing.
    c.setAccountPolicies({{"work", Account{RecordingPolicy::always, posture(ConsentPosture::announce)}}});
    c.callsChanged({liveCall("c1")});
    EXPECT_EQ(lines(kRefused), (Lines{{LogLevel::warning, "c1"}}));
    EXPECT_EQ(lines("this line records every call and this one would not start: failed"),
              (Lines{{LogLevel::warning, "c1"}}));
}

}  // namespace
}  // namespace kelvane::core
