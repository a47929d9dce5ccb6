/*
 * Connects the dictionary, automation and template editors to storage, running every read and
 * write as a store job through storage.withRecordings and sending results back to the GUI thread
 * through toGui, which queues on context. Taxonomy writes end with an announcement; the bus
 * subscription made in wire() turns that DictionariesChanged event into a reload, so writes never
 * refresh the views themselves. Rule writes are not announced and instead reload the rules
 * directly. Shared is owned through a shared_ptr, so each queued job or GUI task that captures it
 * keeps it alive, while the subscription holds only a weak_ptr. Each view model is held as a
 * QPointer, and one that has been destroyed is skipped.
 */
#include "kelvane/app/processing/dictionary_hooks.h"

#include <QMetaObject>
#include <QPointer>
#include <QStringList>

#include <string>
#include <utility>
#include <vector>

#include "kelvane/app/automations/automations_view_model.h"
#include "kelvane/app/dictionaries/taxonomy_view_model.h"
#include "kelvane/app/library/library_hooks.h"
#include "kelvane/app/templates/templates_view_model.h"
#include "kelvane/container/host.h"
#include "kelvane/core/ai/artifact.h"
#include "kelvane/core/ai/automation_store.h"
#include "kelvane/core/ai/taxonomy_store.h"
#include "kelvane/plugins/storage/storage_access.h"
#include "kelvane/plugins/taxonomy/dictionary_announcer.h"

namespace kelvane::ui {

namespace {

using plugins::taxonomy::IDictionaryAnnouncer;
using plugins::taxonomy::events::DictionariesChanged;

// Keeps the order of the codes, and an empty vector gives an empty list.
QStringList dictionaryHooksAsList(const std::vector<std::string>& codes) {
    QStringList out;
    for (const auto& code : codes) out.push_back(QString::fromStdString(code));
    return out;
}

}  // namespace

// Storage, host, library and context are held by reference, so they must outlive every job and GUI
// task that still holds this object.
struct DictionaryHooks::Shared : std::enable_shared_from_this<Shared> {
    explicit Shared(DictionaryParts& parts)
        : storage(parts.storage),
          host(parts.host),
          taxonomy(&parts.taxonomy),
          automations(&parts.automations),
          templates(&parts.templates),
          library(parts.library),
          context(parts.context) {}

    // The work runs later in the event loop of context's thread, never inside this call.
    void toGui(std::function<void()> work) const {
        QMetaObject::invokeMethod(&context, std::move(work), Qt::QueuedConnection);
    }
    // In a store job: tells everyone the dictionaries changed. Without the taxonomy plugin nobody is told
    // and nothing is reloaded.
    void announce() const {
        if (auto* announcer = host.services().find<IDictionaryAnnouncer>("taxonomy.announcer", {}))
            announcer->announceChange();
    }
    // The announcement is made even when storage.taxonomy() returns null. Because it follows the
    // work in the same job, the reload it triggers reads the store after the change.
    void store(std::function<void(core::ITaxonomyStore&)> work) {
        storage.withRecordings([self = shared_from_this(), work = std::move(work)](core::IRecordingStore&) {
            if (auto* dictionaries = self->storage.taxonomy()) work(*dictionaries);
            self->announce();
        });
    }

    // Everything is read in one store job and handed to the GUI in one queued task, so all three
    // views are refreshed from the same snapshot. With no taxonomy store, every list is empty and
    // the views are shown empty.
    void reloadDictionaries() {
        storage.withRecordings([self = shared_from_this()](core::IRecordingStore&) {
            auto* store = self->storage.taxonomy();
            std::vector<core::TaxonomyEntry> all;
            // Index 0 holds categories, 1 tags and 2 red flags. Instructions get no used-code
            // list.
            std::vector<std::string> used[3];
            if (store != nullptr) {
                for (const auto kind : {core::TaxonomyKind::category, core::TaxonomyKind::tag,
                                        core::TaxonomyKind::redFlag, core::TaxonomyKind::instruction}) {
                    std::vector<core::TaxonomyEntry> entries;
                    store->entries(kind, true, entries);
                    for (auto& entry : entries) all.push_back(std::move(entry));
                }
                store->usedCodes(core::TaxonomyKind::category, used[0]);
                store->usedCodes(core::TaxonomyKind::tag, used[1]);
                store->usedCodes(core::TaxonomyKind::redFlag, used[2]);
            }
            // Entries are copied rather than moved, because `all` still goes to the taxonomy view
            // whole. For example, two categories and one instruction leave `all` with three
            // entries, `categories` with two and `instructions` with one.
            std::vector<core::TaxonomyEntry> categories, tags, redFlags, instructions;
            for (const auto& entry : all) {
                switch (entry.kind) {
                    case core::TaxonomyKind::category: categories.push_back(entry); break;
                    case core::TaxonomyKind::tag: tags.push_back(entry); break;
                    case core::TaxonomyKind::redFlag: redFlags.push_back(entry); break;
                    case core::TaxonomyKind::instruction: instructions.push_back(entry); break;
                }
            }
            // The used-code lists are converted to QStringList here, in the store job, when the
            // task is built. `mutable` lets the captured vectors be moved out again on the GUI
            // thread.
            self->toGui([self, all = std::move(all), categories = std::move(categories), tags = std::move(tags),
                         redFlags = std::move(redFlags), instructions = std::move(instructions),
                         usedCategories = dictionaryHooksAsList(used[0]), usedTags = dictionaryHooksAsList(used[1]),
                         usedRedFlags = dictionaryHooksAsList(used[2])]() mutable {
                // Each view model is checked on its own, so a destroyed one does not stop the
                // others from being updated.
                if (self->templates) self->templates->showTaxonomy(std::move(instructions));
                if (self->taxonomy)
                    self->taxonomy->showEntries(std::move(all), usedCategories, usedTags, usedRedFlags);
                if (self->automations)
                    self->automations->showTaxonomy(std::move(categories), std::move(tags), std::move(redFlags));
            });
        });
    }

    // Rules and prompts are read in the same job, and the automations view is given the prompts
    // before the automations.
    void reloadRules() {
        storage.withRecordings([self = shared_from_this()](core::IRecordingStore&) {
            std::vector<core::Automation> rules;
            std::vector<core::PromptTemplate> prompts;
            if (auto* store = self->storage.automations()) store->automations(rules);
            if (auto* store = self->storage.templates()) store->templates(prompts);
            // Only the QPointer is captured, not self, because the task needs nothing else from
            // Shared.
            self->toGui([model = self->automations, rules = std::move(rules), prompts = std::move(prompts)]() mutable {
                if (!model) return;
                model->showPrompts(std::move(prompts));
                model->showAutomations(std::move(rules));
            });
        });
    }

    plugins::storage::IStorageAccess& storage;
    container::Host& host;
    // Becomes null when the view model is destroyed, which the checks in every GUI task rely on.
    const QPointer<TaxonomyViewModel> taxonomy;
    const QPointer<AutomationsViewModel> automations;
    const QPointer<TemplatesViewModel> templates;
    LibraryHooks& library;
    // Its thread receives every task queued by toGui.
    QObject& context;
};

DictionaryHooks::DictionaryHooks(DictionaryParts parts) : shared_(std::make_shared<Shared>(parts)) {}

// A zero subscription means wire() never subscribed. Unsubscribing stops new reloads, but jobs
// already queued still hold Shared and finish.
DictionaryHooks::~DictionaryHooks() {
    if (subscription_ != 0) shared_->host.bus().unsubscribe(subscription_);
}

void DictionaryHooks::wire() {
    auto self = shared_;
    if (TaxonomyViewModel* model = self->taxonomy)
        model->setActions([this](core::TaxonomyEntry entry) { saveEntry(std::move(entry)); },
                          [this](const QString& id) { removeEntry(id); }, [this] { reloadDictionaries(); },
                          [this] { restoreDictionaries(); });
    // The handler runs on the announcing thread (the storage thread) and only queues the reload.
    subscription_ = self->host.bus().subscribe<DictionariesChanged>(
        container::inlineExecutor(), [weak = std::weak_ptr<Shared>(self)](const DictionariesChanged&) {
            // The weak_ptr keeps the subscription from holding Shared alive. Once it is gone,
            // later announcements are ignored.
            if (auto alive = weak.lock()) alive->reloadDictionaries();
        });
    if (AutomationsViewModel* model = self->automations)
        model->setActions([this](core::Automation rule) { saveRule(std::move(rule)); },
                          [this](const QString& id) { removeRule(id); }, [this] { reloadRules(); });
}

// No reload is requested here. The announcement that follows the save brings one through the
// subscription.
void DictionaryHooks::saveEntry(core::TaxonomyEntry entry) {
    shared_->store([entry = std::move(entry)](core::ITaxonomyStore& store) mutable { store.save(entry); });
}

// The id is converted to std::string on the calling thread, before the job is queued.
void DictionaryHooks::removeEntry(const QString& id) {
    shared_->store([id = id.toStdString()](core::ITaxonomyStore& store) {
        // An entry recordings use is retired by the store instead.
        bool retiredInstead = false;
        store.removeEntry(id, retiredInstead);
    });
}

void DictionaryHooks::restoreDictionaries() {
    shared_->store([](core::ITaxonomyStore& store) { store.restoreShippedTaxonomy(); });
    // Queued behind the restore, whether or not anyone hears the announcement.
    shared_->library.loadFacets();
}

// Unlike taxonomy writes, rule writes announce nothing, so the rules are reloaded at the end of
// the same job. The refusal task is queued before the reload's own job runs, so the editor sees
// the refused rule before the list is refreshed.
void DictionaryHooks::saveRule(core::Automation rule) {
    shared_->storage.withRecordings([self = shared_, rule = std::move(rule)](core::IRecordingStore&) mutable {
        auto* store = self->storage.automations();
        // The copy is taken before store->save receives the rule, so the editor gets it back
        // exactly as it was submitted.
        const core::Automation asEdited = rule;
        // A missing automations store counts as unavailable, and the rule is refused like any
        // failed save.
        const auto status = store != nullptr ? store->save(rule) : core::StoreStatus::unavailable;
        // A refused rule comes back into the editor as the person left it.
        if (status != core::StoreStatus::ok)
            self->toGui([model = self->automations, asEdited] {
                if (model) model->saveRefused(asEdited);
            });
        self->reloadRules();
    });
}

void DictionaryHooks::removeRule(const QString& id) {
    shared_->storage.withRecordings([self = shared_, id = id.toStdString()](core::IRecordingStore&) {
        // The result of the removal is not checked, and the reload that follows shows whatever the
        // store now holds.
        if (auto* store = self->storage.automations()) store->removeAutomation(id);
        self->reloadRules();
    });
}

// Forwards to Shared, so the reload runs as a store job with its own hold on Shared.
void DictionaryHooks::reloadDictionaries() {
    shared_->reloadDictionaries();
}

void DictionaryHooks::reloadRules() {
    shared_->reloadRules();
}

}  // namespace kelvane::ui
