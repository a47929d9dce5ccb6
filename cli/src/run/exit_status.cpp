/*
 * Maps the core's registration error categories and call end reasons to process exit statuses, so
 * a script can tell how a run ended from the status alone. The two sets stay apart: registration
 * outcomes use 0 to 7, 9, 11 and 12, while call outcomes use 0 and 20 to 29.
 */
#include "kelvane/cli/run/exit_status.h"

namespace kelvane::cli {

int registrationExitStatus(core::RegistrationErrorCategory category) {
    using C = core::RegistrationErrorCategory;
    switch (category) {
        case C::none: return 0;
        case C::invalidConfiguration: return 1;
        case C::authenticationRejected: return 2;
        case C::forbidden: return 3;
        case C::accountNotFound: return 4;
        case C::registrarUnreachable: return 5;
        case C::domainNotResolved: return 6;
        case C::serverUnavailable: return 7;
        case C::passwordUnavailable: return 11;
        case C::certificateNotTrusted: return 12;
        // Any category not named above exits with 9.
        default: return 9;
    }
}

int callExitStatus(core::CallEndReason reason) {
    using R = core::CallEndReason;
    switch (reason) {
        case R::none:
        case R::localHangup:
        case R::remoteHangup:
        case R::replaced:
        case R::transferred:
        // Each of these endings came about in the ordinary course of a call, so a call that ends
        // this way exits 0 like a successful registration.
        case R::pickedUpElsewhere: return 0;
        case R::busy: return 20;
        case R::declined:
        case R::doNotDisturb:
        case R::tooManyCalls:
        case R::callWaitingOff: return 21;
        case R::noAnswer: return 22;
        case R::numberNotFound: return 23;
        case R::notAllowed: return 24;
        case R::mediaMismatch: return 25;
        case R::unavailable: return 27;
        case R::cancelled: return 28;
        case R::noAudioDevice: return 29;
        // Any reason not named above gets 26, the one status from 20 to 29 that has no case of its
        // own.
        default: return 26;
    }
}

}  // namespace kelvane::cli
