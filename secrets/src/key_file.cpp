/*
 * Reads the 32-byte key file and moves a file from an old place to a new one without overwriting.
 * readKeyFile opens without following a link, accepts only a regular file of exactly the key's
 * length, and reports missing, damaged or present with the bytes. moveOnce acts only when the
 * target is absent and the source is a regular file, using a no-replace rename, or a create
 * followed by removal of the source when the two are on different file systems.
 */
#include "key_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "kelvane/core/runtime/files.h"
#include "owner_files.h"

namespace kelvane::secrets {

KeyFileRead readKeyFile(const std::filesystem::path& file) {
    KeyFileRead result;
    // With O_NOFOLLOW, a link at the key's name fails to open. Only ENOENT and ENOTDIR count as
    // missing; every other failure counts as damaged.
    int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        result.state = errno == ENOENT || errno == ENOTDIR ? KeyFileState::missing : KeyFileState::damaged;
        return result;
    }
    // The state stays damaged unless the checks below prove an exact-length regular file.
    result.state = KeyFileState::damaged;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        // One byte more than a key, so a longer file shows as damaged.
        unsigned char buffer[sizeof(Key) + 1];
        std::size_t got = 0;
        for (;;) {
            // read may return fewer bytes than asked, so the loop continues until end of file, an
            // error, or a full buffer. An interrupted read is retried.
            ssize_t n = ::read(fd, buffer + got, sizeof buffer - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                // Present only at end of file after exactly 32 bytes. For example, 31 bytes end
                // short and 33 fill the buffer and break out; both stay damaged.
                if (n == 0 && got == sizeof(Key)) {
                    std::copy(buffer, buffer + sizeof(Key), result.secret.begin());
                    result.state = KeyFileState::present;
                }
                break;
            }
            got += static_cast<std::size_t>(n);
            if (got == sizeof buffer) break;
        }
        // The buffer is wiped whatever the outcome, since it may hold key bytes.
        wipe(buffer, sizeof buffer);
    }
    ::close(fd);
    return result;
}

bool moveOnce(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    // Any existing target, even a dangling link, means there is nothing to move, and the call
    // counts as success.
    if (std::filesystem::symlink_status(to, error).type() != std::filesystem::file_type::not_found) return true;
    // A source that is missing or not a regular file, such as a link, is left alone and counts as
    // success.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(from, error))) return true;
    if (!core::makeOwnerOnlyDirectories(to.parent_path()).ok) return false;
    // RENAME_NOREPLACE: a key another process put there meanwhile is never overwritten.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // EEXIST means another process placed the target first, which counts as success; other
    // failures, except EXDEV, return false.
    if (errno != EXDEV) return errno == EEXIST;
    // Another file system: copied byte for byte, then the old one goes.
    const auto bytes = readWholeFile(from);
    if (!bytes) return false;
    const CreateOutcome created = createOwnerOnly(to, *bytes);
    if (created == CreateOutcome::failed) return false;
    // If the target appeared meanwhile, the source is kept and true is returned. Otherwise the
    // result is whether the source was removed.
    return created == CreateOutcome::exists || std::filesystem::remove(from, error);
}

}  // namespace kelvane::secrets
