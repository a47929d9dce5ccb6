/*
 * Keeps the plugin entries, each holding a manifest, an optional instance, a load state, a reason
 * and blockers, and works out which plugins can start and in what order. add and attach fill the
 * list, and disable and enable switch plugins off and back to waiting. resolve resets every entry
 * that is not disabled, marks cycles through requires and suggests, blocks entries whose
 * requirements are missing, out of range or unusable, promotes the rest to ready and builds
 * order_. markFailed and the query methods work on that resolved state, so resolve must run first.
 */
#include "kelvane/container/plugin_registry.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace kelvane::container {

namespace {

bool pluginRegistryNames(const std::vector<Dependency>& list, std::string_view id) {
    return std::any_of(list.begin(), list.end(), [&](const Dependency& d) { return d.id == id; });
}

// Waiting and ready do not stop a dependent; every other state listed here does.
bool unusable(LoadState state) {
    return state == LoadState::disabled || state == LoadState::blocked || state == LoadState::cycle ||
           state == LoadState::failed;
}

}  // namespace

std::string_view toString(LoadState state) {
    switch (state) {
        case LoadState::waiting:
            return "waiting";
        case LoadState::ready:
            return "ready";
        case LoadState::disabled:
            return "disabled";
        case LoadState::blocked:
            return "blocked";
        case LoadState::cycle:
            return "cycle";
        case LoadState::failed:
            return "failed";
    }
    return "unknown";
}

std::string_view toString(AddProblem problem) {
    switch (problem) {
        case AddProblem::none:
            return "none";
        case AddProblem::badManifest:
            return "bad manifest";
        case AddProblem::duplicateId:
            return "duplicate id";
        case AddProblem::alreadyStarted:
            return "the container has already started";
    }
    return "unknown";
}

// Ids stay unique and entries keep insertion order, which settles ties in order_; the instance may
// be null and attached later.
AddProblem PluginRegistry::add(Manifest manifest, IPlugin* instance) {
    if (!isValidPluginId(manifest.id)) return AddProblem::badManifest;
    if (find(manifest.id)) return AddProblem::duplicateId;
    entries_.push_back(Entry{std::move(manifest), instance, LoadState::waiting, {}, {}});
    return AddProblem::none;
}

// Only fills an empty slot: an unknown id, a null instance or an entry that already has one all
// give false.
bool PluginRegistry::attach(std::string_view id, IPlugin* instance) {
    Entry* entry = find(id);
    if (!entry || !instance || entry->instance) return false;
    entry->instance = instance;
    return true;
}

Entry* PluginRegistry::find(std::string_view id) {
    for (auto& entry : entries_)
        if (entry.manifest.id == id) return &entry;
    return nullptr;
}

const Entry* PluginRegistry::find(std::string_view id) const {
    for (const auto& entry : entries_)
        if (entry.manifest.id == id) return &entry;
    return nullptr;
}

// A plugin whose manifest marks it required cannot be disabled; disabling leaves any instance in
// place.
bool PluginRegistry::disable(std::string_view id) {
    Entry* entry = find(id);
    if (!entry || entry->manifest.required) return false;
    entry->state = LoadState::disabled;
    return true;
}

// Only a disabled entry changes; it becomes ready again only after the next resolve.
bool PluginRegistry::enable(std::string_view id) {
    Entry* entry = find(id);
    if (!entry || entry->state != LoadState::disabled) return false;
    entry->state = LoadState::waiting;
    entry->why.clear();
    entry->blockers.clear();
    return true;
}

// An unknown id is ignored; everything that requires the failed plugin, directly or not, is then
// blocked.
void PluginRegistry::markFailed(std::string_view id, std::string why) {
    Entry* entry = find(id);
    if (!entry) return;
    entry->state = LoadState::failed;
    entry->why = std::move(why);
    blockDependentsOf(entry->manifest.id);
}

// Only requires count, not suggests; blockers accumulate here, whereas blockUnmetRequirements
// replaces them. A blocked entry is no longer waiting or ready, so the recursion never revisits it
// even when requirements loop.
void PluginRegistry::blockDependentsOf(std::string_view id) {
    for (auto& entry : entries_) {
        if (entry.state != LoadState::waiting && entry.state != LoadState::ready) continue;
        if (!pluginRegistryNames(entry.manifest.requires_, id)) continue;
        entry.state = LoadState::blocked;
        entry.blockers.emplace_back(id);
        entry.why = "requires " + std::string(id) + ", which failed";
        blockDependentsOf(entry.manifest.id);
    }
}

// The order matters: cycles first, so cycle members count as unusable when requirements are
// checked; blocking before promotion, so only survivors become ready; the start order last.
void PluginRegistry::resolve() {
    order_.clear();
    for (auto& entry : entries_) {
        if (entry.state == LoadState::disabled) continue;
        entry.state = LoadState::waiting;
        entry.why.clear();
        entry.blockers.clear();
    }
    findCycles();
    blockUnmetRequirements();
    for (auto& entry : entries_)
        if (entry.state == LoadState::waiting) entry.state = LoadState::ready;
    buildOrder();
}

void PluginRegistry::findCycles() {
    // Depth-first search; reaching an entry still onPath means the path has looped back.
    enum class Mark { onPath, finished };
    std::unordered_map<std::string, Mark> marks;
    std::vector<std::string> path;

    std::function<void(Entry&)> visit = [&](Entry& entry) {
        marks[entry.manifest.id] = Mark::onPath;
        path.push_back(entry.manifest.id);
        for (const auto* list : {&entry.manifest.requires_, &entry.manifest.suggests}) {
            for (const auto& dependency : *list) {
                Entry* other = find(dependency.id);
                // Missing or disabled dependencies cannot close a cycle.
                if (!other || other->state == LoadState::disabled) continue;
                const auto mark = marks.find(other->manifest.id);
                if (mark == marks.end()) {
                    visit(*other);
                } else if (mark->second == Mark::onPath) {
                    const auto start = std::find(path.begin(), path.end(), other->manifest.id);
                    std::string text;
                    for (auto it = start; it != path.end(); ++it) text += *it + " → ";
                    text += *start;
                    for (auto it = start; it != path.end(); ++it) {
                        Entry* member = find(*it);
                        if (member->state == LoadState::disabled) continue;
                        member->state = LoadState::cycle;
                        member->why = "part of a dependency cycle: " + text;
                    }
                }
            }
        }
        path.pop_back();
        marks[entry.manifest.id] = Mark::finished;
    };

    for (auto& entry : entries_)
        if (entry.state != LoadState::disabled && !marks.contains(entry.manifest.id)) visit(entry);
}

void PluginRegistry::blockUnmetRequirements() {
    // Passes repeat until one blocks nothing, because blocking one entry can make another's
    // requirement unusable: with c listed before b, c requiring b and b requiring a missing a, the
    // first pass blocks only b and the second blocks c.
    for (bool blockedSome = true; blockedSome;) {
        blockedSome = false;
        for (auto& entry : entries_) {
            // Only the first failing requirement is recorded, and blockers is reset to that one
            // id.
            if (entry.state != LoadState::waiting) continue;
            for (const auto& requirement : entry.manifest.requires_) {
                const Entry* required = find(requirement.id);
                std::optional<std::string> why;
                if (!required)
                    why = "requires " + requirement.id + ", which is not installed";
                else if (!requirement.range.allows(required->manifest.version))
                    why = "requires " + requirement.id + " " + toString(requirement.range) +
                          ", and this is " + toString(required->manifest.version);
                else if (unusable(required->state))
                    why =
                        "requires " + requirement.id + ", which is " + std::string(toString(required->state));
                if (!why) continue;
                entry.state = LoadState::blocked;
                entry.why = std::move(*why);
                entry.blockers = {requirement.id};
                blockedSome = true;
                break;
            }
        }
    }
}

void PluginRegistry::buildOrder() {
    std::unordered_set<std::string> placed;
    // An entry waits while any ready plugin it requires or suggests is still unplaced; plugins
    // that are not ready do not hold it back.
    const auto waitsFor = [&](const Entry& entry) {
        for (const auto* list : {&entry.manifest.requires_, &entry.manifest.suggests})
            for (const auto& dependency : *list) {
                const Entry* other = find(dependency.id);
                if (other && other->state == LoadState::ready && !placed.contains(dependency.id)) return true;
            }
        return false;
    };
    // Each pass places, in list order, every ready entry with nothing left to wait for, and passes
    // repeat until one places nothing.
    for (bool placedSome = true; placedSome;) {
        placedSome = false;
        for (const auto& entry : entries_) {
            if (entry.state != LoadState::ready || placed.contains(entry.manifest.id) || waitsFor(entry))
                continue;
            placed.insert(entry.manifest.id);
            order_.push_back(entry.manifest.id);
            placedSome = true;
        }
    }
}

// Checked at call time: each requirement must exist, be ready and still fall inside its range.
bool PluginRegistry::requirementsReady(std::string_view id) const {
    const Entry* entry = find(id);
    if (!entry) return false;
    for (const auto& requirement : entry->manifest.requires_) {
        const Entry* required = find(requirement.id);
        if (!required || required->state != LoadState::ready ||
            !requirement.range.allows(required->manifest.version))
            return false;
    }
    return true;
}

// Collects transitive dependents through requires only, without id itself, sorted: if b requires a
// and c requires b, dependentsOf(a) is [b, c].
std::vector<std::string> PluginRegistry::dependentsOf(std::string_view id) const {
    std::vector<std::string> collected;
    std::vector<std::string> stack{std::string(id)};
    while (!stack.empty()) {
        const std::string popped = std::move(stack.back());
        stack.pop_back();
        for (const auto& entry : entries_) {
            const auto& other = entry.manifest.id;
            if (other == id || std::find(collected.begin(), collected.end(), other) != collected.end())
                continue;
            if (!pluginRegistryNames(entry.manifest.requires_, popped)) continue;
            collected.push_back(other);
            stack.push_back(other);
        }
    }
    std::sort(collected.begin(), collected.end());
    return collected;
}

// Requirements are added after their own requirements, so with c requiring b and b requiring a,
// requirementsOf(c) is [a, b]; ids not in the registry are skipped and the result is not sorted.
std::vector<std::string> PluginRegistry::requirementsOf(std::string_view id) const {
    std::vector<std::string> collected;
    std::vector<std::string> path{std::string(id)};
    const auto contains = [](const std::vector<std::string>& list, const std::string& wanted) {
        return std::find(list.begin(), list.end(), wanted) != list.end();
    };
    // A plugin already on the path is passed over, so requirements that form a cycle end the walk.
    std::function<void(const Entry&)> walk = [&](const Entry& entry) {
        for (const auto& requirement : entry.manifest.requires_) {
            if (contains(collected, requirement.id) || contains(path, requirement.id)) continue;
            const Entry* required = find(requirement.id);
            if (!required) continue;
            path.push_back(requirement.id);
            walk(*required);
            path.pop_back();
            collected.push_back(requirement.id);
        }
    };
    if (const Entry* entry = find(id)) walk(*entry);
    return collected;
}

// Only ready entries count, and the result is sorted.
std::vector<std::string> PluginRegistry::suggestersOf(std::string_view id) const {
    std::vector<std::string> suggesters;
    for (const auto& entry : entries_)
        if (entry.manifest.id != id && entry.state == LoadState::ready && pluginRegistryNames(entry.manifest.suggests, id))
            suggesters.push_back(entry.manifest.id);
    std::sort(suggesters.begin(), suggesters.end());
    return suggesters;
}

}  // namespace kelvane::container
