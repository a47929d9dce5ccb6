#pragma once

#include <sys/types.h>

#include <optional>

namespace kelvane::testkit {

// Processor time (user and system) of this process so far, in seconds: every thread, ended ones too.
double ownCpuSeconds();
// Processor time of the calling thread so far, in seconds: what a measuring thread takes out of the above.
double threadCpuSeconds();

// Processor time of a running process's threads so far, in seconds, to the nanosecond (each thread's
// /proc/<pid>/task/<tid>/schedstat), so that even an idle process's few milliseconds show. Threads that
// already ended are not counted. Empty when it cannot be read.
std::optional<double> processCpuSeconds(pid_t pid);

}  // namespace kelvane::testkit
