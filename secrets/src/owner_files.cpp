/*
 * Reads, creates and sets aside the small files that hold credentials. createOwnerOnly relies on
 * core::openOwnerOnly in create mode to report a path that is already taken, so an existing file
 * is never replaced. After writing, it syncs the data first and then the folder, so the new name
 * also survives a crash.
 */
#include "owner_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "kelvane/core/runtime/files.h"

namespace kelvane::secrets {

namespace {

void syncFolderOf(const std::filesystem::path& file) {
    auto folder = file.parent_path();
    // An empty parent means the file was named relative to the working directory, so the folder
    // synced is "." in that case.
    core::FileHandle dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid()) ::fsync(dir.fd());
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
    core::OpenedFile opened = core::openOwnerOnly(file, core::OwnerOnlyOpen::create);
    if (!opened.file.valid()) return opened.occupied ? CreateOutcome::exists : CreateOutcome::failed;
    core::FileHandle fd = std::move(opened.file);
    bool written = core::writeAll(fd, content).ok && ::fsync(fd.fd()) == 0;
    // The handle is closed even after a failed write, and a failed close also counts as a failure.
    // In either case the partial file is unlinked below, so a half-written key is not left behind.
    written = fd.close() && written;
    if (!written) {
        ::unlink(file.c_str());
        return CreateOutcome::failed;
    }
    syncFolderOf(file);
    return CreateOutcome::created;
}

std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file) {
    return core::moveAside(file, "refused");
}

}  // namespace kelvane::secrets
