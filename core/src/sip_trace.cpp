/*
 * Keeps a bounded record of SIP messages, guarded by one mutex, and masks the Authorization and
 * Proxy-Authorization values in every message before it is stored. nextLine splits text into lines
 * and keeps each original line end, so masked text differs from its input only in credential
 * lines. Everything after the first empty line is copied untouched. The trace numbers each
 * message, drops the oldest ones once a count or byte limit is passed, and counts those drops.
 */
#include "kelvane/core/sip_trace.h"

#include <array>
#include <utility>

#include "model_text.h"

namespace kelvane::core {

namespace mt = model_text;

namespace {
// toString and parseSipDirection both read this table, so the two conversions use the same
// spellings.
constexpr std::array<std::string_view, 2> kDirectionTexts{"in", "out"};

// One line of a message: its text without the line end, and the line end as it was.
struct Line {
    std::string_view text;
    std::string_view end;
};

// Cuts at "\n"; one "\r" before it belongs to the line end.
Line nextLine(std::string_view& rest) {
    const auto feed = rest.find('\n');
    std::string_view text = rest.substr(0, feed);
    // Without a "\n" the whole remainder is one line with an empty end. "A\r\nB" gives text "A",
    // end "\r\n" and leaves "B" in rest.
    std::string_view whole = rest.substr(0, feed == std::string_view::npos ? rest.size() : feed + 1);
    rest.remove_prefix(whole.size());
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    return {text, whole.substr(text.size())};
}

// The name is trimmed and compared without case, so " PROXY-Authorization :" matches. A line
// without a colon never matches.
bool carriesCredentials(std::string_view line) {
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return false;
    const std::string_view name = mt::trimBlanks(line.substr(0, colon));
    return mt::equalsNoCase(name, "authorization") || mt::equalsNoCase(name, "proxy-authorization");
}

// Expects a colon, which carriesCredentials has already checked. "Authorization:  Digest user=a"
// becomes "Authorization: Digest <redacted>", while "Authorization: Bearer" becomes
// "Authorization: <redacted>".
std::string maskedCredentialLine(std::string_view line) {
    const auto colon = line.find(':');
    std::string out(line.substr(0, colon + 1));
    const std::string_view value = mt::trimBlanks(line.substr(colon + 1));
    const auto blank = value.find_first_of(" \t");
    out += ' ';
    // The scheme helps to read an authentication exchange and hides nothing.
    if (blank != std::string_view::npos) out.append(value.substr(0, blank)).append(" ");
    out += "<redacted>";
    return out;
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
    // Masking runs before the lock is taken, so the mutex guards only the bookkeeping.
    message.text = withCredentialsMasked(message.text);
    std::lock_guard lock(mutex_);
    message.sequence = nextSequence_++;
    bytesHeld_ += message.text.size();
    messages_.push_back(std::move(message));
    std::size_t drop = 0;
    // Oldest messages go first until both limits hold. A single message larger than byteLimit_
    // drops itself too and leaves the trace empty.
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
    dropped_ = 0;
}

// Scans header lines up to the first empty one and compares the lowered start of each line with
// name as given, so name must be lowercase to match. With name "call-id:", the line "Call-ID:  a1"
// gives "a1".
std::string headerInMessage(std::string_view message, std::string_view name) {
    while (!message.empty()) {
        const Line line = nextLine(message);
        if (line.text.empty()) return {};
        if (line.text.size() > name.size() && mt::lowered(line.text.substr(0, name.size())) == name)
            return std::string(mt::trimBlanks(line.text.substr(name.size())));
    }
    return {};
}

std::string withCredentialsMasked(std::string_view message) {
    std::string out;
    out.reserve(message.size());
    bool masking = false;
    while (!message.empty()) {
        const Line line = nextLine(message);
        if (line.text.empty()) {
            out.append(line.text).append(line.end).append(message);  // the body is left as it is
            break;
        }
        // A folded line continues the header before it.
        if (masking && mt::isBlank(line.text.front())) continue;
        // Each unfolded line decides afresh whether the folded lines after it are dropped.
        masking = carriesCredentials(line.text);
        out.append(masking ? maskedCredentialLine(line.text) : std::string(line.text)).append(line.end);
    }
    return out;
}

}  // namespace kelvane::core
