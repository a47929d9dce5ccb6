#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include "kelvane/cli/keys/keyboard.h"
#include "kelvane/cli/run/interrupts.h"

namespace kelvane::cli {
namespace {

std::string keysOf(const std::string& bytes) {
    KeyDecoder decoder;
    std::string keys;
    for (const char byte : bytes)
        if (const auto key = decoder.feed(static_cast<unsigned char>(byte))) keys += *key;
    return keys;
}

TEST(KeyDecoder, FunctionAndArrowKeysGiveNoKey) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"h5#S", "h5#S"},
        {"\x1b[A\x1b[B\x1b[C\x1b[D", ""},    // arrows: never "A" to "D"
        {"\x1bOA\x1bOP", ""},                // application-mode arrow, F1
        {"\x1b[1;5C\x1b[15~", ""},           // ctrl-right, F5
        {"a\x1b[24~b", "ab"},
        {"\x1b", ""},                        // a lone escape
        {"\x1bq", "q"},                      // the key after a lone escape still counts
        {std::string("\x00", 1) + "x", std::string("\x00", 1) + "x"},
    };
    for (const auto& [bytes, keys] : cases) EXPECT_EQ(keysOf(bytes), keys) << bytes.size();

    // A sequence split between reads is still one sequence.
    KeyDecoder decoder;
    EXPECT_FALSE(decoder.feed(0x1b));
    EXPECT_FALSE(decoder.feed('['));
    EXPECT_FALSE(decoder.feed('1'));
    EXPECT_FALSE(decoder.feed('A'));
    EXPECT_EQ(decoder.feed('m'), 'm');
}

// A pseudo-terminal pair: the keyboard holds the far (slave) end, the test types on the near one.
class PseudoTerminal : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(openpty(&near, &far, nullptr, nullptr, nullptr), 0);
        ASSERT_EQ(tcgetattr(far, &original), 0);
    }
    void TearDown() override {
        close(near);
        close(far);
    }
    termios now() const {
        termios settings{};
        tcgetattr(far, &settings);
        return settings;
    }
    static bool same(const termios& a, const termios& b) {
        return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
               a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
    }
    bool readsKeys() const {
        const termios settings = now();
        return (settings.c_lflag & (ICANON | ECHO)) == 0 && settings.c_cc[VMIN] == 0 && settings.c_cc[VTIME] == 0;
    }
    void type(const std::string& bytes) const {
        ASSERT_EQ(write(near, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        tcdrain(near);
    }
    // Polls until a key comes, for at most a few seconds (the bytes cross the terminal asynchronously).
    static std::optional<char> nextKey(IKeyboard& keyboard) {
        for (int i = 0; i < 500; ++i) {
            if (const auto key = keyboard.poll()) return key;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return std::nullopt;
    }

    // A child holding a keyboard on the terminal, in a process group of its own (so a stop signal
    // stops it); returns once the keyboard is made.
    pid_t childWithKeyboard() {
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0) {
            setpgid(0, 0);
            TermiosKeyboard keyboard(far);
            const char made = keyboard.interactive() ? 'y' : 'n';
            if (write(ready[1], &made, 1) != 1) _exit(3);
            for (;;) pause();
        }
        close(ready[1]);
        char made = 0;
        EXPECT_EQ(read(ready[0], &made, 1), 1);
        close(ready[0]);
        EXPECT_EQ(made, 'y');
        return child;
    }
    // Waits until the terminal's settings are the key settings again, or give up after a few seconds.
    bool waitForKeySettings() const {
        for (int i = 0; i < 500 && !readsKeys(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return readsKeys();
    }

    int near = -1;
    int far = -1;
    termios original{};
};

TEST_F(PseudoTerminal, KeySettingsWhileHeldAndTheOldOnesAfter) {
    ASSERT_FALSE(readsKeys());
    {
        TermiosKeyboard keyboard(far);
        EXPECT_TRUE(keyboard.interactive());
        EXPECT_TRUE(readsKeys());
        const termios held = now();
        EXPECT_NE(held.c_lflag & ISIG, 0u);  // Ctrl-C still interrupts
        EXPECT_EQ(held.c_oflag, original.c_oflag);

        // A second keyboard leaves the terminal to the first.
        TermiosKeyboard second(far);
        EXPECT_FALSE(second.interactive());

        type("x\x1b[Ay");
        EXPECT_EQ(nextKey(keyboard), 'x');
        EXPECT_EQ(nextKey(keyboard), 'y');
        EXPECT_EQ(keyboard.poll(), std::nullopt);
    }
    EXPECT_TRUE(same(now(), original));
}

TEST_F(PseudoTerminal, NotATerminalIsNotInteractive) {
    const int nothing = open("/dev/null", O_RDONLY);
    ASSERT_GE(nothing, 0);
    TermiosKeyboard keyboard(nothing);
    EXPECT_FALSE(keyboard.interactive());
    EXPECT_EQ(keyboard.poll(), std::nullopt);
    close(nothing);
}

TEST_F(PseudoTerminal, EndingSignalsGiveTheTerminalBackAndStillEndTheProcess) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        const pid_t child = childWithKeyboard();
        EXPECT_TRUE(readsKeys()) << signal;
        kill(child, signal);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status)) << signal;
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_TRUE(same(now(), original)) << signal;
    }
}

// Under a run's interrupt watch the first SIGINT or SIGTERM only asks the run to stop; the terminal is
// given back at once and stays so, even over a SIGCONT. A second signal ends the process.
TEST_F(PseudoTerminal, UnderAnInterruptWatchTheFirstSignalAsksAndTheSecondEnds) {
    for (const bool withKeyboard : {true, false}) {
        for (const int signal : {SIGINT, SIGTERM}) {
            SCOPED_TRACE(std::to_string(signal) + (withKeyboard ? " with a keyboard" : " without one"));
            int report[2];
            ASSERT_EQ(pipe(report), 0);
            const pid_t child = fork();
            if (child == 0) {
                setpgid(0, 0);
                InterruptWatch watch;
                watch.start();
                std::optional<TermiosKeyboard> keyboard;
                if (withKeyboard) keyboard.emplace(far);
                const char ready = 'y';
                if (write(report[1], &ready, 1) != 1) _exit(3);
                while (watch.requested() == 0) usleep(1000);
                raise(SIGCONT);
                const char asked = static_cast<char>(watch.requested());
                if (write(report[1], &asked, 1) != 1) _exit(3);
                for (;;) pause();
            }
            close(report[1]);
            char got = 0;
            ASSERT_EQ(read(report[0], &got, 1), 1);
            EXPECT_EQ(readsKeys(), withKeyboard);

            kill(child, signal);
            ASSERT_EQ(read(report[0], &got, 1), 1);
            close(report[0]);
            EXPECT_EQ(got, signal);
            EXPECT_TRUE(same(now(), original));

            kill(child, signal);
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFSIGNALED(status));
            EXPECT_EQ(WTERMSIG(status), signal);
            EXPECT_TRUE(same(now(), original));
        }
    }
}

TEST_F(PseudoTerminal, StopGivesTheTerminalBackAndContinueTakesItAgain) {
    const pid_t child = childWithKeyboard();
    kill(child, SIGTSTP);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
    EXPECT_TRUE(WIFSTOPPED(status));
    EXPECT_TRUE(same(now(), original));

    kill(child, SIGCONT);
    EXPECT_TRUE(waitForKeySettings());

    // Stopped a second time the handler still works.
    kill(child, SIGTSTP);
    ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
    EXPECT_TRUE(WIFSTOPPED(status));
    EXPECT_TRUE(same(now(), original));
    kill(child, SIGCONT);
    EXPECT_TRUE(waitForKeySettings());

    kill(child, SIGTERM);
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_TRUE(same(now(), original));
}

}  // namespace
}  // namespace kelvane::cli
