/*
 * Four threads each send 300 warnings through filterQtMessages, and every fiftieth round they also
 * read the kept list, so writes and reads overlap. After the joins, the list must hold exactly
 * kRecentQtWarnings entries. Each entry must be a whole message from these threads.
 */
#include <gtest/gtest.h>

#include <QString>

#include <thread>
#include <vector>

#include "kelvane/app/startup/qt_messages.h"
#include "kelvane/core/runtime/logging.h"

// Qt reports from whichever thread it is on; the kept list is shared by them all. Also built under
// ThreadSanitizer.
namespace {

TEST(QtMessagesThreads, WarningsFromSeveralThreadsAtOnceKeepTwentyWholeOnes) {
    kelvane::core::Logger::instance().setSink(nullptr);
    constexpr int kThreads = 4;
    constexpr int kEach = 300;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < kEach; ++i) {
                kelvane::ui::filterQtMessages(QtWarningMsg, QMessageLogContext(),
                                              QStringLiteral("thread %1 warning %2").arg(t).arg(i));
                // A read in the middle of the writes, so the list is also read while it is being
                // changed.
                if (i % 50 == 0) (void)kelvane::ui::recentQtWarnings();
            }
        });
    for (auto& thread : threads) thread.join();

    const QStringList kept = kelvane::ui::recentQtWarnings();
    ASSERT_EQ(kept.size(), kelvane::ui::kRecentQtWarnings);
    // The 1200 new warnings push out every older entry. Each kept entry must therefore start with
    // this test's prefix, whole rather than mixed with another message.
    for (const QString& warning : kept) EXPECT_TRUE(warning.startsWith(QStringLiteral("thread "))) << warning.toStdString();
}

}  // namespace
