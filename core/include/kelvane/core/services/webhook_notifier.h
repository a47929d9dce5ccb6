#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "kelvane/core/calls/call_history.h"
#include "kelvane/core/calls/call_model.h"
#include "kelvane/core/runtime/event_loop.h"
#include "kelvane/core/services/webhook_events.h"

namespace kelvane::core {

// Turns call changes into webhook events: one "call-started", one "call-state-changed" per change of a
// call's standing, one "call-ended". Runs on the engine thread only and takes no lock; `post` must only
// queue the request.
class WebhookNotifier {
public:
    using Post = std::function<void(WebhookRequest)>;
    using WallClock = std::function<std::chrono::system_clock::time_point()>;
    using AddressLookup = std::function<CallHistorian::AccountIdentity(const std::string& accountId)>;
    using NameLookup = std::function<std::string(const std::string& address)>;
    using SecretLookup = std::function<std::string()>;

    struct Sighting {
        std::chrono::system_clock::time_point firstSeen{};
        CallInfo call;
        bool endReported = false;
    };

    static constexpr std::size_t kSightingLimit = 256;

    // An empty wall clock reads the system clock. Nothing is sent until enabling settings arrive.
    WebhookNotifier(IScheduler& scheduler, Post post, WallClock wallClock);
    WebhookNotifier(const WebhookNotifier&) = delete;
    WebhookNotifier& operator=(const WebhookNotifier&) = delete;

    void setSettings(WebhookSettings settings) { settings_ = std::move(settings); }
    void setAddressLookup(AddressLookup lookup) { addressLookup_ = std::move(lookup); }
    void setNameLookup(NameLookup lookup) { nameLookup_ = std::move(lookup); }
    void setSecretLookup(SecretLookup lookup) { secretLookup_ = std::move(lookup); }

    void observe(const CallInfo& call);
    // A sample incoming call from "Test", sent as "call-started" even when that event is silenced.
    void sendTestEvent();

private:
    void raise(const CallInfo& call, const std::string& event, std::chrono::system_clock::time_point at,
               std::int64_t duration);
    void forgetTheOldest();
    std::string secret() const { return secretLookup_ ? secretLookup_() : std::string(); }

    IScheduler& scheduler_;
    Post post_;
    WallClock wallClock_;
    WebhookSettings settings_;
    AddressLookup addressLookup_;
    NameLookup nameLookup_;
    SecretLookup secretLookup_;
    std::map<std::string, Sighting> sightings_;
};

}  // namespace kelvane::core
