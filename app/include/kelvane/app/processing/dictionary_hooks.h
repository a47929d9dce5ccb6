#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

namespace kelvane::core {
struct Automation;
struct TaxonomyEntry;
}  // namespace kelvane::core

namespace kelvane::container {
class Host;
}

namespace kelvane::plugins::storage {
class IStorageAccess;
}

namespace kelvane::ui {

class AutomationsViewModel;
class LibraryHooks;
class TaxonomyViewModel;
class TemplatesViewModel;

// What the dictionaries and rules hooks work with, all borrowed: the storage service, the container (its
// registry and bus), the three view models fed from the dictionaries, the library hooks (the facets) and
// the GUI-thread context object that receives every result.
struct DictionaryParts {
    plugins::storage::IStorageAccess& storage;
    container::Host& host;
    TaxonomyViewModel& taxonomy;
    AutomationsViewModel& automations;
    TemplatesViewModel& templates;
    LibraryHooks& library;
    QObject& context;
};

// The dictionaries editor and the automation rules editor over their stores: every read and write is a
// store job, every change of a dictionary is announced through "taxonomy.announcer", and every
// announcement (whoever made it) reloads the dictionary lists of the templates, dictionaries and rules views.
class DictionaryHooks {
public:
    explicit DictionaryHooks(DictionaryParts parts);
    // Ends the subscription to the announcements.
    ~DictionaryHooks();
    DictionaryHooks(const DictionaryHooks&) = delete;
    DictionaryHooks& operator=(const DictionaryHooks&) = delete;

    // GUI thread, after the plugins started: the dictionary hooks (which load the lists once), the
    // subscription to "taxonomy.changed", then the rule hooks (which load the rules once).
    void wire();

    // The hooks the view models get; each queues one store job and returns. Any thread.
    void saveEntry(core::TaxonomyEntry entry);
    void removeEntry(const QString& id);
    void reloadDictionaries();
    void restoreDictionaries();
    void saveRule(core::Automation rule);
    void removeRule(const QString& id);
    void reloadRules();

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    std::uint64_t subscription_ = 0;
};

}  // namespace kelvane::ui
