/*
 * Keeps a bounded, mutex-guarded log of redacted SIP messages for inspection, and extracts header
 * values from raw message text. Each message gets the next sequence number when it is stored. The
 * oldest messages are dropped once the message count or the byte total goes over its limit, and
 * the drops are counted.
 */
#include "kelvane/core/lines/sip_trace.h"

#include <array>
#include <utility>

#include "kelvane/core/runtime/logging.h"
#include "model_text.h"

namespace kelvane::core {

namespace mt = model_text;

namespace {
constexpr std::array<std::string_view, 2> kDirectionTexts{"in", "out"};

// The next line, cut at "\n" with one "\r" before it dropped.
std::string_view nextLine(std::string_view& rest) {
    const auto feed = rest.find('\n');
    std::string_view line = rest.substr(0, feed);
    rest.remove_prefix(feed == std::string_view::npos ? rest.size() : feed + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}
}  // namespace

std::string_view toString(SipDirection direction) {
    return mt::textOf(kDirectionTexts, direction, "unknown");
}

std::optional<SipDirection> parseSipDirection(std::string_view text) {
    return mt::valueOf<SipDirection>(kDirectionTexts, text);
}

SipTrace::SipTrace(std::size_t messageLimit, std::size_t byteLimit)
    : messageLimit_(messageLimit), byteLimit_(byteLimit) {}

SipTrace::~SipTrace() = default;

void SipTrace::onSipMessage(SipMessage message) {
    // Redaction runs before the lock is taken.
    message.text = redact(message.text);
    std::lock_guard lock(mutex_);
    message.sequence = nextSequence_++;
    bytesHeld_ += message.text.size();
    messages_.push_back(std::move(message));
    std::size_t drop = 0;
    // Example: limits of 3 messages and 1000 bytes, three messages of 300 bytes held, and a new
    // one of 500 bytes. The count is 4, so one message is dropped and 800 bytes remain. A single
    // message over the byte limit drops itself too.
    while (drop < messages_.size() && (messages_.size() - drop > messageLimit_ || bytesHeld_ > byteLimit_)) {
        bytesHeld_ -= messages_[drop].text.size();
        ++drop;
    }
    messages_.erase(messages_.begin(), messages_.begin() + static_cast<std::ptrdiff_t>(drop));
    dropped_ += drop;
}

std::vector<SipMessage> SipTrace::messages() const {
    std::lock_guard lock(mutex_);
    return messages_;
}

std::size_t SipTrace::size() const {
    std::lock_guard lock(mutex_);
    return messages_.size();
}

std::uint64_t SipTrace::dropped() const {
    std::lock_guard lock(mutex_);
    return dropped_;
}

void SipTrace::clear() {
    std::lock_guard lock(mutex_);
    messages_.clear();
    bytesHeld_ = 0;
    // nextSequence_ is not reset, so sequence numbers keep growing across clears.
    dropped_ = 0;
}

// Scans from the start line up to the first blank line, where the headers end. name must include
// its colon, as in "call-id:", and is matched against the line's lowered prefix, so "Call-ID: abc"
// gives "abc".
std::string headerInMessage(std::string_view message, std::string_view name) {
    while (!message.empty()) {
        const std::string_view line = nextLine(message);
        if (line.empty()) return {};
        if (line.size() > name.size() && mt::lowered(line.substr(0, name.size())) == name)
            return std::string(mt::trimBlanks(line.substr(name.size())));
    }
    return {};
}

}  // namespace kelvane::core
