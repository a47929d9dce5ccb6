#pragma once

#include "calls/dialog_transports.h"
#include "registration/tls_verdict.h"
#include "trace/trace_reader.h"

namespace kelvane::sip {

// Reads the stack's log for the SIP trace and the transport verdicts while installed. One per
// process: the stack's log is process-wide.
class TraceTap {
public:
    TraceTap() = default;
    ~TraceTap();
    TraceTap(const TraceTap&) = delete;
    TraceTap& operator=(const TraceTap&) = delete;

    void install();
    // Removes the tap and forgets what it read.
    void remove();

    TraceReader& reader() { return reader_; }
    ConnectVerdicts& verdicts() { return verdicts_; }
    DialogTransports& transports() { return transports_; }

private:
    TraceReader reader_;
    ConnectVerdicts verdicts_;
    DialogTransports transports_;
    bool installed_ = false;
};

}  // namespace kelvane::sip
