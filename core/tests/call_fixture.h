#pragma once

// A call controller on a real EventLoop over the fake backend, with every report and log line kept.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fake_backend.h"
#include "kelvane/core/calls/call_controller.h"
#include "kelvane/core/runtime/event_loop.h"
#include "kelvane/core/runtime/logging.h"
#include "line_catcher.h"

namespace kelvane::core::testing {

class CallControllerTest : public ::testing::Test {
protected:
    CallControllerTest() { build(CallPolicy{}); }

    void SetUp() override {
        Logger::instance().setLevel(LogLevel::info);
        Logger::instance().setSink(log);
    }
    void TearDown() override {
        if (controller) backend.setCallObserver(nullptr);
        Logger::instance().setSink(nullptr);
    }

    // Starts again with a controller built over the given policy.
    void build(CallPolicy policy) {
        if (controller) backend.setCallObserver(nullptr);
        controller.reset();
        controller = std::make_unique<CallController>(backend, loop, policy, [this](const CallInfo& call) {
            if (listener) listener(call);
            reports.push_back(call);
        });
        backend.setCallObserver(controller.get());
    }

    // Runs what the backend posted, and what that posted in turn.
    void settle() {
        for (int i = 0; i < 8; ++i) loop.runPending();
    }

    // Runs the loop until the condition holds; false after a generous deadline.
    bool waitFor(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            loop.runFor(std::chrono::milliseconds(5));
        }
        return true;
    }

    static IncomingCall incoming(const std::string& id, const std::string& line = "line-1",
                                 AutoAnswerRequest autoAnswer = {}) {
        IncomingCall in;
        in.callId = id;
        in.accountId = line;
        in.remoteAddress = "sip:" + id + "@example.org";
        in.remoteName = "Caller " + id;
        in.autoAnswer = autoAnswer;
        return in;
    }

    // An incoming call on the line, delivered.
    void ringIn(const std::string& id, const std::string& line = "line-1",
                AutoAnswerRequest autoAnswer = {}) {
        backend.raiseIncoming(incoming(id, line, autoAnswer));
        settle();
    }

    void confirm(const std::string& id) {
        backend.raiseProgress(id, CallStage::confirmed, 200);
        settle();
    }

    // A placed call that the far end answered.
    std::string talkTo(const std::string& target, const std::string& line = "line-1") {
        const std::string id = controller->place(line, target, "");
        confirm(id);
        return id;
    }

    std::optional<CallInfo> call(const std::string& id) const {
        for (const auto& c : controller->calls())
            if (c.id == id) return c;
        return std::nullopt;
    }

    // The reports about one call, in order.
    std::vector<CallInfo> reportsOf(const std::string& id) const {
        std::vector<CallInfo> out;
        for (const auto& r : reports)
            if (r.id == id) out.push_back(r);
        return out;
    }

    void forget() {
        reports.clear();
        backend.take();
        log->lines.clear();
    }

    EventLoop loop;
    FakeBackend backend{&loop};
    std::shared_ptr<LineCatcher> log = std::make_shared<LineCatcher>();
    std::vector<CallInfo> reports;
    // Hears every report first, as the main program's call listener does.
    std::function<void(const CallInfo&)> listener;
    std::unique_ptr<CallController> controller;
};

}  // namespace kelvane::core::testing
