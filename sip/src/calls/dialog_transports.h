#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "trace/trace_wire.h"

namespace kelvane::sip {

// Which TCP or TLS connection carried each INVITE we sent, read from belle-sip's log lines, and which
// dialogs lost theirs. The stack keeps a call ringing when its connection drops, so the loss has to be
// noticed here. Safe on any thread; never calls the stack, and calls the hook outside its lock.
class DialogTransports {
public:
    static constexpr std::size_t kMarooned = 64;
    static constexpr std::size_t kChannels = 1024;

    // A connection went away: its transport ("TCP", "TLS"), its far address ("host:port") and the
    // Call-IDs of the INVITEs it carried, in Call-ID order (possibly none).
    using LostHook =
        std::function<void(const std::string& transport, const std::string& far, std::vector<std::string> callIds)>;

    // One line of the stack's log; lines of other domains than belle-sip's are ignored.
    void take(std::string_view domain, std::string_view text);
    void setLostHook(LostHook hook);

    // Whether the dialog lost its connection; the mark is taken out.
    bool takeMarooned(const std::string& callId);
    // The call is over: its INVITE's connection is no longer of interest.
    void forget(const std::string& callId);
    // Forgets everything (the stack stopped).
    void reset();

private:
    void maroon(const std::string& callId);

    mutable std::mutex lock_;
    std::map<std::string, std::string> where_;  // Call-ID → channel of its last INVITE
    std::map<std::string, WireEnd> channels_;   // stream connections seen carrying messages
    std::set<std::string> marooned_;
    std::deque<std::string> order_;  // marooned Call-IDs, oldest first
    LostHook hook_;
};

}  // namespace kelvane::sip
