#include "owner_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <system_error>

#include "kelvane/core/runtime/files.h"
#include "kelvane/core/runtime/text.h"

namespace kelvane::secrets {

namespace {

void syncFolderOf(const std::filesystem::path& file) {
    auto folder = file.parent_path();
    core::FileHandle dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid()) ::fsync(dir.fd());
}

std::string utcStamp() {
    const std::tm parts = core::utcParts(std::chrono::system_clock::now());
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

}  // namespace

std::optional<std::string> readWholeFile(const std::filesystem::path& file) {
    core::FileHandle fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) return std::nullopt;
    std::string content;
    char buffer[4096];
    for (;;) {
        ssize_t n = ::read(fd.fd(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (n == 0) break;
        content.append(buffer, static_cast<std::size_t>(n));
    }
    return content;
}

CreateOutcome createOwnerOnly(const std::filesystem::path& file, std::string_view content) {
    core::FileHandle fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd.valid()) return errno == EEXIST ? CreateOutcome::exists : CreateOutcome::failed;
    bool written = core::writeAll(fd, content).ok && ::fsync(fd.fd()) == 0;
    written = fd.close() && written;
    if (!written) {
        ::unlink(file.c_str());
        return CreateOutcome::failed;
    }
    syncFolderOf(file);
    return CreateOutcome::created;
}

std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file) {
    const std::string base = file.string() + ".refused." + utcStamp();
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path aside = attempt == 0 ? base : base + "-" + std::to_string(attempt);
        // link() never replaces an existing name, so two refusals in one second keep both files.
        if (::link(file.c_str(), aside.c_str()) == 0) {
            if (::unlink(file.c_str()) != 0) {
                ::unlink(aside.c_str());
                return std::nullopt;
            }
            syncFolderOf(file);
            return aside;
        }
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace kelvane::secrets
