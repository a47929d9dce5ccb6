/*
 * Covers TelemetryViewModel, the page model for the privacy notice, the reporting mode, sending a
 * report or feedback, and the texts the page shows. attach binds it to a TelemetryStore and two
 * callbacks: one is told each mode applied and the other each mode the user chose. The store
 * remembers which notice version was accepted. Sending goes out through hooks set with
 * setOnSendNow and setOnSendFeedback, one request at a time, and ends when reportSent or
 * feedbackSent comes back; those may be called from another thread and take effect on the model's
 * own thread. The fixture routes logging to a LineCatcher and keeps its files in a fresh folder.
 */
#include "kelvane/app/telemetry/telemetry_view_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <filesystem>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/version.h"
#include "line_catcher.h"
#include "test_folder.h"

namespace kelvane::ui {
namespace {

using core::TelemetryMode;

class Telemetry : public ::testing::Test {
protected:
    void SetUp() override { core::Logger::instance().setSink(sink); }
    void TearDown() override { core::Logger::instance().setSink(nullptr); }

    std::unique_ptr<core::TelemetryStore> store() {
        // Each call builds a new store over the same file, so a second one rereads what the first
        // wrote.
        return std::make_unique<core::TelemetryStore>(folder / "telemetry.json");
    }
    void attach(core::TelemetryStore* to) {
        model.attach(
            to, [this](TelemetryMode m) { modes.push_back(m); }, [this](TelemetryMode m) { saved.push_back(m); });
    }
    void writeBytes(const std::filesystem::path& file, std::size_t bytes) { writeText(file, std::string(bytes, 'x')); }

    TestFolder folder;
    TelemetryViewModel model;
    std::vector<TelemetryMode> modes;
    std::vector<TelemetryMode> saved;
    std::shared_ptr<core::testing::LineCatcher> sink = std::make_shared<core::testing::LineCatcher>();
};

TEST_F(Telemetry, TheNoticeIsAnsweredOnlyByAStoreHoldingItOrByAccepting) {
    EXPECT_TRUE(model.noticeWanted());  // no store: not answered
    attach(nullptr);
    EXPECT_TRUE(model.noticeWanted());

    auto fresh = store();
    QSignalSpy changed(&model, &TelemetryViewModel::changed);
    attach(fresh.get());
    EXPECT_TRUE(model.noticeWanted());
    EXPECT_EQ(changed.count(), 0);

    // A store holding an older notice version still counts as unanswered; accepting writes down
    // the current version, which the reread below shows.
    fresh->noteNoticeSeen("0.5.0");  // an older notice
    attach(fresh.get());
    EXPECT_TRUE(model.noticeWanted());

    QSignalSpy accepted(&model, &TelemetryViewModel::noticeAccepted);
    model.acceptNotice();
    EXPECT_FALSE(model.noticeWanted());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(accepted.count(), 1);
    model.acceptNotice();  // again: both signals again
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(accepted.count(), 2);

    // The store wrote it down: a model attached to the file anew finds it answered.
    TelemetryViewModel again;
    auto reread = store();
    EXPECT_EQ(reread->state().noticeSeen, "0.6.0");
    // Empty callbacks are accepted; the answer here comes from the store alone.
    again.attach(reread.get(), {}, {});
    EXPECT_FALSE(again.noticeWanted());

    TelemetryViewModel unstored;
    // Without a store, accepting still answers the notice for this model.
    unstored.acceptNotice();
    EXPECT_FALSE(unstored.noticeWanted());
}

TEST_F(Telemetry, ModesFailClosed) {
    attach(nullptr);
    QSignalSpy changed(&model, &TelemetryViewModel::changed);
    // The model starts at extended, and index 1 is extended, so applying it changes nothing and
    // calls no callback.
    EXPECT_EQ(model.mode(), TelemetryMode::extended);
    model.applyMode(1);  // already extended
    EXPECT_TRUE(modes.empty());
    EXPECT_EQ(changed.count(), 0);

    const struct {
        const char* word;
        TelemetryMode mode;
    } choices[] = {
        {"off", TelemetryMode::extended},      {"basic", TelemetryMode::basic}, {"basic", TelemetryMode::basic},
        {"anything", TelemetryMode::basic},    {"Extended", TelemetryMode::basic}, {"", TelemetryMode::basic},
        {"extended", TelemetryMode::extended},
    };
    for (const auto& c : choices) {
        model.chooseMode(c.word);
        EXPECT_EQ(model.mode(), c.mode) << c.word;
    }
    EXPECT_EQ(modes, (std::vector<TelemetryMode>{TelemetryMode::basic, TelemetryMode::extended}));
    EXPECT_EQ(saved, modes);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(model.modeText(), "extended");

    // applyMode takes an index: 0 is basic and 1 extended, while 7 falls to off; -1 is also off,
    // already so, and adds nothing. Each change reaches only the applied callback.
    model.applyMode(0);
    EXPECT_EQ(model.modeText(), "basic");
    model.applyMode(7);  // outside the three: off
    EXPECT_EQ(model.mode(), TelemetryMode::off);
    EXPECT_EQ(model.modeText(), "off");
    model.applyMode(-1);
    EXPECT_EQ(model.mode(), TelemetryMode::off);
    EXPECT_EQ(modes, (std::vector<TelemetryMode>{TelemetryMode::basic, TelemetryMode::extended, TelemetryMode::basic,
                                                 TelemetryMode::off}));
    EXPECT_EQ(saved.size(), 2u);  // applying never saves
    EXPECT_FALSE(model.offAvailable());
}

TEST_F(Telemetry, SendingAReportNowOnABuildFromSource) {
    // The test needs a build whose package format is source, which the model reports through
    // fromSource.
    ASSERT_EQ(core::packageFormat(), "source");
    EXPECT_TRUE(model.fromSource());
    int sends = 0;
    model.sendNow();  // no hook: nothing
    EXPECT_EQ(model.reportOutcome(), "");
    model.setOnSendNow([&] { ++sends; });
    QSignalSpy report(&model, &TelemetryViewModel::reportChanged);
    // Before the notice is answered, sendNow does not call the hook and sets an explanatory
    // outcome instead, announced once through reportChanged.
    model.sendNow();
    EXPECT_EQ(sends, 0);
    EXPECT_EQ(model.reportOutcome(), "Not yet — the notice has not been answered.");
    EXPECT_EQ(report.count(), 1);

    model.acceptNotice();
    model.sendNow();
    model.sendNow();  // one at a time
    EXPECT_EQ(sends, 1);
    EXPECT_TRUE(model.reporting());
    EXPECT_EQ(model.reportOutcome(), "");
    // The answer takes effect only once the event loop runs, hence the wait; the outcome then
    // names the host text that was passed in.
    model.reportSent(true, "https://telemetry.example:8443");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !model.reporting(); }, 2000));
    EXPECT_EQ(model.reportOutcome(), "Accepted by https://telemetry.example:8443");

    model.sendNow();
    // A false answer gives the no-host outcome; sends is two because the refused call and the
    // overlapping one never reached the hook.
    model.reportSent(false, "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !model.reporting(); }, 2000));
    EXPECT_EQ(model.reportOutcome(), "No host took it.");
    EXPECT_EQ(sends, 2);
}

TEST_F(Telemetry, SendingFeedback) {
    std::vector<std::pair<core::FeedbackReport, bool>> sent;
    model.sendFeedback("s", "m", "n", "e", true);  // no hook: nothing
    EXPECT_FALSE(model.sending());
    model.setOnSendFeedback([&](core::FeedbackReport report, bool attach) { sent.emplace_back(report, attach); });
    QSignalSpy feedback(&model, &TelemetryViewModel::feedbackChanged);
    // A message of only whitespace is refused: there is no hook call and no feedbackChanged.
    model.sendFeedback("Hello", "   \n ", "Ann", "a@b.example", true);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(feedback.count(), 0);

    // Fields are trimmed before being handed on, and the product is filled in by the model while
    // the version stays empty in this build; the following call is ignored because one is already
    // sending.
    model.sendFeedback("  Ringing  ", "  It rings twice. ", " Ann ", " a@b.example ", false);
    model.sendFeedback("again", "again", "", "", true);  // one at a time
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first.product, "kelvane");
    EXPECT_EQ(sent[0].first.subject, "Ringing");
    EXPECT_EQ(sent[0].first.message, "It rings twice.");
    EXPECT_EQ(sent[0].first.name, "Ann");
    EXPECT_EQ(sent[0].first.email, "a@b.example");
    EXPECT_EQ(sent[0].first.version, "");
    EXPECT_FALSE(sent[0].second);
    EXPECT_TRUE(model.sending());
    EXPECT_EQ(feedback.count(), 1);

    model.feedbackSent(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !model.sending(); }, 2000));
    EXPECT_FALSE(model.delivered());
    EXPECT_EQ(model.outcome(), "The message could not be sent just now. Nothing was lost — try again in a little while.");
    // An empty subject is accepted as long as the message has text.
    model.sendFeedback("", "Once more", "", "", true);
    model.feedbackSent(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !model.sending(); }, 2000));
    EXPECT_TRUE(model.delivered());
    EXPECT_EQ(model.outcome(), "Thank you — your message has been sent.");
    EXPECT_TRUE(sent.back().second);
}

TEST_F(Telemetry, ResultsHandedBackFromAnotherThread) {
    std::optional<std::thread> worker;
    model.setOnSendFeedback([&](core::FeedbackReport, bool) {
        // The hook answers from a new thread; the model takes the result on its own thread, so
        // sending stays true until qWaitFor runs the loop.
        worker.emplace([this] { model.feedbackSent(true); });
    });
    model.sendFeedback("", "Hello", "", "", false);
    ASSERT_TRUE(worker);
    worker->join();
    EXPECT_TRUE(model.sending());  // not before the model's own thread takes it
    EXPECT_TRUE(QTest::qWaitFor([&] { return !model.sending(); }, 2000));
    EXPECT_TRUE(model.delivered());

    model.acceptNotice();
    model.setOnSendNow([&] { worker.emplace([this] { model.reportSent(true, "https://a.example"); }); });
    model.sendNow();
    worker->join();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !model.reporting(); }, 2000));
    EXPECT_EQ(model.reportOutcome(), "Accepted by https://a.example");
}

TEST_F(Telemetry, WhatAFeedbackMessageWouldCarry) {
    const auto logs = folder / "logs";
    const auto state = folder / "state";
    std::filesystem::create_directories(logs);
    std::filesystem::create_directories(state);
    EXPECT_EQ(model.attachments(), "");
    // The attachment text is worked out from what exists at the two paths each time it is read.
    model.setAttachmentSources(logs / "kelvane.log", state);
    EXPECT_EQ(model.attachments(), "");  // neither a log nor a crash report

    // Sizes are shown in kB rounded to the nearest: 3072 bytes is 3 kB and 2560 rounds up to 3,
    // while a 2 MiB log shows as 512 kB, so the end of the log taken is capped there.
    writeBytes(logs / "kelvane.log", 3072);
    EXPECT_EQ(model.attachments(), "The end of the log, about 3 kB");
    writeBytes(logs / "kelvane.log", 2 * 1024 * 1024);
    EXPECT_EQ(model.attachments(), "The end of the log, about 512 kB");
    writeBytes(logs / "kelvane.log", 1536 + 1024);  // 2.5 kB, rounded
    EXPECT_EQ(model.attachments(), "The end of the log, about 3 kB");

    // Only regular files named crash-*.dmp in the state folder count. crash-2, written after
    // crash-1 at 300 kB, is the one named, while the wrong suffix, the wrong prefix, the symbolic
    // link and the directory are all passed over.
    writeBytes(state / "crash-1.dmp", 100 * 1024);
    writeBytes(state / "crash-2.dmp", 300 * 1024);
    writeBytes(state / "crash-3.txt", 900 * 1024);  // not a dump
    writeBytes(state / "other.dmp", 900 * 1024);    // not a crash report
    writeBytes(folder / "big.dmp", 900 * 1024);
    std::filesystem::create_symlink(folder / "big.dmp", state / "crash-9.dmp");  // a link is never sent
    std::filesystem::create_directories(state / "crash-dir.dmp");
    writeBytes(logs / "kelvane.log", 3072);
    EXPECT_EQ(model.attachments(), "The end of the log, about 3 kB, and the last crash report, 300 kB");

    std::filesystem::remove(logs / "kelvane.log");
    // A log that is a symbolic link counts as 0 kB, and the crash report is still named.
    std::filesystem::create_symlink(folder / "big.dmp", logs / "kelvane.log");
    EXPECT_EQ(model.attachments(), "The end of the log, about 0 kB, and the last crash report, 300 kB");
}

TEST_F(Telemetry, TheOverviewFigureLoggedOnceAndForwardedEachTime) {
    std::vector<int> forwarded;
    model.setOnOverviewDone([&](int done) { forwarded.push_back(done); });
    // Set twice with the same figure: forwarded on both calls but logged once, with the count
    // carried as the green attribute.
    model.setOverviewDone(3);
    model.setOverviewDone(3);
    EXPECT_EQ(forwarded, (std::vector<int>{3, 3}));
    ASSERT_EQ(sink->lines.size(), 1u);
    EXPECT_EQ(sink->lines[0].level, core::LogLevel::info);
    EXPECT_EQ(sink->lines[0].source, "ui");
    EXPECT_EQ(sink->lines[0].message, "the summary counted its lamps");
    EXPECT_EQ(sink->lines[0].attributes,
              (std::vector<std::pair<std::string, std::string>>{{"green", "3"}}));
}

TEST_F(Telemetry, WhatEachModeSendsWordForWord) {
    QSignalSpy language(&model, &TelemetryViewModel::languageChanged);
    EXPECT_EQ(model.always(), (QStringList{"Application launch fact, version and interface language",
                                           "Operating system version, locale, country and timezone"}));
    EXPECT_EQ(model.extended(), (QStringList{"Calls and captured conversations counters",
                                             "Connected softswitch vendor and version, never address",
                                             "How many steps of the overview are done, and the chosen layout"}));
    EXPECT_EQ(model.never(), (QStringList{"Numbers you dialled or were called from",
                                          "Accounts, passwords, or anything from the keychain",
                                          "Contacts, conversations, transcripts or recordings",
                                          "Anything you typed, and any private data on this computer"}));
    EXPECT_EQ(model.identity(),
              "Each installation makes one random identifier for itself, so that reports from the same copy of the "
              "program can be recognised as one. It is not derived from anything about you or your computer, and it "
              "names nobody — but because it lasts, the reports it carries can be linked to each other. That makes "
              "them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be "
              "wrong.");
    EXPECT_EQ(model.lawful(),
              "The basic report has a legitimate interest as its basis: knowing which versions are in use is what "
              "lets a fix reach the people who need it. Everything the extended report adds is there because you "
              "chose it, and you can change that here at any time. Turning reporting off altogether is an Orvanel "
              "feature.");
    // retranslate announces languageChanged once, so texts bound to the page can be read again.
    model.retranslate();
    EXPECT_EQ(language.count(), 1);
}

}  // namespace
}  // namespace kelvane::ui
