/*
 * Drives the startup wiring against a real engine host and captures every log line in memory. The
 * WiredHost fixture builds the host and points the logger at a Lines sink. Its settle() lets a
 * test wait until the jobs posted to the engine thread, and the Qt events they hand back, have
 * both run. The dial test checks that DialWiring sends each refusal only to the view model that
 * sent the request, while one valid request becomes a call. The lines test registers one of two
 * stored accounts at a local registrar, then checks the accounts view, the keyring state, the
 * consent policy and the engine's own account list.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "host/host_fixture.h"
#include "kelvane/app/startup/dial_wiring.h"
#include "kelvane/app/startup/lines_wiring.h"
#include "kelvane/container/service_registry.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/plugins/recording/consent_policy.h"
#include "kelvane/testkit/child_process.h"

namespace {

using namespace std::chrono_literals;
using kelvane::core::AccountConfig;
using kelvane::core::LogLevel;
using kelvane::plugins::kelvane::EngineHost;
using kelvane::plugins::kelvane::testing::HostFixture;
using kelvane::ui::AccountsViewModel;
using kelvane::ui::Dialling;

std::chrono::steady_clock::time_point steadyNow() { return std::chrono::steady_clock::now(); }

// Every line from every thread, as "level source: message".
class Lines final : public kelvane::core::ILogSink {
public:
    // Called from any logging thread, hence the lock; has() must be given exactly this text, level
    // first, then the source, a colon and a space, then the message.
    void write(const kelvane::core::LogRecord& record) override {
        std::lock_guard lock(mutex_);
        lines_.push_back(std::string(kelvane::core::toString(record.level)) + " " + std::string(record.source) +
                         ": " + std::string(record.message));
    }
    // Matches a whole line only, in a linear scan under the same lock; a line that merely contains
    // the text does not count.
    bool has(const std::string& line) const {
        std::lock_guard lock(mutex_);
        for (const auto& l : lines_)
            if (l == line) return true;
        return false;
    }

private:
    // Mutable so that the const has() can still take the lock.
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

// A host started on the null sound device, its log caught here.
class WiredHost : public HostFixture {
protected:
    // The logger is set to debug level so that the info and warning lines the tests look for are
    // kept, and it is pointed at this fixture's sink once the host exists.
    void SetUp() override {
        HostFixture::SetUp();
        host = makeHost();
        kelvane::core::Logger::instance().setLevel(LogLevel::debug);
        kelvane::core::Logger::instance().setSink(log);
    }
    // Stops the host first, then delivers the Qt events already queued while the host object still
    // exists, and only then destroys it.
    void TearDown() override {
        host->stop();
        QCoreApplication::sendPostedEvents();
        host.reset();
        HostFixture::TearDown();
    }
    // Until every job posted so far has run on the engine thread and its hand-overs on this one.
    void settle() {
        // Each round posts a job that fulfils a promise, waits up to 20 s for it and then delivers
        // the Qt events queued so far. Three rounds also drain work passed back and forth between
        // the threads up to that depth, relying on engine jobs running in the order they were
        // posted.
        for (int round = 0; round < 3; ++round) {
            auto done = std::make_shared<std::promise<void>>();
            auto ran = done->get_future();
            host->post([done] { done->set_value(); });
            // An ASSERT in a void helper returns only from settle(); the calling test goes on to
            // its own checks.
            ASSERT_EQ(ran.wait_for(20s), std::future_status::ready);
            QCoreApplication::sendPostedEvents();
        }
    }
    // Hands view-model work to the engine thread; the lambda captures this, so it must not be
    // called after the fixture is gone.
    AccountsViewModel::Post poster() {
        return [this](std::function<void()> work) { host->post(std::move(work)); };
    }

    std::unique_ptr<EngineHost> host;
    std::shared_ptr<Lines> log = std::make_shared<Lines>();
};

using DialWiringPeer = WiredHost;

// Three requests come from three view models: one names an account that is not configured, one
// carries a 2100-digit address, and one is a plain dial on the configured line. Only the last
// should reach the engine as a call.
TEST_F(DialWiringPeer, ARefusalGoesBackToTheViewModelThatAskedAndNoOther) {
    const AccountConfig line = kelvane::testkit::aliceAt(kelvane::testkit::freePort());
    std::mutex mutex;
    std::vector<std::string> dialled;
    // Posted before start, so the known account and the call listener are in place on the engine
    // thread before anything can dial.
    host->post([&] {
        host->setKnownAccounts({line});
        host->setCallListener([&](const kelvane::core::CallInfo& call) {
            std::lock_guard lock(mutex);
            // Skips a repeat of the last dialled target, so several listener calls for one call
            // count once; the list is read at the end under the same mutex.
            if (dialled.empty() || dialled.back() != call.dialed) dialled.push_back(call.dialed);
        });
    });
    // start() returns an empty optional when it succeeds.
    ASSERT_EQ(host->start(), std::nullopt);

    kelvane::ui::HistoryViewModel history({});
    kelvane::ui::ContactsViewModel contacts;
    kelvane::ui::ButtonsViewModel buttons(steadyNow);
    kelvane::ui::DialWiring wiring({*host, history, contacts, buttons, *QCoreApplication::instance()});
    wiring.wire();
    // The spies are attached after wire() and before any request, so each counts only the refusals
    // this test provokes.
    QSignalSpy historyRefused(&history, &kelvane::ui::HistoryViewModel::dialRefused);
    QSignalSpy contactsRefused(&contacts, &kelvane::ui::ContactsViewModel::dialRefused);
    QSignalSpy buttonsRefused(&buttons, &kelvane::ui::ButtonsViewModel::dialRefused);

    // A row whose line was removed, a contact whose address the controller will not carry, a key that dials.
    Q_EMIT history.dialRequested(QStringLiteral("0301234"), QStringLiteral("line-gone"));
    Q_EMIT contacts.dialRequested(QStringLiteral("sip:") + QString(2100, QLatin1Char('7')) + QStringLiteral("@x"),
                                  QString::fromStdString(line.id));
    Q_EMIT buttons.dialRequested(QStringLiteral("0301234"), QString::fromStdString(line.id));
    // The requests are handled on the engine thread and the refusals come back as Qt events, so
    // both sides must settle before the counts are read.
    settle();

    ASSERT_EQ(historyRefused.count(), 1);
    EXPECT_EQ(historyRefused.at(0).at(0).value<Dialling::Refusal>(), Dialling::Refusal::Vanished);
    ASSERT_EQ(contactsRefused.count(), 1);
    EXPECT_EQ(contactsRefused.at(0).at(0).value<Dialling::Refusal>(), Dialling::Refusal::TooManyCalls);
    // The buttons request used the configured line and a short number, so it has no refusal and is
    // the one call recorded below.
    EXPECT_EQ(buttonsRefused.count(), 0);
    // Each refusal also leaves one warning, checked word for word.
    EXPECT_TRUE(log->has("warning ui: dial: the account line-gone is no longer in the configuration"));
    EXPECT_TRUE(log->has("warning ui: dial: refused, this phone is already carrying as many calls as it will"));
    std::lock_guard lock(mutex);
    EXPECT_EQ(dialled, std::vector<std::string>{"0301234"});
}

// What the consent policy was told, on the engine thread.
class ConsentDouble final : public kelvane::plugins::recording::IConsentPolicy {
public:
    // Settings applications are ignored; only account lists are recorded.
    void apply(const kelvane::core::RecordingSettings&, std::string, std::string, std::string) override {}
    // Keeps only the size of each list, so heard() shows how many times the policy was told and
    // how many accounts each time.
    void accountsChanged(std::vector<AccountConfig> accounts) override {
        std::lock_guard lock(mutex);
        told.push_back(accounts.size());
    }
    // Returns a copy made under the lock, so the caller can compare it while the engine thread may
    // still append.
    std::vector<std::size_t> heard() {
        std::lock_guard lock(mutex);
        return told;
    }

private:
    std::mutex mutex;
    std::vector<std::size_t> told;
};

using LinesWiringPeer = WiredHost;

// The two accounts share one registrar and differ in id, uuid and username. Only alice gets a
// password, so only line-1 should register, and line-2 should stay offline with a logged reason.
TEST_F(LinesWiringPeer, OnlyTheAccountWithAStoredPasswordIsConnectedAndTheOtherIsLoggedAsMissing) {
    kelvane::testkit::SippSwitch registrar(folder_.path(), "switch.xml");
    ASSERT_TRUE(registrar.started());
    AccountConfig alice = kelvane::testkit::aliceAt(registrar.port());
    alice.uuid = "3f1c0d52-6a43-4c36-9d55-0d8e2b1f4a01";
    AccountConfig bob = alice;
    bob.id = "line-2";
    bob.uuid = "3f1c0d52-6a43-4c36-9d55-0d8e2b1f4a02";
    bob.username = "bob";
    host->storedConfiguration.accounts = {alice, bob};
    // The Sealed keyring state expected below depends on the host using the sealed-file store.
    ASSERT_EQ(host->credentialStore.kind, kelvane::secrets::ChosenStore::sealedFile);
    ASSERT_EQ(host->rememberPassword(alice, "secret1"), kelvane::secrets::SecretStatus::ok);

    kelvane::container::ServiceRegistry services;
    ConsentDouble consent;
    // The consent policy goes into the registry before wiring, so the account list that reaches it
    // at start can be counted.
    ASSERT_TRUE(services.offer<kelvane::plugins::recording::IConsentPolicy>("recording.consent", {1, 0, 0},
                                                                          "recording", &consent));
    AccountsViewModel accounts(*host->engine, poster());
    kelvane::ui::ContactsViewModel contacts;
    kelvane::ui::HistoryViewModel history({});
    kelvane::ui::ButtonsViewModel buttons(steadyNow);
    kelvane::ui::AutomationsViewModel automations;
    kelvane::ui::CallViewModel calls(*host->callController, *host->redialController, poster(), steadyNow);
    auto telemetry = std::make_shared<kelvane::core::TelemetryStore>(folder_ / "telemetry.json");
    kelvane::ui::LinesWiring wiring({*host, services, accounts, contacts, history, buttons, automations, calls,
                                     telemetry, *QCoreApplication::instance()});
    QSignalSpy keyring(&accounts, &AccountsViewModel::keyringChanged);
    // Wiring comes before start, so the first expectations show what the view models hold from the
    // stored configuration alone.
    wiring.wire();
    // The guess stands at once: a sealed file that answers.
    EXPECT_EQ(accounts.keyring(), AccountsViewModel::Keyring::Sealed);
    EXPECT_EQ(accounts.count(), 2);
    EXPECT_EQ(contacts.lines().size(), 2);

    ASSERT_EQ(host->start(), std::nullopt);
    // Waits up to 20000 ms, processing events, for line-1 to reach Registered at the registrar.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return accounts.stateOf(QStringLiteral("line-1")) == AccountsViewModel::State::Registered; }, 20000));
    settle();
    EXPECT_EQ(accounts.stateOf(QStringLiteral("line-2")), AccountsViewModel::State::Offline);
    EXPECT_TRUE(log->has("info accounts: no password for line-2: not-found"));
    EXPECT_FALSE(log->has("info accounts: no password for line-1: not-found"));
    EXPECT_EQ(accounts.keyring(), AccountsViewModel::Keyring::Sealed);
    EXPECT_EQ(keyring.count(), 1);  // from Working to Sealed, once
    // The policy was told exactly once, and with both accounts, not only the one that registered.
    EXPECT_EQ(consent.heard(), std::vector<std::size_t>{2});
    std::atomic<std::size_t> known{0};
    // knownAccounts() is read on the engine thread; the atomic carries the count back, and
    // settle() makes sure the job has run before the load.
    host->post([&] { known = host->knownAccounts().size(); });
    settle();
    EXPECT_EQ(known.load(), 2u);
}

}  // namespace
