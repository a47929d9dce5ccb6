#pragma once

// A gRPC server of the tests' own on nghttp2 and OpenSSL, listening on 127.0.0.1, one connection at a
// time. A script, run on the peer's thread, answers what the client does; the peer records every request.

#include <nghttp2/nghttp2.h>
#include <openssl/ssl.h>

#include "tls_certificates.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace kelvane::http::testing {

using Headers = std::vector<std::pair<std::string, std::string>>;

struct SeenRequest {
    Headers headers;                       // in the order received
    std::vector<std::string> messages;     // gRPC messages cut from the request's DATA
    std::vector<std::size_t> dataFrames;   // the length of every DATA frame
    bool endStream = false;                // the request side ended (END_STREAM)
    bool endedOnEmptyFrame = false;        // ... on a DATA frame of no bytes
    bool reset = false;                    // the client reset the stream
};

class H2Peer {
public:
    enum class Event { request, message, endStream };
    using Script = std::function<void(H2Peer&, Event, const SeenRequest&)>;

    H2Peer(const KeyPair& keys, Script script);
    ~H2Peer();
    H2Peer(const H2Peer&) = delete;
    H2Peer& operator=(const H2Peer&) = delete;

    int port() const { return port_; }
    std::string address() const { return "https://localhost:" + std::to_string(port_); }

    // For the script (or any thread): what to send on the current stream, in order.
    void headers(Headers headers, bool endStream = false);  // response headers or trailers
    void data(std::string bytes, bool endStream = false);    // one DATA frame when at most 16384 bytes
    // Answer headers of a gRPC server.
    void grpcHeaders() { headers({{":status", "200"}, {"content-type", "application/grpc"}}); }
    void trailers(int status, const std::string& message = {});

    // Waits up to ten seconds until the test holds for the latest request.
    bool waitFor(const std::function<bool(const SeenRequest&)>& test);
    SeenRequest request();

private:
    struct Action {
        bool isHeaders = false;
        Headers headers;
        std::string bytes;
        std::size_t sent = 0;
        bool endStream = false;
    };

    void serve();
    void converse(SSL* tls);
    bool perform(SSL* tls, nghttp2_session* session);
    void tell(Event event);

    Script script_;
    SSL_CTX* context_ = nullptr;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;

    std::mutex mutex_;
    std::condition_variable changed_;
    bool stopping_ = false;
    SeenRequest seen_;
    std::string received_;
    std::int32_t streamId_ = -1;
    std::vector<Action> actions_;
    std::list<Action> sent_;

    friend struct H2PeerCallbacks;
};

}  // namespace kelvane::http::testing
