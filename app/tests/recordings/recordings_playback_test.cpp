/*
 * Runs the recordings view model against the engine's real RecordingPlayer to check playing to the
 * end, seeking while paused, a file that is not MP3, and the waves. The player runs on its own
 * event-loop thread and plays a two-second MP3 into a ClockedDevice. The fixture wires the model's
 * hooks to player calls, and it sends the player's reports and failures back to the model as
 * queued invocations, so the model only changes on the test thread while waitFor processes events.
 * Waveforms are computed on the global thread pool and reach the model the same way. Teardown
 * drains the pool, stops the player on its own thread, and then stops and joins the loop.
 */
#include <gtest/gtest.h>

#include <QMetaObject>
#include <QTest>
#include <QThreadPool>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "kelvane/app/sound/signal_gating.h"
#include "kelvane/core/runtime/event_loop.h"
#include "kelvane/media/waveform.h"
#include "kelvane/plugins/kelvane/playback/recording_player.h"
#include "media_samples.h"
#include "playback/player_fixture.h"
#include "recordings_support.h"
#include "test_folder.h"

namespace {

using namespace recordings_test;
using kelvane::plugins::kelvane::RecordingPlayer;
using kelvane::plugins::kelvane::testing::ClockedDevice;

// What the model showed each time its playback changed.
struct Shown {
    // One snapshot is pushed by the playbackChanged connection in the fixture each time that
    // signal fires, so the tests see the whole history, not only the final state.
    bool playing;
    bool starting;
    qint64 positionMs;
    qint64 durationMs;
};

// Levels between 0 and 1 from a waveform's bytes, gated against their floor as the program shows them.
std::vector<double> levelsOf(const std::vector<std::uint8_t>& peaks) {
    // Each byte is divided by 255, so 0 gives 0, 255 gives 1.0 and 128 gives about 0.502, before
    // normaliseWave gates the levels in place.
    std::vector<double> levels;
    levels.reserve(peaks.size());
    for (auto peak : peaks) levels.push_back(peak / 255.0);
    kelvane::ui::normaliseWave(levels);
    return levels;
}

// The view model over the engine's real player: the player runs on a loop of its own thread and plays into a
// device that pulls on its own clock; its reports and the waves reach the model queued to this (the GUI)
// thread, as the program wires them.
struct RecordingsAgainstThePlayer : ::testing::Test {
    // Members are built in declaration order, so loop and device exist before player takes them.
    // The listeners below only run once the engine thread is started at the end of this
    // constructor body, when model already exists.
    RecordingsAgainstThePlayer() : device(16000), player(loop, device) {
        // Two seconds: a tone on the near side, silence on the far side.
        const auto tone = kelvane::media::testing::chord(32000, 16000);
        // The near side is the tone and the far side is 32000 silent samples, with 16000 passed
        // alongside. The tests expect a duration of 2000 ms.
        kelvane::media::testing::writeMp3Of(folder / "tone.mp3", 16000, tone, std::vector<std::int16_t>(32000, 0));
        // A file with an MP3 name but plain text inside, for the unreadable case.
        writeText(folder / "notes.mp3", "these are notes, not sound\n");
        files = {{"tone", folder / "tone.mp3"}, {"notes", folder / "notes.mp3"}};

        // Runs on the engine thread. The report is copied into a lambda queued to the model's
        // thread. It concerns the model only if its key is non-empty and equals the open id when
        // it is delivered. Otherwise the model gets zeros and a false last argument. endings
        // counts finished reports for the open recording, and reports keeps only those that
        // concern it.
        player.setPlaybackListener([this](const RecordingPlayer::Playback& report) {
            QMetaObject::invokeMethod(
                &model,
                [this, report] {
                    const bool concerns = !report.key.empty() && report.key == model.openId().toStdString();
                    if (concerns && report.finished) ++endings;
                    if (concerns) reports.push_back(report);
                    model.playbackState(concerns && report.playing,
                                        concerns ? static_cast<qint64>(report.positionMs) : 0,
                                        concerns ? static_cast<qint64>(report.durationMs) : 0,
                                        concerns && report.finished, concerns);
                },
                Qt::QueuedConnection);
        });
        player.setPlaybackFailureListener([this](const std::filesystem::path&) {
            // The failing path is ignored. The model is told that whatever is open when the call
            // is delivered has failed.
            QMetaObject::invokeMethod(&model, [this] { model.playbackFailed(model.openId()); }, Qt::QueuedConnection);
        });
        // The loop starts only after both listeners are set, so the engine thread never runs while
        // they are being assigned.
        engine = std::thread([this] { loop.run(); });

        // The open id is read each time a hook fires, so pause, resume, seek, speed and sides
        // always go to the recording open at that moment.
        const auto key = [this] { return model.openId().toStdString(); };
        // Arguments in order: a no-op, the open hook, then stop, pause, resume, seek, speed and
        // sides, followed by four empty hooks.
        model.attach(
            [] {},
            [this](const QString& id, bool play) {
                // files.at throws for any id other than "tone" and "notes", which are the only
                // recordings this fixture lists.
                const auto file = files.at(id.toStdString());
                player.playRecording(file, play, id.toStdString());
                // The waveform is built off the GUI thread. If it cannot be built, nothing is sent
                // and the model keeps its empty waves. The destructor's waitForDone keeps these
                // tasks from outliving the fixture.
                QThreadPool::globalInstance()->start([this, id, file] {
                    kelvane::media::Waveform wave;
                    if (!kelvane::media::waveformFor(file, wave)) return;
                    QMetaObject::invokeMethod(
                        &model,
                        [this, id, nearWave = levelsOf(wave.near), farWave = levelsOf(wave.far)] {
                            model.setWaves(id, nearWave, farWave);
                        },
                        Qt::QueuedConnection);
                });
            },
            [this](const QString& id) { player.stopPlaying(id.toStdString()); },
            [this, key] { player.pausePlaying(key()); }, [this, key] { player.resumePlaying(key()); },
            [this, key](qint64 ms) { player.seekPlayback(static_cast<std::uint64_t>(std::max<qint64>(ms, 0)), key()); },
            [this, key](double speed) { player.setPlaybackSpeed(speed, key()); },
            [this, key](bool nearSide, bool farSide) { player.setPlaybackChannels(nearSide, farSide, key()); }, {},
            {}, {}, {});

        Recording toneRecording = recording("tone");
        // file_path is a bare name; the player receives the absolute path from files instead.
        toneRecording.file_path = "tone.mp3";
        Recording notesRecording = recording("notes");
        notesRecording.file_path = "notes.mp3";
        model.setFirstPage({toneRecording, notesRecording}, true);
        QObject::connect(&model, &RecordingsViewModel::playbackChanged, [this] {
            shown.push_back({model.playing(), model.starting(), model.positionMs(), model.durationMs()});
        });
    }

    ~RecordingsAgainstThePlayer() override {
        // The order matters. Pool tasks may still queue waves, so they finish first. stopHere runs
        // on the loop thread and is awaited through the promise, which lives until the wait
        // returns. Only then are the loop stopped and the thread joined.
        QThreadPool::globalInstance()->waitForDone();
        std::promise<void> stopped;
        loop.post([this, &stopped] {
            player.stopHere();
            stopped.set_value();
        });
        stopped.get_future().wait();
        loop.stop();
        engine.join();
    }

    // qWaitFor processes events while it waits, which is how queued reports and waves reach the
    // model. It gives up after 10 seconds.
    static bool waitFor(const std::function<bool()>& test) { return QTest::qWaitFor(test, 10000); }

    TestFolder folder;
    std::map<std::string, std::filesystem::path> files;
    kelvane::core::EventLoop loop;
    ClockedDevice device;
    RecordingPlayer player;
    std::thread engine;
    RecordingsViewModel model;
    // Checks the rows model's consistency and aborts on any violation. It is declared after model,
    // so it is destroyed before it.
    QAbstractItemModelTester tester{model.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal};
    std::vector<Shown> shown;
    std::vector<RecordingPlayer::Playback> reports;
    int endings = 0;
};

TEST_F(RecordingsAgainstThePlayer, PlaysFromTheStartToTheEnd) {
    model.play("tone");
    // starting is set at once, before any report arrives from the engine thread.
    EXPECT_TRUE(model.starting());
    ASSERT_TRUE(waitFor([&] { return endings > 0; }));

    EXPECT_FALSE(model.playing());
    EXPECT_FALSE(model.starting());
    // After the end, the position goes back to 0 while the duration of 2000 stays.
    EXPECT_EQ(model.positionMs(), 0) << "back at the start after the end";
    EXPECT_EQ(model.durationMs(), 2000);
    std::vector<qint64> positions;
    // Only playing snapshots are checked: each has the full duration and is no longer starting,
    // and their positions never go back and end later than they began.
    for (const auto& s : shown) {
        if (!s.playing) continue;
        EXPECT_EQ(s.durationMs, 2000);
        EXPECT_FALSE(s.starting);
        positions.push_back(s.positionMs);
    }
    ASSERT_GE(positions.size(), 2u);
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    EXPECT_GT(positions.back(), positions.front()) << "the position moves on";
}

TEST_F(RecordingsAgainstThePlayer, ASeekWhileStandingPlaysOnFromThere) {
    model.open("tone");
    // open loads without playing; the duration only arrives with the player's first report.
    ASSERT_TRUE(waitFor([&] { return model.durationMs() == 2000; }));
    EXPECT_FALSE(model.playing());

    model.seek(1000);
    // The model moves to 1000 at once, and the player's own report later confirms 1000 while it is
    // still paused.
    EXPECT_EQ(model.positionMs(), 1000);
    ASSERT_TRUE(waitFor([&] { return !reports.empty() && reports.back().positionMs == 1000; }));
    EXPECT_FALSE(model.playing());
    EXPECT_EQ(model.positionMs(), 1000);

    // Cleared so that only reports after resuming are checked: every playing one is at 1000 ms or
    // later.
    reports.clear();
    model.togglePlay();
    ASSERT_TRUE(waitFor([&] { return endings > 0; }));
    for (const auto& report : reports) {
        if (!report.playing) continue;
        EXPECT_GE(report.positionMs, 1000u);
    }
    EXPECT_EQ(model.positionMs(), 0);
}

TEST_F(RecordingsAgainstThePlayer, AFileThatIsNoMp3IsUnreadable) {
    model.play("notes");
    // The failure arrives through the failure listener and playbackFailed, not through a playback
    // report.
    ASSERT_TRUE(waitFor([&] { return model.openUnreadable(); }));
    EXPECT_FALSE(model.starting());
    EXPECT_FALSE(model.playing());
}

TEST_F(RecordingsAgainstThePlayer, TheWavesShowTheNearSideLouder) {
    model.open("tone");
    // The waves arrive asynchronously. The near tone must peak above 0.5 and at least 0.3 above
    // the silent far side, and the combined wave must be as long as the near one.
    ASSERT_TRUE(waitFor([&] { return !model.bothWavesNow().isEmpty(); }));
    const auto peakOf = [](const QVariantList& wave) {
        double most = 0;
        for (const auto& v : wave) most = std::max(most, v.toDouble());
        return most;
    };
    EXPECT_GT(peakOf(model.nearWaveNow()), 0.5);
    EXPECT_GT(peakOf(model.nearWaveNow()), peakOf(model.farWaveNow()) + 0.3);
    EXPECT_EQ(model.bothWavesNow().size(), model.nearWaveNow().size());
}

}  // namespace
