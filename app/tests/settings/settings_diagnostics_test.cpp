/*
 * Tests the diagnostics page of the settings view model. Log level choices normalise to known
 * verbosities and post one diagnostics job per change. setPaths reports file sizes, counting
 * missing or non-regular files as zero. clearLog empties the file the logger's file sink writes,
 * and the remaining helpers format paths and copy text to the clipboard. DiagnosticsPage gives
 * each test a temporary folder for real files and collects each requested DiagnosticsSettings.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "kelvane/core/runtime/logging.h"
#include "settings/view_model_fixture.h"

namespace kelvane::ui {
namespace {

using VM = SettingsViewModel;

// Fixture with a temporary folder for real files and a list collecting each diagnostics job's
// settings in the order run.
class DiagnosticsPage : public testing::ViewModelTest {
protected:
    // Stops early if the temporary folder could not be made, since every file helper writes into
    // it.
    void SetUp() override {
        testing::ViewModelTest::SetUp();
        ASSERT_TRUE(folder.isValid());
    }
    std::unique_ptr<VM> makeDiagnostics() {
        auto vm = make();
        vm->setDiagnosticsRequester([this](core::DiagnosticsSettings s) { diagnostics.push_back(s); });
        return vm;
    }
    // Writes in binary, so the file size equals the content's byte count, and returns the full
    // path.
    QString file(const char* name, const std::string& content) const {
        const QString path = folder.filePath(name);
        std::ofstream(path.toStdString(), std::ios::binary) << content;
        return path;
    }
    void append(const QString& path, const std::string& content) const {
        std::ofstream(path.toStdString(), std::ios::binary | std::ios::app) << content;
    }

    QTemporaryDir folder;
    std::vector<core::DiagnosticsSettings> diagnostics;
};

TEST_F(DiagnosticsPage, LevelsAreNormalisedAndEachChangeAsksOnce) {
    auto vm = makeDiagnostics();
    QSignalSpy changed(vm.get(), &VM::diagnosticsChanged);
    struct Case {
        int chosen;
        VM::Verbosity expected;
    };
    // The unknown levels 9 and -1 become Info, and the rest map one to one.
    const std::vector<Case> cases = {{3, VM::Verbosity::Debug}, {9, VM::Verbosity::Info}, {0, VM::Verbosity::Error}, {-1, VM::Verbosity::Info},
                                     {4, VM::Verbosity::Trace}, {1, VM::Verbosity::Warning}};
    for (const auto& c : cases) {
        vm->chooseLogLevel(static_cast<VM::Verbosity>(c.chosen));
        EXPECT_EQ(vm->logLevel(), c.expected) << c.chosen;
    }
    vm->chooseLogLevel(VM::Verbosity::Warning);
    vm->setSystemLog(true);
    vm->setSystemLog(true);
    // Warning repeats the last case and the second setSystemLog repeats the first, so only one
    // change is added.
    EXPECT_EQ(changed.count(), static_cast<int>(cases.size()) + 1);
    drain();
    ASSERT_EQ(diagnostics.size(), cases.size() + 1);
    // The second job is the case of 9, stored as info.
    EXPECT_EQ(diagnostics[1].level, core::LogLevel::info);
    EXPECT_EQ(diagnostics.back().level, core::LogLevel::warning);
    EXPECT_TRUE(diagnostics.back().systemLog);

    // Showing the state just asked for signals nothing; showing other values updates the page
    // without posting.
    vm->showDiagnostics(diagnostics.back());
    EXPECT_EQ(changed.count(), static_cast<int>(cases.size()) + 1);
    vm->showDiagnostics({core::LogLevel::trace, false});
    EXPECT_EQ(vm->logLevel(), VM::Verbosity::Trace);
    EXPECT_FALSE(vm->systemLog());
    EXPECT_TRUE(jobs.empty());

    // This platform has no system log to write to.
    EXPECT_FALSE(vm->systemLogAvailable());
    EXPECT_EQ(vm->systemLogCommand(), "journalctl -t kelvane -f");
}

TEST_F(DiagnosticsPage, PathsAreShownWithTheirSizesAndAMissingFileIsEmpty) {
    auto vm = makeDiagnostics();
    // With no paths set the log is 0 bytes and openLog emits nothing.
    EXPECT_EQ(vm->logBytes(), 0);
    QSignalSpy opened(vm.get(), &VM::logOpenRequested);
    vm->openLog();
    EXPECT_EQ(opened.count(), 0);

    QSignalSpy paths(vm.get(), &VM::pathsChanged);
    QSignalSpy logChanged(vm.get(), &VM::logChanged);
    const QString log = file("kelvane.log", "one line\n");
    const QString config = file("settings.json", "{}");
    const QString database = folder.filePath("missing.db");
    vm->setPaths(log, config, database);
    vm->setPaths(log, config, database);
    // pathsChanged fires on every setPaths, even an equal one, while logChanged fires only the
    // first time.
    EXPECT_EQ(paths.count(), 2);
    EXPECT_EQ(logChanged.count(), 1);
    // "one line\n" is 9 bytes, and the missing database counts 0.
    EXPECT_EQ(vm->logBytes(), 9);
    EXPECT_EQ(vm->configBytes(), 2);
    EXPECT_EQ(vm->databaseBytes(), 0);
    EXPECT_EQ(vm->logPath(), log);

    append(log, "two lines\n");
    // After "two lines\n" the size is 19 and logChanged fires; refreshing an unchanged file does
    // not.
    vm->refreshLog();
    EXPECT_EQ(logChanged.count(), 2);
    EXPECT_EQ(vm->logBytes(), 19);
    vm->refreshLog();
    EXPECT_EQ(logChanged.count(), 2);

    vm->openLog();
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened[0][0].toString(), log);

    // A folder, or a special file, counts as nothing.
    vm->setPaths(log, folder.path(), "/dev/null");
    EXPECT_EQ(vm->configBytes(), 0);
    EXPECT_EQ(vm->databaseBytes(), 0);
    // No path is set from the window.
    const QMetaObject& meta = *vm->metaObject();
    for (const char* name : {"logPath", "configPath", "databasePath"})
        EXPECT_FALSE(meta.property(meta.indexOfProperty(name)).isWritable()) << name;
}

TEST_F(DiagnosticsPage, ClearingTheLogEmptiesTheRealFile) {
    auto vm = makeDiagnostics();
    const QString path = folder.filePath("kelvane.log");
    // A real file sink writes the lines, so clearLog has a file the logger holds open.
    auto sink = std::make_shared<core::FileLogSink>(core::fromUtf8(path.toStdString()));
    core::Logger::instance().setSink(sink);
    core::Logger::instance().log(core::LogLevel::info, "ui", "a line for the file");
    core::Logger::instance().log(core::LogLevel::info, "ui", "and another");
    vm->setPaths(path, {}, {});
    EXPECT_GT(vm->logBytes(), 0);

    QSignalSpy logChanged(vm.get(), &VM::logChanged);
    vm->clearLog();
    EXPECT_EQ(logChanged.count(), 1);
    // After clearing, the view model's size matches the sink's at 0, and a second clear changes
    // nothing.
    EXPECT_EQ(vm->logBytes(), static_cast<qlonglong>(sink->size()));
    EXPECT_EQ(vm->logBytes(), 0);
    vm->clearLog();
    EXPECT_EQ(logChanged.count(), 1);
}

TEST_F(DiagnosticsPage, ReadablePathsAndTheClipboard) {
    auto vm = makeDiagnostics();
    // Empty stays empty, and a non-ASCII path comes back unchanged.
    EXPECT_EQ(vm->readablePath(""), "");
    EXPECT_EQ(vm->readablePath("/home/me/Записи/call.mp3"), "/home/me/Записи/call.mp3");

    vm->copyToClipboard("+49 30 1234567");
    ASSERT_NE(QGuiApplication::clipboard(), nullptr);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "+49 30 1234567");
}

}  // namespace
}  // namespace kelvane::ui
