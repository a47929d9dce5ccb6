#pragma once

// Where a test program finds the build tree it lies in and the source tree it was built from, found when it runs.
// Nothing compiled then names the folder the checkout lies in, so a clone in another folder is served by the
// compiler cache. Header-only: test programs that link nothing of the testkit use it too.
//
// The test programs' path macros (KELVANE_PROGRAM and the like, see kelvane_test_paths in
// cmake/KelvaneTargets.cmake) expand to builtPath(...) or sourcePath(...), where a string literal used to stand.

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>

namespace kelvane::testkit {

// The build tree: every program lands in its bin/.
inline std::filesystem::path buildTree() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

// The source tree, which ctest names in KELVANE_SOURCE_DIR; empty outside ctest.
inline std::filesystem::path sourceTree() {
    const char* root = std::getenv("KELVANE_SOURCE_DIR");
    return root == nullptr ? std::filesystem::path() : std::filesystem::path(root);
}

// A C string that lasts as long as the program, for the macros that stand where a literal stood.
inline const char* lastingPath(const std::filesystem::path& path) {
    static std::mutex guard;
    static std::set<std::string> kept;
    const std::lock_guard lock(guard);
    return kept.insert(path.string()).first->c_str();
}

inline const char* builtPath(const char* relative) { return lastingPath(buildTree() / relative); }

inline const char* sourcePath(const char* relative) { return lastingPath(sourceTree() / relative); }

}  // namespace kelvane::testkit
