/*
 * Follows one connection's bytes through three parts that persist across calls to `feed`. Between
 * messages, CR and LF pass through. A head is gathered byte by byte into `head_`, with its size
 * limits checked as it grows and `judgeHead` applied once "\r\n\r\n" arrives. A body passes
 * exactly `bodyLeft_` bytes unread. After a refusal the state stays frozen and every later call
 * passes nothing.
 */
#include "guard/stream_check.h"

#include <algorithm>

#include "guard/message_check.h"

namespace kelvane::sip {

StreamCheck::Outcome StreamCheck::feed(std::string_view bytes) {
    Outcome outcome;
    // Once refused, the connection is cut and further bytes are dropped.
    if (refused()) return outcome;
    // What passed before stays passed: those messages were whole and judged.
    const auto refuse = [&](std::string why) {
        refusal_ = std::move(why);
        head_.clear();
        outcome.refusal = refusal_;
        return outcome;
    };
    while (!bytes.empty()) {
        if (part_ == Part::between) {
            // A keep-alive such as "\r\n\r\n" passes byte by byte.
            if (bytes.front() == '\r' || bytes.front() == '\n') {
                outcome.pass += bytes.front();
                bytes.remove_prefix(1);
                continue;
            }
            part_ = Part::head;
        }
        if (part_ == Part::head) {
            // Checked as the head grows, so a peer never makes us hold more than the limit; the whole
            // head is judged again once it is complete.
            const std::size_t lineStart = head_.rfind("\r\n");
            // A head can span calls, so the current line's length is recomputed from what is held:
            // with `head_` = "AB\r\nVia", rfind gives 2 and the line is 7 - 4 = 3.
            std::size_t line = head_.size() - (lineStart == std::string::npos ? 0 : lineStart + 2);
            while (!bytes.empty()) {
                const char c = bytes.front();
                bytes.remove_prefix(1);
                head_ += c;
                if (c == '\0') return refuse("a NUL byte in the headers");
                // The CR counts toward the line, so a line of exactly kLine bytes reaches kLine +
                // 1 at its CR and passes; one byte more refuses it.
                line = (c == '\n' && head_.size() >= 2 && head_[head_.size() - 2] == '\r') ? 0 : line + 1;
                if (line > MessageLimits::kLine + 1)
                    return refuse("a line longer than " + std::to_string(MessageLimits::kLine) + " bytes");
                // The head alone must fit the whole message limit.
                if (head_.size() > MessageLimits::kMessage)
                    return refuse("headers larger than " + std::to_string(MessageLimits::kMessage) +
                                  " bytes");
                // Stopping right at the end of the head leaves the body's bytes in `bytes` for the
                // body part.
                if (line == 0 && head_.size() >= 4 && head_.compare(head_.size() - 4, 4, "\r\n\r\n") == 0)
                    break;
            }
            if (!headEnd(head_)) break;  // wait for the rest
            const auto verdict = judgeHead(head_);
            if (!verdict.refusal.empty()) return refuse(verdict.refusal);
            const std::size_t body = verdict.contentLength.value_or(0);
            // Written as a subtraction so that no sum can overflow, and `head_` never exceeds
            // kMessage here: a 500-byte head allows a body of up to 7692 bytes.
            if (body > MessageLimits::kMessage - head_.size())
                return refuse("larger than " + std::to_string(MessageLimits::kMessage) + " bytes");
            outcome.pass += head_;
            head_.clear();
            bodyLeft_ = body;
            // A message without a body goes straight back to waiting between messages.
            part_ = body > 0 ? Part::body : Part::between;
            continue;
        }
        // Body bytes pass unread; whatever follows them in `bytes` starts the next message.
        const std::size_t take = std::min(bodyLeft_, bytes.size());
        outcome.pass.append(bytes.substr(0, take));
        bytes.remove_prefix(take);
        bodyLeft_ -= take;
        if (bodyLeft_ == 0) part_ = Part::between;
    }
    return outcome;
}

}  // namespace kelvane::sip
