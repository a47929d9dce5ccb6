/*
 * Tests the window's failure paths: the apology window shown when the main window cannot be built,
 * the sentence describing how the previous run ended, and starting the program again. The apology
 * test checks how reasons are joined, the properties and plain-text labels of the window made by
 * showApology, and that a second call rebuilds it in the same holder. The Relaunch fixture sends
 * Logger output to a LineCatcher for each test and writes a small shell script into a
 * TemporaryProfile folder. One relaunch test checks that the script gets its arguments verbatim
 * and that the single-instance name is freed. The other checks that only an absolute path to an
 * executable file is started, and that each refusal is logged.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickWindow>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <thread>

#include "kelvane/app/window/apology.h"
#include "kelvane/app/window/previous_run.h"
#include "kelvane/app/window/relaunch.h"
#include "kelvane/core/runtime/logging.h"
#include "line_catcher.h"
#include "startup/temporary_profile.h"

namespace {

using kelvane::core::Logger;
using kelvane::core::testing::LineCatcher;

TEST(Apology, SaysWhatWentWrongAndWhereTheRestIs) {
    // With no errors a fixed sentence is returned; otherwise the errors are joined with newlines,
    // as the two-entry case shows.
    EXPECT_EQ(kelvane::ui::apologyReason({}), "The window could not be built.");
    EXPECT_EQ(kelvane::ui::apologyReason({"first", "second"}), "first\nsecond");

    QQmlEngine engine;
    // The holder keeps the QQmlComponent across calls, so when showApology returns null its
    // errorString says why.
    std::optional<QQmlComponent> holder;
    QObject owner;
    // Markup and a name are put in the reason so the label check below can show the tags are not
    // rendered.
    const QString reason = "<b>Eve</b> is not a type";
    QObject* apology = kelvane::ui::showApology(engine, holder, &owner, reason, "/tmp/kelvane.log");
    ASSERT_NE(apology, nullptr) << (holder ? holder->errorString().toStdString() : "");
    EXPECT_EQ(apology->parent(), &owner);
    EXPECT_EQ(apology->property("heading").toString(), "The phone could not start.");
    EXPECT_EQ(apology->property("said").toString(), reason);
    EXPECT_EQ(apology->property("hint").toString(), "The whole of it is in /tmp/kelvane.log");
    EXPECT_EQ(apology->property("closeText").toString(), "Close");
    auto* window = qobject_cast<QQuickWindow*>(apology);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->title(), "Kelvane");
    EXPECT_EQ(window->width(), 620);
    // Every label shows its text as it is: a name in a warning is never markup.
    int labels = 0;
    // Every descendant is scanned; textFormat 0 is Text.PlainText in Qt Quick, so any tags are
    // shown literally.
    for (QObject* label : apology->findChildren<QObject*>()) {
        if (!label->inherits("QQuickLabel")) continue;
        ++labels;
        EXPECT_EQ(label->property("textFormat").toInt(), 0) << label->property("text").toString().toStdString();
    }
    // Exactly three labels are expected, so a label added or dropped fails here as well.
    EXPECT_EQ(labels, 3);

    // Shown again, it is made afresh in the same holder.
    QObject* again = kelvane::ui::showApology(engine, holder, &owner, "again", "/tmp/kelvane.log");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->property("said").toString(), "again");
}

TEST(PreviousRun, SaysWhatTheRunBeforeLeft) {
    using kelvane::core::CrashReport;
    // An empty CrashReport gives the sentence for a run that left nothing behind.
    EXPECT_EQ(kelvane::ui::previousRunLine(CrashReport{}),
              "the previous run ended unexpectedly and left nothing behind, which is what a power cut or a "
              "killed process looks like");
    // With the second field set, the line adds the crash dump clause; the next case leaves it
    // empty and the clause is gone.
    EXPECT_EQ(kelvane::ui::previousRunLine(CrashReport{"/logs/crash-1.txt", "/logs/crash-1.core", "1"}),
              "the previous run ended unexpectedly; what it left is in /logs/crash-1.txt, with a crash dump beside it");
    EXPECT_EQ(kelvane::ui::previousRunLine(CrashReport{"/logs/crash-2.txt", {}, "2"}),
              "the previous run ended unexpectedly; what it left is in /logs/crash-2.txt");
}

class Relaunch : public ::testing::Test {
protected:
    // The sink is installed before each test so failureLogged sees only that test's lines;
    // TearDown detaches it from the Logger again.
    void SetUp() override { Logger::instance().setSink(sink); }
    void TearDown() override { Logger::instance().setSink(nullptr); }

    // A script that writes each of its arguments on a line of `record`.
    std::filesystem::path script(const std::filesystem::path& record, bool executable = true) {
        // The name contains a space, so relaunch must pass the path as a single argument.
        const auto file = profile_.folder() / "new copy";
        // The script writes to record.part and then moves it into place, so record appears only
        // once complete; the polling loop waits on its existence and would otherwise read half a
        // file.
        std::ofstream(file) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << record.string()
                            << ".part'\nmv '" << record.string() << ".part' '" << record.string() << "'\n";
        // owner_all includes execute; the other case grants only read and write, which relaunch
        // must refuse.
        std::filesystem::permissions(file, executable ? std::filesystem::perms::owner_all
                                                      : std::filesystem::perms::owner_read |
                                                            std::filesystem::perms::owner_write);
        return file;
    }

    bool failureLogged() const { return sink->find(kelvane::ui::kRelaunchFailed).has_value(); }

    TemporaryProfile profile_;
    std::shared_ptr<LineCatcher> sink = std::make_shared<LineCatcher>();
};

TEST_F(Relaunch, StartsTheProgramOnceWithItsArgumentsAsGivenAndNoShell) {
    const auto record = profile_.folder() / "arguments.txt";
    const auto program = script(record);
    kelvane::ui::SingleInstance instance(kelvane::ui::SingleInstance::serverName());
    // The name is claimed first so the test can show that relaunch gives it up.
    ASSERT_TRUE(instance.claim({}));

    // Spaces, a command substitution and a semicolon: if a shell read these, the words would split
    // or the file "owned" would appear.
    const QStringList arguments{"--minimised", "two words", "$(touch owned)", "a;b"};
    // Passing the instance lets relaunch release the name; claiming it again just below proves
    // that it did.
    EXPECT_TRUE(kelvane::ui::relaunch({QString::fromStdString(program.string()), arguments}, &instance));
    // The name is free for the new copy.
    kelvane::ui::SingleInstance next(kelvane::ui::SingleInstance::serverName());
    EXPECT_TRUE(next.claim({}));

    // The started script runs on its own, so the record is polled every 20 ms for up to 30
    // seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!std::filesystem::exists(record) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(textOf(record), "--minimised\ntwo words\n$(touch owned)\na;b\n");
    EXPECT_FALSE(std::filesystem::exists(profile_.folder() / "owned"));
    EXPECT_FALSE(failureLogged());
}

TEST_F(Relaunch, OnlyAnAbsolutePathToAnExecutableFileIsStarted) {
    const auto record = profile_.folder() / "arguments.txt";
    const auto program = script(record, false);
    // Refused in turn: a bare name, a relative path, the non-executable script, a folder and a
    // missing file.
    const std::vector<QString> refused = {"kelvane", "./new copy", QString::fromStdString(program.string()),
                                          QString::fromStdString(profile_.folder().string()),
                                          QString::fromStdString((profile_.folder() / "missing").string())};
    for (const QString& text : refused) {
        // Lines are cleared for each case so every refusal has to log on its own.
        sink->lines.clear();
        EXPECT_FALSE(kelvane::ui::relaunch({text, {}}, nullptr)) << text.toStdString();
        EXPECT_TRUE(failureLogged()) << text.toStdString();
        EXPECT_FALSE(kelvane::ui::relaunchRefusal(text).empty()) << text.toStdString();
    }
    // Nothing asked for, nothing done.
    sink->lines.clear();
    // An empty request returns false without logging anything, unlike a refused path.
    EXPECT_FALSE(kelvane::ui::relaunch({}, nullptr));
    EXPECT_TRUE(sink->lines.empty());
    EXPECT_FALSE(std::filesystem::exists(record));
}

}  // namespace
