/*
 * Checks the line-watch backend: a dialog subscription through a line's account must turn the
 * switch's notices into line states, and must end or fail as expected. LineWatchPeer attaches a
 * WatchLog as the observer after the base setup and detaches it before the base teardown. Each
 * test calls registerWith, then watchLine with a watch id, an account and a target, and compares
 * the strings in heard with the SUBSCRIBEs that subscribes() sees sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "switch_fixture.h"

namespace kelvane::sip::testing {
namespace {

// What the line-watch observer heard, in order: "<id> <state>" or "<id> failed <status>".
struct WatchLog : core::ILineWatchBackend::Observer {
    // Each state is kept as "<id> <state>", so tests compare whole lists in order.
    void onLineState(const std::string& watchId, core::LineState state) override {
        heard.push_back(watchId + " " + std::string(core::toString(state)));
    }
    // A failure is kept as "<id> failed <status>"; the unknown-account case reports status 0.
    void onWatchFailed(const std::string& watchId, int status) override {
        heard.push_back(watchId + " failed " + std::to_string(status));
    }
    // Tests poll its size through waitFor and then compare it exactly.
    std::vector<std::string> heard;
};

class LineWatchPeer : public SwitchFixture {
protected:
    // Attaches the observer after the base SetUp, which backend_ is used after here.
    void SetUp() override {
        SwitchFixture::SetUp();
        backend_->setLineWatchObserver(&watchLog_);
    }
    // Detaches first, so the backend keeps no pointer to watchLog_ while the base tears down.
    void TearDown() override {
        backend_->setLineWatchObserver(nullptr);
        SwitchFixture::TearDown();
    }

    // The SUBSCRIBEs this side sent, each as its Call-ID and whether it unsubscribed.
    std::vector<std::pair<std::string, bool>> subscribes() const {
        std::vector<std::pair<std::string, bool>> found;
        for (const auto& message : sent("SUBSCRIBE ")) {
            // Accepts either a CRLF or a bare LF ending, and needs the newline before it. So
            // "Expires: 3600" does not count as an unsubscribe.
            const bool ending = message.text.find("\nExpires: 0\r") != std::string::npos ||
                                message.text.find("\nExpires: 0\n") != std::string::npos;
            found.emplace_back(message.callId, ending);
        }
        return found;
    }

    WatchLog watchLog_;
};

// The switch script sends four notices. The wait stops at four, but the exact comparison would
// catch a fifth. The SUBSCRIBE must ask for the dialog package, come from line-1's identity, and
// go to the switch's port.
TEST_F(LineWatchPeer, NoticesGiveIdleRingingBusyIdleInOrder) {
    registerWith("watch_switch.xml");
    backend_->watchLine("lamp-1", "line-1", target("ann"));
    ASSERT_TRUE(waitFor([&] { return watchLog_.heard.size() >= 4; }));
    EXPECT_EQ(watchLog_.heard,
              (std::vector<std::string>{"lamp-1 idle", "lamp-1 ringing", "lamp-1 busy", "lamp-1 idle"}));

    const auto sentSubscribes = sent("SUBSCRIBE ");
    ASSERT_EQ(sentSubscribes.size(), 1u);
    EXPECT_NE(sentSubscribes[0].text.find("Event: dialog"), std::string::npos);
    EXPECT_NE(sentSubscribes[0].text.find("Accept: application/dialog-info+xml"), std::string::npos);
    // Through the line: its identity, to the switch it registered at.
    EXPECT_NE(sentSubscribes[0].text.find("From: <sip:alice@127.0.0.1"), std::string::npos);
    EXPECT_EQ(sentSubscribes[0].remoteAddress, "127.0.0.1:" + std::to_string(switchPort_));
}

// After stopWatching there must be a second SUBSCRIBE with Expires 0 on the same Call-ID as the
// first.
TEST_F(LineWatchPeer, StoppingUnsubscribesAndSaysNothingMore) {
    registerWith("watch_switch.xml");
    backend_->watchLine("lamp-1", "line-1", target("ann"));
    ASSERT_TRUE(waitFor([&] { return watchLog_.heard.size() >= 4; }));
    backend_->stopWatching("lamp-1");
    ASSERT_TRUE(waitFor([&] { return subscribes().size() >= 2; }));
    const auto sentSubscribes = subscribes();
    EXPECT_FALSE(sentSubscribes[0].second);
    EXPECT_TRUE(sentSubscribes[1].second);
    EXPECT_EQ(sentSubscribes[0].first, sentSubscribes[1].first);
    // The switch's terminating NOTIFY arrives and is answered (the stack forgot the dialog: 481).
    const auto notifiesAnswered = [&] {
        std::size_t count = 0;
        for (const auto& message : trace_.messages()) {
            // Counts every response this side sent to a NOTIFY, whatever its status.
            const bool answer = message.direction == core::SipDirection::out && message.summary.ends_with("(NOTIFY)");
            count += answer ? 1 : 0;
        }
        return count;
    };
    // Five answers: the four notices plus the switch's terminating NOTIFY.
    ASSERT_TRUE(waitFor([&] { return notifiesAnswered() == 5; }));
    runFor(std::chrono::milliseconds(200));
    // The stopped watch publishes no end.
    EXPECT_EQ(watchLog_.heard.size(), 4u);
}

// The second watchLine comes after the first state is heard. It must give an unsubscribe on the
// first Call-ID, then a new subscription on a different Call-ID.
TEST_F(LineWatchPeer, AReusedWatchIdUnsubscribesTheFirstBeforeTheSecond) {
    registerWith("watch_switch.xml");
    backend_->watchLine("lamp-1", "line-1", target("ann"));
    ASSERT_TRUE(waitFor([&] { return watchLog_.heard.size() >= 1; }));
    backend_->watchLine("lamp-1", "line-1", target("ann"));
    ASSERT_TRUE(waitFor([&] { return subscribes().size() >= 3; }));
    const auto sentSubscribes = subscribes();
    ASSERT_EQ(sentSubscribes.size(), 3u);
    EXPECT_EQ(sentSubscribes[1], std::make_pair(sentSubscribes[0].first, true));
    EXPECT_NE(sentSubscribes[2].first, sentSubscribes[0].first);
    EXPECT_FALSE(sentSubscribes[2].second);
}

// The target "nobody" is refused with 404. This must be the only thing heard, even 200 ms later.
TEST_F(LineWatchPeer, ARefusedSubscriptionEndsTheWatchWithItsStatus) {
    registerWith("watch_switch.xml");
    backend_->watchLine("lamp-2", "line-1", target("nobody"));
    ASSERT_TRUE(waitFor([&] { return !watchLog_.heard.empty(); }));
    runFor(std::chrono::milliseconds(200));
    EXPECT_EQ(watchLog_.heard, (std::vector<std::string>{"lamp-2 failed 404"}));
}

// The account "line-9" does not exist. The watch must fail with status 0, no SUBSCRIBE must go
// out, and a warning must name the target and the account.
TEST_F(LineWatchPeer, AnUnknownAccountFailsWithNothingSent) {
    registerWith("watch_switch.xml");
    backend_->watchLine("lamp-3", "line-9", target("ann"));
    ASSERT_TRUE(waitFor([&] { return !watchLog_.heard.empty(); }));
    EXPECT_EQ(watchLog_.heard, (std::vector<std::string>{"lamp-3 failed 0"}));
    EXPECT_TRUE(sent("SUBSCRIBE ").empty());
    EXPECT_TRUE(log_.has("sip", core::LogLevel::warning, "cannot watch " + target("ann") + ": no account line-9"));
}

}  // namespace
}  // namespace kelvane::sip::testing
