/*
 * File helpers for updates: making a safe local name from a download URL, comparing hex digests
 * without regard to case, emptying the download folder, and replacing an AppImage. The replacement
 * writes a sibling ".new" file, copies and syncs the bytes, gives it the old file's mode plus
 * owner execute, renames it over the old image and syncs the folder. Each failure removes the
 * partial file and explains itself in why.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>
#include <vector>

#include "kelvane/core/runtime/files.h"
#include "services/update_support.h"

namespace kelvane::core {
namespace {

char lowerAscii(char c) {
    // ASCII only, independent of the locale.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Letters, digits and + - . _ survive in a file name; everything else, including '/', is dropped.
bool keptInName(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' || c == '-' ||
           c == '.' || c == '_';
}

std::string systemText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// Copies the bytes of `from` into the open `to` and syncs it; 0 or the errno that stopped it.
int updateFilesCopyInto(const std::filesystem::path& from, const FileHandle& to) {
    // O_NOFOLLOW makes the copy fail if the source is a symbolic link. Reads go in 1 MiB chunks,
    // EINTR is retried, and short writes loop until the chunk is written.
    const FileHandle source(::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (!source.valid()) return errno;
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const ssize_t count = ::read(source.fd(), buffer.data(), buffer.size());
        if (count < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (count == 0) break;
        for (ssize_t done = 0; done < count;) {
            const ssize_t wrote = ::write(to.fd(), buffer.data() + done, static_cast<std::size_t>(count - done));
            if (wrote < 0) {
                if (errno == EINTR) continue;
                return errno;
            }
            done += wrote;
        }
    }
    return ::fsync(to.fd()) == 0 ? 0 : errno;
}

// Makes the rename itself durable; failures here are ignored.
void syncDirectory(const std::filesystem::path& directory) {
    const FileHandle handle(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.valid()) ::fsync(handle.fd());
}

}  // namespace

std::string downloadFileName(std::string_view url) {
    // "files/ab cd.tar?x" keeps "ab cd.tar" and then drops the blank, giving "abcd.tar". A name
    // that is empty or only dots, such as "..", becomes "kelvane-update".
    const std::size_t slash = url.rfind('/');
    std::string_view last = slash == std::string_view::npos ? url : url.substr(slash + 1);
    last = last.substr(0, last.find_first_of("?#"));
    std::string name;
    for (const char c : last)
        if (keptInName(c)) name.push_back(c);
    if (name.find_first_not_of('.') == std::string::npos) return "kelvane-update";
    return name;
}

bool sameDigest(std::string_view taken, std::string_view signedDigest) {
    // An empty computed digest never matches, even an empty signed one. Case is ignored, so "AB12"
    // equals "ab12".
    if (taken.empty() || taken.size() != signedDigest.size()) return false;
    for (std::size_t i = 0; i < taken.size(); ++i)
        if (lowerAscii(taken[i]) != lowerAscii(signedDigest[i])) return false;
    return true;
}

void emptyDirectory(const std::filesystem::path& directory) {
    // All entries are listed before any is removed, so removal cannot disturb the iteration. A
    // listing error ends the listing, and removal errors are ignored.
    std::vector<std::filesystem::path> entries;
    std::error_code error;
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end; it.increment(error))
        entries.push_back(it->path());
    // remove_all looks at each entry without following it, so a link goes and its target stays.
    for (const auto& entry : entries) {
        std::error_code ignored;
        std::filesystem::remove_all(entry, ignored);
    }
}

// The old image is touched only by the final rename; every earlier failure removes the ".new" file
// and leaves the image as it was.
bool replaceImageWith(const std::filesystem::path& file, const std::filesystem::path& image, std::string& why) {
    std::filesystem::path fresh = image;
    fresh += ".new";
    const std::string notWritten = "the new version could not be written beside the old one: ";
    // A leftover, or a link someone put there, goes first; unlink never follows it.
    if (::unlink(fresh.c_str()) != 0 && errno != ENOENT) {
        why = notWritten + systemText(errno);
        return false;
    }
    // O_EXCL with O_NOFOLLOW guarantees a new regular file rather than opening whatever appeared
    // at that path after the unlink.
    FileHandle copy(::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!copy.valid()) {
        why = notWritten + systemText(errno);
        return false;
    }
    // Closes the handle before unlinking the partial file.
    const auto fail = [&](const std::string& sentence, int error) {
        copy.close();
        ::unlink(fresh.c_str());
        why = sentence + systemText(error);
        return false;
    };
    if (const int error = updateFilesCopyInto(file, copy); error != 0) return fail(notWritten, error);

    const std::string notRunnable = "the new version could not be made runnable: ";
    struct stat old {};
    if (::stat(image.c_str(), &old) != 0) return fail(notRunnable, errno);
    // Takes the old image's permission bits and adds owner execute: 0644 becomes 0744, and 0755
    // stays 0755.
    if (::fchmod(copy.fd(), (old.st_mode & 0777) | S_IXUSR) != 0) return fail(notRunnable, errno);
    // close can report a write error that was delayed, so its result is checked.
    if (!copy.close()) return fail(notWritten, errno);

    // rename replaces the image in one step when both paths are on the same filesystem.
    if (::rename(fresh.c_str(), image.c_str()) != 0) {
        const int error = errno;
        ::unlink(fresh.c_str());
        why = "the new version could not take the old one's place: " + systemText(error);
        return false;
    }
    // A bare file name has an empty parent path, which means the current folder.
    syncDirectory(image.parent_path().empty() ? std::filesystem::path(".") : image.parent_path());
    return true;
}

}  // namespace kelvane::core
