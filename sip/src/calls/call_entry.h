#pragma once

#include <linphone/core.h>

#include <cstdint>
#include <optional>
#include <string>

#include "kelvane/core/calls/call_backend.h"

namespace kelvane::sip {

// One call of the stack as the backend keeps it, from the moment the stack took it until it is
// released. Lives on the loop's thread only.
struct CallEntry {
    LinphoneCall* call = nullptr;  // one reference held by the entry
    std::string id;                // the engine's id
    std::string line;              // the account it belongs to
    bool placedByUs = false;
    std::string seance;
    std::string sipCallId;  // known once the stack has built the dialog

    bool endedLocally = false;
    bool stranded = false;        // its connection went away while it was being set up
    bool endPublished = false;    // an ended progress goes out once
    bool confirmed = false;       // it was answered
    bool completedElsewhere = false;
    bool cancelledByCaller = false;  // the caller's CANCEL came before any answer

    // What the wire said, read from the messages received for the call.
    std::uint64_t readUpTo = 0;
    int provisionalStatus = 0;
    std::string provisionalPhrase;
    std::string answerPhrase;  // of the 2xx that answered it

    // The far end as last published.
    std::string remoteName;
    std::string remoteUri;

    // The last progress published, so a state the engine would not see change is not sent again.
    std::optional<core::CallProgress> lastProgress;
};

}  // namespace kelvane::sip
