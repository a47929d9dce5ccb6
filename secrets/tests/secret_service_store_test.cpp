/*
 * Runs the platform credential store against a real Secret Service on a private bus from
 * KeyringSession, with the keyring unlocked, locked or absent. Other cases have no working bus at
 * all. Each test case relies on running in a process of its own, because the session and the bus
 * address placed in the environment last for the process.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "kelvane/secrets/credential_store.h"
#include "keyring_session.h"
#include "temp_dir.h"

using namespace kelvane::secrets;

namespace {

// out starts as "untouched" so a caller can see whether fetch wrote to it.
std::string secretServiceStoreFetched(const ICredentialStore& store, const std::string& key, SecretStatus expected) {
    std::string out = "untouched";
    EXPECT_EQ(store.fetch(key, out), expected) << key;
    return out;
}

}  // namespace

TEST(SecretServiceStore, KeepsOneLabelledItemPerKeyInTheUnlockedKeyring) {
    KeyringSession session(true);
    ASSERT_EQ(session.problem(), "");
    // The store is made after the session has set DBUS_SESSION_BUS_ADDRESS, so it reaches the
    // private bus.
    auto store = makePlatformCredentialStore();
    ASSERT_TRUE(store->available());

    secretServiceStoreFetched(*store, "sip:alice@example.org", SecretStatus::notFound);
    EXPECT_FALSE(store->password("sip:alice@example.org"));
    EXPECT_EQ(store->erase("sip:alice@example.org"), SecretStatus::notFound);

    ASSERT_EQ(store->store("sip:alice@example.org", "first"), SecretStatus::ok);
    // Storing a key again replaces its secret; the search below shows a single item remains.
    ASSERT_EQ(store->store("sip:alice@example.org", "second"), SecretStatus::ok);
    EXPECT_EQ(secretServiceStoreFetched(*store, "sip:alice@example.org", SecretStatus::ok), "second");
    // A value with a NUL and a 0xff byte comes back unchanged, so values are kept as raw bytes.
    const std::string bytes("a\0b\xff", 4);
    ASSERT_EQ(store->store("binary", bytes), SecretStatus::ok);
    EXPECT_EQ(store->password("binary"), bytes);
    ASSERT_EQ(store->store("empty", ""), SecretStatus::ok);
    EXPECT_EQ(secretServiceStoreFetched(*store, "empty", SecretStatus::ok), "");

    // What another program finds in the keyring by the two attributes: one item, labelled.
    const std::string listing =
        commandOutput("secret-tool search --all application kelvane key sip:alice@example.org 2>/dev/null");
    // "[/1]" present and "[/2]" absent in secret-tool's listing means exactly one item carries
    // application=kelvane and this key; its label is "Kelvane: " plus the key.
    EXPECT_NE(listing.find("label = Kelvane: sip:alice@example.org"), std::string::npos) << listing;
    EXPECT_NE(listing.find("secret = second"), std::string::npos) << listing;
    EXPECT_NE(listing.find("[/1]"), std::string::npos) << listing;
    EXPECT_EQ(listing.find("[/2]"), std::string::npos) << listing;

    EXPECT_EQ(store->erase("sip:alice@example.org"), SecretStatus::ok);
    EXPECT_EQ(store->erase("sip:alice@example.org"), SecretStatus::notFound);
    secretServiceStoreFetched(*store, "sip:alice@example.org", SecretStatus::notFound);
    EXPECT_EQ(store->password("empty"), "");

    // Keys must be text to be named on the bus.
    EXPECT_EQ(store->store(std::string("bad\xff", 4), "x"), SecretStatus::failed);
}

TEST(SecretServiceStore, LockedKeyringAnswersDeniedWithoutPrompting) {
    KeyringSession session(true);
    ASSERT_EQ(session.problem(), "");
    auto store = makePlatformCredentialStore();
    ASSERT_EQ(store->store("alice", "secret"), SecretStatus::ok);

    // Locks the login collection behind the store's back through the service's own Lock method; a
    // reply naming the collection shows the call went through.
    const std::string locked = commandOutput(
        "dbus-send --session --print-reply --dest=org.freedesktop.secrets /org/freedesktop/secrets "
        "org.freedesktop.Secret.Service.Lock array:objpath:/org/freedesktop/secrets/collection/login 2>&1");
    ASSERT_NE(locked.find("collection/login"), std::string::npos) << locked;

    // The service still answers, so available() stays true, but fetch, store and erase all answer
    // denied without waiting on an unlock prompt.
    EXPECT_TRUE(store->available());
    secretServiceStoreFetched(*store, "alice", SecretStatus::denied);
    EXPECT_FALSE(store->password("alice"));
    EXPECT_EQ(store->store("alice", "other"), SecretStatus::denied);
    EXPECT_EQ(store->erase("alice"), SecretStatus::denied);
}

// A bus whose Secret Service has no default keyring (what D-Bus activation gives on a headless
// machine) has nowhere to keep secrets.
TEST(SecretServiceStore, ServiceWithoutADefaultKeyringIsNotAvailable) {
    KeyringSession session(false);
    ASSERT_EQ(session.problem(), "");
    // Without the unlock step only D-Bus activation starts the daemon, which then has no default
    // keyring, so fetch and store answer serviceUnavailable.
    auto store = makePlatformCredentialStore();
    EXPECT_FALSE(store->available());
    secretServiceStoreFetched(*store, "alice", SecretStatus::serviceUnavailable);
    EXPECT_EQ(store->store("alice", "secret"), SecretStatus::serviceUnavailable);
}

TEST(SecretServiceStore, NoSessionBusIsNotAvailable) {
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    // With the variable removed there is no session bus to reach; the change stays in this
    // process, which runs only this test.
    auto store = makePlatformCredentialStore();
    EXPECT_FALSE(store->available());
    secretServiceStoreFetched(*store, "alice", SecretStatus::serviceUnavailable);
    EXPECT_EQ(store->erase("alice"), SecretStatus::serviceUnavailable);
}

TEST(SecretServiceStore, ABusAddressThatNeverAnswersIsNotAvailable) {
    // A listening socket that accepts but never speaks: the connection gives up at its deadline.
    TempDir dir;
    const std::string socketPath = (dir.path() / "silent").string();
    const std::string address = "unix:path=" + socketPath;
    // The test names this very process as the silent server.
    int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(server, 0);
    sockaddr_un where{};
    where.sun_family = AF_UNIX;
    std::snprintf(where.sun_path, sizeof where.sun_path, "%s", socketPath.c_str());
    // sun_path is filled by snprintf, which cuts the path to fit. The socket listens but never
    // calls accept, so the store's connect completes while no byte ever comes back.
    ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&where), sizeof where), 0);
    ASSERT_EQ(::listen(server, 4), 0);
    ::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);

    // The store must give up at its own connection deadline and report itself unavailable.
    auto store = makePlatformCredentialStore();
    EXPECT_FALSE(store->available());
    secretServiceStoreFetched(*store, "alice", SecretStatus::serviceUnavailable);
    ::close(server);
}

TEST(SecretServiceStore, AKeyringThatGoesAwayAnswersUnavailableAndTheProgramCarriesOn) {
    // Made before the session exists, yet it later stores into the session's bus, so the store
    // connects at first use rather than when made.
    auto store = makePlatformCredentialStore();
    {
        KeyringSession session(true);
        ASSERT_EQ(session.problem(), "");
        ASSERT_EQ(store->store("alice", "secret"), SecretStatus::ok);
    }
    // Give GLib's bus thread time to notice the closed connection.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // After the session's destructor has ended the bus, the same store answers unavailable instead
    // of stopping the process.
    EXPECT_FALSE(store->available());
    secretServiceStoreFetched(*store, "alice", SecretStatus::serviceUnavailable);
}
