/*
 * Installs handlers for fatal signals, abort and std::terminate that write a text report holding
 * the version banner, a reason and the breadcrumb lines. The handlers then start a fresh copy of
 * the program with "--write-crash-dump", which takes a core dump of the failing process with
 * gcore. Everything the signal path needs is prepared once in installCrashHandler, so handlers
 * only format into fixed buffers and make system calls. A marker file made at start and removed by
 * markCleanExit lets the next run pair an abnormal end with the newest report.
 */
#include "kelvane/core/runtime/crash_handler.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <ucontext.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <system_error>

#include "kelvane/core/runtime/breadcrumbs.h"
#include "kelvane/core/runtime/files.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/version.h"

// The process environment is handed unchanged to the programs started for the dump.
extern char** environ;

namespace kelvane::core {

namespace {

using Buffer = std::array<char, 512>;

// Everything the crash path touches, filled before any crash; never freed.
struct Prepared {
    // Holds the report directory with a trailing slash, NUL-terminated. A length of 0 means no
    // reports are written.
    Buffer directory{};
    std::size_t directoryLength = 0;
    Buffer report{};
    Buffer dump{};
    Buffer banner{};
    std::size_t bannerLength = 0;
    Buffer self{};
    std::size_t selfLength = 0;
    // Separates report names made within the same second; each naming attempt takes the next
    // value.
    std::atomic<std::uint64_t> counter{0};
    // Not for the crash path: where the marker lies, and what the previous run left.
    std::filesystem::path home;
    std::optional<CrashReport> previous;
};

Prepared& prepared() {
    // Allocated once and never destroyed, so it stays valid at exit while a handler may still read
    // it.
    static Prepared* p = new Prepared();
    return *p;
}

constexpr std::string_view kStopped = "the program stopped itself";
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kUnderAddressSanitizer = true;
#else
constexpr bool kUnderAddressSanitizer = false;
#endif
#else
constexpr bool kUnderAddressSanitizer = false;
#endif
// The size of the stack the signal handlers run on, allocated in installCrashHandler.
constexpr std::size_t kAltStackBytes = 256 * 1024;

// Retries after a signal interruption and after short writes. Any other failure ends the write
// silently, because the crash path has nowhere to report it.
void writeFully(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}
void writeText(int fd, std::string_view text) { writeFully(fd, text.data(), text.size()); }

// Formats a number without allocating, as the signal path needs. Digits come out least significant
// first and are then reversed.
std::size_t appendNumber(Buffer& buffer, std::size_t at, std::uint64_t value) {
    char digits[24];
    std::size_t n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    char text[24];
    for (std::size_t i = 0; i < n; ++i) text[i] = digits[n - 1 - i];
    return crashDetail::append(buffer, at, std::string_view(text, n));
}

// Fills the report and dump names and creates the report exclusively; -1 when it cannot be created.
int openNextReport() {
    Prepared& p = prepared();
    if (p.directoryLength == 0) return -1;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // Example: with directory "/r/" and S seconds, the first try creates "/r/crash-S.txt" with
    // dump name "/r/crash-S.dmp". If that file exists, counter n gives "crash-S-n.txt". O_EXCL and
    // O_NOFOLLOW make open fail instead of reusing or following an existing entry.
    for (int tries = 0; tries < 1000; ++tries) {
        const std::uint64_t counter = p.counter.fetch_add(1);
        std::size_t at = crashDetail::append(p.report, 0, std::string_view(p.directory.data(), p.directoryLength));
        at = crashDetail::append(p.report, at, "crash-");
        at = appendNumber(p.report, at, static_cast<std::uint64_t>(now.tv_sec));
        if (counter != 0) {
            at = crashDetail::append(p.report, at, "-");
            at = appendNumber(p.report, at, counter);
        }
        // The dump name shares the report's stem, so the buffer is copied before each one gets its
        // extension.
        p.dump = p.report;
        crashDetail::append(p.dump, at, ".dmp");
        crashDetail::append(p.report, at, ".txt");
        const int fd = ::open(p.report.data(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        // Only a name clash moves on to the next counter; any other error returns -1 at once.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Ends the process without cleanup if writing the report or the dump outlasts the alarm set in
// reportAndDump.
void onAlarm(int) { ::_exit(3); }

// Starts "--write-crash-dump" in a second process and waits up to 8 s for it to succeed.
bool askForDump(std::uint64_t address) {
    // A core of a process under AddressSanitizer holds its shadow memory, many gigabytes: such test builds
    // leave the report alone.
    if (kUnderAddressSanitizer) return false;
    Prepared& p = prepared();
    if (p.selfLength == 0) return false;
    // The pid, thread id and address become decimal arguments that answeredCrashDumpRequest parses
    // in the new process.
    Buffer pid{}, tid{}, where{};
    appendNumber(pid, 0, static_cast<std::uint64_t>(::getpid()));
    appendNumber(tid, 0, static_cast<std::uint64_t>(::gettid()));
    appendNumber(where, 0, address);
    char option[] = "--write-crash-dump";
    char* argv[] = {p.self.data(), option, pid.data(), tid.data(), where.data(), p.dump.data(), nullptr};
    int gate[2];
    if (::pipe2(gate, O_CLOEXEC) != 0) return false;
    // _Fork runs no fork handlers, so the child does not depend on locks held in the crashed
    // process.
    const pid_t child = ::_Fork();
    if (child == 0) {
        ::close(gate[1]);
        // The child blocks on the pipe until the parent has named it as its tracer, then replaces
        // itself with the program. Exit status 127 means the exec failed.
        char go = 0;
        while (::read(gate[0], &go, 1) < 0 && errno == EINTR) {
        }
        ::execve(p.self.data(), argv, environ);
        ::_exit(127);
    }
    ::close(gate[0]);
    if (child < 0) {
        ::close(gate[1]);
        return false;
    }
    // Only this child may trace us, for Yama's restricted mode; it waits until that is allowed.
    ::prctl(PR_SET_PTRACER, static_cast<unsigned long>(child), 0, 0, 0);
    // Writing one byte releases the child once the tracer permission is in place.
    writeText(gate[1], "g");
    ::close(gate[1]);
    // 160 polls of 50 ms make the 8 s limit. A child that is still running or that exits nonzero
    // counts as no dump.
    for (int i = 0; i < 160; ++i) {
        int status = 0;
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (done < 0 && errno != EINTR) return false;
        timespec pause{0, 50'000'000};
        ::nanosleep(&pause, nullptr);
    }
    return false;
}

// Writes the report first, so the report exists even if the dump step hangs. The alarm then bounds
// the dump step to 10 s before onAlarm ends the process.
void reportAndDump(std::string_view reason, std::uint64_t address) {
    const int fd = openNextReport();
    if (fd >= 0) {
        crashDetail::writeReport(fd, reason);
        writeText(fd, "\nthe stacks are in the .dmp beside this file\n");
        ::close(fd);
    }
    struct sigaction alarmAction {};
    alarmAction.sa_handler = onAlarm;
    ::sigaction(SIGALRM, &alarmAction, nullptr);
    ::alarm(10);
    if (prepared().directoryLength != 0) askForDump(address);
}

std::string_view faultReason(int signal, const siginfo_t* info, const void* context) {
    switch (signal) {
    case SIGSEGV: {
        const auto fault = reinterpret_cast<std::uintptr_t>(info->si_addr);
        std::uintptr_t sp = 0;
#if defined(__x86_64__)
        sp = static_cast<std::uintptr_t>(static_cast<const ucontext_t*>(context)->uc_mcontext.gregs[REG_RSP]);
#elif defined(__aarch64__)
        sp = static_cast<std::uintptr_t>(static_cast<const ucontext_t*>(context)->uc_mcontext.sp);
#endif
        // Example: a fault 4 KiB from the stack pointer is within 64 KiB and is named a stack
        // overflow. On other architectures sp stays 0, so every SIGSEGV is named an access
        // violation.
        const std::uintptr_t distance = fault > sp ? fault - sp : sp - fault;
        if (sp != 0 && distance <= 64 * 1024) return "stack overflow";
        return "access violation, a read or write through a pointer that was not there";
    }
    case SIGBUS: return "in-page error, memory the system could not fetch";
    case SIGILL: return "illegal instruction";
    case SIGFPE:
        if (info->si_code == FPE_INTDIV || info->si_code == FPE_FLTDIV) return "division by zero";
        return "an exception this build has no name for";
    default: return "an exception this build has no name for";
    }
}

void onFault(int signal, siginfo_t* info, void* context) {
    // The report and dump are made while still on the alternate stack, before the default action
    // is restored.
    reportAndDump(faultReason(signal, info, context), reinterpret_cast<std::uintptr_t>(info));
    // The system's own handling ends the process, so the parent sees the signal.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    ::sigaction(signal, &fallback, nullptr);
    ::raise(signal);
}

// Serves as the terminate handler: it reports, then ends with status 3 without returning.
[[noreturn]] void onStop() {
    reportAndDump(kStopped, 0);
    ::_exit(3);
}
// SIGABRT gets the same report and exit status as std::terminate.
void onAbort(int) { onStop(); }

// Built once at install, so no handler has to call versionString, platformName or packageFormat
// during a crash.
void prepareBanner() {
    Prepared& p = prepared();
    std::size_t at = crashDetail::append(p.banner, 0, "kelvane crash report\nversion: ");
    at = crashDetail::append(p.banner, at, versionString());
    at = crashDetail::append(p.banner, at, "\nplatform: ");
    at = crashDetail::append(p.banner, at, platformName());
    at = crashDetail::append(p.banner, at, "\ndelivered as: ");
    at = crashDetail::append(p.banner, at, packageFormat());
    p.bannerLength = crashDetail::append(p.banner, at, "\n");
}

// Answers whether the previous run ended without markCleanExit and which report it left, judged by
// the marker file and report times.
std::optional<CrashReport> previousRun(const std::filesystem::path& directory) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path marker = directory / crashDetail::markerName();
    const auto markerTime = fs::last_write_time(marker, error);
    if (error) return std::nullopt;  // no marker: the last run exited cleanly, or there was none
    CrashReport found;
    std::optional<fs::file_time_type> newest;
    fs::directory_iterator it(directory, error), end;
    for (; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // A name of 10 characters or fewer cannot hold "crash-", a stamp and ".txt".
        if (name.size() <= 10 || !name.starts_with("crash-") || !name.ends_with(".txt")) continue;
        std::error_code e;
        if (!it->is_regular_file(e)) continue;
        const auto time = it->last_write_time(e);
        if (e) continue;
        if (!newest || time > *newest) {
            newest = time;
            found.report = it->path();
        }
    }
    // A report older than this marker belongs to an earlier run, not to the one that left the marker.
    if (!newest || *newest < markerTime) return CrashReport{};
    const std::string name = found.report.filename().string();
    // Example: "crash-123-2.txt" gives the stamp "123-2" by dropping 6 leading and 4 trailing
    // characters.
    found.stamp = name.substr(6, name.size() - 10);
    fs::path dump = found.report;
    dump.replace_extension(".dmp");
    // symlink_status looks at the entry itself, so a link counts as present without following it.
    if (fs::exists(fs::symlink_status(dump, error))) found.dump = dump;
    return found;
}

}  // namespace

namespace crashDetail {

// Copies as much text as fits, always leaves a terminating NUL and returns the new end. An `at`
// past the end is pulled back to the last byte, so calls after truncation add nothing. Example: at
// 505 with 6 bytes of room, "abcdefgh" writes "abcdef" and returns 511.
std::size_t append(std::array<char, 512>& buffer, std::size_t at, std::string_view text) {
    if (at >= buffer.size()) at = buffer.size() - 1;
    const std::size_t room = buffer.size() - 1 - at;
    const std::size_t n = text.size() < room ? text.size() : room;
    std::memcpy(buffer.data() + at, text.data(), n);
    buffer[at + n] = '\0';
    return at + n;
}

std::string_view banner() { return {prepared().banner.data(), prepared().bannerLength}; }
std::string_view markerName() { return "running.mark"; }

// Prints breadcrumbs oldest first without allocating. Each round scans every slot for the smallest
// count above the last one printed, so there are at most kBreadcrumbSlots rounds. Slots with a
// zero count are never above `last` and are skipped.
void writeReport(int fd, std::string_view reason) {
    writeText(fd, banner());
    writeText(fd, "reason: ");
    writeText(fd, reason);
    writeText(fd, "\n\nthe last lines the phone said, oldest first:\n");
    const BreadcrumbSlot* ring = breadcrumbRing();
    std::uint64_t last = 0;
    for (std::size_t round = 0; round < kBreadcrumbSlots; ++round) {
        const BreadcrumbSlot* next = nullptr;
        std::uint64_t nextCount = 0;
        for (std::size_t i = 0; i < kBreadcrumbSlots; ++i) {
            const std::uint64_t count = __atomic_load_n(&ring[i].count, __ATOMIC_ACQUIRE);
            if (count > last && (next == nullptr || count < nextCount)) {
                next = &ring[i];
                nextCount = count;
            }
        }
        if (next == nullptr) break;
        writeText(fd, "  ");
        writeText(fd, std::string_view(next->text, ::strnlen(next->text, kBreadcrumbBytes)));
        writeText(fd, "\n");
        last = nextCount;
    }
}

}  // namespace crashDetail

bool installCrashHandler(const std::filesystem::path& directory) {
    Prepared& p = prepared();
    makeOwnerOnlyDirectories(directory);
    std::string dir = directory.string();
    if (dir.empty() || dir.back() != '/') dir += '/';
    // A directory under 400 bytes leaves room in the 512-byte buffer for "crash-", two numbers and
    // the extension. A longer directory leaves directoryLength at 0, which disables reports.
    if (dir.size() < 400) p.directoryLength = crashDetail::append(p.directory, 0, dir);  // room for the names
    prepareBanner();
    // readlink adds no terminator and truncates silently, so a result that fills the buffer is
    // treated as unknown.
    const ssize_t n = ::readlink("/proc/self/exe", p.self.data(), p.self.size() - 1);
    p.selfLength = n > 0 && static_cast<std::size_t>(n) < p.self.size() - 1 ? static_cast<std::size_t>(n) : 0;
    p.self[p.selfLength] = '\0';
    p.home = directory;
    // Must run before the marker is recreated below, because it compares report times with the old
    // marker's time.
    p.previous = previousRun(directory);

    const std::string marker = (directory / crashDetail::markerName()).string();
    ::unlink(marker.c_str());  // made anew, so its time is this run's start
    const int fd = ::open(marker.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);

    // The faulting thread may have no stack left, so the handlers run on one of their own.
    static char* altStack = new char[kAltStackBytes];
    stack_t stack{};
    stack.ss_sp = altStack;
    stack.ss_size = kAltStackBytes;
    ::sigaltstack(&stack, nullptr);

    struct sigaction fault {};
    fault.sa_sigaction = onFault;
    fault.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&fault.sa_mask);
    for (const int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE}) ::sigaction(signal, &fault, nullptr);
    struct sigaction abortAction {};
    abortAction.sa_handler = onAbort;
    abortAction.sa_flags = SA_ONSTACK;
    sigemptyset(&abortAction.sa_mask);
    ::sigaction(SIGABRT, &abortAction, nullptr);
    // Uncaught exceptions and other terminate calls reach onStop.
    std::set_terminate(onStop);
    return true;
}

void reportAndEnd(std::string_view reason) {
    const std::string redacted = redact(reason);
    reportAndDump(redacted, 0);
    ::_exit(3);
}

std::optional<CrashReport> lastRunCrashed() { return prepared().previous; }

void markCleanExit() {
    const Prepared& p = prepared();
    // Does nothing when installCrashHandler never ran.
    if (p.home.empty()) return;
    ::unlink((p.home / crashDetail::markerName()).c_str());
}

void discardCrashReport(const CrashReport& report) {
    std::error_code ignored;
    if (!report.report.empty()) std::filesystem::remove(report.report, ignored);
    if (!report.dump.empty()) std::filesystem::remove(report.dump, ignored);
}

void writeCrashReport(int fd, std::string_view reason) { crashDetail::writeReport(fd, reason); }

std::optional<int> answeredCrashDumpRequest(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) != "--write-crash-dump") continue;
        // The option must be followed by the pid, thread id, address and file. Fewer arguments
        // give exit status 1, and when the option is absent the result is nullopt.
        if (argc - i - 1 < 4) return 1;
        const unsigned long pid = std::strtoull(argv[i + 1], nullptr, 10);
        const unsigned long tid = std::strtoull(argv[i + 2], nullptr, 10);
        const std::uint64_t address = std::strtoull(argv[i + 3], nullptr, 10);
        return writeDumpOfAnotherProcess(pid, tid, address, argv[i + 4]) ? 0 : 1;
    }
    return std::nullopt;
}

bool writeDumpOfAnotherProcess(unsigned long processId, unsigned long /*threadId*/, std::uint64_t /*address*/,
                               const std::string& file) {
    // Rejects a pid of 0 and pids outside the pid_t range. Signal 0 only tests that the process
    // exists and may be signalled.
    if (processId == 0 || processId > 0x7fffffffUL || ::kill(static_cast<pid_t>(processId), 0) != 0) return false;
    ::umask(077);
    const std::string part = file + ".part";
    const std::string pid = std::to_string(processId);
    std::string program = "gcore", option = "-o";
    char* argv[] = {program.data(), option.data(), const_cast<char*>(part.c_str()), const_cast<char*>(pid.c_str()),
                    nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // gcore's output and errors go to /dev/null.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    const int spawned = ::posix_spawnp(&child, "gcore", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return false;
    // gcore appends ".<pid>" to the -o prefix. The dump is renamed to its final name only after
    // gcore succeeds, so a partial dump never sits under that name.
    const std::string written = part + "." + pid;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ::unlink(written.c_str());
        return false;
    }
    if (::rename(written.c_str(), file.c_str()) != 0) return false;
    return ::chmod(file.c_str(), 0600) == 0;
}

}  // namespace kelvane::core
