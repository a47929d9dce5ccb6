// The backend's registration, trace, switch listener and switch requests, end to end against sipp.
#include <gtest/gtest.h>
#include <cstdlib>

#include <fstream>

#include "kelvane/core/lines/accounts.h"
#include "kelvane/core/lines/credential_provider.h"
#include "kelvane/core/lines/sip_trace.h"
#include "kelvane/core/runtime/event_loop.h"
#include "kelvane/sip/backend/linphone_backend.h"
#include "kelvane/testkit/quiet_call_observer.h"
#include "pulse_server.h"
#include "sip_peer.h"

namespace kelvane::sip {
namespace {

using core::RegistrationOutcome;
using std::chrono::milliseconds;

struct OnePassword : core::ICredentialProvider {
    std::optional<std::string> password(const std::string& key) const override {
        if (key == "alice@127.0.0.1") return "secret1";
        return std::nullopt;
    }
};

// Outcomes are kept in arrival order, and the test indexes them by position.
struct Outcomes : core::ISipBackend::Observer {
    void onRegistrationOutcome(const std::string& id, const RegistrationOutcome& outcome) override {
        seen.emplace_back(id, outcome);
    }
    std::vector<std::pair<std::string, RegistrationOutcome>> seen;
};

// Records switch requests; the other call events are left to QuietCallObserver.
struct SwitchOrders : testkit::QuietCallObserver {
    void onSwitchRequest(const std::string& accountId, core::SwitchRequest request,
                         const std::string& callId) override {
        orders.push_back({accountId, request, callId});
    }
    struct Order {
        std::string accountId;
        core::SwitchRequest request;
        std::string callId;
    };
    std::vector<Order> orders;
};

// An empty DeviceWatch that the factory below returns, ignoring the callback it is given.
struct RegistrationBackendQuietWatch : DeviceWatch {};

class RegistrationBackend : public ::testing::Test {
protected:
    void SetUp() override {
        profile_ = testing::makeTempDir("kelvane-registration-backend");
        ::setenv("KELVANE_PROFILE", profile_.c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("KELVANE_PROFILE");
        std::error_code ignored;
        std::filesystem::remove_all(profile_, ignored);
    }

    template <typename Done>
    bool waitFor(Done done, int seconds = 15) {
        // Runs loop_ until done() holds or the seconds pass, returning runUntil's result.
        return testing::runUntil(loop_, done, seconds);
    }

    std::filesystem::path profile_;
    core::EventLoop loop_;
    OnePassword passwords_;
};

TEST_F(RegistrationBackend, RegistersTracesAndHearsTheSwitch) {
    const auto port = testing::freePort();
    // sipp reads users from this file; the alice;secret1 row matches OnePassword.
    std::ofstream(profile_ / "users.csv") << "SEQUENTIAL\nalice;secret1\n";
    testing::Peer registrar({"sipp", "-sf", testing::sippScenario("registrar_talk.xml").string(), "-i",
                             "127.0.0.1", "-p", std::to_string(port), "-inf",
                             (profile_ / "users.csv").string(), "-nostdin", "-nd"});
    // Registering before sipp listens on the UDP port would lose the first REGISTER.
    ASSERT_TRUE(testing::waitForListener("-lun", port));

    LinphoneOptions options;
    options.nullSoundDevice = true;
    LinphoneBackend backend(loop_, passwords_, options,
                            {[] { return MachineSound{}; },
                             [](std::function<void()>) -> std::unique_ptr<DeviceWatch> {
                                 return std::make_unique<RegistrationBackendQuietWatch>();
                             }});
    Outcomes outcomes;
    SwitchOrders orders;
    core::SipTrace trace(500, 4 * 1024 * 1024);
    std::vector<std::string> servers;
    backend.setObserver(&outcomes);
    backend.setCallObserver(&orders);
    backend.setTraceSink(&trace);
    backend.setSwitchListener([&](std::string server) { servers.push_back(std::move(server)); });

    core::AccountConfig line;
    line.id = "line-1";
    line.username = "alice";
    line.domain = "127.0.0.1";
    line.port = port;
    backend.requestRegistration(line);
    ASSERT_TRUE(waitFor([&] { return !outcomes.seen.empty(); }));
    // Even before start() the outcome is delivered through the loop, which is why the test has to
    // wait for it.
    EXPECT_EQ(outcomes.seen[0].second.reason, "SIP stack not started");

    ASSERT_TRUE(backend.start().started);
    backend.requestRegistration(line);
    // registrar_talk.xml follows the registration with a talk request, so the test waits for both
    // the second outcome and the switch order.
    ASSERT_TRUE(waitFor([&] { return outcomes.seen.size() >= 2 && !orders.orders.empty(); }));
    EXPECT_EQ(outcomes.seen[1],
              (std::pair<std::string, RegistrationOutcome>{
                  "line-1", {true, 200, core::TransportFailure::none, "OK", "Kelvane Test PBX 1.0"}}));
    ASSERT_EQ(orders.orders.size(), 1u);
    EXPECT_EQ(orders.orders[0].accountId, "line-1");
    EXPECT_EQ(orders.orders[0].request, core::SwitchRequest::talk);
    EXPECT_EQ(servers, std::vector<std::string>{"Kelvane Test PBX 1.0"});  // the 401 names none

    std::vector<std::string> summaries;
    // The first 8 characters are enough to tell each message apart. The last two are the switch's
    // NOTIFY and the answer to it.
    for (const auto& message : trace.messages()) summaries.push_back(message.summary.substr(0, 8));
    EXPECT_EQ(summaries, (std::vector<std::string>{"REGISTER", "401 Unau", "REGISTER", "200 OK (", "NOTIFY s",
                                                   "200 Ok ("}));

    backend.stop();
    // After stop() the backend is back to its not-started answer.
    backend.requestRegistration(line);
    ASSERT_TRUE(waitFor([&] { return outcomes.seen.size() >= 3; }));
    EXPECT_EQ(outcomes.seen[2].second.reason, "SIP stack not started");
}

}  // namespace
}  // namespace kelvane::sip
