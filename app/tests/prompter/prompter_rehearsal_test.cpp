/*
 * Tests the rehearsal side of the prompter view model through a PrompterRig: loading, showing,
 * failing and stopping a rehearsal, and which signals each emits in what order; play and seek
 * being clamped to the rehearsal's length and passed to the rehearsal actions; refusing a new
 * rehearsal while the prompter runs or waits; and replacing the choices only when they change.
 * Each test drives the model directly, then reads rig.journal.take() for the signal names in order
 * and rig.calls for the actions the model invoked. rig.forget() clears both between steps, so each
 * expectation covers only the step before it.
 */
#include <gtest/gtest.h>

#include "prompter_rig.h"

namespace kelvane::ui {
namespace {

using testing::Names;
using testing::PrompterRig;
using Calls = std::vector<std::string>;

// Builds the QVariantList shape that rehearsalWaveNow returns, so wave points compare element by
// element.
QVariantList points(std::initializer_list<float> values) {
    QVariantList out;
    for (float value : values) out.push_back(QVariant(value));
    return out;
}

TEST(PrompterRehearsal, LoadsLoadsFailsAndStopsWithTheirSignals) {
    PrompterRig rig;
    auto& m = rig.model;
    rig.ready();
    m.setAvailability(true, false, true);  // no conversation: only a loaded rehearsal makes it available
    // Drops the signals from setAvailability, so the first take below holds only what loading
    // emitted.
    rig.forget();
    EXPECT_FALSE(m.available());

    // Only the near wave gets a point here; the far wave is empty, and "one-room" is what produces
    // the note checked below.
    m.showRehearsalLoading("Ann", "one-room", 90'000, {0.5F}, {}, false);
    EXPECT_EQ(rig.journal.take(), (Names{"rehearsal", "rehearsalAt", "ready"}));
    EXPECT_TRUE(m.rehearsing());
    EXPECT_TRUE(m.rehearsalLoading());
    EXPECT_FALSE(m.available());  // still loading
    EXPECT_EQ(m.rehearsalName(), "Ann");
    EXPECT_EQ(m.rehearsalNote(), "One room, so the prompter hears all of it as the other party.");
    EXPECT_EQ(m.rehearsalLengthMs(), 90'000);
    // The revision counts wave replacements: 1 after this load, 2 after showRehearsal, 3 after
    // updateRehearsalWave. Stopping clears the waves without counting one.
    EXPECT_EQ(m.rehearsalWaveRevision(), 1);
    EXPECT_EQ(m.rehearsalWaveNow("near"), points({0.5F}));

    // The seek and play happen while loading, so the check at 248 proves that showRehearsal resets
    // the position to 0 and pauses.
    m.seekRehearsal(1000);
    m.playRehearsal(true);
    rig.journal.take();
    m.showRehearsal("Ann", "two-sides", 91'000, {0.25F, 0.75F}, {0.125F}, true);
    EXPECT_EQ(rig.journal.take(), (Names{"rehearsal", "rehearsalAt", "ready"}));
    EXPECT_FALSE(m.rehearsalLoading());
    EXPECT_TRUE(m.available());
    EXPECT_EQ(m.rehearsalNote(), "");
    EXPECT_TRUE(m.rehearsalStereo());
    EXPECT_EQ(m.rehearsalAtMs(), 0);  // a fresh rehearsal starts paused at the beginning
    EXPECT_FALSE(m.rehearsalPlaying());
    EXPECT_EQ(m.rehearsalWaveRevision(), 2);
    EXPECT_EQ(m.rehearsalWaveNow("far"), points({0.125F}));
    EXPECT_EQ(m.rehearsalWaveNow("FAR"), points({0.25F, 0.75F}));  // exact: anything else is the near wave

    // The prompter may start on it without a conversation.
    m.start();
    // A loaded rehearsal is enough to start even with no conversation; running, trouble and
    // started arrive in that order.
    EXPECT_EQ(rig.journal.take(), (Names{"running", "trouble", "started"}));
    m.setRunning(false);  // the application refused it
    rig.journal.take();

    // A wave update emits only rehearsal, not rehearsalAt or ready, and its stereo flag overrides
    // the one given at show time.
    m.updateRehearsalWave({1.0F}, {0.0F, 1.0F}, false);
    EXPECT_EQ(rig.journal.take(), Names{"rehearsal"});
    EXPECT_EQ(m.rehearsalWaveRevision(), 3);
    EXPECT_EQ(m.rehearsalWaveNow("far"), points({0.0F, 1.0F}));
    EXPECT_FALSE(m.rehearsalStereo());

    m.setRehearsalPosition(5000, true);
    EXPECT_EQ(rig.journal.take(), Names{"rehearsalAt"});
    // The same position again emits nothing: rehearsalAt fires only on a change.
    m.setRehearsalPosition(5000, true);
    EXPECT_EQ(rig.journal.take(), Names{});

    // A failure closes it and says why; the position and playing go with it.
    m.rehearsalFailed("rehearsal-unreadable");
    // trouble follows the three closing signals; the reason key picks the message checked below.
    EXPECT_EQ(rig.journal.take(), (Names{"rehearsal", "rehearsalAt", "ready", "trouble"}));
    EXPECT_FALSE(m.rehearsing());
    EXPECT_FALSE(m.available());
    EXPECT_EQ(m.rehearsalName(), "");
    EXPECT_EQ(m.rehearsalLengthMs(), 0);
    EXPECT_EQ(m.rehearsalAtMs(), 0);
    EXPECT_FALSE(m.rehearsalPlaying());
    EXPECT_EQ(m.rehearsalWaveNow("near"), QVariantList{});
    EXPECT_EQ(m.rehearsalWaveNow("far"), QVariantList{});
    EXPECT_EQ(m.trouble(), "There is no sound in that file this phone can read. It takes mp3 and wav.");
    EXPECT_EQ(m.troubleSaid(), "");
    m.showRehearsalLoading("Bob", "one-room", 1000, {}, {}, false);
    rig.journal.take();
    // The position was already 0, so rehearsalAt is not emitted.
    m.rehearsalFailed("rehearsal-gone");  // nothing had moved
    EXPECT_EQ(rig.journal.take(), (Names{"rehearsal", "ready", "trouble"}));
    // The same failure again leaves the message unchanged, so trouble is not re-emitted; rehearsal
    // and ready still are.
    m.rehearsalFailed("rehearsal-gone");
    EXPECT_EQ(rig.journal.take(), (Names{"rehearsal", "ready"}));

    // Nothing open: updates and positions are dropped; a stop still closes and lets it go.
    m.updateRehearsalWave({1.0F}, {}, false);
    m.setRehearsalPosition(10, true);
    EXPECT_EQ(rig.journal.take(), Names{});
    rig.calls.clear();
    // Even with nothing open, stopping emits the closing signals and calls the end action.
    m.stopRehearsing();
    EXPECT_EQ(rig.journal.take(), (Names{"rehearsal", "rehearsalAt", "ready"}));
    EXPECT_EQ(rig.calls, Calls{"end"});
}

TEST(PrompterRehearsal, StoppingItStopsARunningPrompterFirst) {
    PrompterRig rig;
    auto& m = rig.model;
    rig.ready();
    m.showRehearsal("Ann", "two-sides", 60'000, {0.5F}, {0.5F}, true);
    m.start();
    m.setRunning(true);
    m.playRehearsal(true);
    rig.forget();

    m.stopRehearsing();
    EXPECT_EQ(rig.journal.take(), (Names{"running", "rehearsal", "rehearsalAt", "ready"}));
    // stopRehearsing calls the end action at once, while the prompter's stop goes through the
    // store runner; the stop action only runs when the rig drains the queued jobs.
    EXPECT_EQ(rig.calls, (Calls{"runner", "end"}));  // the stop is handed on before the rehearsal goes
    rig.drain();
    EXPECT_EQ(rig.calls, (Calls{"runner", "end", "stop"}));
    EXPECT_FALSE(m.begun());
    EXPECT_FALSE(m.rehearsing());
    EXPECT_FALSE(m.rehearsalPlaying());
    EXPECT_EQ(m.rehearsalLengthMs(), 0);
    EXPECT_FALSE(m.rehearsalStereo());
    EXPECT_EQ(m.rehearsalNote(), "");
    // Still 2 from the show at 305: the stop cleared the waves without counting a revision.
    EXPECT_EQ(m.rehearsalWaveRevision(), 2);

    // Idle: nothing to stop, only the rehearsal goes.
    m.showRehearsal("Ann", "two-sides", 60'000, {}, {}, true);
    rig.forget();
    m.stopRehearsing();
    // Nothing is running, so the runner is never called and nothing waits to be drained.
    EXPECT_EQ(rig.calls, Calls{"end"});
}

TEST(PrompterRehearsal, PlayAndSeekHoldThePositionWithinTheRehearsal) {
    PrompterRig rig;
    auto& m = rig.model;
    // install only: no availability and no templates, yet the rehearsal actions still work.
    rig.install();

    m.playRehearsal(true);  // nothing open
    m.seekRehearsal(10);
    EXPECT_EQ(rig.journal.take(), Names{});
    EXPECT_EQ(rig.calls, Calls{});

    m.showRehearsal("Ann", "two-sides", 60'000, {}, {}, true);
    rig.forget();
    // Pairs of requested and held positions on a 60'000 ms rehearsal: 90'000 holds at 60'000 and
    // -5 at 0. The seek action gets the held value, and each pair changes the position, so each
    // emits once.
    const std::vector<std::pair<qlonglong, qint64>> seeks = {
        {1'000, 1'000}, {90'000, 60'000}, {-5, 0}, {60'000, 60'000}};
    for (const auto& [asked, held] : seeks) {
        m.seekRehearsal(asked);
        EXPECT_EQ(m.rehearsalAtMs(), held) << asked;
        EXPECT_EQ(rig.calls.back(), "seek " + std::to_string(held));
    }
    EXPECT_EQ(rig.journal.take(), Names(seeks.size(), "rehearsalAt"));
    // Play and pause each emit rehearsalAt; no separate signal is watched for the playing state.
    m.playRehearsal(true);
    EXPECT_TRUE(m.rehearsalPlaying());
    m.playRehearsal(false);
    EXPECT_FALSE(m.rehearsalPlaying());
    EXPECT_EQ(rig.journal.take(), (Names{"rehearsalAt", "rehearsalAt"}));
    EXPECT_EQ(std::vector<std::string>(rig.calls.end() - 2, rig.calls.end()), (Calls{"play", "pause"}));

    // Without their actions they do nothing.
    m.setRehearsalActions({}, {}, {}, {}, {});
    m.playRehearsal(true);
    m.seekRehearsal(5);
    m.listRehearsals();
    m.rehearse("r1");
    EXPECT_EQ(rig.journal.take(), Names{});
    EXPECT_FALSE(m.rehearsalPlaying());
}

TEST(PrompterRehearsal, RehearseRefusesWhileThePrompterRunsOrWaits) {
    struct Case {
        const char* why;
        std::function<void(PrompterViewModel&)> arrange;
        Calls calls;
    };
    // Only the idle case passes requests on; the id or url goes into its own side of the "|".
    // Empty ids and urls are dropped in every case.
    const std::vector<Case> cases = {
        {"idle", [](PrompterViewModel&) {}, {"rehearse r1|", "rehearse |file:///tmp/a.mp3"}},
        {"running", [](PrompterViewModel& m) { m.setRunning(true); }, {}},
        {"waiting", [](PrompterViewModel& m) { m.setWaiting(true); }, {}},
    };
    for (const auto& c : cases) {
        // A fresh rig per case, so calls and signals from one case can't carry into the next.
        PrompterRig rig;
        rig.ready();
        c.arrange(rig.model);
        rig.forget();
        rig.model.rehearse("r1");
        rig.model.rehearseFile("file:///tmp/a.mp3");
        rig.model.rehearse("");
        rig.model.rehearseFile("");
        EXPECT_EQ(rig.calls, c.calls) << c.why;
        EXPECT_EQ(rig.journal.take(), Names{}) << c.why;
    }
}

TEST(PrompterRehearsal, ChoicesAreReplacedOnlyWhenTheyDiffer) {
    PrompterRig rig;
    auto& m = rig.model;
    rig.install();
    m.listRehearsals();
    EXPECT_EQ(rig.calls, Calls{"list"});

    const QVariantMap ann{{"id", "r1"},          {"who", "Ann"},     {"when", "3/5/26 2:07 PM"},
                          {"durationMs", 61000}, {"incoming", true}, {"external", false},
                          {"imported", false}};
    QVariantMap bob = ann;
    bob["id"] = "r2";
    // The choices are compared by content: the identical list at 407 emits nothing.
    m.showRehearsalChoices({ann, bob});
    EXPECT_EQ(rig.journal.take(), Names{"choices"});
    m.showRehearsalChoices({ann, bob});
    EXPECT_EQ(rig.journal.take(), Names{});
    // Changing one field is enough to count as different; shrinking to one entry and then to none
    // each emits too.
    bob["imported"] = true;
    m.showRehearsalChoices({ann, bob});
    m.showRehearsalChoices({ann});
    m.showRehearsalChoices({});
    EXPECT_EQ(rig.journal.take(), (Names{"choices", "choices", "choices"}));
    EXPECT_EQ(m.rehearsalChoices(), QVariantList{});
}

}  // namespace
}  // namespace kelvane::ui
