#pragma once

#include <chrono>
#include <filesystem>

#include "kelvane/core/services/update_transport.h"

namespace kelvane::http {

// Fetches update manifests and downloads packages. Redirects are followed here, at most ten, each hop
// with a client of its own judged for its own host, and never from https to http: such a redirect is the
// answer. Only the User-Agent header is sent. Holds no state: any number of threads may call at once.
class HttplibUpdateTransport final : public core::IUpdateTransport {
public:
    // An empty `caFile` trusts the machine's certificate store; otherwise only the authorities in it.
    HttplibUpdateTransport(std::chrono::seconds timeout, std::filesystem::path caFile)
        : timeout_(timeout), caFile_(std::move(caFile)) {}

    // At most 262144 bytes; a longer body gives nothing but the error text.
    core::Fetched fetch(const std::string& url) override;

    // Writes straight into `target`, created owner-only and never through a symbolic link; a failure
    // after it was opened removes it.
    bool download(const std::string& url, const std::filesystem::path& target, const Progress& progress,
                  std::string& error) override;

private:
    std::chrono::seconds timeout_;
    std::filesystem::path caFile_;
};

}  // namespace kelvane::http
