#include <string>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include "kelvane/container/plugin_entry.h"
#include "simple_plugin.h"

// The moment this library is opened it leaves a file "ran" beside itself: where that file is missing, the
// library's code never ran.
namespace {

__attribute__((constructor)) void leaveAMark() {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&leaveAMark), &info) == 0 || !info.dli_fname) return;
    std::string path = info.dli_fname;
    path = path.substr(0, path.rfind('/') + 1) + "ran";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
}

kelvane::container::Manifest markerManifest() {
    return {.id = "marker", .version = {1, 0, 0}};
}

}  // namespace

KELVANE_PLUGIN_ENTRY(kelvane::testplugins::SimplePlugin, markerManifest)
