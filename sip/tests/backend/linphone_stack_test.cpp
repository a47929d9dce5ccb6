/*
 * Tests LinphoneStack running on a core::EventLoop: starting and stopping it, failing to start
 * when a fixed port is already taken, the TLS trust it logs, and the busy flag that chooses
 * between its short and long iteration periods. SetUp gives each test a fresh temporary directory.
 * Every stack is built with nullSoundDevice set. Some tests run the loop on a second thread and
 * stop it by posting stop onto that thread before joining. Others drive the loop from the test
 * thread with runUntil and runPending. Port collisions come from ordinary sockets bound to port 0,
 * with the chosen port read back through getsockname.
 */
#include "kelvane/sip/backend/linphone_stack.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <linphone/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "backend/linphone_stack_core.h"
#include "kelvane/core/runtime/event_loop.h"
#include "log_capture.h"
#include "kelvane/testkit/child_process.h"
#include "kelvane/testkit/pulse_daemon.h"
#include "pulse_server.h"

namespace kelvane::sip {
namespace {

using core::LogLevel;
using testing::LogCapture;
using testing::makeTempDir;

class LinphoneStackTest : public ::testing::Test {
protected:
    // files_ is a subdirectory of the new temporary directory, so TearDown removes the parent,
    // which also takes files written beside it, such as authority.pem.
    void SetUp() override { files_ = makeTempDir("kelvane-stack") / "linphone"; }
    void TearDown() override { std::filesystem::remove_all(files_.parent_path()); }

    // Port 0 is the default; the first test reads the actual port back from boundPort() once the
    // stack has started.
    LinphoneOptions options(std::uint16_t port = 0) {
        LinphoneOptions o;
        o.port = port;
        o.nullSoundDevice = true;
        return o;
    }

    // Each stack is a local of its test body, so the loop outlives every stack that posts to it.
    core::EventLoop loop_;
    std::filesystem::path files_;
};

// A quiet stack is iterated at the long period; a message arriving puts it back on the short one.
TEST_F(LinphoneStackTest, AQuietStackSlowsDownUntilAMessageArrives) {
    LinphoneStack stack(loop_, options(), files_);
    ASSERT_TRUE(stack.start().started);
    EXPECT_TRUE(stack.busy());
    // From here the loop runs on its own thread, while waitFor polls busy() from the test thread.
    std::thread engine([&] { loop_.run(); });
    const bool quiet = testkit::waitFor([&] { return !stack.busy(); });

    // A plain UDP socket sends one well-formed SIP request to the stack's bound port on loopback;
    // OPTIONS needs no dialog.
    const int sender = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(stack.boundPort());
    const std::string options =
        "OPTIONS sip:kelvane@127.0.0.1 SIP/2.0\r\n"
        "Via: SIP/2.0/UDP 127.0.0.1:5999;branch=z9hG4bK-quiet-1\r\n"
        "From: <sip:probe@127.0.0.1>;tag=1\r\nTo: <sip:kelvane@127.0.0.1>\r\n"
        "Call-ID: quiet-1@127.0.0.1\r\nCSeq: 1 OPTIONS\r\nMax-Forwards: 70\r\nContent-Length: 0\r\n\r\n";
    ::sendto(sender, options.data(), options.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    // The && makes woken false when the stack never went quiet, so a stack that stayed busy
    // throughout cannot pass as woken.
    const bool woken = quiet && testkit::waitFor([&] { return stack.busy(); });
    ::close(sender);

    // Stop runs on the loop's own thread, and the join completes before stack.stop(), so the stack
    // is not stopped while the loop is still iterating it.
    loop_.post([&] { loop_.stop(); });
    engine.join();
    stack.stop();
    EXPECT_TRUE(quiet);
    EXPECT_TRUE(woken);
}

// Whatever we ask of a resting stack makes it say something, and that ends its rest at once rather than
// at its next quiet iteration: the iteration is a task posted to the loop, not a timer falling due.
TEST_F(LinphoneStackTest, ARestingStackThatSpeaksIsIteratedAtOnce) {
    LinphoneStack stack(loop_, options(), files_);
    ASSERT_TRUE(stack.start().started);
    // runUntil drives the loop on this thread until the stack reports it is resting.
    ASSERT_TRUE(testkit::runUntil(loop_, [&] { return !stack.busy(); }));
    loop_.runPending();  // what fell due meanwhile; the stack rests again
    ASSERT_FALSE(stack.busy());

    // Any call into it that it logs, made on the loop's thread as the backend makes them.
    linphone_core_reload_sound_devices(StackCoreAccess::core(stack));
    // Running only what is already pending is enough for busy to flip, which shows the iteration
    // was posted as a task and not left to a timer.
    loop_.runPending();
    EXPECT_TRUE(stack.busy());
    stack.stop();
}

TEST_F(LinphoneStackTest, AFixedPortHeldForTcpFailsTheStart) {
    LogCapture capture;
    // Hold a TCP port whose UDP twin is free.
    const int holder = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    // Binding port 0 lets the kernel choose a free port; getsockname then reads that port back.
    ASSERT_EQ(::bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(holder, 1), 0);
    socklen_t length = sizeof address;
    ::getsockname(holder, reinterpret_cast<sockaddr*>(&address), &length);
    const auto port = ntohs(address.sin_port);

    LinphoneStack stack(loop_, options(port), files_);
    const auto result = stack.start();
    EXPECT_FALSE(result.started);
    // rfind with position 0 only matches at the start, so this checks the prefix and leaves the
    // TCP detail to the logged warning.
    EXPECT_EQ(result.error.rfind("failed to start the SIP stack: ", 0), 0u) << result.error;
    EXPECT_FALSE(stack.running());
    EXPECT_EQ(stack.boundPort(), 0);
    // A failed start leaves no core behind, and boundPort reads 0.
    EXPECT_EQ(StackCoreAccess::core(stack), nullptr);
    EXPECT_TRUE(capture.has("sip", LogLevel::warning,
                            "could not bind TCP to the same port as UDP (" + std::to_string(port) + ")"));

    ::close(holder);
    // The same stack object starts again once the port is released, so a failed start leaves it
    // restartable, with UDP and TCP both on the fixed port.
    const auto retried = stack.start();
    ASSERT_TRUE(retried.started) << retried.error;
    EXPECT_EQ(stack.boundPort(), port);
    EXPECT_EQ(stack.tcpPort(), port);
}

TEST_F(LinphoneStackTest, AFixedPortHeldForUdpFailsTheStart) {
    const int holder = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    ASSERT_EQ(::bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ::getsockname(holder, reinterpret_cast<sockaddr*>(&address), &length);
    const auto port = ntohs(address.sin_port);

    LinphoneStack stack(loop_, options(port), files_);
    const auto result = stack.start();
    EXPECT_FALSE(result.started);
    // Unlike the TCP case, the UDP failure is reported in full in the error string.
    EXPECT_EQ(result.error,
              "failed to start the SIP stack: could not bind UDP to port " + std::to_string(port));
    EXPECT_FALSE(stack.running());
    ::close(holder);
}

TEST_F(LinphoneStackTest, TlsTrustsTheSystemStoreAndAConfiguredAuthority) {
    const auto authority = files_.parent_path() / "authority.pem";
    std::filesystem::create_directories(files_.parent_path());
    // The file holds only the PEM armour lines; the second case needs it to exist and be readable.
    std::ofstream(authority) << "-----BEGIN CERTIFICATE-----\n-----END CERTIFICATE-----\n";
    const std::pair<std::string, std::string> cases[] = {
        {"", "TLS through mbedTLS, trusting what the operating system trusts"},
        {authority.string(),
         "TLS through mbedTLS, trusting what the operating system trusts and the authority at " +
             authority.string()},
        {"/nonexistent/authority.pem",
         "trusting what the operating system trusts; the authority at /nonexistent/authority.pem could not "
         "be read"},
    };
    // Each case gets its own capture and its own stack, destroyed at the end of the iteration, so
    // one case's log lines cannot satisfy another's. The empty path stands for no configured
    // authority, and the missing path still starts with TLS available.
    for (const auto& [file, expected] : cases) {
        LogCapture capture;
        auto o = options();
        o.certificateAuthorityFile = file;
        LinphoneStack stack(loop_, o, files_);
        ASSERT_TRUE(stack.start().started);
        EXPECT_TRUE(stack.tlsAvailable());
        EXPECT_TRUE(capture.has("sip", LogLevel::info, expected)) << file;
    }
}

}  // namespace
}  // namespace kelvane::sip
