// The webhook dispatcher over the real transport, delivering to a Python receiver on 127.0.0.1.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/services/metrics.h"
#include "kelvane/core/services/webhook_dispatcher.h"
#include "kelvane/core/services/webhook_events.h"
#include "kelvane/core/services/webhook_placeholders.h"
#include "kelvane/http/transports/httplib_webhook_transport.h"
#include "kelvane/testkit/webhook_receiver.h"
#include "log_lines.h"
#include "test_folder.h"

namespace kelvane::http {
namespace {

using namespace std::chrono_literals;
using core::HttpMethod;
using core::WebhookDispatcher;
using core::WebhookPolicy;
using core::WebhookSettings;
using testkit::WebhookReceiver;

// The secret may appear only in the X-Hook-Token header. Tests search the target, the body, the
// other headers and the log for it.
constexpr const char* kWebhookDispatcherSecret = "hush-1234-secret";
// Searched for in the log to show the caller's number is kept out.
constexpr const char* kNumber = "4930123456";

// The fields of an answered incoming call from a caller whose name has a blank.
core::WebhookFields sampleFields() {
    core::CallInfo call;
    call.id = "k7";
    call.uuid = "3f0c9a0e-0d47-4a8e-9d1f-5b2f6c7d8e9a";
    call.direction = core::CallDirection::incoming;
    call.state = core::CallState::active;
    call.remoteName = "Ann Lee";
    call.remoteUri = std::string("sip:") + kNumber + "@example.test";
    core::WebhookContext context;
    context.accountId = "office";
    context.account = "sip:desk@example.test";
    context.name = "Ann Lee";
    // A fixed instant, so sampleFields gives equal values on every call. The GET test relies on
    // this when it rebuilds the expected query.
    context.at = std::chrono::system_clock::time_point(std::chrono::seconds(1765800000));
    return core::webhookFields(call, "call-started", context);
}

WebhookSettings settingsFor(const std::string& url, HttpMethod method) {
    WebhookSettings settings;
    settings.enabled = true;
    settings.url = url;
    settings.method = method;
    settings.headerName = "X-Hook-Token";
    return settings;
}

core::WebhookRequest requestFor(const std::string& url, HttpMethod method) {
    return *core::webhookFor(settingsFor(url, method), sampleFields(), "call-started", kWebhookDispatcherSecret);
}

// Production waits between attempts are seconds; these keep the retry quick.
WebhookPolicy quick() { return {64, 3, {10ms, 40ms, 2.0, 0.0}}; }

// receiver is declared after folder because it is built from folder's path, and member
// initialisers run in declaration order.
class WebhookDispatcherPeer : public ::testing::Test {
protected:
    TestFolder folder;
    WebhookReceiver receiver{folder.path()};
    HttplibTransport transport{std::chrono::seconds(5)};
};

// The dispatcher lives inside the block, so it is gone before the receiver's records are read.
TEST_F(WebhookDispatcherPeer, PostsTheSeventeenFieldsSortedAndCompactWithTheSecretInItsHeaderOnly) {
    ASSERT_TRUE(receiver.listening());
    {
        WebhookDispatcher dispatcher(transport, quick(), nullptr);
        EXPECT_TRUE(dispatcher.post(requestFor(receiver.url("/hooks/calls"), HttpMethod::post)));
        // The tally is read only after drain has returned true.
        ASSERT_TRUE(dispatcher.drain(10s));
        EXPECT_EQ(dispatcher.tally().delivered, 1u);
    }
    const auto got = receiver.requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]["method"], "POST");
    EXPECT_EQ(got[0]["target"], "/hooks/calls");
    EXPECT_EQ(got[0]["headers"]["X-Hook-Token"], kWebhookDispatcherSecret);

    const std::string body = got[0]["body"];
    const auto fields = nlohmann::ordered_json::parse(body);
    std::vector<std::string> names;
    // ordered_json keeps keys in the order they appear in the body, so names shows the order the
    // dispatcher sent.
    for (const auto& [name, value] : fields.items()) {
        names.push_back(name);
        EXPECT_TRUE(value.is_string()) << name;
    }
    std::vector<std::string> expected(core::webhookPlaceholders().begin(), core::webhookPlaceholders().end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);  // all seventeen, in ascending order
    EXPECT_EQ(body, fields.dump());  // compact: no blank anywhere but inside values
    EXPECT_EQ(fields["name"], "Ann Lee");
    EXPECT_EQ(fields["direction"], "in");

    // Gathers the target, the body and every header except the token. Finding the secret anywhere
    // in there fails the test.
    std::string elsewhere = got[0]["target"].get<std::string>() + body;
    for (const auto& [name, value] : got[0]["headers"].items())
        if (name != "X-Hook-Token") elsewhere += name + value.get<std::string>();
    EXPECT_EQ(elsewhere.find(kWebhookDispatcherSecret), std::string::npos);
}

TEST_F(WebhookDispatcherPeer, GetsWithTheFieldsAsAQueryInFieldOrder) {
    ASSERT_TRUE(receiver.listening());
    {
        WebhookDispatcher dispatcher(transport, quick(), nullptr);
        // An address that already has a query gets the fields after "&".
        dispatcher.post(requestFor(receiver.url("/hooks?from=phone"), HttpMethod::get));
        dispatcher.post(requestFor(receiver.url("/hooks"), HttpMethod::get));
        ASSERT_TRUE(dispatcher.drain(10s));
    }
    const auto got = receiver.requests();
    ASSERT_EQ(got.size(), 2u);
    const std::string query = core::webhookQuery(sampleFields());
    EXPECT_EQ(got[0]["target"], "/hooks?from=phone&" + query);
    EXPECT_EQ(got[1]["target"], "/hooks?" + query);
    EXPECT_EQ(got[1]["method"], "GET");
    EXPECT_EQ(got[1]["body"], "");
    EXPECT_EQ(got[1]["headers"]["X-Hook-Token"], kWebhookDispatcherSecret);

    const std::string target = got[1]["target"];
    EXPECT_NE(target.find("name=Ann%20Lee"), std::string::npos) << target;
    // Each placeholder must be found after the previous one, which shows the query keeps field
    // order instead of sorting.
    std::size_t at = 0;
    for (const std::string_view name : core::webhookPlaceholders()) {
        const std::size_t found = target.find(std::string(name) + "=", at);
        ASSERT_NE(found, std::string::npos) << name;
        at = found + name.size();
    }
}

// /busy-once must be asked twice and /moved only once. The log line must keep the address without
// its query and must leave out the secret, the number and the name.
TEST_F(WebhookDispatcherPeer, AnswerOf503IsTriedAgainAndA302FailsUnfollowedWithAShortLogLine) {
    ASSERT_TRUE(receiver.listening());
    core::Logger::instance().setLevel(core::LogLevel::info);
    core::Logger::instance().setSink(std::make_shared<core::FileLogSink>(folder / "phone.log"));
    core::WebhookDispatcher::Tally tally;
    {
        WebhookDispatcher dispatcher(transport, quick(), nullptr);
        dispatcher.post(requestFor(receiver.url("/busy-once"), HttpMethod::post));
        dispatcher.post(requestFor(receiver.url("/moved"), HttpMethod::get));
        ASSERT_TRUE(dispatcher.drain(10s));
        tally = dispatcher.tally();
    }
    core::Logger::instance().setSink(nullptr);
    EXPECT_EQ(tally.delivered, 1u);
    EXPECT_EQ(tally.failed, 1u);

    std::vector<std::string> targets;
    // Only the first ten characters are compared, so the long query after /moved is cut short.
    for (const auto& request : receiver.requests()) targets.push_back(request["target"].get<std::string>().substr(0, 10));
    EXPECT_EQ(targets, (std::vector<std::string>{"/busy-once", "/busy-once", "/moved?eve"}));  // nothing at /elsewhere

    const std::string log = readText(folder / "phone.log");
    EXPECT_NE(log.find("not delivered to " + receiver.url("/moved") + ": the endpoint answered 302"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find(kWebhookDispatcherSecret), std::string::npos) << log;
    EXPECT_EQ(log.find(kNumber), std::string::npos) << log;
    EXPECT_EQ(log.find("Ann"), std::string::npos) << log;
    // No question mark anywhere in the log shows that no query string was written.
    EXPECT_EQ(log.find("?"), std::string::npos) << log;
}

TEST_F(WebhookDispatcherPeer, AHangingReceiverNeverHoldsUpPostingAndDropsAreCountedAndLoggedOnce) {
    ASSERT_TRUE(receiver.listening());
    testing::LogLines lines;
    // The counter is shared across the process, so the test checks only its change.
    const auto droppedBefore = core::metrics::webhooksDropped().value();
    // A three-second timeout keeps the one hanging send short.
    HttplibTransport slow(std::chrono::seconds(3));
    std::size_t refused = 0;
    {
        WebhookDispatcher dispatcher(slow, quick(), nullptr);
        dispatcher.post(requestFor(receiver.url("/hang"), HttpMethod::post));
        // Waiting until the first request arrives means it has left the queue. Of the next 99
        // posts, 64 fill the queue and each of the other 35 drops the oldest waiting event.
        ASSERT_TRUE(receiver.waitFor(1));  // the first is in flight
        for (int i = 1; i < 100; ++i)
            if (!dispatcher.post(requestFor(receiver.url("/hang"), HttpMethod::post))) ++refused;
        // Every post has returned and the first send has neither failed nor timed out yet.
        const auto tally = dispatcher.tally();
        EXPECT_EQ(tally.failed, 0u);
        EXPECT_EQ(tally.delivered, 0u);
        EXPECT_EQ(tally.posted, 100u);
        EXPECT_EQ(tally.queued, 64u);
        EXPECT_EQ(tally.dropped, 100u - 64u - 1u);
    }  // waits for the one send under way, which times out
    EXPECT_EQ(refused, 100u - 64u - 1u);
    EXPECT_EQ(core::metrics::webhooksDropped().value() - droppedBefore, 100u - 64u - 1u);
    EXPECT_EQ(receiver.requests().size(), 1u);

    // The warning must appear once even though 35 events were dropped, and its attributes carry a
    // dropped count of 1.
    const auto warnings = lines.containing("the webhook queue was full");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].level, core::LogLevel::warning);
    EXPECT_EQ(warnings[0].source, "webhook");
    EXPECT_EQ(warnings[0].message, "the webhook queue was full, so the oldest waiting event was dropped");
    EXPECT_EQ(warnings[0].attributes, (std::vector<std::pair<std::string, std::string>>{{"dropped", "1"}}));
    // Closing the dispatcher with events still queued must be logged at info level.
    EXPECT_TRUE(lines.has(core::LogLevel::info, "webhook", "events still queued when the phone closed were not sent"));
}

}  // namespace
}  // namespace kelvane::http
