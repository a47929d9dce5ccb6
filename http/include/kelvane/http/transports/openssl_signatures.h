#pragma once

#include "kelvane/core/services/update_transport.h"

namespace kelvane::http {

// Ed25519 signatures and SHA-256 digests over OpenSSL. Holds nothing: any number of threads may call.
class OpenSslSignatures final : public core::IUpdateSignatures {
public:
    OpenSslSignatures() = default;

    // Fails closed: base64 outside the standard alphabet (line breaks and "=" are skipped anywhere), a
    // key that is not 32 bytes or a signature that is not 64 bytes gives false.
    bool verify(std::string_view message, std::string_view signature, std::string_view key) override;

    // Reads the file through one 1 MiB buffer; empty when it cannot be opened or read to its end.
    std::string digest(const std::filesystem::path& file) override;
};

}  // namespace kelvane::http
