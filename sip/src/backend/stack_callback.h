#pragma once

#include <exception>
#include <string_view>

namespace kelvane::sip {

// Logs, at error level, that a callback of ours failed; never throws.
void sayCallbackFailed(std::string_view callback, const char* what) noexcept;

// The body of a function the stack, its media threads or the sound server call: nothing thrown in it
// may cross back into their C code, where it would end the program. It is logged instead, and the
// callback returns `fallback`.
template <typename Result, typename Body>
Result shielded(std::string_view callback, Result fallback, Body&& body) noexcept {
    try {
        return body();
    } catch (const std::exception& error) {
        sayCallbackFailed(callback, error.what());
    } catch (...) {
        sayCallbackFailed(callback, nullptr);
    }
    return fallback;
}

template <typename Body>
void shielded(std::string_view callback, Body&& body) noexcept {
    try {
        body();
    } catch (const std::exception& error) {
        sayCallbackFailed(callback, error.what());
    } catch (...) {
        sayCallbackFailed(callback, nullptr);
    }
}

}  // namespace kelvane::sip
