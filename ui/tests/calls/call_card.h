#pragma once

// The call view model with a manual post queue and a clock the test moves; its controllers are real but idle,
// told nothing unless a test runs the queued jobs. Reports are made up by the test.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fake_backend.h"
#include "kelvane/core/calls/call_controller.h"
#include "kelvane/core/calls/redial.h"
#include "kelvane/core/runtime/event_loop.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/ui/calls/call_view_model.h"
#include "line_catcher.h"

namespace kelvane::ui::testing {

class CallCard : public ::testing::Test {
protected:
    using CallInfo = core::CallInfo;
    using CallState = core::CallState;
    using State = CallViewModel::State;
    using Tone = CallViewModel::Tone;

    CallCard() { rebuild(); }

    void SetUp() override {
        core::Logger::instance().setLevel(core::LogLevel::debug);
        core::Logger::instance().setSink(log);
    }
    void TearDown() override {
        core::Logger::instance().setSink(nullptr);
        core::Logger::instance().setLevel(core::LogLevel::info);
    }

    // A fresh view model: no calls, nothing posted, the dial account and its one line given.
    void rebuild() {
        jobs.clear();
        model = std::make_unique<CallViewModel>(
            calls, redial, [this](std::function<void()> job) { jobs.push_back(std::move(job)); },
            [this] { return now; });
        model->setDialAccount(line());
        model->setLines({line()});
    }

    static core::AccountConfig line() {
        core::AccountConfig account;
        account.id = "line-1";
        account.username = "me";
        account.domain = "example.org";
        return account;
    }

    // A call as the engine reports it; a call that is up connected now.
    CallInfo call(const std::string& id, CallState state,
                  core::CallDirection direction = core::CallDirection::outgoing) const {
        CallInfo c;
        c.id = id;
        c.seanceId = "seance-" + id;
        c.accountId = "line-1";
        c.direction = direction;
        c.remoteUri = "sip:" + id + "@example.org";
        c.remoteName = "Name " + id;
        c.state = state;
        if (state == CallState::active) c.connectedAt = now;
        return c;
    }

    CallInfo held(const std::string& id) const {
        auto c = call(id, CallState::active);
        c.held = true;
        return c;
    }

    CallInfo endedCall(CallInfo c, core::CallEndReason reason) const {
        c.state = CallState::ended;
        c.end.reason = reason;
        return c;
    }

    void report(const CallInfo& c) { model->callUpdated(c); }

    std::vector<std::string> listedIds() const {
        std::vector<std::string> ids;
        for (const auto& entry : model->callList()) ids.push_back(entry.toMap()["callId"].toString().toStdString());
        return ids;
    }

    // Runs what the view model posted, here on the test's thread.
    void runJobs() {
        auto pending = std::exchange(jobs, {});
        for (auto& job : pending) job();
    }

    std::chrono::steady_clock::time_point now{std::chrono::hours(2)};
    core::EventLoop loop;
    core::testing::FakeBackend backend;
    core::CallController calls{backend, loop, core::CallPolicy{}, [](const CallInfo&) {}};
    core::RedialController redial{calls, loop, core::RedialPolicy{}, {}};
    std::vector<std::function<void()>> jobs;
    std::shared_ptr<core::testing::LineCatcher> log = std::make_shared<core::testing::LineCatcher>();
    std::unique_ptr<CallViewModel> model;
};

}  // namespace kelvane::ui::testing
