/*
 * Tests the owner-only file helpers. replaceFile writes a temporary file beside the target and
 * puts it in its place, openOwnerOnly opens a file in one of four modes, and
 * makeOwnerOnlyDirectories creates missing folders. The checks show that new files get 0600 and
 * new folders 0700 under any umask, and that existing files and folders keep their modes. They
 * also show that links, folders and FIFOs are refused rather than followed or waited on, and that
 * a failed replace keeps the old file and leaves no temporary file. OpenUmask sets the umask to 0
 * so that any narrowing of modes must come from the code.
 */
#include "kelvane/core/runtime/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <utility>
#include <vector>

#include "test_folder.h"

using namespace kelvane::core;
namespace fs = std::filesystem;

namespace {

// Widens the umask for a test, so modes come from the code and not from the umask.
class OpenUmask {
public:
    // umask returns the previous mask, which the destructor restores so that later tests see the
    // usual one.
    OpenUmask() : old_(::umask(0)) {}
    ~OpenUmask() { ::umask(old_); }

private:
    mode_t old_;
};

}  // namespace

TEST(ReplaceFile, WritesAnOwnerOnlyFileFromTheStart) {
    OpenUmask umask;
    TestFolder folder;
    const fs::path target = folder / "settings.json";
    writeText(target, "old");
    ::chmod(target.c_str(), 0644);

    std::vector<std::string> modesSeen;
    ReplaceOptions options;
    // protect receives the written temporary file before it replaces the target, so recording its
    // mode shows the narrowing happened at creation and not afterwards.
    options.protect = [&](const fs::path& written) {
        modesSeen.push_back(modeByStatTool(written));
        return true;
    };
    const FileOutcome outcome = replaceFile(target, "{\"a\": 1}\n", options);
    ASSERT_TRUE(outcome.ok) << outcome.error;
    EXPECT_EQ(readText(target), "{\"a\": 1}\n");
    // The old file was 0644, but the replacement is 0600: its mode comes from the new file, not
    // from the file it replaces.
    EXPECT_EQ(modeByStatTool(target), "600");
    EXPECT_EQ(modesSeen, std::vector<std::string>{"600"});  // already narrow before anything else saw it
    // ".new" is the default temporary suffix, and that file must be gone after a success.
    EXPECT_FALSE(fs::exists(folder / "settings.json.new"));
}

TEST(ReplaceFile, ALeftoverTemporaryFileOrLinkIsNotReused) {
    OpenUmask umask;
    TestFolder folder;
    // A stale world-writable ".new" must not be reused as it is, or the result would carry its
    // 0666 mode.
    writeText(folder / "state.json.new", "stale");
    ::chmod((folder / "state.json.new").c_str(), 0666);
    ASSERT_TRUE(replaceFile(folder / "state.json", "fresh").ok);
    EXPECT_EQ(readText(folder / "state.json"), "fresh");
    EXPECT_EQ(modeByStatTool(folder / "state.json"), "600");

    writeText(folder / "victim", "keep me");
    // A link at the temporary path must not be followed, because writing through it would
    // overwrite victim.
    fs::create_symlink(folder / "victim", folder / "other.json.tmp");
    ReplaceOptions options;
    options.temporarySuffix = ".tmp";
    ASSERT_TRUE(replaceFile(folder / "other.json", "new", options).ok);
    EXPECT_EQ(readText(folder / "victim"), "keep me");
    EXPECT_EQ(readText(folder / "other.json"), "new");
}

TEST(ReplaceFile, FailuresKeepTheOldFileAndLeaveNoTemporaryFile) {
    TestFolder folder;
    const fs::path target = folder / "credentials.sealed";
    writeText(target, "old contents");

    ReplaceOptions refusing;
    // A protect that returns false aborts the replace, with an error saying that the old file is
    // kept.
    refusing.protect = [](const fs::path&) { return false; };
    const FileOutcome refused = replaceFile(target, "new contents", refusing);
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.error.find("the old file is kept"), std::string::npos) << refused.error;
    EXPECT_EQ(readText(target), "old contents");
    EXPECT_FALSE(fs::exists(folder / "credentials.sealed.new"));

    // replaceFile does not create missing parent folders.
    const FileOutcome missing = replaceFile(folder / "no/such/folder/file", "x");
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("could not create"), std::string::npos) << missing.error;

    fs::create_directory(folder / "a-folder");
    // Replacing a folder fails, keeps the folder, and leaves no temporary file behind.
    const FileOutcome overFolder = replaceFile(folder / "a-folder", "x");
    EXPECT_FALSE(overFolder.ok);
    EXPECT_TRUE(fs::is_directory(folder / "a-folder"));
    EXPECT_FALSE(fs::exists(folder / "a-folder.new"));
}

TEST(ReplaceFile, NotOwnerOnlyFollowsTheUmask) {
    TestFolder folder;
    // With ownerOnly false, the mode comes from the process umask, so 022 gives the 644 checked
    // below.
    const mode_t old = ::umask(022);
    ReplaceOptions options;
    options.ownerOnly = false;
    ASSERT_TRUE(replaceFile(folder / "shared.txt", "x", options).ok);
    ::umask(old);
    EXPECT_EQ(modeByStatTool(folder / "shared.txt"), "644");
}

TEST(OpenOwnerOnly, CreatesNarrowsAppendsAndTruncates) {
    OpenUmask umask;
    TestFolder folder;
    const fs::path file = folder / "progress.json";
    {
        // append creates the missing file as 0600.
        OpenedFile opened = openOwnerOnly(file, OwnerOnlyOpen::append);
        ASSERT_TRUE(opened.file.valid()) << opened.error;
        ASSERT_TRUE(writeAll(opened.file, "one\n").ok);
    }
    EXPECT_EQ(modeByStatTool(file), "600");
    {
        ::chmod(file.c_str(), 0644);
        // Opening the existing 0644 file narrows it back to 0600 and appends after "one".
        OpenedFile opened = openOwnerOnly(file, OwnerOnlyOpen::append);
        ASSERT_TRUE(opened.file.valid()) << opened.error;
        EXPECT_EQ(modeByStatTool(file), "600");  // narrowed before the write below
        ASSERT_TRUE(writeAll(opened.file, "two\n").ok);
        // close reports success as a bool; the other blocks leave closing to the end of their
        // scope.
        EXPECT_TRUE(opened.file.close());
    }
    EXPECT_EQ(readText(file), "one\ntwo\n");
    {
        // truncate empties the existing content before the write.
        OpenedFile opened = openOwnerOnly(file, OwnerOnlyOpen::truncate);
        ASSERT_TRUE(opened.file.valid()) << opened.error;
        ASSERT_TRUE(writeAll(opened.file, "three\n").ok);
    }
    EXPECT_EQ(readText(file), "three\n");
}

TEST(OpenOwnerOnly, RefusesLinksFoldersAndFifosWithASentence) {
    TestFolder folder;
    writeText(folder / "victim", "keep me");
    fs::create_symlink(folder / "victim", folder / "link");
    // Opening through a link fails with an error that names the symbolic link, and the link's
    // target is left untouched.
    OpenedFile viaLink = openOwnerOnly(folder / "link", OwnerOnlyOpen::truncate);
    EXPECT_FALSE(viaLink.file.valid());
    EXPECT_NE(viaLink.error.find("symbolic link"), std::string::npos) << viaLink.error;
    EXPECT_EQ(readText(folder / "victim"), "keep me");

    fs::create_directory(folder / "dir");
    EXPECT_FALSE(openOwnerOnly(folder / "dir", OwnerOnlyOpen::append).file.valid());

    // Opening a FIFO that has no reader for writing would normally block, so openOwnerOnly must
    // refuse it with an error instead.
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    OpenedFile fifo = openOwnerOnly(folder / "fifo", OwnerOnlyOpen::append);  // must not hang
    EXPECT_FALSE(fifo.file.valid());
    EXPECT_FALSE(fifo.error.empty());
}

TEST(MakeOwnerOnlyDirectories, NewLevelsAre0700AndExistingOnesKeepTheirMode) {
    OpenUmask umask;
    TestFolder folder;
    fs::create_directory(folder / "existing");
    ::chmod((folder / "existing").c_str(), 0755);
    // A trailing slash is accepted. Only the levels created here get 0700, and the existing 0755
    // folder is not narrowed.
    const FileOutcome made = makeOwnerOnlyDirectories(folder / "existing/new/deeper/");
    ASSERT_TRUE(made.ok) << made.error;
    EXPECT_EQ(modeByStatTool(folder / "existing"), "755");
    EXPECT_EQ(modeByStatTool(folder / "existing/new"), "700");
    EXPECT_EQ(modeByStatTool(folder / "existing/new/deeper"), "700");
    // Calling again on folders that already exist succeeds.
    EXPECT_TRUE(makeOwnerOnlyDirectories(folder / "existing/new").ok);

    writeText(folder / "file", "x");
    // A regular file in the path makes the call fail, and so do a path that is itself a file and
    // an empty path.
    const FileOutcome blocked = makeOwnerOnlyDirectories(folder / "file/sub");
    EXPECT_FALSE(blocked.ok);
    EXPECT_FALSE(blocked.error.empty());
    EXPECT_FALSE(makeOwnerOnlyDirectories(folder / "file").ok);
    EXPECT_FALSE(makeOwnerOnlyDirectories("").ok);
}

TEST(OwnerOnlyCreation, NewFoldersAre0700AndNewFiles0600WhateverTheUmaskAndTheUsersOwnAreLeftAlone) {
    // 0277 also clears the owner's write bit, so 0700 and 0600 can only result if the code sets
    // the modes itself rather than leaving them to the umask.
    for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{0277}}) {
        SCOPED_TRACE(::testing::Message() << "umask " << std::oct << mask);
        TestFolder folder;
        // The user's own folder and file, and a link planted beside them.
        fs::create_directory(folder / "theirs");
        ::chmod((folder / "theirs").c_str(), 0755);
        writeText(folder / "theirs/kept.txt", "theirs");
        ::chmod((folder / "theirs/kept.txt").c_str(), 0644);
        fs::create_symlink(folder / "theirs/kept.txt", folder / "theirs/link");

        // The mask applies only to the calls under test and is restored before the assertions, so
        // a failing ASSERT cannot leave it changed.
        const mode_t old = ::umask(mask);
        const FileOutcome made = makeOwnerOnlyDirectories(folder / "theirs/new/deeper");
        std::vector<std::string> errors;
        for (const auto& [name, how] :
             {std::pair{"appended", OwnerOnlyOpen::append}, std::pair{"truncated", OwnerOnlyOpen::truncate},
              std::pair{"read-write", OwnerOnlyOpen::readWrite},
              std::pair{"created", OwnerOnlyOpen::create}}) {
            OpenedFile opened = openOwnerOnly(folder / "theirs/new/deeper" / name, how);
            // Each of the four open modes must create its file and accept a write.
            if (!opened.file.valid() || !writeAll(opened.file, "x").ok) errors.push_back(opened.error);
        }
        const FileOutcome replaced = replaceFile(folder / "theirs/new/replaced", "x");
        // create refuses an existing file and sets occupied instead of touching it.
        const OpenedFile overTheirs = openOwnerOnly(folder / "theirs/kept.txt", OwnerOnlyOpen::create);
        const OpenedFile viaLink = openOwnerOnly(folder / "theirs/link", OwnerOnlyOpen::truncate);
        // create through a link also reports occupied, and the file the link points to is not
        // written.
        const OpenedFile createdViaLink = openOwnerOnly(folder / "theirs/link", OwnerOnlyOpen::create);
        ::umask(old);

        ASSERT_TRUE(made.ok) << made.error;
        EXPECT_TRUE(errors.empty()) << errors.front();
        EXPECT_TRUE(replaced.ok) << replaced.error;
        EXPECT_TRUE(!overTheirs.file.valid() && overTheirs.occupied) << overTheirs.error;
        EXPECT_FALSE(viaLink.file.valid());
        EXPECT_TRUE(!createdViaLink.file.valid() && createdViaLink.occupied);
        const std::pair<const char*, const char*> modes[] = {
            {"theirs", "755"},
            {"theirs/kept.txt", "644"},
            {"theirs/new", "700"},
            {"theirs/new/deeper", "700"},
            {"theirs/new/deeper/appended", "600"},
            {"theirs/new/deeper/truncated", "600"},
            {"theirs/new/deeper/read-write", "600"},
            {"theirs/new/deeper/created", "600"},
            {"theirs/new/replaced", "600"},
        };
        for (const auto& [path, mode] : modes) EXPECT_EQ(modeByStatTool(folder / path), mode) << path;
        // The user's file keeps both its content and its 0644 mode through every attempt.
        EXPECT_EQ(readText(folder / "theirs/kept.txt"), "theirs");
    }
}
