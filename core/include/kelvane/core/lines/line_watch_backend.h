#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelvane::core {

// What the switch says about a watched line. Texts "unknown", "idle", "ringing", "busy"; "unknown"
// for a value outside the list.
enum class LineState : std::int32_t { unknown = 0, idle = 1, ringing = 2, busy = 3 };
std::string_view toString(LineState state);
// The value of an exact text; unknown for anything else.
LineState lineStateFrom(std::string_view text);

// Dialog-event subscriptions of watched lines. Observer slots run on the engine's loop thread.
class ILineWatchBackend {
public:
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void onLineState(const std::string& watchId, LineState state) = 0;
        // The watch ended; status is the SIP status the subscription ended with, 0 when none.
        virtual void onWatchFailed(const std::string& watchId, int status) = 0;
    };

    virtual ~ILineWatchBackend() = default;
    // Null detaches.
    virtual void setLineWatchObserver(Observer* observer) = 0;
    // Subscribes through the account to the dialog state of the address; a watch with the same id is
    // stopped first.
    virtual void watchLine(const std::string& watchId, const std::string& accountId,
                           const std::string& address) = 0;
    virtual void stopWatching(const std::string& watchId) = 0;
};

}  // namespace kelvane::core
