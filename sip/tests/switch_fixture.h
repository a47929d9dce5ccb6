#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kelvane/core/lines/credential_provider.h"
#include "kelvane/core/lines/sip_backend.h"
#include "kelvane/core/lines/sip_trace.h"
#include "kelvane/core/runtime/event_loop.h"
#include "kelvane/sip/backend/linphone_backend.h"
#include "log_capture.h"
#include "sip_peer.h"

namespace kelvane::sip::testing {

// A backend on the null sound device (or on the sound server PULSE_SERVER names, when a fixture
// asks), its messages traced, and a sipp switch on 127.0.0.1 at which it registers "line-1" (alice,
// "secret1"). The backend is made in SetUp, its observers unset.
class SwitchFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the switch with the scenario (and the sipp arguments given) and registers "line-1".
    void registerWith(const std::string& scenario, bool tcp = false, const std::vector<std::string>& extra = {});

    // A caller on a port of its own, calling alice at the phone once.
    std::unique_ptr<Peer> caller(const std::string& scenario);

    template <typename Done>
    bool waitFor(Done done, int seconds = 15) {
        return runUntil(loop_, done, seconds);
    }
    void runFor(std::chrono::milliseconds time) { runLoopFor(loop_, time); }

    // "sip:user@127.0.0.1:<switch port>"
    std::string target(const std::string& user) const;
    // The messages this side sent whose summary starts so, in order.
    std::vector<core::SipMessage> sent(const std::string& summary) const;

    struct OnePassword : core::ICredentialProvider {
        std::optional<std::string> password(const std::string& key) const override;
    };
    struct Registered : core::ISipBackend::Observer {
        void onRegistrationOutcome(const std::string&, const core::RegistrationOutcome& outcome) override;
        int count = 0;
    };

    bool onTheSoundServer_ = false;  // set before SetUp
    std::filesystem::path profile_;
    core::EventLoop loop_;
    OnePassword passwords_;
    Registered registered_;
    core::SipTrace trace_{2000, 16 * 1024 * 1024};
    LogCapture log_;
    std::unique_ptr<LinphoneBackend> backend_;
    std::uint16_t switchPort_ = 0;
    std::unique_ptr<Peer> switch_;
};

}  // namespace kelvane::sip::testing
