/*
 * Loads plugin libraries from a plugins directory and hands their instances to a Host. load scans
 * each subdirectory in name order and reads its manifest.json. A plugin is then recorded as off,
 * refused with a reason, or built through make and added to the host. make opens the library,
 * checks its entry point, interface version, build key and that its own manifest agrees with the
 * one on disk, and only then creates an instance. Each accepted library is kept in opened_ with
 * its destroy function; unload, also run by the destructor, tells the host to leave and then
 * destroys instances and closes libraries newest first.
 */
#include "kelvane/container/loader.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "kelvane/container/build_key.h"
#include "kelvane/container/dynamic.h"
#include "kelvane/container/plugin_directory.h"
#include "private_file.h"

namespace kelvane::container {

namespace fs = std::filesystem;

namespace {

// Both load and open read this file from a plugin's directory before any library in it is touched.
constexpr char kManifestFile[] = "manifest.json";

}  // namespace

// The default directory comes from the running program's location and may be empty, in which case
// load finds nothing.
Loader::Loader(LogFunction log) : Loader(std::move(log), installedPluginsDirectory()) {}

Loader::Loader(LogFunction log, fs::path directory)
    : log_(std::move(log)), directory_(std::move(directory)) {}

// Every instance still held is destroyed and its library closed when the loader goes away.
Loader::~Loader() {
    unload();
}

// On success the returned Made carries library, instance and destroy function, and ownership
// passes to the caller, who must destroy the instance before closing the library; on any refusal
// it fills refusal and returns an empty Made whose null instance callers test.
Loader::Made Loader::make(const fs::path& directory, const Manifest& manifest, Refusal& refusal) const {
    const fs::path file = directory / libraryFileName(manifest.id);
    void* library = nullptr;
    // Every failure below returns through this; library is captured by reference, so a refusal
    // after the open also closes the handle assigned on the next step.
    const auto refuse = [&](std::uint32_t kind, std::string reason) {
        refusal = Refusal{kind, manifest.id, file, std::move(reason)};
        dynamic::close(library);
        return Made{};
    };

    library = dynamic::open(directory_, file);
    if (!library) return refuse(wouldNotOpen, dynamic::whyItWouldNotOpen());

    const auto entryPoint =
        reinterpret_cast<PluginEntryFunction>(dynamic::symbol(library, kPluginEntrySymbol));
    if (!entryPoint)
        return refuse(noEntry, std::string("it has no ") + kPluginEntrySymbol +
                                   ", so it is a library this container did not build as a plugin");
    const PluginEntry* entry = entryPoint();
    if (!entry) return refuse(noEntry, "its entry point answered with nothing");

    // The versions must match exactly; a library built for interface 3 in a container at 4 is
    // refused with both numbers in the reason.
    if (entry->interfaceVersion != kPluginInterfaceVersion)
        return refuse(otherInterface, "it was built against version " +
                                          std::to_string(entry->interfaceVersion) +
                                          " of the plugin interface and this phone is version " +
                                          std::to_string(kPluginInterfaceVersion));

    // A null buildKey is handed over as an empty string so parseBuildKey never gets null; any
    // non-empty text from mismatch becomes the refusal reason.
    if (auto why = mismatch(thisBuild(), parseBuildKey(entry->buildKey ? entry->buildKey : "")); !why.empty())
        return refuse(otherBuild, std::move(why));

    // The library's own functions may throw; a plugin that does is refused, never the program's end.
    const char* text = nullptr;
    try {
        text = entry->manifest ? entry->manifest() : nullptr;
    } catch (...) {
        text = nullptr;
    }
    Manifest described;
    // Only id and version are compared; the library's manifest may differ from the file on disk in
    // every other field.
    if (!text || parseManifest(text, described) != ManifestProblem::none || described.id != manifest.id ||
        described.version != manifest.version)
        return refuse(notTheSame,
                      "the library and the manifest.json beside it do not describe the same plugin");

    // Both are needed before anything is created: create now, destroy at unload or when the host
    // turns the instance away.
    if (!entry->create || !entry->destroy) return refuse(incompleteEntry, "its entry point is incomplete");
    IPlugin* instance = nullptr;
    try {
        instance = entry->create();
    } catch (...) {
        instance = nullptr;
    }
    if (!instance) return refuse(incompleteEntry, "it would not make an instance");

    return Made{library, instance, entry->destroy};
}

// A missing or non-directory plugins root gives an empty report and writes nothing to the log.
Loader::Report Loader::load(Host& host, const std::vector<std::string>& disabled) {
    Report report;
    std::error_code error;
    if (directory_.empty() || !fs::is_directory(directory_, error)) return report;

    std::vector<fs::path> directories;
    // When the root itself fails the trust check, no manifest under it is read: one refusal names
    // the root and directories stays empty.
    if (auto why = whyDirectoryNotTrusted(directory_); !why.empty()) {
        // Whoever could change it may have put anything there, manifests included.
        report.refused.push_back(Refusal{wouldNotOpen, {}, directory_, std::move(why)});
    } else {
        fs::directory_iterator it(directory_, error);
        // Iteration stops at the first error; an entry whose kind cannot be read is skipped rather
        // than ending the scan.
        for (; !error && it != fs::directory_iterator(); it.increment(error)) {
            std::error_code kindError;
            if (it->is_directory(kindError)) directories.push_back(it->path());
        }
        // The warning is written only when some subdirectories were found; an error with nothing
        // read stays silent.
        if (error && !directories.empty())
            write(Severity::warning,
                  directory_.filename().string() +
                      ": the plugins directory could not be read to its end: " + error.message());
    }
    // Sorting by name makes the load order independent of how the filesystem lists entries:
    // "audio" is always tried before "video".
    std::sort(directories.begin(), directories.end(), [](const fs::path& a, const fs::path& b) {
        return a.filename().native() < b.filename().native();
    });

    for (const auto& directory : directories) {
        const auto text = readWholeFile(directory / kManifestFile);
        if (!text) {
            report.refused.push_back(Refusal{noManifest, {}, directory, "there is no manifest.json in it"});
            continue;
        }
        Manifest manifest;
        if (const auto problem = parseManifest(*text, manifest); problem != ManifestProblem::none) {
            report.refused.push_back(
                Refusal{badManifest,
                        {},
                        directory,
                        "its manifest is not one this build accepts: " + std::string(toString(problem))});
            continue;
        }
        // A disabled plugin is still added, with no instance, so the host knows of it; its library
        // is never opened.
        if (std::find(disabled.begin(), disabled.end(), manifest.id) != disabled.end()) {
            report.off.push_back(manifest.id);
            host.add(std::move(manifest), nullptr);
            host_ = &host;
            continue;
        }
        // A refused plugin is also added without an instance, which lets open later attach one to
        // the same entry.
        Refusal refusal;
        const Made made = make(directory, manifest, refusal);
        if (!made.instance) {
            report.refused.push_back(std::move(refusal));
            host.add(std::move(manifest), nullptr);
            host_ = &host;
            continue;
        }
        // The id is copied because the manifest is moved into host.add on the next line.
        const std::string id = manifest.id;
        // If the host turns the plugin away, nothing else holds the instance or library, so both
        // are released here.
        if (const auto problem = host.add(std::move(manifest), made.instance); problem != AddProblem::none) {
            made.destroy(made.instance);
            dynamic::close(made.library);
            report.refused.push_back(
                Refusal{hostRefused, id, directory / libraryFileName(id), std::string(toString(problem))});
            continue;
        }
        host_ = &host;
        // Recorded in opening order, which unload walks backwards.
        opened_.push_back(Opened{id, made.library, made.instance, made.destroy});
        report.loaded.push_back(id);
    }

    // Refusals from the trust check or a bad manifest have no id, so the directory's name stands
    // in for it in the warning.
    for (const auto& refusal : report.refused)
        write(Severity::warning,
              (refusal.id.empty() ? refusal.where.filename().string() : refusal.id) + ": " + refusal.reason);
    write(Severity::info, "plugins on disk: " + std::to_string(report.loaded.size()) + " loaded, " +
                              std::to_string(report.off.size()) + " off, " +
                              std::to_string(report.refused.size()) + " refused");
    return report;
}

// Returns an empty string when the plugin is open afterwards, or the reason it is not.
std::string Loader::open(std::string_view id, Host& host) {
    // The id becomes a path below; nothing but a valid id may.
    if (!isValidPluginId(id)) return "that is not a valid plugin id";
    // A plugin already open counts as success and is not loaded twice.
    if (isOpen(id)) return {};

    const fs::path directory = directory_ / id;
    const auto text = readWholeFile(directory / kManifestFile);
    if (!text) return "there is no manifest.json in " + directory.filename().string();
    Manifest manifest;
    if (const auto problem = parseManifest(*text, manifest); problem != ManifestProblem::none)
        return "its manifest is not one this build accepts: " + std::string(toString(problem));
    // The directory name and the manifest id must agree, so no directory can supply a different
    // plugin under the requested id.
    if (manifest.id != id) return "the manifest in that directory is another plugin's";

    Refusal refusal;
    const Made made = make(directory, manifest, refusal);
    if (!made.instance) {
        write(Severity::warning, std::string(id) + ": " + refusal.reason);
        return refusal.reason;
    }
    // An entry left without an instance by load takes this one; otherwise a new entry is added,
    // and if that fails the instance and library are released.
    if (!host.attach(id, made.instance)) {
        if (const auto problem = host.add(manifest, made.instance); problem != AddProblem::none) {
            made.destroy(made.instance);
            dynamic::close(made.library);
            return std::string(toString(problem));
        }
    }
    host_ = &host;
    opened_.push_back(Opened{std::string(id), made.library, made.instance, made.destroy});
    write(Severity::info, std::string(id) + ": opened");
    return {};
}

bool Loader::isOpen(std::string_view id) const {
    return std::any_of(opened_.begin(), opened_.end(), [&](const Opened& opened) { return opened.id == id; });
}

// The host leaves first, while every instance is still alive; then instances are destroyed newest
// first, each before its library is closed.
void Loader::unload() {
    if (host_) host_->leave();
    while (!opened_.empty()) {
        const Opened& last = opened_.back();
        if (last.instance && last.destroy) last.destroy(last.instance);
        dynamic::close(last.library);
        opened_.pop_back();
    }
    host_ = nullptr;
}

// Every message carries the "plugins" source; with no log function set, messages are dropped.
void Loader::write(Severity severity, std::string_view message) const {
    if (log_) log_(severity, "plugins", message);
}

}  // namespace kelvane::container
