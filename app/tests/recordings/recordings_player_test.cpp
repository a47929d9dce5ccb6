/*
 * Tests the view model's player and reading panels through the hook calls it makes, recorded as
 * strings such as "open r1 play", "pause", "resume", "seek 2000" or "sides near/-". The tests play
 * the player's part by calling playbackState, playbackFailed and setWaves directly. hooks.take()
 * returns the calls recorded since it was last called and clears them. The fixture lists r1 to r3
 * with r3 unfinished.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <string>
#include <vector>

#include "recordings_support.h"

namespace {

using namespace recordings_test;
using Strings = std::vector<std::string>;

// Builds the QVariantList of doubles that the wave getters return, so the two can be compared
// directly.
QVariantList listOf(std::initializer_list<double> values) {
    QVariantList out;
    for (double v : values) out.push_back(v);
    return out;
}

struct RecordingsPlayer : ::testing::Test, RecordingsFixture {
    RecordingsPlayer() {
        auto page = recordings(1, 3);
        page[2].unfinished = true;  // r3 is still being written
        model.setFirstPage(page, true);
        // Drops hook calls made during setup, so each test starts from an empty record.
        hooks.take();
    }

    // r1 open in the player, reported loaded and playing at 500 ms of 2000.
    void playingFirst() {
        model.play("r1");
        // Arguments are playing, position, duration, finished, and whether the report concerns the
        // open recording, as the playback fixture passes them.
        model.playbackState(true, 500, 2000, false, true);
        hooks.take();
    }
};

TEST_F(RecordingsPlayer, OpeningShowsBothPanelsAndStandsAtTheStart) {
    QSignalSpy panels(&model, &RecordingsViewModel::panelsChanged);
    QSignalSpy opened(&model, &RecordingsViewModel::openChanged);
    model.open("r1");
    EXPECT_EQ(model.openId(), "r1");
    EXPECT_TRUE(model.playerShown());
    EXPECT_TRUE(model.readingShown());
    EXPECT_FALSE(model.starting());
    // open loads r1 standing, not playing, so starting stays false. Both panels change in one
    // panelsChanged.
    EXPECT_EQ(hooks.take(), Strings{"open r1 stand"});
    EXPECT_EQ(panels.count(), 1);
    EXPECT_EQ(opened.count(), 1);

    // Opening the recording that is already open makes no hook call and emits no openChanged.
    model.open("r1");
    EXPECT_TRUE(hooks.take().empty());
    EXPECT_EQ(opened.count(), 1);

    // Both panels closed close the recording.
    QSignalSpy closed(&model, &RecordingsViewModel::panelsChanged);
    // Closing one panel leaves r1 open. Closing the second closes it with a stop, and each close
    // emits panelsChanged once.
    model.closeReading();
    model.closePlayer();
    EXPECT_EQ(model.openId(), "");
    EXPECT_FALSE(model.playerShown());
    EXPECT_EQ(closed.count(), 2);
    EXPECT_EQ(hooks.take(), Strings{"stop r1"});
}

TEST_F(RecordingsPlayer, PlayStartsANewRecordingAndPausesThePlayingOne) {
    model.play("r1");
    EXPECT_TRUE(model.playerShown());
    EXPECT_FALSE(model.readingShown());
    // play shows only the player and stays starting until a report says it is playing.
    EXPECT_TRUE(model.starting());
    EXPECT_EQ(hooks.take(), Strings{"open r1 play"});

    model.playbackState(true, 50, 2000, false, true);
    EXPECT_TRUE(model.playing());
    EXPECT_FALSE(model.starting());
    // play on the recording that is playing pauses it.
    model.play("r1");
    EXPECT_EQ(hooks.take(), Strings{"pause"});

    // Switching recordings opens the new one with play and no separate stop. Position and duration
    // reset to 0 until it reports.
    model.play("r2");
    EXPECT_EQ(model.openId(), "r2");
    EXPECT_TRUE(model.starting());
    EXPECT_EQ(model.positionMs(), 0);
    EXPECT_EQ(model.durationMs(), 0);
    EXPECT_EQ(hooks.take(), Strings{"open r2 play"});
}

TEST_F(RecordingsPlayer, PressingPlayTwiceBeforeAReportTakesTheStartBack) {
    model.play("r1");
    hooks.take();
    QSignalSpy playback(&model, &RecordingsViewModel::playbackChanged);
    // A second press before any report cancels the start without a hook call and emits
    // playbackChanged once.
    model.play("r1");
    EXPECT_FALSE(model.starting());
    EXPECT_TRUE(hooks.take().empty()) << "no pause for a start that has not begun";
    EXPECT_EQ(playback.count(), 1);

    // Pressed once more while nothing is loaded: it asks to go on and waits.
    model.togglePlay();
    EXPECT_TRUE(model.starting());
    EXPECT_EQ(hooks.take(), Strings{"resume"});
}

TEST_F(RecordingsPlayer, AFileOpenedAndWaitingIsToldToGo) {
    model.play("r1");
    hooks.take();
    // A report that shows the file loaded but not playing, while a start is pending, makes the
    // model send resume itself.
    model.playbackState(false, 0, 2000, false, true);
    EXPECT_EQ(hooks.take(), Strings{"resume"});
    EXPECT_FALSE(model.starting());
    EXPECT_EQ(model.durationMs(), 2000);

    // Paused and loaded, a press resumes at once.
    model.togglePlay();
    EXPECT_EQ(hooks.take(), Strings{"resume"});
    EXPECT_FALSE(model.starting());
    model.startPlaying();
    EXPECT_EQ(hooks.take(), Strings{"resume"});
}

TEST_F(RecordingsPlayer, AnotherKeysReportKeepsPositionAndDuration) {
    playingFirst();
    // A report for another recording stops playing here but keeps 500 of 2000, and the recording
    // counts as not loaded any more.
    model.playbackState(false, 0, 0, false, false);
    EXPECT_FALSE(model.playing());
    EXPECT_EQ(model.positionMs(), 500);
    EXPECT_EQ(model.durationMs(), 2000);
    // Not loaded any more: a press asks again and waits.
    model.togglePlay();
    EXPECT_TRUE(model.starting());
    EXPECT_EQ(hooks.take(), Strings{"resume"});
}

TEST_F(RecordingsPlayer, TheEndPutsThePositionBackAndIsAlwaysTold) {
    playingFirst();
    QSignalSpy playback(&model, &RecordingsViewModel::playbackChanged);
    // A finished report resets the position to 0 and always emits, even when it repeats. A later
    // report that changes nothing visible emits nothing.
    model.playbackState(false, 2000, 2000, true, true);
    EXPECT_EQ(model.positionMs(), 0);
    EXPECT_FALSE(model.playing());
    model.playbackState(false, 2000, 2000, true, true);
    EXPECT_EQ(playback.count(), 2);
    model.playbackState(false, 0, 2000, false, true);
    EXPECT_EQ(playback.count(), 2) << "nothing changed";
}

TEST_F(RecordingsPlayer, SeekSpeedAndSidesAreClamped) {
    // With nothing open, seek makes no hook call.
    model.seek(100);
    EXPECT_TRUE(hooks.take().empty()) << "nothing open";
    playingFirst();
    QSignalSpy sought(&model, &RecordingsViewModel::sought);
    // Seeks are clamped to the range from 0 to the duration: 5000 gives 2000 and -40 gives 0, and
    // each emits sought.
    model.seek(5000);
    EXPECT_EQ(model.positionMs(), 2000);
    model.seek(-40);
    EXPECT_EQ(model.positionMs(), 0);
    EXPECT_EQ(sought.count(), 2);

    // Speed is clamped to the range from 0.25 to 4. After 1.0, the step to 1.0004 makes no hook
    // call and the speed stays 1.0, so the hook list holds a single "speed 1".
    model.setSpeed(10);
    EXPECT_EQ(model.speed(), 4.0);
    model.setSpeed(0.1);
    EXPECT_EQ(model.speed(), 0.25);
    model.setSpeed(1.0);
    model.setSpeed(1.0004);
    EXPECT_EQ(model.speed(), 1.0);

    // Turning both sides off is refused and both come back on. A toggle that would silence the
    // only side switches to the other: near alone with toggleNear gives far alone, and far alone
    // with toggleFar gives near alone.
    model.listenTo(true, false);
    model.listenTo(false, false);
    EXPECT_TRUE(model.nearSide());
    EXPECT_TRUE(model.farSide());
    model.listenTo(true, true);
    model.toggleFar();
    model.toggleNear();
    EXPECT_FALSE(model.nearSide());
    EXPECT_TRUE(model.farSide());
    model.toggleFar();
    EXPECT_TRUE(model.nearSide());
    EXPECT_FALSE(model.farSide());
    EXPECT_EQ(hooks.take(), (Strings{"seek 2000", "seek 0", "speed 4", "speed 0.25", "speed 1", "sides near/-",
                                     "sides near/far", "sides near/-", "sides -/far", "sides near/-"}));
}

TEST_F(RecordingsPlayer, ClosingThePlayerKeepsTheReading) {
    model.open("r1");
    model.playbackState(true, 500, 2000, false, true);
    model.setWaves("r1", {0.5}, {0.25});
    hooks.take();
    QSignalSpy waves(&model, &RecordingsViewModel::waveChanged);

    // Closing the player stops r1 and clears playing, position and waves, with one waveChanged,
    // but keeps the reading. A second close makes no hook call.
    model.closePlayer();
    EXPECT_EQ(model.openId(), "r1");
    EXPECT_TRUE(model.readingShown());
    EXPECT_FALSE(model.playerShown());
    EXPECT_FALSE(model.playing());
    EXPECT_EQ(model.positionMs(), 0);
    EXPECT_TRUE(model.bothWavesNow().isEmpty());
    EXPECT_EQ(waves.count(), 1);
    EXPECT_EQ(hooks.take(), Strings{"stop r1"});
    model.closePlayer();
    EXPECT_TRUE(hooks.take().empty());

    // The reading closed too: the recording closes.
    QSignalSpy panels(&model, &RecordingsViewModel::panelsChanged);
    // The reading was the last open panel, so the recording closes and stop is sent again.
    model.closeReading();
    EXPECT_EQ(model.openId(), "");
    EXPECT_FALSE(model.readingShown());
    EXPECT_EQ(panels.count(), 1);
    EXPECT_EQ(hooks.take(), Strings{"stop r1"});
}

TEST_F(RecordingsPlayer, ClosingTheReadingKeepsThePlayer) {
    model.open("r1");
    hooks.take();
    QSignalSpy panels(&model, &RecordingsViewModel::panelsChanged);
    // Closing the reading while the player is shown makes no hook call; showReading brings it
    // back.
    model.closeReading();
    EXPECT_TRUE(model.playerShown());
    EXPECT_EQ(model.openId(), "r1");
    EXPECT_EQ(panels.count(), 1);
    EXPECT_TRUE(hooks.take().empty());
    model.showReading();
    EXPECT_TRUE(model.readingShown());
    EXPECT_EQ(panels.count(), 2);
}

TEST_F(RecordingsPlayer, RemovingTheOpenRecordingClosesItFirst) {
    playingFirst();
    // Removing another recording keeps r1 open. Removing r1 itself stops it before the remove
    // hook.
    model.remove("r2");
    EXPECT_EQ(model.openId(), "r1");
    model.remove("r1");
    EXPECT_EQ(model.openId(), "");
    EXPECT_FALSE(model.playerShown());
    EXPECT_EQ(hooks.take(), (Strings{"remove r2", "stop r1", "remove r1"}));
}

TEST_F(RecordingsPlayer, AnUnreadableRecordingStaysSilentUntilOpenedAgain) {
    model.play("r1");
    hooks.take();
    // A failure for a recording that is not open is ignored. Two failures for r1 emit
    // playbackChanged once and clear starting.
    model.playbackFailed("r2");
    EXPECT_FALSE(model.openUnreadable());
    QSignalSpy playback(&model, &RecordingsViewModel::playbackChanged);
    model.playbackFailed("r1");
    model.playbackFailed("r1");
    EXPECT_TRUE(model.openUnreadable());
    EXPECT_FALSE(model.starting());
    EXPECT_EQ(playback.count(), 1);
    // While unreadable, togglePlay makes no hook call.
    model.togglePlay();
    EXPECT_TRUE(hooks.take().empty());

    model.play("r2");
    // Opening another recording and coming back clears the unreadable flag.
    model.play("r1");
    EXPECT_FALSE(model.openUnreadable());
    EXPECT_EQ(hooks.take(), (Strings{"open r2 play", "open r1 play"}));
}

TEST_F(RecordingsPlayer, AnUnfinishedRecordingOpensAgainOnceAPageShowsItFinished) {
    // An unfinished recording opens in the model without a hook call, and togglePlay does nothing.
    model.play("r3");
    EXPECT_EQ(model.openId(), "r3");
    EXPECT_TRUE(model.openUnfinished());
    EXPECT_FALSE(model.starting());
    EXPECT_TRUE(hooks.take().empty()) << "not played while it is written";
    model.togglePlay();
    EXPECT_TRUE(hooks.take().empty());

    // Once a page shows r3 finished, it is loaded standing even though play was asked. The same
    // page again makes no hook call.
    model.setFirstPage(recordings(1, 3), true);
    EXPECT_FALSE(model.openUnfinished());
    EXPECT_EQ(hooks.take(), Strings{"open r3 stand"});
    model.setFirstPage(recordings(1, 3), true);
    EXPECT_TRUE(hooks.take().empty());
}

TEST_F(RecordingsPlayer, ARecordingNotListedCanStillPlay) {
    // An id that is not listed still gets an open hook, but it is not starting and has no label or
    // export name.
    model.play("elsewhere");
    EXPECT_EQ(hooks.take(), Strings{"open elsewhere play"});
    EXPECT_FALSE(model.starting());
    EXPECT_EQ(model.openLabel(), "");
    EXPECT_EQ(model.exportName(), "");
}

TEST_F(RecordingsPlayer, WavesAreKeptForTheOpenRecordingOnly) {
    model.open("r1");
    QSignalSpy waves(&model, &RecordingsViewModel::waveChanged);
    // Waves for a recording that is not open are dropped without a signal.
    model.setWaves("r2", {1.0}, {1.0});
    EXPECT_EQ(waves.count(), 0);
    model.setWaves("r1", {0.1, 0.8, 0.3}, {0.5, 0.2});
    EXPECT_EQ(waves.count(), 1);
    EXPECT_EQ(model.nearWaveNow(), listOf({0.1, 0.8, 0.3}));
    EXPECT_EQ(model.farWaveNow(), listOf({0.5, 0.2}));
    // The combined wave is the larger of the two at each point, and the longer side's tail is
    // kept: {0.1,0.8,0.3} and {0.5,0.2} give {0.5,0.8,0.3}.
    EXPECT_EQ(model.bothWavesNow(), listOf({0.5, 0.8, 0.3}));
}

TEST_F(RecordingsPlayer, TheOpenRecordingIsDescribed) {
    Recording known = recording("known", "0301111111");
    known.direction = CallDirection::outgoing;
    known.remote_name = "Anna";
    known.title = "Budget";
    known.seance_id = "seance-1";
    known.started_at = utc(2026, 3, 5, 13, 7);
    known.channels = 1;
    known.channel_layout = "mixed";
    Recording conference = recording("conf", "0301111111");
    conference.started_at = utc(2026, 3, 5, 13, 7);
    conference.legs = {leg("0301111111"), leg("0402222222", "Bernd/B")};
    // The contact's name replaces the number in the label, while the detail still shows the
    // number.
    model.setContacts({contact("Anna Berg", "0301111111")});
    model.setFirstPage({known, conference}, true);

    model.open("known");
    EXPECT_EQ(model.openLabel(), "Anna Berg");
    EXPECT_EQ(model.openDetail(), "0301111111");
    EXPECT_EQ(model.openTitle(), "Budget");
    EXPECT_EQ(model.openSeance(), "seance-1");
    EXPECT_EQ(model.openStartedAtMs(), msOf(utc(2026, 3, 5, 13, 7)));
    EXPECT_EQ(model.openBytes(), 4096);
    EXPECT_TRUE(model.openHasAudio());
    EXPECT_TRUE(model.openMixed());
    // 13:07 UTC becomes 14-07 local time in the export name.
    EXPECT_EQ(model.exportName(), "2026-03-05 14-07 0301111111.mp3") << "the number, not the contact";

    // For a conference the label joins the legs' names, the contact for the first number and the
    // given name for the second, and leaves the detail empty. The export name turns "/" into "-".
    model.open("conf");
    EXPECT_EQ(model.openLabel(), "Anna Berg, Bernd/B");
    EXPECT_EQ(model.openDetail(), "");
    EXPECT_FALSE(model.openMixed());
    EXPECT_EQ(model.exportName(), "2026-03-05 14-07 Anna Berg, Bernd-B.mp3");
}

TEST_F(RecordingsPlayer, ACopyGoesOnlyToALocalFile) {
    // With nothing open, saveAs makes no hook call. Afterwards only the local file URL, out of the
    // four targets, leads to a save.
    model.saveAs(QUrl::fromLocalFile("/tmp/copy.mp3"));
    EXPECT_TRUE(hooks.take().empty()) << "nothing open";
    model.open("r1");
    hooks.take();
    model.saveAs(QUrl("http://127.0.0.1:9/copy.mp3"));
    model.saveAs(QUrl("copy.mp3"));
    model.saveAs(QUrl("file:"));
    model.saveAs(QUrl::fromLocalFile("/tmp/copy.mp3"));
    EXPECT_EQ(hooks.take(), Strings{"save r1 to /tmp/copy.mp3"});
}

}  // namespace
