/*
 * Thin wrappers over OpenSSL for SHA-256, random bytes, and AES-256-GCM sealing and opening with
 * the sizes fixed in crypto.h. Sealing and opening make their EVP calls in the same order: cipher,
 * IV length, key and IV, associated data, text, then the final step. Sealing appends the 16-byte
 * tag after the ciphertext; opening splits it off and sets it before the final step. Each function
 * rejects sizes that OpenSSL's int lengths cannot carry, and returns nothing if any call fails.
 */
#include "crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <climits>
#include <memory>

namespace kelvane::secrets {

namespace {

// The deleter frees the cipher context on every return path, including each early nullopt.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

// OpenSSL takes unsigned char pointers, so the text's bytes are reinterpreted, not copied.
const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// OpenSSL's length parameters are int, so sizes above INT_MAX are refused rather than cut down.
bool fitsInt(std::size_t size) {
    return size <= static_cast<std::size_t>(INT_MAX);
}

}  // namespace

Digest sha256(std::string_view data) {
    Digest digest{};
    SHA256(bytesOf(data), data.size(), digest.data());
    return digest;
}

// Returns true only when RAND_bytes reports success with 1.
bool randomBytes(std::span<std::uint8_t> out) {
    if (!fitsInt(out.size())) return false;
    return RAND_bytes(out.data(), static_cast<int>(out.size())) == 1;
}

std::optional<Bytes> sealAesGcm(const Key& key, std::span<const std::uint8_t> iv, std::string_view associated,
                                std::string_view plaintext) {
    // The IV must be exactly 12 bytes, matching the length set on the context below.
    if (iv.size() != kIvBytes || !fitsInt(associated.size()) || !fitsInt(plaintext.size()))
        return std::nullopt;
    CipherContext ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    // The cipher is chosen first with no key, so the IV length can be set before the key and IV
    // are given.
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kIvBytes), nullptr) != 1 ||
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), iv.data()) != 1)
        return std::nullopt;
    int length = 0;
    // Associated data is passed with a null output buffer, so it is authenticated but not
    // encrypted. It is skipped when empty.
    if (!associated.empty() && EVP_EncryptUpdate(ctx.get(), nullptr, &length, bytesOf(associated),
                                                 static_cast<int>(associated.size())) != 1)
        return std::nullopt;
    // GCM's ciphertext is as long as the plaintext, so the buffer holds plaintext plus 16 tag
    // bytes. For example, 5 plaintext bytes give 21.
    Bytes sealed(plaintext.size() + kTagBytes);
    int written = 0;
    // Empty plaintext skips the update step, so the result is the 16-byte tag alone.
    if (!plaintext.empty()) {
        if (EVP_EncryptUpdate(ctx.get(), sealed.data(), &length, bytesOf(plaintext),
                              static_cast<int>(plaintext.size())) != 1)
            return std::nullopt;
        written = length;
    }
    if (EVP_EncryptFinal_ex(ctx.get(), sealed.data() + written, &length) != 1) return std::nullopt;
    written += length;
    if (static_cast<std::size_t>(written) != plaintext.size()) return std::nullopt;
    // The tag is written into the last 16 bytes of the buffer.
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagBytes),
                            sealed.data() + plaintext.size()) != 1)
        return std::nullopt;
    return sealed;
}

std::optional<std::string> openAesGcm(const Key& key, std::span<const std::uint8_t> iv,
                                      std::string_view associated, std::span<const std::uint8_t> sealed) {
    // Sealed input shorter than the tag cannot hold one, so it is refused before any OpenSSL call.
    if (iv.size() != kIvBytes || sealed.size() < kTagBytes || !fitsInt(sealed.size()) ||
        !fitsInt(associated.size()))
        return std::nullopt;
    // For example, 21 sealed bytes hold 5 ciphertext bytes followed by the tag.
    const std::size_t cipherBytes = sealed.size() - kTagBytes;
    CipherContext ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kIvBytes), nullptr) != 1 ||
        EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), iv.data()) != 1)
        return std::nullopt;
    int length = 0;
    if (!associated.empty() && EVP_DecryptUpdate(ctx.get(), nullptr, &length, bytesOf(associated),
                                                 static_cast<int>(associated.size())) != 1)
        return std::nullopt;
    std::string plain(cipherBytes, '\0');
    int written = 0;
    if (cipherBytes > 0) {
        if (EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &length,
                              sealed.data(), static_cast<int>(cipherBytes)) != 1)
            return std::nullopt;
        written = length;
    }
    // The tag must be set before the final step, which is where it is checked.
    Bytes tag(sealed.end() - kTagBytes, sealed.end());
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagBytes), tag.data()) != 1)
        return std::nullopt;
    unsigned char tail[16];
    // A wrong tag, key, IV or associated data fails here. The bytes already decrypted into plain
    // are wiped before returning nothing.
    if (EVP_DecryptFinal_ex(ctx.get(), tail, &length) != 1) {
        wipe(plain.data(), plain.size());
        return std::nullopt;
    }
    // The decrypted length must equal the ciphertext length, or nothing is returned.
    if (static_cast<std::size_t>(written + length) != cipherBytes) return std::nullopt;
    return plain;
}

// Does nothing for a null pointer or a zero size.
void wipe(void* data, std::size_t size) {
    if (data != nullptr && size > 0) OPENSSL_cleanse(data, size);
}

}  // namespace kelvane::secrets
