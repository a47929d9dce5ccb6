#pragma once

#include "kelvane/core/calls/call_model.h"
#include "kelvane/core/lines/registration.h"

namespace kelvane::cli {

// A run's exit status for a registration that ended with the category (0 for none).
int registrationExitStatus(core::RegistrationErrorCategory category);
// A run's exit status for a call that ended for the reason.
int callExitStatus(core::CallEndReason reason);

}  // namespace kelvane::cli
