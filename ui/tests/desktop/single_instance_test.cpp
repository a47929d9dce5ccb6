/*
 * Tests SingleInstance, the guard by which one copy of the phone listens on a local socket and
 * later copies hand their wish (show, dial a number, quit) over to it. The fixture points HOME and
 * XDG_RUNTIME_DIR at a temporary folder, so each test gets its own server name, and catches log
 * lines so the guard's messages can be compared. Wishes records the signals the listening guard
 * raises; tests feed it raw bytes through write, start this program again as a leaving copy, or
 * swap the peer check.
 */
#include "kelvane/ui/desktop/single_instance.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QCoreApplication>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "kelvane/core/runtime/logging.h"
#include "line_catcher.h"
#include "test_folder.h"

using namespace kelvane;
using Guard = ui::SingleInstance;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace fs = std::filesystem;

namespace {

// HOME and XDG_RUNTIME_DIR in a temporary folder (both put back afterwards), and the log lines caught.
class SingleInstance : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"HOME", "XDG_RUNTIME_DIR"})
            if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
        fs::create_directories(folder / "home");
        fs::create_directory(folder / "run");
        // The runtime folder is owner-only (0700), so the socket is made in a private folder.
        fs::permissions(folder / "run", fs::perms::owner_all, fs::perm_options::replace);
        ::setenv("HOME", (folder / "home").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (folder / "run").c_str(), 1);
        core::Logger::instance().setSink(lines);
    }
    // Both variables are unset first, so one that was unset before the test stays unset; saved
    // values are then put back.
    void TearDown() override {
        core::Logger::instance().setSink(nullptr);
        ::unsetenv("HOME");
        ::unsetenv("XDG_RUNTIME_DIR");
        for (const auto& [name, value] : saved) ::setenv(name.c_str(), value.c_str(), 1);
    }

    std::vector<std::string> messages(core::LogLevel level) const {
        std::vector<std::string> texts;
        // Only lines of the given level from the ui source, in the order they were logged.
        for (const auto& line : lines->lines)
            if (line.level == level && line.source == "ui") texts.push_back(line.message);
        return texts;
    }

    // A raw writer: connects, writes the bytes, waits for them to leave, disconnects.
    static void write(const QString& name, const QByteArray& bytes) {
        QLocalSocket socket;
        socket.connectToServer(name);
        // ASSERT inside a helper returns only from the helper; the calling test keeps running with
        // the failure recorded.
        ASSERT_TRUE(socket.waitForConnected(1000));
        socket.write(bytes);
        socket.waitForBytesWritten(1000);
        socket.disconnectFromServer();
    }

    TestFolder folder;
    std::vector<std::pair<std::string, std::string>> saved;
    std::shared_ptr<core::testing::LineCatcher> lines = std::make_shared<core::testing::LineCatcher>();
};

// Counts what the guard signalled.
struct Wishes {
    explicit Wishes(Guard& guard)
        : shows(&guard, &Guard::showRequested), dials(&guard, &Guard::dialRequested), quits(&guard, &Guard::quitRequested) {}
    int total() const { return static_cast<int>(shows.count() + dials.count() + quits.count()); }
    QSignalSpy shows, dials, quits;
};

TEST_F(SingleInstance, TheNameLiesInTheRuntimeDirectoryAndFollowsTheHome) {
    const QString name = Guard::serverName();
    EXPECT_EQ(name, Guard::serverName());
    const std::string prefix = (folder / "run").string() + "/kelvane-";
    ASSERT_EQ(name.toStdString().rfind(prefix, 0), 0u) << name.toStdString();
    const QString digits = name.mid(static_cast<qsizetype>(prefix.size()));
    EXPECT_EQ(digits.size(), 16);
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{16}$").match(digits).hasMatch()) << digits.toStdString();

    fs::create_directories(folder / "other-home");
    ::setenv("HOME", (folder / "other-home").c_str(), 1);
    EXPECT_NE(Guard::serverName(), name);
}

TEST_F(SingleInstance, TheFirstCopyListensOwnerOnlyAndTheSecondHandsOverItsWish) {
    Guard first(Guard::serverName());
    Wishes wishes(first);
    ASSERT_TRUE(first.claim({}));
    struct stat info {};
    ASSERT_EQ(::stat(Guard::serverName().toLocal8Bit().constData(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    // The socket file has no group or other permission bits.
    EXPECT_EQ(info.st_mode & 077, 0u) << std::oct << info.st_mode;

    {
        Guard second(Guard::serverName());
        // The name is already held, so claim answers false; the scope ends this guard before the
        // wait, and its empty target arrives as a show.
        EXPECT_FALSE(second.claim({}));
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return wishes.total() == 1; }, 3000));
    EXPECT_EQ(wishes.shows.count(), 1);

    // Brackets, spaces and non-ASCII letters must reach the dial signal unchanged.
    const QString target = QString::fromUtf8("+49 (30) ☎ Jürgen 123");
    {
        Guard second(Guard::serverName());
        EXPECT_FALSE(second.claim(target));
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return wishes.total() == 2; }, 3000));
    ASSERT_EQ(wishes.dials.count(), 1);
    EXPECT_EQ(wishes.dials.at(0).at(0).toString(), target);
    EXPECT_THAT(messages(core::LogLevel::info),
                ElementsAre("another copy was started; showing this one",
                            "a link asked this phone to dial " + target.toStdString()));
    EXPECT_TRUE(first.release());
}

TEST_F(SingleInstance, RawWritersAreReadByTheRules) {
    Guard guard(Guard::serverName());
    ASSERT_TRUE(guard.claim({}));
    Wishes wishes(guard);
    const QString name = Guard::serverName();

    // Between them these three writes must give one quit and one show and no dial.
    write(name, "dial ");
    write(name, "quitting");
    write(name, "Quit");
    EXPECT_TRUE(QTest::qWaitFor([&] { return wishes.total() == 2; }, 3000));
    EXPECT_EQ(wishes.quits.count(), 1);
    EXPECT_EQ(wishes.shows.count(), 1);
    EXPECT_EQ(wishes.dials.count(), 0);

    // A writer that says nothing and stays is shown after 500 ms.
    {
        QLocalSocket silent;
        silent.connectToServer(name);
        ASSERT_TRUE(silent.waitForConnected(1000));
        // The connection is still open while the show is awaited, so the show cannot come from a
        // disconnect.
        EXPECT_TRUE(QTest::qWaitFor([&] { return wishes.shows.count() == 2; }, 3000));
    }

    // More than 4096 bytes never dials, not even the first part.
    write(name, "dial " + QByteArray(4995, '7'));
    // The message above is 5 + 4995 = 5000 bytes, over 4096; the show that follows proves the
    // guard keeps serving after dropping it.
    write(name, "show");
    EXPECT_TRUE(QTest::qWaitFor([&] { return wishes.shows.count() == 3; }, 3000));
    EXPECT_EQ(wishes.dials.count(), 0);

    // A message that arrives in two pieces is read whole.
    std::thread writer([name] {
        QLocalSocket socket;
        socket.connectToServer(name);
        if (!socket.waitForConnected(1000)) return;
        socket.write("dial 12");
        socket.waitForBytesWritten(1000);
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        socket.write("34");
        socket.waitForBytesWritten(1000);
        socket.disconnectFromServer();
    });
    // The writer runs on its own thread because this one must turn the event loop in qWaitFor for
    // the guard to read; its 150 ms pause splits the message, and 1234 shows the pieces were
    // joined.
    EXPECT_TRUE(QTest::qWaitFor([&] { return wishes.dials.count() == 1; }, 3000));
    writer.join();
    ASSERT_EQ(wishes.dials.count(), 1);
    EXPECT_EQ(wishes.dials.at(0).at(0).toString(), "1234");

    // Five info lines: the quit, one for each of the three shows counted above, and the dial.
    EXPECT_THAT(messages(core::LogLevel::info),
                ElementsAre("another copy asked this one to leave", "another copy was started; showing this one",
                            "another copy was started; showing this one",
                            "another copy was started; showing this one", "a link asked this phone to dial 1234"));
    EXPECT_THAT(messages(core::LogLevel::warning),
                ElementsAre("another copy sent more than 4096 bytes; the message was dropped"));
}

TEST_F(SingleInstance, AnotherUsersEndIsNeitherReadNorToldAnything) {
    Guard guard(Guard::serverName());
    ASSERT_TRUE(guard.claim({}));
    Wishes wishes(guard);
    // With a check that rejects every peer, the guard treats the writer as another user's program.
    guard.setPeerCheck([](qintptr) { return false; });
    write(Guard::serverName(), "quit");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !messages(core::LogLevel::warning).empty(); }, 3000));
    EXPECT_EQ(wishes.total(), 0);
    EXPECT_THAT(messages(core::LogLevel::warning),
                ElementsAre("a program of another user knocked on the phone's socket; dropped unread"));
    guard.setPeerCheck(Guard::sameUserAtOtherEnd);

    // A new copy that finds another user's program there tells it nothing and starts as the first.
    Guard second(Guard::serverName());
    second.setPeerCheck([](qintptr) { return false; });
    // Rejecting the running end, the new guard sends its link nowhere and claims as if it were
    // alone.
    EXPECT_TRUE(second.claim("123"));
    // The running end sees a connection that said nothing, which reads as "show"; the link never left.
    EXPECT_TRUE(QTest::qWaitFor([&] { return wishes.total() == 1; }, 3000));
    EXPECT_EQ(wishes.shows.count(), 1);
    EXPECT_EQ(messages(core::LogLevel::warning).size(), 2u);
    // With the same rejecting check, askToLeave finds no copy it may speak to.
    EXPECT_EQ(Guard::askToLeave(Guard::serverName(), 1000, [](qintptr) { return false; }), Guard::Leaving::noCopy);
    EXPECT_TRUE(second.release());
    EXPECT_TRUE(guard.release());
}

// The running copy is the test program started again (a peer of its own).
class LeavingCopyPeer : public SingleInstance {};

TEST_F(LeavingCopyPeer, AskingToLeaveTellsWhetherTheCopyWent) {
    const QString name = Guard::serverName();
    EXPECT_EQ(Guard::askToLeave(name, 1000), Guard::Leaving::noCopy);

    QProcess copy;
    // The option text matches kLeavingCopyOption, which makes the started program run
    // runLeavingCopy on this name.
    copy.start(QCoreApplication::applicationFilePath(), {"--leaving-copy", name});
    ASSERT_TRUE(copy.waitForStarted(5000));
    // The socket file appears only once the copy has claimed; asking earlier would find no copy.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(name.toStdString()); }, 10000));
    EXPECT_EQ(Guard::askToLeave(name, 10000), Guard::Leaving::left);
    EXPECT_TRUE(copy.waitForFinished(5000));
    // 0 is what the copy's event loop returns after quit; 2 would mean its claim failed.
    EXPECT_EQ(copy.exitCode(), 0);

    // A copy that cannot read (this test holds its thread) still answers when the deadline passes.
    Guard stubborn(name);
    Wishes wishes(stubborn);
    ASSERT_TRUE(stubborn.claim({}));
    // askToLeave blocks this thread, so the guard living in it cannot read the request, and the
    // call gives up after 600 ms with stillThere.
    EXPECT_EQ(Guard::askToLeave(name, 600), Guard::Leaving::stillThere);
    // Once qWaitFor turns the loop, the waiting requests are read: two or more quit wishes and no
    // show.
    EXPECT_TRUE(QTest::qWaitFor([&] { return wishes.quits.count() >= 2; }, 5000));
    EXPECT_EQ(wishes.shows.count(), 0);
}

TEST_F(SingleInstance, ReleasingTwiceAndNeverListening) {
    Guard idle(Guard::serverName());
    // Never claimed, so there is nothing to release.
    EXPECT_FALSE(idle.release());

    Guard guard(Guard::serverName());
    ASSERT_TRUE(guard.claim({}));
    EXPECT_TRUE(guard.release());
    // Releasing removes the socket file.
    EXPECT_FALSE(fs::exists(Guard::serverName().toStdString()));
    EXPECT_FALSE(guard.release());

    // Where no socket can be made the phone still starts, without the guard.
    Guard nowhere((folder / "missing" / "kelvane-0").c_str());
    // The parent folder does not exist, so listening fails, yet claim answers true with one
    // warning and release has nothing to give up.
    EXPECT_TRUE(nowhere.claim({}));
    ASSERT_EQ(messages(core::LogLevel::warning).size(), 1u);
    EXPECT_EQ(messages(core::LogLevel::warning)[0].rfind("cannot listen for other copies of the phone: ", 0), 0u);
    EXPECT_FALSE(nowhere.release());
}

}  // namespace
