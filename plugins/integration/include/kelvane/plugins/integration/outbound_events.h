#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/services/webhook_transport.h"

namespace kelvane::plugins::integration {

// How the program tells another system about what happens: offered as "integration.events". Senders
// declare the events they may send, ask whether one is wanted and post the request they made.
class IOutboundEvents {
public:
    virtual ~IOutboundEvents() = default;
    // An empty name or one already declared changes nothing.
    virtual void declare(std::string event) = 0;
    // The declared names, in the order first declared.
    virtual std::vector<std::string> declared() const = 0;
    // True when webhooks are on, have an address and the event is not silenced.
    virtual bool wanted(std::string_view event) const = 0;
    // Queued for delivery as it is; dropped when nothing delivers (the plugin is off).
    virtual void post(core::WebhookRequest request) = 0;
};

}  // namespace kelvane::plugins::integration
