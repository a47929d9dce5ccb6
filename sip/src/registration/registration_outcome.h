#pragma once

#include <optional>
#include <string>

#include "kelvane/core/lines/sip_backend.h"
#include "trace/trace_reader.h"

namespace kelvane::sip {

// Where the stack's registration of one account stands, in its own terms.
enum class StackRegistrationState { progress, ok, cleared, failed };

// What the stack says when a registration ends, and what its log lines told about the connection.
struct RegistrationReport {
    StackRegistrationState state = StackRegistrationState::progress;
    int stackStatus = 0;                            // the stack's error code (503 for its own "io error")
    std::string stackPhrase;                        // the stack's error phrase, else its state message
    std::optional<RegisterAnswer> answer;           // the registrar's final answer, when one came
    std::optional<std::string> refusedCertificate;  // the complaint, when TLS refused the certificate
    bool unresolved = false;
    bool timedOut = false;
};

// The trouble of an answer's status when nothing else is known: 408 timed out, 502 or none unreachable.
core::TransportFailure troubleOfStatus(int status);

// The outcome for the engine; nothing while the registration is still in progress.
std::optional<core::RegistrationOutcome> outcomeOf(const RegistrationReport& report);

}  // namespace kelvane::sip
