#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/container/host.h"
#include "kelvane/container/manifest.h"
#include "kelvane/container/plugin.h"
#include "kelvane/container/severity.h"

namespace kelvane::container {

// Finds the plugin libraries in one plugins directory, checks each before and after opening it, makes one
// instance of each through its library's entry record and hands it to the host. At the end it lets the
// host's plugins leave, destroys the instances through their libraries and frees the libraries. Not
// synchronised; used from one thread at a time.
class Loader {
public:
    // Which check refused a plugin.
    enum Kind : std::uint32_t {
        noManifest = 1,       // the sub-directory has no readable manifest.json
        badManifest = 2,      // the manifest was not accepted
        wouldNotOpen = 3,     // the library is not trusted, or would not load
        noEntry = 4,          // no entry point, or it answered with nothing
        otherInterface = 5,   // the entry record's interface version is not ours
        otherBuild = 6,       // the build keys differ
        notTheSame = 7,       // the entry record's manifest is missing or not the manifest.json's plugin
        incompleteEntry = 8,  // no create or destroy, or create made nothing
        hostRefused = 9,      // the host would not add it
    };

    struct Refusal {
        std::uint32_t kind = 0;
        std::string id{};               // empty when no manifest could be read
        std::filesystem::path where{};  // the sub-directory for kinds 1 and 2, else the library
        std::string reason{};           // shown after the id and ": "
    };

    struct Report {
        std::vector<std::string> loaded{};  // in loading order
        std::vector<std::string> off{};     // turned off by the settings; their libraries were not opened
        std::vector<Refusal> refused{};     // in the order met
    };

    // Loads from the installation's plugins directory (installedPluginsDirectory).
    explicit Loader(LogFunction log);
    // Loads from `directory` instead; for tests.
    Loader(LogFunction log, std::filesystem::path directory);
    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;
    // Unloads; the host must still exist.
    ~Loader();

    const std::filesystem::path& directory() const { return directory_; }

    // Opens every plugin in the directory whose id is not in `disabled`, and adds each plugin whose manifest
    // was read to the host, with its instance when it has one. Logs each refusal and a summary.
    Report load(Host& host, const std::vector<std::string>& disabled);

    // Opens one plugin from the sub-directory named after `id` while the program runs. Empty when it is
    // loaded now or was already; otherwise why not. Starting it is the caller's next step (Host::activate).
    std::string open(std::string_view id, Host& host);

    bool isOpen(std::string_view id) const;

    // Lets the host's plugins leave, then destroys the instances and frees the libraries, newest first.
    void unload();

private:
    struct Opened {
        std::string id;
        void* library = nullptr;
        IPlugin* instance = nullptr;
        void (*destroy)(IPlugin*) = nullptr;
    };

    struct Made {
        void* library = nullptr;
        IPlugin* instance = nullptr;
        void (*destroy)(IPlugin*) = nullptr;
    };

    Made make(const std::filesystem::path& directory, const Manifest& manifest, Refusal& refusal) const;
    void write(Severity severity, std::string_view message) const;

    LogFunction log_;
    std::filesystem::path directory_;
    std::vector<Opened> opened_;
    Host* host_ = nullptr;
};

}  // namespace kelvane::container
