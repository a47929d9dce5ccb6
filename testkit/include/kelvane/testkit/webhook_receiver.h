#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "kelvane/testkit/child_process.h"

namespace kelvane::testkit {

// A small Python receiver of webhooks on a free port of 127.0.0.1, started and ended by the test. It writes
// every request down as one JSON line ("method", "target", "headers", "body") before it answers, and
// answers by the path: "/moved" 302 (to "/elsewhere"), "/busy-once" 503 the first time and 200 after,
// "/hang" never (the connection stays open), anything else 200.
class WebhookReceiver {
public:
    // The script and the journal are written into `folder`.
    explicit WebhookReceiver(const std::filesystem::path& folder);

    bool listening() const;
    std::uint16_t port() const { return port_; }
    std::string url(const std::string& target) const;
    std::vector<nlohmann::json> requests() const;
    // Waits up to ten seconds for `count` requests.
    bool waitFor(std::size_t count) const;

private:
    std::filesystem::path journal_;
    std::uint16_t port_;
    std::unique_ptr<Peer> process_;
};

}  // namespace kelvane::testkit
