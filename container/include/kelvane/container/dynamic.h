#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kelvane::container {

// "kelvane_plugin_" + id + ".so". The id is not checked: check it with isValidPluginId before building a
// path from it.
std::string libraryFileName(std::string_view id);

// Thin wrappers over dlopen, dlsym and dlclose. Each thread keeps its own record of the last failure of
// `open`, which starts as "nothing has been opened yet".
namespace dynamic {

// Opens `file` (RTLD_NOW | RTLD_LOCAL) only when whyNotTrusted(root, file) finds nothing against it; the
// library's own code runs inside this call. Null on failure; either way the calling thread's last failure
// is updated.
void* open(const std::filesystem::path& root, const std::filesystem::path& file);

// The address of an exported symbol, or null; null for a null library.
void* symbol(void* library, const char* name);

// A null library is ignored.
void close(void* library);

// The calling thread's last failure text; empty after a successful open.
std::string lastError();

// Whether the last failure looks like a mixed installation: the file is there, but something it needs is
// missing ("cannot open shared object file") or older ("undefined symbol").
bool lastFailureIsAMismatch();

// The last failure as a sentence for the user.
std::string whyItWouldNotOpen();

}  // namespace dynamic

}  // namespace kelvane::container
