/*
 * Exercises the sealed credential file store against real files in a temporary folder. The fixture
 * fixes the file, key file and binding under one folder, and each test opens stores through it to
 * write and fetch secrets. The tests then read or rewrite the file's text lines: a version header,
 * a binding line, then one "entry" line per key. Finally they check what a freshly opened store
 * reports. Helpers return a fetched value after checking its status, read permission bits, and
 * list the refused copies a store leaves beside the file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "kelvane/secrets/sealed_file_store.h"
#include "log_lines.h"
#include "temp_dir.h"

using namespace kelvane::secrets;
namespace fs = std::filesystem;

namespace {

// An identifier and a machine name joined by a line feed, the shape sealedBinding builds; a
// different second line makes a foreign binding.
const std::string kBinding = "0f1e2d3c-4b5a-4968-8776-a5b4c3d2e1f0\nmachine-one";

class SealedFileStoreTest : public ::testing::Test {
protected:
    fs::path folder() const { return dir.path() / "state"; }
    fs::path file() const { return folder() / "credentials.sealed"; }
    fs::path keyFile() const { return folder() / "credentials.key"; }

    // Each call makes a new store over the same files, which is how the tests see what survives on
    // disk.
    std::unique_ptr<ICredentialStore> open(const std::string& binding = kBinding) const {
        return makeSealedFileStore(file(), binding);
    }

    // Matches names starting with "credentials.sealed.refused."; the folder must exist, since
    // directory_iterator throws on a missing one.
    std::vector<fs::path> refusedFiles() const {
        std::vector<fs::path> found;
        for (const auto& item : fs::directory_iterator(folder()))
            if (item.path().filename().string().rfind("credentials.sealed.refused.", 0) == 0)
                found.push_back(item.path());
        return found;
    }

    static std::string entryLineFor(const std::string& text, std::size_t index = 0) {
        return linesOf(text).at(2 + index);
    }

    TempDir dir;
};

// out starts as "untouched" so a caller can tell whether fetch wrote to it; the status is checked
// here and the value returned.
std::string fetched(const ICredentialStore& store, const std::string& key, SecretStatus expected) {
    std::string out = "untouched";
    EXPECT_EQ(store.fetch(key, out), expected) << key;
    return out;
}

// Returns 0 for a file that cannot be stat-ed, which never equals a real mode like 0600; masking
// with 07777 keeps permission and special bits and drops the file type.
unsigned modeOf(const fs::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return 0;
    return info.st_mode & 07777;
}

}  // namespace

TEST_F(SealedFileStoreTest, FirstStoreCreatesOwnerOnlyFilesThatReopen) {
    auto store = open();
    EXPECT_TRUE(store->available());
    // Reads on an empty store answer notFound and create nothing, not even the folder.
    fetched(*store, "alice", SecretStatus::notFound);
    EXPECT_FALSE(store->password("alice"));
    EXPECT_FALSE(fs::exists(folder()));

    ASSERT_EQ(store->store("sip:zed@example.org", "pässword"), SecretStatus::ok);
    ASSERT_EQ(store->store("alice", "first"), SecretStatus::ok);
    ASSERT_EQ(store->store("alice", "second"), SecretStatus::ok);
    ASSERT_EQ(store->store("empty", ""), SecretStatus::ok);

    // Both files are owner read/write only, the key file holds 32 raw bytes, and no ".writing"
    // temporary remains after store returns.
    EXPECT_EQ(modeOf(file()), 0600u);
    EXPECT_EQ(modeOf(keyFile()), 0600u);
    EXPECT_EQ(fs::file_size(keyFile()), 32u);
    EXPECT_FALSE(fs::exists(fs::path(file()) += ".writing"));

    // The binding line carries the SHA-256 of the binding text, as sha256sum computes it.
    const std::string digest = commandOutput("printf '%s' '" + kBinding + "' | sha256sum | cut -d' ' -f1");
    // The binding sits inside single quotes given to printf '%s', so its line feed reaches
    // sha256sum unchanged; 64 digits shows the command ran.
    ASSERT_EQ(digest.size(), 64u);
    const auto lines = linesOf(readText(file()));
    // Two header lines plus one line per distinct key; storing "alice" twice left a single entry.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "kelvane sealed 1");
    EXPECT_EQ(lines[1], "binding " + digest);
    // Entries stand in byte order of their names: "alice" < "empty" < "sip:…".
    const std::pair<std::string, std::size_t> expected[] = {
        {"616c696365", 6}, {"656d707479", 0}, {"7369703a7a6564406578616d706c652e6f7267", 9}};
    // The fourth word holds the value's bytes plus 16 more, in hex: "second" is 6 bytes, so 2 × (6
    // + 16) = 44 digits, and the empty value still gives 32. The third word is 24 hex digits, that
    // is 12 bytes.
    for (std::size_t i = 0; i < 3; ++i) {
        auto words = wordsOf(lines[2 + i]);
        ASSERT_EQ(words.size(), 4u) << lines[2 + i];
        EXPECT_EQ(words[0], "entry");
        EXPECT_EQ(words[1], expected[i].first);
        EXPECT_EQ(words[2].size(), 24u);
        EXPECT_EQ(words[3].size(), 2 * (expected[i].second + 16));
    }

    // A second store over the same files reads the last value of each key, including the empty and
    // the non-ASCII one.
    auto again = open();
    EXPECT_EQ(fetched(*again, "alice", SecretStatus::ok), "second");
    EXPECT_EQ(fetched(*again, "empty", SecretStatus::ok), "");
    EXPECT_EQ(again->password("sip:zed@example.org"), "pässword");
}

TEST_F(SealedFileStoreTest, SameSecretSealsDifferentlyEachTime) {
    auto store = open();
    ASSERT_EQ(store->store("alice", "secret"), SecretStatus::ok);
    auto first = wordsOf(entryLineFor(readText(file())));
    ASSERT_EQ(store->store("alice", "secret"), SecretStatus::ok);
    auto second = wordsOf(entryLineFor(readText(file())));
    // Storing the same value again changes both the third word, which later tests call the iv, and
    // the sealed bytes.
    EXPECT_NE(first[2], second[2]);
    EXPECT_NE(first[3], second[3]);
}

TEST_F(SealedFileStoreTest, EraseTwiceAnswersOkThenNotFound) {
    auto store = open();
    ASSERT_EQ(store->store("alice", "secret"), SecretStatus::ok);
    ASSERT_EQ(store->store("bob", "other"), SecretStatus::ok);
    EXPECT_EQ(store->erase("alice"), SecretStatus::ok);
    EXPECT_EQ(store->erase("alice"), SecretStatus::notFound);
    fetched(*store, "alice", SecretStatus::notFound);

    auto again = open();
    fetched(*again, "alice", SecretStatus::notFound);
    EXPECT_EQ(again->password("bob"), "other");
    // Left are the header, the binding line and bob's entry.
    EXPECT_EQ(linesOf(readText(file())).size(), 3u);
}

TEST_F(SealedFileStoreTest, ChangedBytesOrMovedEntriesAreDenied) {
    {
        auto store = open();
        ASSERT_EQ(store->store("alice", "secret-a"), SecretStatus::ok);
        ASSERT_EQ(store->store("bob", "secret-b"), SecretStatus::ok);
    }
    const std::string original = readText(file());
    const auto alice = wordsOf(entryLineFor(original, 0));
    // Always changes the digit: a trailing '0' becomes '1' and anything else becomes '0'.
    const auto flipLast = [](std::string hex) {
        hex.back() = hex.back() == '0' ? '1' : '0';
        return hex;
    };
    struct Case {
        const char* what;
        std::string line;
    };
    // Each case alters only alice's line and keeps bob's, so a damaged entry is denied for its own
    // name while the others still open; the moved case shows the name takes part in the check, not
    // only the sealed bytes.
    const Case cases[] = {
        {"changed iv", "entry " + alice[1] + " " + flipLast(alice[2]) + " " + alice[3]},
        {"changed tag", "entry " + alice[1] + " " + alice[2] + " " + flipLast(alice[3])},
        {"changed ciphertext", "entry " + alice[1] + " " + alice[2] + " " +
                                   std::string(1, alice[3][0] == 'a' ? 'b' : 'a') + alice[3].substr(1)},
        // alice's sealed value under the name "carol"
        {"moved to another name", "entry 6361726f6c " + alice[2] + " " + alice[3]},
    };
    for (const auto& c : cases) {
        const auto lines = linesOf(original);
        // Rebuilds a four-line file: header, binding, the altered line, then bob's original entry.
        writeText(file(), lines[0] + "\n" + lines[1] + "\n" + c.line + "\n" + lines[3] + "\n");
        auto store = open();
        const std::string name = std::string(c.what) == "moved to another name" ? "carol" : "alice";
        fetched(*store, name, SecretStatus::denied);
        EXPECT_FALSE(store->password(name)) << c.what;
        EXPECT_EQ(store->password("bob"), "secret-b") << c.what;
    }
}

TEST_F(SealedFileStoreTest, UndecodableEntryLinesAreSkippedAndTheFirstOfTwoNamesWins) {
    std::string one, two;
    {
        auto store = open();
        ASSERT_EQ(store->store("alice", "one"), SecretStatus::ok);
        one = entryLineFor(readText(file()));
        ASSERT_EQ(store->store("alice", "two"), SecretStatus::ok);
        two = entryLineFor(readText(file()));
    }
    const auto header = linesOf(readText(file()));
    const std::string head = header[0] + "\r\n" + header[1] + "\r\n";
    auto words = wordsOf(one);
    std::string upper = words[1];
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

    // Five lines that are all passed over: a name in upper-case hex, an iv one digit short, an
    // entry of three words, an empty line and a non-entry line, so alice answers notFound rather
    // than denied.
    writeText(file(), head + "entry " + upper + " " + words[2] + " " + words[3] + "\r\n" +  //
                          "entry " + words[1] + " " + words[2].substr(1) + " " + words[3] + "\r\n" +
                          "entry " + words[1] + " " + words[2] + "\r\n" + "\r\n" + "comment line\r\n");
    fetched(*open(), "alice", SecretStatus::notFound);

    // With two entries for one name, the one first in the file wins, whichever was stored later;
    // the CRLF header is accepted.
    writeText(file(), head + one + "\n" + two + "\n");
    EXPECT_EQ(open()->password("alice"), "one");
    writeText(file(), head + two + "\n" + one + "\n");
    EXPECT_EQ(open()->password("alice"), "two");
}

TEST_F(SealedFileStoreTest, RefusedFilesAreMovedAsideOnTheNextStoreAndStillOpenWhereTheyBelong) {
    struct Case {
        const char* what;
        std::string binding;  // the binding of the store that opens the file
        enum { keep, remove, damage } keyChange;
        bool foreignSignature;  // whether the first line is replaced
        std::string warning;
    };
    const std::string otherInstallation =
        "warning secrets: the sealed credential file belongs to another installation";
    const std::string noKey =
        "warning secrets: the key of the sealed credential file is missing or damaged; its secrets cannot be "
        "opened";
    const std::string notOurs = "warning secrets: the sealed credential file is not one of ours";
    const Case cases[] = {
        {"foreign binding", "0f1e2d3c-4b5a-4968-8776-a5b4c3d2e1f0\nmachine-two", Case::keep, false,
         otherInstallation},
        {"missing key file", kBinding, Case::remove, false, noKey},
        {"damaged key file", kBinding, Case::damage, false, noKey},
        {"foreign signature", kBinding, Case::keep, true, notOurs},
    };
    // Each case starts from an empty folder and stores alice under kBinding. It then spoils the
    // binding, key or first line before a fresh store opens the file with the logger captured.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder());
        ASSERT_EQ(open()->store("alice", "kept"), SecretStatus::ok);
        const std::string savedKey = readText(keyFile());
        if (c.keyChange == Case::remove) fs::remove(keyFile());
        if (c.keyChange == Case::damage) writeText(keyFile(), "too short");
        if (c.foreignSignature) writeText(file(), "somebody else's file\n" + readText(file()));
        const std::string original = readText(file());

        LogLines log;
        auto store = open(c.binding);
        // A refused file still leaves the store available, but every fetch answers denied, even
        // for bob, who was never stored. Nothing is moved yet, and exactly one warning names the
        // reason.
        EXPECT_TRUE(store->available());
        fetched(*store, "alice", SecretStatus::denied);
        fetched(*store, "bob", SecretStatus::denied);
        EXPECT_TRUE(refusedFiles().empty());
        EXPECT_EQ(log.lines(), std::vector<std::string>{c.warning});

        // The first write moves the refused file aside and starts a fresh one holding only bob, so
        // alice now answers notFound.
        ASSERT_EQ(store->store("bob", "new"), SecretStatus::ok);
        EXPECT_EQ(store->password("bob"), "new");
        fetched(*store, "alice", SecretStatus::notFound);
        const auto lines = linesOf(readText(file()));
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0], "kelvane sealed 1");

        // Nothing is lost: the refused file is kept byte for byte, and opens again with its own key
        // and binding.
        auto refused = refusedFiles();
        ASSERT_EQ(refused.size(), 1u);
        EXPECT_EQ(readText(refused[0]), original);
        EXPECT_EQ(log.count("warning secrets: the refused sealed credential file was moved aside to " +
                            refused[0].string()),
                  1u);
        // A missing or damaged key is replaced by a new 32-byte key with mode 0600, while an
        // intact one is reused unchanged.
        EXPECT_EQ(fs::file_size(keyFile()), 32u);
        EXPECT_EQ(modeOf(keyFile()), 0600u);
        if (c.keyChange == Case::keep) {
            EXPECT_EQ(readText(keyFile()), savedKey);
        }
        // A file with a foreign first line is not reopened here. The others open again from a copy
        // beside their saved key and kBinding, including the foreign-binding case, which was
        // written under kBinding.
        if (!c.foreignSignature) {
            TempDir elsewhere;
            fs::copy_file(refused[0], elsewhere.path() / "credentials.sealed");
            writeText(elsewhere.path() / "credentials.key", savedKey);
            auto restored = makeSealedFileStore(elsewhere.path() / "credentials.sealed", kBinding);
            EXPECT_EQ(restored->password("alice"), "kept");
        }
    }
}

TEST_F(SealedFileStoreTest, EraseInARefusedStoreAlsoKeepsTheRefusedFile) {
    ASSERT_EQ(open()->store("alice", "kept"), SecretStatus::ok);
    fs::remove(keyFile());
    auto store = open();
    // Erasing in a refused store answers ok and also moves the file aside; the new file keeps only
    // the header and binding lines.
    EXPECT_EQ(store->erase("alice"), SecretStatus::ok);
    EXPECT_EQ(refusedFiles().size(), 1u);
    EXPECT_EQ(linesOf(readText(file())).size(), 2u);
}

TEST_F(SealedFileStoreTest, FailedWritesMakeTheStoreUnavailableUntilAWriteSucceeds) {
    // Tests run as root, so a read-only folder would not stop them: a plain file stands where the
    // folder should be.
    const fs::path blocker = dir.path() / "blocker";
    writeText(blocker, "not a folder");
    auto store = makeSealedFileStore(blocker / "credentials.sealed", kBinding);
    EXPECT_TRUE(store->available());
    // A plain file where the folder should be makes the write fail, and that failure turns
    // available() false.
    EXPECT_EQ(store->store("alice", "secret"), SecretStatus::failed);
    EXPECT_FALSE(store->available());
    // Erasing an absent key writes nothing, so it answers notFound and the store stays
    // unavailable.
    EXPECT_EQ(store->erase("nobody"), SecretStatus::notFound);
    EXPECT_FALSE(store->available());

    fs::remove(blocker);
    // Once the blocker is gone, the same store writes successfully and is available again, and a
    // new store reads the value back.
    EXPECT_EQ(store->store("alice", "secret"), SecretStatus::ok);
    EXPECT_TRUE(store->available());
    EXPECT_EQ(makeSealedFileStore(blocker / "credentials.sealed", kBinding)->password("alice"), "secret");
}

TEST_F(SealedFileStoreTest, AFileThatCannotBeReplacedStaysAndLeavesNoTemporaryFile) {
    ASSERT_EQ(open()->store("alice", "secret"), SecretStatus::ok);
    // A folder under the file's name cannot be replaced by the temporary file.
    const fs::path target = folder() / "other.sealed";
    fs::create_directory(target);
    writeText(target / "inside", "x");
    // The target is a folder with a file in it, so the temporary file cannot be renamed over it.
    auto store = makeSealedFileStore(target, kBinding);
    EXPECT_EQ(store->store("bob", "secret"), SecretStatus::failed);
    EXPECT_FALSE(store->available());
    EXPECT_TRUE(fs::is_directory(target));
    // The failed write removes its ".writing" temporary and leaves the folder in place.
    EXPECT_FALSE(fs::exists(fs::path(target) += ".writing"));
}

TEST(SealedBinding, IsTheIdentifierALineFeedAndTheMachineIdentifier) {
    const std::string machine = commandOutput("head -n1 /etc/machine-id 2>/dev/null | tr -d ' \\t\\r'");
    const std::string fallback =
        commandOutput("head -n1 /var/lib/dbus/machine-id 2>/dev/null | tr -d ' \\t\\r'");
    // Expects the first line of /etc/machine-id with blanks removed, falling back to
    // /var/lib/dbus/machine-id only when that is empty or missing.
    EXPECT_EQ(sealedBinding("some-id"), "some-id\n" + (machine.empty() ? fallback : machine));
}

TEST_F(SealedFileStoreTest, ThreadsStoringAtOnceLoseNothing) {
    auto store = open();
    std::vector<std::thread> threads;
    // Four threads each store and then fetch ten keys of their own through one store. A fresh
    // store afterwards must hold all 40, so no concurrent rewrite of the file dropped another
    // thread's entry.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&store, t] {
            for (int i = 0; i < 10; ++i) {
                const std::string key = "key-" + std::to_string(t) + "-" + std::to_string(i);
                EXPECT_EQ(store->store(key, "secret " + key), SecretStatus::ok);
                std::string out;
                EXPECT_EQ(store->fetch(key, out), SecretStatus::ok);
            }
        });
    for (auto& thread : threads) thread.join();
    auto again = open();
    for (int t = 0; t < 4; ++t)
        for (int i = 0; i < 10; ++i) {
            const std::string key = "key-" + std::to_string(t) + "-" + std::to_string(i);
            EXPECT_EQ(again->password(key), "secret " + key);
        }
}
