#pragma once

#include <iosfwd>

#include "kelvane/cli/options.h"
#include "kelvane/cli/run/startup.h"

namespace kelvane::cli {

// The run after its start-up: registers, places or waits for calls, reports every change on `out`,
// takes keys, and answers the exit status. Runs the loop on the calling thread.
int runTelephone(const Options& options, RunStack& stack, std::ostream& out, std::ostream& err);

// The whole run: start-up, then the telephone.
int runCommandLine(Options options, std::ostream& out, std::ostream& err);

}  // namespace kelvane::cli
