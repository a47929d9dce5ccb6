/*
 * Builds the one-line reports a run prints when a registration or a call changes. Each line starts
 * with the bracketed account or call id and adds parenthesised detail only when there is some.
 * Text that came from the far end or the registrar is passed through printable before it goes into
 * a line.
 */
#include "kelvane/cli/run/run_lines.h"

#include <vector>

#include "kelvane/cli/common/printable.h"

namespace kelvane::cli {

std::string registrationLine(const std::string& accountId, core::RegistrationState state,
                             const core::RegistrationError& error) {
    std::string line = "[" + accountId + "] " + std::string(core::toString(state));
    // With no error the line is just the id and the state. A failure then adds its category, then
    // ", SIP <status>" when a status is known and ": <text>" when text came with it, all inside
    // one pair of parentheses.
    if (error.category == core::RegistrationErrorCategory::none) return line;
    line += " (" + std::string(core::toString(error.category));
    if (error.status != 0) line += ", SIP " + std::to_string(error.status);
    if (!error.text.empty()) line += ": " + printable(error.text);
    return line + ")";
}

std::string describeCall(const core::CallInfo& call) {
    std::string line = "[" + call.id + "] " + std::string(core::toString(call.state)) + " " +
                       std::string(core::toString(call.direction)) + " " + printable(call.remoteLabel());
    if (const std::string detail = call.remoteDetail(); !detail.empty())
        line += " <" + printable(detail) + ">";
    const core::TransferInfo& transfer = call.transfer;
    // Transfer detail goes in square brackets, so it stays apart from the parenthesised end or
    // hold words that may follow.
    if (transfer.state != core::TransferState::none) {
        line += " [transfer " + std::string(core::toString(transfer.state));
        if (!transfer.target.empty()) line += " to " + printable(transfer.target);
        if (transfer.status != 0) line += ", SIP " + std::to_string(transfer.status);
        if (!transfer.referredBy.empty()) line += ", asked by " + printable(transfer.referredBy);
        line += "]";
    }
    if (call.state == core::CallState::ended) {
        line += " (" + std::string(core::toString(call.end.reason));
        // A far end's hang-up keeps the invitation's answer (a 2xx) as its status, which says nothing about
        // the end; its text is the BYE's reason when it gave one.
        const bool answered = call.end.reason == core::CallEndReason::remoteHangup && call.end.status >= 200 &&
                              call.end.status <= 299;
        if (call.end.status != 0 && !answered) line += ", SIP " + std::to_string(call.end.status);
        if (!call.end.detail.empty()) line += ": " + printable(call.end.detail);
        return line + ")";
    }
    // A call that has not ended lists its hold and mute flags, separated by commas, as in " (on
    // hold, muted)". With none of them set, the line ends at the remote party's detail.
    std::vector<std::string> words;
    if (call.held) words.emplace_back("on hold");
    if (call.heldByThem) words.emplace_back("held by them");
    if (call.muted) words.emplace_back("muted");
    if (words.empty()) return line;
    line += " (";
    for (std::size_t i = 0; i < words.size(); ++i) line += (i == 0 ? "" : ", ") + words[i];
    return line + ")";
}

}  // namespace kelvane::cli
