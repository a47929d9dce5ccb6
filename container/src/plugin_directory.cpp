/*
 * Decides whether the plugins directory and a plugin's library may be loaded from, returning an
 * empty string when they may or a reason when not. A directory or file passes when it belongs to
 * root or the effective user and no group or other user can write to it. whyDirectoryNotTrusted
 * applies that to the canonical root; whyNotTrusted also requires the file to resolve inside the
 * root and checks every directory between them and the file itself. installedPluginsDirectory
 * finds the default root from the running executable's location.
 */
#include "kelvane/container/plugin_directory.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace kelvane::container {

namespace fs = std::filesystem;

namespace {

// Owner is uid 0 or the process's effective uid.
bool ownedByUs(const struct stat& status) {
    return status.st_uid == 0 || status.st_uid == ::geteuid();
}

// Any group or other write bit fails: 0755 passes, 0775 and 0757 do not.
bool writableByOthers(const struct stat& status) {
    return (status.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

// stat follows symlinks, so callers pass canonical paths and the result describes the real
// directory.
std::string checkDirectory(const fs::path& directory) {
    struct stat status {};
    if (::stat(directory.c_str(), &status) != 0)
        return "the directory " + directory.string() + " cannot be examined: " + std::strerror(errno);
    if (!S_ISDIR(status.st_mode)) return directory.string() + " is not a directory";
    if (!ownedByUs(status))
        return "the directory " + directory.string() +
               " belongs to another user, so nothing is loaded from it";
    if (writableByOthers(status))
        return "the directory " + directory.string() +
               " can be changed by other users, so nothing is loaded from it";
    return {};
}

// Whether `inner` is `outer` or lies beneath it; both canonical.
bool within(const fs::path& outer, const fs::path& inner) {
    // Comparison is per path component, so /a/bc is not within /a/b, while /a/b/c is.
    auto o = outer.begin();
    auto i = inner.begin();
    for (; o != outer.end(); ++o, ++i)
        if (i == inner.end() || *o != *i) return false;
    return true;
}

}  // namespace

// Uses the Linux /proc link to the executable and returns an empty path when it cannot be read;
// /opt/k/bin/prog gives /opt/k/lib/kelvane/plugins.
fs::path installedPluginsDirectory() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error || !program.is_absolute()) return {};
    return (program.parent_path() / ".." / "lib" / "kelvane" / "plugins").lexically_normal();
}

std::string whyDirectoryNotTrusted(const fs::path& root) {
    std::error_code error;
    const fs::path real = fs::canonical(root, error);
    if (error) return "the directory " + root.string() + " cannot be examined: " + error.message();
    return checkDirectory(real);
}

std::string whyNotTrusted(const fs::path& root, const fs::path& file) {
    std::error_code error;
    const fs::path realRoot = fs::canonical(root, error);
    if (error) return "the directory " + root.string() + " cannot be examined: " + error.message();
    if (auto why = checkDirectory(realRoot); !why.empty()) return why;

    const std::string named = "its library " + file.string();
    const fs::path real = fs::canonical(file, error);
    if (error) {
        // A path that is not there at all is reported as missing; a dangling symlink still exists
        // as a link and so is reported as not examinable.
        if (!fs::exists(fs::symlink_status(file, error))) return named + " does not exist";
        return named + " cannot be examined: " + error.message();
    }
    // The root itself is refused as well as anything resolving outside it.
    if (!within(realRoot, real) || real == realRoot)
        return named + " leads out of the plugins directory, so it is not loaded";

    // Each directory between the root and the file: whoever may change one may swap what lies below it.
    fs::path directory = realRoot;
    // For a file directly in the root this is ".", which the loop skips, so only the root's own
    // check applies.
    const fs::path below = real.parent_path().lexically_relative(realRoot);
    for (const auto& part : below) {
        if (part == ".") continue;
        directory /= part;
        if (auto why = checkDirectory(directory); !why.empty()) return why;
    }

    // The final checks use the canonical path, so a symlink inside the root is judged by the file
    // it leads to.
    struct stat status {};
    if (::stat(real.c_str(), &status) != 0) return named + " cannot be examined: " + std::strerror(errno);
    if (!S_ISREG(status.st_mode)) return named + " is not a regular file, so it is not loaded";
    if (!ownedByUs(status)) return named + " belongs to another user, so it is not loaded";
    if (writableByOthers(status)) return named + " can be changed by other users, so it is not loaded";
    return {};
}

}  // namespace kelvane::container
