/*
 * Tests small pieces of the account lines layer. It checks how a secret store's status maps to a
 * keyring standing, how stored passwords are looked up per account and logged at the right level,
 * and how registration lamps are keyed. AddressWatch is tested for telling the stack its addresses
 * may have moved, after a long gap between ticks or on coming online. Logged captures log lines at
 * debug level, and the last fixture starts a private message bus as the system bus so
 * QNetworkInformation's backend choice can be checked.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QVariantMap>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kelvane/app/lines/address_watch.h"
#include "kelvane/app/lines/lamp_registrations.h"
#include "kelvane/app/lines/stored_passwords.h"
#include "kelvane/core/lines/accounts.h"
#include "kelvane/secrets/sealed_file_store.h"
#include "line_catcher.h"
#include "test_folder.h"

namespace {

using kelvane::core::AccountConfig;
using kelvane::core::Logger;
using kelvane::core::LogLevel;
using kelvane::secrets::ChosenStore;
using kelvane::secrets::SecretStatus;
using kelvane::ui::AddressWatch;
using kelvane::ui::KeyringStanding;

// Debug level, so info lines reach the catcher as well.
struct Logged : ::testing::Test {
    void SetUp() override {
        Logger::instance().setLevel(LogLevel::debug);
        Logger::instance().setSink(log);
    }
    void TearDown() override { Logger::instance().setSink(nullptr); }
    std::shared_ptr<kelvane::core::testing::LineCatcher> log = std::make_shared<kelvane::core::testing::LineCatcher>();
};

TEST(KeyringStandingTest, EveryStatusOfEveryStore) {
    struct Case {
        SecretStatus status;
        KeyringStanding keyring, sealed, none;
    };
    // A sealed file reports ok and notFound as Sealed, and denied as Unreadable. The system
    // keyring and no store give Working and Locked for those same statuses. Unavailable statuses,
    // failures and a cast value not among the listed statuses give Unavailable everywhere.
    const std::vector<Case> cases = {
        {SecretStatus::ok, KeyringStanding::Working, KeyringStanding::Sealed, KeyringStanding::Working},
        {SecretStatus::notFound, KeyringStanding::Working, KeyringStanding::Sealed, KeyringStanding::Working},
        {SecretStatus::denied, KeyringStanding::Locked, KeyringStanding::Unreadable, KeyringStanding::Locked},
        {SecretStatus::serviceUnavailable, KeyringStanding::Unavailable, KeyringStanding::Unavailable,
         KeyringStanding::Unavailable},
        {SecretStatus::failed, KeyringStanding::Unavailable, KeyringStanding::Unavailable, KeyringStanding::Unavailable},
        {static_cast<SecretStatus>(42), KeyringStanding::Unavailable, KeyringStanding::Unavailable,
         KeyringStanding::Unavailable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(kelvane::secrets::toString(c.status)));
        EXPECT_EQ(kelvane::ui::keyringStanding(c.status, ChosenStore::systemKeyring), c.keyring);
        EXPECT_EQ(kelvane::ui::keyringStanding(c.status, ChosenStore::sealedFile), c.sealed);
        EXPECT_EQ(kelvane::ui::keyringStanding(c.status, ChosenStore::none), c.none);
    }
}

// An empty username also gets an empty domain.
AccountConfig linesAccount(const std::string& id, const std::string& user) {
    AccountConfig a;
    a.id = id;
    a.username = user;
    a.domain = user.empty() ? "" : "pbx.example.org";
    return a;
}

struct StoredPasswords : Logged {
    TestFolder folder;
    // The sealed store and its key file both live in the test's temporary folder.
    std::unique_ptr<kelvane::secrets::ICredentialStore> store = kelvane::secrets::makeSealedFileStore(
        folder / "credentials.sealed", kelvane::secrets::sealedBinding("test-installation"), folder / "credentials.key");
};

TEST_F(StoredPasswords, TheAccountWithAPasswordConnectsAndTheOtherIsLoggedAtInfo) {
    const AccountConfig home = linesAccount("home", "anna"), office = linesAccount("office", "bert");
    ASSERT_EQ(store->store(kelvane::core::credentialName(home), "s3cret-pass"), SecretStatus::ok);

    // The nameless account is left out of the result entirely. The office account has no stored
    // password, comes back as notFound and is logged once.
    const auto found = kelvane::ui::storedPasswords({home, office, linesAccount("nameless", "")}, *store);
    EXPECT_EQ(found, (std::vector<std::pair<std::string, SecretStatus>>{{"home", SecretStatus::ok},
                                                                       {"office", SecretStatus::notFound}}));
    // Only one line: the account that found its password logs nothing.
    ASSERT_EQ(log->lines.size(), 1u);
    EXPECT_EQ(log->lines[0].level, LogLevel::info);
    EXPECT_EQ(log->lines[0].source, "accounts");
    EXPECT_EQ(log->lines[0].message, "no password for office: not-found");
}

// A store that refuses, so the warning's level shows; the text it hands out must never reach the log.
class RefusingStore : public kelvane::secrets::ICredentialStore {
public:
    std::optional<std::string> password(const std::string&) const override { return std::nullopt; }
    bool available() const override { return true; }
    SecretStatus store(const std::string&, const std::string&) override { return SecretStatus::failed; }
    SecretStatus erase(const std::string&) override { return SecretStatus::failed; }
    // Fills the output with text while refusing, to prove that the caller does not log it.
    SecretStatus fetch(const std::string&, std::string& out) const override {
        out = "leaked-if-logged";
        return SecretStatus::denied;
    }
};

TEST_F(StoredPasswords, ALockedStoreIsLoggedAtWarningWithoutItsText) {
    RefusingStore refusing;
    const auto found = kelvane::ui::storedPasswords({linesAccount("home", "anna")}, refusing);
    EXPECT_EQ(found, (std::vector<std::pair<std::string, SecretStatus>>{{"home", SecretStatus::denied}}));
    ASSERT_EQ(log->lines.size(), 1u);
    EXPECT_EQ(log->lines[0].level, LogLevel::warning);
    // The message carries the status name only, never the text the store handed out.
    EXPECT_EQ(log->lines[0].message, "no password for home: denied");
    EXPECT_TRUE(kelvane::ui::storedPasswords({}, refusing).empty());
}

TEST(LampRegistrationsTest, EveryListedAccountInKeyOrderWithWhetherItIsRegistered) {
    auto line = [](const char* id) { return QVariant(QVariantMap{{QStringLiteral("id"), QString::fromUtf8(id)}}); };
    // The account with an empty id gets no lamp. The result is a std::map, so it comes back in key
    // order, not list order.
    const QVariantList accounts = {line("office"), line("home"), line(""), line("mobile")};
    const auto map =
        kelvane::ui::lampRegistrations(accounts, [](const QString& key) { return key == QStringLiteral("home"); });
    EXPECT_EQ(map, (std::map<std::string, bool>{{"home", true}, {"mobile", false}, {"office", false}}));
    // An empty list gives an empty map without calling the empty predicate.
    EXPECT_TRUE(kelvane::ui::lampRegistrations({}, {}).empty());
}

struct SleepWatch : Logged {
    std::int64_t now = 1'700'000'000'000;
    int moved = 0;
    // The watch is given the change callback and a clock that returns now, so each gap is set
    // exactly.
    AddressWatch watch{[this] { ++moved; }, [this] { return now; }};

    // The gap since the last tick, then the tick.
    void after(std::int64_t ms) {
        now += ms;
        watch.tick();
    }
    // Collects the "seconds" attribute from each "this machine was away" line.
    std::vector<std::string> awaySeconds() const {
        std::vector<std::string> out;
        for (const auto& l : log->lines)
            if (l.message.rfind("this machine was away", 0) == 0)
                for (const auto& [key, value] : l.attributes)
                    if (key == "seconds") out.push_back(value);
        return out;
    }
};

TEST_F(SleepWatch, OnlyAGapOfAMinuteOrMoreTellsTheStack) {
    struct Case {
        std::int64_t gap;
        int moved;
        std::vector<std::string> seconds;
    };
    // Gaps under 60 000 ms do nothing. The away time is reported in whole seconds, e.g. 613 456 ms
    // gives "613". A backwards clock (-300 000) tells nothing, and so does the 20 000 ms gap that
    // follows it.
    const std::vector<Case> cases = {
        {20'000, 0, {}},          {59'999, 0, {}},     {60'000, 1, {"60"}}, {600'000 + 13'456, 1, {"613"}},
        {20'000, 0, {}},          {-300'000, 0, {}},   {20'000, 0, {}},     {5 * 60'000 + 20'000, 1, {"320"}},
    };
    // The cases run in order against one watch, so each gap is measured from the previous case's
    // tick.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gap);
        log->lines.clear();
        moved = 0;
        after(c.gap);
        EXPECT_EQ(moved, c.moved);
        EXPECT_EQ(awaySeconds(), c.seconds);
    }
    const auto line = log->find(
        "this machine was away for longer than a tick of ours; telling the stack its addresses may have moved");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->level, LogLevel::info);
    EXPECT_EQ(line->source, "registration");
}

TEST_F(SleepWatch, OnlyComingOnlineTellsTheStack) {
    using R = QNetworkInformation::Reachability;
    // Only Online counts; Local and Site do not call the callback.
    for (const auto& [reachability, told] : std::vector<std::pair<R, int>>{
             {R::Unknown, 0}, {R::Disconnected, 0}, {R::Local, 0}, {R::Site, 0}, {R::Online, 1}}) {
        moved = 0;
        watch.reachabilityChanged(reachability);
        EXPECT_EQ(moved, told) << static_cast<int>(reachability);
    }
}

// A private bus given as the system bus, on which nothing owns NetworkManager: the default backend fails
// and GLib's monitor is taken.
class AddressWatchPeer : public Logged {
protected:
    void SetUp() override {
        Logged::SetUp();
        // --print-address=1 makes the daemon write its bus address as the first line on its
        // standard output.
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        ASSERT_TRUE(daemon.waitForStarted(5000)) << "dbus-daemon (package dbus-daemon) is needed";
        ASSERT_TRUE(daemon.waitForReadyRead(10000));
        // That address becomes the system bus for the rest of this test.
        const QByteArray address = daemon.readLine().trimmed();
        ASSERT_FALSE(address.isEmpty());
        ::setenv("DBUS_SYSTEM_BUS_ADDRESS", address.constData(), 1);
    }
    void TearDown() override {
        daemon.terminate();
        daemon.waitForFinished(5000);
        ::unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
        Logged::TearDown();
    }
    QProcess daemon;
};

TEST_F(AddressWatchPeer, WithoutNetworkManagerGlibIsLoaded) {
    int moved = 0;
    // Built with the callback only, without the test clock used by SleepWatch.
    AddressWatch watch([&] { ++moved; });
    watch.install();
    // The watch must hear network changes through the GLib backend and keep ticking as well.
    EXPECT_TRUE(watch.hearsTheNetwork());
    ASSERT_NE(QNetworkInformation::instance(), nullptr);
    EXPECT_EQ(QNetworkInformation::instance()->backendName(), QStringLiteral("glib"));
    EXPECT_TRUE(watch.ticking());
    // The fallback message must not be logged when a backend was found.
    EXPECT_FALSE(log->find("this system offers no way to hear about the network coming back; the lines will come "
                           "back on the retry clock alone"));
    // Installing alone must not call the callback.
    EXPECT_EQ(moved, 0);
}

}  // namespace
