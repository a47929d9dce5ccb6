/*
 * Installs an update that is already downloaded and checked, either by handing the file to an
 * installer function or by copying it over the running image. apply takes a snapshot of the ready
 * file, the installer and the package under stateLock_, checks the channel's delivery, and checks
 * the digest again before anything runs. On success it clears the record of the ready file.
 * runInstaller is the default installer: it spawns the file from its own folder with silent
 * switches and reaps the child on a detached thread, without waiting for it.
 */
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>
#include <thread>

#include "kelvane/core/services/update_service.h"
#include "services/update_support.h"

// The process environment, passed unchanged to the spawned installer.
extern char** environ;

namespace kelvane::core {

// Returns true once the installer has started or the image has been replaced; on false, why says
// which step refused. It needs state ready, a file and a ready package, all of which a successful
// download sets together.
bool UpdateService::apply(std::string& why) {
    why.clear();
    std::filesystem::path file;
    Installer installer;
    ReleasePackage package;
    {
        std::lock_guard lock(stateLock_);
        if (current_.state != UpdateState::ready || current_.file.empty() || !readyPackage_) {
            why = "there is nothing downloaded to install";
            return false;
        }
        // Copied under the lock, so the installer and the copy run without holding stateLock_.
        file = current_.file;
        installer = installFunction_;
        package = *readyPackage_;
    }
    // Only installer deliveries, or AppImage deliveries with a known image path, can install;
    // every other delivery is refused before the file is looked at.
    const bool installs = channel_.delivery == Delivery::installer;
    const bool replacesImage = channel_.delivery == Delivery::appimage && !channel_.image.empty();
    if (!installs && !replacesImage) {
        why = "this kind of installation is replaced by its package manager";
        return false;
    }
    if (installs && !installer) {
        why = "there is no way to start an installer on this build";
        return false;
    }
    // The file lay in the cache since it was checked; nothing runs or replaces the program unchecked.
    if (!matchesDigest(file, package.sha256)) {
        // A mismatching file is deleted and the ready record cleared, so a later apply reports
        // nothing to install.
        forgetFile(file);
        why = "the download does not match the digest the manifest signed";
        return false;
    }
    if (installs) {
        // An installer's own reason is kept; a generic one is given only when it sets none.
        if (!installer(file, why)) {
            if (why.empty()) why = "the installer would not start";
            return false;
        }
        std::lock_guard lock(stateLock_);
        // Only the record is cleared; the file stays where the installer was started from.
        current_.file.clear();
        readyPackage_.reset();
        return true;
    }
    if (!replaceImageWith(file, channel_.image, why)) return false;
    // Once the image has been replaced, the downloaded copy is no longer needed.
    forgetFile(file);
    return true;
}

// Removal errors are ignored. The record is cleared only when it still names this file, so a later
// download that is already ready is not forgotten.
void UpdateService::forgetFile(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    std::lock_guard lock(stateLock_);
    if (current_.file == file) {
        current_.file.clear();
        readyPackage_.reset();
    }
}

bool runInstaller(const std::filesystem::path& file, std::string& why) {
    why.clear();
    struct stat info {};
    // Fails early with a plain reason when the file has gone from the cache.
    if (::stat(file.c_str(), &info) != 0) {
        why = "the downloaded installer is no longer there";
        return false;
    }
    // Absolute, since the child changes into the file's folder before it starts the file.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::absolute(file, error);
    if (error) {
        why = "the installer would not start: " + error.message();
        return false;
    }
    // Switches passed to the installer. argv points into these strings, so they must outlive the
    // posix_spawn call.
    std::string arguments[] = {program.string(), "/SILENT", "/CLOSEAPPLICATIONS", "/NORESTART", "/RELAUNCH=1"};
    // One extra slot, zero-filled, ends argv with the null pointer that posix_spawn needs.
    char* argv[std::size(arguments) + 1] = {};
    for (std::size_t i = 0; i < std::size(arguments); ++i) argv[i] = arguments[i].data();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both file actions are non-portable _np extensions from the C library.
    posix_spawn_file_actions_addchdir_np(&actions, program.parent_path().c_str());
    // The installer inherits none of our descriptors but the standard three.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    pid_t child = -1;
    // posix_spawn returns an error number instead of setting errno, so that number is what gets
    // turned into text.
    const int failed = ::posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        why = "the installer would not start: " + std::error_code(failed, std::generic_category()).message();
        return false;
    }
    // Not waited for, but collected when it ends so no zombie stays behind.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace kelvane::core
