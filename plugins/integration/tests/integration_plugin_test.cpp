// The integration plugin in a real container after a storage stand-in, its webhooks delivered to a small
// Python receiver on 127.0.0.1 and its API served to curl.
#include "kelvane/plugins/integration/integration_plugin.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "kelvane/container/host.h"
#include "kelvane/testkit/child_process.h"
#include "kelvane/testkit/webhook_receiver.h"
#include "test_folder.h"

namespace kelvane::plugins::integration {
namespace {

// Stands in for the storage plugin the program adds first.
class StorageStandIn final : public container::IPlugin {
public:
    // Accepts every initialize and offers nothing, so only integration's own offers can fail the
    // start.
    bool initialize(container::PluginContext&, std::string&) override { return true; }
};

// Only id and name are set; every other manifest field keeps its default.
container::Manifest standInManifest() {
    container::Manifest manifest;
    manifest.id = "storage";
    manifest.name = "Storage";
    return manifest;
}

class HostWithIntegration : public ::testing::Test {
protected:
    // Added in the program's order, storage first. AddProblem::none means each manifest was
    // accepted.
    void SetUp() override {
        ASSERT_EQ(host.add(standInManifest(), &storage), container::AddProblem::none);
        ASSERT_EQ(host.add(integrationManifest(), &plugin), container::AddProblem::none);
    }

    // Looked up afresh each time, so after a deactivate and activate it answers with what is
    // offered then.
    IOutboundEvents* events() { return host.services().find<IOutboundEvents>("integration.events", {}); }

    StorageStandIn storage;
    // Declared before host, so host is destroyed first and plugin and storage outlive it.
    IntegrationPlugin plugin{[] { return std::string("t0ken"); }};
    container::Host host{nullptr};
};

TEST(IntegrationManifest, DescribesTheIntegrationAtTheProgramVersion) {
    const container::Manifest manifest = integrationManifest();
    EXPECT_EQ(manifest.id, "integration");
    // Follows the version core::versionString reports.
    EXPECT_EQ(manifest.version, (container::Version{1, 1, 7}));
    EXPECT_EQ(manifest.name, "Integration");
    EXPECT_EQ(manifest.summary, "The local API, and telling another system about calls");
    EXPECT_TRUE(manifest.requires_.empty());
    EXPECT_TRUE(manifest.suggests.empty());
    EXPECT_FALSE(manifest.required);
    EXPECT_TRUE(manifest.ui);
    // Text that does not parse falls back to a default Version.
    EXPECT_EQ(integrationManifest("nonsense").version, container::Version{});
}

TEST_F(HostWithIntegration, OffersBothServicesAtOneZeroZero) {
    ASSERT_TRUE(host.start().clean());
    // The registry hands back the plugin's own router and sender, the same addresses.
    EXPECT_EQ(host.services().find<core::ApiRouter>("integration.routes", {}), &plugin.api().router());
    EXPECT_EQ(events(), &plugin.outbound());
    int ours = 0;
    // Counts the offers owned by "integration": exactly two, each at 1.0.0.
    for (const auto& offer : host.services().offered()) {
        if (offer.owner != "integration") continue;
        ++ours;
        EXPECT_EQ(container::toString(offer.version), "1.0.0") << offer.name;
    }
    EXPECT_EQ(ours, 2);
    host.leave();
}

TEST(IntegrationPlugin, RoutesTakenRefusesAndOffersNoEvents) {
    container::EventBus bus;
    container::ServiceRegistry registry;
    core::ApiRouter other;
    // The routes name is already taken by another owner before the plugin starts.
    ASSERT_TRUE(registry.offer<core::ApiRouter>("integration.routes", {1, 0, 0}, "elsewhere", &other));
    container::PluginContext context{integrationManifest(), bus, registry, nullptr};
    // A null token function stands for no token configured.
    IntegrationPlugin plugin(nullptr);
    std::string error;
    EXPECT_FALSE(plugin.initialize(context, error));
    EXPECT_EQ(error, "something else already offers integration.routes");
    // initialize returned at the routes refusal, so the events offer was never made.
    EXPECT_EQ(registry.find<IOutboundEvents>("integration.events", {}), nullptr);
}

TEST(IntegrationOutbound, DeclaresEachNameOnceInOrder) {
    IntegrationPlugin plugin(nullptr);
    auto& events = plugin.outbound();
    events.declare("call-started");
    events.declare("call-ended");
    // A repeated name and an empty one change nothing, and the order stays as first declared.
    events.declare("call-started");
    events.declare("");
    events.declare("call-state-changed");
    EXPECT_EQ(events.declared(), (std::vector<std::string>{"call-started", "call-ended", "call-state-changed"}));
}

TEST(IntegrationOutbound, WantsWhatTheSettingsLetThrough) {
    struct Case {
        bool enabled;
        std::string url;
        std::vector<std::string> silenced;
        std::string event;
        bool wanted;
    };
    const std::vector<Case> cases{
        {true, "http://127.0.0.1:9/hook", {}, "call-started", true},
        {true, "http://127.0.0.1:9/hook", {"call-ended"}, "call-ended", false},
        {true, "http://127.0.0.1:9/hook", {"call-ended"}, "call-started", true},
        {true, "http://127.0.0.1:9/hook", {"call-ended"}, "call-ende", true},  // exact names only
        {true, "", {}, "call-started", false},
        {false, "http://127.0.0.1:9/hook", {}, "call-started", false},
    };
    // One plugin is reused for every case. Each applyWebhooks replaces the settings whole, so no
    // earlier case leaks into the next.
    IntegrationPlugin plugin(nullptr);
    for (const auto& c : cases) {
        core::WebhookSettings settings;
        settings.enabled = c.enabled;
        settings.url = c.url;
        settings.silenced = c.silenced;
        plugin.applyWebhooks(settings);
        EXPECT_EQ(plugin.outbound().wanted(c.event), c.wanted) << c.url << " " << c.event;
    }
}

// Puts a secret value in its own header only, so the test can look for it everywhere else the
// receiver saw.
core::WebhookRequest requestTo(const std::string& url, const std::string& body) {
    core::WebhookRequest request;
    request.url = url;
    request.headers = {{"X-Hook-Secret", "hush-42"}};
    request.body = body;
    return request;
}

class IntegrationPluginPeer : public HostWithIntegration {
protected:
    TestFolder folder;
};

TEST_F(IntegrationPluginPeer, DeliversThePostedRequestWithItsSecretOnlyInItsHeader) {
    testkit::WebhookReceiver receiver(folder.path());
    ASSERT_TRUE(receiver.listening());
    ASSERT_TRUE(host.start().clean());
    // Posted straight after start; the dispatcher kept by initialize's start delivers it.
    events()->post(requestTo(receiver.url("/hooks/calls"), R"({"event":"call-started"})"));
    ASSERT_TRUE(receiver.waitFor(1));
    const auto got = receiver.requests().at(0);
    EXPECT_EQ(got["method"], "POST");
    EXPECT_EQ(got["target"], "/hooks/calls");
    EXPECT_EQ(got["headers"]["X-Hook-Secret"], "hush-42");
    // The request set no Content-Type, yet the receiver saw application/json.
    EXPECT_EQ(got["headers"]["Content-Type"], "application/json");
    EXPECT_EQ(got["body"], R"({"event":"call-started"})");
    // The secret travels in its own header and nowhere else.
    std::string elsewhere = got["target"].get<std::string>() + got["body"].get<std::string>();
    // Joins every header name and value except the secret's own, so a single search covers them
    // all.
    for (const auto& [name, value] : got["headers"].items())
        if (name != "X-Hook-Secret") elsewhere += name + value.get<std::string>();
    EXPECT_EQ(elsewhere.find("hush-42"), std::string::npos);
    host.leave();
}

TEST_F(IntegrationPluginPeer, DropsWhatIsPostedAfterLeavingAndDeliversAfterStartingAgain) {
    testkit::WebhookReceiver receiver(folder.path());
    ASSERT_TRUE(receiver.listening());
    ASSERT_TRUE(host.start().clean());
    // Kept across the deactivation: it still names outbound_, whose post then finds no dispatcher
    // and drops the request.
    IOutboundEvents* sender = events();
    ASSERT_NE(sender, nullptr);
    ASSERT_TRUE(host.deactivate("integration").refusal.empty());
    sender->post(requestTo(receiver.url("/dropped"), "{}"));
    // Activation runs initialize again, whose start makes a new dispatcher for the next post.
    ASSERT_TRUE(host.activate("integration").refusal.empty());
    events()->post(requestTo(receiver.url("/delivered"), "{}"));
    ASSERT_TRUE(receiver.waitFor(1));
    plugin.leaving();  // waits for the send under way
    const auto got = receiver.requests();
    // Exactly one arrived: the post made while deactivated never reached the receiver.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]["target"], "/delivered");
    host.leave();
}

// 0 when curl printed nothing. curl prints 000 when nothing answered, which stoi also reads as 0.
int curlStatus(std::uint16_t port) {
    const std::string out = commandOutput("curl -s -o /dev/null -w '%{http_code}' http://127.0.0.1:" +
                                          std::to_string(port) + "/ 2>/dev/null");
    return out.empty() ? 0 : std::stoi(out);
}

TEST_F(HostWithIntegration, ServesTheHelpPageUntilLeaving) {
    ASSERT_TRUE(host.start().clean());
    const std::uint16_t port = testkit::freePort();
    // The server starts here, through applyApi, on a port the test picked.
    plugin.applyApi(core::ApiSettings{.enabled = true, .port = port, .disabled = {}});
    ASSERT_EQ(plugin.api().port(), port);
    EXPECT_EQ(curlStatus(port), 200);
    // leave reaches leaving, which applies default settings and stops the server, so port() reads
    // 0 and curl finds no listener.
    host.leave();
    EXPECT_EQ(plugin.api().port(), 0);
    EXPECT_EQ(curlStatus(port), 0);
}

}  // namespace
}  // namespace kelvane::plugins::integration
