/*
 * Opens plugin libraries with dlopen, but only after the directory and file checks of
 * whyNotTrusted pass, and keeps the outcome of the last open for each thread. open records one of
 * three results: the trust refusal, the failure to resolve the path, or the loader's own message.
 * lastError, lastFailureIsAMismatch and whyItWouldNotOpen only read that record, so they describe
 * the last open made on the calling thread.
 */
#include "kelvane/container/dynamic.h"

#include <system_error>

#include <dlfcn.h>

#include "kelvane/container/plugin_directory.h"

namespace kelvane::container {

namespace fs = std::filesystem;

namespace {

// Kept per thread so opens on different threads do not overwrite each other's message; mismatch is
// set only after the loader itself refused the file.
struct LastFailure {
    std::string text = "nothing has been opened yet";
    bool mismatch = false;
};

LastFailure& lastFailure() {
    thread_local LastFailure failure;
    return failure;
}

// A missing shared object or an undefined symbol while the plugin file itself exists means the
// plugin was found but something it links against does not fit it.
bool looksLikeAMixedInstallation(std::string_view text, const fs::path& file) {
    if (text.find("cannot open shared object file") == std::string_view::npos &&
        text.find("undefined symbol") == std::string_view::npos)
        return false;
    std::error_code error;
    const auto status = fs::status(file, error);
    return !error && fs::exists(status);
}

}  // namespace

std::string libraryFileName(std::string_view id) {
    return "kelvane_plugin_" + std::string(id) + ".so";
}

namespace dynamic {

void* open(const fs::path& root, const fs::path& file) {
    LastFailure& failure = lastFailure();
    if (auto why = whyNotTrusted(root, file); !why.empty()) {
        failure = {std::move(why), false};
        return nullptr;
    }
    // The path that was checked is the one opened: links resolved, inside the root.
    std::error_code error;
    const fs::path real = fs::canonical(file, error);
    if (error) {
        failure = {"its library " + file.string() + " cannot be examined: " + error.message(), false};
        return nullptr;
    }
    ::dlerror();
    // RTLD_NOW binds every symbol now, so an undefined symbol fails the open here rather than
    // during a later call; RTLD_LOCAL keeps this library's symbols from serving libraries opened
    // afterwards.
    void* library = ::dlopen(real.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library) {
        // A successful open leaves empty text, so lastError is empty after it.
        failure = {{}, false};
        return library;
    }
    const char* text = ::dlerror();
    failure.text = text && *text ? text : "the library would not load";
    failure.mismatch = looksLikeAMixedInstallation(failure.text, real);
    return nullptr;
}

void* symbol(void* library, const char* name) {
    if (!library || !name) return nullptr;
    return ::dlsym(library, name);
}

void close(void* library) {
    if (library) ::dlclose(library);
}

std::string lastError() {
    return lastFailure().text;
}

bool lastFailureIsAMismatch() {
    return lastFailure().mismatch;
}

std::string whyItWouldNotOpen() {
    const LastFailure& failure = lastFailure();
    if (!failure.mismatch) return failure.text;
    std::string text = failure.text;
    while (!text.empty() && (text.back() == '.' || text.back() == ' ')) text.pop_back();
    return text +
           ". The libraries of this installation are not all from one build, which is what an update that "
           "did "
           "not finish leaves behind — installing this version again is what puts it right";
}

}  // namespace dynamic

}  // namespace kelvane::container
