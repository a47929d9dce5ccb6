#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/container/manifest.h"

namespace kelvane::container {

class IPlugin;

enum class LoadState {
    waiting = 0,   // added, not yet resolved
    ready = 1,     // everything it requires is there
    disabled = 2,  // turned off by the user or the settings
    blocked = 3,   // a requirement is missing, of a wrong version, or not usable
    cycle = 4,     // part of a cycle of requirements and suggestions
    failed = 5,    // it had no code, or its initialize or ready failed
};

// "waiting", "ready", ...; "unknown" for any other value.
std::string_view toString(LoadState state);

enum class AddProblem { none = 0, badManifest = 1, duplicateId = 2, alreadyStarted = 3 };

// "none", "bad manifest", "duplicate id", "the container has already started"; "unknown" otherwise.
std::string_view toString(AddProblem problem);

// One plugin the host knows.
struct Entry {
    Manifest manifest{};
    IPlugin* instance = nullptr;  // not owned; null for a plugin known only by its manifest
    LoadState state = LoadState::waiting;
    std::string why{};                    // explains any state but a plain waiting or ready
    std::vector<std::string> blockers{};  // the requirement that blocks it, at most one
};

// Every plugin the host knows, its state, and the order in which the ready ones start. Written only by the
// host, on its thread; not synchronised, never logs, never calls a plugin.
class PluginRegistry {
public:
    AddProblem add(Manifest manifest, IPlugin* instance);
    // Gives an instance to a plugin added without one.
    bool attach(std::string_view id, IPlugin* instance);

    Entry* find(std::string_view id);
    const Entry* find(std::string_view id) const;
    std::span<const Entry> entries() const { return entries_; }
    std::span<const std::string> order() const { return order_; }

    // False for an unknown id or a plugin whose manifest says required.
    bool disable(std::string_view id);
    // False unless the plugin is disabled; it then waits for the next resolve.
    bool enable(std::string_view id);
    // Fails the plugin and blocks everything that requires it, directly or through others.
    void markFailed(std::string_view id, std::string why);

    // Decides from the manifests which plugins can run, and the order they start in: each after the ready
    // plugins it requires or suggests, ties broken by the order they were added.
    void resolve();

    // Whether every requirement has an entry that is ready and of a version the requirement allows.
    bool requirementsReady(std::string_view id) const;
    // Every plugin that requires this one, directly or through others, sorted.
    std::vector<std::string> dependentsOf(std::string_view id) const;
    // Every plugin this one requires, directly or through others, each after its own requirements.
    std::vector<std::string> requirementsOf(std::string_view id) const;
    // The ready plugins that suggest this one, sorted.
    std::vector<std::string> suggestersOf(std::string_view id) const;

private:
    void findCycles();
    void blockUnmetRequirements();
    void buildOrder();
    void blockDependentsOf(std::string_view id);

    std::vector<Entry> entries_;
    std::vector<std::string> order_;
};

}  // namespace kelvane::container
