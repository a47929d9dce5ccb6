/*
 * Tests how the recording controller handles conferences. When a recorded call is joined with
 * others, the controller opens a separate conference recording whose tap gives stems. It follows
 * calls as they join and leave, and closes the conference recording once only one call is left,
 * while that call's own recording goes on. The tests use the fixture's fakes: taps for the audio,
 * encoders that keep what they are given, a store whose finished rows land in written, and a log
 * catcher read through lines. Further cases cover holding a conference, a failed room check, and
 * stems turned off.
 */
#include <gtest/gtest.h>

#include "kelvane/core/recording/recording_controller.h"
#include "recording/controller_fixture.h"

namespace kelvane::core {
namespace {

using namespace std::chrono_literals;
using testing::ended;
using testing::held;
using testing::liveCall;

class RecordingConferencesTest : public testing::RecordingControllerFixture {};

TEST_F(RecordingConferencesTest, AConferenceFollowsJoinersAndLeaversAndKeepsAStemPerCall) {
    auto& c = make();
    const auto c1 = liveCall("c1"), c2 = liveCall("c2"), c3 = liveCall("c3");
    // c2 starts on hold, so only the call's own recording starts. Once c2 is live on the next
    // change, the conference is assembled as a second state.
    ASSERT_EQ(c.start("c1", {c1, held(c2)}), EncoderStatus::ok);
    const std::string own = c.row("c1").id;
    c.callsChanged({c1, c2});
    const auto states = c.states();
    ASSERT_EQ(states.size(), 2u);
    ASSERT_TRUE(states[1].conference);
    const std::string conference = states[1].id;
    EXPECT_TRUE(taps.last(conference)->stems);
    EXPECT_FALSE(taps.last(own)->stems);

    talkAndSettle("c1", 1000ms, 900ms);
    c.callsChanged({c1, c2, c3});
    EXPECT_EQ(c.subject("c1"), (Ids{"c1", "c2", "c3"}));
    talkAndSettle("c1", 1000ms, 1900ms);
    c.callsChanged({c1, ended(c2), c3});
    EXPECT_EQ(c.subject("c1"), (Ids{"c1", "c3"}));
    talkAndSettle("c1", 1000ms, 2900ms);
    c.callsChanged({c1, ended(c3)});
    // c3 ending leaves c1 alone, which closes the conference recording but not c1's own.
    EXPECT_EQ(lines("the conference is over: closing its recording"), (Lines{{LogLevel::info, "c1"}}));

    ASSERT_EQ(written.size(), 1u);
    const Recording& row = written[0];
    EXPECT_EQ(row.id, conference);
    EXPECT_EQ(row.duration_ms, 3000);
    EXPECT_EQ(row.party_count, 3);
    const std::string uri2 = "sip:2c2@pbx.example", uri3 = "sip:2c3@pbx.example";
    // Leg times follow the elapsed time reached when each change arrives: c3 joins at 900, c2
    // leaves at 1900, c3 leaves at 2900. Stem times instead count the audio talked, 1000 ms per
    // round.
    EXPECT_EQ(row.legs, (std::vector<RecordingLeg>{
                            {"history-c1", 0, 0, "2c1", "sip:2c1@pbx.example", "Caller c1"},
                            {"history-c2", 0, 1900, "2c2", uri2, "Caller c2"},
                            {"history-c3", 900, 2900, "2c3", uri3, "Caller c3"},
                        }));
    ASSERT_EQ(row.stems.size(), 3u);
    const Ids engineIds{"c1", "c2", "c3"};
    // c3 joined after one 1000 ms round of talk, so its stem starts at 1000 and runs 3000 - 1000 =
    // 2000 ms. c1 and c2 were there from the start.
    const std::int64_t offsets[] = {0, 0, 1000};
    const auto made = encoders.all();
    for (std::size_t i = 0; i < 3; ++i) {
        const RecordingStem& stem = row.stems[i];
        SCOPED_TRACE(engineIds[i]);
        // Stem ids are left empty in the written row.
        EXPECT_TRUE(stem.id.empty());
        EXPECT_EQ(stem.call_id, "history-" + engineIds[i]);
        EXPECT_EQ(stem.file_path, RecordingController::relativePath(row.id, row.started_at, engineIds[i]));
        EXPECT_EQ(stem.offset_ms, offsets[i]);
        EXPECT_EQ(stem.duration_ms, 3000 - offsets[i]);
        EXPECT_GT(stem.bytes, 0u);
        EXPECT_EQ(stem.remote_number, "2" + engineIds[i]);
        EXPECT_EQ(stem.remote_name, "Caller " + engineIds[i]);
        const auto encoder = std::find_if(made.begin(), made.end(), [&](const auto& one) {
            return one.file == directory / stem.file_path;
        });
        ASSERT_NE(encoder, made.end());
        // Each stem is encoded as its own one-channel file at the fixture's rate and 32 kbps.
        EXPECT_EQ(encoder->settings.channels, 1u);
        EXPECT_EQ(encoder->settings.sampleRate, kRate);
        EXPECT_EQ(encoder->settings.kbpsPerChannel, 32);
    }

    // The call's own recording goes on until the call ends.
    EXPECT_EQ(c.states().size(), 1u);
    // Waits until c1's elapsed time reaches 2900 ms before ending it, so its own leg closes at
    // that value.
    ASSERT_TRUE(testing::eventually([&] { return c.elapsed("c1") == 2900ms; }));
    c.callsChanged({ended(c1)});
    EXPECT_EQ(lines("the conversation is over: closing the recording"), (Lines{{LogLevel::info, ""}}));
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[1].id, own);
    EXPECT_EQ(written[1].party_count, 1);
    EXPECT_EQ(written[1].legs, (std::vector<RecordingLeg>{
                                   {"history-c1", 0, 2900, "2c1", "sip:2c1@pbx.example", "Caller c1"}}));
    EXPECT_TRUE(written[1].stems.empty());
    EXPECT_FALSE(c.recording());
}

// Holding every call in a conference keeps the recording and its membership but stops keeping
// audio, and no tap is closed. Going live again resumes keeping without opening a new tap.
TEST_F(RecordingConferencesTest, AConferenceOnHoldKeepsItsCallsAndNothingElse) {
    auto& c = make();
    ASSERT_EQ(c.start("c1", {liveCall("c1"), liveCall("c2")}), EncoderStatus::ok);
    c.callsChanged({held(liveCall("c1")), held(liveCall("c2"))});
    EXPECT_TRUE(c.recording("c1"));
    EXPECT_EQ(c.subject("c2"), (Ids{"c1", "c2"}));
    EXPECT_FALSE(c.keeping("c1"));
    EXPECT_TRUE(taps.closed.empty());

    c.callsChanged({liveCall("c1"), liveCall("c2")});
    EXPECT_TRUE(c.keeping("c1"));
    EXPECT_EQ(taps.opened.size(), 1u);
}

// The room check runs once at start and once for the conference. After it fails, the same set of
// calls is not tried again on a later change, so the count stays at 2 and the no-room warning
// appears only once.
TEST_F(RecordingConferencesTest, TheSameRoomTwiceIsLookedAtOnceEvenWhenItsRecordingWouldNotStart) {
    auto& c = make();
    int asked = 0;
    bool room = true;
    c.setRoomCheck([&] {
        ++asked;
        return room;
    });
    ASSERT_EQ(c.start("c1", {liveCall("c1"), held(liveCall("c2"))}), EncoderStatus::ok);
    room = false;
    c.callsChanged({liveCall("c1"), liveCall("c2")});
    EXPECT_EQ(asked, 2);
    const Lines failed{{LogLevel::warning, "c1"}};
    EXPECT_EQ(lines("a conference was assembled around a recorded call and the recording of the room would not "
                    "start: no-room"),
              failed);

    c.callsChanged({liveCall("c1"), liveCall("c2")});
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(lines("not recording: there is not enough room left on the disk").size(), 1u);
    EXPECT_EQ(c.states().size(), 1u);
}

TEST_F(RecordingConferencesTest, WithoutStemsAConferenceWritesTheMainFileAlone) {
    auto& c = make();
    // With stems off, the conference is recorded into one file: its tap gives no stems and only
    // one encoder is made.
    c.setKeepStems(false);
    ASSERT_EQ(c.start("c1", {liveCall("c1"), liveCall("c2")}), EncoderStatus::ok);
    EXPECT_FALSE(taps.last(c.row("c1").id)->stems);
    taps.talk(500ms);
    const auto finished = c.stop("c1");
    EXPECT_TRUE(finished.recording.stems.empty());
    EXPECT_EQ(finished.recording.party_count, 2);
    EXPECT_EQ(encoders.all().size(), 1u);
}

}  // namespace
}  // namespace kelvane::core
