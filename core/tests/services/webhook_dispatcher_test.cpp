/*
 * Tests WebhookDispatcher against ScriptedTransport, a fake that records each request URL, answers
 * with scripted results and can hold every send until the test releases it. Each test posts
 * requests, calls drain to wait for the worker, then reads tally, the recorded URLs, the
 * process-wide metrics counters and the log lines caught by LineCatcher. Holding the transport
 * pins one request in flight, so a test can fill the queue or destroy the dispatcher at a known
 * point.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

#include "kelvane/core/services/metrics.h"
#include "kelvane/core/services/webhook_dispatcher.h"
#include "line_catcher.h"

namespace kelvane::core {
namespace {

using namespace std::chrono_literals;

// Answers with scripted results in turn (then delivered); optionally holds each send until released.
class ScriptedTransport : public IWebhookTransport {
public:
    // Records the URL and signals before blocking on hold, so waitForSends can see a request that
    // is still held; once the script runs out, every send succeeds with status 200.
    WebhookResult send(const WebhookRequest& request) override {
        std::unique_lock lock(mutex);
        urls.push_back(request.url);
        changed.notify_all();
        changed.wait(lock, [this] { return !hold; });
        if (script.empty()) return {true, 200, ""};
        WebhookResult r = script.front();
        script.pop_front();
        return r;
    }
    void waitForSends(std::size_t n) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return urls.size() >= n; });
    }
    // Clears hold for the held send and for every later one, since nothing in the fake sets it
    // again.
    void release() {
        std::lock_guard lock(mutex);
        hold = false;
        changed.notify_all();
    }
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<WebhookResult> script;
    std::vector<std::string> urls;
    bool hold = false;
};

WebhookRequest to(std::string url) {
    WebhookRequest r;
    r.url = std::move(url);
    return r;
}

// Short waits between attempts so retries finish quickly; no jitter.
WebhookPolicy quick(std::uint64_t queued = 64) {
    // The 3 allows at most three sends per event, as the three-500 case shows; queued caps how
    // many events may wait, and the full-queue test lowers it to 4.
    return {queued, 3, {1ms, 4ms, 2.0, 0.0}};
}

class DispatcherTest : public ::testing::Test {
protected:
    // Routes info-level log lines into the catcher for lookup; the destructor detaches the sink so
    // the global logger stops writing into this test's catcher.
    DispatcherTest() : lines(std::make_shared<testing::LineCatcher>()) {
        Logger::instance().setLevel(LogLevel::info);
        Logger::instance().setSink(lines);
    }
    ~DispatcherTest() override { Logger::instance().setSink(nullptr); }
    std::shared_ptr<testing::LineCatcher> lines;
    ScriptedTransport transport;
};

// Each case scripts only the first answers, and later sends succeed: a 503 or a status 0 is
// retried and the second send delivers, a 404 fails after one send, and three 500s use up all
// three attempts.
TEST_F(DispatcherTest, RetriesWhatIsWorthIt) {
    struct Case {
        std::vector<WebhookResult> script;
        std::size_t sends;
        bool delivered;
    } cases[] = {
        {{{false, 503, "the endpoint answered 503"}}, 2, true},
        {{{false, 404, "the endpoint answered 404"}}, 1, false},
        {{{false, 0, "no answer"}}, 2, true},
        {{{false, 500, "e500"}, {false, 500, "e500"}, {false, 500, "e500"}}, 3, false},
    };
    for (const auto& c : cases) {
        ScriptedTransport scripted;
        scripted.script.assign(c.script.begin(), c.script.end());
        // The metrics counter is shared by the whole process, so only its growth during this case
        // is compared.
        const auto failedBefore = metrics::webhooksFailed().value();
        WebhookDispatcher dispatcher(scripted, quick(), [] { return 0.5; });
        EXPECT_TRUE(dispatcher.post(to("http://127.0.0.1:9/x")));
        ASSERT_TRUE(dispatcher.drain(10s));
        const auto t = dispatcher.tally();
        EXPECT_EQ(scripted.urls.size(), c.sends);
        EXPECT_EQ(t.delivered, c.delivered ? 1u : 0u);
        EXPECT_EQ(t.failed, c.delivered ? 0u : 1u);
        EXPECT_EQ(metrics::webhooksFailed().value() - failedBefore, c.delivered ? 0u : 1u);
    }
    EXPECT_TRUE(lines->find("not delivered to http://127.0.0.1:9/x: e500"));
}

// The logged address drops user info, query and fragment but keeps scheme, host, port and path; in
// the second check the '@' sits after '?', so it is cut off with the query rather than read as
// user info.
TEST_F(DispatcherTest, TheFailureLineShowsNoQueryNorUserInfo) {
    transport.script = {{false, 404, ""}};
    {
        WebhookDispatcher dispatcher(transport, quick(), nullptr);
        dispatcher.post(to("https://user:pw@hook.example:8443/p/q?number=200&name=Ann#frag"));
        ASSERT_TRUE(dispatcher.drain(10s));
    }
    EXPECT_TRUE(lines->find("not delivered to https://hook.example:8443/p/q: 404"));
    EXPECT_EQ(addressForLog("http://h?x@y"), "http://h");
}

// With r0 held in flight, r1 to r4 fill the four waiting places; r5 pushes out r1 and r6 pushes
// out r2, and each of those posts returns false though its own event is queued, giving 7 posted, 4
// queued and 2 dropped.
TEST_F(DispatcherTest, AFullQueueDropsTheOldestWaitingNotTheOneInFlight) {
    transport.hold = true;
    const auto droppedBefore = metrics::webhooksDropped().value();
    WebhookDispatcher dispatcher(transport, quick(4), nullptr);
    dispatcher.post(to("r0"));
    transport.waitForSends(1);  // r0 is in flight
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(dispatcher.post(to("r" + std::to_string(i))));
    EXPECT_FALSE(dispatcher.post(to("r5")));
    EXPECT_FALSE(dispatcher.post(to("r6")));
    auto t = dispatcher.tally();
    EXPECT_EQ(t.dropped, 2u);
    EXPECT_EQ(t.queued, 4u);
    EXPECT_EQ(t.posted, 7u);
    EXPECT_EQ(metrics::webhooksDropped().value() - droppedBefore, 2u);
    std::size_t warnings = 0;
    for (const auto& line : lines->lines)
        if (line.message == "the webhook queue was full, so the oldest waiting event was dropped") {
            ++warnings;
            EXPECT_EQ(line.attributes, (decltype(line.attributes){{"dropped", "1"}}));
        }
    EXPECT_EQ(warnings, 1u);  // only the first drop after the queue had room

    transport.release();
    ASSERT_TRUE(dispatcher.drain(10s));
    // After release the worker sends r0, then the surviving events in posting order.
    EXPECT_EQ(transport.urls, (std::vector<std::string>{"r0", "r3", "r4", "r5", "r6"}));
    EXPECT_EQ(dispatcher.tally().delivered, 5u);
}

// The 503 on the first request starts a one-hour wait. Destroying the dispatcher ends that wait
// without a second send. It logs b and c as unsent with events=2 and logs the first request's
// failure with its last error.
TEST_F(DispatcherTest, DestructionDuringAWaitReturnsAtOnce) {
    transport.script = {{false, 503, "busy"}};
    {
        WebhookDispatcher dispatcher(transport, {64, 3, {1h, 1h, 2.0, 0.0}}, nullptr);
        transport.hold = true;
        dispatcher.post(to("http://127.0.0.1:9/a"));
        transport.waitForSends(1);
        dispatcher.post(to("b"));
        dispatcher.post(to("c"));
        transport.release();
        // The worker now waits an hour before its second attempt; destruction must cut that short.
    }
    EXPECT_EQ(transport.urls.size(), 1u);
    const auto line = lines->find("events still queued when the phone closed were not sent");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->attributes, (decltype(line->attributes){{"events", "2"}}));
    EXPECT_TRUE(lines->find("not delivered to http://127.0.0.1:9/a: busy"));
}

// drain(0ms) answers at once: true when nothing is pending, false while a held send is
// outstanding.
TEST_F(DispatcherTest, DrainZeroDoesNotWait) {
    WebhookDispatcher dispatcher(transport, quick(), nullptr);
    EXPECT_TRUE(dispatcher.drain(0ms));
    transport.hold = true;
    dispatcher.post(to("x"));
    EXPECT_FALSE(dispatcher.drain(0ms));
    transport.release();
    EXPECT_TRUE(dispatcher.drain(10s));
}

}  // namespace
}  // namespace kelvane::core
