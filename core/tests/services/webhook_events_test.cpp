/*
 * Tests the parts that build webhook requests: fillTemplate and the placeholder helpers,
 * webhookQuery and asOneLine, webhookFor, and WebhookNotifier. webhookFor turns WebhookSettings
 * and fields into one request or none. WebhookNotifier turns observed CallInfo changes into
 * call-started, call-state-changed and call-ended events. NotifierTest gives the notifier a
 * FixedScheduler as its steady clock, a callback that collects every request into sent, and a wall
 * clock read from the wall member, so every time-derived field has an exact expected value.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "kelvane/core/services/webhook_events.h"
#include "kelvane/core/services/webhook_notifier.h"
#include "kelvane/core/services/webhook_placeholders.h"

namespace kelvane::core {
namespace {

using namespace std::chrono_literals;

const WebhookFields kTwo{{"number", "100"}, {"name", "A B"}};

// Known placeholders are replaced by percent-encoded values (the space in "A B" becomes %20). An
// unknown name, an unclosed bracket and an empty "[]" stay as written. In "[[number]" only the
// inner pair is replaced, leaving the first '['.
TEST(WebhookText, FillTemplateCases) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"pop?n=[number]&who=[name]&z=[unknown]", "pop?n=100&who=A%20B&z=[unknown]"},
        {"x?n=[number]&tail=[name", "x?n=100&tail=[name"},
        {"x?[[number]", "x?[100"},
        {"[]", "[]"},
        {"plain", "plain"},
    };
    for (const auto& c : cases) EXPECT_EQ(fillTemplate(c.in, kTwo), c.out) << c.in;
}

// Unknown names are listed once each, in order of first use: the empty name from "[]" counts, [id]
// is known, and the unclosed "[foo" is skipped. The 17 known placeholders match the 17 keys of a
// notifier body.
TEST(WebhookText, PlaceholderNames) {
    EXPECT_EQ(renamedPlaceholders("a=[at]&d=[duration]"), "a=[event_ts]&d=[duration_s]");
    EXPECT_EQ(unknownPlaceholders("[id][foo][][foo"), (std::vector<std::string>{"foo", ""}));
    EXPECT_EQ(webhookPlaceholders().size(), 17u);
}

TEST(WebhookText, QueryEncodingAndOneLine) {
    // Values are percent-encoded byte by byte, so a non-ASCII letter gives two escapes, '+'
    // becomes %2B and '~' stays; pairs keep the given order.
    EXPECT_EQ(webhookQuery({{"name", "Zoë ~x"}, {"n", "+1"}}), "name=Zo%C3%AB%20~x&n=%2B1");
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"  a\r\nb  ", "ab"}, {" \t ", ""}, {"a\xE2\x80\xA8" "b\xC2\x85" "c\v\f", "abc"}, {"", ""}};
    // Surrounding blanks are trimmed and line breaks and the other escaped control and separator
    // characters are removed, so blank-only input gives empty text.
    for (const auto& c : cases) EXPECT_EQ(asOneLine(c.in), c.out) << c.in;
}

// POST sends the fields as a JSON object in the given order, with the token as the Authorization
// header. GET appends the fields to the URL with '?', or with '&' when a query exists, and adds no
// header for an empty token. Several cases give no request: an empty url with only a urlTemplate,
// a silenced event, or default settings.
TEST(WebhookText, RequestForSettings) {
    WebhookSettings on;
    on.enabled = true;
    on.url = "http://h/hook";
    const WebhookFields fields{{"event", "call-started"}, {"name", "A B"}};
    auto post = webhookFor(on, fields, "call-started", "tok");
    ASSERT_TRUE(post);
    EXPECT_EQ(post->body, R"({"event":"call-started","name":"A B"})");
    EXPECT_EQ(post->headers, (HeaderPairs{{"Authorization", "tok"}}));

    WebhookSettings get = on;
    get.method = HttpMethod::get;
    EXPECT_EQ(webhookFor(get, fields, "call-started", "")->url, "http://h/hook?event=call-started&name=A%20B");
    get.url = "http://h/hook?k=1";
    EXPECT_EQ(webhookFor(get, fields, "call-started", "")->url, "http://h/hook?k=1&event=call-started&name=A%20B");
    EXPECT_TRUE(webhookFor(get, fields, "call-started", "")->headers.empty());

    WebhookSettings noUrl = get;
    noUrl.url.clear();
    noUrl.urlTemplate = "http://h/[name]";
    EXPECT_FALSE(webhookFor(noUrl, fields, "call-started", ""));
    WebhookSettings silenced = on;
    silenced.silenced = {"call-ended"};
    EXPECT_FALSE(webhookFor(silenced, fields, "call-ended", ""));
    EXPECT_FALSE(webhookFor(WebhookSettings{}, fields, "call-started", ""));
}

// now() returns the settable at member, and scheduling does nothing, so only the clock reading
// affects the notifier.
class FixedScheduler : public IScheduler {
public:
    std::chrono::steady_clock::time_point now() const override { return at; }
    std::uint64_t scheduleAfter(std::chrono::milliseconds, std::function<void()>) override { return 0; }
    void cancel(std::uint64_t) override {}
    std::chrono::steady_clock::time_point at{std::chrono::seconds(1000)};
};

class NotifierTest : public ::testing::Test {
protected:
    // The notifier is declared last, so the scheduler, wall, sent and settings it uses already
    // exist when it is built; the constructor then enables webhooks to a fixed URL.
    NotifierTest() : notifier(scheduler, [this](WebhookRequest r) { sent.push_back(std::move(r)); }, [this] { return wall; }) {
        settings.enabled = true;
        settings.url = "http://127.0.0.1:1/hook";
        notifier.setSettings(settings);
    }
    nlohmann::json body(std::size_t i) const { return nlohmann::json::parse(sent.at(i).body); }
    static CallInfo call(const std::string& id, CallState state) {
        CallInfo c;
        c.id = id;
        c.uuid = "u-" + id;
        c.direction = CallDirection::incoming;
        c.remoteUri = "sip:200@example.org";
        c.state = state;
        return c;
    }

    FixedScheduler scheduler;
    std::chrono::system_clock::time_point wall{std::chrono::milliseconds(1700000000123)};
    std::vector<WebhookRequest> sent;
    WebhookSettings settings;
    WebhookNotifier notifier;
};

// Only a change of reported state sends an event: muting alone sends nothing, hold is reported as
// state "hold", and a repeated end is ignored. duration_s runs from connectedAt to the scheduler
// clock, 0 at start and 42 after the 42s step. number is the user part of the remote URI. event_ts
// is the wall clock in milliseconds as text.
TEST_F(NotifierTest, ACallGivesStartedChangesAndOneEnd) {
    notifier.setAddressLookup([](const std::string&) { return CallHistorian::AccountIdentity{"acc-1", "sip:me@x"}; });
    notifier.setSecretLookup([] { return std::string("s3cret"); });
    CallInfo c = call("k1", CallState::ringingIn);
    notifier.observe(c);
    c.state = CallState::active;
    c.connectedAt = scheduler.at;
    notifier.observe(c);
    c.muted = true;
    notifier.observe(c);  // same standing: nothing
    c.held = true;
    notifier.observe(c);
    scheduler.at += 42s;
    c.state = CallState::ended;
    notifier.observe(c);
    notifier.observe(c);  // the end only once

    ASSERT_EQ(sent.size(), 4u);
    const char* events[] = {"call-started", "call-state-changed", "call-state-changed", "call-ended"};
    const char* states[] = {"ringing-in", "active", "hold", "ended"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(body(i)["event"], events[i]);
        EXPECT_EQ(body(i)["state"], states[i]);
    }
    EXPECT_EQ(body(0)["event_ts"], "1700000000123");
    EXPECT_EQ(body(0)["number"], "200");
    EXPECT_EQ(body(0)["account_id"], "acc-1");
    EXPECT_EQ(body(0)["direction"], "in");
    EXPECT_EQ(body(0)["duration_s"], "0");
    EXPECT_EQ(body(3)["duration_s"], "42");
    EXPECT_EQ(body(0).size(), 17u);
    EXPECT_EQ(sent[0].headers, (HeaderPairs{{"Authorization", "s3cret"}}));
}

// The wall clock moves 1ms per call. After 257 distinct calls the earliest, c1000, is forgotten
// and starts again, while c1001 is still known and sends nothing.
TEST_F(NotifierTest, TheEarliestOf257CallsIsForgotten) {
    for (int i = 0; i < 257; ++i) {
        notifier.observe(call("c" + std::to_string(1000 + i), CallState::ringingIn));
        wall += 1ms;
    }
    ASSERT_EQ(sent.size(), 257u);
    notifier.observe(call("c1001", CallState::ringingIn));  // still known
    EXPECT_EQ(sent.size(), 257u);
    notifier.observe(call("c1000", CallState::ringingIn));  // forgotten, new again
    ASSERT_EQ(sent.size(), 258u);
    EXPECT_EQ(body(257)["event"], "call-started");
}

// Silencing suppresses both call events, but sendTestEvent still sends a call-started with name
// Test and number 0000; once webhooks are disabled it sends nothing.
TEST_F(NotifierTest, SilencedEventsAndTheTestEvent) {
    settings.silenced = {"call-ended", "call-started"};
    notifier.setSettings(settings);
    notifier.observe(call("k", CallState::ringingIn));
    notifier.observe(call("k", CallState::ended));
    EXPECT_TRUE(sent.empty());
    notifier.sendTestEvent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(body(0)["event"], "call-started");
    EXPECT_EQ(body(0)["name"], "Test");
    EXPECT_EQ(body(0)["number"], "0000");

    settings.enabled = false;
    notifier.setSettings(settings);
    notifier.sendTestEvent();
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(NotifierTest, GetCarriesTheFieldsInTheQuery) {
    settings.method = HttpMethod::get;
    notifier.setSettings(settings);
    notifier.observe(call("k", CallState::ringingIn));
    ASSERT_EQ(sent.size(), 1u);
    // rfind at position 0 checks that the URL starts with this prefix: event first, then id taken
    // from the call's uuid.
    EXPECT_EQ(sent[0].url.rfind("http://127.0.0.1:1/hook?event=call-started&id=u-k&", 0), 0u) << sent[0].url;
    EXPECT_TRUE(sent[0].body.empty());
}

}  // namespace
}  // namespace kelvane::core
