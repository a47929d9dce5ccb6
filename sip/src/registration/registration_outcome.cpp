/*
 * Turns the stack's report of how one account's registration ended into the engine's outcome:
 * whether it is registered, the status and reason to show, and which connection trouble it was. A
 * registrar's answer, when one came, supplies the status and phrase. Only when no answer came do
 * the report's log-derived flags choose the trouble, in a fixed order of precedence.
 */
#include "registration/registration_outcome.h"

namespace kelvane::sip {

// Only 408, 502 and 0 name a trouble; any other status, e.g. 403 or 503, maps to none.
core::TransportFailure troubleOfStatus(int status) {
    if (status == 408) return core::TransportFailure::timedOut;
    if (status == 502 || status == 0) return core::TransportFailure::unreachable;
    return core::TransportFailure::none;
}

std::optional<core::RegistrationOutcome> outcomeOf(const RegistrationReport& report) {
    core::RegistrationOutcome outcome;
    // The server is copied before the switch, so every returned outcome carries it whenever an
    // answer exists.
    if (report.answer) outcome.server = report.answer->server;
    switch (report.state) {
        case StackRegistrationState::progress:
            return std::nullopt;
        case StackRegistrationState::ok:
        case StackRegistrationState::cleared:
            // A cleared registration is a granted unregistration: not registered, and no trouble.
            // A 2xx that grants no time registers nothing.
            outcome.registered = report.state == StackRegistrationState::ok &&
                                 !(report.answer && report.answer->expiresZero);
            if (report.answer) {
                outcome.status = report.answer->status;
                outcome.reason = report.answer->phrase;
            } else if (outcome.registered) {
                outcome.status = 200;
                outcome.reason = report.stackPhrase;
            } else {
                outcome.reason = "not registered";  // nothing was on the wire to unregister
            }
            return outcome;
        case StackRegistrationState::failed:
            break;
    }
    if (report.answer) {
        outcome.status = report.answer->status;
        outcome.reason = report.answer->phrase;
        // A final failure answer still maps through its status: 408 becomes timedOut, while 403
        // gets no trouble.
        outcome.transportFailure = troubleOfStatus(outcome.status);
        return outcome;
    }
    // No answer came: the stack gave up on the connection, and its log said why.
    outcome.status = 0;
    // The order of these checks sets precedence: a refused certificate beats an unresolved name,
    // which beats a timeout. For example, a report with both unresolved and timedOut set yields
    // nameNotResolved.
    if (report.refusedCertificate) {
        outcome.transportFailure = core::TransportFailure::certificateNotTrusted;
        outcome.reason = "the server's certificate was refused (" + *report.refusedCertificate + ")";
    } else if (report.unresolved) {
        outcome.transportFailure = core::TransportFailure::nameNotResolved;
        outcome.reason = "the server's name did not resolve";
    } else if (report.timedOut) {
        outcome.transportFailure = core::TransportFailure::timedOut;
        outcome.reason = "the server did not answer";
    } else {
        outcome.transportFailure = core::TransportFailure::unreachable;
        // A fixed sentence is used only when the stack gave no phrase.
        outcome.reason =
            report.stackPhrase.empty() ? std::string("the server could not be reached") : report.stackPhrase;
    }
    return outcome;
}

}  // namespace kelvane::sip
