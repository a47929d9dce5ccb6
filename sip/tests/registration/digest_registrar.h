/*
 * A test double that answers SIP REGISTERs itself on a loopback UDP socket. The constructor binds
 * the socket and starts a thread running serve(). serve() polls in 100 ms steps so it can see
 * stop_, drops anything that is not a REGISTER, and sends back whatever answer() builds. answer()
 * challenges a request that has no Authorization header and checks one that has it, recording 200
 * or 403 in verdicts_ under lock_. The test thread reads that list through verdicts() under the
 * same lock, and the destructor must set stop_ before it joins the thread and closes the socket.
 */
#pragma once

// A registrar on 127.0.0.1 over UDP that challenges every REGISTER with one digest algorithm and
// checks the answer against one user's password (RFC 7616 with qop "auth"), for algorithms sipp
// cannot check.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "kelvane/testkit/child_process.h"

namespace kelvane::sip::testing {

class DigestRegistrar {
public:
    DigestRegistrar(std::string realm, std::string algorithm, std::string user, std::string password)
        : realm_(std::move(realm)), algorithm_(std::move(algorithm)), user_(std::move(user)),
          password_(std::move(password)) {
        // If binding fails, socket_ stays negative and no thread starts, so the destructor has
        // nothing to join.
        socket_ = kelvane::testkit::boundLoopbackUdp(port_);
        if (socket_ < 0) return;
        thread_ = std::thread([this] { serve(); });
    }
    ~DigestRegistrar() {
        // stop_ is set first so serve()'s loop, which rechecks it after each poll of at most 100
        // ms, ends before join. The socket closes only after the thread has stopped using it.
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (socket_ >= 0) ::close(socket_);
    }
    DigestRegistrar(const DigestRegistrar&) = delete;
    DigestRegistrar& operator=(const DigestRegistrar&) = delete;

    std::uint16_t port() const { return port_; }
    // The final answers given to authorised REGISTERs: 200 or 403.
    std::vector<int> verdicts() const {
        std::lock_guard<std::mutex> guard(lock_);
        return verdicts_;
    }

private:
    std::string hash(const std::string& text) const {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int size = 0;
        // Only the exact name "MD5" selects MD5; any other algorithm name is hashed with SHA-256.
        EVP_Digest(text.data(), text.size(), digest, &size, algorithm_ == "MD5" ? EVP_md5() : EVP_sha256(), nullptr);
        // Lowercase hex, high nibble first, two characters per byte: byte 0xa3 becomes "a3", so
        // MD5 gives 32 characters and SHA-256 gives 64.
        static const char* hex = "0123456789abcdef";
        std::string out;
        for (unsigned int i = 0; i < size; ++i) {
            out += hex[digest[i] >> 4];
            out += hex[digest[i] & 15];
        }
        return out;
    }

    static std::string header(const std::string& message, const std::string& name) {
        // Requiring a CRLF before the name skips the request line and takes the first header of
        // that name, case-insensitively. The value runs to the end of its line, and a missing
        // header gives an empty string.
        const std::regex line("\r\n" + name + ":[ \t]*([^\r]*)", std::regex::icase);
        std::smatch found;
        return std::regex_search(message, found, line) ? found[1].str() : std::string();
    }

    static std::map<std::string, std::string> parameters(const std::string& text) {
        std::map<std::string, std::string> out;
        // A quoted value is taken from group 3 without its quotes, and a bare value from group 2.
        // A later duplicate key overwrites an earlier one, so username="alice", nc=00000001 yields
        // alice and 00000001.
        const std::regex pair("([a-zA-Z-]+)=(\"([^\"]*)\"|[^,\\s]+)");
        for (std::sregex_iterator it(text.begin(), text.end(), pair), end; it != end; ++it)
            out[(*it)[1].str()] = (*it)[3].matched ? (*it)[3].str() : (*it)[2].str();
        return out;
    }

    std::string answer(const std::string& request) {
        std::string reply;
        const std::string authorization = header(request, "Authorization");
        // The nonce is fixed, so every challenge carries the same one and every answer is checked
        // against it. Challenges add no verdict.
        if (authorization.empty()) {
            reply = "SIP/2.0 401 Unauthorized\r\n";
            reply += "WWW-Authenticate: Digest realm=\"" + realm_ + "\", nonce=\"" + nonce_ + "\", algorithm=" +
                     algorithm_ + ", qop=\"auth\"\r\n";
        } else {
            // Skips the scheme word before the first space. With no space, npos + 1 wraps to 0 and
            // the whole value is parsed.
            auto given = parameters(authorization.substr(authorization.find(' ') + 1));
            // qop auth: HA1 = H(user:realm:password), HA2 = H(REGISTER:uri), response =
            // H(HA1:nonce:nc:cnonce:auth:HA2). given[] inserts an empty value for a missing field,
            // so the comparison fails instead of throwing.
            const std::string ha1 = hash(user_ + ":" + realm_ + ":" + password_);
            const std::string ha2 = hash("REGISTER:" + given["uri"]);
            const std::string expected =
                hash(ha1 + ":" + nonce_ + ":" + given["nc"] + ":" + given["cnonce"] + ":auth:" + ha2);
            // The algorithm parameter the client sent is not compared; only these four fields
            // decide.
            const bool right = given["username"] == user_ && given["realm"] == realm_ &&
                               given["nonce"] == nonce_ && given["response"] == expected;
            {
                std::lock_guard<std::mutex> guard(lock_);
                verdicts_.push_back(right ? 200 : 403);
            }
            // A successful answer echoes the request's Contact with a 60 second expiry.
            reply = right ? "SIP/2.0 200 OK\r\nContact: " + header(request, "Contact") + ";expires=60\r\n"
                          : "SIP/2.0 403 Forbidden\r\n";
        }
        // Copying these headers lets the client match the reply to its transaction; a header
        // missing from the request is sent with an empty value.
        for (const char* name : {"Via", "From", "Call-ID", "CSeq"}) reply += std::string(name) + ": " + header(request, name) + "\r\n";
        reply += "To: " + header(request, "To") + ";tag=kelvane-registrar\r\nContent-Length: 0\r\n\r\n";
        return reply;
    }

    void serve() {
        char buffer[8192];
        while (!stop_) {
            pollfd ready{socket_, POLLIN, 0};
            if (::poll(&ready, 1, 100) <= 0) continue;
            sockaddr_in from{};
            socklen_t size = sizeof from;
            const auto got =
                ::recvfrom(socket_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &size);
            // A datagram longer than 8192 bytes is cut to the buffer's size.
            if (got <= 0) continue;
            const std::string request(buffer, static_cast<std::size_t>(got));
            // Responses and other methods are dropped without a reply.
            if (!request.starts_with("REGISTER ")) continue;
            const std::string reply = answer(request);
            ::sendto(socket_, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), size);
        }
    }

    const std::string realm_, algorithm_, user_, password_;
    const std::string nonce_ = "5d1e6f0c9a7b4e21";
    int socket_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    // mutable so the const verdicts() can lock it.
    mutable std::mutex lock_;
    std::vector<int> verdicts_;
};

}  // namespace kelvane::sip::testing
