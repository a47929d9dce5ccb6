/*
 * Sends one HTTP request through cpp-httplib on a detached worker thread, so the calling thread
 * can cancel it without waiting for the library. send() and the worker share a Flight through a
 * shared_ptr. The worker fills in answer and error and sets done under the lock. The caller waits
 * on the condition variable and polls its cancel check between waits. On cancellation the caller
 * marks the flight abandoned, hands client.stop() to another thread and returns; whichever side
 * lets go of the Flight last frees it.
 */
#include "kelvane/http/transports/httplib_http_client.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "client_setup.h"
#include "file_slices.h"
#include "kelvane/http/transports/machine_trust.h"
#include "kelvane/http/transports/multipart.h"
#include "kelvane/http/transports/split_url.h"

namespace kelvane::http {
namespace {

using core::HttpMethod;
using core::HttpRequest;
using core::HttpResponse;

// The cancel check runs at least this often while a request is in flight, so cancelling takes
// effect within about 100 ms.
constexpr auto kCancelPoll = std::chrono::milliseconds(100);
constexpr time_t kConnectSeconds = 30;

// What one request's caller and its worker share; whichever lets go last frees it (and the connection).
struct Flight {
    explicit Flight(const std::string& base) : client(base) {}

    httplib::Client client;
    std::mutex lock;
    std::condition_variable woken;
    bool done = false;
    std::optional<httplib::Response> answer;
    httplib::Error error = httplib::Error::Unknown;
    // Atomic because the body providers read it on the worker thread while send() sets it on the
    // caller's thread, without holding the lock.
    std::atomic<bool> abandoned{false};
};

// Builds a failed response: only the error text is set, and the status keeps its default.
HttpResponse httplibHttpClientFailed(std::string error) {
    HttpResponse response;
    response.error = std::move(error);
    return response;
}

// Streams a whole file from the offset it is asked for, in slices of at most 64 KiB.
httplib::ContentProviderWithoutLength readerFor(const std::filesystem::path& file,
                                                const std::function<bool()>& abandoned) {
    std::error_code error;
    const std::uint64_t size = std::filesystem::file_size(file, error);
    auto in = std::make_shared<std::ifstream>();
    // The size is taken once, when the reader is built. If it cannot be read, it counts as 0. The
    // stream is opened on the first slice and then reused for every later offset.
    return [file, size = error ? 0 : size, abandoned, in](std::size_t offset, httplib::DataSink& sink) {
        // Returning false makes the library stop sending the body once the caller has given up.
        if (abandoned()) return false;
        if (!in->is_open()) {
            in->open(file, std::ios::binary);
            if (!in->is_open()) return false;
        }
        return sendFileSlice(*in, offset, size, sink);
    };
}

httplib::Result call(httplib::Client& client, const std::string& path, const HttpRequest& request,
                     const std::function<bool()>& abandoned) {
    const httplib::Headers headers = safeHeaders(request.headers);
    // The branches are checked in order: parts first, then a file, then the method. Parts and a
    // file are always sent as a POST, whatever the method says.
    if (!request.parts.empty()) {
        Multipart body = multipartOf(request.parts);
        const auto size = body.size;
        const std::string type = body.contentType;
        return client.Post(path, headers, size, providerFor(std::move(body), abandoned), type);
    }
    if (!request.file.empty()) {
        std::error_code error;
        const std::uint64_t size = std::filesystem::file_size(request.file, error);
        auto reader = readerFor(request.file, abandoned);
        return client.Post(
            path, headers, error ? 0 : size,
            [reader](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                return reader(offset, sink);
            },
            request.contentType);
    }
    switch (request.method) {
        case HttpMethod::get:
            return client.Get(path, headers);
        case HttpMethod::post:
            return client.Post(path, headers, request.body, request.contentType);
        case HttpMethod::put:
            return client.Put(path, headers, request.body, request.contentType);
        case HttpMethod::del:
            return client.Delete(path, headers, request.body, request.contentType);
    }
    // Reached only when the method holds a value outside the four cases.
    return httplib::Result(nullptr, httplib::Error::Unknown);
}

void work(const std::shared_ptr<Flight>& flight, const std::string& path, const HttpRequest& request) {
    // A raw pointer is enough here: flight is held by the caller of work() for this whole call,
    // and the function stays inside it.
    const std::function<bool()> abandoned = [raw = flight.get()] { return raw->abandoned.load(); };
    std::optional<httplib::Response> answer;
    httplib::Error error = httplib::Error::Unknown;
    // An exception must not escape a detached thread, because it would end the program.
    try {
        if (!abandoned()) {
            auto result = call(flight->client, path, request, abandoned);
            error = result.error();
            if (result) answer = std::move(result.value());
        } else {
            error = httplib::Error::Canceled;
        }
    } catch (...) {
        // Nothing may leave a detached thread; the caller sees the library's "Unknown".
        answer.reset();
        error = httplib::Error::Unknown;
    }
    {
        // done is set together with the answer under the lock, so the waiting caller never sees
        // done without the answer.
        std::lock_guard guard(flight->lock);
        flight->answer = std::move(answer);
        flight->error = error;
        flight->done = true;
    }
    // Every waiter is notified after the lock is released, so a waiter that wakes up can take the
    // lock at once.
    flight->woken.notify_all();
}

// Stopping waits for the library's socket lock, which a connect or TLS handshake holds for up to the
// connection time-out; the caller must not wait for that.
void stopAside(const std::shared_ptr<Flight>& flight) {
    try {
        // The thread's copy of the shared_ptr keeps the client alive until stop() returns, even
        // after send() has returned.
        std::thread([flight] { flight->client.stop(); }).detach();
    } catch (const std::system_error&) {
        // If no thread can be started, the stop runs here instead and may block for up to the
        // connection time-out.
        flight->client.stop();
    }
}

HttpResponse answered(httplib::Response& answer) {
    HttpResponse response;
    response.status = answer.status;
    response.body = std::move(answer.body);
    for (auto& [name, value] : answer.headers) response.headers.emplace_back(name, value);
    return response;
}

}  // namespace

HttpResponse HttplibHttpClient::send(const HttpRequest& request, const std::function<bool()>& cancelled) {
    // Cancelling before anything was sent needs no thread and no connection.
    if (cancelled && cancelled()) return httplibHttpClientFailed("cancelled before it was sent");
    const SplitUrl address = split(request.url);
    if (!address.ok) {
        // The request itself is at fault, as a server would say of it; nothing was sent.
        HttpResponse refused = httplibHttpClientFailed("not an address this phone can send to: " + request.url);
        refused.status = 400;
        return refused;
    }

    // Shared, not owned by this frame: the worker may outlive send() after a cancellation.
    auto flight = std::make_shared<Flight>(address.base);
    trustTheMachine(flight->client, address.host);
    flight->client.set_connection_timeout(kConnectSeconds);
    flight->client.set_read_timeout(static_cast<time_t>(request.timeoutSeconds));
    flight->client.set_write_timeout(static_cast<time_t>(request.timeoutSeconds));
    // Following would carry Authorization to other hosts and go from https to http.
    flight->client.set_follow_location(false);

    // The path and the request are copied into the thread, because the caller's request may go
    // away once send() returns early.
    std::thread([flight, path = address.path, request] { work(flight, path, request); }).detach();

    std::unique_lock guard(flight->lock);
    // done is checked before each wait. A result that arrives between polls is noticed at the next
    // wake-up or after at most 100 ms.
    while (!flight->done) {
        if (cancelled && cancelled()) {
            flight->abandoned = true;
            guard.unlock();
            stopAside(flight);
            return httplibHttpClientFailed("cancelled while it was in flight");
        }
        flight->woken.wait_for(guard, kCancelPoll);
    }
    // The answer is moved out under the lock, and the worker has already written its last field.
    // After this point nothing else touches the Flight's result.
    std::optional<httplib::Response> answer = std::move(flight->answer);
    const httplib::Error error = flight->error;
    guard.unlock();

    // A cancel that came after the answer still wins, so a cancelled caller never gets a result.
    if (cancelled && cancelled()) return httplibHttpClientFailed("cancelled while it was in flight");
    if (answer) return answered(*answer);
    // With no answer, the error is the library's own name for it, such as a connection or time-out
    // failure.
    return httplibHttpClientFailed(httplib::to_string(error));
}

}  // namespace kelvane::http
