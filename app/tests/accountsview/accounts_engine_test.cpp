// The accounts view model over a real engine whose loop runs on a thread of its own, as in the program.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "accounts_fixture.h"
#include "fake_backend.h"
#include "kelvane/app/accountsview/accounts_view_model.h"
#include "kelvane/core/lines/engine.h"
#include "kelvane/core/runtime/event_loop.h"
#include "line_catcher.h"

namespace {

using kelvane::core::Engine;
using kelvane::core::EventLoop;
using kelvane::core::Logger;
using kelvane::core::LogLevel;
using kelvane::core::RegistrationErrorCategory;
using kelvane::core::RegistrationOutcome;
using kelvane::core::RegistrationPolicy;
using kelvane::core::RegistrationState;
using kelvane::core::testing::FakeBackend;
using kelvane::core::testing::LineCatcher;
using kelvane::ui::AccountsViewModel;
using kelvane::ui::testing::line;
using State = AccountsViewModel::State;
using Problem = AccountsViewModel::Problem;

// The engine thread logs too; the catcher takes one line at a time.
class LockedCatcher : public kelvane::core::ILogSink {
public:
    // The engine thread and the test thread both log, so each write and each copy of the lines
    // happen under the same lock.
    void write(const kelvane::core::LogRecord& record) override {
        std::lock_guard lock(mutex_);
        catcher_.write(record);
    }
    std::vector<LineCatcher::Line> lines() const {
        std::lock_guard lock(mutex_);
        return catcher_.lines;
    }

private:
    mutable std::mutex mutex_;
    LineCatcher catcher_;
};

// A ten-minute backoff keeps retries from firing during a test, while a failed line still shows a
// retry pending.
RegistrationPolicy slowRetries() {
    RegistrationPolicy policy;
    policy.backoff.initialDelay = std::chrono::minutes(10);
    policy.backoff.maximumDelay = std::chrono::minutes(10);
    return policy;
}

class AccountsOnTheEngine : public ::testing::Test {
protected:
    // The sink is installed before anything logs. The accounts are set before the loop thread
    // starts, so the job they post waits for the loop. seen is cleared so it holds only changes
    // made in the test body.
    AccountsOnTheEngine() {
        Logger::instance().setSink(sink);
        model = std::make_unique<AccountsViewModel>(engine, [this](std::function<void()> job) { loop.post(std::move(job)); });
        QObject::connect(model.get(), &AccountsViewModel::accountsChanged, [this] { seen.push_back(model->stateOf("a")); });
        model->setAccounts({line("a", "ann", "example.org"), line("b", "bob", "example.org"),
                            line("off", "otto", "example.org", "", false)},
                           "a");
        seen.clear();
        thread = std::thread([this] { loop.run(); });
    }

    // The loop is stopped and joined before the model goes, and calls still queued for the model
    // are removed so none are delivered after the reset.
    ~AccountsOnTheEngine() override {
        loop.stop();
        thread.join();
        QCoreApplication::removePostedEvents(model.get());
        model.reset();
        Logger::instance().setSink(nullptr);
    }

    // Runs the job on the engine thread and waits for it.
    template <typename Job>
    auto onEngine(Job job) -> decltype(job()) {
        // The packaged_task sits in a shared_ptr because the posted job must be copyable. get()
        // blocks until the job has run, and it rethrows anything the job threw.
        auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
        auto done = task->get_future();
        loop.post([task] { (*task)(); });
        return done.get();
    }
    void raise(const std::string& id, RegistrationOutcome outcome) {
        backend.raiseRegistrationOutcome(id, outcome);  // posted to the loop, as the stack's threads do
        // The empty job returns only after the outcome posted before it has been handled on the
        // loop.
        onEngine([] {});
    }
    // Runs the Qt event loop for up to 5000 ms, letting queued calls reach the model, and returns
    // whether done became true.
    bool waitFor(std::function<bool()> done) { return QTest::qWaitFor(done, 5000); }

    std::shared_ptr<LockedCatcher> sink = std::make_shared<LockedCatcher>();
    EventLoop loop;
    FakeBackend backend{&loop};
    Engine engine{backend, loop, slowRetries(), [] { return 0.5; }};
    std::unique_ptr<AccountsViewModel> model;
    std::vector<State> seen;  // the state of "a" at each accountsChanged
    std::thread thread;
};

TEST_F(AccountsOnTheEngine, ReportsFromTheEngineThreadArriveInOrderThroughTheQueuedHop) {
    model->connectAccount("a");
    onEngine([] {});
    raise("a", RegistrationOutcome{false, 503, {}, "Service <i>Unavailable</i>", {}});
    raise("a", RegistrationOutcome{true, 200, {}, "OK", {}});
    onEngine([this] { engine.stopRegistration("a"); });
    // The engine's reports reach the model only as queued calls on this thread, which nothing has
    // run yet.
    EXPECT_TRUE(seen.empty());  // nothing before the GUI thread takes the queue

    ASSERT_TRUE(waitFor([&] { return seen.size() == 4; }));
    // Four changes for "a": Registering on connect, Failed on 503, Registered on 200 and
    // Unregistering on stop.
    EXPECT_EQ(seen, (std::vector<State>{State::Registering, State::Failed, State::Registered, State::Unregistering}));
    EXPECT_EQ(model->accountAt(0)["sipStatus"], 0);
}

TEST_F(AccountsOnTheEngine, AFailureKeepsItsReasonVerbatimAndTheRetryTheEngineHasPending) {
    model->connectAccount("a");
    raise("a", RegistrationOutcome{false, 503, {}, "Service <i>Unavailable</i>", {}});

    ASSERT_TRUE(waitFor([&] { return model->stateOf("a") == State::Failed; }));
    // 503 maps to ServerUnavailable, and the reason text is kept with its markup.
    EXPECT_EQ(model->spotlightProblem(), Problem::ServerUnavailable);
    EXPECT_EQ(model->spotlightSipStatus(), 503);
    EXPECT_EQ(model->spotlightDetail(), "Service <i>Unavailable</i>");
    EXPECT_TRUE(model->spotlightRetrying());
    EXPECT_EQ(model->failedCount(), 1);
}

TEST_F(AccountsOnTheEngine, AnUnreadablePasswordFailsTheLineThroughTheSameQueuedHopWithoutRetrying) {
    QSignalSpy changed(model.get(), &AccountsViewModel::accountsChanged);
    // The failure is not applied at once; it takes the same queued path as engine reports, so the
    // row stays Offline until the events run.
    model->passwordUnavailable("b", "denied");
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(model->stateOf("b"), State::Offline);

    ASSERT_TRUE(waitFor([&] { return changed.count() == 1; }));
    const QVariantMap row = model->accountAt(1);
    EXPECT_EQ(row["state"], static_cast<int>(State::Failed));
    EXPECT_EQ(row["problem"], static_cast<int>(Problem::PasswordUnavailable));
    EXPECT_EQ(row["sipStatus"], 0);
    EXPECT_EQ(row["detail"], "denied");
    EXPECT_EQ(row["retrying"], false);
    EXPECT_EQ(model->spotlightLabel(), "bob");
}

TEST_F(AccountsOnTheEngine, ConnectDisconnectAndReconnectReachTheBackendInPostingOrder) {
    model->connectAccount("a");
    model->connectAccount("off");     // disabled: ignored
    model->connectAccount("nobody");  // unknown: ignored
    raise("a", RegistrationOutcome{true, 200, {}, "OK", {}});
    ASSERT_TRUE(waitFor([&] { return model->stateOf("a") == State::Registered; }));

    model->disconnectAccount("a");
    // "a" still reads registered here, so only "b" is down; "off" is disabled.
    EXPECT_EQ(model->theAddressesMoved(), 1);
    onEngine([] {});

    // The backend sees the calls in posting order, and addressesChanged comes before "b", the only
    // line that was down, is asked again.
    EXPECT_EQ(backend.take(), (std::vector<std::string>{"requestRegistration a", "requestUnregistration a",
                                                        "addressesChanged", "requestRegistration b"}));
    const auto lines = sink->lines();
    const auto said = std::find_if(lines.begin(), lines.end(), [](const auto& l) {
        return l.message == "something changed outside; asking the lines that are down to register again";
    });
    ASSERT_NE(said, lines.end());
    EXPECT_EQ(said->level, LogLevel::info);
    EXPECT_EQ(said->source, "registration");
    // The number of lines asked again travels as the lines attribute, not in the message text.
    EXPECT_EQ(said->attributes, (std::vector<std::pair<std::string, std::string>>{{"lines", "1"}}));
}

TEST_F(AccountsOnTheEngine, EveryLineThatIsDownIsAskedAgainAndCounted) {
    // Both enabled lines start offline, so the count is 2; the disabled "off" is not counted.
    EXPECT_EQ(model->reconnectWhatIsDown(), 2);
    onEngine([] {});
    EXPECT_EQ(backend.take(), (std::vector<std::string>{"requestRegistration a", "requestRegistration b"}));
    ASSERT_TRUE(waitFor([&] { return model->busy(); }));
    ASSERT_TRUE(waitFor([&] { return model->stateOf("b") == State::Registering; }));
    EXPECT_EQ(model->reconnectWhatIsDown(), 0);  // both registering
}

// The listener goes in on the engine thread: a report made before that job ran reaches nobody.
TEST(AccountsListener, IsInstalledOnlyWhenTheEngineThreadRunsThePostedJobAndDetachedByTheDestructor) {
    FakeBackend backend;  // no loop: the test's own thread is the engine thread
    EventLoop loop;
    Engine engine{backend, loop};
    engine.addAccount(line("a", "ann", "example.org"));
    std::vector<std::function<void()>> held;
    auto model = std::make_unique<AccountsViewModel>(engine, [&](std::function<void()> job) { held.push_back(std::move(job)); });
    model->setAccounts({line("a", "ann", "example.org")}, "a");
    QSignalSpy changed(model.get(), &AccountsViewModel::accountsChanged);
    // setAccounts posted one job, held here instead of run.
    ASSERT_EQ(held.size(), 1u);

    // Before the held job runs, a report reaches no listener, so the model stays Offline.
    engine.startRegistration("a");
    QCoreApplication::sendPostedEvents(model.get(), QEvent::MetaCall);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(model->stateOf("a"), State::Offline);

    // Running the job installs the listener, so the next report reaches the model.
    held.front()();
    engine.stopRegistration("a");
    QCoreApplication::sendPostedEvents(model.get(), QEvent::MetaCall);
    EXPECT_EQ(changed.count(), 1);

    engine.startRegistration("a");  // queued for the view model, which goes before taking it
    model.reset();
    // Qt discards events queued for a destroyed QObject, so this delivers nothing to the freed
    // model.
    QCoreApplication::sendPostedEvents();
    engine.stopRegistration("a");  // would reach a freed listener had the destructor not detached it
    engine.startRegistration("a");
}

}  // namespace
