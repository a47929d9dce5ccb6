// The console keys as a person at a terminal uses them: the built program in a tmux pane, keys typed
// through `tmux send-keys`, the sound devices those of a private PulseAudio daemon of null devices, and
// the far end a sipp switch on 127.0.0.1. Also what the terminal looks like after every way a run ends.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

#include "kelvane/container/settings.h"
#include "kelvane/core/calls/call_history.h"
#include "kelvane/core/runtime/paths.h"
#include "kelvane/core/settings/config_store.h"
#include "kelvane/plugins/monolith/settings_document.h"
#include "kelvane/testkit/pulse_daemon.h"
#include "kelvane/testkit/sip_switch.h"
#include "kelvane/testkit/tree_paths.h"
#include "run_process.h"
#include "store_test_support.h"
#include "tmux_pane.h"

namespace kelvane::cli::testing {
namespace {

constexpr std::string_view kKeyLine =
    "  keys: 0-9 * # dial, h hold/resume, m mute, r record, q hang up, S settings, D devices, M microphone, "
    "R ringer, L level, C codecs, X dtmf, E expiry\n";
constexpr std::string_view kLevelLine = "  mic [0-9]+/255, speaker [0-9]+/255\n";

// The text as a regular expression that matches only itself.
std::string literal(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) escaped += '\\';
        escaped += c;
    }
    return escaped;
}

std::string quotedForShell(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The far end's RTP port: takes in what the phone sends, keeps the telephone events (payload type
// 101 in the switch's answer) it carried and counts the loud PCMU packets (the microphone is a null
// source, so sound is only what the phone plays into the call).
class RtpSink {
public:
    RtpSink() {
        socket_ = testkit::boundLoopbackUdp(port_);
        if (socket_ < 0) return;
        reader_ = std::thread([this] { read(); });
    }
    ~RtpSink() {
        done_ = true;
        if (reader_.joinable()) reader_.join();
        if (socket_ >= 0) ::close(socket_);
    }

    std::uint16_t port() const { return port_; }
    bool heardEvent(int event) const {
        std::lock_guard lock(mutex_);
        return events_.count(event) > 0;
    }
    int loudPackets() const { return loud_; }

private:
    void read() {
        unsigned char packet[2048];
        while (!done_) {
            pollfd waiting{socket_, POLLIN, 0};
            if (::poll(&waiting, 1, 100) <= 0) continue;
            const ssize_t got = ::recv(socket_, packet, sizeof packet, 0);
            if (got > 12 && (packet[1] & 0x7f) == 0 && loudest(packet + 12, packet + got) > 2000) ++loud_;
            if (got < 12 || (packet[1] & 0x7f) != 101) continue;
            std::size_t at = 12 + 4 * static_cast<std::size_t>(packet[0] & 0x0f);
            if ((packet[0] & 0x10) != 0 && static_cast<std::size_t>(got) >= at + 4)
                at += 4 + 4 * static_cast<std::size_t>((packet[at + 2] << 8) | packet[at + 3]);
            if (static_cast<std::size_t>(got) <= at) continue;
            std::lock_guard lock(mutex_);
            events_.insert(packet[at]);
        }
    }

    // The largest magnitude of the µ-law samples, as 16-bit linear.
    static int loudest(const unsigned char* from, const unsigned char* to) {
        int most = 0;
        for (; from < to; ++from) {
            const unsigned char u = static_cast<unsigned char>(~*from);
            const int magnitude = ((((u & 0x0f) << 3) + 0x84) << ((u & 0x70) >> 4)) - 0x84;
            most = std::max(most, magnitude);
        }
        return most;
    }

    int socket_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<int> loud_{0};
    std::atomic<bool> done_{false};
    std::thread reader_;
    mutable std::mutex mutex_;
    std::set<int> events_;
};

// The program in a pane of its own, started by a shell script with job control (as from a person's
// shell, so a stop really stops it and hands the terminal back), its output streams kept in files and
// standard input the pane's terminal. The script waits for Enter before it starts the program, so the
// terminal's settings can be read first; after a stop it waits for Enter again and brings the program
// back with `fg`; at the end it keeps the terminal open. Started in the `background`, the program runs
// as a job while the script waits for Enter to bring it forward.
class ConsoleRun {
public:
    ConsoleRun(const std::filesystem::path& folder, const std::filesystem::path& profile,
               const std::vector<std::string>& arguments, const std::string& password,
               bool background = false)
        : folder_(folder), out_(folder / "out") {
        std::filesystem::create_directories(folder);
        std::string command = quotedForShell(KELVANE_CLI_PROGRAM);
        for (const auto& argument : arguments) command += " " + quotedForShell(argument);
        std::ofstream(folder / "run.sh")
            << "cd " << quotedForShell(folder.string()) << "\n"
            << "trap : INT\n"  // a run ended by Ctrl-C still leaves its status
            << "read go\n"
            << "set -m\n"
            << "sh -c 'echo $$ >pid.new && mv pid.new pid && exec \"$0\" \"$@\"' " << command
            << " >out 2>err" << (background ? " &\nread go; fg >/dev/null\n" : "\n")
            << "s=$?\n"
            << "while [ \"$s\" = 148 ]; do : >stopped; read go; rm -f stopped; fg >/dev/null; s=$?; done\n"
            << "echo \"$s\" >status.new && mv status.new status\n"
            << "read done\n";

        std::vector<std::string> environment;
        for (auto& variable : runEnvironment(profile, password))
            if (variable.rfind("TMUX", 0) != 0) environment.push_back(std::move(variable));
        pane_ = std::make_unique<TmuxPane>(
            folder, std::vector<std::string>{"/bin/dash", (folder / "run.sh").string()}, environment);
        if (!pane_->started()) return;
        original_ = pane_->terminalSettings();
        started_ = !original_.empty() && pane_->press({"Enter"});
    }

    bool started() const { return started_; }
    TmuxPane& pane() { return *pane_; }
    OutputCursor& out() { return out_; }
    std::string err() const { return fileText(folder_ / "err"); }
    std::string output() const { return fileText(folder_ / "out"); }
    // The pane's terminal settings before the program ran.
    const std::string& original() const { return original_; }

    // Waits until the program has put the terminal into its key settings.
    bool keysTaken() {
        return testkit::waitFor([&] {
            const std::string now = pane_->terminalSettings();
            return !now.empty() && now != original_;
        });
    }
    pid_t pid() {
        testkit::waitFor([&] { return std::filesystem::exists(folder_ / "pid"); });
        return static_cast<pid_t>(std::atoi(fileText(folder_ / "pid").c_str()));
    }
    // The exit status the shell saw (128 and the signal for a run a signal ended); -1 when there is none
    // in time.
    int status(int seconds = 30) {
        const auto file = folder_ / "status";
        if (!testkit::waitFor([&] { return std::filesystem::exists(file); }, std::chrono::seconds(seconds)))
            return -1;
        return std::atoi(fileText(file).c_str());
    }
    // Waits until the shell has seen the program stop.
    bool stopped() {
        return testkit::waitFor([&] { return std::filesystem::exists(folder_ / "stopped"); });
    }

private:
    std::filesystem::path folder_;
    std::unique_ptr<TmuxPane> pane_;
    OutputCursor out_;
    std::string original_;
    bool started_ = false;
};

// "T" while a process is stopped.
char processState(pid_t pid) {
    const std::string stat = fileText("/proc/" + std::to_string(pid) + "/stat");
    const auto at = stat.rfind(") ");
    return at == std::string::npos ? '?' : stat[at + 2];
}

// Lines that are not level lines.
std::string withoutLevelLines(const std::string& text) {
    return std::regex_replace(text, std::regex(std::string(kLevelLine)), "");
}

// alice at the switch, with the sound devices in use.
std::vector<std::string> aliceWithSound(std::uint16_t port, const std::vector<std::string>& more) {
    std::vector<std::string> arguments{"--user",    "alice",  "--domain",
                                       "127.0.0.1", "--port", std::to_string(port)};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

class ConsolePeer : public ::testing::Test {
protected:
    void SetUp() override {
        if (!tmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
        pulse_ = std::make_unique<testkit::PulseDaemon>(std::vector<std::string>{
            "module-null-sink sink_name=speakers", "module-null-source source_name=mic"});
        if (!pulse_->available()) GTEST_SKIP() << "a PulseAudio daemon cannot run here";
        ASSERT_FALSE(folder.path().empty());
        ::setenv("KELVANE_PROFILE", profile.c_str(), 1);
    }
    void TearDown() override { ::unsetenv("KELVANE_PROFILE"); }

    storage::testing::TempDir folder;
    const std::filesystem::path profile = folder.path() / "profile";
    std::unique_ptr<testkit::PulseDaemon> pulse_;
};

TEST_F(ConsolePeer, CallKeysHoldMuteDialRecordAndHangUp) {
    RtpSink far;
    ASSERT_NE(far.port(), 0);
    const auto messages = folder.path() / "sipp-messages.log";
    testkit::SippSwitch pbx(
        folder.path(), "media_switch.xml",
        {"-key", "rtpport", std::to_string(far.port()), "-trace_msg", "-message_file", messages.string()});
    ASSERT_TRUE(pbx.started());
    // Announced consent with no announcement set keeps nothing; silent consent records from the start.
    keepRecordingSettings(R"({"consent":"silent"})");
    ConsoleRun run(folder.path() / "pane", profile,
                   aliceWithSound(pbx.port(), {"--call", "bob", "--timeout", "120"}), "secret1");
    ASSERT_TRUE(run.started());
    auto& out = run.out();
    ASSERT_TRUE(out.next(literal("[call-1] active outgoing bob\n"))) << run.output() << run.err();
    // A talking call shows the keys once, then its levels from the null devices.
    ASSERT_TRUE(out.next(literal(kKeyLine) + std::string(kLevelLine))) << run.output();

    auto& pane = run.pane();
    ASSERT_TRUE(pane.type("h"));
    ASSERT_TRUE(out.next(literal("[call-1] active outgoing bob (on hold)\n"))) << run.output();
    ASSERT_TRUE(pane.type("h"));
    ASSERT_TRUE(out.next(literal("[call-1] active outgoing bob\n"))) << run.output();
    // The switch was offered the call on hold, then back.
    ASSERT_TRUE(testkit::waitFor([&] { return requestsIn(messages, "INVITE").size() >= 3; }))
        << fileText(messages);
    const auto invites = requestsIn(messages, "INVITE");
    EXPECT_NE(invites[1].find("a=sendonly"), std::string::npos) << invites[1];
    EXPECT_EQ(invites[2].find("a=sendonly"), std::string::npos) << invites[2];
    EXPECT_EQ(invites[2].find("a=inactive"), std::string::npos) << invites[2];

    ASSERT_TRUE(pane.type("m"));
    ASSERT_TRUE(out.next(literal("[call-1] active outgoing bob (muted)\n"))) << run.output();
    ASSERT_TRUE(pane.type("m"));
    ASSERT_TRUE(out.next(literal("[call-1] active outgoing bob\n"))) << run.output();

    // Neither half of an arrow key is a key: "A" and "B" would be dialled, "C" and "D" are settings keys.
    ASSERT_TRUE(pane.press({"Up", "Down", "Right", "Left"}));
    ASSERT_TRUE(pane.type("5"));
    const auto sent = out.next(literal("  sent 5\n"));
    ASSERT_TRUE(sent) << run.output();
    EXPECT_EQ(withoutLevelLines(sent->before), "");
    EXPECT_TRUE(testkit::waitFor([&] { return far.heardEvent(5); }));
    EXPECT_FALSE(far.heardEvent(12) || far.heardEvent(13));  // the events of "A" and "B"

    ASSERT_TRUE(pane.type("t"));
    ASSERT_TRUE(out.next(literal("  nothing to transfer to; pass --transfer-to\n"))) << run.output();

    ASSERT_TRUE(pane.type("r"));
    const auto recording =
        out.next("  recording 1 leg\\(s\\) to (/[^\n]+\\.mp3), consent silent, 1 in progress\n");
    ASSERT_TRUE(recording) << run.output();
    const std::filesystem::path file = recording->groups[1];
    // A second or two of the conversation.
    ASSERT_TRUE(out.next(std::string(kLevelLine)));
    ASSERT_TRUE(out.next(std::string(kLevelLine)));
    ASSERT_TRUE(pane.type("r"));
    const auto recorded = out.next("  recorded ([0-9]+) ms, ([0-9]+) bytes\n  ([^\n]+)\n");
    ASSERT_TRUE(recorded) << run.output();
    const long milliseconds = std::stol(recorded->groups[1]);
    EXPECT_GE(milliseconds, 500);
    EXPECT_EQ(recorded->groups[3], file.string());
    EXPECT_EQ(std::stoull(recorded->groups[2]), std::filesystem::file_size(file));

    ASSERT_TRUE(pane.type("q"));
    EXPECT_TRUE(out.next(literal("[call-1] ended outgoing bob (local-hangup)\n"))) << run.output();
    EXPECT_EQ(run.status(), 0) << run.output() << run.err();

    // mpg123 decodes the file to about as long as the run said it was.
    const auto wav = folder.path() / "decoded.wav";
    ASSERT_TRUE(runTool({"mpg123", "-q", "-w", wav.string(), file.string()}, folder.path() / "mpg123.out").ok)
        << fileText(folder.path() / "mpg123.out");
    const std::string decoded = fileText(wav);
    ASSERT_GT(decoded.size(), 44u);
    const auto channels = static_cast<unsigned char>(decoded[22]);
    const auto rate = static_cast<long>(static_cast<unsigned char>(decoded[24]) |
                                        static_cast<unsigned char>(decoded[25]) << 8 |
                                        static_cast<unsigned char>(decoded[26]) << 16);
    ASSERT_GT(channels * rate, 0);
    const long decodedMs = static_cast<long>(decoded.size() - 44) / (2 * channels) * 1000 / rate;
    EXPECT_NEAR(decodedMs, milliseconds, 200);

    // The library lists it, in the same profile.
    CliRun listing(profile, {"recordings"});
    EXPECT_EQ(listing.wait(), 0) << listing.err();
    const std::string relative = std::filesystem::relative(file, profile / "data" / "recordings").string();
    EXPECT_NE(listing.out().find("\t" + std::to_string(milliseconds / 1000) + "s\t" + recorded->groups[2] +
                                 "B\tbob\t"),
              std::string::npos)
        << listing.out();
    EXPECT_NE(listing.out().find(relative + "\n"), std::string::npos) << listing.out();
    EXPECT_NE(listing.out().find("\n1 recording\n"), std::string::npos) << listing.out();
}

// With the recording settings as they come, the consent is announce: the shipped notice plays to the far
// end and the recording keeps the conversation from the notice on.
TEST_F(ConsolePeer, RecordingWithTheDefaultSettingsAnnouncesItselfAndKeepsTheConversation) {
    RtpSink far;
    ASSERT_NE(far.port(), 0);
    testkit::SippSwitch pbx(folder.path(), "media_switch.xml", {"-key", "rtpport", std::to_string(far.port())});
    ASSERT_TRUE(pbx.started());
    ConsoleRun run(folder.path() / "pane", profile,
                   aliceWithSound(pbx.port(), {"--call", "bob", "--timeout", "120"}), "secret1");
    ASSERT_TRUE(run.started());
    auto& out = run.out();
    ASSERT_TRUE(out.next(literal("[call-1] active outgoing bob\n"))) << run.output() << run.err();
    ASSERT_TRUE(out.next(literal(kKeyLine))) << run.output();
    EXPECT_EQ(far.loudPackets(), 0);

    ASSERT_TRUE(run.pane().type("r"));
    ASSERT_TRUE(out.next("  recording 1 leg\\(s\\) to (/[^\n]+\\.mp3), consent announce, 1 in progress\n"))
        << run.output();
    // A second of the notice has reached the far end (50 packets of 20 ms).
    EXPECT_TRUE(testkit::waitFor([&] { return far.loudPackets() >= 50; }, std::chrono::seconds(10)))
        << far.loudPackets();
    ASSERT_TRUE(run.pane().type("r"));
    const auto recorded = out.next("  recorded ([0-9]+) ms, ([0-9]+) bytes\n");
    ASSERT_TRUE(recorded) << run.output();
    EXPECT_GE(std::stol(recorded->groups[1]), 500);

    ASSERT_TRUE(run.pane().type("q"));
    EXPECT_TRUE(out.next(literal("[call-1] ended outgoing bob (local-hangup)\n"))) << run.output();
    EXPECT_EQ(run.status(), 0) << run.output() << run.err();
}

// The end of the run ends the calls it still has, and each of them is in the history.
TEST_F(ConsolePeer, QuittingAConferenceKeepsBothCallsInTheHistory) {
    RtpSink far;
    ASSERT_NE(far.port(), 0);
    testkit::SippSwitch pbx(folder.path(), "media_switch.xml", {"-key", "rtpport", std::to_string(far.port())});
    ASSERT_TRUE(pbx.started());
    ConsoleRun run(folder.path() / "pane", profile,
                   aliceWithSound(pbx.port(), {"--call", "bob", "--answer", "--timeout", "120"}), "secret1");
    ASSERT_TRUE(run.started());
    auto& out = run.out();
    const auto port = out.next("SIP stack listening on port ([0-9]+)\n");
    ASSERT_TRUE(port) << run.output() << run.err();
    ASSERT_TRUE(out.next(literal("[call-1] active outgoing bob\n"))) << run.output();

    // A second caller, answered at once; the dialled call waits on hold.
    testkit::Peer caller({"sipp", "-sf", testkit::sippScenario("caller.xml").string(), "-s", "alice",
                          "127.0.0.1:" + port->groups[1], "-i", "127.0.0.1", "-p",
                          std::to_string(testkit::freePort()), "-m", "1", "-nostdin", "-nd"});
    ASSERT_TRUE(caller.started());
    ASSERT_TRUE(out.next(literal("[call-1] active outgoing bob (on hold)\n"))) << run.output();
    ASSERT_TRUE(out.next("\\[in-1\\] active incoming Carol[^\n]*\n")) << run.output();

    // c joins them; q hangs up the dialled call, which ends the run and with it the other call.
    ASSERT_TRUE(run.pane().type("c"));
    ASSERT_TRUE(out.next(literal("[call-1] active outgoing bob\n"))) << run.output();
    ASSERT_TRUE(run.pane().type("q"));
    EXPECT_TRUE(out.next(literal("[call-1] ended outgoing bob (local-hangup)\n"))) << run.output();
    EXPECT_TRUE(out.next("\\[in-1\\] ended incoming Carol[^\n]*\\(local-hangup\\)\n")) << run.output();
    EXPECT_EQ(run.status(), 0) << run.output() << run.err();
    int status = -1;
    ASSERT_TRUE(caller.waitForExit(30, &status));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    const auto history = historyIn(profile);
    ASSERT_EQ(history.size(), 2u);
    std::set<core::CallDirection> directions;
    for (const auto& record : history) {
        directions.insert(record.direction);
        EXPECT_TRUE(record.answered);
        EXPECT_EQ(record.endReason, core::CallEndReason::localHangup);
    }
    EXPECT_EQ(directions, (std::set{core::CallDirection::outgoing, core::CallDirection::incoming}));
}

TEST_F(ConsolePeer, SettingsKeysShowAndChangeTheSettings) {
    testkit::SippSwitch registrar(folder.path(), "registrar.xml");
    ASSERT_TRUE(registrar.started());
    ConsoleRun run(folder.path() / "pane", profile,
                   aliceWithSound(registrar.port(), {"--watch", "--timeout", "120"}), "secret1");
    ASSERT_TRUE(run.started());
    auto& out = run.out();
    auto& pane = run.pane();
    ASSERT_TRUE(out.next(literal("[cli] registered\n"))) << run.output() << run.err();
    ASSERT_TRUE(run.keysTaken());

    ASSERT_TRUE(pane.type("S"));
    EXPECT_TRUE(
        out.next(literal("settings:\n"
                         "  microphone (system default)\n"
                         "  speakers   (system default)\n"
                         "  ringer     (system default)\n"
                         "  dials on   cli\n"
                         "  codecs     (the stack's own order)\n"
                         "  language   (system)\n"
                         "  theme      default\n"
                         "  account    cli sip:alice@127.0.0.1 expiry 300s\n"
                         "  nothing waiting\n")))
        << run.output();

    // The devices of the null daemon, then the microphone moving on to its one source and round again.
    ASSERT_TRUE(pane.type("D"));
    ASSERT_TRUE(pane.type("M"));
    const auto listed = out.next(literal("microphone -> mic [PulseAudio]\n"));
    ASSERT_TRUE(listed) << run.output();
    EXPECT_NE(listed->before.find(" sound device(s), "), std::string::npos) << listed->before;
    EXPECT_NE(listed->before.find("(mic [PulseAudio]) in="), std::string::npos) << listed->before;
    EXPECT_NE(listed->before.find("(speakers [PulseAudio]) out="), std::string::npos) << listed->before;
    ASSERT_TRUE(out.next(literal("  microphone: now\n"))) << run.output();
    ASSERT_TRUE(pane.type("M"));
    ASSERT_TRUE(out.next(literal("microphone -> (system default)\n"))) << run.output();
    ASSERT_TRUE(out.next(literal("  microphone: now\n"))) << run.output();
    ASSERT_TRUE(pane.type("R"));
    ASSERT_TRUE(out.next(literal("ringer -> speakers [PulseAudio]\n"))) << run.output();
    ASSERT_TRUE(out.next(literal("  ringer: now\n"))) << run.output();

    // The meter shows the keys once and the levels every second, with no call.
    ASSERT_TRUE(pane.type("L"));
    ASSERT_TRUE(out.next(literal("level meter on\n") + literal(kKeyLine) + std::string(kLevelLine)))
        << run.output();
    ASSERT_TRUE(out.next(std::string(kLevelLine))) << run.output();
    ASSERT_TRUE(pane.type("L"));
    ASSERT_TRUE(out.next(literal("level meter off\n"))) << run.output();

    ASSERT_TRUE(pane.type("C"));
    const auto codecs = out.next("codecs -> ([^\n]+)\n");
    ASSERT_TRUE(codecs) << run.output();
    ASSERT_TRUE(out.next(literal("  codecs: now\n"))) << run.output();

    // X twice brings the DTMF transport back; E changes the expiry and registers again.
    ASSERT_TRUE(pane.type("X"));
    ASSERT_TRUE(out.next(literal("  account cli re-registering, dtmf sip-info\n  account: now\n")))
        << run.output();
    ASSERT_TRUE(pane.type("X"));
    ASSERT_TRUE(out.next(literal("  account cli re-registering, dtmf rfc2833\n  account: now\n")))
        << run.output();
    ASSERT_TRUE(pane.type("E"));
    ASSERT_TRUE(out.next(literal("  account cli re-registering, dtmf rfc2833\n  account: now\n")))
        << run.output();
    ASSERT_TRUE(out.next(literal("[cli] registered\n"))) << run.output();

    ASSERT_TRUE(pane.type("S"));
    EXPECT_TRUE(
        out.next(literal("settings:\n"
                         "  microphone (system default)\n"
                         "  speakers   (system default)\n"
                         "  ringer     speakers [PulseAudio]\n"
                         "  dials on   cli\n"
                         "  codecs     " +
                         codecs->groups[1] +
                         "\n"
                         "  language   (system)\n"
                         "  theme      default\n"
                         "  account    cli sip:alice@127.0.0.1 expiry 600s\n"
                         "  nothing waiting\n")))
        << run.output();
    const std::string all = run.output();
    EXPECT_EQ(all.find("  mic ", all.find("level meter off\n")), std::string::npos) << all;

    ASSERT_TRUE(pane.press({"C-c"}));
    EXPECT_EQ(run.status(), 128 + SIGINT);
}

// However a run ends, the terminal is left with the settings it had, and a stopped run leaves them so
// while it is stopped; an interrupt too lets the run unregister before it ends.
TEST_F(ConsolePeer, TheTerminalComesBackAtEveryEnd) {
    struct Ending {
        std::string name;
        std::function<void(ConsoleRun&)> end;
        int status;
        bool background = false;
    };
    const std::vector<Ending> endings{
        {"q", [](ConsoleRun& run) { EXPECT_TRUE(run.pane().type("q")); }, 0},
        {"Ctrl-C", [](ConsoleRun& run) { EXPECT_TRUE(run.pane().press({"C-c"})); }, 128 + SIGINT},
        {"SIGTERM", [](ConsoleRun& run) { ::kill(run.pid(), SIGTERM); }, 128 + SIGTERM},
        {"a stop and continue, then q",
         [](ConsoleRun& run) {
             ::kill(run.pid(), SIGTSTP);
             ASSERT_TRUE(run.stopped());
             EXPECT_EQ(processState(run.pid()), 'T');
             EXPECT_EQ(run.pane().terminalSettings(), run.original());
             // fg: the run takes the terminal up again, and its keys work.
             ASSERT_TRUE(run.pane().press({"Enter"}));
             ASSERT_TRUE(run.keysTaken());
             EXPECT_TRUE(run.pane().type("q"));
         },
         0},
        // The shell's terminal is left alone until fg brings the run forward.
        {"started in the background, then fg and q",
         [](ConsoleRun& run) {
             EXPECT_EQ(run.pane().terminalSettings(), run.original());
             ASSERT_TRUE(run.pane().press({"Enter"}));
             ASSERT_TRUE(run.keysTaken());
             EXPECT_TRUE(run.pane().type("q"));
         },
         0, true},
    };
    for (std::size_t i = 0; i < endings.size(); ++i) {
        const Ending& ending = endings[i];
        SCOPED_TRACE(ending.name);
        const auto place = folder.path() / std::to_string(i);
        std::filesystem::create_directories(place);
        testkit::SippSwitch pbx(place, "switch.xml");
        ASSERT_TRUE(pbx.started());
        ConsoleRun run(place / "pane", place / "profile",
                       aliceWithSound(pbx.port(), {"--call", "bob", "--timeout", "60"}), "secret1",
                       ending.background);
        ASSERT_TRUE(run.started());
        // The keyboard is made before the call is placed.
        ASSERT_TRUE(run.out().next(literal("[call-1] active outgoing Bob Builder")))
            << run.output() << run.err();
        if (!ending.background) {
            ASSERT_TRUE(run.keysTaken());
        }

        ending.end(run);
        EXPECT_EQ(run.status(), ending.status) << run.output() << run.err();
        EXPECT_EQ(run.pane().terminalSettings(), run.original());
        EXPECT_NE(run.output().find("[cli] unregistering\n"), std::string::npos) << run.output();
    }
}

// q ends a call that was not answered yet: the call ringing out is cancelled, the caller ringing here is
// declined.
TEST_F(ConsolePeer, QEndsACallStillRingingOut) {
    const auto messages = folder.path() / "sipp-messages.log";
    testkit::SippSwitch pbx(folder.path(), "switch.xml", {"-trace_msg", "-message_file", messages.string()});
    ASSERT_TRUE(pbx.started());
    ConsoleRun run(folder.path() / "pane", profile, aliceWithSound(pbx.port(), {"--call", "rings"}), "secret1");
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.out().next("\\[call-1\\] ringing-out outgoing ")) << run.output() << run.err();
    ASSERT_TRUE(run.keysTaken());
    ASSERT_TRUE(run.pane().type("q"));
    EXPECT_TRUE(run.out().next("\\[call-1\\] ended outgoing [^\n]*\\(local-hangup")) << run.output();
    EXPECT_EQ(run.status(), 0) << run.output() << run.err();
    EXPECT_TRUE(testkit::waitFor([&] { return requestsIn(messages, "CANCEL").size() == 1; })) << fileText(messages);
    const auto history = historyIn(profile);
    ASSERT_EQ(history.size(), 1u);
    EXPECT_FALSE(history[0].answered);
}

TEST_F(ConsolePeer, QDeclinesACallerRingingHere) {
    testkit::SippSwitch registrar(folder.path(), "registrar.xml");
    ASSERT_TRUE(registrar.started());
    ConsoleRun run(folder.path() / "pane", profile, aliceWithSound(registrar.port(), {"--watch"}), "secret1");
    ASSERT_TRUE(run.started());
    const auto port = run.out().next("SIP stack listening on port ([0-9]+)\n");
    ASSERT_TRUE(port) << run.output() << run.err();
    ASSERT_TRUE(run.out().next(literal("[cli] registered\n"))) << run.output();
    ASSERT_TRUE(run.keysTaken());

    const auto callerLog = folder.path() / "caller.log";
    testkit::Peer caller({"sipp", "-sf", testkit::sippScenario("caller_declined.xml").string(), "-s", "alice",
                          "127.0.0.1:" + port->groups[1], "-i", "127.0.0.1", "-p",
                          std::to_string(testkit::freePort()), "-m", "1", "-nostdin", "-nd", "-trace_msg",
                          "-message_file", callerLog.string()});
    ASSERT_TRUE(caller.started());
    ASSERT_TRUE(run.out().next("\\] ringing-in incoming ")) << run.output();
    ASSERT_TRUE(run.pane().type("q"));
    EXPECT_TRUE(run.out().next("\\] ended incoming [^\n]*\\(local-hangup, SIP 603\\)")) << run.output();
    int status = -1;
    ASSERT_TRUE(caller.waitForExit(30, &status)) << fileText(callerLog);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << fileText(callerLog);

    // The watch goes on until it is interrupted.
    ASSERT_TRUE(run.pane().press({"C-c"}));
    EXPECT_EQ(run.status(), 128 + SIGINT) << run.output() << run.err();
    const auto history = historyIn(profile);
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(core::outcome(history[0]), core::CallOutcome::declined);
}

// Without --timeout on the command line the time-out bounds only the wait for the answer: the answered
// call goes on past it until somebody ends it.
TEST_F(ConsolePeer, AnAnsweredCallOutlivesTheTimeOut) {
    testkit::SippSwitch pbx(folder.path(), "switch.xml");
    ASSERT_TRUE(pbx.started());
    const auto begun = std::chrono::steady_clock::now();
    ConsoleRun run(folder.path() / "pane", profile, aliceWithSound(pbx.port(), {"--call", "bob"}), "secret1");
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.out().next(literal("[call-1] active outgoing Bob Builder"))) << run.output() << run.err();
    // Well past the default 30 s.
    std::this_thread::sleep_until(begun + std::chrono::seconds(36));
    EXPECT_EQ(run.output().find("talked for"), std::string::npos) << run.output();
    EXPECT_EQ(run.output().find("] ended "), std::string::npos) << run.output();

    ASSERT_TRUE(run.pane().type("q"));
    EXPECT_TRUE(run.out().next(literal("[call-1] ended outgoing Bob Builder"))) << run.output();
    EXPECT_EQ(run.status(), 0) << run.output() << run.err();
}

TEST_F(ConsolePeer, FromDevNullNoKeyLineButTheLevels) {
    testkit::SippSwitch pbx(folder.path(), "switch.xml");
    ASSERT_TRUE(pbx.started());
    // Ended by an interrupt once the levels are shown: a short time-out could pass before a loaded machine has
    // the call answered.
    CliRun run(profile, aliceWithSound(pbx.port(), {"--call", "bob", "--timeout", "120"}), "secret1");
    ASSERT_TRUE(run.awaitOut(std::string(kLevelLine))) << run.out() << run.err();
    ASSERT_EQ(::kill(run.pid(), SIGINT), 0);
    EXPECT_EQ(run.wait(), 128 + SIGINT) << run.err();
    const std::string out = run.out();
    EXPECT_NE(out.find("[call-1] active outgoing"), std::string::npos) << out;
    EXPECT_EQ(out.find("keys:"), std::string::npos) << out;
}

}  // namespace
}  // namespace kelvane::cli::testing
