#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace kelvane::core {

// Where the profile and the recordings live when something names them; empty means not chosen.
struct ChosenLocations {
    std::filesystem::path profile;
    std::filesystem::path recordings;
};

// The locations a "paths.json" text names ("profile", "recordings": non-empty strings). Text that is
// not a JSON object, comments included, names nothing.
ChosenLocations locationsIn(std::string_view pathsJson);

// A variable of the process environment, or nothing when it is unset.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;
EnvironmentLookup processEnvironment();

// The per-user folders of the XDG base directories, each followed by "kelvane". An unset, empty or
// relative XDG variable falls back to the standard place under the home directory.
struct UserFolders {
    std::filesystem::path config;
    std::filesystem::path data;
    std::filesystem::path cache;
    std::filesystem::path state;
};
UserFolders userFoldersFrom(const EnvironmentLookup& environment);

// The folder of the running program (from /proc/self/exe), or nothing.
std::optional<std::filesystem::path> executableDirectory();

// The sounds shipped with the program (core/sounds): "share/kelvane/sounds" beside the program's
// folder, as in the build tree and an installation; empty when the program's folder is unknown.
std::filesystem::path shippedSoundsDirectory();

// One shipped sound by its file name ("recording-notice.wav") in shippedSoundsDirectory(); empty when
// the name is not a plain file name or no regular file of that name is there.
std::filesystem::path shippedSoundPath(std::string_view name);

// Chooses the profile: KELVANE_PROFILE, looked at on every call; else "paths.json" in the program's
// folder, read once; else the per-user folders. A directory that is named explicitly is created
// (new levels owner-only) and dropped when it is not a directory. The process-wide directory
// functions below use one locator over the real environment; tests build their own.
class ProfileLocator {
public:
    ProfileLocator(EnvironmentLookup environment, std::optional<std::filesystem::path> programDirectory);
    ProfileLocator(const ProfileLocator&) = delete;
    ProfileLocator& operator=(const ProfileLocator&) = delete;

    ChosenLocations chosen();
    std::filesystem::path configDirectory();
    std::filesystem::path dataDirectory();
    std::filesystem::path cacheDirectory();
    std::filesystem::path stateDirectory();
    std::filesystem::path recordingsDirectory();

private:
    const ChosenLocations& fileChoice();

    EnvironmentLookup environment_;
    std::optional<std::filesystem::path> programDirectory_;
    std::once_flag fileOnce_;
    ChosenLocations fileChoice_;
    std::mutex environmentMutex_;
    std::filesystem::path environmentProfile_;
};

// The profile's folders, or the per-user ones. None of them is created here.
std::filesystem::path configDirectory();
std::filesystem::path dataDirectory();
std::filesystem::path cacheDirectory();
std::filesystem::path stateDirectory();  // the log file and the sealed credentials live here
std::filesystem::path recordingsDirectory();

// Path names are UTF-8 bytes on this platform, so these convert nothing and never throw.
std::filesystem::path fromUtf8(std::string_view text);
std::string readablePath(const std::filesystem::path& path);
std::string forNarrowFileApi(const std::filesystem::path& path);

// Narrows an existing file (to 0600) or directory (to 0700) to its owner. False for a missing path, a
// symbolic link, something of another user, or a refused change. Files written by the helpers of
// files.h are owner-only from their creation; this only confirms it for them.
bool restrictToOwner(const std::filesystem::path& path);

}  // namespace kelvane::core
