/*
 * Tests the hooks that load a stored recording or a picked sound file into the prompter as a
 * rehearsal. The fixture wires `RehearsalHooks` to the library fixture's access, player double and
 * model, to a `PrompterViewModel`, to a shared `RehearsalState` and to a converter that counts its
 * calls. A load starts on the storage thread, reads the sides and waves on the thread pool and
 * hands its showing back through the GUI queue. Each test therefore settles all three before
 * checking what the player heard, what the prompter shows and what the state holds. Player reports
 * pass through `route` and move the feed and either the rehearsal view or the library view,
 * depending on their key.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QThreadPool>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../library/library_support.h"
#include "kelvane/app/prompter/prompter_rules.h"
#include "kelvane/app/prompter/prompter_view_model.h"
#include "kelvane/app/prompter/rehearsal_hooks.h"
#include "kelvane/app/prompter/rehearsal_state.h"
#include "kelvane/core/runtime/paths.h"
#include "kelvane/media/sound_files.h"
#include "kelvane/media/wav_writer.h"
#include "kelvane/media/waveform.h"
#include "media_samples.h"

namespace {

using kelvane::core::CallDirection;
using kelvane::core::Recording;
using kelvane::core::RecordingSource;
using kelvane::media::testing::chord;
using kelvane::media::testing::writeMp3Of;
using kelvane::ui::PrompterViewModel;
using kelvane::ui::RehearsalPlayback;
namespace fs = std::filesystem;

// Rate of every written test sound: `2 * kRate` frames is two seconds, and a one-second report
// leaves `kRate` samples counted as sent on the feed.
constexpr std::uint32_t kRate = 16000;
// The player key the hooks use for rehearsal playback; every expected player line ends with it.
const std::string kKey = "a rehearsal";

// The sentence the prompter shows for a trouble code.
QString sentenceFor(const char* code) {
    // A fresh model maps the code through the same `setTrouble` the hooks use, so the expected
    // sentence never has to be spelled out here.
    PrompterViewModel model;
    model.setTrouble(QString::fromLatin1(code), QString());
    return model.trouble();
}

QString rehearsalHooksUrlOf(const fs::path& file) {
    // `rehearseFile` takes a URL string; `fromLocalFile` encodes the spaces in names such as "talk
    // with ann.mp3".
    return QUrl::fromLocalFile(QString::fromStdString(file.string())).toString();
}

void writeWavOf(const fs::path& file, std::size_t frames) {
    // One channel of `frames` chord samples at `kRate`, written as a 16-bit WAV.
    const auto samples = chord(frames, kRate);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // `ASSERT_TRUE` leaves only this helper; a failed write still marks the test failed.
    ASSERT_TRUE(kelvane::media::writeWav(out, kRate, 1, samples));
}

std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    // With the `error_code` overload, a missing folder gives an end iterator and an empty list
    // instead of throwing.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    // Sorted so that the listing does not depend on the order the directory returns.
    std::sort(names.begin(), names.end());
    return names;
}

struct RehearsalHooks : library_test::LibraryFixture {
    void SetUp() override {
        LibraryFixture::SetUp();
        // Fixes the default locale so the trouble sentences and the "when" text of the choices are
        // formatted the same way on every machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Connects the hooks to the prompter before any test asks it to rehearse.
        rehearsal.install();
    }

    // The storage thread, the thread pool and the GUI thread's queue, until all three are quiet.
    bool settleAll() {
        // Three rounds, because each stage can hand work to the next: the storage thread posts to
        // the pool, the pool posts to the GUI queue, and a GUI event can post to storage again.
        for (int round = 0; round < 3; ++round) {
            if (!settle()) return false;
            QThreadPool::globalInstance()->waitForDone();
            QCoreApplication::sendPostedEvents();
        }
        return true;
    }

    // A stored recording with a two-second MP3 of one or two channels; equal sides when `same`.
    void keepWithSound(const std::string& id, const std::string& layout, int channels, bool same = false,
                       const std::string& remote = "") {
        Recording r = library_test::recording(id);
        r.channel_layout = layout;
        r.remote_name = remote;
        keep(r);
        // The near side is a two-second chord. The far side is empty for one channel, identical to
        // the near side when `same`, and otherwise a different chord.
        const auto near = chord(2 * kRate, kRate);
        writeMp3Of(directory / r.file_path, kRate, near,
                   channels == 1 ? std::vector<std::int16_t>{}
                   : same        ? near
                                 : chord(2 * kRate, kRate, 1.5));
    }

    // The storage thread has run what was handed to it; the GUI thread's queue is left as it is.
    bool storageQuiet() {
        // Posts an empty job to the storage host and waits up to 20 s for it to run. Nothing is
        // pumped on the GUI thread, so events the load posted there stay pending.
        auto done = std::make_shared<std::promise<void>>();
        auto arrived = done->get_future();
        host.post([done](kelvane::core::IContactStore&, kelvane::core::ICallLog&) { done->set_value(); });
        return arrived.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    }

    void route(RehearsalPlayback report) {
        rehearsal.routePlayback(std::move(report));
        // Delivers what the report left in the GUI queue, so the checks that follow see its effect
        // at once.
        QCoreApplication::sendPostedEvents();
    }

    // Where converted copies of picked files are kept.
    fs::path cacheFolder() const { return kelvane::core::cacheDirectory() / "rehearsals"; }

    // Counted by the lambda handed to the hooks, whichever converter it forwards to.
    std::atomic<int> conversions{0};
    // Replaced by tests that need a failing or blocking conversion; by default it is the real MP3
    // conversion.
    std::function<bool(const fs::path&, const fs::path&)> converter = kelvane::media::convertToMp3;
    // Shared with the hooks; tests read `rehearsing`, `feed` and `generation` from it.
    std::shared_ptr<kelvane::ui::RehearsalState> state = std::make_shared<kelvane::ui::RehearsalState>();
    PrompterViewModel prompter;
    // Returned by the hooks' open-recording callback; a library playback report whose key equals
    // it counts as the open recording's.
    std::string openKey;
    // Declared last, so members are initialised in declaration order and everything the hooks hold
    // a reference to already exists.
    kelvane::ui::RehearsalHooks rehearsal{{access, player, prompter, model, [this] { return openKey; }, state,
                                           directory,
                                           [this](const fs::path& source, const fs::path& target) {
                                               ++conversions;
                                               return converter(source, target);
                                           }}};
};

TEST_F(RehearsalHooks, TheKindFollowsTheLayoutAndTheChannelsAndTheWavesFollowTheSides) {
    struct Case {
        std::string id;  // empty: the file is picked from disk
        std::string layout;
        int channels;
        bool same;
        bool oneRoom;
        bool stereo;
        QString name;
    };
    const std::vector<Case> cases = {
        {"two", "near-far", 2, false, false, true, "Ann"},
        {"mono", "near-far", 1, false, true, false, "mono"},  // no remote name: the id
        {"mixed", "mixed", 2, false, true, false, "Ann"},
        {"same", "near-far", 2, true, false, false, "Ann"},  // equal sides drawn as one
        {"", "", 2, false, true, false, "talk with ann"},    // a picked file, whatever its channels
    };
    // A picked file with two different sides; the last case still expects neither stereo nor two
    // rooms for it.
    const fs::path picked = profile / "talk with ann.mp3";
    writeMp3Of(picked, kRate, chord(2 * kRate, kRate), chord(2 * kRate, kRate, 1.5));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id.empty() ? "picked" : c.id);
        fs::path file = picked;
        if (c.id.empty()) {
            prompter.rehearseFile(rehearsalHooksUrlOf(picked));
        } else {
            // Only "mono" is kept without a remote name, so its shown name falls back to the id.
            keepWithSound(c.id, c.layout, c.channels, c.same, c.id == "mono" ? "" : "Ann");
            // The place `keepWithSound` wrote the sound, under the recordings directory.
            file = directory / ("2026/" + c.id + ".mp3");
            prompter.rehearse(QString::fromStdString(c.id));
        }
        ASSERT_TRUE(settleAll());

        // A single load gives exactly one play command for the chosen file, standing under the
        // rehearsal key.
        EXPECT_EQ(player.take(), std::vector<std::string>{"play " + file.string() + " standing " + kKey});
        EXPECT_TRUE(state->rehearsing);
        EXPECT_TRUE(state->feed.ready());
        EXPECT_NEAR(state->feed.length().count(), 2000, 100);
        EXPECT_TRUE(prompter.rehearsing());
        EXPECT_FALSE(prompter.rehearsalLoading());
        EXPECT_EQ(prompter.rehearsalName(), c.name);
        // The one-room note is shown exactly for the cases marked `oneRoom`: mono, mixed and a
        // picked file.
        EXPECT_EQ(prompter.rehearsalNote().isEmpty(), !c.oneRoom);
        EXPECT_NEAR(prompter.rehearsalLengthMs(), 2000, 100);
        // The waves came after the sides, from the file itself, and were cached beside it.
        EXPECT_FALSE(prompter.rehearsalWaveNow("near").isEmpty());
        EXPECT_EQ(prompter.rehearsalStereo(), c.stereo);
        // A far wave exists only when the rehearsal is stereo; equal sides give none.
        EXPECT_EQ(prompter.rehearsalWaveNow("far").isEmpty(), !c.stereo);
        EXPECT_TRUE(fs::exists(kelvane::media::waveformCacheFor(file)));
        // The file needs no converting: nothing goes to the cache.
        EXPECT_EQ(conversions.load(), 0);

        // Ends each case so the next load starts from nothing playing.
        prompter.stopRehearsing();
        EXPECT_EQ(player.take(), std::vector<std::string>{"stop " + kKey});
        EXPECT_FALSE(state->rehearsing);
    }

    // Loaded again, the cached waves are shown while the sides are read.
    std::vector<bool> stereoWhileLoading;
    // Records the stereo flag only for changes seen while loading. A single `true` shows that the
    // cached waves of "two" were shown before its sides were read again.
    QObject::connect(&prompter, &PrompterViewModel::rehearsalChanged, &prompter, [&] {
        if (prompter.rehearsalLoading()) stereoWhileLoading.push_back(prompter.rehearsalStereo());
    });
    prompter.rehearse("two");
    ASSERT_TRUE(settleAll());
    EXPECT_EQ(stereoWhileLoading, std::vector<bool>{true});
}

TEST_F(RehearsalHooks, APickedWavIsConvertedOnceAndAChangedOneGetsANewCopy) {
    const fs::path wav = profile / "call.wav";
    writeWavOf(wav, 2 * kRate);
    // The copy's name is known before any conversion and lies directly in the cache folder.
    const fs::path firstCopy = kelvane::ui::rehearsalCacheFile(wav);
    ASSERT_EQ(firstCopy.parent_path(), cacheFolder());

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        prompter.rehearseFile(rehearsalHooksUrlOf(wav));
        ASSERT_TRUE(settleAll());
        // On the second round the count stays at one: the existing copy is played without
        // converting again.
        EXPECT_EQ(conversions.load(), 1);  // the second load finds the copy
        EXPECT_EQ(player.take(),
                  std::vector<std::string>{"play " + firstCopy.string() + " standing " + kKey});
        EXPECT_EQ(prompter.rehearsalName(), "call");
        EXPECT_FALSE(prompter.rehearsalLoading());
        EXPECT_NEAR(state->feed.length().count(), 2000, 100);
        EXPECT_TRUE(kelvane::media::inspectSoundFile(firstCopy).readable);
    }

    // A rewritten file is a new conversion under a new name; nothing half-written is left beside them.
    writeWavOf(wav, 3 * kRate);
    const fs::path secondCopy = kelvane::ui::rehearsalCacheFile(wav);
    // A changed file maps to a different cache name, so the first copy is never overwritten.
    ASSERT_NE(secondCopy, firstCopy);
    prompter.rehearseFile(rehearsalHooksUrlOf(wav));
    ASSERT_TRUE(settleAll());
    EXPECT_EQ(conversions.load(), 2);
    EXPECT_EQ(player.take(), std::vector<std::string>{"play " + secondCopy.string() + " standing " + kKey});
    EXPECT_NEAR(prompter.rehearsalLengthMs(), 3000, 100);
    // Only the two copies and waveform cache files may remain; any other name is printed with the
    // failure.
    for (const auto& name : filesIn(cacheFolder()))
        EXPECT_TRUE(name == firstCopy.filename().string() || name == secondCopy.filename().string() ||
                    name.ends_with(".mp3.peaks"))
            << name;
}

TEST_F(RehearsalHooks, WhatCannotBeRehearsedIsToldAndLeavesNothingBehind) {
    keepWithSound("fine", "near-far", 2);
    Recording outside = library_test::recording("outside");
    outside.file_path = "../outside.mp3";  // the database points out of the recordings folder
    keep(outside);
    writeMp3Of(profile / "outside.mp3", kRate, chord(kRate, kRate));
    Recording noFile = library_test::recording("nofile");
    noFile.file_path.clear();
    keep(noFile);
    // Stored with a file path, but no sound is written there.
    keep(library_test::recording("missing"));
    writeText(profile / "notes.txt", "not a sound");
    // A valid WAV, used only by the failing-converter case.
    writeWavOf(profile / "call.wav", kRate);

    struct Case {
        std::string what;
        std::string id;
        fs::path picked;
        bool failingConverter;
        const char* code;
    };
    const std::vector<Case> cases = {
        {"unknown id", "nobody", {}, false, "rehearsal-gone"},
        {"path out of the folder", "outside", {}, false, "rehearsal-gone"},
        {"no file", "nofile", {}, false, "rehearsal-gone"},
        {"file gone from disk", "missing", {}, false, "rehearsal-unreadable"},
        {"picked text", "", profile / "notes.txt", false, "rehearsal-unreadable"},
        {"conversion fails", "", profile / "call.wav", true, "rehearsal-unreadable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.failingConverter) {
            // Writes a partial target and then reports failure; the empty cache checked after the
            // loop shows that the partial file is removed.
            converter = [](const fs::path&, const fs::path& target) {
                writeText(target, "half an mp3");
                return false;
            };
        }
        // Clears the trouble first, so a sentence left from the previous case cannot satisfy the
        // check.
        prompter.setTrouble({}, {});
        if (c.id.empty())
            prompter.rehearseFile(rehearsalHooksUrlOf(c.picked));
        else
            prompter.rehearse(QString::fromStdString(c.id));
        ASSERT_TRUE(settleAll());
        EXPECT_EQ(prompter.trouble(), sentenceFor(c.code));
        EXPECT_FALSE(prompter.rehearsing());
        EXPECT_TRUE(player.take().empty());
        EXPECT_FALSE(state->rehearsing);
    }
    // Only the failing conversion reached the converter; the picked text file was refused before
    // any converting.
    EXPECT_EQ(conversions.load(), 1);
    EXPECT_TRUE(filesIn(cacheFolder()).empty());

    // A failure leaves a loaded rehearsal as it was.
    prompter.rehearse("fine");
    ASSERT_TRUE(settleAll());
    // Discards the play command of the loaded rehearsal, so only what the failed load adds is
    // checked.
    player.take();
    prompter.rehearse("nobody");
    ASSERT_TRUE(settleAll());
    EXPECT_TRUE(state->rehearsing);
    EXPECT_TRUE(player.take().empty());
}

TEST_F(RehearsalHooks, ASecondLoadBeforeTheFirstShowedDropsWhatTheFirstWouldShow) {
    keepWithSound("a", "near-far", 2, false, "Ann");
    keepWithSound("b", "near-far", 2, false, "Bob");
    std::vector<std::string> shown;
    QObject::connect(&prompter, &PrompterViewModel::rehearsalChanged, &prompter, [&] {
        shown.push_back(prompter.rehearsalName().toStdString() +
                        (prompter.rehearsalLoading() ? " loading" : ""));
    });

    // The first load reads its sides and hands its showing and its waves over, but they wait in the GUI
    // thread's queue while the second load begins.
    prompter.rehearse("a");
    // The first load's storage and pool work are done, but its showing still waits in the GUI
    // queue.
    ASSERT_TRUE(storageQuiet());
    QThreadPool::globalInstance()->waitForDone();
    prompter.rehearse("b");
    ASSERT_TRUE(settleAll());

    // The first's loading note is not checked against the generation; its showing and waves are.
    EXPECT_EQ(shown, (std::vector<std::string>{"Ann loading", "Bob loading", "Bob", "Bob"}));
    const auto heard = player.take();
    // The first load had already reached the player, so two commands are heard; the last one plays
    // b.
    ASSERT_EQ(heard.size(), 2U);
    EXPECT_EQ(heard.back(), "play " + (directory / "2026/b.mp3").string() + " standing " + kKey);
    EXPECT_EQ(prompter.rehearsalName(), "Bob");
    EXPECT_TRUE(state->rehearsing);
}

// A player that takes the file away as it opens it, before its sides are read.
class TakingPlayer final : public kelvane::ui::ILibraryPlayer {
public:
    // Removing the file here means the sides, read after the player opens the file, cannot be
    // read.
    void playRecording(fs::path file, bool, std::string) override { fs::remove(file); }
    void stopPlaying(std::string) override {}
    void pausePlaying(std::string) override {}
    void resumePlaying(std::string) override {}
    void seekPlayback(std::uint64_t, std::string) override {}
    void setPlaybackSpeed(double, std::string) override {}
    void setPlaybackChannels(bool, bool, std::string) override {}
};

TEST_F(RehearsalHooks, SidesThatCannotBeReadEndTheRehearsal) {
    keepWithSound("gone", "near-far", 2);
    TakingPlayer taking;
    // A second set of hooks on the same prompter, using the taking player, with no open-recording
    // callback and no converter.
    kelvane::ui::RehearsalHooks hooks{{access, taking, prompter, model, {}, state, directory, {}}};
    hooks.install();

    prompter.rehearse("gone");
    ASSERT_TRUE(settleAll());
    EXPECT_FALSE(fs::exists(directory / "2026/gone.mp3"));
    EXPECT_EQ(prompter.trouble(), sentenceFor("rehearsal-unreadable"));
    EXPECT_FALSE(prompter.rehearsing());
    EXPECT_FALSE(state->rehearsing);
}

TEST_F(RehearsalHooks, ARehearsalEndedWhileItsCopyIsMadeDoesNotComeBack) {
    const fs::path wav = profile / "long call.wav";
    writeWavOf(wav, 2 * kRate);
    std::promise<void> entered;
    std::promise<void> release;
    // Signals `entered` when conversion begins, then blocks until the test releases it, so the
    // rehearsal can be ended mid-conversion.
    converter = [&, go = release.get_future().share()](const fs::path& source, const fs::path& target) {
        entered.set_value();
        go.wait();
        return kelvane::media::convertToMp3(source, target);
    };

    prompter.rehearseFile(rehearsalHooksUrlOf(wav));
    ASSERT_EQ(entered.get_future().wait_for(std::chrono::seconds(20)), std::future_status::ready);
    // Delivers the loading state the hooks posted before conversion began.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(prompter.rehearsalLoading());
    prompter.stopRehearsing();
    // Released only after the stop, so the finished conversion arrives for a rehearsal that has
    // already ended.
    release.set_value();
    ASSERT_TRUE(settleAll());

    // The copy is kept for next time, but nothing plays and a prompter start would not take the feed.
    EXPECT_TRUE(fs::exists(kelvane::ui::rehearsalCacheFile(wav)));
    EXPECT_EQ(player.take(), std::vector<std::string>{"stop " + kKey});
    EXPECT_FALSE(state->rehearsing);
    EXPECT_FALSE(prompter.rehearsing());
}

TEST_F(RehearsalHooks, ControlsGoToThePlayerAndReportsMoveTheFeedAndBothViews) {
    keepWithSound("two", "near-far", 2, false, "Ann");
    prompter.rehearse("two");
    ASSERT_TRUE(settleAll());
    player.take();
    // Recorded so the end of the test can show that stopping advances the generation by exactly
    // one.
    const auto generation = state->generation.load();

    // A move of -500 from the start is seeked to 0; 1500 is seeked as given. Play true resumes and
    // play false pauses.
    rehearsal.moveRehearsal(-500);
    rehearsal.moveRehearsal(1500);
    prompter.playRehearsal(true);
    prompter.playRehearsal(false);
    EXPECT_EQ(player.take(), (std::vector<std::string>{"seek 0 " + kKey, "seek 1500 " + kKey,
                                                       "resume " + kKey, "pause " + kKey}));

    // The rehearsal's own report: the rings get the second played, the recordings view shows no playback.
    model.playbackState(true, 300, 2000, false, true);
    route({true, 1000, 2000, false, kKey});
    // 1000 ms at 16000 samples a second is the 16000 samples the feed now counts as sent.
    EXPECT_EQ(state->feed.sentSamples(), kRate);
    EXPECT_EQ(prompter.rehearsalAtMs(), 1000);
    EXPECT_TRUE(prompter.rehearsalPlaying());
    EXPECT_FALSE(model.playing());

    // The library's playback of the open recording takes the player: the rehearsal stands at its place.
    openKey = "the library: r9";
    // The key now equals `openKey`, so the library view takes the report while the rehearsal keeps
    // its 1000 ms position and is no longer playing.
    route({true, 700, 5000, false, "the library: r9"});
    EXPECT_TRUE(model.playing());
    EXPECT_EQ(model.positionMs(), 700);
    EXPECT_EQ(model.durationMs(), 5000);
    EXPECT_FALSE(prompter.rehearsalPlaying());
    EXPECT_EQ(prompter.rehearsalAtMs(), 1000);
    // A library key that is not the open recording's leaves the library view without a playback.
    route({true, 800, 5000, false, "the library: another"});
    EXPECT_FALSE(model.playing());

    // The end of the rehearsal with no session running only moves the position; with one running it stops it.
    int stops = 0;
    // Runs store jobs inline; the second action counts the stops the prompter asks for.
    prompter.setStoreRunner([](PrompterViewModel::Job job) { job(); });
    prompter.setActions([](const QString&) {}, [&] { ++stops; }, [] {}, [] {},
                        [](const QString&, const QString&) {});
    route({false, 2000, 2000, true, kKey});
    EXPECT_EQ(stops, 0);
    EXPECT_EQ(prompter.rehearsalAtMs(), 2000);
    prompter.setRunning(true);
    route({false, 2000, 2000, true, kKey});
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(prompter.running());

    // Ending: the player stops, the feed goes back to its start and later work of the load is dropped.
    prompter.stopRehearsing();
    EXPECT_EQ(player.take(), std::vector<std::string>{"stop " + kKey});
    EXPECT_FALSE(state->rehearsing);
    EXPECT_EQ(state->generation.load(), generation + 1);
    // Stopping rewinds the feed to zero sent samples.
    EXPECT_EQ(state->feed.sentSamples(), 0U);
}

TEST_F(RehearsalHooks, TheChoicesAreTheStoredRecordingsWithSoundToPlay) {
    Recording ann = library_test::recording("ann", RecordingSource::native, 3);
    ann.remote_name = "Ann";
    ann.direction = CallDirection::incoming;
    keep(ann);
    // The last argument places each recording in time: ann (3), imported (2) and captured (1) are
    // expected newest first.
    keep(library_test::recording("imported", RecordingSource::imported, 2));
    keep(library_test::recording("captured", RecordingSource::external, 1));
    Recording noFile = library_test::recording("nofile", RecordingSource::native, 4);
    noFile.file_path.clear();
    // No file path and, below, zero duration: neither is offered, which leaves three choices.
    keep(noFile);
    Recording empty = library_test::recording("empty", RecordingSource::native, 5);
    empty.duration_ms = 0;
    keep(empty);

    prompter.listRehearsals();
    ASSERT_TRUE(settleAll());
    const QVariantList choices = prompter.rehearsalChoices();
    ASSERT_EQ(choices.size(), 3);
    const QVariantMap first = choices[0].toMap();
    const auto startedMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(library_test::minute(3).time_since_epoch())
            .count();
    EXPECT_EQ(
        first,
        (QVariantMap{
            {"id", "ann"},
            {"who", "Ann"},
            {"when", QLocale().toString(QDateTime::fromMSecsSinceEpoch(startedMs), QLocale::ShortFormat)},
            {"durationMs", QVariant::fromValue<qint64>(2000)},
            {"incoming", true},
            {"external", false},
            {"imported", false},
        }));
    const QVariantMap second = choices[1].toMap();
    EXPECT_EQ(second["id"], "imported");
    // A recording with no remote name is offered as "Unknown".
    EXPECT_EQ(second["who"], "Unknown");
    EXPECT_EQ(second["incoming"], false);
    EXPECT_EQ(second["imported"], true);
    EXPECT_EQ(choices[2].toMap()["external"], true);
}

}  // namespace
