#pragma once

#include <filesystem>
#include <string>

namespace kelvane::container {

// The installation's plugins directory: the directory of the running program (from /proc/self/exe), then
// "..", "lib", "kelvane", "plugins". Never taken from the working directory, the environment or the profile.
// Empty when the program's own path cannot be read.
std::filesystem::path installedPluginsDirectory();

// A library's own code runs the moment it is opened, so a library is opened only from a directory that no
// one but its owner (root or the running user) can change. Empty when `file` may be opened as code from
// `root`; otherwise the sentence that says why not. Every directory from `root` down to the file, and the
// file itself, must belong to root or the running user and be writable by no one else, and the file, links
// resolved, must be a regular file inside `root`.
std::string whyNotTrusted(const std::filesystem::path& root, const std::filesystem::path& file);

// The same checks for `root` alone.
std::string whyDirectoryNotTrusted(const std::filesystem::path& root);

}  // namespace kelvane::container
