/*
 * Three ways to measure CPU time in seconds. ownCpuSeconds gives this process's user plus system
 * time, threadCpuSeconds gives the calling thread's time, and processCpuSeconds gives any
 * process's time summed over its threads.
 */
#include "kelvane/testkit/process_cpu.h"

#include <sys/resource.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

namespace kelvane::testkit {

double ownCpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double threadCpuSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Returns nothing if the process's task folder cannot be listed, or if no thread's schedstat could
// be read.
std::optional<double> processCpuSeconds(pid_t pid) {
    std::error_code error;
    std::filesystem::directory_iterator tasks("/proc/" + std::to_string(pid) + "/task", error);
    if (error) return std::nullopt;
    unsigned long long nanoseconds = 0;
    bool any = false;
    for (const auto& task : tasks) {
        // The first field is the time the thread ran, in nanoseconds; a thread that ends meanwhile is skipped.
        std::ifstream in(task.path() / "schedstat");
        unsigned long long ran = 0;
        if (in >> ran) {
            nanoseconds += ran;
            any = true;
        }
    }
    if (!any) return std::nullopt;
    // Nanoseconds to seconds: 1500000000 gives 1.5.
    return static_cast<double>(nanoseconds) / 1e9;
}

}  // namespace kelvane::testkit
