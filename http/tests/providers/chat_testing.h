#pragma once

// What the chat providers' tests share: the real client with the requests the provider handed it kept,
// so the headers can be read in the order the provider built them (the wire sorts them by name).

#include <mutex>
#include <vector>

#include "kelvane/core/services/http_records.h"
#include "kelvane/http/transports/httplib_http_client.h"

namespace kelvane::http::testing {

class RecordingClient final : public core::IHttpClient {
public:
    core::HttpResponse send(const core::HttpRequest& request,
                            const std::function<bool()>& cancelled) override {
        {
            const std::lock_guard guard(lock_);
            sent_.push_back(request);
        }
        return client_.send(request, cancelled);
    }
    std::vector<core::HttpRequest> sent() const {
        const std::lock_guard guard(lock_);
        return sent_;
    }

private:
    HttplibHttpClient client_;
    mutable std::mutex lock_;
    std::vector<core::HttpRequest> sent_;
};

}  // namespace kelvane::http::testing
