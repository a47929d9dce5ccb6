#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace kelvane::core {

// The answer of a fetch: a manifest or a signature text.
struct Fetched {
    bool ok = false;          // the text arrived whole with a status from 200 to 299
    std::int32_t status = 0;  // the HTTP status; 0 when none came
    std::string text;         // the body
    std::string error;        // why it failed
};

// How the update service reaches its server.
class IUpdateTransport {
public:
    using Progress = std::function<bool(std::uint64_t received, std::uint64_t total)>;

    virtual ~IUpdateTransport() = default;
    // A GET of a small text.
    virtual Fetched fetch(const std::string& url) = 0;
    // A GET whose body goes to `target`; `progress` (never empty) gets the bytes so far and the announced
    // total (0 when unknown), and false from it stops the download. True only when the whole body was
    // written; otherwise no file is left and `error` says why.
    virtual bool download(const std::string& url, const std::filesystem::path& target, const Progress& progress,
                          std::string& error) = 0;
};

// The cryptography of updates.
class IUpdateSignatures {
public:
    virtual ~IUpdateSignatures() = default;
    // True only when `signature` (base64 of 64 bytes) is a valid Ed25519 signature of `message` under
    // `key` (base64 of a raw 32-byte public key); false for any malformed input.
    virtual bool verify(std::string_view message, std::string_view signature, std::string_view key) = 0;
    // The lower-case hexadecimal SHA-256 of the file's bytes; empty when it cannot be read.
    virtual std::string digest(const std::filesystem::path& file) = 0;
};

}  // namespace kelvane::core
