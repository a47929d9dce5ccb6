/*
 * A scripted HTTP/2 server over TLS on a loopback port, used by the transport tests. The
 * constructor loads the key pair, listens, and starts one thread that accepts connections one at a
 * time and runs an nghttp2 server session on each. The session callbacks record the latest request
 * in seen_ under mutex_, decode its gRPC messages, and call the test's script on request, message
 * and end-of-stream events. The script answers by queuing headers and data, which perform() sends
 * between reads on the request's stream.
 */
#include "transports/h2_peer.h"

#include "kelvane/http/transports/grpc_wire.h"

#include <arpa/inet.h>
#include <nghttp2/nghttp2.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace kelvane::http::testing {

namespace {

std::string text(const std::uint8_t* data, std::size_t length) {
    return {reinterpret_cast<const char*>(data), length};
}

// ALPN choice: only a result of 1 from nghttp2_select_next_protocol, meaning h2 was offered, lets
// the handshake go on; any other result fails it with a fatal alert.
int selectH2(SSL*, const unsigned char** out, unsigned char* outLength, const unsigned char* in,
             unsigned int inLength, void*) {
    unsigned char* chosen = nullptr;
    if (nghttp2_select_next_protocol(&chosen, outLength, in, inLength) != 1) return SSL_TLSEXT_ERR_ALERT_FATAL;
    *out = chosen;
    return SSL_TLSEXT_ERR_OK;
}

}  // namespace

struct H2PeerCallbacks {
    static int onHeader(nghttp2_session*, const nghttp2_frame* frame, const std::uint8_t* name, std::size_t nameLength,
                        const std::uint8_t* value, std::size_t valueLength, std::uint8_t, void* self) {
        auto& peer = *static_cast<H2Peer*>(self);
        // Only the header block of a request is kept; trailers and other header blocks are
        // ignored.
        if (frame->hd.type != NGHTTP2_HEADERS || frame->headers.cat != NGHTTP2_HCAT_REQUEST) return 0;
        std::lock_guard lock(peer.mutex_);
        peer.seen_.headers.emplace_back(text(name, nameLength), text(value, valueLength));
        return 0;
    }
    static int onBeginHeaders(nghttp2_session*, const nghttp2_frame* frame, void* self) {
        auto& peer = *static_cast<H2Peer*>(self);
        if (frame->hd.type == NGHTTP2_HEADERS && frame->headers.cat == NGHTTP2_HCAT_REQUEST) {
            std::lock_guard lock(peer.mutex_);
            // A new request replaces the record of the previous one and drops leftover bytes of an
            // unfinished message; queued actions go to this stream id from now on.
            peer.seen_ = {};
            peer.received_.clear();
            peer.streamId_ = frame->hd.stream_id;
        }
        return 0;
    }
    static int onFrame(nghttp2_session*, const nghttp2_frame* frame, void* self) {
        auto& peer = *static_cast<H2Peer*>(self);
        const bool end = (frame->hd.flags & NGHTTP2_FLAG_END_STREAM) != 0;
        // A client RST_STREAM is recorded and waiters are woken, but the script is not called.
        if (frame->hd.type == NGHTTP2_RST_STREAM) {
            std::lock_guard lock(peer.mutex_);
            peer.seen_.reset = true;
            peer.changed_.notify_all();
        } else if (frame->hd.type == NGHTTP2_HEADERS && frame->headers.cat == NGHTTP2_HCAT_REQUEST) {
            peer.tell(H2Peer::Event::request);
        } else if (frame->hd.type == NGHTTP2_DATA) {
            std::lock_guard lock(peer.mutex_);
            peer.seen_.dataFrames.push_back(frame->hd.length);
            // Set only on the frame that carries END_STREAM: true when that frame has no bytes, as
            // when writesDone ends a stream.
            if (end) peer.seen_.endedOnEmptyFrame = frame->hd.length == 0;
        }
        // END_STREAM on HEADERS or DATA marks the request side closed; the script hears endStream
        // after that frame's own event.
        if (end && (frame->hd.type == NGHTTP2_HEADERS || frame->hd.type == NGHTTP2_DATA)) {
            {
                std::lock_guard lock(peer.mutex_);
                peer.seen_.endStream = true;
            }
            peer.tell(H2Peer::Event::endStream);
        }
        return 0;
    }
    static int onDataChunk(nghttp2_session*, std::uint8_t, std::int32_t, const std::uint8_t* data, std::size_t length,
                           void* self) {
        auto& peer = *static_cast<H2Peer*>(self);
        // Chunks accumulate in received_, so take() can join a message cut across DATA frames;
        // whatever take() leaves waits for the next chunk, and each whole message gets its own
        // message event.
        peer.received_.append(reinterpret_cast<const char*>(data), length);
        for (auto& message : grpcwire::take(peer.received_).messages) {
            {
                std::lock_guard lock(peer.mutex_);
                peer.seen_.messages.push_back(std::move(message));
            }
            peer.tell(H2Peer::Event::message);
        }
        return 0;
    }
    static ssize_t readAction(nghttp2_session*, std::int32_t, std::uint8_t* buffer, std::size_t length,
                              std::uint32_t* flags, nghttp2_data_source* source, void*) {
        auto& action = *static_cast<H2Peer::Action*>(source->ptr);
        // Copies as much as nghttp2 allows in this call, resuming at sent; for example, 5005 bytes
        // with a 4096-byte limit go out in two calls, 4096 bytes and then 909.
        const std::size_t count = std::min(length, action.bytes.size() - action.sent);
        std::copy_n(action.bytes.data() + action.sent, count, buffer);
        action.sent += count;
        // On the last bytes, EOF ends this data; NO_END_STREAM keeps the stream open unless the
        // action asked to end it.
        if (action.sent == action.bytes.size()) {
            *flags |= NGHTTP2_DATA_FLAG_EOF;
            if (!action.endStream) *flags |= NGHTTP2_DATA_FLAG_NO_END_STREAM;
        }
        return static_cast<ssize_t>(count);
    }
};

H2Peer::H2Peer(const KeyPair& keys, Script script) : script_(std::move(script)) {
    context_ = SSL_CTX_new(TLS_server_method());
    // Throws when the context, the chain or the private key fails to load, so a peer never runs
    // without them.
    if (context_ == nullptr || SSL_CTX_use_certificate_chain_file(context_, keys.certificate.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(context_, keys.key.c_str(), SSL_FILETYPE_PEM) != 1) {
        throw std::runtime_error("the test peer's certificate did not load");
    }
    SSL_CTX_set_alpn_select_cb(context_, &selectH2, nullptr);

    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // Binding to port 0 on loopback lets the kernel pick a port; getsockname then reads the chosen
    // port, which is stored in port_.
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 4) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("the test peer could not listen");
    }
    port_ = ntohs(address.sin_port);
    // The server thread starts last, once the listener and port_ are ready.
    thread_ = std::thread([this] { serve(); });
}

H2Peer::~H2Peer() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, because serve() and converse() read it on the server thread.
        stopping_ = true;
    }
    ::shutdown(listener_, SHUT_RDWR);
    // Shutting down the listener makes a blocked accept4 fail, which ends serve(); a live
    // conversation notices stopping_ within one 20 ms poll.
    thread_.join();
    ::close(listener_);
    SSL_CTX_free(context_);
}

void H2Peer::headers(Headers headers, bool endStream) {
    std::lock_guard lock(mutex_);
    // Only queued here; the server thread sends it on its next pass through perform().
    actions_.push_back({true, std::move(headers), {}, 0, endStream});
}

void H2Peer::data(std::string bytes, bool endStream) {
    std::lock_guard lock(mutex_);
    actions_.push_back({false, {}, std::move(bytes), 0, endStream});
}

void H2Peer::trailers(int status, const std::string& message) {
    Headers trailer{{"grpc-status", std::to_string(status)}};
    // grpc-message is left out when it is empty; trailers always end the stream.
    if (!message.empty()) trailer.emplace_back("grpc-message", message);
    headers(std::move(trailer), true);
}

bool H2Peer::waitFor(const std::function<bool(const SeenRequest&)>& test) {
    std::unique_lock lock(mutex_);
    // Returns at once if seen_ already passes the test; returns false after ten seconds without
    // it.
    return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return test(seen_); });
}

SeenRequest H2Peer::request() {
    std::lock_guard lock(mutex_);
    return seen_;
}

void H2Peer::tell(Event event) {
    SeenRequest now;
    {
        std::lock_guard lock(mutex_);
        // A copy is taken under the lock, and the script runs after the lock is released, because
        // scripts call headers() and data(), which lock mutex_ themselves.
        now = seen_;
        changed_.notify_all();
    }
    if (script_) script_(*this, event, now);
}

void H2Peer::serve() {
    for (;;) {
        const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        // accept4 fails once the destructor has shut the listener down.
        if (connection < 0) return;
        SSL* tls = SSL_new(context_);
        SSL_set_fd(tls, connection);
        // A failed handshake only closes that connection, and the loop waits for the next one.
        if (SSL_accept(tls) == 1) converse(tls);
        SSL_free(tls);
        ::close(connection);
        std::lock_guard lock(mutex_);
        // Checked only after a connection ends, so connections are served one after another.
        if (stopping_) return;
    }
}

void H2Peer::converse(SSL* tls) {
    nghttp2_session_callbacks* callbacks = nullptr;
    nghttp2_session_callbacks_new(&callbacks);
    nghttp2_session_callbacks_set_on_header_callback(callbacks, &H2PeerCallbacks::onHeader);
    nghttp2_session_callbacks_set_on_begin_headers_callback(callbacks, &H2PeerCallbacks::onBeginHeaders);
    nghttp2_session_callbacks_set_on_frame_recv_callback(callbacks, &H2PeerCallbacks::onFrame);
    nghttp2_session_callbacks_set_on_data_chunk_recv_callback(callbacks, &H2PeerCallbacks::onDataChunk);
    nghttp2_session* session = nullptr;
    nghttp2_session_server_new(&session, callbacks, this);
    nghttp2_session_callbacks_del(callbacks);
    // The server's SETTINGS frame is queued now and sent by the first perform().
    nghttp2_submit_settings(session, NGHTTP2_FLAG_NONE, nullptr, 0);

    const int fd = SSL_get_fd(tls);
    char buffer[16384];
    while (perform(tls, session)) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
        }
        pollfd watched{fd, POLLIN, 0};
        // SSL_pending catches bytes already decrypted inside OpenSSL, which poll cannot see;
        // otherwise the 20 ms timeout returns control to perform(), so actions queued by other
        // threads still get sent.
        if (SSL_pending(tls) == 0 && ::poll(&watched, 1, 20) <= 0) continue;
        const int got = SSL_read(tls, buffer, sizeof buffer);
        if (got <= 0) {
            const int error = SSL_get_error(tls, got);
            // WANT_READ and WANT_WRITE are retried; any other error, or a closed connection, ends
            // the conversation.
            if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) continue;
            break;
        }
        // A negative result means nghttp2 rejected the input, and the connection is dropped.
        if (nghttp2_session_mem_recv(session, reinterpret_cast<const std::uint8_t*>(buffer), got) < 0) break;
    }
    nghttp2_session_del(session);
}

// Sends what the session has, then each queued action in turn, every one wholly before the next.
bool H2Peer::perform(SSL* tls, nghttp2_session* session) {
    // Drains everything nghttp2 has ready: a length of 0 means done, while a negative length or a
    // failed write means the connection is lost.
    auto flush = [&] {
        for (;;) {
            const std::uint8_t* bytes = nullptr;
            const auto length = nghttp2_session_mem_send(session, &bytes);
            if (length < 0) return false;
            if (length == 0) return true;
            if (SSL_write(tls, bytes, static_cast<int>(length)) <= 0) return false;
        }
    };
    if (!flush()) return false;
    for (;;) {
        std::int32_t stream = 0;
        Action* taken = nullptr;
        {
            std::lock_guard lock(mutex_);
            if (actions_.empty()) return true;
            // Kept until the peer ends: flow control may hold a DATA frame's bytes past this turn.
            taken = &sent_.emplace_back(std::move(actions_.front()));
            actions_.erase(actions_.begin());
            // The stream id is read under the same lock as the action; it comes from the latest
            // request's HEADERS.
            stream = streamId_;
        }
        Action& action = *taken;
        if (action.isHeaders) {
            std::vector<nghttp2_nv> list;
            for (auto& [name, value] : action.headers) {
                list.push_back({reinterpret_cast<std::uint8_t*>(name.data()), reinterpret_cast<std::uint8_t*>(value.data()),
                                name.size(), value.size(), NGHTTP2_NV_FLAG_NONE});
            }
            // END_STREAM here lets a headers-only answer, or trailers, close the stream in one
            // frame.
            nghttp2_submit_headers(session, action.endStream ? NGHTTP2_FLAG_END_STREAM : NGHTTP2_FLAG_NONE, stream,
                                   nullptr, list.data(), list.size(), nullptr);
            if (!flush()) return false;
        } else {
            nghttp2_data_provider provider{};
            provider.source.ptr = &action;
            provider.read_callback = &H2PeerCallbacks::readAction;
            // The provider points into the kept action, and readAction pulls its bytes as flow
            // control allows; flushing before taking the next action keeps the actions in order on
            // the wire.
            nghttp2_submit_data(session, action.endStream ? NGHTTP2_FLAG_END_STREAM : NGHTTP2_FLAG_NONE, stream,
                                &provider);
            if (!flush()) return false;
        }
    }
}

}  // namespace kelvane::http::testing
