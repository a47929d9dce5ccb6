#pragma once

#include <iosfwd>
#include <memory>
#include <optional>

#include "kelvane/cli/options.h"
#include "kelvane/cli/run/run_credentials.h"
#include "kelvane/container/settings.h"
#include "kelvane/core/runtime/event_loop.h"
#include "kelvane/core/settings/config_model.h"
#include "kelvane/core/settings/config_store.h"
#include "kelvane/secrets/credential_store.h"
#include "kelvane/sip/backend/linphone_backend.h"

namespace kelvane::cli {

// What a run's start-up builds and the rest of the run uses, in the order of construction; the
// members go in the reverse order.
struct RunStack {
    std::unique_ptr<container::Settings> document;
    std::unique_ptr<core::ConfigStore> configStore;
    secrets::ChosenStore credentials;
    core::StoredConfiguration stored;
    std::unique_ptr<core::EventLoop> loop;
    std::unique_ptr<RunCredentials> given;  // only with a password
    std::unique_ptr<sip::LinphoneBackend> backend;
    // Neither given nor stored: a registrar's challenge then goes unanswered, which is no wrong password.
    bool noStoredPassword = false;

    ~RunStack();
};

// Settles the run's account and password, carries out --forget, --redial, --save and --list-audio (which
// needs no account when it comes alone), and starts the SIP stack. An exit status when the run ends here;
// nothing when it goes on with `options` resolved and the backend started.
std::optional<int> startRun(Options& options, RunStack& stack, std::ostream& out, std::ostream& err);

}  // namespace kelvane::cli
