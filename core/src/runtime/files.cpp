/*
 * Creates, writes and replaces files and folders so that what it makes belongs to the current user
 * alone, and reports failures as readable sentences instead of throwing. openOwnerOnly refuses
 * symbolic links, non-regular files and other users' files before it narrows the mode and, for the
 * emptying modes, truncates. writeAll and the copy helper rely on writeEverything to finish short
 * writes. replaceFile writes a temporary sibling, flushes it and renames it over the target, so
 * the target holds either the old or the new contents. moveAside and copyAside keep a file under a
 * timestamped name, trying numbered variants until a free name turns up.
 */
#include "kelvane/core/runtime/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <system_error>
#include <vector>

#include "kelvane/core/runtime/text.h"

namespace kelvane::core {
namespace {

// Lowers the first letter of the errno message so it reads naturally after a colon, but keeps it
// when the second letter is also a capital, as in an acronym: "No such file or directory" becomes
// "no such file or directory", while a word in capitals keeps its case.
std::string reason(int error) {
    std::string text = std::generic_category().message(error);
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z' &&
        !(text.size() > 1 && text[1] >= 'A' && text[1] <= 'Z'))
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

std::string quoted(const std::filesystem::path& path) {
    return path.string();
}

// Uses stat, so a symbolic link to a folder counts as a folder.
bool isDirectory(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Flushes the folder entry so that a rename or link just made in it survives a crash. A bare file
// name means the current folder. A folder that cannot be opened is skipped, because the file
// operation has already succeeded.
void syncDirectoryOf(const std::filesystem::path& file) {
    std::filesystem::path directory = file.parent_path();
    if (directory.empty()) directory = ".";
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);  // some file systems refuse this; the rename itself has happened
    ::close(fd);
}

constexpr mode_t kOwnerOnlyFile = S_IRUSR | S_IWUSR;

// Gives an open regular file mode 0600, which the umask may have narrowed at its creation; 0 or the
// errno of the change.
int settleFileMode(int fd, const struct stat& info) {
    // Compares every permission bit, set-id and sticky included, so 0600 with any extra bit set
    // still gets changed. An exact match skips the fchmod.
    if ((info.st_mode & 07777) == kOwnerOnlyFile) return 0;
    return ::fchmod(fd, kOwnerOnlyFile) == 0 ? 0 : errno;
}

// Gives a folder this process has just made the mode 0700 that the umask may have narrowed. The
// folder's set-group-id bit, inherited from its parent, stays.
bool settleFolderMode(const std::filesystem::path& folder) {
    struct stat info {};
    // lstat makes a symbolic link put in place of the new folder count as a failure instead of
    // being followed.
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
    if ((info.st_mode & 0777) == S_IRWXU) return true;
    // Keeps the set-id and sticky bits and sets owner read, write and search, so 02755 becomes
    // 02700.
    const mode_t mode = (info.st_mode & 07000) | S_IRWXU;
    if (::fchmodat(AT_FDCWD, folder.c_str(), mode, AT_SYMLINK_NOFOLLOW) == 0) return true;
    // Without /proc the no-follow form is unsupported; the lstat above has just ruled out a link.
    return (errno == EOPNOTSUPP || errno == ENOSYS) && ::chmod(folder.c_str(), mode) == 0;
}

// 0, or the errno of the write that failed.
int writeEverything(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may accept fewer bytes than asked for. The rest is sent from where it stopped, and
        // an interrupted call is repeated.
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

}  // namespace

// A descriptor of -1 means the handle owns nothing.
FileHandle::~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    // The self check keeps the handle from closing the descriptor it is about to take back.
    // Otherwise it closes its own descriptor and takes the other's, leaving the other empty.
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.release();
    }
    return *this;
}

// Hands ownership to the caller, who must close the returned descriptor.
int FileHandle::release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

bool FileHandle::close() {
    // Returns false both for an empty handle and for a failed close. errno describes the failure
    // only in the second case.
    if (fd_ < 0) return false;
    const int fd = release();
    return ::close(fd) == 0;
}

// Opens or creates a file that only the current user may read and write. With create an existing
// name is refused, append writes at the end, and truncate or readWrite empty the file, but only
// once the checks below have passed.
OpenedFile openOwnerOnly(const std::filesystem::path& file, OwnerOnlyOpen how) {
    // O_NONBLOCK keeps a planted FIFO from hanging the open; it means nothing to regular files.
    int flags = O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    flags |= how == OwnerOnlyOpen::readWrite ? O_RDWR : O_WRONLY;
    // No O_TRUNC: emptying waits until the file is known to be a regular file of ours.
    if (how == OwnerOnlyOpen::append) flags |= O_APPEND;
    if (how == OwnerOnlyOpen::create) flags |= O_EXCL;
    // The mode 0600 applies only when open creates the file. An existing file keeps its mode until
    // settleFileMode.
    FileHandle handle(::open(file.c_str(), flags, kOwnerOnlyFile));
    if (!handle.valid()) {
        const int error = errno;
        if (how == OwnerOnlyOpen::create && error == EEXIST)
            return {{}, quoted(file) + " already exists; it was left as it is", true};
        // O_NOFOLLOW makes a symbolic link in the last component fail with ELOOP.
        if (error == ELOOP) return {{}, quoted(file) + " is a symbolic link; it was not opened"};
        return {{}, "could not open " + quoted(file) + ": " + reason(error)};
    }
    struct stat info {};
    // The checks run on the open descriptor, so the file examined is the file that is written even
    // if the name is swapped meanwhile.
    if (::fstat(handle.fd(), &info) != 0) {
        const int error = errno;
        return {{}, "could not examine " + quoted(file) + ": " + reason(error)};
    }
    if (!S_ISREG(info.st_mode)) return {{}, quoted(file) + " is not a regular file; it was not opened"};
    if (info.st_uid != ::geteuid()) return {{}, quoted(file) + " belongs to another user; it was not opened"};
    if (const int error = settleFileMode(handle.fd(), info); error != 0)
        return {{}, "could not restrict " + quoted(file) + " to its owner: " + reason(error)};
    const bool empties = how == OwnerOnlyOpen::truncate || how == OwnerOnlyOpen::readWrite;
    if (empties && ::ftruncate(handle.fd(), 0) != 0) {
        const int error = errno;
        return {{}, "could not empty " + quoted(file) + ": " + reason(error)};
    }
    return {std::move(handle), {}};
}

FileOutcome writeAll(const FileHandle& file, std::string_view bytes) {
    if (const int error = writeEverything(file.fd(), bytes); error != 0)
        return {false, "could not write: " + reason(error)};
    return {true, {}};
}

// Only the levels this call creates get 0700. Folders that already exist, including ones reached
// through links, are left as they are.
FileOutcome makeOwnerOnlyDirectories(const std::filesystem::path& directory) {
    if (directory.empty()) return {false, "no directory was given"};
    if (isDirectory(directory)) return {true, {}};
    // Walk up to the deepest existing level, then create the rest one by one with mode 0700.
    std::vector<std::filesystem::path> missing;
    std::filesystem::path level = directory;
    // "a/b/" has an empty file name. Without this step its parent would be "a/b", and "a/b" itself
    // would never be created.
    if (!level.has_filename() && level.has_relative_path()) level = level.parent_path();  // trailing "/"
    for (;;) {
        struct stat info {};
        // Any existing entry ends the walk, even a plain file. The check after the loop catches a
        // result that is not a folder.
        if (::stat(level.c_str(), &info) == 0) break;
        missing.push_back(level);
        const std::filesystem::path parent = level.parent_path();
        // Stops at the root or at the first component of a relative path. For "x/y" with neither
        // level present, missing holds "x/y" and then "x", and the parent of "x" is empty.
        if (parent.empty() || parent == level) break;
        level = parent;
    }
    // Creates the shallowest level first, so each mkdir finds its parent in place.
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (::mkdir(it->c_str(), S_IRWXU) != 0) {
            const int error = errno;
            // A level that appeared in the meantime is accepted as it is and is not narrowed.
            if (error != EEXIST)
                return {false, "could not create the folder " + quoted(*it) + ": " + reason(error)};
        } else if (!settleFolderMode(*it)) {
            return {false, "could not restrict the folder " + quoted(*it) + " to its owner"};
        }
    }
    if (!isDirectory(directory)) return {false, quoted(directory) + " is not a folder"};
    return {true, {}};
}

// With a suffix of ".tmp", "a.json" is first written as "a.json.tmp". The target is untouched
// until the final rename, which is why every failure sentence ends by saying the old file is kept.
FileOutcome replaceFile(const std::filesystem::path& target, std::string_view contents,
                        const ReplaceOptions& options) {
    std::filesystem::path temporary = target;
    temporary += options.temporarySuffix;
    const std::string keptOld = "; the old file is kept";

    // Created afresh so its mode is ours from the first byte, whatever a leftover file had.
    if (::unlink(temporary.c_str()) != 0) {
        const int error = errno;
        if (error != ENOENT)
            return {false,
                    "could not remove the leftover " + quoted(temporary) + ": " + reason(error) + keptOld};
    }
    // 0666 is narrowed by the umask as usual. 0600 is enforced just below.
    const mode_t mode = options.ownerOnly ? kOwnerOnlyFile : 0666;
    // O_EXCL makes a file that reappears after the unlink a failure instead of a file reused with
    // someone else's mode or contents.
    FileHandle file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!file.valid()) {
        const int error = errno;
        return {false, "could not create " + quoted(temporary) + ": " + reason(error) + keptOld};
    }
    struct stat info {};
    if (options.ownerOnly && (::fstat(file.fd(), &info) != 0 || settleFileMode(file.fd(), info) != 0)) {
        const int error = errno;
        file.close();
        ::unlink(temporary.c_str());
        return {false,
                "could not restrict " + quoted(temporary) + " to its owner: " + reason(error) + keptOld};
    }

    // Closes the descriptor before removing the temporary, so no half-written file is left behind.
    auto fail = [&](std::string sentence) {
        file.close();
        ::unlink(temporary.c_str());
        return FileOutcome{false, std::move(sentence) + keptOld};
    };
    if (const int error = writeEverything(file.fd(), contents); error != 0)
        return fail("could not write " + quoted(temporary) + ": " + reason(error));
    // Flushing before the rename keeps the target name from pointing at unwritten data after a
    // crash.
    if (::fsync(file.fd()) != 0) {
        const int error = errno;
        return fail("could not flush " + quoted(temporary) + ": " + reason(error));
    }
    // close is checked as well, since it can report a write that failed late.
    if (!file.close()) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return {false, "could not close " + quoted(temporary) + ": " + reason(error) + keptOld};
    }
    // The caller's optional hook gets the finished temporary. A false answer abandons the
    // replacement.
    if (options.protect && !options.protect(temporary)) {
        ::unlink(temporary.c_str());
        return {false, "could not restrict " + quoted(temporary) + " to its owner" + keptOld};
    }
    // rename replaces the target in one step, and any old file of that name disappears with it.
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return {false, "could not move " + quoted(temporary) + " over " + quoted(target) + ": " +
                           reason(error) + keptOld};
    }
    syncDirectoryOf(target);
    return {true, {}};
}

namespace {

// Gives the current UTC time as year, month and day, a "T", hours, minutes and seconds, and a "Z".
std::string utcStamp() {
    const std::tm parts = utcParts(std::chrono::system_clock::now());
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

// Offers `keep` one free name after another; it answers 0 when it kept the file there, EEXIST when
// the name is taken, or another errno to give up.
std::optional<std::filesystem::path> keepAside(const std::filesystem::path& file, std::string_view tag,
                                               const std::function<int(const std::filesystem::path&)>& keep) {
    // Names run file.tag.stamp, then file.tag.stamp-1 up to file.tag.stamp-99. After 100 taken
    // names the search gives up.
    const std::string base = file.string() + "." + std::string(tag) + "." + utcStamp();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path aside = attempt == 0 ? base : base + "-" + std::to_string(attempt);
        const int error = keep(aside);
        if (error == 0) {
            // Makes the new name durable before reporting it.
            syncDirectoryOf(aside);
            return aside;
        }
        if (error != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

// Returns 0 or an errno. EEXIST is reserved for "this name is taken", so an EEXIST from anywhere
// else is reported as EIO and keepAside does not keep trying new names.
int copyInto(const std::filesystem::path& source, const std::filesystem::path& target) {
    FileHandle from(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (!from.valid()) return errno == EEXIST ? EIO : errno;
    OpenedFile opened = openOwnerOnly(target, OwnerOnlyOpen::create);
    // The copy is created owner-only with O_EXCL, so a taken name is never overwritten.
    if (!opened.file.valid()) return opened.occupied ? EEXIST : EIO;
    FileHandle to = std::move(opened.file);
    char buffer[16384];
    int error = 0;
    for (;;) {
        const ssize_t got = ::read(from.fd(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = errno;
            break;
        }
        if (got == 0) break;
        if ((error = writeEverything(to.fd(), std::string_view(buffer, static_cast<std::size_t>(got)))) != 0) break;
    }
    if (error == 0 && ::fsync(to.fd()) != 0) error = errno;
    // A failed close counts only when nothing failed before it.
    if (!to.close() && error == 0) error = errno;
    if (error != 0) {
        ::unlink(target.c_str());
        return error == EEXIST ? EIO : error;
    }
    return 0;
}

}  // namespace

std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, std::string_view tag) {
    // The hard link and the original must share a file system. That holds here because the new
    // name sits beside the file.
    return keepAside(file, tag, [&](const std::filesystem::path& aside) {
        // link() never replaces an existing name, so two files kept in one second are both kept.
        if (::link(file.c_str(), aside.c_str()) != 0) return errno;
        if (::unlink(file.c_str()) != 0) {
            const int error = errno;
            ::unlink(aside.c_str());
            // The link is undone, so the file stays under its old name.
            return error == EEXIST ? EIO : error;
        }
        return 0;
    });
}

std::optional<std::filesystem::path> copyAside(const std::filesystem::path& file, std::string_view tag) {
    // Leaves the original in place. The kept copy is owner-only whatever the original's mode.
    return keepAside(file, tag, [&](const std::filesystem::path& aside) { return copyInto(file, aside); });
}

}  // namespace kelvane::core
