/*
 * Checks which credential store makeCredentialStore chooses and where the sealed file and its key
 * end up. Without DBUS_SESSION_BUS_ADDRESS it must choose the sealed file in the profile's config
 * folder, log the selection line once, and bind the file to the installation id and the machine
 * id. That choice must also survive removal of the logs folder. Files found in the logs folder are
 * moved once and never replace files already in place. When a keyring session answers, the system
 * keyring is chosen and no sealed file is created.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "kelvane/secrets/credential_store.h"
#include "keyring_session.h"
#include "log_lines.h"
#include "temp_dir.h"

using namespace kelvane::secrets;
namespace fs = std::filesystem;

namespace {

// Counted to show that the sealed file was chosen, and that it was not chosen when a keyring
// answers.
const std::string kSealedLine =
    "info secrets: no system keyring answered; keeping passwords in a sealed file of our own";

// The profile in a fresh folder for the length of a test.
class ProfileFolder {
public:
    // The environment is process-wide, so this profile is seen by anything else in the process
    // that reads the variable until the destructor unsets it.
    ProfileFolder() { ::setenv("KELVANE_PROFILE", dir.path().c_str(), 1); }
    ~ProfileFolder() { ::unsetenv("KELVANE_PROFILE"); }
    fs::path state() const { return dir.path() / "logs"; }
    fs::path config() const { return dir.path() / "config"; }
    TempDir dir;
};

}  // namespace

TEST(MakeCredentialStore, WithoutASessionBusKeepsSecretsInTheSealedFileBoundToThisInstallation) {
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    ProfileFolder profile;
    LogLines log;

    ChosenStore chosen = makeCredentialStore();
    ASSERT_TRUE(chosen.store);
    EXPECT_EQ(chosen.kind, ChosenStore::sealedFile);
    EXPECT_TRUE(chosen.store->available());
    EXPECT_EQ(log.count(kSealedLine), 1u);

    ASSERT_EQ(chosen.store->store("sip:alice@example.org", "secret"), SecretStatus::ok);
    EXPECT_EQ(chosen.store->password("sip:alice@example.org"), "secret");
    // The file and its key are kept with the settings, apart from the folder of the logs.
    const fs::path file = profile.config() / "credentials.sealed";
    ASSERT_TRUE(fs::exists(file));
    EXPECT_TRUE(fs::exists(profile.config() / "credentials.key"));
    EXPECT_FALSE(fs::exists(profile.state() / "credentials.sealed"));
    EXPECT_FALSE(fs::exists(profile.state() / "credentials.key"));

    // The binding is the installation's identifier from "telemetry.json" and the machine's.
    const std::string telemetry = (profile.state() / "telemetry.json").string();
    // Recomputes the binding digest separately: SHA-256 of the instanceId, a newline, and the
    // first machine-id line with blanks removed. The result must equal the file's second line.
    const std::string digest =
        commandOutput("{ jq -j .instanceId '" + telemetry +
                      "'; printf '\\n'; head -n1 /etc/machine-id | tr -d ' \\t\\r\\n'; } "
                      "| sha256sum | cut -d' ' -f1");
    EXPECT_EQ(linesOf(readText(file)).at(1), "binding " + digest);

    // A second store reads the same file and key, which shows the derived key is stable across
    // instances.
    ChosenStore again = makeCredentialStore();
    EXPECT_EQ(again.store->password("sip:alice@example.org"), "secret");

    // Clearing the logs loses no password.
    fs::remove_all(profile.state());
    ChosenStore afterLogs = makeCredentialStore();
    EXPECT_EQ(afterLogs.store->password("sip:alice@example.org"), "secret");
}

TEST(MakeCredentialStore, ASealedFileInTheStateFolderIsMovedBesideItsKeyOnce) {
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    ProfileFolder profile;
    {
        ChosenStore chosen = makeCredentialStore();
        ASSERT_EQ(chosen.store->store("alice", "secret"), SecretStatus::ok);
    }
    // Where an earlier version kept the file, and one before it the key too.
    struct Case {
        bool keyToo;
    };
    // Runs twice: first with only the sealed file left in the logs folder, then with both the
    // sealed file and the key there.
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.keyToo);
        fs::rename(profile.config() / "credentials.sealed", profile.state() / "credentials.sealed");
        if (c.keyToo) fs::rename(profile.config() / "credentials.key", profile.state() / "credentials.key");
        const std::string sealed = readText(profile.state() / "credentials.sealed");

        // Constructing the store performs the move; the contents and the owner-only mode must
        // carry over unchanged.
        ChosenStore moved = makeCredentialStore();
        EXPECT_EQ(moved.store->password("alice"), "secret");
        EXPECT_FALSE(fs::exists(profile.state() / "credentials.sealed"));
        EXPECT_FALSE(fs::exists(profile.state() / "credentials.key"));
        EXPECT_EQ(readText(profile.config() / "credentials.sealed"), sealed);
        EXPECT_EQ(fs::status(profile.config() / "credentials.sealed").permissions(),
                  fs::perms::owner_read | fs::perms::owner_write);
    }

    // A file already in its place is never replaced by one left behind.
    const std::string kept = readText(profile.config() / "credentials.sealed");
    // A stray file in the logs folder must be left untouched when the config folder already has a
    // sealed file.
    writeText(profile.state() / "credentials.sealed", "left behind\n");
    ChosenStore again = makeCredentialStore();
    EXPECT_EQ(again.store->password("alice"), "secret");
    EXPECT_EQ(readText(profile.config() / "credentials.sealed"), kept);
    EXPECT_EQ(readText(profile.state() / "credentials.sealed"), "left behind\n");
}

TEST(MakeCredentialStore, AKeyLeftInTheStateFolderIsMovedToTheConfigurationFolderOnce) {
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    ProfileFolder profile;
    {
        ChosenStore chosen = makeCredentialStore();
        ASSERT_EQ(chosen.store->store("alice", "secret"), SecretStatus::ok);
    }
    // Where an earlier version kept it.
    fs::rename(profile.config() / "credentials.key", profile.state() / "credentials.key");
    const std::string bytes = readText(profile.state() / "credentials.key");

    ChosenStore moved = makeCredentialStore();
    EXPECT_EQ(moved.store->password("alice"), "secret");
    EXPECT_FALSE(fs::exists(profile.state() / "credentials.key"));
    EXPECT_EQ(readText(profile.config() / "credentials.key"), bytes);
    EXPECT_EQ(fs::status(profile.config() / "credentials.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // A key already in its place is never replaced by another left behind.
    writeText(profile.state() / "credentials.key", std::string(32, 'x'));
    ChosenStore again = makeCredentialStore();
    EXPECT_EQ(again.store->password("alice"), "secret");
    EXPECT_EQ(readText(profile.config() / "credentials.key"), bytes);
}

TEST(MakeCredentialStore, AnAnsweringKeyringIsChosen) {
    // Starts a keyring session the test can reach; an empty problem string means it started.
    KeyringSession session(true);
    ASSERT_EQ(session.problem(), "");
    ProfileFolder profile;
    LogLines log;

    ChosenStore chosen = makeCredentialStore();
    EXPECT_EQ(chosen.kind, ChosenStore::systemKeyring);
    EXPECT_EQ(log.count(kSealedLine), 0u);
    ASSERT_EQ(chosen.store->store("alice", "secret"), SecretStatus::ok);
    EXPECT_FALSE(fs::exists(profile.state() / "credentials.sealed"));
    EXPECT_FALSE(fs::exists(profile.config() / "credentials.sealed"));
}

TEST(MakeCredentialStore, DefaultIsNoStore) {
    // A default-built result holds no store and has the kind none.
    ChosenStore chosen;
    EXPECT_FALSE(chosen.store);
    EXPECT_EQ(chosen.kind, ChosenStore::none);
}
