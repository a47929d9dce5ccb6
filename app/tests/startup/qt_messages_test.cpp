/*
 * Checks how filterQtMessages routes Qt messages into the logger, and which of them it keeps in
 * the list that recentQtWarnings returns. The fixture raises the logger to trace and points it at
 * a catching sink, so each message's level, source and text can be read back. On teardown it
 * detaches the sink and restores the level it saved. The kept list is not cleared between tests,
 * so every test writes texts that no other test uses.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "kelvane/app/startup/qt_messages.h"
#include "line_catcher.h"

namespace {

using kelvane::core::Logger;
using kelvane::core::LogLevel;
using kelvane::ui::filterQtMessages;
using kelvane::ui::recentQtWarnings;

class QtMessages : public ::testing::Test {
protected:
    void SetUp() override {
        // The level is saved so TearDown can put it back. Trace lets even debug messages through
        // to the sink.
        level_ = Logger::instance().level();
        Logger::instance().setLevel(LogLevel::trace);
        Logger::instance().setSink(sink_);
    }
    void TearDown() override {
        Logger::instance().setSink(nullptr);
        Logger::instance().setLevel(level_);
    }

    // An empty context is enough here, because the checks depend only on the type and the text.
    void say(QtMsgType type, const QString& text) { filterQtMessages(type, QMessageLogContext(), text); }

    LogLevel level_ = LogLevel::info;
    std::shared_ptr<kelvane::core::testing::LineCatcher> sink_ =
        std::make_shared<kelvane::core::testing::LineCatcher>();
};

TEST_F(QtMessages, EachTypeIsLoggedAtItsLevelAndOnlyTroubleIsKept) {
    struct Case {
        QtMsgType type;
        LogLevel level;
        bool kept;
    };
    const Case cases[] = {
        {QtDebugMsg, LogLevel::debug, false},
        {QtInfoMsg, LogLevel::info, false},
        {QtWarningMsg, LogLevel::warning, true},
        {QtCriticalMsg, LogLevel::error, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Numbering the text makes each case's message unique. A kept entry from an earlier case
        // therefore cannot make contains() pass for a later one.
        const QString text = QStringLiteral("message %1 of the table").arg(++n);
        say(c.type, text);
        ASSERT_FALSE(sink_->lines.empty());
        const auto& line = sink_->lines.back();
        EXPECT_EQ(line.message, text.toStdString());
        EXPECT_EQ(line.source, "qt");
        EXPECT_EQ(line.level, c.level) << n;
        EXPECT_EQ(recentQtWarnings().contains(text), c.kept) << n;
    }
}

TEST_F(QtMessages, TheMenuComplaintIsDebugWhateverItsTypeAndNeverKept) {
    for (const QtMsgType type : {QtWarningMsg, QtCriticalMsg, QtInfoMsg}) {
        // Appending the type gives each round its own text, so an entry left by an earlier round
        // cannot satisfy the check.
        const QString text = QStringLiteral("QSystemTrayIcon: No native Menu implementation available (%1)").arg(type);
        say(type, text);
        ASSERT_FALSE(sink_->lines.empty());
        EXPECT_EQ(sink_->lines.back().level, LogLevel::debug);
        EXPECT_FALSE(recentQtWarnings().contains(text));
    }
}

TEST_F(QtMessages, TwentyFiveWarningsKeepTheLastTwentyOldestFirst) {
    // Warnings 0 to 24 are sent. Only the last twenty, 5 to 24, may remain, which also pushes out
    // anything earlier tests left behind.
    for (int i = 0; i < 25; ++i) say(QtWarningMsg, QStringLiteral("warning number %1").arg(i));
    const QStringList kept = recentQtWarnings();
    ASSERT_EQ(kept.size(), kelvane::ui::kRecentQtWarnings);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(kept.at(i), QStringLiteral("warning number %1").arg(i + 5));
}

}  // namespace
