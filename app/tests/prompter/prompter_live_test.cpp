/*
 * Checks the prompter view model's live behaviour. It covers refused starts, the start, wait, run
 * and stop transitions, the order and numbering of said lines, gaps, answers, cost lines, trouble
 * sentences, availability messages, template filtering and choice, side words, and reports queued
 * from another thread. PrompterRig wires the model to a recording store runner and recording
 * actions. `calls` lists the runner and action calls, `journal.take()` returns and empties the
 * names of the notifications seen, and `drain` runs queued runner work. The tests read the model
 * only through its getters and the row maps of said() and answers().
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <chrono>
#include <thread>

#include "prompter_rig.h"

namespace kelvane::ui {
namespace {

using testing::Names;
using testing::prompt;
using testing::PrompterRig;

// Collects each row's "text" value in order. A row without one gives an empty string.
QStringList texts(const QVariantList& rows) {
    QStringList out;
    for (const auto& row : rows) out.push_back(row.toMap().value("text").toString());
    return out;
}

// Each case leaves the model where a start must be refused. The "busy" trouble set afterwards must
// survive, which shows that a refused start does not even clear the trouble.
TEST(Prompter, EachRefusedStartDoesNothingAtAll) {
    struct Case {
        const char* why;
        std::function<void(PrompterRig&)> arrange;
    };
    const std::vector<Case> cases = {
        {"running", [](PrompterRig& r) { r.model.setRunning(true); }},
        {"waiting", [](PrompterRig& r) { r.model.setWaiting(true); }},
        {"starting", [](PrompterRig& r) { r.model.start(); }},
        {"not offered", [](PrompterRig& r) { r.model.setAvailability(false, true, true); }},
        {"no recogniser", [](PrompterRig& r) { r.model.setAvailability(true, true, false); }},
        {"no template", [](PrompterRig& r) { r.model.showTemplates({}); }},
        {"no conversation", [](PrompterRig& r) { r.model.setAvailability(true, false, true); }},
        {"rehearsal still loading",
         [](PrompterRig& r) {
             r.model.setAvailability(true, false, true);
             r.model.showRehearsalLoading("Ann", "one-room", 1000, {}, {}, false);
         }},
        {"nothing chosen", [](PrompterRig& r) { r.model.choose(""); }},
        {"no runner", [](PrompterRig& r) { r.model.setStoreRunner({}); }},
        {"no start action",
         [](PrompterRig& r) {
             // Every action is present except the first, the start action.
             r.model.setActions(
                 {}, [] {}, [] {}, [] {}, [](const QString&, const QString&) {});
         }},
    };
    for (const auto& c : cases) {
        PrompterRig rig;
        rig.ready();
        c.arrange(rig);
        rig.model.setTrouble("model-refused", "busy");
        rig.forget();
        // Taken beforehand, so the checks also hold for the "starting" case, which has already
        // begun.
        const bool begun = rig.model.begun();
        const auto jobs = rig.jobs.size();

        rig.model.start();

        EXPECT_EQ(rig.journal.take(), Names{}) << c.why;
        EXPECT_EQ(rig.calls, std::vector<std::string>{}) << c.why;
        EXPECT_EQ(rig.jobs.size(), jobs) << c.why;
        EXPECT_EQ(rig.model.begun(), begun) << c.why;
        EXPECT_EQ(rig.model.troubleSaid(), "busy") << c.why;
    }
}

TEST(Prompter, StartsWaitsRunsAndStopsThroughTheTransitionTable) {
    PrompterRig rig;
    auto& m = rig.model;
    rig.ready({prompt("t1"), prompt("t2")});
    m.choose("t2");
    m.setTrouble("model-refused", "busy");
    rig.forget();

    // idle -> starting: the trouble is emptied, and the start action waits in the runner with the chosen id.
    m.start();
    EXPECT_EQ(rig.journal.take(), (Names{"running", "trouble", "started"}));
    EXPECT_TRUE(m.begun());
    EXPECT_FALSE(m.running());
    EXPECT_EQ(m.trouble(), "");
    EXPECT_EQ(m.troubleSaid(), "");
    // The runner call is recorded at once. The start action with the chosen id runs only when the
    // runner is drained.
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"runner"}));
    rig.drain();
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"runner", "start t2"}));
    rig.forget();

    // starting -> waiting -> idle
    m.setWaiting(true);
    EXPECT_EQ(rig.journal.take(), Names{"running"});
    EXPECT_TRUE(m.waiting());
    EXPECT_EQ(m.waitingLine(), "Waiting for the call to be answered.");
    // Repeating the same waiting value notifies nothing.
    m.setWaiting(true);
    EXPECT_EQ(rig.journal.take(), Names{});
    m.setWaiting(false);
    EXPECT_EQ(rig.journal.take(), Names{"running"});
    // A false wait from the waiting state returns to idle.
    EXPECT_FALSE(m.begun());
    EXPECT_EQ(m.waitingLine(), "");

    // starting -> running (a new run) -> idle
    m.start();
    rig.journal.take();
    m.setRunning(true);
    EXPECT_EQ(rig.journal.take(), Names{"running"});
    EXPECT_TRUE(m.running());
    m.takeSaid(false, "first run", 0, 0);
    // The "said" below comes from takeSaid. The repeated true while running adds no notification.
    m.setRunning(true);
    EXPECT_EQ(rig.journal.take(), Names{"said"});
    m.setRunning(false);
    EXPECT_EQ(rig.journal.take(), Names{"running"});
    EXPECT_FALSE(m.begun());

    // starting -> idle: the start failed
    m.start();
    rig.journal.take();
    m.setRunning(false);
    EXPECT_EQ(rig.journal.take(), Names{"running"});
    EXPECT_FALSE(m.begun());

    // starting -> waiting -> running; a false while waiting keeps the waiting shown
    m.start();
    m.setWaiting(true);
    // A false run report while waiting leaves the waiting state and its line shown.
    m.setRunning(false);
    EXPECT_TRUE(m.waiting());
    EXPECT_EQ(m.waitingLine(), "Waiting for the call to be answered.");
    rig.journal.take();
    m.setRunning(true);
    EXPECT_EQ(rig.journal.take(), Names{"running"});
    EXPECT_TRUE(m.running());
    EXPECT_FALSE(m.waiting());
    // `where` is 0 again, but the run counter is now 2, so this is a new line and not a revision
    // of the first.
    m.takeSaid(false, "second run", 0, 0);  // where 0 again, but another run: a new line
    EXPECT_EQ(m.said().back().toMap().value("run").toULongLong(), 2U);
    EXPECT_EQ(m.said().size(), 2);

    // running -> idle by stop, whatever the state; the stop action waits in the runner.
    rig.forget();
    m.stop();
    EXPECT_EQ(rig.journal.take(), Names{"running"});
    EXPECT_FALSE(m.begun());
    rig.drain();
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"runner", "stop"}));
    // Stop is not guarded by the state: a second stop notifies "running" again.
    m.stop();  // stop does not look at the state
    EXPECT_EQ(rig.journal.take(), Names{"running"});

    // What was said outlives the session.
    EXPECT_EQ(texts(m.said()), (QStringList{"first run", "second run"}));
}

TEST(Prompter, StopAskAndForgetActOnlyWithTheirRunnerAndAction) {
    {
        // With no runner, stop and askNow do nothing and the model keeps running. clearEverything
        // still resets the lists and notifies all four.
        PrompterRig rig;
        rig.ready();
        rig.model.setRunning(true);
        rig.model.setStoreRunner({});
        rig.forget();
        rig.model.stop();
        rig.model.askNow();
        rig.model.clearEverything();  // the reset still happens
        EXPECT_TRUE(rig.model.running());
        EXPECT_EQ(rig.journal.take(), (Names{"said", "answers", "spent", "trouble"}));
        EXPECT_EQ(rig.calls, std::vector<std::string>{});
    }
    {
        // With only the first action set, stop and askNow do nothing and notify nothing.
        PrompterRig rig;
        rig.ready();
        rig.model.setRunning(true);
        rig.model.setActions([](const QString&) {}, {}, {}, {}, {});
        rig.forget();
        rig.model.stop();
        rig.model.askNow();
        EXPECT_TRUE(rig.model.running());
        EXPECT_EQ(rig.journal.take(), Names{});
        EXPECT_EQ(rig.calls, std::vector<std::string>{});
    }
    PrompterRig rig;
    rig.ready();
    // askNow is ignored unless the model is running.
    rig.model.askNow();  // not running
    EXPECT_EQ(rig.calls, std::vector<std::string>{});
    rig.model.setRunning(true);
    rig.forget();
    rig.model.askNow();
    rig.model.clearEverything();
    EXPECT_EQ(rig.journal.take(), (Names{"said", "answers", "spent", "trouble"}));
    rig.drain();
    // Each request records a runner call at once. The actions then run in request order on the
    // drain, "forget" being clearEverything's action.
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"runner", "runner", "ask", "forget"}));
    EXPECT_TRUE(rig.model.running());
}

TEST(Prompter, SaidLinesKeepTheirOrderAcrossPartialsTurnsAndRevisions) {
    PrompterRig rig;
    auto& m = rig.model;
    rig.ready();
    m.setRunning(true);
    rig.forget();

    // Each new line takes the next "began" number: hel is 1 and yes is 2.
    m.takePartial(false, "hel", 1000);  // line 1
    m.takePartial(true, "yes", 1000);   // line 2
    EXPECT_EQ(rig.journal.take(), (Names{"said", "said"}));
    // Provisional lines make anything() false.
    EXPECT_FALSE(m.anything());  // provisional lines count for nothing
    // The near side settles first, but the far line was reported first: equal starts keep that order.
    m.takeSaid(true, "yes indeed", 1000, 0);
    m.takeSaid(false, "hello", 1000, 1);
    EXPECT_EQ(texts(m.said()), (QStringList{"hello", "yes indeed"}));
    EXPECT_TRUE(m.anything());
    // "before" is 3 and sorts first by its 500 ms start. "after" is 4.
    m.takeSaid(false, "before", 500, 2);
    m.takeSaid(false, "after", 9000, 3);
    EXPECT_EQ(texts(m.said()), (QStringList{"before", "hello", "yes indeed", "after"}));

    // A revision in the same run replaces only the text.
    m.takePartial(true, "still talking", 8000);
    rig.journal.take();
    // The same run and `where` 0 make this a revision: only the text changes. The start stays 1000
    // ms although 99,999 is passed.
    m.takeSaid(true, "yes, indeed", 99999, 0);
    EXPECT_EQ(rig.journal.take(), Names{"said"});
    const QVariantMap revised = m.said().at(2).toMap();
    EXPECT_EQ(revised.value("text").toString(), "yes, indeed");
    EXPECT_EQ(revised.value("atMs").toLongLong(), 1000);
    EXPECT_EQ(revised.value("at").toString(), "0:01");
    // "still talking", began 5 and starting at 8000 ms, sorts before "after" at 9000 ms.
    EXPECT_TRUE(m.said().at(3).toMap().value("provisional").toBool());  // the near partial stays

    // Provisional lines merge into said by start; a far turn leaves the near side's line.
    m.takePartial(false, "typing", 2000);
    EXPECT_EQ(texts(m.said()),
              (QStringList{"before", "hello", "yes, indeed", "typing", "still talking", "after"}));
    const QVariantMap typing = m.said().at(3).toMap();
    EXPECT_TRUE(typing.value("provisional").toBool());
    EXPECT_FALSE(typing.contains("where"));
    EXPECT_FALSE(typing.contains("run"));
    EXPECT_EQ(typing.value("began").toULongLong(), 6U);
    // Settling takes over the partial's row and keeps its began number 6, gaining `where` and
    // `run`.
    m.takeSaid(false, "typed", 2000, 4);
    const QVariantMap typed = m.said().at(3).toMap();
    EXPECT_EQ(typed.value("text").toString(), "typed");
    EXPECT_FALSE(typed.value("provisional").toBool());
    EXPECT_EQ(typed.value("began").toULongLong(), 6U);  // the number given when it was first heard
    EXPECT_EQ(typed.value("where").toULongLong(), 4U);
    EXPECT_EQ(typed.value("run").toULongLong(), 1U);
    EXPECT_EQ(texts(m.said()),
              (QStringList{"before", "hello", "yes, indeed", "typed", "still talking", "after"}));

    // An empty partial drops the line and frees its number; the next takes a new one.
    m.takePartial(true, "", 0);
    EXPECT_EQ(rig.journal.take(), (Names{"said", "said", "said"}));
    EXPECT_EQ(m.said().size(), 5);
    m.takePartial(true, "anew", 8000);
    const QVariantMap anew = m.said().at(4).toMap();
    EXPECT_EQ(anew.value("text").toString(), "anew");
    // Number 5 was freed by the drop but the counter moves on from 6 to 7.
    EXPECT_EQ(anew.value("began").toULongLong(), 7U);  // the freed 5 is not given again

    // A full map of a settled line.
    const QVariantMap first = m.said().at(0).toMap();
    // 500 ms shows as "0:00". A gap of 0 means no gap came before this line.
    EXPECT_EQ(first, (QVariantMap{{"text", "before"},
                                  {"at", "0:00"},
                                  {"atMs", qlonglong(500)},
                                  {"near", false},
                                  {"provisional", false},
                                  {"gap", 0},
                                  {"began", qulonglong(3)},
                                  {"where", qulonglong(2)},
                                  {"run", qulonglong(1)}}));
}

TEST(Prompter, GapsAnswersAndMinutes) {
    PrompterRig rig;
    auto& m = rig.model;
    rig.ready();
    // Gaps add up silently, 1000 + 1400 = 2400 ms, and attach only to the next settled line.
    m.addGap(1000);
    m.addGap(1400);
    EXPECT_EQ(rig.journal.take(), Names{});
    m.takeSaid(false, "after a gap", 3000, 0);
    m.takeSaid(false, "no gap", 4000, 1);
    EXPECT_EQ(m.said().at(0).toMap().value("gap").toInt(), 2400);
    EXPECT_EQ(m.said().at(1).toMap().value("gap").toInt(), 0);
    rig.journal.take();

    const std::vector<std::pair<quint64, QString>> times = {
        {7'400, "0:07"}, {59'999, "0:59"}, {60'000, "1:00"}, {754'000, "12:34"}, {4'500'000, "75:00"}};
    for (const auto& [ms, text] : times) m.addAnswer("about " + text, 2, ms);
    // Each answer notifies "answers" once.
    EXPECT_EQ(rig.journal.take(), Names(times.size(), "answers"));
    ASSERT_EQ(m.answers().size(), static_cast<qsizetype>(times.size()));
    for (std::size_t i = 0; i < times.size(); ++i) {
        EXPECT_EQ(
            m.answers().at(static_cast<qsizetype>(i)).toMap(),
            (QVariantMap{{"text", "about " + times[i].second}, {"at", times[i].second}, {"covers", 2}}));
    }
    // Partials format their start the same way: 4,500,000 ms gives "75:00".
    m.takePartial(true, "late", 4'500'000);
    EXPECT_EQ(m.said().back().toMap().value("at").toString(), "75:00");
}

TEST(Prompter, CostLineShowsTheSpendReportedLast) {
    struct Case {
        qint64 listening;
        qint64 asking;
        bool estimated;
        const char* line;
    };
    // Spend values are in millionths, shown to two places: 1,500,000 gives 1.50, 420,000 gives
    // 0.42, and 12,345 gives 0.01. Zero in both gives an empty line, estimated or not.
    const std::vector<Case> cases = {
        {0, 0, true, ""},
        {0, 0, false, ""},
        {1'500'000, 0, false, "1.50 listening, 0.00 asking"},
        {420'000, 100'000, true, "0.42 listening, 0.10 asking (estimated)"},
        {12'345, 1'500'000, false, "0.01 listening, 1.50 asking"},
    };
    PrompterRig rig;
    rig.ready();
    for (const auto& c : cases) {
        rig.model.setSpent(c.listening, c.asking, c.estimated);
        EXPECT_EQ(rig.model.costLine(), c.line) << c.line;
    }
    rig.journal.take();
    // The same values as the last case, so no "spent" notification.
    rig.model.setSpent(12'345, 1'500'000, false);
    EXPECT_EQ(rig.journal.take(), Names{});

    // A fresh model's flag is set: the first spend is an estimate until told otherwise.
    PrompterRig fresh;
    // The values differ from a fresh model's, so "spent" is notified even though the estimate flag
    // is unchanged.
    fresh.model.setSpent(420'000, 100'000, true);
    EXPECT_EQ(fresh.journal.take(), Names{"spent"});
    EXPECT_EQ(fresh.model.costLine(), "0.42 listening, 0.10 asking (estimated)");
    // A call reset clears the spend and with it the line.
    fresh.model.resetCall();
    EXPECT_EQ(fresh.model.costLine(), "");
}

TEST(Prompter, EveryTroubleCodeHasItsSentenceAndAnUnknownOneOnlyItsWords) {
    const std::vector<std::pair<QString, QString>> sentences = {
        {"model-ceiling",
         "This month's allowance for models is used up. The words carry on; the prompting has stopped."},
        {"recogniser-ceiling",
         "This month's allowance for recognisers is used up. This prompter stopped at the end of the last "
         "reply."},
        {"recogniser-refused",
         "The recogniser did not start listening. Check its live address and its model under Settings → "
         "Transcription."},
        {"recogniser-unavailable",
         "The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while "
         "somebody is talking. Choose another on the prompt, under Settings → Prompter."},
        {"no-recogniser",
         "No recogniser here can listen as a conversation happens. Add one under Settings → Transcription."},
        {"nobody-was-told",
         "The other party has to be told first. Start recording this conversation, or change what Settings → "
         "Recording says about consent."},
        {"model-refused", "No suggestion came back this time. The words are still arriving."},
        {"rehearsal-gone", "That conversation is not in the library any more. Choose another."},
        {"rehearsal-unreadable", "There is no sound in that file this phone can read. It takes mp3 and wav."},
        {"no-such-code", ""},
        {"Model-Ceiling", ""},
    };
    PrompterRig rig;
    // Codes are matched with case, so "Model-Ceiling" has no sentence. troubleSaid keeps the
    // reported words, markup included.
    for (const auto& [code, sentence] : sentences) {
        rig.model.setTrouble(code, "<b>said</b> " + code);
        EXPECT_EQ(rig.journal.take(), Names{"trouble"}) << code.toStdString();
        EXPECT_EQ(rig.model.trouble(), sentence) << code.toStdString();
        EXPECT_EQ(rig.model.troubleSaid(), "<b>said</b> " + code);  // shown as it came
    }
    // The same code and words as just set, so nothing is notified.
    rig.model.setTrouble("Model-Ceiling", "<b>said</b> Model-Ceiling");
    EXPECT_EQ(rig.journal.take(), Names{});
}

TEST(Prompter, ASpentAllowanceStaysShownAndNothingRestartsThePrompter) {
    // After a spent-allowance trouble, none of the idle reports, availability changes or template
    // refreshes below starts the prompter again. The calls show only the one start and its stop.
    for (const QString code : {"model-ceiling", "recogniser-ceiling"}) {
        PrompterRig rig;
        auto& m = rig.model;
        rig.ready();
        m.start();
        m.setRunning(true);
        m.setSpent(2'000'000, 3'000'000, false);
        m.setTrouble(code, "");
        m.setRunning(false);  // the session ends
        m.stop();
        // Clearing while idle empties the trouble.
        m.clearIfIdle();             // a new conversation comes up...
        EXPECT_EQ(m.trouble(), "");  // ...and starts empty
        // Set again, so the steps below can show that none of them clears it.
        m.setTrouble(code, "");
        m.setRunning(false);
        m.setWaiting(false);
        m.setAvailability(true, false, true);
        m.setAvailability(true, true, true);
        m.showTemplates({prompt("t1")});
        EXPECT_FALSE(m.trouble().isEmpty()) << code.toStdString();
        EXPECT_FALSE(m.begun());
        rig.drain();
        EXPECT_EQ(rig.calls, (std::vector<std::string>{"runner", "runner", "start t1", "stop"}));

        // Only the next start, a reset or a failed rehearsal takes it away.
        m.rehearsalFailed("rehearsal-gone");
        EXPECT_EQ(m.trouble(), "That conversation is not in the library any more. Choose another.");
    }
    PrompterRig rig;
    rig.ready();
    rig.model.setSpent(2'000'000, 3'000'000, false);
    rig.model.setTrouble("model-ceiling", "");
    rig.model.setRunning(false);
    EXPECT_EQ(rig.model.costLine(), "2.00 listening, 3.00 asking");
    // A start clears the trouble but keeps the cost line.
    rig.model.start();
    EXPECT_EQ(rig.model.trouble(), "");
    EXPECT_EQ(rig.model.costLine(), "2.00 listening, 3.00 asking");
}

TEST(Prompter, UnavailableSaysTheFirstRuleThatHolds) {
    struct Case {
        bool offered;
        bool recogniser;
        bool templates;
        bool conversation;
        const char* unavailable;
        bool configured;
        bool available;
    };
    // The rules are checked in order: offered, then a recogniser, then templates. A missing
    // conversation leaves the model configured but unavailable, with no message.
    const std::vector<Case> cases = {
        {false, false, false, true, "Prompting is switched off. Settings → Prompter.", false, false},
        {true, false, false, true,
         "No recogniser here can listen while somebody is talking. Settings → Transcription.", false, false},
        {true, true, false, true, "There is nothing to run. Settings → Prompter, and add an assistant.",
         false, false},
        {true, true, true, false, "", true, false},
        {true, true, true, true, "", true, true},
    };
    for (const auto& c : cases) {
        PrompterRig rig;
        if (c.templates) rig.model.showTemplates({prompt("t1")});
        rig.journal.take();
        rig.model.setAvailability(c.offered, c.conversation, c.recogniser);
        EXPECT_EQ(rig.model.unavailable(), c.unavailable);
        EXPECT_EQ(rig.model.configured(), c.configured) << c.unavailable;
        EXPECT_EQ(rig.model.available(), c.available) << c.unavailable;
        EXPECT_EQ(rig.model.offered(), c.offered);
        // "ready" is expected only when one of the three flags is true. With all three false, the
        // expectation counts the call as no change.
        const Names once = (c.offered || c.conversation || c.recogniser) ? Names{"ready"} : Names{};
        EXPECT_EQ(rig.journal.take(), once);
        // Repeating identical availability notifies nothing.
        rig.model.setAvailability(c.offered, c.conversation, c.recogniser);
        EXPECT_EQ(rig.journal.take(), Names{});
    }
}

TEST(Prompter, ShowTemplatesKeepsEnabledRealtimeOnesAndMovesTheChoice) {
    PrompterRig rig;
    auto& m = rig.model;
    rig.ready();
    EXPECT_EQ(m.chosen(), "t1");

    auto manual = prompt("manual");
    manual.turnPolicy = core::TurnPolicy::manual;
    manual.realtimeMode = core::RealtimeMode::knowledge;
    auto listening = prompt("listening");  // a realtime template without a body only listens
    // The summary-kind and disabled templates are dropped. The old choice "t1" is gone, so the
    // choice moves to the first kept template and "chosen" is notified twice.
    m.showTemplates({prompt("summary", core::ArtifactKind::summary),
                     prompt("off", core::ArtifactKind::realtime, false), manual, listening});
    EXPECT_EQ(rig.journal.take(), (Names{"chosen", "chosen", "templates", "ready"}));
    EXPECT_EQ(m.chosen(), "manual");
    // The mode is "knowledge" for manual. The bodiless realtime template shows "subtitles". The
    // labels come from the prompt helper.
    EXPECT_EQ(
        m.templates(),
        (QVariantList{QVariantMap{{"id", "manual"}, {"label", "manual name"}, {"mode", "knowledge"}},
                      QVariantMap{{"id", "listening"}, {"label", "listening name"}, {"mode", "subtitles"}}}));

    // Still there: the choice stays.
    m.showTemplates({listening, manual});
    EXPECT_EQ(rig.journal.take(), (Names{"templates", "ready"}));
    EXPECT_EQ(m.chosen(), "manual");

    // None left: nothing chosen, nothing to run.
    m.showTemplates({prompt("summary", core::ArtifactKind::summary)});
    EXPECT_EQ(rig.journal.take(), (Names{"chosen", "templates", "ready"}));
    EXPECT_EQ(m.chosen(), "");
    EXPECT_FALSE(m.configured());
    EXPECT_EQ(m.unavailable(), "There is nothing to run. Settings → Prompter, and add an assistant.");
    EXPECT_EQ(m.templates(), QVariantList{});

    // An empty choice takes the first one that comes.
    m.showTemplates({listening});
    EXPECT_EQ(rig.journal.take(), (Names{"chosen", "templates", "ready"}));
    EXPECT_EQ(m.chosen(), "listening");
}

TEST(Prompter, AsksByHandAndSuggestingFollowTheChosenTemplate) {
    auto manual = prompt("manual");
    manual.turnPolicy = core::TurnPolicy::manual;
    manual.body = "What should I say?";
    auto listening = prompt("listening");
    auto silence = prompt("silence");
    silence.turnPolicy = core::TurnPolicy::silence;
    silence.body = "{{reply}}";

    struct Case {
        const char* chosen;
        bool asksByHand;
        bool suggesting;
    };
    // Choosing an id that is not listed, or none, still counts as suggesting. Only the bodiless
    // "listening" template does not suggest. Only the manual turn policy asks by hand.
    const std::vector<Case> cases = {
        {"listening", false, false}, {"silence", false, true}, {"gone", false, true},
        {"", false, true},           {"manual", true, true},
    };
    PrompterRig rig;
    rig.ready({manual, listening, silence});
    for (const auto& c : cases) {
        rig.model.choose(c.chosen);
        EXPECT_EQ(rig.model.chosen(), c.chosen);
        EXPECT_EQ(rig.model.asksByHand(), c.asksByHand) << c.chosen;
        EXPECT_EQ(rig.model.suggesting(), c.suggesting) << c.chosen;
    }
    // Each change of choice notifies "chosen" once. Choosing "manual" again, below, notifies
    // nothing.
    EXPECT_EQ(rig.journal.take(), Names(cases.size(), "chosen"));
    rig.model.choose("manual");
    EXPECT_EQ(rig.journal.take(), Names{});
    // The property writes through choose.
    EXPECT_TRUE(rig.model.setProperty("chosen", "listening"));
    EXPECT_EQ(rig.journal.take(), Names{"chosen"});
    EXPECT_EQ(rig.model.chosen(), "listening");
}

TEST(Prompter, SideWordsFollowTheInterfaceLanguage) {
    PrompterRig rig;
    auto& m = rig.model;
    // Before any language is set, the English words are used.
    EXPECT_EQ(m.sideWord("near"), "Operator");  // no language yet: English
    m.setUiLanguage("de");
    // The repeat notifies nothing. The change notifies "said" because the side words appear in
    // said rows.
    m.setUiLanguage("de");
    EXPECT_EQ(rig.journal.take(), Names{"said"});
    EXPECT_EQ(m.sideWord("near"), "Agent");
    EXPECT_EQ(m.sideWord("far"), "Gesprächspartner");
    // Only the exact lowercase "near" gets the near word. "Near" and "" get the far word.
    EXPECT_EQ(m.sideWord("Near"), "Gesprächspartner");
    m.setUiLanguage("en");
    EXPECT_EQ(rig.journal.take(), Names{"said"});
    EXPECT_EQ(m.sideWord("near"), "Operator");
    EXPECT_EQ(m.sideWord("Near"), "Caller");
    EXPECT_EQ(m.sideWord(""), "Caller");
}

TEST(Prompter, AStoppedSessionsLateListeningDoesNotSwitchItBackOn) {
    PrompterRig rig;
    auto& m = rig.model;
    rig.ready();
    m.start();
    m.stop();
    rig.journal.take();

    // Queued before the stop ran: the listening is dropped, what was heard and paid is kept.
    m.setRunning(true);
    EXPECT_EQ(rig.journal.take(), Names{});
    EXPECT_FALSE(m.begun());
    m.takeSaid(false, "heard before the stop", 100, 0);
    m.addAnswer("answered before the stop", 1, 100);
    m.setSpent(10'000, 20'000, false);
    EXPECT_EQ(rig.journal.take(), (Names{"said", "answers", "spent"}));
    EXPECT_TRUE(m.anything());

    // A start asked since may switch it on again, and so may a wait the application set.
    m.start();
    m.setRunning(true);
    EXPECT_TRUE(m.running());
    m.stop();
    // So does a wait set after the stop.
    m.setWaiting(true);
    m.setRunning(true);
    EXPECT_TRUE(m.running());

    // After a stop inside the end of a rehearsal as well.
    m.showRehearsal("Ann", "two-sides", 1000, {}, {}, true);
    m.stopRehearsing();
    m.setRunning(true);
    EXPECT_FALSE(m.running());

    // A reset forgets the stop: the demonstration may begin from idle again.
    m.resetCall();
    m.setRunning(true);
    EXPECT_TRUE(m.running());
}

TEST(Prompter, TheDemonstrationDrivesItFromIdle) {
    PrompterRig rig;
    auto& m = rig.model;
    rig.ready();
    // From idle, with no start, a running report is still accepted. This is the path the
    // demonstration uses.
    m.setRunning(true);
    EXPECT_EQ(rig.journal.take(), Names{"running"});
    EXPECT_TRUE(m.running());
    for (quint64 where = 0; where < 3; ++where)
        m.takeSaid(where % 2 == 1, QString("line %1").arg(where), 0, where);
    m.addAnswer("say hello", 1, 0);
    // clearIfIdle leaves the lines alone while the model is running.
    m.clearIfIdle();  // running: a new conversation does not wipe it
    EXPECT_EQ(texts(m.said()), (QStringList{"line 0", "line 1", "line 2"}));
    rig.journal.take();
    m.setRunning(false);
    m.resetCall();
    EXPECT_EQ(rig.journal.take(), (Names{"running", "said", "answers", "spent", "trouble"}));
    EXPECT_FALSE(m.anything());
    EXPECT_EQ(m.said(), QVariantList{});
    m.setRunning(true);
    m.takeSaid(false, "again", 0, 0);
    EXPECT_EQ(m.said().at(0).toMap().value("run").toULongLong(), 2U);
    EXPECT_EQ(m.said().at(0).toMap().value("began").toULongLong(), 4U);  // the counter carries on
}

TEST(Prompter, ReportsQueuedFromTheSessionsThreadArriveInOrder) {
    PrompterRig rig;
    auto& m = rig.model;
    rig.ready();
    constexpr int kTurns = 200;
    // The other thread only posts queued calls. They run on the model's thread, in posting order,
    // once events are processed.
    std::thread session([&m] {
        QMetaObject::invokeMethod(
            &m, [&m] { m.setRunning(true); }, Qt::QueuedConnection);
        for (int i = 0; i < kTurns; ++i) {
            const QString text = QString::number(i);
            // Equal starts: only the order of arrival orders the lines.
            QMetaObject::invokeMethod(
                &m, [&m, text] { m.takePartial(false, text, 0); }, Qt::QueuedConnection);
            QMetaObject::invokeMethod(
                &m, [&m, text, i] { m.takeSaid(false, text, 0, static_cast<quint64>(i)); },
                Qt::QueuedConnection);
            QMetaObject::invokeMethod(
                &m, [&m, text, i] { m.addAnswer(text, 1, static_cast<quint64>(i)); }, Qt::QueuedConnection);
        }
    });
    // After the join, events are processed until all 200 answers have arrived or 30 seconds have
    // passed.
    session.join();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (m.answers().size() < kTurns && std::chrono::steady_clock::now() < deadline)
        QCoreApplication::processEvents();

    QStringList expected;
    for (int i = 0; i < kTurns; ++i) expected.push_back(QString::number(i));
    EXPECT_TRUE(m.running());
    // All starts are equal, so arrival order alone decides the order. Each partial is replaced by
    // its settled line, leaving exactly the 200 texts.
    EXPECT_EQ(texts(m.said()), expected);
    EXPECT_EQ(texts(m.answers()), expected);
}

}  // namespace
}  // namespace kelvane::ui
