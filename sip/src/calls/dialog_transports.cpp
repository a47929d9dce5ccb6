/*
 * Follows belle-sip's log lines to learn which TCP or TLS connection carried each INVITE we sent,
 * and notices when such a connection goes away. Wire lines record each stream connection's far end
 * and, for outgoing INVITEs, map the Call-ID to its channel. A DISCONNECTED or ERROR line for a
 * known channel marks every Call-ID on it as marooned and reports them through the lost hook.
 * Ending calls take the mark out with takeMarooned and drop their mapping with forget; reset
 * clears everything.
 */
#include "calls/dialog_transports.h"

namespace kelvane::sip {
namespace {

bool streamTransport(std::string_view transport) {
    return transport == "TCP" || transport == "TLS" || transport == "tcp" || transport == "tls";
}

bool saysDisconnected(std::string_view text) {
    return text.find("entering state DISCONNECTED") != std::string_view::npos ||
           text.find("entering state ERROR") != std::string_view::npos;
}

}  // namespace

void DialogTransports::take(std::string_view domain, std::string_view text) {
    if (domain != "belle-sip") return;
    if (auto wire = readWireLine(text)) {
        if (!streamTransport(wire->far.transport)) return;
        std::lock_guard<std::mutex> guard(lock_);
        // At most kChannels connections are remembered. A new one beyond that is left out, but a
        // known one is still updated.
        if (channels_.size() < kChannels || channels_.contains(wire->far.channel))
            channels_[wire->far.channel] = wire->far;
        if (wire->direction != core::SipDirection::out) return;
        // Leading CR and LF bytes are skipped before the start line is read; bytes made only of
        // them carry no message.
        const auto first = wire->bytes.find_first_not_of("\r\n");
        if (first == std::string::npos) return;
        const auto start = startLineOf(std::string_view(wire->bytes).substr(first));
        if (!start || !start->request || start->method != "INVITE") return;
        const std::string callId = headerValue(wire->bytes, "call-id", "i").value_or(std::string());
        if (!callId.empty()) where_[callId] = wire->far.channel;
        return;
    }
    if (!saysDisconnected(text)) return;
    const std::string channel = channelNamed(text);
    if (channel.empty()) return;
    WireEnd far;
    std::vector<std::string> callIds;
    LostHook hook;
    {
        std::lock_guard<std::mutex> guard(lock_);
        const auto known = channels_.find(channel);
        if (known == channels_.end()) return;  // it never carried a message, or was already reported
        far = known->second;
        channels_.erase(known);
        for (auto it = where_.begin(); it != where_.end();) {
            if (it->second != channel) {
                ++it;
                continue;
            }
            callIds.push_back(it->first);
            // Each Call-ID on the lost channel is marked marooned and its mapping erased, so one
            // loss is reported once.
            maroon(it->first);
            it = where_.erase(it);
        }
        hook = hook_;
    }
    // The hook is copied under the lock and run after it is released, so it may call back into
    // this object.
    if (hook) hook(far.transport, far.address(), std::move(callIds));
}

void DialogTransports::maroon(const std::string& callId) {
    // A Call-ID is marked only once. Beyond kMarooned marks the oldest are dropped, so a call that
    // ends much later may no longer see its loss.
    if (marooned_.insert(callId).second) order_.push_back(callId);
    while (order_.size() > kMarooned) {
        marooned_.erase(order_.front());
        order_.pop_front();
    }
}

void DialogTransports::setLostHook(LostHook hook) {
    std::lock_guard<std::mutex> guard(lock_);
    hook_ = std::move(hook);
}

bool DialogTransports::takeMarooned(const std::string& callId) {
    std::lock_guard<std::mutex> guard(lock_);
    if (marooned_.erase(callId) == 0) return false;
    // The mark is also taken out of order_, so the count kept against kMarooned stays exact.
    std::erase(order_, callId);
    return true;
}

void DialogTransports::forget(const std::string& callId) {
    std::lock_guard<std::mutex> guard(lock_);
    where_.erase(callId);
}

void DialogTransports::reset() {
    std::lock_guard<std::mutex> guard(lock_);
    where_.clear();
    channels_.clear();
    marooned_.clear();
    order_.clear();
}

}  // namespace kelvane::sip
