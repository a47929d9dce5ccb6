// The call view model over the real call and redial controllers, the engine's loop on a thread of its own.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "fake_backend.h"
#include "kelvane/core/calls/call_controller.h"
#include "kelvane/core/calls/dialling.h"
#include "kelvane/core/calls/redial.h"
#include "kelvane/core/runtime/event_loop.h"
#include "kelvane/ui/calls/call_view_model.h"

namespace {

using kelvane::core::AccountConfig;
using kelvane::core::CallController;
using kelvane::core::CallInfo;
using kelvane::core::CallPolicy;
using kelvane::core::CallStage;
using kelvane::core::EventLoop;
using kelvane::core::IncomingCall;
using kelvane::core::RedialController;
using kelvane::core::RedialPolicy;
using kelvane::core::testing::FakeBackend;
using kelvane::ui::CallViewModel;

AccountConfig lineOne() {
    AccountConfig line;
    line.id = "line-1";
    line.username = "me";
    line.domain = "example.org";
    return line;
}

// Wires the real call and redial controllers to the fake backend, passes every report to the view
// model through queued Qt calls, and runs the engine's event loop on its own thread; the view
// model's posted jobs go onto that loop, and it is given no clock.
class CallViewModelOnTheEngine : public ::testing::Test {
protected:
    CallViewModelOnTheEngine() {
        // The lambda reads redial and model only when a report comes, so both may still be empty
        // here; they are both set before the engine thread starts.
        controller = std::make_unique<CallController>(backend, loop, CallPolicy{}, [this](const CallInfo& call) {
            // As the program's engine host: the redial controller first, then the interface, queued.
            redial->onCallChanged(call);
            // Queued, the update runs on the test thread when Qt events are processed, which is
            // why the checks wait with qWaitFor.
            QMetaObject::invokeMethod(
                model.get(), [m = model.get(), call] { m->callUpdated(call); }, Qt::QueuedConnection);
        });
        backend.setCallObserver(controller.get());
        redial = std::make_unique<RedialController>(
            *controller, loop, RedialPolicy{}, [this](const RedialController::State& state) {
                QMetaObject::invokeMethod(
                    model.get(), [m = model.get(), state] { m->redialUpdated(state); }, Qt::QueuedConnection);
            });
        model = std::make_unique<CallViewModel>(
            *controller, *redial, [this](std::function<void()> job) { loop.post(std::move(job)); }, nullptr);
        model->setDialAccount(lineOne());
        model->setLines({lineOne()});
        engine = std::thread([this] { loop.run(); });
    }

    // Teardown goes in order: detach the backend's observer on the engine thread, stop and join
    // the loop, then drop Qt events still queued for the model, since their lambdas hold its raw
    // pointer, before destroying model, redial and controller.
    ~CallViewModelOnTheEngine() override {
        onEngine([this] { backend.setCallObserver(nullptr); });
        loop.stop();
        engine.join();
        QCoreApplication::removePostedEvents(model.get());
        model.reset();
        redial.reset();
        controller.reset();
    }

    // Runs the job on the engine thread and waits for it.
    template <typename Job>
    auto onEngine(Job job) -> decltype(job()) {
        // The future blocks the test thread until the engine has run the job, and rethrows
        // anything it threw; calling this from the engine thread, or while that thread is held,
        // would wait forever.
        auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
        auto done = task->get_future();
        loop.post([task] { (*task)(); });
        return done.get();
    }

    std::vector<std::string> requests() {
        // Copies the backend's request list on the engine thread.
        return onEngine([this] { return backend.actions(); });
    }

    // Waits until the backend was asked exactly this, reading it on the engine thread.
    bool asked(const std::string& request) {
        // qWaitFor keeps processing Qt events while it polls, so the queued model updates also
        // arrive; it gives up after 5000 ms and returns false.
        return QTest::qWaitFor([&] { return onEngine([&] { return backend.asked(request); }); }, 5000);
    }

    void ringIn(const std::string& id) {
        IncomingCall in;
        in.callId = id;
        in.accountId = "line-1";
        in.remoteAddress = "sip:" + id + "@example.org";
        in.remoteName = "Caller " + id;
        backend.raiseIncoming(in);
    }

    bool current(const std::string& id, CallViewModel::State state) {
        return QTest::qWaitFor(
            [&] { return model->currentCallId() == QString::fromStdString(id) && model->state() == state; }, 5000);
    }

    EventLoop loop;
    FakeBackend backend{&loop};
    std::unique_ptr<CallController> controller;
    std::unique_ptr<RedialController> redial;
    std::unique_ptr<CallViewModel> model;
    std::thread engine;
};

TEST_F(CallViewModelOnTheEngine, DiallingPlacesTheCallAtTheDialTarget) {
    model->setDialText("bob");
    model->dial();
    EXPECT_EQ(model->dialText(), "");
    // The expected address is computed by dialTarget for "bob" on line-1.
    EXPECT_TRUE(asked("placeCall call-1 line-1 " + kelvane::core::dialTarget("bob", lineOne())));
    EXPECT_TRUE(current("call-1", CallViewModel::State::Dialing));
    EXPECT_TRUE(QTest::qWaitFor([&] { return model->lastDialled() == "bob"; }, 5000));
}

TEST_F(CallViewModelOnTheEngine, TheKeysReachTheBackend) {
    ringIn("in-1");
    ASSERT_TRUE(current("in-1", CallViewModel::State::RingingIn));
    model->answer();
    ASSERT_TRUE(asked("answerCall in-1"));
    // A confirmed stage with status 200 is what moves the answered call to Active.
    backend.raiseProgress("in-1", CallStage::confirmed, 200);
    ASSERT_TRUE(current("in-1", CallViewModel::State::Active));

    model->toggleMute();
    EXPECT_TRUE(asked("setCallMuted in-1 true"));
    model->sendDtmf("12");
    // Only the request for the first digit, with the rfc2833 method, is checked.
    EXPECT_TRUE(asked("sendDtmf in-1 1 rfc2833"));

    model->toggleHold();
    ASSERT_TRUE(asked("holdCall in-1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->held(); }, 5000));
    model->toggleHold();
    EXPECT_TRUE(asked("resumeCall in-1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model->held(); }, 5000));

    // A second caller is declined while the first talks.
    ringIn("in-2");
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->offeringWhileBusy(); }, 5000));
    model->reject();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Matched by prefix only, since rfind at 0 tests whether the request starts with the
            // reject for in-2; its further words are not pinned.
            for (const auto& r : requests())
                if (r.rfind("rejectCall in-2 ", 0) == 0) return true;
            return false;
        },
        5000));

    // The surrounding spaces must be dropped, as the expected target is built from plain "carol".
    model->transferNow(" carol ");
    EXPECT_TRUE(asked("transferCall in-1 " + kelvane::core::dialTarget("carol", lineOne())));

    model->hangUp();
    EXPECT_TRUE(asked("hangUpCall in-1"));
}

TEST_F(CallViewModelOnTheEngine, ABusyCallIsRedialled) {
    model->setDialText("bob");
    model->dial();
    ASSERT_TRUE(current("call-1", CallViewModel::State::Dialing));
    // Disconnect with status 486 ends the dialled call as busy, which makes redial possible.
    backend.raiseProgress("call-1", CallStage::disconnected, 486);
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->canRedial(); }, 5000));

    model->startRedial();
    EXPECT_TRUE(asked("placeCall call-2 line-1 " + kelvane::core::dialTarget("bob", lineOne())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->redialling() && model->redialAttempts() == 1; }, 5000));
    // The attempt took the place of the call it repeats.
    EXPECT_TRUE(current("call-2", CallViewModel::State::Dialing));
    // The list holds one call, so call-1 is gone from it.
    EXPECT_EQ(model->callList().size(), 1);

    model->cancelRedial();
    EXPECT_TRUE(QTest::qWaitFor([&] { return model->redialEnded() == CallViewModel::Redial::Stopped; }, 5000));
}

TEST_F(CallViewModelOnTheEngine, DoNotDisturbIsSetOnTheEngineThread) {
    QSignalSpy changed(model.get(), &CallViewModel::doNotDisturbChanged);
    // Hold the engine thread, so nothing the view model posts can run yet.
    std::promise<void> holding;
    std::promise<void> release;
    // This job blocks the engine thread until release is set; holding tells the test it is
    // running.
    loop.post([&] {
        holding.set_value();
        release.get_future().wait();
    });
    holding.get_future().wait();

    model->toggleDoNotDisturb();
    // The view model's own flag and signal change at once, before the engine runs anything.
    EXPECT_TRUE(model->doNotDisturb());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(backend.refusingIncoming);  // the engine is held: read safely

    release.set_value();
    EXPECT_TRUE(asked("refuseIncomingCalls true"));
    // The controller carries the setting too, read on the engine thread.
    EXPECT_TRUE(onEngine([this] { return controller->doNotDisturb(); }));

    model->toggleDoNotDisturb();
    EXPECT_FALSE(model->doNotDisturb());
    EXPECT_TRUE(asked("refuseIncomingCalls false"));
}

}  // namespace
