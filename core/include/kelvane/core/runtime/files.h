#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kelvane::core {

// ok, or a lower-case sentence saying what failed and what became of the file.
struct FileOutcome {
    bool ok = false;
    std::string error;
};

// Owns one POSIX file descriptor and closes it on destruction.
class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle();
    FileHandle(FileHandle&& other) noexcept : fd_(other.release()) {}
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    int fd() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release();
    // Closes now and tells whether the kernel accepted the close (a late write error shows here).
    bool close();

private:
    int fd_ = -1;
};

struct OpenedFile {
    FileHandle file;
    std::string error;      // empty when `file` is valid
    bool occupied = false;  // `create` only: something already stood at the path
};

enum class OwnerOnlyOpen {
    append,     // write at the end, keep what is there
    truncate,   // write from the start, dropping what is there
    readWrite,  // as truncate, and readable (for writers that read back what they wrote)
    create,     // write a new file only; whatever stands at the path is left as it is
};

// Opens a regular file for writing, creating it with mode 0600 when missing, whatever the umask. A
// symbolic link as the last component is refused, and an existing file of other modes is set to 0600
// before anything is written.
OpenedFile openOwnerOnly(const std::filesystem::path& file, OwnerOnlyOpen how);

// Writes every byte, resuming after interruptions and short writes.
FileOutcome writeAll(const FileHandle& file, std::string_view bytes);

// Creates the directory and its missing parents; the levels it creates get mode 0700 whatever the
// umask, existing ones are left as they are. ok when the path is a directory afterwards (links
// followed).
FileOutcome makeOwnerOnlyDirectories(const std::filesystem::path& directory);

struct ReplaceOptions {
    std::string temporarySuffix = ".new";
    bool ownerOnly = true;  // the temporary file is created 0600; otherwise 0666 less the umask
    // Called with the written temporary file before it is moved; false keeps the old file.
    std::function<bool(const std::filesystem::path&)> protect;
};

// Replaces the file as a whole: writes the temporary file beside it (the target's name followed by
// the suffix, created afresh), fsyncs it, renames it over the target and fsyncs the directory.
// On any failure the temporary file is removed and the old file stays untouched.
FileOutcome replaceFile(const std::filesystem::path& target, std::string_view contents,
                        const ReplaceOptions& options = {});

// Keeps a file that could not be used under a new name beside it: its name, ".", the tag, "." and the
// UTC time "YYYYMMDDTHHMMSSZ", with "-1", "-2", ... when that name is taken; an existing name is never
// replaced. moveAside renames the file, copyAside leaves it in place and writes an owner-only copy.
// The new path, or nothing when the file could not be kept (the original then stays as it was).
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, std::string_view tag);
std::optional<std::filesystem::path> copyAside(const std::filesystem::path& file, std::string_view tag);

}  // namespace kelvane::core
