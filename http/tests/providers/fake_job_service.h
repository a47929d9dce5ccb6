#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "fake_service.h"
#include "loopback_server.h"

namespace kelvane::http::testing {

// A service that works in jobs on 127.0.0.1, over TLS (certificate for "localhost" from the test authority)
// or plain HTTP:
// it keeps every request and answers each path (as sent, before any "?") from that path's script in turn;
// a script's last answer stays once it is reached, and a path without a script is answered 404. A held answer
// is given only when the fake is destroyed.
class FakeJobService {
public:
    enum class Wire { tls, plain };
    explicit FakeJobService(Wire wire = Wire::tls);
    ~FakeJobService();
    FakeJobService(const FakeJobService&) = delete;
    FakeJobService& operator=(const FakeJobService&) = delete;

    // "https://localhost:<port>", or "http://127.0.0.1:<port>" for plain HTTP.
    std::string address() const;
    void script(const std::string& path, std::vector<ScriptedAnswer> answers);
    std::vector<ReceivedRequest> requests() const;
    // The requests whose path, as sent, is `path`.
    std::vector<ReceivedRequest> requestsTo(const std::string& path) const;

private:
    void answer(ReceivedRequest received, httplib::Response& response);

    mutable std::mutex lock_;
    std::condition_variable released_;
    bool ending_ = false;
    std::map<std::string, std::vector<ScriptedAnswer>> scripts_;
    std::map<std::string, std::size_t> answered_;
    std::vector<ReceivedRequest> requests_;
    Wire wire_;
    std::unique_ptr<LoopbackServer> server_;
};

// The path of a request's target, as sent.
std::string sentPath(const ReceivedRequest& request);

}  // namespace kelvane::http::testing
