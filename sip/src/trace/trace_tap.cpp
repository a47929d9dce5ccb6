/*
 * Installs one process-wide stack log tap that hands every line to the verdicts, the reader and
 * the transports, in that order. Removing it, or destroying the tap, resets all three.
 */
#include "trace/trace_tap.h"

#include "kelvane/sip/backend/stack_log.h"

namespace kelvane::sip {

TraceTap::~TraceTap() {
    remove();
}

void TraceTap::install() {
    if (installed_) return;
    installed_ = true;
    setStackLineTap([this](std::string_view domain, std::string_view text) {
        verdicts_.take(domain, text);
        reader_.take(domain, text);
        transports_.take(domain, text);
    });
}

void TraceTap::remove() {
    if (!installed_) return;
    installed_ = false;
    // The tap is cleared first, then the readers are reset.
    setStackLineTap(nullptr);
    reader_.reset();
    verdicts_.reset();
    transports_.reset();
}

}  // namespace kelvane::sip
