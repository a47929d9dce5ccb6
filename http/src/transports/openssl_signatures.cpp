/*
 * Checks Ed25519 signatures and computes SHA-256 file digests through OpenSSL's EVP interface.
 * verify takes key and signature as base64, decodes both with a lenient local decoder, and accepts
 * only a 32-byte public key and a 64-byte signature that verify over the message. digest reads the
 * file in 1 MiB pieces and returns the sum as lower-case hex, or an empty string on any failure.
 */
#include "kelvane/http/transports/openssl_signatures.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <vector>

#include "kelvane/core/runtime/files.h"

namespace kelvane::http {
namespace {

constexpr std::size_t kPiece = 1 << 20;

// The value of a base64 character; -1 for one that is skipped, -2 for one that is refused.
int sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    // '=' is skipped wherever it appears, not only at the end, and so are CR and LF.
    if (c == '=' || c == '\r' || c == '\n') return -1;
    return -2;
}

// Standard base64, lenient about padding and line breaks; bits left over at the end are dropped.
std::optional<std::vector<unsigned char>> decoded(std::string_view text) {
    std::vector<unsigned char> bytes;
    // Four characters carry three bytes, so this is enough for text without padding or line
    // breaks.
    bytes.reserve(text.size() * 3 / 4);
    unsigned bits = 0;
    int held = 0;
    for (const char c : text) {
        const int value = sextet(c);
        if (value == -2) return std::nullopt;
        if (value == -1) continue;
        // Only the low held bits matter; older ones shift out of the top and are masked off. For
        // "TWE=", T and W give 12 bits and byte 0x4D comes out with 4 held; E brings another 6 for
        // byte 0x61, and the last 2 bits are dropped.
        bits = (bits << 6) | static_cast<unsigned>(value);
        held += 6;
        if (held >= 8) {
            held -= 8;
            bytes.push_back(static_cast<unsigned char>((bits >> held) & 0xff));
        }
    }
    return bytes;
}

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

}  // namespace

bool OpenSslSignatures::verify(std::string_view message, std::string_view signature, std::string_view key) {
    const auto rawKey = decoded(key);
    const auto rawSignature = decoded(signature);
    // A key or signature with any character outside base64, or of any other length, is refused
    // before OpenSSL is involved.
    if (!rawKey || !rawSignature || rawKey->size() != 32 || rawSignature->size() != 64) return false;

    const Key publicKey(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, rawKey->data(), rawKey->size()),
                        EVP_PKEY_free);
    const DigestContext context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!publicKey || !context) return false;
    // Ed25519 hashes the message itself, so no digest is named.
    if (EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, publicKey.get()) != 1) return false;
    // Only 1 means a match; 0 for a mismatch and a negative value for an error both refuse.
    return EVP_DigestVerify(context.get(), rawSignature->data(), rawSignature->size(),
                            reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1;
}

std::string OpenSslSignatures::digest(const std::filesystem::path& file) {
    // O_CLOEXEC keeps the descriptor out of any child process started while it is open.
    const core::FileHandle in(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!in.valid()) return {};
    const DigestContext context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) return {};

    // for_overwrite skips zeroing the buffer, since read fills each part before it is used.
    const auto buffer = std::make_unique_for_overwrite<unsigned char[]>(kPiece);
    for (;;) {
        const ssize_t count = ::read(in.fd(), buffer.get(), kPiece);
        if (count == 0) break;
        if (count < 0) {
            // A read interrupted by a signal is retried; any other error gives the empty result,
            // not a digest of part of the file.
            if (errno == EINTR) continue;
            return {};
        }
        if (EVP_DigestUpdate(context.get(), buffer.get(), static_cast<std::size_t>(count)) != 1) return {};
    }

    unsigned char sum[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), sum, &length) != 1) return {};
    // Each byte becomes two digits, high nibble first, so 0x3c gives "3c" and a SHA-256 sum gives
    // 64 characters.
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        hex.push_back(kHex[sum[i] >> 4]);
        hex.push_back(kHex[sum[i] & 0x0f]);
    }
    return hex;
}

}  // namespace kelvane::http
