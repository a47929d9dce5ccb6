/*
 * Records the name of each of the registry's eight change signals in the order they are emitted,
 * so a test can compare the whole sequence at once. The connections are kept and undone by the
 * destructor, so the journal may die before the registry. Copying is deleted because every
 * connection's lambda captures `this`.
 */
#pragma once

#include <QObject>

#include <string>
#include <vector>

#include "kelvane/ui/shell/ui_registry.h"

// Every signal of a registry by name, in the order they came.
class SignalJournal {
public:
    explicit SignalJournal(kelvane::shell::UiRegistry& registry) {
        using R = kelvane::shell::UiRegistry;
        watch(registry, &R::settingsSectionsChanged, "settingsSectionsChanged");
        watch(registry, &R::slotsChanged, "slotsChanged");
        watch(registry, &R::apiResourcesChanged, "apiResourcesChanged");
        watch(registry, &R::outboundEventsChanged, "outboundEventsChanged");
        watch(registry, &R::windowsChanged, "windowsChanged");
        watch(registry, &R::revisionChanged, "revisionChanged");
        watch(registry, &R::marksChanged, "marksChanged");
        watch(registry, &R::settledChanged, "settledChanged");
    }
    ~SignalJournal() {
        for (const auto& connection : connections_) QObject::disconnect(connection);
    }
    SignalJournal(const SignalJournal&) = delete;
    SignalJournal& operator=(const SignalJournal&) = delete;

    std::vector<std::string> signals;

private:
    void watch(kelvane::shell::UiRegistry& registry, void (kelvane::shell::UiRegistry::*signal)(),
               const char* name) {
        // `name` is stored as a pointer and copied into a string only when the signal fires, so it
        // must outlive the journal; the string literals used above do.
        connections_.push_back(QObject::connect(&registry, signal, [this, name] { signals.emplace_back(name); }));
    }

    std::vector<QMetaObject::Connection> connections_;
};
