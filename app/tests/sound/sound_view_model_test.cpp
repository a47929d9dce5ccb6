/*
 * Tests the sound view model against fake taps, a post queue that the test drains by hand, and a
 * clock the fixture controls. Setting a source or a drawing posts a job, and draining the queue
 * runs it, so taps.watched records each hand-over only after a drain. Each frame() writes a tone
 * on the near side, moves the clock 50 ms on and ticks, which is how the model turns waiting
 * samples into one frame of level and wave. During each test the logger writes to a line catcher
 * at debug level, so the once-a-second signal line can be counted and read.
 */
#include "kelvane/app/sound/sound_view_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "kelvane/core/runtime/logging.h"
#include "line_catcher.h"
#include "sound_fakes.h"

namespace kelvane::ui {
namespace {

using core::Visualisation;
using namespace testing;

class Sound : public ::testing::Test {
protected:
    // The sink and the debug level are set before any tick, so the signal lines written at debug
    // level reach the catcher. The clock lambda reads now through this, so a test moves time just
    // by changing now.
    void SetUp() override {
        core::Logger::instance().setSink(sink);
        core::Logger::instance().setLevel(core::LogLevel::debug);
        model.setClock([this] { return now; });
    }
    // Puts the shared logger back to no sink and the info level, so the settings of one test do
    // not reach the next.
    void TearDown() override {
        core::Logger::instance().setSink(nullptr);
        core::Logger::instance().setLevel(core::LogLevel::info);
    }
    // One tick 50 ms on, with a frame of the amplitude on the near side.
    void frame(double nearAmplitude, std::size_t index = 0) {
        write(taps.signals.local(), tone(nearAmplitude, 1, index * kSlice));
        // 50 ms is the step the model waits between frames; StepProgress checks that 25 ms into it
        // the step reads half done.
        now += 50;
        model.tick();
    }
    void show() {
        // Setting the source only posts the watch job, and the drain runs it, so the taps learn of
        // the source only here.
        model.setSource("call-1");
        queue.drain();
    }
    // Counts only the caught lines whose message starts with the signal prefix, so other debug
    // output does not change the count.
    std::size_t signalLines() const {
        std::size_t n = 0;
        for (const auto& line : sink->lines)
            if (line.message.starts_with("signal: ")) ++n;
        return n;
    }

    FakeTaps taps;
    PostQueue queue;
    qint64 now = 1000;
    // Declared after taps and queue, so both exist when the model is built from the taps' address
    // and the queue's poster.
    SoundViewModel model{&taps, queue.poster()};
    std::shared_ptr<core::testing::LineCatcher> sink = std::make_shared<core::testing::LineCatcher>();
};

// Uprights is the default drawing, so flanking is on. A stepProgress of 1 means no step is running
// yet. Once shown, the far wave already holds 140 points, though nothing was written on that side.
TEST_F(Sound, AFreshInstanceFlanksAndShowsNothingUntilASourceIsSet) {
    EXPECT_EQ(model.drawing(), SoundViewModel::Drawing::Uprights);
    EXPECT_TRUE(model.flanking());
    EXPECT_FALSE(model.behind());
    EXPECT_EQ(model.height(), 0);
    EXPECT_FALSE(model.showing());
    EXPECT_TRUE(queue.jobs.empty());  // nothing posted before the first change
    EXPECT_EQ(model.levelOf(true), 0);
    EXPECT_TRUE(model.waveOf(true).empty());
    EXPECT_EQ(model.stepProgress(), 1);

    QSignalSpy showing(&model, &SoundViewModel::showingChanged);
    show();
    EXPECT_TRUE(model.showing());
    EXPECT_EQ(showing.count(), 1);
    EXPECT_EQ(taps.watched, std::vector<std::string>{"call-1"});
    EXPECT_EQ(model.waveOf(false).size(), 140u);
}

// One row per visualisation with the drawing, the height and the two flags it must give; the shown
// drawing goes into each failure message to name the failing row.
TEST_F(Sound, HeightFlankingAndBehindFollowTheDrawing) {
    const struct {
        Visualisation drawing;
        SoundViewModel::Drawing shown;
        int height;
        bool flanking;
        bool behind;
    } cases[] = {
        {Visualisation::off, SoundViewModel::Drawing::Nothing, 0, false, false},
        {Visualisation::levels, SoundViewModel::Drawing::Levels, 0, false, false},
        {Visualisation::histogram, SoundViewModel::Drawing::Histogram, 64, false, false},
        {Visualisation::wave, SoundViewModel::Drawing::Wave, 64, false, false},
        {Visualisation::spectrum, SoundViewModel::Drawing::Spectrum, 64, false, false},
        {Visualisation::aurora, SoundViewModel::Drawing::Aurora, 0, false, true},
        {Visualisation::halo, SoundViewModel::Drawing::Halo, 132, false, false},
        {Visualisation::uprights, SoundViewModel::Drawing::Uprights, 0, true, false},
    };
    for (const auto& c : cases) {
        model.setDrawing(c.drawing);
        EXPECT_EQ(model.drawing(), c.shown);
        EXPECT_EQ(model.height(), c.height) << static_cast<int>(c.shown);
        EXPECT_EQ(model.flanking(), c.flanking) << static_cast<int>(c.shown);
        EXPECT_EQ(model.behind(), c.behind) << static_cast<int>(c.shown);
    }
}

// 9 and -3 match no enumerator and both give Nothing. The second call therefore changes nothing:
// no signal and no job.
TEST_F(Sound, ADrawingOutsideOneToSevenWatchesNothing) {
    show();
    QSignalSpy drawing(&model, &SoundViewModel::drawingChanged);
    QSignalSpy showing(&model, &SoundViewModel::showingChanged);
    model.setDrawing(static_cast<Visualisation>(9));
    EXPECT_EQ(model.drawing(), SoundViewModel::Drawing::Nothing);
    EXPECT_FALSE(model.showing());
    EXPECT_EQ(drawing.count(), 1);
    EXPECT_EQ(showing.count(), 1);
    // The change posts exactly one job, and running it tells the taps to watch the empty source.
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(taps.watched.back(), "");

    model.setDrawing(static_cast<Visualisation>(-3));  // Nothing again: no change
    EXPECT_EQ(drawing.count(), 1);
    EXPECT_TRUE(queue.jobs.empty());
}

// Equal values set twice emit no second signal, yet two jobs are queued, one from the source and
// one from the drawing, and each watches call-1.
TEST_F(Sound, TheSameSourceOrDrawingTwicePostsOneJob) {
    QSignalSpy showing(&model, &SoundViewModel::showingChanged);
    QSignalSpy drawing(&model, &SoundViewModel::drawingChanged);
    model.setSource("call-1");
    model.setSource("call-1");
    model.setDrawing(Visualisation::wave);
    model.setDrawing(Visualisation::wave);
    EXPECT_EQ(queue.drain(), 2u);
    EXPECT_EQ(showing.count(), 1);
    EXPECT_EQ(drawing.count(), 1);
    EXPECT_EQ(taps.watched, (std::vector<std::string>{"call-1", "call-1"}));
}

// A model over a null taps pointer runs its posted job and a tick and still shows no level or
// wave. A model with an empty poster still reports showing, but no job reaches the taps.
TEST_F(Sound, AJobOverANullFeedDoesNothing) {
    SoundViewModel lonely(nullptr, queue.poster());
    lonely.setSource("call-1");
    EXPECT_EQ(queue.drain(), 1u);
    lonely.tick();
    EXPECT_EQ(lonely.levelOf(true), 0);
    EXPECT_TRUE(lonely.waveOf(true).empty());
    SoundViewModel unposted(&taps, {});
    unposted.setSource("call-1");
    EXPECT_TRUE(unposted.showing());
    EXPECT_TRUE(taps.watched.empty());
}

// Five frames fill the trail first. The next 10 ms fall short of a frame, so advanced still fires
// while the trail and the level stay as they were.
TEST_F(Sound, ATickWithoutAFrameStillAdvancesAndKeepsTheTrails) {
    show();
    for (std::size_t i = 0; i < 5; ++i) frame(0.1, i);
    const std::vector<double> before(model.waveOf(true).begin(), model.waveOf(true).end());
    const double level = model.levelOf(true);
    QSignalSpy advanced(&model, &SoundViewModel::advanced);
    now += 10;  // less than a frame
    model.tick();
    EXPECT_EQ(advanced.count(), 1);
    EXPECT_EQ(std::vector<double>(model.waveOf(true).begin(), model.waveOf(true).end()), before);
    EXPECT_EQ(model.levelOf(true), level);
}

// Sixty frames at amplitude 0.1 settle the near level and the last wave point both at 0.06. The
// far side is never written and stays at zero.
TEST_F(Sound, SixtyEqualFramesSitOnTheirOwnFloor) {
    show();
    for (std::size_t i = 0; i < 60; ++i) frame(0.1, i);
    EXPECT_GT(taps.signals.local().meter().reading(), 0);
    EXPECT_DOUBLE_EQ(model.levelOf(true), 0.06);
    EXPECT_DOUBLE_EQ(model.waveOf(true).back(), 0.06);
    EXPECT_EQ(model.levelOf(false), 0);  // the far side is silent
    EXPECT_EQ(model.waveOf(false).back(), 0);
}

// Every drawing but spectrum leaves the spectrum empty. Under spectrum each side gets 22 bands,
// and the near side's band 11 rises above 0.5 for the tone.
TEST_F(Sound, SpectrumOnlyForTheSpectrumDrawing) {
    show();
    for (const auto drawing : {Visualisation::levels, Visualisation::histogram, Visualisation::wave,
                               Visualisation::aurora, Visualisation::halo, Visualisation::uprights}) {
        model.setDrawing(drawing);
        frame(0.3);
        EXPECT_TRUE(model.spectrumOf(true).empty()) << static_cast<int>(drawing);
    }
    model.setDrawing(Visualisation::spectrum);
    frame(0.3);
    ASSERT_EQ(model.spectrumOf(true).size(), 22u);
    EXPECT_GT(model.spectrumOf(true)[11], 0.5f);  // 1000 Hz, as it is, ungated
    EXPECT_EQ(model.spectrumOf(false).size(), 22u);
}

// The progress is the time since the last frame over 50 ms, capped at 1: right after the frame 0,
// after 25 ms 0.5, after 125 ms 1. With the source cleared it reads 1 even when the clock goes
// back to mid-step.
TEST_F(Sound, StepProgressRunsOverFiftyMillisecondsFromTheLastFrame) {
    show();
    frame(0.3);
    EXPECT_EQ(model.stepProgress(), 0);
    now += 25;
    EXPECT_DOUBLE_EQ(model.stepProgress(), 0.5);
    now += 100;
    EXPECT_EQ(model.stepProgress(), 1);
    model.setSource("");
    now -= 100;
    EXPECT_EQ(model.stepProgress(), 1);  // not showing
}

// The real timer drives the ticks here, through qWaitFor, so hiding the window must stop that
// timer; 100 ms with no advanced signal shows that it stopped.
TEST_F(Sound, AHiddenWindowStopsTheFramesAndShowingItAgainMakesNoBurst) {
    show();
    QSignalSpy advanced(&model, &SoundViewModel::advanced);
    EXPECT_TRUE(QTest::qWaitFor([&] { return advanced.count() > 0; }, 2000));  // the timer runs
    model.watchWindow(false);
    advanced.clear();
    QTest::qWait(100);
    EXPECT_EQ(advanced.count(), 0);

    // Ten seconds hidden: the step clock restarts when shown, so the waiting samples make no frames yet.
    write(taps.signals.local(), tone(0.3, 4));
    now += 10000;
    model.watchWindow(true);
    model.tick();
    // The samples written while hidden make no frame on this first tick, so the last value of the
    // trail is still zero.
    EXPECT_EQ(taps.signals.local().trail().values().back(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return advanced.count() > 1; }, 2000));
}

// The first frame writes one debug line from the ui source, tagged with the call. Eighteen more
// frames cover 900 ms and add none. A tick 100 ms later, a full second after the first line, adds
// the second. With the source cleared, five more seconds add nothing.
TEST_F(Sound, TheSignalLineAtMostOnceASecond) {
    show();
    frame(0.1);  // −20 dBFS on the near side
    ASSERT_EQ(signalLines(), 1u);
    const auto& line = sink->lines.back();
    EXPECT_EQ(line.level, core::LogLevel::debug);
    EXPECT_EQ(line.source, "ui");
    EXPECT_EQ(line.message,
              "signal: near 0.62 (-23.06 dBFS) peak 0.62 second 0.00..0.62; "
              "far 0.00 (-60.00 dBFS) peak 0.00 second 0.00..0.00");
    ASSERT_EQ(line.attributes.size(), 1u);
    EXPECT_EQ(line.attributes[0], std::make_pair(std::string("call"), std::string("call-1")));

    for (std::size_t i = 1; i < 19; ++i) frame(0.1, i);  // 900 ms more
    EXPECT_EQ(signalLines(), 1u);
    now += 100;
    model.tick();  // no frame, a second on
    EXPECT_EQ(signalLines(), 2u);

    model.setSource("");
    now += 5000;
    model.tick();
    EXPECT_EQ(signalLines(), 2u);
}

}  // namespace
}  // namespace kelvane::ui
