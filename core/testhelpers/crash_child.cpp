// A program the crash tests start and let die: "<directory> <how>" installs the handler there and ends
// the way named; with "--write-crash-dump" it answers as the program does.
#include <cstdio>
#include <cstdlib>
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
    return recurse(depth + 1) + pad[0];
}

}  // namespace

int main(int argc, char** argv) {
    using namespace kelvane::core;
    if (auto code = answeredCrashDumpRequest(argc, argv)) return *code;
    if (argc < 3) return 2;
    installCrashHandler(argv[1]);
    const std::string_view how = argv[2];
    Logger::instance().setLevel(LogLevel::info);
    if (how == "clean") {
        markCleanExit();
        return 0;
    }
    if (how == "sleep") {
        std::getchar();
        return 0;
    }
    if (how == "null") {
        leaveBreadcrumb("about to write through null");
        volatile int* nowhere = nullptr;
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
    return 2;
}
