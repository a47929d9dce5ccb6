#pragma once

#include <cstdint>
#include <string>

namespace kelvane::sip {

// Start-up options of the SIP backend, handed over by value.
struct LinphoneOptions {
    // Local UDP port; 0 lets the system choose. TCP takes the port UDP got.
    std::uint16_t port = 0;
    // The stack's log level, 1 (errors) to 5 (everything).
    std::int32_t logLevel = 3;
    // Keep off the machine's sound hardware; start also sets it when the machine has none.
    bool nullSoundDevice = false;
    // Voice-activity detection (silence suppression) off.
    bool noVad = false;
    // An extra authority TLS trusts besides the system's store; empty for none.
    std::string certificateAuthorityFile;
};

}  // namespace kelvane::sip
