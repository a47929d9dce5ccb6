/*
 * Runs the incoming-call path end to end. It starts a SIPp registrar, a local webhook receiver and
 * a SQLite store in the test folder, registers an account on a real host and has a scripted SIPp
 * caller dial the host's bound port. The host's call listener hands every call change to a
 * CallFlow wired to the call historian, the webhook notifier and Qt's event loop, and it answers
 * ringing calls on the engine thread. The test waits for one ended update and one history reload
 * to reach the GUI side. It then expects exactly one answered incoming history row and webhook
 * events that begin with call-started and contain exactly one call-ended, at the end. Engine state
 * is read only through host->post, and atomics carry each answer back to the polling thread.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "host/host_fixture.h"
#include "kelvane/app/calls/call_flow.h"
#include "kelvane/core/calls/call_history.h"
#include "kelvane/core/services/webhook_dispatcher.h"
#include "kelvane/core/services/webhook_notifier.h"
#include "kelvane/http/transports/httplib_webhook_transport.h"
#include "kelvane/storage/engine/collections.h"
#include "kelvane/storage/engine/sqlite_store.h"
#include "kelvane/testkit/child_process.h"
#include "kelvane/testkit/webhook_receiver.h"

namespace {

using namespace std::chrono_literals;
using kelvane::core::CallInfo;
using kelvane::core::StoreStatus;
using kelvane::plugins::kelvane::testing::HostFixture;
using kelvane::ui::CallFlow;

// The call listener as the program installs it, over a real telephone on the null sound device: a caller
// on 127.0.0.1 is answered and hangs up, and the call becomes one history row and one "call-ended" webhook.
class CallFlowPeer : public HostFixture {};

TEST_F(CallFlowPeer, AnIncomingCallThatEndsIsOneHistoryRowAndACallEndedWebhook) {
    kelvane::testkit::SippSwitch registrar(folder_.path(), "switch.xml");
    // Each helper is checked before the host starts, so a missing registrar or receiver stops the
    // test early.
    ASSERT_TRUE(registrar.started());
    kelvane::testkit::WebhookReceiver receiver(folder_.path());
    ASSERT_TRUE(receiver.listening());

    kelvane::storage::SqliteStore store;
    ASSERT_EQ(store.open(folder_ / "kelvane.db"), StoreStatus::ok) << store.lastError();
    const auto telephone = kelvane::storage::telephoneCollection();
    // The telephone collection's schema is declared before the historian is built on the store, so
    // the call rows it writes have a table to go into.
    ASSERT_EQ(store.declareCollections(std::string(telephone.owner), telephone.version, std::string(telephone.ddl)),
              StoreStatus::ok);

    auto host = makeHost();
    kelvane::http::HttplibTransport transport{5s};
    kelvane::core::WebhookDispatcher dispatcher(transport, {64, 3, {10ms, 40ms, 2.0, 0.0}}, nullptr);
    kelvane::core::CallHistorian historian(store, host->loop, kelvane::core::defaultWallClock());
    // The notifier sends nothing itself: each request it builds is handed to the dispatcher, which
    // sends it over the httplib transport.
    kelvane::core::WebhookNotifier notifier(
        host->loop, [&](kelvane::core::WebhookRequest request) { dispatcher.post(std::move(request)); },
        kelvane::core::defaultWallClock());
    kelvane::core::WebhookSettings hooks;
    hooks.enabled = true;
    // Every event the receiver records under /calls therefore came from this notifier.
    hooks.url = receiver.url("/calls");
    notifier.setSettings(hooks);

    // Bumped by links that the flow reaches through the queued GUI hand-over and read by the wait
    // near the end.
    std::atomic<int> historyReloads{0};
    std::atomic<int> endedOnGui{0};
    CallFlow::Links links;
    links.observe = [&](const CallInfo& call) { historian.observe(call); };
    links.calls = [&] { return host->callController->calls(); };
    links.webhooks = [&](const CallInfo& call) { notifier.observe(call); };
    // The work is queued onto the application object's thread and runs only while that thread
    // processes events. Here that happens inside QTest::qWaitFor, which is why every wait below
    // uses qWaitFor.
    links.toGui = [](std::function<void()> work) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
    };
    links.toEngine = [&](std::function<void()> work) { host->post(std::move(work)); };
    links.reloadHistory = [&] { ++historyReloads; };
    links.callUpdated = [&](const CallInfo& call) {
        if (call.state == kelvane::core::CallState::ended) ++endedOnGui;
    };
    auto flow = std::make_shared<CallFlow>(std::move(links));
    // The listener holds the flow by shared_ptr, so the flow lives as long as the host keeps the
    // listener.
    host->setCallListener([flow, &host](const CallInfo& call) {
        flow->callChanged(call);
        // Answered here, so the caller talks briefly and hangs up.
        if (call.state == kelvane::core::CallState::ringingIn)
            host->post([&host, id = call.id] { host->callController->answer(id); });
    });

    const kelvane::core::AccountConfig line = kelvane::testkit::aliceAt(registrar.port());
    // The password is stored under the account before start() so that registration can
    // authenticate.
    ASSERT_EQ(host->rememberPassword(line, "secret1"), kelvane::secrets::SecretStatus::ok);
    ASSERT_EQ(host->start(), std::nullopt);
    std::atomic<bool> registered{false};
    // The account is added and registered on the engine, through post, rather than on the test
    // thread.
    host->post([&] {
        host->engine->addAccount(line);
        host->engine->startRegistration(line.id);
    });
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Each poll posts a new query and returns the answer from an earlier one, so success
            // is seen one poll late. Polling goes on for up to 15000 ms.
            host->post([&] {
                registered = host->engine->registrationState(line.id) == kelvane::core::RegistrationState::registered;
            });
            return registered.load();
        },
        15000));

    std::atomic<std::uint16_t> port{0};
    // A port of 0 means the engine has not answered yet, so the wait below keeps polling until a
    // non-zero port arrives.
    host->post([&] { port = host->backend->boundPort(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return port.load() != 0; }, 5000));
    // The caller plays caller_brief.xml against the host's port from a free local port. -m 1
    // limits it to a single call.
    kelvane::testkit::Peer caller({"sipp", "127.0.0.1:" + std::to_string(port.load()), "-sf",
                                   kelvane::testkit::sippScenario("caller_brief.xml").string(), "-s", "alice", "-i",
                                   "127.0.0.1", "-p", std::to_string(kelvane::testkit::freePort()), "-m", "1",
                                   "-nostdin", "-nd", "-timeout", "30"});
    ASSERT_TRUE(caller.started());
    // Both counts must be exactly 1: one ended update reached the GUI and one history reload
    // followed it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return endedOnGui.load() == 1 && historyReloads.load() == 1; }, 20000));
    // Two webhook requests are awaited, for the start and the end of the call, before the host
    // stops.
    ASSERT_TRUE(receiver.waitFor(2));
    host->stop();
    // The ended call has cleared the busy flag, so it stays false after the host stops.
    EXPECT_FALSE(flow->telephoneBusy());

    kelvane::core::CallLogQuery all;
    std::vector<kelvane::core::CallRecord> rows;
    ASSERT_EQ(store.calls(all, rows), StoreStatus::ok);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].direction, kelvane::core::CallDirection::incoming);
    EXPECT_TRUE(rows[0].answered);

    std::vector<std::string> events;
    for (const auto& request : receiver.requests()) {
        // Parsing without exceptions gives a discarded value for a malformed body. The is_object
        // check then skips it instead of throwing.
        const auto body = nlohmann::json::parse(request.at("body").get<std::string>(), nullptr, false);
        if (body.is_object() && body.contains("event")) events.push_back(body["event"].get<std::string>());
    }
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "call-started");
    EXPECT_EQ(events.back(), "call-ended");
    // The end of the call must have been announced once and only once.
    EXPECT_EQ(std::count(events.begin(), events.end(), "call-ended"), 1);
}

}  // namespace
