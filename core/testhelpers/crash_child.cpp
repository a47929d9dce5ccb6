// A program the crash tests start and let die: "<directory> <how>" installs the handler there, says on
// its standard output what the previous run left, and ends the way named; with "--write-crash-dump" it
// answers as the program does. Built without sanitizers, whose own fault handlers would take the signals.
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "kelvane/core/runtime/breadcrumbs.h"
#include "kelvane/core/runtime/crash_handler.h"
#include "kelvane/core/runtime/logging.h"

namespace {

int recurse(int depth) {
    volatile char pad[1024];
    pad[0] = static_cast<char>(depth);
    if (depth < 0) return 0;  // never: the stack runs out first
    return recurse(depth + 1) + pad[0];
}

void sayPrevious() {
    const auto previous = kelvane::core::lastRunCrashed();
    if (!previous) {
        std::printf("previous: none\n");
    } else {
        std::printf("previous: report=%s dump=%s stamp=%s\n", previous->report.filename().c_str(),
                    previous->dump.filename().c_str(), previous->stamp.c_str());
    }
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace kelvane::core;
    if (auto code = answeredCrashDumpRequest(argc, argv)) return *code;
    if (argc < 3) return 2;
    // The system's own core file would land in the working folder; only the handler's dump is wanted.
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);

    const std::filesystem::path directory = argv[1];
    installCrashHandler(directory);
    Logger::instance().setSink(std::make_shared<FileLogSink>(directory / "phone.log"));
    sayPrevious();
    const std::string_view how = argv[2];
    if (how == "clean") {
        markCleanExit();
        return 0;
    }
    if (how == "leave") return 0;  // as a killed run: the marker stays
    if (how == "sleep") {
        std::getchar();
        return 0;
    }
    Logger::instance().log(LogLevel::info, "test", "ending by " + std::string(how));
    if (how == "null") {
        int* volatile nowhere = nullptr;
        *nowhere = 1;
    }
    if (how == "abort") std::abort();
    if (how == "throw") throw std::runtime_error("nobody catches this");
    if (how == "divide") {
        volatile int zero = 0;
        volatile int x = 7 / zero;
        (void)x;
    }
    if (how == "recurse") return recurse(0);
    if (how == "report") {
        for (int i = 0; i < 300; ++i) leaveBreadcrumb("line " + std::to_string(i));
        leaveBreadcrumb(std::string(300, 'x'));
        Logger::instance().log(LogLevel::warning, "test", "login with password=hunter2 failed");
        reportAndEnd("fatal: token=abc");
    }
    if (how == "report-empty") reportAndEnd("");
    return 2;
}
