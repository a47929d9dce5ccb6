/*
 * Runs a loopback HTTP or HTTPS server that sends every GET and POST to one handler. The handler
 * records the request and answers it from a per-path script. Scripts, their answer counters and
 * the request log share one mutex, so tests can script and read while the server thread answers. A
 * held answer parks its handler on a condition variable until the destructor sets the ending flag.
 */
#include "fake_job_service.h"

#include <memory>

#include "tls_certificates.h"

namespace kelvane::http::testing {

// With no '?', find gives npos and substr keeps the whole target: "/jobs/4?wait=1" gives
// "/jobs/4", and "/jobs/4" stays as it is.
std::string sentPath(const ReceivedRequest& request) {
    return request.target.substr(0, request.target.find('?'));
}

namespace {

// Plain HTTP gets a server with no certificate, while TLS gets the localhost certificate, which is
// why the TLS address names localhost.
std::unique_ptr<LoopbackServer> serverFor(FakeJobService::Wire wire) {
    if (wire == FakeJobService::Wire::plain) return std::make_unique<LoopbackServer>();
    return std::make_unique<LoopbackServer>(testCertificates().localhost);
}

}  // namespace

FakeJobService::FakeJobService(Wire wire) : wire_(wire), server_(serverFor(wire)) {
    keepFormBodies(server_->routes());
    const auto record = [this](const httplib::Request& request, httplib::Response& response) {
        answer(receivedOf(request), response);
    };
    // The ".*" pattern routes every path to the recorder, so unscripted paths are recorded too and
    // get the 404 default.
    server_->routes().Get(".*", record);
    server_->routes().Post(".*", record);
    server_->start();
}

FakeJobService::~FakeJobService() {
    {
        const std::lock_guard guard(lock_);
        // The flag is set under the lock so the waiting predicate sees it, and the notify wakes
        // held handlers before any member, including the server, is destroyed.
        ending_ = true;
    }
    released_.notify_all();
}

std::string FakeJobService::address() const {
    if (wire_ == Wire::plain) return "http://127.0.0.1:" + std::to_string(server_->port());
    return "https://localhost:" + std::to_string(server_->port());
}

void FakeJobService::script(const std::string& path, std::vector<ScriptedAnswer> answers) {
    const std::lock_guard guard(lock_);
    scripts_[path] = std::move(answers);
    // Replacing a script restarts its counter, so the new script is answered from its first entry.
    answered_[path] = 0;
}

std::vector<ReceivedRequest> FakeJobService::requests() const {
    const std::lock_guard guard(lock_);
    return requests_;
}

std::vector<ReceivedRequest> FakeJobService::requestsTo(const std::string& path) const {
    std::vector<ReceivedRequest> matching;
    // This filters a snapshot from requests(), so the lock is not held and the copies can be moved
    // out.
    for (ReceivedRequest& request : requests())
        if (sentPath(request) == path) matching.push_back(std::move(request));
    return matching;
}

void FakeJobService::answer(ReceivedRequest received, httplib::Response& response) {
    ScriptedAnswer next{404, R"({"error":"no such path"})"};
    {
        std::unique_lock guard(lock_);
        const std::string path = sentPath(received);
        requests_.push_back(std::move(received));
        if (const auto found = scripts_.find(path); found != scripts_.end() && !found->second.empty()) {
            std::size_t& at = answered_[path];
            // Clamping to the last index repeats the final answer: with two answers, the third and
            // every later request gets the second.
            next = found->second[std::min(at, found->second.size() - 1)];
            ++at;
        }
        // wait releases the mutex while parked, so other requests are still recorded and answered
        // meanwhile.
        if (next.held) released_.wait(guard, [this] { return ending_; });
    }
    response.status = next.status;
    response.set_content(next.body, "application/json");
}

}  // namespace kelvane::http::testing
