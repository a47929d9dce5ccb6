/*
 * Builds log lines about calls under the source "sip", tagged with the call's id and, where known,
 * its line. It also has small helpers shared by the call code: the text for a status the stack
 * refused, a call's SIP Call-ID read from its call log, and a bare ended progress.
 */
#include "calls/call_notes.h"

namespace kelvane::sip {
namespace {

constexpr std::string_view kCallNotesSource = "sip";

}  // namespace

void noteCallOnLine(core::LogLevel level, const std::string& callId, const std::string& lineId,
                    const std::string& text) {
    const core::LogAttribute attributes[] = {{"call", callId}, {"line", lineId}};
    core::Logger::instance().log(level, kCallNotesSource, text, attributes);
}

void noteCall(core::LogLevel level, const std::string& callId, const std::string& text) {
    const core::LogAttribute attributes[] = {{"call", callId}};
    core::Logger::instance().log(level, kCallNotesSource, text, attributes);
}

void note(core::LogLevel level, const CallEntry& entry, const std::string& text) {
    noteCallOnLine(level, entry.id, entry.line, text);
}

std::string refused(int status) {
    return "the stack refused (status " + std::to_string(status) + ")";
}

std::string sipCallIdOf(LinphoneCall* call) {
    const LinphoneCallLog* log = linphone_call_get_call_log(call);
    // Empty when the call has no log yet or the log has no Call-ID.
    const char* id = log == nullptr ? nullptr : linphone_call_log_get_call_id(log);
    return id == nullptr ? std::string() : std::string(id);
}

core::CallProgress ended(const std::string& callId, std::string reason) {
    // Only the id, the disconnected stage and the reason are set; status, endedHere and the rest
    // keep their defaults.
    core::CallProgress progress;
    progress.callId = callId;
    progress.stage = core::CallStage::disconnected;
    progress.reason = std::move(reason);
    return progress;
}

}  // namespace kelvane::sip
