// A run's start-up in a profile of its own: the stored account, the one-shot account commands and the
// errors that end a run before it registers.

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <set>

#include "../run/run_process.h"
#include "kelvane/cli/collections.h"
#include "kelvane/cli/options.h"
#include "kelvane/container/settings.h"
#include "kelvane/core/runtime/paths.h"
#include "kelvane/core/settings/config_store.h"
#include "kelvane/plugins/monolith/settings_document.h"
#include "kelvane/storage/engine/sqlite_store.h"
#include "kelvane/testkit/pulse_daemon.h"
#include "kelvane/testkit/sip_switch.h"
#include "keyring_session.h"
#include "store_test_support.h"

namespace kelvane::cli::testing {
namespace {

// Each test gets a fresh temporary folder with its profile beneath it; `profile` is computed from
// `folder`, so `folder` must stay declared first, since members are initialized in declaration
// order.
class InProfile : public ::testing::Test {
protected:
    // The variable is overwritten for this process before any test body runs, so the default
    // settings and database paths the tests compute match the files the runs write; the
    // saved-account test checks this against a run's own output.
    void SetUp() override { ::setenv("KELVANE_PROFILE", profile.c_str(), 1); }
    // Unset again so that a later test in the same binary does not inherit a profile whose folder
    // has already been removed.
    void TearDown() override { ::unsetenv("KELVANE_PROFILE"); }

    // The accounts of the profile's settings document, as the program reads them.
    std::vector<core::AccountConfig> storedAccounts() {
        // Opened the way the program opens it, restricted to the owner, so reading the accounts
        // here goes through the same path as a run.
        container::Settings document(core::defaultSettingsFile(), core::restrictToOwner);
        // Adoption is named before `load`, so an older document is read under the same section
        // name that the `ConfigStore` below is handed.
        document.adoptOlderDocumentsAs("monolith");
        document.load();
        core::ConfigStore store(plugins::monolith::settingsDocument(document), core::defaultConfigLayout());
        core::StoredConfiguration config;
        store.load(config);
        return config.accounts;
    }

    // Every file of the profile that holds the text as it stands.
    std::vector<std::string> filesHolding(const std::string& text) {
        // Every regular file under the profile is read whole and searched for the exact text. The
        // profile folder must exist, because the directory iterator throws on a missing path;
        // callers use this only after a run has filled the profile.
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(profile))
            if (entry.is_regular_file() && fileText(entry.path()).find(text) != std::string::npos)
                found.push_back(entry.path().string());
        return found;
    }

    storage::testing::TempDir folder;
    const std::filesystem::path profile = folder.path() / "profile";
};

using StartupTest = InProfile;

// Each case is one run that must fail with the status, carry the error text somewhere in its
// stderr, and print the usage text on stdout only where `usage` says so. The first three are
// configuration errors that print the usage; the `--save` and `--redial` errors print none.
TEST_F(StartupTest, ErrorsEndTheRunBeforeItRegisters) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string err;
        bool usage;
    };
    const std::vector<Case> cases{
        {{}, 1, "No account \"cli\" is stored, and --user or --domain is missing.\n\n", true},
        {{"--account", "work", "--user", "alice"}, 1, "No account \"work\" is stored", true},
        {{"--user", "alice", "--domain", "127.0.0.1", "--expiry", "10"}, 1,
         "Invalid account configuration: invalid-expiry\n\n", true},
        {{"--user", "alice", "--domain", "127.0.0.1", "--save"}, 1,
         "--save needs the password in KELVANE_SIP_PASSWORD\n", false},
        {{"--redial", "nothing-like-it", "--user", "alice", "--domain", "127.0.0.1"}, 1,
         "No call nothing-like-it in the history.\n", false},
    };
    for (const auto& c : cases) {
        // No password is passed to the run, which is what makes the `--save` case fail before
        // anything is written.
        CliRun run(profile, c.arguments);
        SCOPED_TRACE(c.err);
        EXPECT_EQ(run.wait(), c.status);
        // The expected error is matched as a substring, so the unknown-account text may be
        // followed by more on the same line.
        EXPECT_NE(run.err().find(c.err), std::string::npos) << run.err();
        // The comparison gives a bool and is checked against `usage`: for a case without usage,
        // any stdout other than the exact usage text passes.
        EXPECT_EQ(run.out() == runUsageText(), c.usage) << run.out();
    }
    // After all five failures, including the one that asked for `--save`, the profile still stores
    // no account.
    EXPECT_TRUE(storedAccounts().empty());
}

// Refused before the SIP stack starts, where a name or a server this long froze or crashed the run.
TEST_F(StartupTest, NamesAndServersBeyondTheirBoundsEndTheRunBeforeTheStackStarts) {
    // One past the bounds that the final run proves accepted: 256 bytes for a name, 1024 for a
    // server.
    const std::string name(257, 'u');
    const std::string server(1025, 's');
    const std::vector<std::vector<std::string>> cases{
        {"--user", name, "--domain", "127.0.0.1"},
        {"--user", "alice", "--auth-user", name, "--domain", "127.0.0.1"},
        {"--user", "alice", "--domain", std::string(100000, 'd')},
        {"--user", "alice", "--domain", "127.0.0.1", "--registrar", server},
        {"--user", "alice", "--domain", "127.0.0.1", "--proxy", server},
    };
    // `arguments` is taken by value, so appending the two flags leaves `cases` unchanged for the
    // next pass.
    for (auto arguments : cases) {
        // With valid input, `--list-audio` ends the run with 0 without registering (the listing
        // test shows this), so a status of 1 here can only come from the length check.
        arguments.insert(arguments.end(), {"--no-audio", "--list-audio"});
        CliRun run(profile, arguments);
        EXPECT_EQ(run.wait(), 1);
        // Compared whole, not as a substring: the length error must be the run's only stderr.
        EXPECT_EQ(run.err(), "Invalid account configuration: too-long\n\n");
        EXPECT_EQ(run.out(), runUsageText());
    }
    // At the bounds the stack starts.
    CliRun run(profile, {"--user", std::string(256, 'u'), "--auth-user", std::string(256, 'a'), "--domain",
                         std::string(256, 'd'), "--registrar", std::string(1024, 'r'), "--proxy",
                         std::string(1024, 'p'), "--call", std::string(1024, '1'), "--transfer-to",
                         std::string(1024, '2'), "--no-audio", "--list-audio"});
    EXPECT_EQ(run.wait(), 0) << run.err();
    // `rfind` starting at position 0 can only match at the start, so this checks that stdout
    // begins with the listening line.
    EXPECT_EQ(run.out().rfind("SIP stack listening on port ", 0), 0u) << run.out();
}

// A stored account or a history row too long for the SIP stack ends the run; the document stays as it was.
TEST_F(StartupTest, StoredTextsBeyondTheirBoundsEndTheRun) {
    {
        // The over-long account is written straight through the store, because the command line
        // refuses a 300-byte domain before it could save one.
        container::Settings document(core::defaultSettingsFile(), core::restrictToOwner);
        document.load();
        core::ConfigStore config(plugins::monolith::settingsDocument(document), core::defaultConfigLayout());
        core::StoredConfiguration stored;
        core::AccountConfig work;
        work.id = "work";
        work.username = "alice";
        work.domain = std::string(300, 'd');
        stored.accounts.push_back(work);
        ASSERT_EQ(config.save(stored), core::ConfigStoreStatus::ok);
    }
    // The document's bytes are kept so the failed `--save` run can be shown to have rewritten
    // nothing.
    const std::string document = fileText(core::defaultSettingsFile());
    // `--save` with a password would rewrite the document if the run got that far; the 300-byte
    // domain must stop it first.
    CliRun run(profile, {"--account", "work", "--save", "--no-audio"}, "secret1");
    EXPECT_EQ(run.wait(), 1);
    EXPECT_EQ(run.err(), "Invalid account configuration: too-long\n\n");
    EXPECT_EQ(fileText(core::defaultSettingsFile()), document);

    // Declared outside the block so its id is still at hand for the redial after the store is
    // closed.
    core::CallRecord row;
    {
        storage::SqliteStore store;
        ASSERT_EQ(store.open(storage::defaultDatabaseFile()), core::StoreStatus::ok);
        declareAllCollections(store);
        row.startedAt = std::chrono::system_clock::now();
        row.direction = core::CallDirection::outgoing;
        // 1025 bytes, one past the 1024 that the redial message names as the limit.
        row.number = row.dialed = std::string(1025, '5');
        ASSERT_EQ(store.record(row), core::StoreStatus::ok);
    }
    // A valid `--user` and `--domain` are given, so the only thing wrong with this run is the
    // row's number.
    CliRun redial(profile, {"--redial", row.id, "--user", "alice", "--domain", "127.0.0.1", "--no-audio"});
    EXPECT_EQ(redial.wait(), 1);
    EXPECT_EQ(redial.err(), "Cannot redial " + row.id + ": its number is longer than 1024 bytes.\n");
}

TEST_F(StartupTest, ForgettingAnUnknownAccountTouchesNothing) {
    // `--user` and `--domain` come along with `--forget`, yet the run reports on the named account
    // only.
    CliRun run(profile, {"--forget", "--account", "nobody", "--user", "alice", "--domain", "127.0.0.1"});
    EXPECT_EQ(run.wait(), 0) << run.err();
    // Exit 0 even though nothing was there; each store reports its own outcome.
    EXPECT_EQ(run.out(), "account nobody: no stored configuration, sealed credential file not-found\n");
}

TEST_F(StartupTest, AMalformedSettingsDocumentIsLeftAsItWas) {
    const auto file = core::defaultSettingsFile();
    // The settings file is written before any run has created the profile, so its folder is made
    // here.
    std::filesystem::create_directories(file.parent_path());
    // Cut short, and nested a hundred thousand levels deep in a section.
    for (const std::string& broken :
         {std::string("{\"sections\": {\"monolith\": "),
          "{\"schemaVersion\": 3, \"sections\": {\"monolith\": " + std::string(100000, '[') +
              std::string(100000, ']') + "}}"}) {
        // Truncated on each pass, so the second document does not follow the first.
        std::ofstream(file, std::ios::trunc) << broken;
        // Both commands would write the document (a save, and a forget), and both get a password.
        for (const auto& arguments : std::vector<std::vector<std::string>>{
                 {"--user", "alice", "--domain", "127.0.0.1", "--save"}, {"--forget", "--account", "work"}}) {
            CliRun run(profile, arguments, "secret1");
            EXPECT_EQ(run.wait(), 1);
            // The path in the message is the same default path this process computed, which holds
            // because of the fixture's `KELVANE_PROFILE`.
            EXPECT_EQ(run.err(), "Cannot read \"" + file.string() + "\": malformed\n");
        }
        // After both refused runs, the broken text is still there byte for byte.
        EXPECT_EQ(fileText(file), broken);
    }
}

TEST_F(StartupTest, ListsTheSoundDevicesWithoutRegistering) {
    // With an account, and alone: a listing needs none.
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {"--user", "alice", "--domain", "127.0.0.1", "--port", "9", "--list-audio", "--no-audio"},
             {"--list-audio"},
             {"--list-audio", "--account", "nowhere"}}) {
        CliRun run(profile, arguments);
        EXPECT_EQ(run.wait(), 0) << run.out() << run.err();
        // The listing line must come directly after the listening line, at the very start of
        // stdout.
        EXPECT_TRUE(std::regex_search(run.out(), std::regex("^SIP stack listening on port [0-9]+\n[0-9]+ sound device\\(s\\), "
                                                            "[0-9]+ hidden as plumbing or as the sound server:\n")))
            << run.out();
        // No `[cli]` line appears, so the default account never began to register.
        EXPECT_EQ(run.out().find("[cli]"), std::string::npos);
        // Neither a missing account nor a missing user or domain is reported as an error.
        EXPECT_EQ(run.err().find("No account"), std::string::npos) << run.err();
    }
}

using StartupPeer = InProfile;

// The local ports that the REGISTERs sipp took in were sent from, as its message log holds them.
std::set<std::string> registeringPorts(const std::filesystem::path& log) {
    std::set<std::string> ports;
    const std::string text = fileText(log);
    const std::regex registering("message received[^\n]*\n\\s*REGISTER [^\n]*\nVia: SIP/2\\.0/UDP [^:;]+:([0-9]+)");
    for (std::sregex_iterator at(text.begin(), text.end(), registering), end; at != end; ++at)
        ports.insert((*at)[1].str());
    return ports;
}

// Saves an account while registering, runs it by name alone, saves it again, and then forgets it
// twice, checking the stored accounts after each step.
TEST_F(StartupPeer, SavedAccountIsUsedForgottenAndItsPasswordNeverInTheClear) {
    testkit::SippSwitch registrar(folder.path(), "registrar.xml");
    ASSERT_TRUE(registrar.started());
    const std::string port = std::to_string(registrar.port());
    const std::vector<std::string> save{"--account", "work", "--user", "alice", "--domain", "127.0.0.1",
                                        "--port", port, "--no-audio", "--save"};
    {
        CliRun run(profile, save, "secret1");
        EXPECT_EQ(run.wait(), 0) << run.err();
        // The saved-to path in the output must be the one this process computes for the profile.
        EXPECT_NE(run.out().find("saved account work to \"" + core::defaultSettingsFile().string() +
                                 "\", password in the sealed credential file\n"),
                  std::string::npos)
            << run.out();
        EXPECT_NE(run.out().find("[work] registered\n"), std::string::npos) << run.out();
    }
    const auto first = storedAccounts();
    ASSERT_EQ(first.size(), 1u);
    // The account is given a uuid when it is first saved; the second save must keep it.
    EXPECT_FALSE(first[0].uuid.empty());
    // The sealed file lies beside its key with the settings, so clearing the logs loses no password.
    EXPECT_TRUE(std::filesystem::exists(profile / "config" / "credentials.sealed"));
    EXPECT_TRUE(std::filesystem::exists(profile / "config" / "credentials.key"));
    EXPECT_FALSE(std::filesystem::exists(profile / "logs" / "credentials.sealed"));
    std::filesystem::remove_all(profile / "logs");
    {
        // Only the account is named: its stored port wins over the one given, its password comes from the store.
        CliRun run(profile, {"--account", "work", "--port", "9", "--no-audio", "--timeout", "15"});
        EXPECT_EQ(run.wait(), 0) << run.out() << run.err();
    }
    {
        // The same arguments again, which must update the one stored account rather than add a
        // second.
        CliRun run(profile, save, "secret1");
        EXPECT_EQ(run.wait(), 0) << run.err();
    }
    const auto second = storedAccounts();
    ASSERT_EQ(second.size(), 1u);
    // The uuid is unchanged, so the second save replaced the account in place.
    EXPECT_EQ(second[0].uuid, first[0].uuid);
    // The streamed message is built only when the expectation fails, so `front()` is called only
    // on a non-empty list and names the first file holding the password.
    EXPECT_TRUE(filesHolding("secret1").empty()) << filesHolding("secret1").front();

    CliRun forget(profile, {"--forget", "--account", "work"});
    EXPECT_EQ(forget.wait(), 0);
    // The first forget reports the configuration removed and the sealed file dealt with.
    EXPECT_EQ(forget.out(), "account work: configuration removed, sealed credential file ok\n");
    CliRun again(profile, {"--forget", "--account", "work"});
    EXPECT_EQ(again.wait(), 0);
    // The second forget finds nothing in either store and still exits 0.
    EXPECT_EQ(again.out(), "account work: no stored configuration, sealed credential file not-found\n");
    EXPECT_TRUE(storedAccounts().empty());
}

// A keyring that holds the password but is locked ends the run with 11 before the SIP stack starts, where
// it would otherwise register without the password and read the challenge as a wrong one.
TEST_F(StartupPeer, ALockedKeyringEndsWithElevenBeforeAnyRegister) {
    // A keyring session of its own for this test; an empty `problem()` means it came up.
    KeyringSession keyring(true);
    ASSERT_EQ(keyring.problem(), "");
    const auto messages = folder.path() / "sipp-messages.log";
    // The switch logs every message it handles to `messages`, which is how the test later sees
    // which runs sent a REGISTER.
    testkit::SippSwitch registrar(folder.path(), "registrar.xml",
                                  {"-trace_msg", "-message_file", messages.string()});
    ASSERT_TRUE(registrar.started());
    const std::vector<std::string> work{"--account", "work", "--no-audio", "--timeout", "15"};
    const std::regex listening("SIP stack listening on port ([0-9]+)\n");
    // Only runs that print the listening line add a port, so a run refused before the stack starts
    // adds nothing.
    std::set<std::string> registered;  // the ports of the runs that were let register
    const auto noteThePort = [&](const CliRun& run) {
        std::smatch port;
        const std::string out = run.out();
        if (std::regex_search(out, port, listening)) registered.insert(port[1].str());
    };

    {
        // A password the keyring does not hold leaves the run to the registrar's challenge, as before, and
        // the run says that no password was there to answer it.
        CliRun run(profile, aliceAt(registrar.port(), {"--timeout", "15"}), "", keyring.address());
        EXPECT_EQ(run.wait(), 2) << run.out() << run.err();
        EXPECT_NE(run.out().find("[cli] failed (authentication-rejected, SIP 401"), std::string::npos) << run.out();
        EXPECT_EQ(run.err(), "no password is stored for cli (give KELVANE_SIP_PASSWORD, or --save one)\n");
        noteThePort(run);
    }
    {
        // With a keyring present, `--save` stores the password there instead of in the sealed
        // file; `--list-audio` ends the run without registering.
        CliRun save(profile, aliceAt(registrar.port(), {"--account", "work", "--save", "--list-audio"}), "secret1",
                    keyring.address());
        ASSERT_EQ(save.wait(), 0) << save.err();
        ASSERT_NE(save.out().find("\", password in the keyring\n"), std::string::npos) << save.out();
    }
    {
        // No password is given, so registering proves that it was read from the keyring.
        CliRun run(profile, work, "", keyring.address());
        EXPECT_EQ(run.wait(), 0) << run.out() << run.err();
        EXPECT_NE(run.out().find("[work] registered\n"), std::string::npos) << run.out();
        noteThePort(run);
    }

    const auto lockedLog = folder.path() / "lock.out";
    // Locks the keyring's login collection over the session bus; the reply is written to
    // `lockedLog` so the lock can be shown to have taken effect.
    testkit::Peer lock({"dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.secrets",
                        "/org/freedesktop/secrets", "org.freedesktop.Secret.Service.Lock",
                        "array:objpath:/org/freedesktop/secrets/collection/login"},
                       {false, lockedLog});
    ASSERT_TRUE(lock.waitForExit(30));
    ASSERT_NE(fileText(lockedLog).find("collection/login"), std::string::npos) << fileText(lockedLog);
    {
        CliRun run(profile, work, "", keyring.address());
        // Status 11, a single stderr line, and empty stdout: the run never printed the listening
        // line, so it never had a port to register from.
        EXPECT_EQ(run.wait(30), 11) << run.out() << run.err();
        EXPECT_EQ(run.err(), "the keychain would not give the password up: denied\n");
        EXPECT_EQ(run.out(), "");
    }
    {
        // A password given for the run needs no keyring; its REGISTERs show that the switch's log was written.
        CliRun run(profile, work, "secret1", keyring.address());
        EXPECT_EQ(run.wait(), 0) << run.out() << run.err();
        noteThePort(run);
    }
    // Three ports noted: from the challenged run, the keyring run and the run with a given
    // password.
    ASSERT_EQ(registered.size(), 3u);
    // The log is written asynchronously, so the test waits until it holds at least as many
    // REGISTER ports as were noted, then requires the two sets to be equal. That equality shows
    // that no REGISTER came from any other port.
    ASSERT_TRUE(testkit::waitFor([&] { return registeringPorts(messages).size() >= registered.size(); }))
        << fileText(messages);
    EXPECT_EQ(registeringPorts(messages), registered) << fileText(messages);
}

TEST_F(StartupPeer, RedialCallsTheHistoryRowFromTheLineItWasOn) {
    testkit::SippSwitch exchange(folder.path(), "switch.xml");
    ASSERT_TRUE(exchange.started());
    {
        // The account is saved with `secret1`, which the redial below is not given; the run must
        // find the password in the store.
        CliRun save(profile,
                    {"--account", "work", "--user", "alice", "--domain", "127.0.0.1", "--port",
                     std::to_string(exchange.port()), "--no-audio", "--save"},
                    "secret1");
        ASSERT_EQ(save.wait(), 0) << save.err();
    }
    core::CallRecord row;
    {
        storage::SqliteStore store;
        ASSERT_EQ(store.open(storage::defaultDatabaseFile()), core::StoreStatus::ok);
        declareAllCollections(store);
        row.startedAt = std::chrono::system_clock::now();
        row.number = "hangs";
        row.dialed = "hangs";
        // The row's line is what must choose the account: `work`, at this address.
        row.accountId = "work";
        row.accountAddress = "alice@127.0.0.1";
        ASSERT_EQ(store.record(row), core::StoreStatus::ok);
    }
    // "--account" names no stored account; the row's line decides.
    CliRun run(profile, {"--redial", row.id, "--account", "elsewhere", "--no-audio", "--timeout", "20"});
    EXPECT_EQ(run.wait(), 0) << run.out() << run.err();
    // The run registers as `work`, dials the row's `hangs`, and the call ends from the far side.
    EXPECT_NE(run.out().find("[work] registered\n"), std::string::npos) << run.out();
    EXPECT_NE(run.out().find("[call-1] dialing outgoing hangs\n"), std::string::npos) << run.out();
    EXPECT_NE(run.out().find(" (remote-hangup)\n"), std::string::npos) << run.out();
}

}  // namespace
}  // namespace kelvane::cli::testing
