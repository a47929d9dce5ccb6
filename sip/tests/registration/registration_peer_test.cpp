// Registration, the SIP trace, TLS trust and the switch's requests against real peers on 127.0.0.1:
// sipp as registrar (and as a stranger), openssl s_server as a TLS registrar.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "kelvane/core/lines/accounts.h"
#include "kelvane/core/lines/sip_trace.h"
#include "kelvane/core/runtime/event_loop.h"
#include "kelvane/sip/backend/linphone_stack.h"
#include "digest_registrar.h"
#include "log_capture.h"
#include "pulse_server.h"
#include "registration/registration_accounts.h"
#include "registration/switch_notify.h"
#include "sip_peer.h"
#include "backend/linphone_stack_core.h"
#include "trace/trace_tap.h"

namespace kelvane::sip {
namespace {

using core::RegistrationOutcome;
using core::TransportFailure;
using std::chrono::milliseconds;
using testing::freePort;
using testing::LogCapture;
using testing::Peer;
using testing::sippScenario;
using testing::waitForListener;

// Looks keys up in kept; an unknown key gets no password.
class Passwords : public core::ICredentialProvider {
public:
    std::optional<std::string> password(const std::string& key) const override {
        const auto found = kept.find(key);
        if (found == kept.end()) return std::nullopt;
        return found->second;
    }
    std::map<std::string, std::string> kept;
};

struct SwitchOrder {
    std::string accountId;
    core::SwitchRequest request;
    std::string sipCallId;
};

// Nothing reaches the wire here. Registration is refused as unreachable, unregistering an unknown
// id reports "not registered", and forgetting an unknown id reports nothing, hence two outcomes.
TEST(StackAccounts, BeforeTheStackRunsEveryRequestIsAnsweredAtOnce) {
    core::EventLoop loop;
    const auto files = testing::makeTempDir("kelvane-accounts") / "linphone";
    LinphoneStack stack(loop, LinphoneOptions{}, files);
    TraceReader reader;
    ConnectVerdicts verdicts;
    std::vector<std::pair<std::string, RegistrationOutcome>> outcomes;
    // No password provider is given; nothing here needs one.
    StackAccounts accounts(loop, stack, nullptr, reader, verdicts,
                           [&](const std::string& id, const RegistrationOutcome& outcome) {
                               outcomes.emplace_back(id, outcome);
                           });
    core::AccountConfig line;
    line.id = "line-1";
    accounts.requestRegistration(line);
    accounts.requestUnregistration("line-2");
    accounts.forgetAccount("line-3");
    EXPECT_TRUE(outcomes.empty());  // posted, never called back from inside the request
    // 50 ms of loop time runs the posted callbacks.
    loop.runFor(milliseconds(50));
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[0],
              (std::pair<std::string, RegistrationOutcome>{
                  "line-1", {false, 0, TransportFailure::unreachable, "SIP stack not started", ""}}));
    EXPECT_EQ(outcomes[1], (std::pair<std::string, RegistrationOutcome>{
                               "line-2", {false, 0, TransportFailure::none, "not registered", ""}}));
    // A refused registration does not keep the account.
    EXPECT_FALSE(accounts.has("line-1"));
    std::error_code ignored;
    // files is the linphone subdirectory, so its parent is the whole temporary directory.
    std::filesystem::remove_all(files.parent_path(), ignored);
}

class RegistrationPeer : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testing::makeTempDir("kelvane-registration");
        LinphoneOptions options;
        options.nullSoundDevice = true;
        options.logLevel = 2;  // the trace must not depend on the log level
        stack_ = std::make_unique<LinphoneStack>(loop_, options, dir_ / "linphone");
        // The tap is installed and given the trace sink before start(), so the trace holds every
        // message from the first one.
        tap_.install();
        tap_.reader().setSink(&trace_);
        ASSERT_TRUE(stack_->start().started);
        accounts_ = std::make_unique<StackAccounts>(
            loop_, *stack_, &passwords_, tap_.reader(), tap_.verdicts(),
            [this](const std::string& id, const RegistrationOutcome& outcome) {
                outcomes_.emplace_back(id, outcome);
            });
        switches_ = std::make_unique<SwitchNotifies>(
            loop_, *stack_, tap_.reader(), [this] { return accounts_->switchLines(); },
            [this](const std::string& id, core::SwitchRequest request, const std::string& callId) {
                orders_.push_back({id, request, callId});
            });
        switches_->attach();
        accounts_->attach();
    }

    // Teardown runs in reverse order of setup. Accounts are cleared and detached, then 100 ms of
    // loop time lets posted work finish while the stack is still running, and the tap comes out
    // last.
    void TearDown() override {
        switches_->detach();
        accounts_->clear();
        accounts_->detach();
        loop_.runFor(milliseconds(100));
        stack_->stop();
        tap_.remove();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    // Each call also re-stores secret1 under the line's credential name, so a test that wants
    // another password must set it after calling this.
    core::AccountConfig account(std::uint16_t port, core::SipTransport transport = core::SipTransport::udp) {
        core::AccountConfig made;
        made.id = "line-1";
        made.username = "alice";
        made.domain = "127.0.0.1";
        made.port = port;
        made.transport = transport;
        made.expirySeconds = std::chrono::seconds(60);
        passwords_.kept[core::credentialName(made)] = "secret1";
        return made;
    }

    // Starts sipp as a server on `port` with the scenario and the user "alice" / "secret1".
    std::unique_ptr<Peer> registrar(const std::string& scenario, std::uint16_t port, bool tcp = false) {
        // Every call rewrites the same users.csv.
        const auto users = dir_ / "users.csv";
        std::ofstream(users) << "SEQUENTIAL\nalice;secret1\n";
        auto peer = std::make_unique<Peer>(std::vector<std::string>{
            "sipp", "-sf", sippScenario(scenario).string(), "-i", "127.0.0.1", "-p", std::to_string(port),
            "-t", tcp ? "t1" : "u1", "-inf", users.string(), "-nostdin", "-nd"});
        // EXPECT rather than ASSERT because this helper returns a value.
        EXPECT_TRUE(peer->started());
        EXPECT_TRUE(waitForListener(tcp ? "-ltn" : "-lun", port));
        return peer;
    }

    template <typename Done>
    bool waitFor(Done done, int seconds = 15) {
        return testing::runUntil(loop_, done, seconds);
    }

    void runFor(milliseconds time) { testing::runLoopFor(loop_, time); }

    // Messages of one direction, in trace order.
    std::vector<std::string> summaries(core::SipDirection direction) const {
        std::vector<std::string> out;
        for (const auto& message : trace_.messages()) {
            if (message.direction == direction) out.push_back(message.summary);
        }
        return out;
    }

    std::filesystem::path dir_;
    core::EventLoop loop_;
    Passwords passwords_;
    TraceTap tap_;
    core::SipTrace trace_{500, 4 * 1024 * 1024};
    std::unique_ptr<LinphoneStack> stack_;
    std::unique_ptr<StackAccounts> accounts_;
    std::unique_ptr<SwitchNotifies> switches_;
    std::vector<std::pair<std::string, RegistrationOutcome>> outcomes_;
    std::vector<SwitchOrder> orders_;
};

TEST_F(RegistrationPeer, RegistersRefreshesAndUnregistersWithTheTraceInOrder) {
    const auto port = freePort();
    const auto peer = registrar("registrar.xml", port);
    accounts_->requestRegistration(account(port));
    ASSERT_TRUE(waitFor([&] { return !outcomes_.empty(); }));
    EXPECT_EQ(outcomes_[0].first, "line-1");
    EXPECT_EQ(outcomes_[0].second,
              (RegistrationOutcome{true, 200, TransportFailure::none, "OK", "Kelvane Test PBX 1.0"}));

    // A repeated request for the same line counts as the refresh.
    accounts_->requestRegistration(account(port));  // the engine's refresh
    ASSERT_TRUE(waitFor([&] { return outcomes_.size() >= 2; }));
    EXPECT_TRUE(outcomes_[1].second.registered);

    accounts_->addressesChanged();  // the machine moved: registered again
    ASSERT_TRUE(waitFor([&] { return outcomes_.size() >= 3; }));
    EXPECT_TRUE(outcomes_[2].second.registered);

    // Unregistering reports registered false, still with status 200.
    accounts_->requestUnregistration("line-1");
    ASSERT_TRUE(waitFor([&] { return outcomes_.size() >= 4; }));
    EXPECT_EQ(outcomes_[3].second,
              (RegistrationOutcome{false, 200, TransportFailure::none, "OK", "Kelvane Test PBX 1.0"}));

    // Every REGISTER and every answer, in order, whole, and the credentials masked.
    const std::vector<std::string> sent = summaries(core::SipDirection::out);
    const std::vector<std::string> got = summaries(core::SipDirection::in);
    // At least 5 REGISTERs: the first, unauthenticated one is challenged, then 4 authorised ones
    // follow for register, refresh, re-register and unregister. Only the first answer is a 401, so
    // the later REGISTERs are not challenged again.
    ASSERT_GE(sent.size(), 5u);
    for (const auto& summary : sent) EXPECT_TRUE(summary.starts_with("REGISTER sip:127.0.0.1")) << summary;
    ASSERT_EQ(got.size(), sent.size());
    EXPECT_EQ(got.front(), "401 Unauthorized (REGISTER)");
    for (std::size_t i = 1; i < got.size(); ++i) EXPECT_EQ(got[i], "200 OK (REGISTER)");
    const auto messages = trace_.messages();
    // Strict alternation shows each request is followed by its own answer; the local address
    // carries the stack's bound port.
    for (std::size_t i = 0; i < messages.size(); ++i) {
        EXPECT_EQ(messages[i].direction, i % 2 == 0 ? core::SipDirection::out : core::SipDirection::in);
        EXPECT_EQ(messages[i].transport, "UDP");
        EXPECT_EQ(messages[i].remoteAddress, "127.0.0.1:" + std::to_string(port));
        EXPECT_EQ(messages[i].localAddress, "127.0.0.1:" + std::to_string(stack_->boundPort()));
        EXPECT_FALSE(messages[i].callId.empty());
        EXPECT_TRUE(messages[i].text.ends_with("\r\n\r\n")) << messages[i].text;
    }
    // Index 2 is the first authorised REGISTER, after the first REGISTER and its 401.
    const std::string& authorised = messages[2].text;
    EXPECT_NE(authorised.find("\r\nAuthorization:"), std::string::npos) << authorised;
    EXPECT_NE(authorised.find("Digest <redacted>\r\n"), std::string::npos) << authorised;
    EXPECT_EQ(authorised.find("response="), std::string::npos);
    // The final exchange is the unregistration, and its answer carries Expires: 0.
    EXPECT_NE(messages.back().text.find("Expires: 0"), std::string::npos);
}

TEST_F(RegistrationPeer, ForgettingARegisteredAccountUnregistersIt) {
    const auto port = freePort();
    const auto peer = registrar("registrar.xml", port);
    accounts_->requestRegistration(account(port));
    ASSERT_TRUE(waitFor([&] { return !outcomes_.empty(); }));
    ASSERT_TRUE(outcomes_[0].second.registered);
    // The account is gone at once, but the unregistering REGISTER still goes out, so the wait
    // watches the trace instead of the outcomes.
    accounts_->forgetAccount("line-1");
    EXPECT_FALSE(accounts_->has("line-1"));
    ASSERT_TRUE(waitFor([&] {
        const auto messages = trace_.messages();
        return messages.back().summary == "200 OK (REGISTER)" &&
               messages.back().text.find("Expires: 0") != std::string::npos;
    }));
    EXPECT_EQ(outcomes_.size(), 1u);  // a forgotten account reports nothing more
}

TEST_F(RegistrationPeer, OverTcpTheTraceHoldsWholeMessages) {
    const auto port = freePort();
    const auto peer = registrar("registrar.xml", port, true);
    accounts_->requestRegistration(account(port, core::SipTransport::tcp));
    ASSERT_TRUE(waitFor([&] { return !outcomes_.empty(); }));
    EXPECT_TRUE(outcomes_[0].second.registered);
    EXPECT_EQ(outcomes_[0].second.server, "Kelvane Test PBX 1.0");
    const auto messages = trace_.messages();
    // Exactly four entries: one challenged REGISTER, its 401, the authorised REGISTER and its 200.
    ASSERT_EQ(messages.size(), 4u);
    const std::vector<std::string> expected{"REGISTER", "401 Unauthorized (REGISTER)", "REGISTER",
                                            "200 OK (REGISTER)"};
    for (std::size_t i = 0; i < messages.size(); ++i) {
        EXPECT_TRUE(messages[i].summary.starts_with(expected[i])) << messages[i].summary;
        EXPECT_EQ(messages[i].transport, "TCP");
        // One message each: its headers end where its text does.
        EXPECT_EQ(messages[i].text.find("\r\n\r\n"), messages[i].text.size() - 4) << messages[i].text;
    }
}

TEST_F(RegistrationPeer, AWrongPasswordFailsOnceAndTheStackDoesNotRetry) {
    const auto port = freePort();
    const auto peer = registrar("registrar.xml", port);
    auto line = account(port);
    // Set after account(), which would otherwise store secret1 again.
    passwords_.kept[core::credentialName(line)] = "wrong";
    accounts_->requestRegistration(line);
    ASSERT_TRUE(waitFor([&] { return !outcomes_.empty(); }));
    EXPECT_EQ(outcomes_[0].second,
              (RegistrationOutcome{false, 403, TransportFailure::none, "Forbidden", "Kelvane Test PBX 1.0"}));
    const auto registers = summaries(core::SipDirection::out).size();
    // Four seconds with no new outgoing REGISTER and no new outcome show the 403 is final.
    runFor(milliseconds(4000));
    EXPECT_EQ(summaries(core::SipDirection::out).size(), registers);
    EXPECT_EQ(outcomes_.size(), 1u);
}

TEST_F(RegistrationPeer, AnUnavailableAndASilentRegistrar) {
    const auto busyPort = freePort();
    const auto busy = registrar("registrar_503.xml", busyPort);
    accounts_->requestRegistration(account(busyPort));
    ASSERT_TRUE(waitFor([&] { return !outcomes_.empty(); }));
    EXPECT_EQ(outcomes_[0].second, (RegistrationOutcome{false, 503, TransportFailure::none,
                                                        "Service Unavailable", "Kelvane Test PBX 1.0"}));
    // Forgetting the line lets the next request start fresh under the same id.
    accounts_->forgetAccount("line-1");

    const auto silentPort = freePort();
    const auto silent = registrar("registrar_silent.xml", silentPort);
    accounts_->requestRegistration(account(silentPort));
    // A registrar that never answers is reported only when the transaction times out, hence the 90
    // second wait.
    ASSERT_TRUE(waitFor([&] { return outcomes_.size() >= 2; }, 90));
    EXPECT_EQ(outcomes_[1].second.status, 0);
    EXPECT_EQ(outcomes_[1].second.transportFailure, TransportFailure::timedOut) << outcomes_[1].second.reason;
}

TEST_F(RegistrationPeer, AClosedPortIsUnreachableAndAnUnknownNameUnresolved) {
    // freePort() returns a port nobody listens on, so the TCP connect is refused.
    accounts_->requestRegistration(account(freePort(), core::SipTransport::tcp));
    ASSERT_TRUE(waitFor([&] { return !outcomes_.empty(); }));
    EXPECT_EQ(outcomes_[0].second.status, 0);
    EXPECT_EQ(outcomes_[0].second.transportFailure, TransportFailure::unreachable)
        << outcomes_[0].second.reason;
    accounts_->forgetAccount("line-1");

    auto line = account(5060);
    // The .invalid top-level domain never resolves, so this line's registration ends as
    // nameNotResolved.
    line.domain = "registrar.kelvane.invalid";
    accounts_->requestRegistration(line);
    ASSERT_TRUE(waitFor([&] { return outcomes_.size() >= 2; }, 60));
    EXPECT_EQ(outcomes_[1].second.status, 0);
    EXPECT_EQ(outcomes_[1].second.transportFailure, TransportFailure::nameNotResolved)
        << outcomes_[1].second.reason;
}

TEST_F(RegistrationPeer, ASelfSignedTlsRegistrarIsNotTrusted) {
    const auto port = freePort();
    const auto key = dir_ / "key.pem";
    const auto certificate = dir_ / "certificate.pem";
    Peer made({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key.string(), "-out",
               certificate.string(), "-days", "2", "-subj", "/CN=127.0.0.1"});
    ASSERT_TRUE(made.waitForExit(60));
    Peer server({"openssl", "s_server", "-accept", std::to_string(port), "-cert", certificate.string(),
                 "-key", key.string(), "-quiet"});
    ASSERT_TRUE(waitForListener("-ltn", port));
    LogCapture log;
    auto line = account(port, core::SipTransport::tls);
    line.verifyCertificate = false;  // cannot weaken the check for one line: still refused
    accounts_->requestRegistration(line);
    ASSERT_TRUE(waitFor([&] { return !outcomes_.empty(); }));
    EXPECT_EQ(outcomes_[0].second.transportFailure, TransportFailure::certificateNotTrusted)
        << outcomes_[0].second.reason;
    EXPECT_EQ(outcomes_[0].second.status, 0);
    // The refusal reason and both warnings name the not-trusted verdict, and the second warning
    // records that the line's own setting was ignored.
    EXPECT_NE(outcomes_[0].second.reason.find("not-trusted"), std::string::npos);
    EXPECT_TRUE(log.has("sip", core::LogLevel::warning, "the switch's certificate was refused: not-trusted"));
    EXPECT_TRUE(log.has("sip", core::LogLevel::warning, "asks not to check the server's certificate"));
    runFor(milliseconds(3000));
    EXPECT_EQ(outcomes_.size(), 1u);  // never retried by the stack
}

TEST_F(RegistrationPeer, OneUserAtTwoServersOfOneRealmSignsWithEachAccountsOwnPassword) {
    const auto firstPort = freePort();
    const auto first = registrar("registrar.xml", firstPort);
    const auto users = dir_ / "second.csv";
    std::ofstream(users) << "SEQUENTIAL\nalice;secret2\n";
    const auto secondPort = freePort();
    Peer second({"sipp", "-sf", sippScenario("registrar.xml").string(), "-i", "127.0.0.1", "-p",
                 std::to_string(secondPort), "-t", "u1", "-inf", users.string(), "-nostdin", "-nd"});
    ASSERT_TRUE(waitForListener("-lun", secondPort));
    auto other = account(secondPort);
    other.id = "line-2";
    other.domain = "localhost";
    other.registrar = "127.0.0.1";
    passwords_.kept[core::credentialName(other)] = "secret2";

    accounts_->requestRegistration(account(firstPort));
    ASSERT_TRUE(waitFor([&] { return !outcomes_.empty(); }));
    accounts_->requestRegistration(other);  // challenged in the realm the first server named too
    ASSERT_TRUE(waitFor([&] { return outcomes_.size() >= 2; }));
    for (const auto& [id, outcome] : outcomes_) EXPECT_TRUE(outcome.registered) << id << " " << outcome.status;

    // Forgetting one account takes only its own credentials and leaves the other's reports.
    accounts_->forgetAccount("line-1");
    // line-2 still registers after line-1 is forgotten, which shows its own password survived.
    accounts_->requestRegistration(other);
    ASSERT_TRUE(waitFor([&] { return outcomes_.size() >= 3; }));
    EXPECT_TRUE(outcomes_[2].second.registered) << outcomes_[2].second.status;
}

TEST_F(RegistrationPeer, AServerAskingForSha256IsAnswered) {
    testing::DigestRegistrar server("kelvane.test", "SHA-256", "alice", "secret1");
    // A zero port means the registrar could not bind.
    ASSERT_NE(server.port(), 0);
    accounts_->requestRegistration(account(server.port()));
    ASSERT_TRUE(waitFor([&] { return !outcomes_.empty(); }));
    EXPECT_TRUE(outcomes_[0].second.registered) << outcomes_[0].second.status << " " << outcomes_[0].second.reason;
    // Exactly one verdict: the single authorised REGISTER passed, and the challenge records none.
    EXPECT_EQ(server.verdicts(), std::vector<int>{200});
}

TEST_F(RegistrationPeer, ForgettingAnAccountLeavesTheCredentialOfAnotherWithTheSameAddress) {
    // Lists the realm of every credential the linphone core holds.
    const auto credentials = [&] {
        std::vector<std::string> realms;
        for (const bctbx_list_t* held = linphone_core_get_auth_info_list(StackCoreAccess::core(*stack_));
             held != nullptr; held = held->next)
            realms.emplace_back(linphone_auth_info_get_realm(static_cast<const LinphoneAuthInfo*>(held->data)));
        return realms;
    };
    auto other = account(freePort());
    other.id = "line-2";
    accounts_->requestRegistration(account(freePort()));
    accounts_->requestRegistration(other);  // alice@127.0.0.1 again: the stack keeps one credential
    // Checked straight after the request with no loop run, so the credential is installed
    // synchronously. The realm names the account, and line-2's entry replaced line-1's.
    EXPECT_EQ(credentials(), std::vector<std::string>{"kelvane-account:line-2"});
    accounts_->forgetAccount("line-1");
    EXPECT_EQ(credentials(), std::vector<std::string>{"kelvane-account:line-2"});
    accounts_->forgetAccount("line-2");
    EXPECT_TRUE(credentials().empty());
}

// The parameter selects TCP when true and UDP when false.
class SwitchRequestPeer : public RegistrationPeer, public ::testing::WithParamInterface<bool> {};

TEST_P(SwitchRequestPeer, TalkFromTheRegistrarsFlowReachesTheEngineAndFromElsewhereNot) {
    const bool tcp = GetParam();
    const auto port = freePort();
    const auto peer = registrar("registrar_talk.xml", port, tcp);
    LogCapture log;
    accounts_->requestRegistration(account(port, tcp ? core::SipTransport::tcp : core::SipTransport::udp));
    const bool arrived = waitFor([&] { return !outcomes_.empty() && !orders_.empty(); });
    ASSERT_TRUE(arrived);
    EXPECT_TRUE(outcomes_[0].second.registered);
    ASSERT_EQ(orders_.size(), 1u);
    EXPECT_EQ(orders_[0].accountId, "line-1");
    EXPECT_EQ(orders_[0].request, core::SwitchRequest::talk);
    EXPECT_TRUE(orders_[0].sipCallId.starts_with("talk-"));
    EXPECT_TRUE(log.has("sip", core::LogLevel::info, "the switch asked account line-1 to talk"));

    // The same request from the registrar's host but another port (another connection) is not the
    // registrar.
    Peer stranger({"sipp", "-sf", sippScenario("notify_talk.xml").string(), "-i", "127.0.0.1", "-p",
                   std::to_string(freePort()), "-t", tcp ? "t1" : "u1", "-s", "alice", "-m", "1", "-nostdin",
                   "-nd", "127.0.0.1:" + std::to_string(tcp ? stack_->tcpPort() : stack_->boundPort())});
    int status = -1;
    bool exited = false;
    // waitForExit(0, …) polls without blocking; exited latches true so later polls cannot
    // overwrite the status once sipp has exited.
    ASSERT_TRUE(waitFor([&] { return exited = exited || stranger.waitForExit(0, &status); }));
    EXPECT_EQ(WEXITSTATUS(status), 0);  // it got its 200: the stack answers by itself
    // 300 ms gives a wrongly accepted order time to arrive before the count is checked.
    runFor(milliseconds(300));
    EXPECT_EQ(orders_.size(), 1u);
    EXPECT_TRUE(log.has("sip", core::LogLevel::info, "refused a talk request from 127.0.0.1:"));
}

// Names the two instances Tcp and Udp after the parameter.
INSTANTIATE_TEST_SUITE_P(Transports, SwitchRequestPeer, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Tcp" : "Udp"; });

}  // namespace
}  // namespace kelvane::sip
