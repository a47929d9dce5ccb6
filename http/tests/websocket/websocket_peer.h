#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tls_certificates.h"

namespace kelvane::http::testing {

// A WebSocket server of the test's own on 127.0.0.1, over Beast, plain or over TLS.
class WebSocketPeer {
public:
    enum class Mode {
        echo,         // sends every message back as it came
        refuse,       // answers the upgrade with `refusal`
        closeAtOnce,  // closes each connection right after opening it
        closeLater,   // closes each connection `closeAfter` after opening it
        silent,       // takes the connection and never answers
    };
    // One message of a scripted conversation.
    struct Frame {
        bool fromPeer = false;  // the peer sent it; otherwise the client did
        bool text = true;
        std::string bytes;
    };
    // Plays a service: called on the connection's thread with no frame when the connection opens, then with
    // every frame the client sends; what it gives goes back as text messages, in order. It may block (a gate
    // the test opens), while what the client sends meanwhile waits to be read.
    using Script = std::function<std::vector<std::string>(const Frame* received)>;
    struct Options {
        Mode mode = Mode::echo;
        unsigned refusal = 401;
        const KeyPair* tls = nullptr;
        std::chrono::milliseconds closeAfter{0};
        Script script{};  // when set, an accepted connection plays it instead of echoing
    };

    explicit WebSocketPeer(Options options);
    ~WebSocketPeer();
    WebSocketPeer(const WebSocketPeer&) = delete;
    WebSocketPeer& operator=(const WebSocketPeer&) = delete;

    int port() const;
    // "ws://" or "wss://" at the host and this port, with the path.
    std::string url(const std::string& host = "127.0.0.1", const std::string& path = "/listen") const;

    // The headers of the last upgrade request, in order, as received.
    std::vector<std::pair<std::string, std::string>> lastHeaders() const;
    int connections() const;
    // The target of the last upgrade request ("/v1/listen?encoding=…").
    std::string lastTarget() const;
    // A scripted conversation's frames both ways, in the order the peer read and wrote them.
    std::vector<Frame> frames() const;
    // Waits until the frames satisfy the condition; false when the wait ended first.
    bool waitForFrames(const std::function<bool(const std::vector<Frame>&)>& condition,
                       std::chrono::milliseconds wait = std::chrono::seconds{10}) const;
    // The close code and reason of the first close frame a client sent, once one came.
    std::optional<std::pair<int, std::string>> closeSeen(std::chrono::milliseconds wait) const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

// A free TCP port on 127.0.0.1 that nothing listens on.
int closedPort();

}  // namespace kelvane::http::testing
