/*
 * Runs one gRPC call as a client HTTP/2 stream on its own I/O thread. The constructor starts that
 * thread. The thread connects, starts TLS and opens an nghttp2 session with one request. It then
 * polls the socket and an eventfd until the call ends. write and writesDone only queue framed
 * messages or set flags under mutex_, then ring the eventfd. nghttp2 callbacks run on the I/O
 * thread inside mem_recv and mem_send: they note headers, hand messages to the sink and mark the
 * end. failNow or conclude then tells the sink how the call closed, at most once, and never after
 * the destructor has set closing_.
 */
#include "transports/grpc_stream.h"

#include "kelvane/core/runtime/logging.h"
#include "kelvane/http/transports/grpc_wire.h"
#include "kelvane/http/transports/split_url.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <limits>

namespace kelvane::http::grpc {

namespace {

// Bytes asked of each SSL_read.
constexpr std::size_t kReadBytes = 16384;
// The loop rechecks its flags at least this often. When the eventfd could not be made, this
// timeout is all that notices writes and closing.
constexpr int kPollMilliseconds = 50;

std::string_view viewOf(const std::uint8_t* data, std::size_t length) {
    return {reinterpret_cast<const char*>(data), length};
}

// A status that does not read as a number counts as gRPC's "unknown", never as success.
int grpcStreamStatusOf(std::string_view text, int unreadable) {
    // The whole text must parse: "200" gives 200, while "20x" or "" gives the fallback. For
    // ":status" the fallback is 0, which conclude treats as no status.
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : unreadable;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%20" becomes a space; a '%' without two hex digits after it, as in "a%2G", is kept as written.
std::string percentDecoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2])));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// The entry holds pointers, not copies. With no NO_COPY flag, nghttp2 copies names and values when
// the request is submitted, so the views need only outlive that submit call.
nghttp2_nv header(std::string_view name, std::string_view value) {
    return {reinterpret_cast<std::uint8_t*>(const_cast<char*>(name.data())),
            reinterpret_cast<std::uint8_t*>(const_cast<char*>(value.data())), name.size(), value.size(),
            NGHTTP2_NV_FLAG_NONE};
}

void warn(std::string_view sentence) {
    core::Logger::instance().log(core::LogLevel::warning, "realtime", sentence);
}

}  // namespace

// The eventfd is non-blocking so that ringing it never stalls a writer. If it fails, wakeup_ is -1
// and wake does nothing.
Stream::Stream(const core::IGrpcTransport::Call& call, core::IGrpcStreamSink& sink)
    : call_(call), sink_(sink), wakeup_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    thread_ = std::thread([this] { run(); });
}

// closing_ silences the sink: failNow and conclude both return without calling it once closing_ is
// set.
Stream::~Stream() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
        // Under the lock, so the socket cannot be closed and its number reused meanwhile.
        if (socket_ >= 0) ::shutdown(socket_, SHUT_RDWR);
    }
    changed_.notify_all();
    wake();
    thread_.join();
    // Freed only after the join, so the I/O thread can no longer be using them.
    if (session_ != nullptr) nghttp2_session_del(session_);
    if (tls_.connection != nullptr) SSL_free(tls_.connection);
    if (tls_.context != nullptr) SSL_CTX_free(tls_.context);
    if (socket_ >= 0) ::close(socket_);
    if (wakeup_ >= 0) ::close(wakeup_);
}

// gRPC's length prefix is four bytes, so a larger body cannot be framed. Once the stream is
// closing, finished, half-closed, ended or has a recorded failure, nothing more is queued and the
// answer is false.
bool Stream::write(std::string_view body) {
    if (body.size() > std::numeric_limits<std::uint32_t>::max()) return false;
    {
        std::lock_guard lock(mutex_);
        if (closing_ || finished_ || halfClosed_ || ended_ || recorded_) return false;
        queue_.push_back(grpcwire::framed(body));
    }
    changed_.notify_all();
    wake();
    return true;
}

// Repeat calls do nothing. After the queue drains, readBody ends the request body.
void Stream::writesDone() {
    {
        std::lock_guard lock(mutex_);
        if (halfClosed_) return;
        halfClosed_ = true;
    }
    changed_.notify_all();
    wake();
}

bool Stream::alive() const {
    std::lock_guard lock(mutex_);
    return connected_ && !finished_ && !closing_;
}

// Adds 1 to the eventfd counter. A failed write is ignored, since it can only fail when the
// counter is already nonzero, which still wakes poll.
void Stream::wake() {
    if (wakeup_ < 0) return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(wakeup_, &one, sizeof one);
}

// Under mutex_, so the destructor's shutdown sees either no socket or this one; a stream already
// closing gets no socket.
bool Stream::publishSocket(int fd) {
    std::lock_guard lock(mutex_);
    if (closing_) return false;
    socket_ = fd;
    return true;
}

void Stream::run() {
    if (const auto failure = connect()) {
        failNow(*failure);
        return;
    }
    loop();
}

std::optional<Failure> Stream::connect() {
    const SplitUrl url = split(call_.address);
    if (!url.ok || url.host.empty()) return Failure{14, "this recogniser has no address"};
    if (!url.secure) return Failure{12, "a gRPC recogniser needs an https:// address"};
    host_ = url.host;

    Failure failure;
    if (connectTo(host_, portOf(url.base), [this](int fd) { return publishSocket(fd); }, failure) < 0) {
        return failure;
    }
    // startTls reads socket_ without the lock; only this thread writes socket_.
    tls_ = startTls(socket_, host_, failure);
    if (failure.code != 0) return failure;
    return openSession();
}

// nghttp2 keeps its own copy of the callbacks, so the set is deleted as soon as the session
// exists.
std::optional<Failure> Stream::openSession() {
    nghttp2_session_callbacks* callbacks = nullptr;
    if (nghttp2_session_callbacks_new(&callbacks) != 0) {
        return Failure{2, "this build could not start an HTTP/2 session"};
    }
    nghttp2_session_callbacks_set_on_header_callback(callbacks, &Stream::onHeader);
    nghttp2_session_callbacks_set_on_frame_recv_callback(callbacks, &Stream::onFrame);
    nghttp2_session_callbacks_set_on_data_chunk_recv_callback(callbacks, &Stream::onDataChunk);
    nghttp2_session_callbacks_set_on_stream_close_callback(callbacks, &Stream::onStreamClose);
    const int made = nghttp2_session_client_new(&session_, callbacks, this);
    nghttp2_session_callbacks_del(callbacks);
    if (made != 0) {
        session_ = nullptr;
        return Failure{2, "this build could not start an HTTP/2 session"};
    }

    // One concurrent stream, and a 1048576-byte (1 MiB) initial window for the server's data.
    const std::array<nghttp2_settings_entry, 2> settings{{
        {NGHTTP2_SETTINGS_MAX_CONCURRENT_STREAMS, 1},
        {NGHTTP2_SETTINGS_INITIAL_WINDOW_SIZE, 1048576},
    }};
    if (nghttp2_submit_settings(session_, NGHTTP2_FLAG_NONE, settings.data(), settings.size()) != 0) {
        return Failure{2, "this build could not configure an HTTP/2 session"};
    }

    // "te: trailers" is required by gRPC. Asking only for identity encoding matches onDataChunk,
    // which refuses compressed messages. The call's metadata follows the fixed headers.
    std::vector<nghttp2_nv> headers{
        header(":method", "POST"),
        header(":scheme", "https"),
        header(":authority", host_),
        header(":path", call_.path),
        header("content-type", "application/grpc"),
        header("te", "trailers"),
        header("grpc-accept-encoding", "identity"),
        header("user-agent", "kelvane/grpc"),
    };
    for (const auto& [name, value] : call_.metadata) headers.push_back(header(name, value));
    nghttp2_data_provider body{};
    body.read_callback = &Stream::readBody;
    // A negative value is nghttp2's error code, not a stream id.
    streamId_ = nghttp2_submit_request(session_, nullptr, headers.data(), headers.size(), &body, this);
    if (streamId_ < 0) return Failure{2, "this build could not open an HTTP/2 stream"};

    // connected_ is set only now, so alive() stays false until the request has been submitted.
    std::lock_guard lock(mutex_);
    connected_ = true;
    return std::nullopt;
}

// Each pass: check the stop flags and resume a deferred body, flush, poll, empty the eventfd, read
// and feed nghttp2. The loop ends on closing, ending, a recorded failure, an I/O error, or when
// nghttp2 wants neither to read nor to write.
void Stream::loop() {
    std::array<char, kReadBytes> buffer;
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (closing_ || ended_ || recorded_) break;
            // Half-closing also resumes the body, so readBody can send its end-of-stream once the
            // queue is empty.
            if (deferred_ && (!queue_.empty() || halfClosed_)) {
                deferred_ = false;
                nghttp2_session_resume_data(session_, streamId_);
            }
        }
        if (!flush()) break;

        // Bytes OpenSSL has already decrypted are invisible to poll, so a zero timeout makes the
        // read happen at once.
        const bool pending = SSL_pending(tls_.connection) > 0;
        std::array<pollfd, 2> watched{{
            {socket_, static_cast<short>(POLLIN | (nghttp2_session_want_write(session_) ? POLLOUT : 0)), 0},
            {wakeup_, POLLIN, 0},
        }};
        // With no eventfd, only the socket is watched.
        if (::poll(watched.data(), wakeup_ >= 0 ? 2 : 1, pending ? 0 : kPollMilliseconds) < 0) {
            if (errno == EINTR) continue;
            record(14, "the connection to the recogniser was lost");
            break;
        }
        if (watched[1].revents & POLLIN) {
            std::uint64_t rung = 0;
            // Reading resets the eventfd's counter; otherwise every later poll would return at
            // once.
            [[maybe_unused]] const auto read = ::read(wakeup_, &rung, sizeof rung);
        }
        if (pending || (watched[0].revents & (POLLIN | POLLHUP | POLLERR))) {
            const int got = SSL_read(tls_.connection, buffer.data(), static_cast<int>(buffer.size()));
            if (got > 0) {
                const auto used = nghttp2_session_mem_recv(session_, reinterpret_cast<const std::uint8_t*>(buffer.data()),
                                                           static_cast<std::size_t>(got));
                if (used < 0) {
                    record(2, "this recogniser sent something HTTP/2 could not read");
                    break;
                }
            } else {
                // WANT_READ or WANT_WRITE, as after a record with no data, only means try again.
                // Any other result, a clean close included, ends the loop without recording a
                // failure, so conclude decides from the headers seen.
                const int error = SSL_get_error(tls_.connection, got);
                if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) {
                    std::lock_guard lock(mutex_);
                    ended_ = true;
                    break;
                }
            }
        }
        if (!nghttp2_session_want_read(session_) && !nghttp2_session_want_write(session_)) break;
    }

    // A server that ended its side while ours was still open is told we are done too.
    bool ending = false;
    {
        std::lock_guard lock(mutex_);
        // Only when the server ended its side and the stream is neither closed nor failing nor
        // being destroyed.
        ending = !closing_ && !streamClosed_ && serverEnded_ && !recorded_;
    }
    if (ending && nghttp2_submit_rst_stream(session_, NGHTTP2_FLAG_NONE, streamId_, NGHTTP2_NO_ERROR) == 0) {
        flush(false);  // a courtesy: failing on a closed socket changes nothing
    }
    conclude();
}

// Sends each chunk nghttp2 has ready, looping until it returns 0. Every chunk is written in full
// with repeated SSL_write calls on the blocking socket. recordFailures is false only for the
// closing reset.
bool Stream::flush(bool recordFailures) {
    for (;;) {
        const std::uint8_t* data = nullptr;
        const auto length = nghttp2_session_mem_send(session_, &data);
        if (length < 0) {
            if (recordFailures) record(2, "this HTTP/2 session could not be written");
            return false;
        }
        if (length == 0) return true;
        for (ssize_t written = 0; written < length;) {
            const int sent = SSL_write(tls_.connection, data + written, static_cast<int>(length - written));
            if (sent <= 0) {
                if (recordFailures) record(14, "the connection to the recogniser was lost");
                return false;
            }
            written += sent;
        }
    }
}

// Used only when connecting fails, before any HTTP/2 exchange. It tells the sink directly unless
// the stream already finished or is closing.
void Stream::failNow(const Failure& failure) {
    {
        std::lock_guard lock(mutex_);
        if (finished_ || closing_) return;
        finished_ = true;
    }
    changed_.notify_all();
    warn("grpc: " + failure.sentence);
    sink_.closed(failure.code, failure.sentence);
}

// A later failure replaces an earlier one until the stream finishes. Its presence stops write and
// ends the loop on its next pass.
void Stream::record(int code, std::string sentence) {
    {
        std::lock_guard lock(mutex_);
        if (finished_) return;
        recorded_ = Failure{code, std::move(sentence)};
    }
    changed_.notify_all();
}

// Precedence is: a recorded failure, then a non-gRPC content type, then an HTTP status other than
// 200, then grpc-status, then accepted without a status, and last never accepted. Example: a 404
// with text/html reports the content type, with code 2. grpc-status 0 reaches the sink as code 0,
// without a warning.
void Stream::conclude() {
    Failure outcome;
    {
        std::lock_guard lock(mutex_);
        if (closing_) return;
        if (recorded_) {
            outcome = *recorded_;
        } else if (!wrongContentType_.empty()) {
            outcome = {2, "this address answered " + wrongContentType_ + " rather than gRPC"};
        } else if (httpStatus_ != 0 && httpStatus_ != 200) {
            outcome = {2, "this recogniser answered HTTP " + std::to_string(httpStatus_)};
        } else if (grpcStatus_) {
            outcome = {*grpcStatus_, grpcMessage_};
        } else if (accepted_) {
            outcome = {2, "this recogniser closed the stream without saying why"};
        } else {
            outcome = {14, "this recogniser did not accept the stream"};
        }
        finished_ = true;
    }
    changed_.notify_all();
    if (outcome.code != 0 && !outcome.sentence.empty()) {
        warn("grpc: " + outcome.sentence + " (status " + std::to_string(outcome.code) + ")");
    }
    sink_.closed(outcome.code, outcome.sentence);
}

// Runs on the I/O thread inside mem_recv. Response headers and trailers both arrive as HEADERS
// frames, so grpc-status may come in either.
int Stream::onHeader(nghttp2_session*, const nghttp2_frame* frame, const std::uint8_t* name, std::size_t nameLength,
                     const std::uint8_t* value, std::size_t valueLength, std::uint8_t, void* self) {
    auto& stream = *static_cast<Stream*>(self);
    if (frame->hd.type != NGHTTP2_HEADERS || frame->hd.stream_id != stream.streamId_) return 0;
    const auto key = viewOf(name, nameLength);
    const auto text = viewOf(value, valueLength);
    if (key == ":status") {
        stream.httpStatus_ = grpcStreamStatusOf(text, 0);
    } else if (key == "grpc-status") {
        stream.grpcStatus_ = grpcStreamStatusOf(text, 2);
    } else if (key == "grpc-message") {
        stream.grpcMessage_ = percentDecoded(text);
    } else if (key == "content-type") {
        // Example: "application/grpc+proto" passes; "text/html" is kept and later stops data from
        // being parsed.
        if (text.size() > 15 && text.find("application/grpc") != std::string_view::npos) return 0;
        stream.wrongContentType_ = std::string(text);
    }
    return 0;
}

// Only frames of this call's stream count.
int Stream::onFrame(nghttp2_session*, const nghttp2_frame* frame, void* self) {
    auto& stream = *static_cast<Stream*>(self);
    if (frame->hd.stream_id != stream.streamId_) return 0;
    const bool headers = frame->hd.type == NGHTTP2_HEADERS;
    if (headers && frame->headers.cat == NGHTTP2_HCAT_RESPONSE) {
        // A response that ends with its headers ("trailers only", as servers refuse a call) is no opening:
        // the sink hears only how it ended.
        const bool trailersOnly = (frame->hd.flags & NGHTTP2_FLAG_END_STREAM) != 0;
        bool tell = false;
        {
            std::lock_guard lock(stream.mutex_);
            // opened is heard at most once; accepted_ is set even for a trailers-only answer, so
            // conclude can tell it apart from no answer at all.
            tell = !stream.accepted_ && !stream.closing_ && !trailersOnly;
            stream.accepted_ = true;
        }
        if (tell) stream.sink_.opened();
    }
    // The server's END_STREAM ends the call at once, even while our side still writes.
    if ((headers || frame->hd.type == NGHTTP2_DATA) && (frame->hd.flags & NGHTTP2_FLAG_END_STREAM)) {
        std::lock_guard lock(stream.mutex_);
        stream.ended_ = true;
        stream.serverEnded_ = true;
    }
    return 0;
}

// received_ collects the bytes of every chunk. grpcwire::take is given the whole buffer, and its
// messages reach the sink in order, outside the lock. A failure is recorded and 0 returned, so
// nghttp2 carries on and the loop stops on its next pass.
int Stream::onDataChunk(nghttp2_session*, std::uint8_t, std::int32_t streamId, const std::uint8_t* data,
                        std::size_t length, void* self) {
    auto& stream = *static_cast<Stream*>(self);
    // An answer that is not gRPC is not cut into messages: its first byte is no compression flag.
    if (streamId != stream.streamId_ || !stream.wrongContentType_.empty()) return 0;
    {
        std::lock_guard lock(stream.mutex_);
        if (stream.recorded_ || stream.closing_) return 0;
    }
    stream.received_.append(reinterpret_cast<const char*>(data), length);
    auto taken = grpcwire::take(stream.received_);
    if (taken.tooLarge) {
        stream.record(8, "the recogniser sent a message larger than 4194304 bytes");
        return 0;
    }
    if (taken.compressed) {
        stream.record(2, "the recogniser sent a compressed message and this build asked for none");
        return 0;
    }
    for (const auto& message : taken.messages) {
        {
            std::lock_guard lock(stream.mutex_);
            // Checked before each message, so destruction stops delivery partway through a batch.
            if (stream.closing_) return 0;
        }
        stream.sink_.message(message);
    }
    return 0;
}

// After this, loop sends no courtesy reset, since the stream is already closed.
int Stream::onStreamClose(nghttp2_session*, std::int32_t streamId, std::uint32_t, void* self) {
    auto& stream = *static_cast<Stream*>(self);
    if (streamId != stream.streamId_) return 0;
    std::lock_guard lock(stream.mutex_);
    stream.streamClosed_ = true;
    stream.ended_ = true;
    return 0;
}

// Copies up to `length` bytes of the front frame, using offset_ to remember how much of that frame
// has already gone. Example: a 70000-byte frame with length 16384 goes in four calls of 16384 and
// one of 4464. An empty queue defers the body until loop resumes it; closing, or half-closed with
// an empty queue, ends it.
ssize_t Stream::readBody(nghttp2_session*, std::int32_t, std::uint8_t* buffer, std::size_t length,
                         std::uint32_t* dataFlags, nghttp2_data_source*, void* self) {
    auto& stream = *static_cast<Stream*>(self);
    std::lock_guard lock(stream.mutex_);
    if (stream.closing_ || (stream.queue_.empty() && stream.halfClosed_)) {
        *dataFlags |= NGHTTP2_DATA_FLAG_EOF;
        return 0;
    }
    if (stream.queue_.empty()) {
        stream.deferred_ = true;
        return NGHTTP2_ERR_DEFERRED;
    }
    // One DATA frame never holds parts of two messages.
    const std::string& front = stream.queue_.front();
    const std::size_t count = std::min(length, front.size() - stream.offset_);
    std::copy_n(front.data() + stream.offset_, count, buffer);
    stream.offset_ += count;
    if (stream.offset_ == front.size()) {
        stream.queue_.pop_front();
        stream.offset_ = 0;
    }
    return static_cast<ssize_t>(count);
}

}  // namespace kelvane::http::grpc
