/*
 * Reads the headers the call code needs out of a raw SIP message's text. These are an INVITE's
 * From, Referred-By, X-Seance-Id and auto-answer headers, a message's asserted identity headers,
 * and a CANCEL's Reason. It also strips URI headers from a target and formats an address for the
 * logs.
 */
#include "calls/call_reading.h"

#include "kelvane/core/calls/call_model.h"
#include "trace/trace_wire.h"

namespace kelvane::sip {

Invitation readInvitation(std::string_view message) {
    Invitation read;
    read.from = core::parseSipAddress(headerValue(message, "from", "f").value_or(std::string()));
    const auto referredBy = headerValues(message, "referred-by", "b");
    // Only the first Referred-By counts, reduced to its URI.
    if (!referredBy.empty()) read.referredBy = core::parseSipAddress(referredBy.front()).uri;
    const auto seances = headerValues(message, "x-seance-id");
    if (!seances.empty()) read.seance = seances.front();
    read.autoAnswer.callInfo = headerValues(message, "call-info");
    read.autoAnswer.alertInfo = headerValues(message, "alert-info");
    read.autoAnswer.answerMode = headerValues(message, "answer-mode");
    return read;
}

core::AssertedIdentity assertedIdentityIn(std::string_view message) {
    core::AssertedIdentity identity;
    identity.assertedIdentities = headerValues(message, "p-asserted-identity");
    identity.remotePartyIds = headerValues(message, "remote-party-id");
    identity.privacy = headerValues(message, "privacy");
    return identity;
}

bool saysCompletedElsewhere(std::string_view message) {
    const auto start = startLineOf(message);
    // Only a CANCEL request qualifies; its Reason values are judged by
    // core::saysCompletedElsewhere.
    if (!start || !start->request || start->method != "CANCEL") return false;
    return core::saysCompletedElsewhere(headerValues(message, "reason"));
}

std::string withoutUriHeaders(std::string_view target) {
    // Without a '?', find gives npos, which substr takes as "to the end", so the whole target
    // stays. For example, sip:a@b?X=1 becomes sip:a@b.
    return std::string(target.substr(0, target.find('?')));
}

std::string describedAddress(const core::SipAddress& address) {
    if (address.displayName.empty()) return address.uri;
    return address.displayName + " <" + address.uri + ">";
}

}  // namespace kelvane::sip
