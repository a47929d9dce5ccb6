#pragma once

// The accounts view model over a real engine whose thread is the test's own: posted jobs are held until the
// test runs them, and reports are handed over as the engine would and taken off the queue at once.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "fake_backend.h"
#include "kelvane/app/accountsview/accounts_view_model.h"
#include "kelvane/core/lines/engine.h"
#include "kelvane/core/runtime/event_loop.h"

namespace kelvane::ui::testing {

inline core::AccountConfig line(std::string id, std::string user, std::string domain, std::string display = {},
                                bool enabled = true) {
    core::AccountConfig account;
    account.id = std::move(id);
    account.username = std::move(user);
    account.domain = std::move(domain);
    account.displayName = std::move(display);
    account.enabled = enabled;
    return account;
}

struct AccountsFixture : ::testing::Test {
    using State = AccountsViewModel::State;
    using Problem = AccountsViewModel::Problem;

    // As the engine reports, then the queued hop taken.
    void report(const std::string& id, core::RegistrationState state,
                core::RegistrationErrorCategory category = core::RegistrationErrorCategory::none, int status = 0,
                std::string text = {}) {
        model.onRegistrationChanged(id, state, core::RegistrationError{category, status, std::move(text)});
        deliver();
    }
    void deliver() { QCoreApplication::sendPostedEvents(&model, QEvent::MetaCall); }
    // Runs the jobs posted so far, as the engine thread would.
    void runPosted() {
        for (auto& job : std::exchange(posted, {})) job();
    }

    core::testing::FakeBackend backend;
    core::EventLoop loop;
    core::Engine engine{backend, loop};
    std::vector<std::function<void()>> posted;
    AccountsViewModel model{engine, [this](std::function<void()> job) { posted.push_back(std::move(job)); }};
};

}  // namespace kelvane::ui::testing
