/*
 * Small POSIX file helpers. writePrivateFile creates a fresh owner-only file, writes all of it and
 * syncs it, removing it again on any failure. makePrivateDirectories creates missing directories
 * with mode 0700, parents first. replaceFile renames one file over another and syncs the
 * directory, and readWholeFile reads a file to its end. Descriptor closes its descriptor on scope
 * exit, so every early return releases it.
 */
#include "private_file.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvane::container {

namespace {

// Copying is deleted so no descriptor is closed twice.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Clears fd_ before closing so the destructor does nothing afterwards; the result reports
    // whether close itself succeeded.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// write may take fewer bytes than asked, so the loop continues from where it stopped; an
// interrupted call is retried.
bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

bool writePrivateFile(const std::filesystem::path& path, std::string_view text) {
    // Removing any existing file lets O_EXCL create a new one with fresh ownership and mode;
    // O_NOFOLLOW refuses a symlink placed at the path.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return false;
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (file.get() < 0) return false;
    struct stat info {};
    // The umask may have taken owner bits away from 0600.
    const bool settled = ::fstat(file.get(), &info) == 0 &&
                         ((info.st_mode & 07777) == 0600 || ::fchmod(file.get(), 0600) == 0);
    // On any failure the partial file is removed, so false means no file is left at the path.
    if (settled && writeAll(file.get(), text) && ::fsync(file.get()) == 0 && file.close()) return true;
    ::unlink(path.c_str());
    return false;
}

// Parents are made first, by recursion; an existing path succeeds only if it is a directory, and
// existing parents keep their mode.
bool makePrivateDirectories(const std::filesystem::path& directory) {
    struct stat info {};
    if (directory.empty()) return false;
    if (::stat(directory.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
    const auto parent = directory.parent_path();
    if (parent != directory && !parent.empty() && !makePrivateDirectories(parent)) return false;
    // EEXIST here means another process made it first, which is accepted when the result is a
    // directory.
    if (::mkdir(directory.c_str(), 0700) != 0)
        return errno == EEXIST && ::stat(directory.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    // The umask may have taken owner bits away from 0700; the folder is new, so it is ours to set.
    if (::lstat(directory.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
    // The setuid, setgid and sticky bits (07000) are kept; only the permission bits are set to
    // 0700.
    return (info.st_mode & 0777) == 0700 || ::chmod(directory.c_str(), (info.st_mode & 07000) | 0700) == 0;
}

bool replaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return false;
    // Without this the rename itself may not survive a power cut; the new document is in place either way.
    const auto directory = to.parent_path().empty() ? std::filesystem::path(".") : to.parent_path();
    Descriptor parent(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (parent.get() >= 0) ::fsync(parent.get());
    return true;
}

// Returns nullopt when the file cannot be opened or a read fails; an empty file gives an empty
// string.
std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) return std::nullopt;
    std::string text;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got == 0) return text;
        if (got < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace kelvane::container
