// What a hostile peer sends to the backend's SIP port, over UDP and TCP on 127.0.0.1: the stack's own
// refusals come back, the guard drops what the stack's parser must not see, and the backend keeps
// answering.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <linphone/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <iostream>

#include "backend/linphone_backend_core.h"
#include "kelvane/core/lines/credential_provider.h"
#include "kelvane/core/runtime/event_loop.h"
#include "kelvane/sip/backend/linphone_backend.h"
#include "kelvane/testkit/child_process.h"
#include "kelvane/testkit/pulse_daemon.h"
#include "kelvane/testkit/quiet_call_observer.h"
#include "kelvane/testkit/sip_mutations.h"
#include "stack_leaks.h"

namespace kelvane::sip {
namespace {

using testkit::sipRequest;
using testkit::SipRequestKind;

struct HostileNoPasswords : core::ICredentialProvider {
    std::optional<std::string> password(const std::string&) const override { return std::nullopt; }
};

// A busy telephone: every incoming call is refused at once, as a watching run with a call up does.
struct RefusingObserver : testkit::QuietCallObserver {
    core::ICallBackend* backend = nullptr;
    void onIncomingCall(const core::IncomingCall& call) override { backend->rejectCall(call.callId, 486); }
};

// A UDP socket of the test on 127.0.0.1.
class Sender {
public:
    Sender() : socket_(testkit::boundLoopbackUdp(port_)) {}
    ~Sender() { ::close(socket_); }
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
    void send(std::uint16_t to, const std::string& bytes) const {
        sockaddr_in target{};
        target.sin_family = AF_INET;
        target.sin_port = htons(to);
        target.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::sendto(socket_, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&target), sizeof target);
    }
    // The next datagram that arrives while the loop runs; empty after `seconds` without one.
    std::string receive(core::EventLoop& loop, int seconds = 10) const {
        std::string answer;
        testkit::runUntil(
            loop,
            [&] {
                char buffer[65536];
                const auto got = ::recv(socket_, buffer, sizeof buffer, MSG_DONTWAIT);
                if (got > 0) answer.assign(buffer, static_cast<std::size_t>(got));
                return !answer.empty();
            },
            seconds);
        return answer;
    }

private:
    std::uint16_t port_ = 0;
    int socket_;
};

// A TCP connection of the test to the port.
class Connection {
public:
    explicit Connection(std::uint16_t port) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in target{};
        target.sin_family = AF_INET;
        target.sin_port = htons(port);
        target.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(socket_, reinterpret_cast<sockaddr*>(&target), sizeof target) == 0;
        sockaddr_in local{};
        socklen_t length = sizeof local;
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&local), &length);
        port_ = ntohs(local.sin_port);
    }
    ~Connection() { ::close(socket_); }
    bool connected() const { return connected_; }
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
    void send(const std::string& bytes) const { ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // Runs the loop until a whole response arrived, or the peer closed (true), or `seconds` passed.
    bool read(core::EventLoop& loop, std::string& into, int seconds = 10) const {
        bool closed = false;
        testkit::runUntil(
            loop,
            [&] {
                char buffer[65536];
                for (;;) {
                    const auto got = ::recv(socket_, buffer, sizeof buffer, MSG_DONTWAIT);
                    if (got > 0) {
                        into.append(buffer, static_cast<std::size_t>(got));
                        continue;
                    }
                    closed = got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
                    break;
                }
                return closed || into.find("\r\n\r\n") != std::string::npos;
            },
            seconds);
        return closed;
    }

private:
    int socket_;
    bool connected_ = false;
    std::uint16_t port_ = 0;
};

std::string options(const std::string& from, const std::string& to, std::uint64_t n, const std::string& user,
                    const std::string& transport = "UDP") {
    std::string request = sipRequest(SipRequestKind::options, from, to, n);
    request.replace(request.find("sip:alice@"), 10, "sip:" + user);
    if (transport != "UDP") request.replace(request.find("SIP/2.0/UDP"), 11, "SIP/2.0/" + transport);
    return request;
}

class HostilePeer : public ::testing::Test {
protected:
    void SetUp() override {
        profile_ = testkit::makeTempDir("kelvane-hostile");
        ::setenv("KELVANE_PROFILE", profile_.c_str(), 1);
        LinphoneOptions o;
        o.nullSoundDevice = true;
        backend_ = std::make_unique<LinphoneBackend>(
            loop_, credentials_, o,
            LinphoneBackend::MachineAccess{
                [] { return MachineSound{}; },
                [](std::function<void()>) { return std::unique_ptr<DeviceWatch>(); }});
        refusing_.backend = backend_.get();
        backend_->setCallObserver(&refusing_);
        const auto started = backend_->start();
        ASSERT_TRUE(started.started) << started.error;
        port_ = backend_->boundPort();
    }
    void TearDown() override {
        backend_.reset();
        ::unsetenv("KELVANE_PROFILE");
        std::filesystem::remove_all(profile_);
    }

    std::string them() const { return "127.0.0.1:" + std::to_string(port_); }
    // The backend still answers a plain OPTIONS from a socket of its own.
    bool answersOptions() {
        Sender probe;
        probe.send(port_, options(probe.address(), them(), ++probes_, "kelvane@"));
        return probe.receive(loop_).rfind("SIP/2.0 200 ", 0) == 0;
    }

    core::EventLoop loop_;
    HostileNoPasswords credentials_;
    RefusingObserver refusing_;
    std::filesystem::path profile_;
    std::unique_ptr<LinphoneBackend> backend_;
    std::uint16_t port_ = 0;
    std::uint64_t probes_ = 0;
};

// The stack's chat once reached its message storage, which the backend keeps switched off.
TEST_F(HostilePeer, AMessageIsRefusedByTheStackAndNothingElseHappens) {
    Sender bob;
    const std::string message = "MESSAGE sip:alice@" + them() + " SIP/2.0\r\nVia: SIP/2.0/UDP " +
                                bob.address() +
                                ";branch=z9hG4bK-message;rport\r\nMax-Forwards: 70\r\nFrom: <sip:bob@" +
                                bob.address() + ">;tag=message\r\nTo: <sip:alice@" + them() +
                                ">\r\nCall-ID: message@127.0.0.1\r\nCSeq: 1 MESSAGE\r\n"
                                "Content-Type: text/plain\r\nContent-Length: 2\r\n\r\nhi";
    bob.send(port_, message);
    const std::string answer = bob.receive(loop_);
    EXPECT_EQ(answer.rfind("SIP/2.0 501 ", 0), 0u) << answer;
    EXPECT_NE(answer.find("Call-ID: message@127.0.0.1"), std::string::npos) << answer;
    EXPECT_TRUE(answersOptions());
}

// The stack's parser takes time and memory growing with the square of a line's length.
TEST_F(HostilePeer, AnOversizedRequestNeverReachesTheStackOverUdp) {
    const struct {
        std::string what;
        std::string user;
        std::string extraHeader;
    } cases[] = {
        {"a 60,000-byte request line", std::string(60000, 'u') + "@", ""},
        {"a request line of 2,100 bytes", std::string(2100, 'u') + "@", ""},
        {"10,000 bytes in short lines", "kelvane@",
         [] {
             std::string lines;
             for (int i = 0; i < 200; ++i)
                 lines += "X-Filler-" + std::to_string(i) + ": " + std::string(40, 'f') + "\r\n";
             return lines;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sender peer;
        std::string request = options(peer.address(), them(), ++probes_, c.user);
        request.insert(request.find("Content-Length"), c.extraHeader);
        peer.send(port_, request);
        EXPECT_TRUE(answersOptions());  // the probe comes after it in the port's queue
        EXPECT_EQ(peer.receive(loop_, 1), "");
    }
    // At the limits a request still passes.
    Sender peer;
    peer.send(port_, options(peer.address(), them(), ++probes_, std::string(1900, 'u') + "@"));
    EXPECT_EQ(peer.receive(loop_).rfind("SIP/2.0 200 ", 0), 0u);
}

TEST_F(HostilePeer, AnOversizedRequestCutsItsTcpConnection) {
    const std::uint16_t tcp = backend_->tcpPort();
    {
        // A request in pieces, and its answer over the same connection.
        Connection peer(tcp);
        ASSERT_TRUE(peer.connected());
        const std::string request =
            options(peer.address(), "127.0.0.1:" + std::to_string(tcp), 1, "kelvane@", "TCP");
        peer.send(request.substr(0, 100));
        loop_.runFor(std::chrono::milliseconds(60));
        peer.send(request.substr(100));
        std::string answer;
        EXPECT_FALSE(peer.read(loop_, answer));
        EXPECT_EQ(answer.rfind("SIP/2.0 200 ", 0), 0u) << answer;
    }
    for (const std::size_t length : {std::size_t{60000}, std::size_t{2100}}) {
        SCOPED_TRACE(length);
        Connection peer(tcp);
        ASSERT_TRUE(peer.connected());
        peer.send(options(peer.address(), "127.0.0.1:" + std::to_string(tcp), 2,
                          std::string(length, 'u') + "@", "TCP"));
        std::string answer;
        EXPECT_TRUE(peer.read(loop_, answer));
        EXPECT_EQ(answer, "");
        EXPECT_TRUE(answersOptions());
    }
}

// Once, the first INVITE's display name left the stack's reading of that peer in a state the second
// one crashed.
TEST_F(HostilePeer, TwoCraftedInvitesFromOneSocket) {
    std::string controls;
    for (char c = 1; c < 32; ++c) {
        if (c != '\r' && c != '\n') controls += c;
    }
    const std::string names[] = {controls + "\x7f", std::string("\0\x01\x02", 3) + controls};
    for (const auto& name : names) {
        Sender caller;
        std::string first = sipRequest(SipRequestKind::invite, caller.address(), them(), ++probes_);
        first.replace(first.find("\"Bob\""), 5, "\"" + name + "\"");
        caller.send(port_, first);
        caller.send(port_, sipRequest(SipRequestKind::invite, caller.address(), them(), ++probes_));
        // Both are answered or refused; the same socket is still heard afterwards.
        caller.send(port_, options(caller.address(), them(), ++probes_, "kelvane@"));
        std::string answers;
        testkit::runUntil(loop_, [&] {
            answers += caller.receive(loop_, 1);
            return answers.find("CSeq: 6 OPTIONS") != std::string::npos;
        });
        EXPECT_NE(answers.find("CSeq: 6 OPTIONS"), std::string::npos) << answers;
        EXPECT_TRUE(answersOptions());
    }
}

// Each of these once crashed the stack (found by the mutations below); they are refused before it.
TEST_F(HostilePeer, RequestsThatCrashedTheStackAreRefused) {
    const struct {
        std::string what;
        SipRequestKind kind;
        std::string line;  // a line of the request, replaced by `by`
        std::string by;
    } cases[] = {
        {"a Call-ID outside its grammar", SipRequestKind::refer, "Call-ID: m", "Call-ID:\xf5\xf5 m"},
        {"an INVITE to no one", SipRequestKind::invite, "To: <sip:alice@", "To: <sip:@"},
        {"an INVITE to an address the parser keeps empty", SipRequestKind::invite, "To: <sip:alice@127.0.0.1",
         "To: <sip:a.1"},
        {"an INVITE's Contact port past an int", SipRequestKind::invite,
         "Contact: <sip:bob@127.0.0.1:", "Contact: <sip:bob@127.0.0.1:5983429496"},
        {"a Refer-To port past an int", SipRequestKind::refer,
         "Refer-To: <sip:carol@127.0.0.1:", "Refer-To: <sip:carol@127.0.0.1:4618446744073"},
        {"a NOTIFY with a body and a header its parser cannot name", SipRequestKind::notify, "Event:",
         "\xae"
         "vent:"},
        {"a branch without the cookie and a To that is no SIP address", SipRequestKind::info,
         "To: <sip:alice@", "To: <tel:+1>\r\nX: <sip:alice@"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sender peer;
        std::string request = sipRequest(c.kind, peer.address(), them(), ++probes_);
        request.replace(request.find(c.line), c.line.size(), c.by);
        if (c.kind == SipRequestKind::info) request.replace(request.find("z9hG4bK-"), 8, "z");
        peer.send(port_, request);
        EXPECT_TRUE(answersOptions());
        EXPECT_EQ(peer.receive(loop_, 1), "");
    }
}

// KELVANE_SIP_MUTATIONS and KELVANE_SIP_MUTATION_SEED run more by hand; a failing batch is kept in
// KELVANE_SIP_MUTATION_DIR (the temporary folder otherwise), one file per datagram.
TEST_F(HostilePeer, SeededMutationsNeitherCrashNorStallIt) {
    const std::uint64_t seed = testkit::mutationSeed(48);
    const std::uint64_t count = testkit::mutationCount(2000);
    const std::filesystem::path kept = testkit::mutationFolder();
    // liblinphone keeps the operations of some refused requests, and their dialogs, for ever.
    const testing::StackLeaks stackLeaks;
    std::cerr << "sending " << count << " mutated datagrams of seed " << seed << "; a failing batch stays under "
              << kept.string() << "\n";
    const auto outcome = testkit::sendMutations(
        port_, seed, count, kept, [this](std::chrono::milliseconds time) { loop_.runFor(time); });
    EXPECT_EQ(outcome.failure, "") << "datagrams kept in " << outcome.kept;
    EXPECT_EQ(outcome.sent, count);
    EXPECT_TRUE(answersOptions());
    backend_.reset();  // its dialogs go while the stack's leaks are still excused
}

}  // namespace
}  // namespace kelvane::sip
