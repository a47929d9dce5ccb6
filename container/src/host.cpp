/*
 * Runs the plugins a PluginRegistry resolves. start applies the saved disabled list, resolves,
 * initialises each ready plugin in start order, then calls ready on the ones that initialised, and
 * logs a line per plugin. started_ and contexts_ are parallel vectors, index for index; stopAt
 * removes from both and positionOf finds a plugin's index. activate and deactivate switch single
 * plugins on a running host, and leave, also run by the destructor, calls leaving in reverse start
 * order and withdraws each plugin's services.
 */
#include "kelvane/container/host.h"

#include <algorithm>
#include <utility>

namespace kelvane::container {

namespace {

std::string orDefault(std::string text, std::string_view fallback) {
    return text.empty() ? std::string(fallback) : std::move(text);
}

bool names(const std::vector<Dependency>& list, std::string_view id) {
    return std::any_of(list.begin(), list.end(), [&](const Dependency& d) { return d.id == id; });
}

}  // namespace

Host::Host(LogFunction log) : log_(std::move(log)) {}

// Older documents are adopted before the load so that load can read them; a failed load is only
// recorded in settingsStatus_ and construction goes on.
Host::Host(LogFunction log, std::filesystem::path settingsFile, ProtectFunction protect, std::string owner)
    : log_(std::move(log)),
      settings_(std::make_unique<Settings>(std::move(settingsFile), std::move(protect))) {
    if (!owner.empty()) settings_->adoptOlderDocumentsAs(std::move(owner));
    settingsStatus_ = settings_->load();
}

Host::~Host() {
    leave();
}

AddProblem Host::add(Manifest manifest, IPlugin* instance) {
    return registry_.add(std::move(manifest), instance);
}

bool Host::attach(std::string_view id, IPlugin* instance) {
    return registry_.attach(id, instance);
}

// Refused once start has run; a running plugin is switched off through deactivate instead.
bool Host::disable(std::string_view id) {
    if (hasStarted_) return false;
    return registry_.disable(id);
}

// settings_ is null for a host made without a settings file, so its contexts then receive a null
// settings pointer.
std::unique_ptr<PluginContext> Host::makeContext(const Entry& entry) {
    return std::make_unique<PluginContext>(entry.manifest, bus_, services_, settings_.get());
}

std::ptrdiff_t Host::positionOf(std::string_view id) const {
    const auto found = std::find(started_.begin(), started_.end(), id);
    return found == started_.end() ? -1 : found - started_.begin();
}

// The position must be valid for both vectors, as positionOf returns for a started plugin.
void Host::stopAt(std::size_t position) {
    contexts_.erase(contexts_.begin() + static_cast<std::ptrdiff_t>(position));
    started_.erase(started_.begin() + static_cast<std::ptrdiff_t>(position));
}

Host::StartReport Host::start() {
    // Set first, so disable refuses from this point on.
    hasStarted_ = true;
    if (settings_)
        for (const auto& id : settings_->disabledPlugins()) registry_.disable(id);
    registry_.resolve();

    // A second start keeps the one watcher it already has.
    if (traceWatch_ == 0)
        traceWatch_ =
            bus_.watch([this](const Trace& trace) { write(Severity::trace, "bus", traceLine(trace)); });

    // Walks a copy of the order because the loop calls markFailed on the registry as it goes.
    const std::vector<std::string> order(registry_.order().begin(), registry_.order().end());
    for (const auto& id : order) {
        const Entry* entry = registry_.find(id);
        // Checked on every pass: markFailed earlier in this loop blocks the plugins requiring the
        // failed one, and they are skipped here.
        if (!entry || entry->state != LoadState::ready) continue;
        if (!entry->instance) {
            registry_.markFailed(id, "no code behind the manifest");
            continue;
        }
        IPlugin* plugin = entry->instance;
        auto context = makeContext(*entry);
        std::string error;
        if (plugin->initialize(*context, error)) {
            contexts_.push_back(std::move(context));
            started_.push_back(id);
        } else {
            // Removes anything the plugin offered before its initialize failed.
            services_.withdraw(id);
            registry_.markFailed(id, orDefault(std::move(error), "would not initialise"));
        }
    }

    // Every plugin is initialised before any ready call, so ready can find the services of all of
    // them. position advances only on success or skip; after stopAt the same position holds the
    // next plugin.
    for (std::size_t position = 0; position < started_.size();) {
        const std::string id = started_[position];
        const Entry* entry = registry_.find(id);
        if (!entry || !entry->instance || entry->state != LoadState::ready) {
            // It requires a plugin that failed its ready in this pass; it keeps what it has until it leaves.
            ++position;
            continue;
        }
        IPlugin* plugin = entry->instance;
        std::string error;
        if (plugin->ready(*contexts_[position], error)) {
            ++position;
            continue;
        }
        // leaving runs because initialize succeeded, then its services are withdrawn and both
        // vectors lose it.
        plugin->leaving();
        services_.withdraw(id);
        registry_.markFailed(id, orDefault(std::move(error), "would not become ready"));
        stopAt(position);
    }

    StartReport report;
    for (const auto& entry : registry_.entries()) {
        switch (entry.state) {
            case LoadState::ready:
                ++report.ready;
                break;
            case LoadState::disabled:
                ++report.disabled;
                break;
            case LoadState::blocked:
                ++report.blocked;
                break;
            case LoadState::failed:
                ++report.failed;
                break;
            case LoadState::cycle:
                ++report.cycle;
                break;
            // Plugins still waiting after resolve are counted nowhere.
            case LoadState::waiting:
                break;
        }
    }
    const Severity severity = report.clean() ? Severity::info : Severity::warning;
    for (const auto& line : describe()) write(severity, "container", line);
    return report;
}

Host::LiveChange Host::activate(std::string_view id) {
    LiveChange change;
    Entry* entry = registry_.find(id);
    if (!entry) {
        change.refusal = "there is no plugin called " + std::string(id);
        return change;
    }
    if (entry->state == LoadState::ready) return change;
    if (!entry->instance) {
        change.refusal = "there is no code behind its manifest";
        return change;
    }
    if (entry->state == LoadState::failed || entry->state == LoadState::cycle) {
        change.refusal = orDefault(entry->why, "it did not start");
        return change;
    }
    if (!registry_.requirementsReady(id)) {
        change.refusal = "something it needs is not running";
        return change;
    }

    const std::string name(id);
    // enable acts only on a disabled plugin; for any other state it returns false, and the state
    // set after ready is what marks the plugin as running.
    registry_.enable(name);
    IPlugin* plugin = entry->instance;
    auto context = makeContext(*entry);
    std::string error;
    if (!plugin->initialize(*context, error)) {
        services_.withdraw(name);
        // The refusal copies error before the next line moves it into markFailed, so these two
        // lines must stay in this order.
        change.refusal = orDefault(error, "it would not initialise");
        registry_.markFailed(name, orDefault(std::move(error), "would not initialise"));
        return change;
    }
    if (!plugin->ready(*context, error)) {
        plugin->leaving();
        services_.withdraw(name);
        change.refusal = orDefault(error, "it would not become ready");
        registry_.markFailed(name, orDefault(std::move(error), "would not become ready"));
        return change;
    }
    // Plugins cannot reach the host, so the entry has not moved; looked up again all the same.
    if (Entry* running = registry_.find(name)) {
        // Set here directly because enable leaves the plugin waiting until a resolve, and no
        // resolve runs during activate.
        running->state = LoadState::ready;
        running->why.clear();
        running->blockers.clear();
    }
    contexts_.push_back(std::move(context));
    started_.push_back(name);
    change.affected.push_back(name);

    // Started, ready plugins that suggest this one are given ready again so they can take it up; a
    // failure there only logs a warning and leaves them running.
    std::vector<std::string> suggesters;
    for (const auto& other : registry_.entries())
        if (other.manifest.id != name && other.state == LoadState::ready && other.instance &&
            names(other.manifest.suggests, name) && positionOf(other.manifest.id) >= 0)
            suggesters.push_back(other.manifest.id);
    for (const auto& suggester : suggesters) {
        const Entry* other = registry_.find(suggester);
        const std::ptrdiff_t position = positionOf(suggester);
        if (!other || !other->instance || position < 0) continue;
        std::string takeUp;
        if (!other->instance->ready(*contexts_[static_cast<std::size_t>(position)], takeUp))
            write(Severity::warning, "container", suggester + " could not take up " + name + ": " + takeUp);
    }

    write(Severity::info, "container", name + " is on");
    return change;
}

Host::LiveChange Host::deactivate(std::string_view id) {
    LiveChange change;
    const Entry* target = registry_.find(id);
    if (!target) {
        change.refusal = "there is no plugin called " + std::string(id);
        return change;
    }
    if (target->manifest.required) {
        change.refusal = "it cannot be turned off";
        return change;
    }

    // A known plugin that was never started gives no refusal and no affected names, and its state
    // is left as it was.
    std::vector<std::string> targets = registry_.dependentsOf(id);
    targets.emplace_back(id);
    std::vector<std::string> picked;
    // Reverse start order, so plugins that require the target leave before it does.
    for (auto it = started_.rbegin(); it != started_.rend(); ++it)
        if (std::find(targets.begin(), targets.end(), *it) != targets.end()) picked.push_back(*it);

    // Every started one leaves, whatever its state: one blocked after it initialised still holds its services.
    for (const auto& name : picked) {
        Entry* entry = registry_.find(name);
        const std::ptrdiff_t position = positionOf(name);
        if (!entry || position < 0) continue;
        if (entry->instance) entry->instance->leaving();
        services_.withdraw(name);
        stopAt(static_cast<std::size_t>(position));
        if (Entry* stopped = registry_.find(name)) {
            // Marked disabled, which activate accepts, so each can be switched on again later.
            stopped->state = LoadState::disabled;
            stopped->why.clear();
            stopped->blockers.clear();
        }
        change.affected.push_back(name);
    }

    if (!change.affected.empty()) {
        std::string line = "off:";
        for (const auto& name : change.affected) line += " " + name;
        write(Severity::info, "container", line);
    }
    return change;
}

void Host::leave() {
    // Runs once; the destructor calls it too, so an explicit leave followed by destruction does
    // nothing twice.
    if (hasLeft_) return;
    hasLeft_ = true;
    for (auto it = started_.rbegin(); it != started_.rend(); ++it) {
        const Entry* entry = registry_.find(*it);
        if (entry && entry->instance) entry->instance->leaving();
        services_.withdraw(*it);
    }
    started_.clear();
    // Contexts are dropped only after every leaving call, so plugins still hold theirs while
    // leaving.
    contexts_.clear();
    if (traceWatch_ != 0) {
        bus_.unwatch(traceWatch_);
        traceWatch_ = 0;
    }
}

// Plugins in start order first, then every plugin outside the order, in the order the registry
// holds them.
std::vector<std::string> Host::describe() const {
    std::vector<std::string> lines;
    const auto line = [](const Entry& entry) {
        std::string text = entry.manifest.id + " " + toString(entry.manifest.version) + " — " +
                           std::string(toString(entry.state));
        if (!entry.why.empty()) text += ": " + entry.why;
        return text;
    };
    const auto order = registry_.order();
    for (const auto& id : order)
        if (const Entry* entry = registry_.find(id)) lines.push_back(line(*entry));
    for (const auto& entry : registry_.entries())
        if (std::find(order.begin(), order.end(), entry.manifest.id) == order.end())
            lines.push_back(line(entry));
    return lines;
}

// Does nothing when the host was given an empty log function.
void Host::write(Severity severity, std::string_view source, std::string_view message) const {
    if (log_) log_(severity, source, message);
}

}  // namespace kelvane::container
