/*
 * Turns belle-sip's log lines into whole SIP messages and keeps what the stack's callbacks lack.
 * take parses each line, then works under lock_. Lines that are not wire lines track the current
 * channel and its local address. Sent messages and UDP datagrams go straight to message, and
 * stream bytes are rebuilt by one MessageSplitter per channel. message fills the SDP, dialog,
 * recent-request, REGISTER-answer and flow stores, each of bounded size, and then calls the sink.
 * The private helpers expect lock_ to be held, and the sink and listener run with it held, so they
 * must not call this reader's locking methods.
 */
#include "trace/trace_reader.h"

#include <cctype>

namespace kelvane::sip {
namespace {

// Caps the number of entries in localAddresses_, streams_ and answers_.
constexpr std::size_t kMaxChannels = 1024;

bool traceReaderStartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The sent-by of the top Via: this side's published address for our requests and their answers.
std::string viaSentBy(std::string_view text) {
    const auto via = headerValue(text, "via", "v");
    if (!via) return {};
    const auto blank = via->find(' ');
    if (blank == std::string::npos) return {};
    std::string sentBy = via->substr(blank + 1);
    sentBy = sentBy.substr(0, sentBy.find(';'));
    while (!sentBy.empty() && sentBy.back() == ' ') sentBy.pop_back();
    return sentBy;
}

// "7 NOTIFY" as the stack's callbacks and the wire may space it.
bool sameCSeq(std::string_view a, std::string_view b) {
    // Collapses each run of spaces or tabs into one space and drops leading and trailing ones, so
    // "7  NOTIFY " and "7 NOTIFY" compare equal.
    const auto words = [](std::string_view text) {
        std::string out;
        bool blank = false;
        for (const char c : text) {
            if (c == ' ' || c == '\t') {
                blank = !out.empty();
                continue;
            }
            if (blank) out += ' ';
            blank = false;
            out += c;
        }
        return out;
    };
    return words(a) == words(b);
}

// A 2xx answer whose Contact's "expires" parameter, or failing that its Expires header, is 0.
bool grantsNothing(std::string_view text) {
    // The Contact's parameter wins over the Expires header. Offset 9 is the first character after
    // ";expires=", and it must be a lone 0: ";expires=0" matches, ";expires=05" and
    // ";expires=3600" do not.
    if (auto contact = headerValue(text, "contact", "m")) {
        const auto at = contact->find(";expires=");
        if (at != std::string::npos)
            return contact->compare(at + 9, 1, "0") == 0 &&
                   (at + 10 == contact->size() ||
                    !std::isdigit(static_cast<unsigned char>((*contact)[at + 10])));
    }
    // A missing Expires header gives nullopt, which never equals "0".
    return headerValue(text, "expires") == "0";
}

}  // namespace

void TraceReader::take(std::string_view domain, std::string_view text) {
    // Other domains are dropped before anything is parsed or locked.
    if (domain != "belle-sip") return;
    // Parsing happens before the lock is taken, so other threads wait only for the bookkeeping.
    auto wire = readWireLine(text);
    std::lock_guard<std::mutex> guard(lock_);
    if (!wire) {
        // This line names no channel of its own, so the address goes to lastChannel_, the channel
        // named by the line before it. The order of log lines therefore matters.
        constexpr std::string_view local = "Channel has local address ";
        if (traceReaderStartsWith(text, local)) {
            // Once kMaxChannels addresses are held, nothing more is recorded, not even for a known
            // channel, until a channel is destroyed or reset runs.
            if (!lastChannel_.empty() && localAddresses_.size() < kMaxChannels) {
                std::string_view address = text.substr(local.size());
                address = address.substr(0, address.find_first_of("\r\n"));
                localAddresses_[lastChannel_] = std::string(address);
            }
            return;
        }
        // Any other line that begins "channel [" or "Channel [" names a channel.
        std::string channel = channelNamed(text);
        if (channel.empty()) return;
        // A destroyed channel drops its address and any partial stream bytes.
        if (text.find(" destroyed") != std::string_view::npos) {
            localAddresses_.erase(channel);
            streams_.erase(channel);
            if (lastChannel_ == channel) lastChannel_.clear();
            return;
        }
        // Any other line naming a channel makes it current for a following local-address line.
        lastChannel_ = std::move(channel);
        return;
    }
    // A wire line also makes its channel current.
    lastChannel_ = wire->far.channel;
    // A sent message, or one that arrived over UDP, is a whole message in one line and skips the
    // splitter.
    if (wire->direction == core::SipDirection::out || wire->far.transport == "UDP" ||
        wire->far.transport == "udp") {
        // Sent messages are logged whole, and a datagram is one message.
        const auto first = wire->bytes.find_first_not_of("\r\n");
        if (first == std::string::npos) return;
        // Leading line ends, such as keep-alives, are removed so that the start line comes first.
        wire->bytes.erase(0, first);
        message(wire->direction, wire->far, std::move(wire->bytes));
        return;
    }
    // Received stream bytes are rebuilt per channel, because one message may span several log
    // lines.
    auto stream = streams_.find(wire->far.channel);
    if (stream == streams_.end()) {
        // When the table is full, every splitter is dropped together with any partial messages in
        // them.
        if (streams_.size() >= kMaxChannels) streams_.clear();
        stream = streams_.emplace(wire->far.channel, MessageSplitter()).first;
    }
    for (auto& whole : stream->second.take(wire->bytes))
        message(wire->direction, wire->far, std::move(whole));
}

std::string TraceReader::localAddressFor(core::SipDirection direction, const WireEnd& far,
                                         std::string_view text) const {
    // An address recorded from the log wins. Otherwise, for a request we sent or a response we
    // received, the top Via names this side. For example, for out with a request, and for in with
    // a response, both sides of the comparison are equal.
    if (auto known = localAddresses_.find(far.channel); known != localAddresses_.end()) return known->second;
    const auto start = startLineOf(text);
    const bool ours = start && (start->request == (direction == core::SipDirection::out));
    return ours ? viaSentBy(text) : std::string();
}

void TraceReader::message(core::SipDirection direction, const WireEnd& far, std::string text) {
    // start is nullopt when the first line is neither a request nor a status line. The SDP is kept
    // anyway, and the message still reaches the sink.
    const auto start = startLineOf(text);
    keepSdp(direction, text);
    // Only received messages with a readable start line feed the dialog, request, answer and flow
    // stores.
    if (direction == core::SipDirection::in && start) {
        keepForDialogs(*start, far, text);
        if (start->request) {
            ReceivedRequest request;
            request.method = start->method;
            request.callId = headerValue(text, "call-id", "i").value_or(std::string());
            request.cseq = headerValue(text, "cseq").value_or(std::string());
            request.requestUser = sipUserOf(start->uri);
            request.from = headerValue(text, "from", "f").value_or(std::string());
            request.source = far;
            // recent_ holds the last kRecentRequests requests. The oldest is dropped first.
            recent_.push_back(std::move(request));
            while (recent_.size() > kRecentRequests) recent_.pop_front();
        } else {
            const std::string cseq = headerValue(text, "cseq").value_or(std::string());
            // Only final answers count, so 1xx responses to REGISTER are ignored here.
            if (start->status >= 200 && cseq.ends_with(" REGISTER")) {
                const std::string aor = addressOfRecord(headerValue(text, "to", "t").value_or(std::string()));
                // A new address of record is admitted only while there is room. An address that is
                // already known is always overwritten.
                if (!aor.empty() && (answers_.size() < kMaxChannels || answers_.contains(aor))) {
                    std::string server = core::headerInMessage(text, "server:");
                    if (server.empty()) server = core::headerInMessage(text, "user-agent:");
                    answers_[aor] = RegisterAnswer{start->status, start->phrase, std::move(server), far,
                                                   grantsNothing(text)};
                    // Only a 2xx updates the flow. An answer of 300 or more is stored, but the
                    // earlier accepted flow is kept.
                    if (start->status < 300) flows_[aor] = far;
                }
            }
            // The listener sees the Server header of every received response that has a non-empty
            // one, called with lock_ held.
            if (serverListener_) {
                if (auto server = headerValue(text, "server"); server && !server->empty())
                    serverListener_(*server);
            }
        }
    }
    // The local address is worked out only when a sink is attached.
    if (sink_ == nullptr) return;
    std::string local = localAddressFor(direction, far, text);
    // The sink is called with lock_ held, which is why setSink can wait for a call in progress.
    sink_->onSipMessage(traceRecordOf(direction, far, std::move(local), std::move(text)));
}

void TraceReader::keepSdp(core::SipDirection direction, const std::string& text) {
    const auto type = headerValue(text, "content-type", "c");
    // The content type is compared case-sensitively. The body is whatever follows the first CRLF
    // CRLF; bodies separated by bare LF are not kept.
    if (!type || !type->starts_with("application/sdp")) return;
    const auto bodyAt = text.find("\r\n\r\n");
    if (bodyAt == std::string::npos) return;
    std::string callId = headerValue(text, "call-id", "i").value_or(std::string());
    if (callId.empty()) return;
    auto kept = sdps_.find(callId);
    // Eviction scans every entry for the smallest touched value, dropping the Call-ID stored to
    // least recently.
    if (kept == sdps_.end()) {
        if (sdps_.size() >= kSdpCalls) {
            auto oldest = sdps_.begin();
            for (auto it = sdps_.begin(); it != sdps_.end(); ++it)
                if (it->second.touched < oldest->second.touched) oldest = it;
            sdps_.erase(oldest);
        }
        kept = sdps_.emplace(std::move(callId), Sdps()).first;
    }
    // Every store makes this Call-ID the newest. The sent and received bodies replace only the
    // previous body of their own direction.
    kept->second.touched = ++sdpTouches_;
    (direction == core::SipDirection::out ? kept->second.sent : kept->second.received) = text.substr(bodyAt + 4);
}

std::uint64_t TraceReader::lastSequence() const {
    std::lock_guard<std::mutex> guard(lock_);
    return sequence_;
}

std::string TraceReader::lastSdp(std::string_view callId, core::SipDirection direction) const {
    std::lock_guard<std::mutex> guard(lock_);
    const auto kept = sdps_.find(callId);
    if (kept == sdps_.end()) return {};
    return direction == core::SipDirection::out ? kept->second.sent : kept->second.received;
}

void TraceReader::keepForDialogs(const StartLine& start, const WireEnd& far, const std::string& text) {
    DialogMessage kept;
    kept.cseq = headerValue(text, "cseq").value_or(std::string());
    // REGISTER transactions are skipped before numbering, so they use up no sequence numbers.
    if (kept.cseq.ends_with(" REGISTER")) return;
    kept.callId = headerValue(text, "call-id", "i").value_or(std::string());
    if (kept.callId.empty()) return;
    // Numbers grow by one for each kept message. A caller that saved lastSequence() and later
    // passes it to receivedSince gets only what arrived after.
    kept.sequence = ++sequence_;
    kept.start = start;
    kept.text = text;
    kept.source = far;
    dialogs_.push_back(std::move(kept));
    while (dialogs_.size() > kDialogMessages) dialogs_.pop_front();
}

// dialogs_ is in arrival order, so the copies come out oldest first. The scan covers all kept
// messages of every call.
std::vector<DialogMessage> TraceReader::receivedSince(std::string_view callId, std::uint64_t after) const {
    std::vector<DialogMessage> found;
    std::lock_guard<std::mutex> guard(lock_);
    for (const auto& message : dialogs_) {
        if (message.sequence > after && message.callId == callId) found.push_back(message);
    }
    return found;
}

void TraceReader::setSink(core::ISipTraceSink* sink) {
    std::lock_guard<std::mutex> guard(lock_);
    // take holds lock_ while it calls the sink, so locking here waits until any call into the old
    // sink has returned.
    sink_ = sink;
}

void TraceReader::setServerListener(std::function<void(std::string)> listener) {
    std::lock_guard<std::mutex> guard(lock_);
    serverListener_ = std::move(listener);
}

std::optional<ReceivedRequest> TraceReader::receivedRequest(std::string_view callId,
                                                            std::string_view cseq) const {
    std::lock_guard<std::mutex> guard(lock_);
    // The search runs newest first, so a repeated CSeq on the same Call-ID finds the latest
    // arrival. CSeq values are compared with their blanks normalised.
    for (auto it = recent_.rbegin(); it != recent_.rend(); ++it) {
        if (it->callId == callId && sameCSeq(it->cseq, cseq)) return *it;
    }
    return std::nullopt;
}

std::optional<WireEnd> TraceReader::registrarFlow(std::string_view aor) const {
    std::lock_guard<std::mutex> guard(lock_);
    const auto found = flows_.find(aor);
    if (found == flows_.end()) return std::nullopt;
    return found->second;
}

std::optional<RegisterAnswer> TraceReader::takeRegisterAnswer(std::string_view aor) {
    std::lock_guard<std::mutex> guard(lock_);
    const auto found = answers_.find(aor);
    if (found == answers_.end()) return std::nullopt;
    // The answer is moved out and erased, so each answer is reported at most once. A newer answer
    // replaces an untaken one.
    RegisterAnswer answer = std::move(found->second);
    answers_.erase(found);
    return answer;
}

// sequence_, sdpTouches_, the sink and the listener survive a reset, so sequence numbers handed
// out later stay above any earlier lastSequence().
void TraceReader::reset() {
    std::lock_guard<std::mutex> guard(lock_);
    lastChannel_.clear();
    localAddresses_.clear();
    streams_.clear();
    recent_.clear();
    dialogs_.clear();
    flows_.clear();
    answers_.clear();
    sdps_.clear();
}

}  // namespace kelvane::sip
