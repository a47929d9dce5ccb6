/*
 * Tests the registration Engine: retry backoff and jitter, attempt time-outs, which failure
 * categories are retried, self-refresh timing, unregistering on switch-off or removal, listener
 * reports, metrics and text conversions, plus the in-memory credential provider. The fixture
 * builds an Engine over a FakeBackend and a RecordingScheduler that holds each timer until a test
 * fires it, so exact delays can be asserted. Registrar answers arrive through the EventLoop and
 * answer() drains them. The engine's jitter source returns the fixture's jitter field, so a test
 * can change that field and call build() to get a different spread. warnings() keeps only warning
 * messages from the registration source.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "call_fixture.h"
#include "enum_round_trip.h"
#include "fake_backend.h"
#include "kelvane/core/calls/redial.h"
#include "kelvane/core/lines/engine.h"
#include "kelvane/core/lines/in_memory_credentials.h"
#include "kelvane/core/lines/registration.h"
#include "kelvane/core/runtime/event_loop.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/services/metrics.h"
#include "recording_scheduler.h"

using namespace kelvane::core;
using namespace kelvane::core::testing;
using namespace std::chrono_literals;

namespace {

// One listener callback. The defaulted equality lets whole sequences of reports be compared at
// once.
struct Report {
    std::string accountId;
    RegistrationState state;
    RegistrationError error;
    bool operator==(const Report&) const = default;
};

class Reports : public EngineListener {
public:
    void onRegistrationChanged(const std::string& accountId, RegistrationState state,
                               const RegistrationError& error) override {
        seen.push_back({accountId, state, error});
    }
    std::vector<Report> seen;
};

// A successful answer is 200 OK with registered set; the server text is optional and empty unless
// given.
RegistrationOutcome accepted(std::string server = {}) {
    RegistrationOutcome outcome;
    outcome.registered = true;
    outcome.status = 200;
    outcome.reason = "OK";
    outcome.server = std::move(server);
    return outcome;
}

// A failed answer leaves registered false. Status 0 together with a transport failure stands for
// an answer the network never delivered.
RegistrationOutcome refused(int status, std::string reason,
                            TransportFailure failure = TransportFailure::none) {
    RegistrationOutcome outcome;
    outcome.status = status;
    outcome.reason = std::move(reason);
    outcome.transportFailure = failure;
    return outcome;
}

// A valid account for the given id; the default 300 s expiry drives the backoff cap and refresh
// cases below.
AccountConfig registrationLine(const std::string& id, std::chrono::seconds expiry = 300s) {
    AccountConfig account;
    account.id = id;
    account.username = "alice";
    account.domain = "example.org";
    account.expirySeconds = expiry;
    return account;
}

class RegistrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Logger::instance().setLevel(LogLevel::info);
        Logger::instance().setSink(log);
        build();
    }
    void TearDown() override { Logger::instance().setSink(nullptr); }

    void build(RegistrationPolicy policy = {}) {
        // The old engine is destroyed before the new one is made, because destruction clears the
        // backend's sipObserver. Doing it the other way round would detach the new engine.
        engine.reset();
        engine = std::make_unique<Engine>(backend, timers, policy, [this] { return jitter; });
        engine->setListener(&reports);
    }

    // Adds the registrationLine and switches it on.
    void switchOn(const AccountConfig& account = registrationLine("line-1")) {
        ASSERT_EQ(engine->addAccount(account), ConfigProblem::none);
        ASSERT_TRUE(engine->startRegistration(account.id));
    }

    void answer(const RegistrationOutcome& outcome, const std::string& id = "line-1") {
        backend.raiseRegistrationOutcome(id, outcome);
        // Four loop passes let the outcome and any work it posts be handled before the test reads
        // state.
        for (int i = 0; i < 4; ++i) loop.runPending();
    }

    // The only timer waiting, which must have this delay; fired.
    void fireOnly(std::chrono::milliseconds delay) {
        // Requiring exactly one waiting timer makes a stray or missing timer fail the test instead
        // of being skipped over.
        const auto waiting = timers.waiting();
        ASSERT_EQ(waiting.size(), 1u);
        ASSERT_EQ(waiting[0].delay, delay);
        timers.fire(waiting[0].id);
    }

    std::vector<std::string> warnings() const {
        std::vector<std::string> out;
        for (const auto& l : log->lines)
            if (l.level == LogLevel::warning && l.source == "registration") out.push_back(l.message);
        return out;
    }

    EventLoop loop;
    FakeBackend backend{&loop};
    RecordingScheduler timers{loop};
    std::shared_ptr<LineCatcher> log = std::make_shared<LineCatcher>();
    Reports reports;
    double jitter = 0.5;
    std::unique_ptr<Engine> engine;
};

}  // namespace

TEST_F(RegistrationTest, RetriesGrowFromTheInitialDelayAndStartOverAfterASuccess) {
    switchOn();
    EXPECT_EQ(backend.take(), (std::vector<std::string>{"requestRegistration line-1"}));
    // Jitter 0.5 adds no spread, so the delay starts at 2000 ms and doubles after each failure up
    // to 256000 ms. The next doubling, 512000 ms, is capped at 300000 ms and stays there.
    const long expected[] = {2000, 4000, 8000, 16000, 32000, 64000, 128000, 256000, 300000, 300000};
    for (long delay : expected) {
        answer(refused(503, "Service Unavailable"));
        EXPECT_EQ(engine->registrationState("line-1"), RegistrationState::failed);
        EXPECT_TRUE(engine->retryPending("line-1"));
        fireOnly(std::chrono::milliseconds(delay));
        EXPECT_EQ(backend.take(), (std::vector<std::string>{"requestRegistration line-1"}));
        EXPECT_EQ(engine->registrationState("line-1"), RegistrationState::registering);
    }

    // A success resets the backoff, so the next failure waits 2000 ms again.
    answer(accepted());
    answer(refused(503, "Service Unavailable"));
    const auto waiting = timers.waiting();
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(waiting[0].delay, 2000ms);
}

TEST_F(RegistrationTest, TheJitterSourceSpreadsTheFirstRetry) {
    // The spread is ±20% around 2000 ms: u 0.0 gives 1600, 1.0 gives 2400, and 0.5 gives 2000.
    // These three points fit delay = 2000 × (0.8 + 0.4u).
    const std::tuple<double, long> cases[] = {{0.0, 1600}, {1.0, 2400}, {0.5, 2000}};
    for (auto [u, delay] : cases) {
        jitter = u;
        build();
        switchOn();
        answer(refused(0, "no route", TransportFailure::unreachable));
        EXPECT_TRUE(timers.waitingWith(std::chrono::milliseconds(delay))) << "u " << u;
    }
    // Without a jitter source nothing is spread.
    engine.reset();
    // An empty std::function as the jitter source leaves the delay unspread.
    engine = std::make_unique<Engine>(backend, timers, RegistrationPolicy{}, std::function<double()>{});
    switchOn();
    answer(refused(0, "no route", TransportFailure::unreachable));
    EXPECT_TRUE(timers.waitingWith(2000ms));
}

TEST_F(RegistrationTest, ATimedOutAttemptWaitsForTheTransactionToDieBeforeTheNext) {
    switchOn();
    fireOnly(15000ms);  // the attempt time-out
    // With no answer in 15000 ms, the attempt fails as registrar-unreachable with status 0, and
    // the warning says it will try again.
    EXPECT_EQ(engine->registrationState("line-1"), RegistrationState::failed);
    EXPECT_EQ(engine->lastError("line-1"), (RegistrationError{RegistrationErrorCategory::registrarUnreachable,
                                                              0, "the SIP stack did not answer in time"}));
    EXPECT_EQ(warnings(), (std::vector<std::string>{"failed: registrar-unreachable \u2014 the SIP stack did "
                                                    "not answer in time, trying again"}));
    fireOnly(17000ms);  // not the 2000 ms of the backoff

    // An answered failure is paced by the backoff alone again.
    answer(refused(503, "Service Unavailable"));
    // The next answered failure waits 4000 ms. The timed-out attempt therefore used up the first
    // backoff step, even though its own wait was longer.
    fireOnly(4000ms);
}

TEST_F(RegistrationTest, OnARealLoopTheTimeOutAndTheRetryFireByThemselves) {
    // A short policy on a real loop: runFor polls in 5 ms steps until a second request appears or
    // 10 s pass. The recorded delays are the first time-out, the wait before the retry, and the
    // second attempt's time-out.
    build(RegistrationPolicy{BackoffPolicy{10ms, 1000ms, 2.0, 0.0}, 20ms, 100ms});
    switchOn();
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (backend.matching("requestRegistration").size() < 2 && std::chrono::steady_clock::now() < deadline)
        loop.runFor(5ms);
    ASSERT_EQ(backend.matching("requestRegistration").size(), 2u);
    EXPECT_EQ(timers.delays(), (std::vector<std::chrono::milliseconds>{20ms, 80ms, 20ms}));
    // The reports show that the first attempt failed before the second started registering.
    ASSERT_GE(reports.seen.size(), 3u);
    EXPECT_EQ(reports.seen[1].state, RegistrationState::failed);
    EXPECT_EQ(reports.seen[2].state, RegistrationState::registering);
}

TEST_F(RegistrationTest, WhichFailuresAreRetried) {
    struct Case {
        RegistrationOutcome outcome;
        bool registeredBefore;
        RegistrationErrorCategory category;
        bool retried;
    };
    // A first-time 403, 404 or untrusted certificate is final, but after an earlier success the
    // same answer is retried. 401 and 407 are never retried. 503, time-outs, resolve failures and
    // unknown codes such as 482 always are.
    const Case cases[] = {
        {refused(403, "Forbidden"), false, RegistrationErrorCategory::forbidden, false},
        {refused(403, "Forbidden"), true, RegistrationErrorCategory::forbidden, true},
        {refused(401, "Unauthorized"), false, RegistrationErrorCategory::authenticationRejected, false},
        {refused(401, "Unauthorized"), true, RegistrationErrorCategory::authenticationRejected, false},
        {refused(407, "Proxy Authentication Required"), true,
         RegistrationErrorCategory::authenticationRejected, false},
        {refused(404, "Not Found"), false, RegistrationErrorCategory::accountNotFound, false},
        {refused(404, "Not Found"), true, RegistrationErrorCategory::accountNotFound, true},
        {refused(503, "Service Unavailable"), false, RegistrationErrorCategory::serverUnavailable, true},
        {refused(408, "Request Timeout", TransportFailure::timedOut), false,
         RegistrationErrorCategory::registrarUnreachable, true},
        {refused(0, "PJ_ERESOLVE", TransportFailure::nameNotResolved), false,
         RegistrationErrorCategory::domainNotResolved, true},
        {refused(0, "PJSIP_TLS_ECERTVERIF", TransportFailure::certificateNotTrusted), false,
         RegistrationErrorCategory::certificateNotTrusted, false},
        {refused(0, "PJSIP_TLS_ECERTVERIF", TransportFailure::certificateNotTrusted), true,
         RegistrationErrorCategory::certificateNotTrusted, true},
        {refused(482, "Loop Detected"), false, RegistrationErrorCategory::unknown, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.outcome.status) + (c.registeredBefore ? " after a success" : ""));
        build();
        log->lines.clear();
        switchOn();
        if (c.registeredBefore) answer(accepted());
        answer(c.outcome);
        EXPECT_EQ(engine->registrationState("line-1"), RegistrationState::failed);
        EXPECT_EQ(engine->lastError("line-1").category, c.category);
        EXPECT_EQ(engine->retryPending("line-1"), c.retried);
        ASSERT_EQ(warnings().size(), 1u);
        // Every failure logs exactly one warning, and its ending says whether a retry is
        // scheduled.
        const std::string tail = c.retried ? ", trying again" : ", not trying again";
        EXPECT_TRUE(warnings()[0].ends_with(tail)) << warnings()[0];
    }
}

TEST_F(RegistrationTest, AFailureIsLoggedWithCategoryStatusAndReason) {
    switchOn();
    answer(refused(403, "Forbidden"));
    switchOn(registrationLine("line-2"));
    answer(refused(401, "Unauthorized"), "line-2");
    // The warning reads "failed: <category> (<status>) — <reason>, <tail>". The line id travels as
    // a log attribute, not in the message.
    EXPECT_EQ(warnings(), (std::vector<std::string>{
                              "failed: forbidden (403) \u2014 Forbidden, not trying again",
                              "failed: authentication-rejected (401) \u2014 Unauthorized, not trying "
                              "again"}));
    const auto failed = log->find("failed: forbidden (403) \u2014 Forbidden, not trying again");
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->attributes, (std::vector<std::pair<std::string, std::string>>{{"line", "line-1"}}));
    EXPECT_TRUE(log->find("switched on, registering as sip:alice@example.org"));
}

TEST_F(RegistrationTest, SelfRefreshGoesOutAtNineTenthsOfTheExpiry) {
    // The refresh goes out at nine tenths of the expiry: 300 s gives 270000 ms, 31 s gives 27900
    // ms, and 3600 s gives 3240000 ms.
    const std::tuple<long, long> cases[] = {{300, 270000}, {31, 27900}, {3600, 3240000}};
    for (auto [expiry, refresh] : cases) {
        build();
        switchOn(registrationLine("line-1", std::chrono::seconds(expiry)));
        answer(accepted());
        EXPECT_TRUE(timers.waitingWith(std::chrono::milliseconds(refresh))) << "expiry " << expiry;
    }

    // The refresh REGISTER changes nothing until it is answered; the answer is reported, not logged.
    backend.take();
    reports.seen.clear();
    log->lines.clear();
    fireOnly(3240000ms);
    EXPECT_EQ(backend.take(), (std::vector<std::string>{"requestRegistration line-1"}));
    EXPECT_TRUE(reports.seen.empty());
    // The refresh attempt arms the usual 15000 ms attempt time-out.
    EXPECT_TRUE(timers.waitingWith(15000ms));
    answer(accepted());
    // The refresh success is reported once as registered, with no registering report before it and
    // no log line.
    EXPECT_EQ(reports.seen, (std::vector<Report>{{"line-1", RegistrationState::registered, {}}}));
    EXPECT_TRUE(log->lines.empty());
}

TEST_F(RegistrationTest, WithoutSelfRefreshNoRefreshWaits) {
    switchOn();
    answer(accepted());
    ASSERT_TRUE(timers.waitingWith(270000ms));
    // Turning self-refresh off also cancels the refresh already waiting. Later successes, on this
    // line and on lines added afterwards, arm none.
    engine->setSelfRefresh(false);
    EXPECT_TRUE(timers.waiting().empty());
    answer(accepted());
    EXPECT_TRUE(timers.waiting().empty());

    // A registrationLine added afterwards takes the engine's choice.
    switchOn(registrationLine("line-2"));
    answer(accepted(), "line-2");
    EXPECT_TRUE(timers.waiting().empty());
}

TEST_F(RegistrationTest, SwitchingOffARegisteredLineUnregistersIt) {
    switchOn();
    answer(accepted());
    backend.take();
    reports.seen.clear();
    ASSERT_TRUE(engine->stopRegistration("line-1"));
    // Switching off a registered line sends an unregister, enters unregistering, and leaves no
    // timer waiting.
    EXPECT_EQ(backend.take(), (std::vector<std::string>{"requestUnregistration line-1"}));
    EXPECT_EQ(engine->registrationState("line-1"), RegistrationState::unregistering);
    EXPECT_TRUE(timers.waiting().empty());
    // Whatever the answer says, the registrationLine is then offline.
    answer(refused(500, "Server Internal Error"));
    EXPECT_EQ(engine->registrationState("line-1"), RegistrationState::offline);
    EXPECT_EQ(reports.seen, (std::vector<Report>{{"line-1", RegistrationState::unregistering, {}},
                                                 {"line-1", RegistrationState::offline, {}}}));
}

TEST_F(RegistrationTest, RemovingARegisteredLineUnregistersAndForgetsIt) {
    switchOn();
    answer(accepted());
    backend.take();
    // Removing a registered line unregisters it and then tells the backend to forget it. The
    // answer that follows finds no line, so nothing is reported, and a second removal returns
    // false.
    ASSERT_TRUE(engine->removeAccount("line-1"));
    EXPECT_EQ(backend.take(),
              (std::vector<std::string>{"requestUnregistration line-1", "forgetAccount line-1"}));
    EXPECT_FALSE(engine->hasAccount("line-1"));
    EXPECT_TRUE(timers.waiting().empty());
    EXPECT_TRUE(log->find("line removed"));
    reports.seen.clear();
    answer(accepted());  // the unregistration's answer finds nobody
    EXPECT_TRUE(reports.seen.empty());
    EXPECT_FALSE(engine->removeAccount("line-1"));
}

TEST_F(RegistrationTest, SwitchingOffWhileRegisteringSendsNothingAndIgnoresTheLateAnswer) {
    switchOn();
    backend.take();
    ASSERT_TRUE(engine->stopRegistration("line-1"));
    // While registering nothing has been granted, so switching off sends no request and goes
    // straight to offline. The late acceptance is ignored.
    EXPECT_TRUE(backend.take().empty());
    EXPECT_EQ(engine->registrationState("line-1"), RegistrationState::offline);
    EXPECT_TRUE(timers.waiting().empty());
    reports.seen.clear();
    answer(accepted());
    EXPECT_EQ(engine->registrationState("line-1"), RegistrationState::offline);
    EXPECT_TRUE(reports.seen.empty());
}

TEST_F(RegistrationTest, TheListenerHearsEveryStateSetOnce) {
    switchOn();
    answer(refused(401, "Unauthorized"));
    EXPECT_EQ(reports.seen, (std::vector<Report>{
                                {"line-1", RegistrationState::registering, {}},
                                {"line-1",
                                 RegistrationState::failed,
                                 {RegistrationErrorCategory::authenticationRejected, 401, "Unauthorized"}},
                            }));
    // Starting again after a failure reports registering anew; a second failure reports again.
    reports.seen.clear();
    ASSERT_TRUE(engine->startRegistration("line-1"));
    // A start while already registering returns true but neither reports nor requests anything
    // again.
    ASSERT_TRUE(engine->startRegistration("line-1"));  // already registering: nothing
    answer(refused(403, "Forbidden"));
    EXPECT_EQ(
        reports.seen,
        (std::vector<Report>{
            {"line-1", RegistrationState::registering, {}},
            {"line-1", RegistrationState::failed, {RegistrationErrorCategory::forbidden, 403, "Forbidden"}},
        }));

    // With the listener cleared, state changes still happen but reach no one.
    engine->setListener(nullptr);
    reports.seen.clear();
    engine->startRegistration("line-1");
    EXPECT_TRUE(reports.seen.empty());
}

TEST_F(RegistrationTest, TheServerListenerHearsSuccessfulOutcomesFirst) {
    std::vector<std::tuple<std::string, std::string, RegistrationState>> heard;
    engine->setServerListener([&](const std::string& id, const std::string& server) {
        // The listener reads the state at call time. Seeing registering on a success means it runs
        // before the state becomes registered.
        heard.emplace_back(id, server, engine->registrationState(id));
    });
    switchOn();
    RegistrationOutcome failedWithServer = refused(503, "Service Unavailable");
    failedWithServer.server = "Asterisk";
    // The server text from a failed answer is not passed on; only successful answers that name a
    // server are, so the empty-server success is skipped too.
    answer(failedWithServer);
    engine->startRegistration("line-1");
    answer(accepted("Asterisk PBX 20"));
    answer(accepted());
    answer(accepted("Nobody"), "line-9");  // an unknown registrationLine still tells who the server is
    EXPECT_EQ(engine->registrationState("line-1"), RegistrationState::registered);
    EXPECT_EQ(heard, (std::vector<std::tuple<std::string, std::string, RegistrationState>>{
                         {"line-1", "Asterisk PBX 20", RegistrationState::registering},
                         {"line-9", "Nobody", RegistrationState::offline}}));
}

TEST_F(RegistrationTest, AddingAnAccountAgainReplacesItsController) {
    switchOn();
    answer(refused(503, "Service Unavailable"));
    const auto retry = timers.waitingWith(2000ms);
    ASSERT_TRUE(retry);
    backend.take();

    // Adding an existing id again replaces its controller: the state goes back to offline and the
    // pending retry is cancelled. Firing the old timer id then does nothing and returns false.
    ASSERT_EQ(engine->addAccount(registrationLine("line-1")), ConfigProblem::none);
    EXPECT_EQ(engine->registrationState("line-1"), RegistrationState::offline);
    EXPECT_FALSE(engine->retryPending("line-1"));
    EXPECT_TRUE(timers.waiting().empty());
    EXPECT_FALSE(timers.fire(*retry));
    EXPECT_TRUE(backend.take().empty());

    // An invalid account is refused and the engine keeps what it had.
    AccountConfig broken = registrationLine("line-1");
    broken.domain.clear();
    // A config missing its domain is rejected and the previous account stays usable, as the
    // following start shows.
    EXPECT_EQ(engine->addAccount(broken), ConfigProblem::missingDomain);
    ASSERT_TRUE(engine->startRegistration("line-1"));
    EXPECT_EQ(backend.take(), (std::vector<std::string>{"requestRegistration line-1"}));
}

TEST_F(RegistrationTest, UnknownLinesReadAsOffline) {
    // Every call on an unknown id fails quietly, reads as offline with no error, and sends nothing
    // to the backend.
    EXPECT_FALSE(engine->startRegistration("nope"));
    EXPECT_FALSE(engine->stopRegistration("nope"));
    EXPECT_FALSE(engine->removeAccount("nope"));
    EXPECT_FALSE(engine->hasAccount("nope"));
    EXPECT_FALSE(engine->retryPending("nope"));
    EXPECT_EQ(engine->registrationState("nope"), RegistrationState::offline);
    EXPECT_EQ(engine->lastError("nope"), RegistrationError{});
    EXPECT_TRUE(backend.take().empty());
}

TEST_F(RegistrationTest, OutcomesAreCounted) {
    // The metric counters are process-wide, so the test compares differences instead of absolute
    // values.
    const auto succeeded = metrics::registrationsSucceeded().value();
    const auto failed = metrics::registrationsFailed().value();
    switchOn();
    // The time-out counts as one failure. The later acceptance and the refresh acceptance count as
    // two successes.
    fireOnly(15000ms);  // the controller's own time-out counts as a failure
    fireOnly(17000ms);
    answer(accepted());
    fireOnly(270000ms);  // a refresh
    answer(accepted());
    EXPECT_EQ(metrics::registrationsSucceeded().value() - succeeded, 2u);
    EXPECT_EQ(metrics::registrationsFailed().value() - failed, 1u);
}

TEST_F(RegistrationTest, TheEngineForgetsEveryLineAndDetachesWhenDestroyed) {
    EXPECT_EQ(backend.sipObserver, engine.get());
    ASSERT_EQ(engine->addAccount(registrationLine("line-b")), ConfigProblem::none);
    ASSERT_EQ(engine->addAccount(registrationLine("line-a")), ConfigProblem::none);
    // accountIds come back sorted, whatever order the accounts were added in.
    EXPECT_EQ(engine->accountIds(), (std::vector<std::string>{"line-a", "line-b"}));
    engine->startRegistration("line-a");
    answer(accepted(), "line-a");
    engine->addressesChanged();
    backend.take();
    // Destruction forgets each line in id order, detaches from the backend, and cancels every
    // timer, including the registered line's refresh.
    engine.reset();
    EXPECT_EQ(backend.take(), (std::vector<std::string>{"forgetAccount line-a", "forgetAccount line-b"}));
    EXPECT_EQ(backend.sipObserver, nullptr);
    EXPECT_TRUE(timers.waiting().empty());
}

TEST(Registration, ClassifyOutcomes) {
    struct Case {
        RegistrationOutcome outcome;
        RegistrationErrorCategory category;
    };
    // A transport failure decides the category before the status does. A bare 408 still counts as
    // registrar-unreachable, and 500–599 count as server-unavailable. 600, a 200 that was not
    // registered, and 0 count as unknown. A transport failure value outside the named ones, paired
    // with 503, gives none.
    const Case cases[] = {
        {accepted(), RegistrationErrorCategory::none},
        {refused(408, "", TransportFailure::timedOut), RegistrationErrorCategory::registrarUnreachable},
        {refused(502, "", TransportFailure::unreachable), RegistrationErrorCategory::registrarUnreachable},
        {refused(0, "", TransportFailure::nameNotResolved), RegistrationErrorCategory::domainNotResolved},
        {refused(0, "", TransportFailure::certificateNotTrusted),
         RegistrationErrorCategory::certificateNotTrusted},
        {refused(401, ""), RegistrationErrorCategory::authenticationRejected},
        {refused(407, ""), RegistrationErrorCategory::authenticationRejected},
        {refused(403, ""), RegistrationErrorCategory::forbidden},
        {refused(404, ""), RegistrationErrorCategory::accountNotFound},
        {refused(408, ""), RegistrationErrorCategory::registrarUnreachable},
        {refused(500, ""), RegistrationErrorCategory::serverUnavailable},
        {refused(599, ""), RegistrationErrorCategory::serverUnavailable},
        {refused(600, ""), RegistrationErrorCategory::unknown},
        {refused(200, ""), RegistrationErrorCategory::unknown},  // 200 with expiry 0
        {refused(0, ""), RegistrationErrorCategory::unknown},
        {refused(503, "", static_cast<TransportFailure>(9)), RegistrationErrorCategory::none},
    };
    for (const auto& c : cases) {
        const RegistrationError error = classify(c.outcome);
        EXPECT_EQ(error.category, c.category) << c.outcome.status;
        // The error carries the answer's status unless the answer registered, in which case the
        // status is 0.
        EXPECT_EQ(error.status, c.outcome.registered ? 0 : c.outcome.status);
    }
    EXPECT_EQ(classify(refused(486, "Busy Here")),
              (RegistrationError{RegistrationErrorCategory::unknown, 486, "Busy Here"}));
    EXPECT_EQ(classify(accepted("x")), RegistrationError{});
}

TEST(Registration, Texts) {
    expectRoundTrip<RegistrationState>(5, parseRegistrationState, "unknown", "offline");
    expectRoundTrip<RedialOutcome>(4, parseRedialOutcome, "unknown", "got-through");
    // "unknown" is a category of its own, so it parses.
    for (int i = 0; i <= 10; ++i) {
        const auto category = static_cast<RegistrationErrorCategory>(i);
        EXPECT_EQ(parseRegistrationErrorCategory(toString(category)), category) << i;
    }
    EXPECT_EQ(toString(RegistrationErrorCategory::certificateNotTrusted), "certificate-not-trusted");
    EXPECT_EQ(toString(static_cast<RegistrationErrorCategory>(11)), "unknown");
    EXPECT_EQ(toString(static_cast<RegistrationErrorCategory>(-1)), "unknown");
    EXPECT_EQ(parseRegistrationErrorCategory("Forbidden"), std::nullopt);
    EXPECT_EQ(parseRegistrationErrorCategory(""), std::nullopt);
    int transient = 0;
    for (int i = 0; i <= 10; ++i)
        transient += RegistrationError{static_cast<RegistrationErrorCategory>(i), 0, ""}.isTransient();
    // Exactly four of the eleven categories count as transient, and unknown is one of them.
    EXPECT_EQ(transient, 4);
    EXPECT_TRUE((RegistrationError{RegistrationErrorCategory::unknown, 0, ""}.isTransient()));
}

TEST(InMemoryCredentialProvider, HoldsPasswordsByName) {
    InMemoryCredentialProvider credentials;
    const ICredentialProvider& provider = credentials;
    EXPECT_EQ(provider.password("line-1"), std::nullopt);
    credentials.set("line-1", "first");
    // A later set replaces the earlier password. An empty password is stored and read back as an
    // empty string, unlike an absent one, which gives nullopt. Erasing an unknown name does
    // nothing.
    credentials.set("line-1", "second");
    credentials.set("line-2", "");
    EXPECT_EQ(provider.password("line-1"), "second");
    EXPECT_EQ(provider.password("line-2"), std::string());
    credentials.erase("line-1");
    credentials.erase("nobody");
    EXPECT_EQ(provider.password("line-1"), std::nullopt);
}
