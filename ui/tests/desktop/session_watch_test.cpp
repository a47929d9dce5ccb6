/*
 * Checks that each logind signal, with its starting flag, maps to the expected Away state or to
 * none, and that watching fails with no side effect when no system bus is reachable.
 */
#include "kelvane/ui/desktop/session_watch.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QObject>

namespace kelvane::ui::platform {
namespace {

TEST(SessionWatchTest, EachLogindSignalGivesItsState) {
    struct Case {
        const char* signal;
        bool starting;
        std::optional<Away> state;
    } cases[] = {
        {"Lock", true, Away::locked},
        {"Unlock", true, Away::back},
        {"PrepareForSleep", true, Away::leaving},
        {"PrepareForSleep", false, Away::back},
        {"PrepareForShutdown", true, Away::leaving},
        {"PrepareForShutdown", false, std::nullopt},
        {"SessionNew", true, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(awayFor(QString::fromLatin1(c.signal), c.starting), c.state) << c.signal;
}

TEST(SessionWatchTest, WithoutLogindTheRegistrationAnswersFalseAndKeepsNothing) {
    // The failure path is reachable only where the system bus is not connected.
    if (QDBusConnection::systemBus().isConnected()) GTEST_SKIP() << "this machine has a system bus";
    QObject owner;
    bool told = false;
    EXPECT_FALSE(SessionWatch::watch(owner, [&told](Away) { told = true; }));
    // A failed watch leaves no child object on the owner and never calls back.
    EXPECT_TRUE(owner.children().isEmpty());
    EXPECT_FALSE(told);
}

}  // namespace
}  // namespace kelvane::ui::platform
