#pragma once

#include <string>
#include <string_view>

#include "kelvane/core/calls/auto_answer.h"
#include "kelvane/core/calls/dialling.h"

namespace kelvane::sip {

// What the engine reads of an INVITE as it arrived.
struct Invitation {
    core::SipAddress from;    // the From header
    std::string referredBy;   // the address of the first "Referred-By", empty when none
    std::string seance;       // the first "X-Seance-Id" value, as sent
    core::InvitationHeaders autoAnswer;
};
Invitation readInvitation(std::string_view message);

// Every "P-Asserted-Identity", "Remote-Party-ID" and "Privacy" value of one message.
core::AssertedIdentity assertedIdentityIn(std::string_view message);

// A CANCEL whose "Reason" says the call was answered on another device.
bool saysCompletedElsewhere(std::string_view message);

// The stack turns "?name=value" after a URI into headers of the INVITE: a target is called without them.
std::string withoutUriHeaders(std::string_view target);

// "Name <uri>", or the URI alone without a name.
std::string describedAddress(const core::SipAddress& address);

}  // namespace kelvane::sip
