/*
 * Decides where the program keeps its configuration, data, cache, state and recordings.
 * ProfileLocator prefers a profile folder named by KELVANE_PROFILE, then folders named in a
 * paths.json beside the executable, which is read only once. Named folders are created owner-only
 * and used only if they then exist. Without either, it falls back to the XDG base folders, or to
 * their usual places under the home directory, each with a kelvane subfolder. One locator, built
 * on first use from the real environment, serves the free functions.
 */
#include "kelvane/core/runtime/paths.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <vector>

#include "kelvane/core/runtime/files.h"

namespace kelvane::core {
namespace {

constexpr const char* kProfileVariable = "KELVANE_PROFILE";
constexpr const char* kAppFolder = "kelvane";

// A missing key or a non-string value gives an empty path, which callers treat as "not chosen".
std::filesystem::path pathAt(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return {};
    return fromUtf8(it->get_ref<const std::string&>());
}

bool isExistingDirectory(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A named directory is made when missing and kept only when it is one.
std::filesystem::path usableDirectory(const std::filesystem::path& named) {
    if (named.empty()) return {};
    makeOwnerOnlyDirectories(named);
    return isExistingDirectory(named) ? named : std::filesystem::path{};
}

std::filesystem::path homeDirectory(const EnvironmentLookup& environment) {
    // HOME wins. Otherwise the password entry of the effective user is used, and "." as a last
    // resort.
    if (auto home = environment("HOME"); home && !home->empty()) return fromUtf8(*home);
    // If 16384 bytes are too small, getpwuid_r fails and the "." fallback applies.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && found->pw_dir[0] != '\0')
        return found->pw_dir;
    return ".";
}

std::filesystem::path baseFolder(const EnvironmentLookup& environment, const char* variable,
                                 const std::filesystem::path& home, const char* underHome) {
    // The XDG base directory rules require absolute paths, so a relative value falls back to the
    // home default. XDG_CONFIG_HOME=/x gives /x/kelvane.
    if (auto value = environment(variable); value && !value->empty()) {
        std::filesystem::path named = fromUtf8(*value);
        if (named.is_absolute()) return named / kAppFolder;
    }
    return home / underHome / kAppFolder;
}

ProfileLocator& processLocator() {
    // Built on first use and shared by every free function below.
    static ProfileLocator locator(processEnvironment(), executableDirectory());
    return locator;
}

}  // namespace

ChosenLocations locationsIn(std::string_view pathsJson) {
    // Parses without exceptions, so malformed text comes back discarded instead of throwing.
    const auto document = nlohmann::json::parse(pathsJson, nullptr, /*allow_exceptions=*/false,
                                                /*ignore_comments=*/false);
    if (document.is_discarded() || !document.is_object()) return {};
    return {pathAt(document, "profile"), pathAt(document, "recordings")};
}

EnvironmentLookup processEnvironment() {
    return [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (value == nullptr) return std::nullopt;
        return std::string(value);
    };
}

UserFolders userFoldersFrom(const EnvironmentLookup& environment) {
    const std::filesystem::path home = homeDirectory(environment);
    return {
        baseFolder(environment, "XDG_CONFIG_HOME", home, ".config"),
        baseFolder(environment, "XDG_DATA_HOME", home, ".local/share"),
        baseFolder(environment, "XDG_CACHE_HOME", home, ".cache"),
        baseFolder(environment, "XDG_STATE_HOME", home, ".local/state"),
    };
}

std::optional<std::filesystem::path> executableDirectory() {
    std::vector<char> buffer(4096);
    for (;;) {
        // readlink adds no terminator and silently cuts a long result. A result that fills the
        // whole buffer may have been cut, so the buffer grows and the call is repeated.
        const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n <= 0) return std::nullopt;
        if (static_cast<std::size_t>(n) < buffer.size()) {
            const std::filesystem::path program(std::string(buffer.data(), static_cast<std::size_t>(n)));
            if (!program.has_parent_path()) return std::nullopt;
            return program.parent_path();
        }
        // The buffer doubles from 4096 to 65536. A result that fills even that gives up.
        if (buffer.size() >= 65536) return std::nullopt;  // cut short even so
        buffer.resize(buffer.size() * 2);
    }
}

std::filesystem::path shippedSoundsDirectory() {
    const auto program = executableDirectory();
    if (!program) return {};
    // "/opt/k/bin" becomes "/opt/k/share/kelvane/sounds".
    return (*program / ".." / "share" / "kelvane" / "sounds").lexically_normal();
}

std::filesystem::path shippedSoundPath(std::string_view name) {
    // Rejects names that could reach outside the sounds folder.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos) return {};
    const std::filesystem::path directory = shippedSoundsDirectory();
    if (directory.empty()) return {};
    std::filesystem::path file = directory / fromUtf8(name);
    std::error_code error;
    // The error_code form reports a failure as false instead of throwing. Links to regular files
    // are accepted.
    if (!std::filesystem::is_regular_file(file, error)) return {};
    return file;
}

ProfileLocator::ProfileLocator(EnvironmentLookup environment,
                               std::optional<std::filesystem::path> programDirectory)
    : environment_(std::move(environment)), programDirectory_(std::move(programDirectory)) {}

const ChosenLocations& ProfileLocator::fileChoice() {
    // Runs once per locator. Later edits to paths.json are not seen until restart.
    std::call_once(fileOnce_, [this] {
        if (!programDirectory_) return;
        std::ifstream file(*programDirectory_ / "paths.json", std::ios::binary);
        if (!file) return;
        const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        const ChosenLocations named = locationsIn(text);
        fileChoice_.profile = usableDirectory(named.profile);
        fileChoice_.recordings = usableDirectory(named.recordings);
    });
    return fileChoice_;
}

ChosenLocations ProfileLocator::chosen() {
    // The variable is read on every call, so a change takes effect. The folder is made again only
    // when the name differs from the cached one, or when the last attempt failed and left the
    // cache empty.
    if (auto variable = environment_(kProfileVariable); variable && !variable->empty()) {
        const std::filesystem::path named = fromUtf8(*variable);
        std::lock_guard lock(environmentMutex_);
        if (named != environmentProfile_) environmentProfile_ = usableDirectory(named);
        // A profile from the variable sets no recordings folder, so recordings go under its data
        // folder. A folder that cannot be made falls through to the file choice.
        if (!environmentProfile_.empty()) return {environmentProfile_, {}};
    }
    return fileChoice();
}

std::filesystem::path ProfileLocator::configDirectory() {
    const auto chosenNow = chosen();
    return chosenNow.profile.empty() ? userFoldersFrom(environment_).config : chosenNow.profile / "config";
}

std::filesystem::path ProfileLocator::dataDirectory() {
    const auto chosenNow = chosen();
    return chosenNow.profile.empty() ? userFoldersFrom(environment_).data : chosenNow.profile / "data";
}

std::filesystem::path ProfileLocator::cacheDirectory() {
    const auto chosenNow = chosen();
    return chosenNow.profile.empty() ? userFoldersFrom(environment_).cache : chosenNow.profile / "cache";
}

std::filesystem::path ProfileLocator::stateDirectory() {
    const auto chosenNow = chosen();
    // Under a profile, state goes in "logs".
    return chosenNow.profile.empty() ? userFoldersFrom(environment_).state : chosenNow.profile / "logs";
}

std::filesystem::path ProfileLocator::recordingsDirectory() {
    const auto chosenNow = chosen();
    // A recordings folder from paths.json overrides the default under the data folder.
    if (!chosenNow.recordings.empty()) return chosenNow.recordings;
    return (chosenNow.profile.empty() ? userFoldersFrom(environment_).data : chosenNow.profile / "data") /
           "recordings";
}

std::filesystem::path configDirectory() {
    return processLocator().configDirectory();
}
std::filesystem::path dataDirectory() {
    return processLocator().dataDirectory();
}
std::filesystem::path cacheDirectory() {
    return processLocator().cacheDirectory();
}
std::filesystem::path stateDirectory() {
    return processLocator().stateDirectory();
}
std::filesystem::path recordingsDirectory() {
    return processLocator().recordingsDirectory();
}

std::filesystem::path fromUtf8(std::string_view text) {
    return std::filesystem::path(std::string(text));
}

std::string readablePath(const std::filesystem::path& path) {
    return path.string();
}

std::string forNarrowFileApi(const std::filesystem::path& path) {
    return path.string();
}

// Clears group, other, set-id and sticky bits, so 0755 becomes 0700 and 0644 becomes 0600. Missing
// paths, files of other users and anything other than a regular file or folder give false.
bool restrictToOwner(const std::filesystem::path& path) {
    struct stat info {};
    if (path.empty() || ::lstat(path.c_str(), &info) != 0) return false;
    if (info.st_uid != ::geteuid()) return false;
    if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) return false;  // links among them
    const mode_t narrowed = info.st_mode & S_IRWXU;
    if ((info.st_mode & 07777) == narrowed) return true;
    if (::fchmodat(AT_FDCWD, path.c_str(), narrowed, AT_SYMLINK_NOFOLLOW) == 0) return true;
    // Without /proc the no-follow form is unsupported; the lstat above has just ruled out a link.
    return (errno == EOPNOTSUPP || errno == ENOSYS) && ::chmod(path.c_str(), narrowed) == 0;
}

}  // namespace kelvane::core
