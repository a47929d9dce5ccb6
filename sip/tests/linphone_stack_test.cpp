/*
 * Drives LinphoneStack against real sockets and the process itself. Construction alone must leave
 * no thread, no core and no directory. start binds UDP and then TCP on the same port, and the
 * stack answers requests only while the event loop runs. stop releases the ports and the core, and
 * can be repeated or followed by another start. Other tests cover start failures on a busy fixed
 * port, TLS trust messages, the choice of sound device and the mapping of the stack's log levels,
 * all read through LogCapture. Each test gets a fresh temporary directory whose "linphone" child
 * is handed to the stack.
 */
#include "kelvane/sip/linphone_stack.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <thread>

#include "kelvane/core/event_loop.h"
#include "linphone_stack_core.h"
#include "log_capture.h"
#include "pulse_server.h"

namespace kelvane::sip {
namespace {

using core::LogLevel;
using std::chrono::milliseconds;
using testing::LogCapture;
using testing::makeTempDir;

// Counts the process's threads as the entries of /proc/self/task, which makes this Linux-only. It
// is used to show that construction starts none.
int threadCount() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++count;
    return count;
}

// Whether `ss` lists a listening socket of ours on that port ("-lun" for UDP, "-ltn" for TCP).
bool ssShows(const char* flags, std::uint16_t port) {
    // -H drops the heading row. stderr is discarded, so an ss that fails only yields no lines, and
    // the answer is false.
    const std::string command = std::string("ss -H ") + flags + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return false;
    char line[512];
    bool found = false;
    // The trailing space keeps port 5060 from matching 50600.
    const std::string wanted = ":" + std::to_string(port) + " ";
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        // Keeps reading after a match, so the whole output is drained before pclose.
        if (std::string(line).find(wanted) != std::string::npos) found = true;
    }
    ::pclose(pipe);
    return found;
}

// Sends an OPTIONS request to the stack over UDP and waits, running the loop, for its answer.
std::string answerToOptions(core::EventLoop& loop, std::uint16_t port) {
    // Binding loopback to port 0 lets the kernel choose a port. getsockname reads it back into Via
    // and From so the answer returns to this socket.
    const int sock = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(sock, reinterpret_cast<sockaddr*>(&local), sizeof local);
    socklen_t length = sizeof local;
    ::getsockname(sock, reinterpret_cast<sockaddr*>(&local), &length);
    const std::string ours = "127.0.0.1:" + std::to_string(ntohs(local.sin_port));
    const std::string theirs = "127.0.0.1:" + std::to_string(port);
    // The branch starts with the z9hG4bK cookie, and pid plus port make it differ between runs and
    // stacks. rport asks for the answer at the source port.
    const std::string request = "OPTIONS sip:kelvane@" + theirs + " SIP/2.0\r\n" + "Via: SIP/2.0/UDP " +
                                ours + ";branch=z9hG4bK-kelvane-" + std::to_string(::getpid()) +
                                std::to_string(port) + ";rport\r\n" +
                                "Max-Forwards: 70\r\nFrom: <sip:probe@" + ours + ">;tag=probe\r\n" +
                                "To: <sip:kelvane@" + theirs + ">\r\nCall-ID: probe-" + std::to_string(port) +
                                "@127.0.0.1\r\nCSeq: 1 OPTIONS\r\nContent-Length: 0\r\n\r\n";
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::sendto(sock, request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    std::string answer;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The stack works only while the loop runs, so this alternates 20 ms of loop with a
    // non-blocking recv. It gives up after 10 s, leaving the answer empty.
    while (answer.empty() && std::chrono::steady_clock::now() < deadline) {
        loop.runFor(milliseconds(20));
        char buffer[4096];
        const auto got = ::recv(sock, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got > 0) answer.assign(buffer, static_cast<std::size_t>(got));
    }
    ::close(sock);
    // Only the status line is returned, e.g. "SIP/2.0 200 Ok", or an empty string on timeout.
    return answer.substr(0, answer.find("\r\n"));
}

class LinphoneStackTest : public ::testing::Test {
protected:
    // Only the path is computed; the directory itself is not created here, which the first test
    // relies on.
    void SetUp() override { files_ = makeTempDir("kelvane-stack") / "linphone"; }
    void TearDown() override { std::filesystem::remove_all(files_.parent_path()); }

    // Port 0 asks for any free port, and the null sound device keeps the tests off the machine's
    // hardware.
    LinphoneOptions options(std::uint16_t port = 0) {
        LinphoneOptions o;
        o.port = port;
        o.nullSoundDevice = true;
        return o;
    }

    core::EventLoop loop_;
    std::filesystem::path files_;
};

TEST_F(LinphoneStackTest, ConstructionAloneMakesNoThreadAndNoStackObject) {
    const int before = threadCount();
    {
        LinphoneStack stack(loop_, options(), files_);
        EXPECT_EQ(threadCount(), before);
        EXPECT_EQ(StackCoreAccess::core(stack), nullptr);
        EXPECT_FALSE(stack.running());
        EXPECT_EQ(stack.boundPort(), 0);
        stack.stop();  // before any start: harmless
        EXPECT_FALSE(stack.running());
    }
    EXPECT_EQ(threadCount(), before);
    // Construction must not create the stack's file directory either.
    EXPECT_FALSE(std::filesystem::exists(files_));
}

TEST_F(LinphoneStackTest, StartsOnAFreePortStopsAndStartsAgain) {
    LinphoneStack stack(loop_, options(), files_);
    const auto first = stack.start();
    ASSERT_TRUE(first.started) << first.error;
    EXPECT_TRUE(stack.running());
    const auto port = stack.boundPort();
    ASSERT_NE(port, 0);
    EXPECT_EQ(stack.tcpPort(), port);  // TCP takes the port UDP got
    // ss must list listening UDP and TCP sockets on the port.
    EXPECT_TRUE(ssShows("-lun", port));
    EXPECT_TRUE(ssShows("-ltn", stack.tcpPort()));
    EXPECT_TRUE(stack.tlsAvailable());
    EXPECT_NE(StackCoreAccess::core(stack), nullptr);

    // The stack is iterated by the loop: a request gets its answer only while the loop runs.
    EXPECT_EQ(answerToOptions(loop_, port), "SIP/2.0 200 Ok");

    const auto again = stack.start();  // harmless while running
    EXPECT_TRUE(again.started);
    EXPECT_EQ(stack.boundPort(), port);

    stack.stop();
    EXPECT_FALSE(stack.running());
    EXPECT_EQ(stack.boundPort(), 0);
    EXPECT_EQ(stack.tcpPort(), 0);
    EXPECT_EQ(StackCoreAccess::core(stack), nullptr);
    EXPECT_FALSE(ssShows("-lun", port));
    loop_.runFor(milliseconds(50));  // an iteration queued before stop finds nothing to do

    const auto restarted = stack.start();
    ASSERT_TRUE(restarted.started) << restarted.error;
    ASSERT_NE(stack.boundPort(), 0);
    EXPECT_TRUE(ssShows("-lun", stack.boundPort()));
    EXPECT_EQ(answerToOptions(loop_, stack.boundPort()), "SIP/2.0 200 Ok");
    stack.stop();
    // A second stop in a row must be harmless too.
    stack.stop();

    struct stat info {};
    ASSERT_EQ(::stat(files_.c_str(), &info), 0);
    // start created the directory for its owner alone (0700).
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_TRUE(std::filesystem::is_empty(files_));  // no databases, no config file
}

TEST_F(LinphoneStackTest, StartsAndStopsWhileTheLoopRunsOnItsOwnThread) {
    // The loop iterates on its own thread while start and stop run on the test thread.
    std::thread engine([this] { loop_.run(); });
    {
        LinphoneStack stack(loop_, options(), files_);
        for (int round = 0; round < 3; ++round) {
            const auto result = stack.start();
            ASSERT_TRUE(result.started) << result.error;
            std::this_thread::sleep_for(milliseconds(100));  // several iterations on the engine thread
            stack.stop();
        }
        ASSERT_TRUE(stack.start().started);
    }  // destroyed while running, with iterations queued
    // The loop is stopped and joined only after the stack's destruction, so iterations queued by
    // the running stack meet a live loop.
    loop_.stop();
    engine.join();
}

TEST_F(LinphoneStackTest, AFixedPortHeldForTcpFailsTheStart) {
    LogCapture capture;
    // Hold a TCP port whose UDP twin is free.
    const int holder = ::socket(AF_INET, SOCK_STREAM, 0);
    // A listening TCP socket on a kernel-chosen port makes a fixed port whose TCP side is taken.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    ASSERT_EQ(::bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(holder, 1), 0);
    socklen_t length = sizeof address;
    ::getsockname(holder, reinterpret_cast<sockaddr*>(&address), &length);
    const auto port = ntohs(address.sin_port);

    LinphoneStack stack(loop_, options(port), files_);
    const auto result = stack.start();
    EXPECT_FALSE(result.started);
    // rfind with position 0 tests only that the error starts with this prefix.
    EXPECT_EQ(result.error.rfind("failed to start the SIP stack: ", 0), 0u) << result.error;
    EXPECT_FALSE(stack.running());
    EXPECT_EQ(stack.boundPort(), 0);
    EXPECT_EQ(StackCoreAccess::core(stack), nullptr);
    // The cause is logged as a warning naming the port.
    EXPECT_TRUE(capture.has("sip", LogLevel::warning,
                            "could not bind TCP to the same port as UDP (" + std::to_string(port) + ")"));

    ::close(holder);
    // With the port free again, the same object starts on it for both transports.
    const auto retried = stack.start();
    ASSERT_TRUE(retried.started) << retried.error;
    EXPECT_EQ(stack.boundPort(), port);
    EXPECT_EQ(stack.tcpPort(), port);
}

TEST_F(LinphoneStackTest, AFixedPortHeldForUdpFailsTheStart) {
    // A bound UDP socket is enough to hold the port. The error must name the UDP port exactly.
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
    EXPECT_EQ(result.error,
              "failed to start the SIP stack: could not bind UDP to port " + std::to_string(port));
    EXPECT_FALSE(stack.running());
    ::close(holder);
}

TEST_F(LinphoneStackTest, TlsTrustsTheSystemStoreAndAConfiguredAuthority) {
    // The authority file holds only the begin and end lines. The test expects it named as trusted,
    // while an unreadable path only gets logged as not read.
    const auto authority = files_.parent_path() / "authority.pem";
    // The parent directory must be created here, since SetUp only builds the path.
    std::filesystem::create_directories(files_.parent_path());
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
    for (const auto& [file, expected] : cases) {
        // Each case gets a fresh capture, so a message from an earlier case cannot satisfy has.
        LogCapture capture;
        auto o = options();
        o.certificateAuthorityFile = file;
        LinphoneStack stack(loop_, o, files_);
        ASSERT_TRUE(stack.start().started);
        EXPECT_TRUE(stack.tlsAvailable());
        // Start succeeds and TLS is available in all three cases, even when the authority could
        // not be read.
        EXPECT_TRUE(capture.has("sip", LogLevel::info, expected)) << file;
    }
}

TEST_F(LinphoneStackTest, ChoosesTheNullDeviceWhenAskedOrWhenTheMachineHasNoSound) {
    {
        LogCapture capture;
        int reads = 0;
        // The lambda counts how often the machine's sound is read; with nullSoundDevice set it
        // must never run.
        LinphoneStack stack(loop_, options(), files_, [&] {
            ++reads;
            return MachineSound{};
        });
        ASSERT_TRUE(stack.start().started);
        EXPECT_TRUE(stack.nullSoundDevice());
        EXPECT_EQ(reads, 0);  // asked for: the machine is not even looked at
        EXPECT_TRUE(capture.has("sip", LogLevel::info, "audio: null device (no hardware in use)"));
    }
    {
        LogCapture capture;
        auto o = options();
        o.nullSoundDevice = false;
        // With no sound server and an empty card directory, the reading finds no device, so the
        // stack falls back to the null device and warns.
        testing::NoSoundServer noServer;
        const auto noCards = makeTempDir("kelvane-asound");
        LinphoneStack stack(loop_, o, files_, [&] {
            return readMachineSound({noCards, milliseconds(500), true});
        });
        ASSERT_TRUE(stack.start().started);
        EXPECT_TRUE(stack.nullSoundDevice());
        EXPECT_TRUE(
            capture.has("sip", LogLevel::warning,
                        "audio: this machine has no sound device; the null device is in use and calls "
                        "will be silent"));
        std::filesystem::remove_all(noCards);
    }
    {
        LogCapture capture;
        auto o = options();
        o.nullSoundDevice = false;
        MachineSound machine;
        machine.devices = {{"PulseAudio", "mic", 1, 0, "Microphone", ""},
                           {"PulseAudio", "speakers", 0, 2, "", "Speakers"}};
        machine.defaultPlayback = "speakers";
        // The stack takes the devices named for capture and playback from the given MachineSound.
        LinphoneStack stack(loop_, o, files_, [&] { return machine; });
        ASSERT_TRUE(stack.start().started);
        EXPECT_FALSE(stack.nullSoundDevice());
        EXPECT_TRUE(capture.has("sip", LogLevel::info,
                                "audio: capture 'mic' (PulseAudio), playback 'speakers' (PulseAudio)"));
    }
}

TEST_F(LinphoneStackTest, StackLogLinesReachTheLoggerAtMappedLevels) {
    LogCapture capture;
    auto o = options();
    // At level 3 the stack's lines must arrive only as error, warning or info, even though the
    // capture sets the logger to trace.
    o.logLevel = 3;
    {
        LinphoneStack stack(loop_, o, files_);
        ASSERT_TRUE(stack.start().started);
        stack.stop();
    }
    // Lines with source "linphone" come from the stack's own logging.
    auto lines = capture.from("linphone");
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines) {
        EXPECT_TRUE(line.level == LogLevel::error || line.level == LogLevel::warning ||
                    line.level == LogLevel::info)
            << line.message;
    }

    // At level 1 only the stack's errors come through.
    LogCapture quiet;
    // This stack is destroyed without stop, at the end of the next block.
    o.logLevel = 1;
    {
        LinphoneStack stack(loop_, o, files_);
        ASSERT_TRUE(stack.start().started);
    }
    for (const auto& line : quiet.from("linphone")) EXPECT_EQ(line.level, LogLevel::error) << line.message;
    // After the stack went, nothing of it reaches the logger any more.
    const auto count = quiet.lines().size();
    // Running the loop after destruction must add no lines, so nothing queued by the stack still
    // logs.
    loop_.runFor(milliseconds(50));
    EXPECT_EQ(quiet.lines().size(), count);
}

}  // namespace
}  // namespace kelvane::sip
