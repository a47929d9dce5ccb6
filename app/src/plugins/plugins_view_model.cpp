/*
 * Shows the plugin registry as rows for a settings page and turns plugins on and off. attach()
 * supplies the host and settings, and until a host is given, rows() and setEnabled do nothing.
 * disabled_ is the list of ids to keep off. It is read from settings at attach and written back
 * and saved after each change. setActions gives the hooks that load a library or an interface,
 * withdraw an interface, and follow an enable. Turning a plugin on works through its requirements
 * and then the plugin itself; turning it off deactivates it and remembers every plugin that
 * stopped with it. rowsChanged tells QML to read rows() again.
 */
#include "kelvane/app/plugins/plugins_view_model.h"

#include <QCollator>
#include <QCoreApplication>
#include <QVariantMap>

#include <algorithm>
#include <utility>

#include "kelvane/container/host.h"
#include "kelvane/container/plugin_registry.h"
#include "kelvane/container/settings.h"
#include "kelvane/container/version.h"
#include "kelvane/core/runtime/logging.h"

namespace kelvane::ui {

namespace {

// This must equal the context given to QT_TRANSLATE_NOOP below, or translate finds no entries.
constexpr const char* kPluginsViewModelContext = "PluginsViewModel";

struct BuiltIn {
    const char* id;
    const char* name;
    const char* summary;
};

// The plugins this program ships, with names and summaries of their own in the interface language.
constexpr BuiltIn kBuiltIns[] = {
    {"application", QT_TRANSLATE_NOOP("PluginsViewModel", "Application"),
     QT_TRANSLATE_NOOP("PluginsViewModel", "Main window, settings, icons etc.")},
    {"blf", QT_TRANSLATE_NOOP("PluginsViewModel", "Buttons"),
     QT_TRANSLATE_NOOP("PluginsViewModel", "The buttons beside the dialler, and the lamps on them")},
    {"capture", QT_TRANSLATE_NOOP("PluginsViewModel", "Capture"),
     QT_TRANSLATE_NOOP("PluginsViewModel", "Recording a conversation happening in another application")},
    {"diagnostics", QT_TRANSLATE_NOOP("PluginsViewModel", "Diagnostics"),
     QT_TRANSLATE_NOOP("PluginsViewModel", "The SIP trace, the media statistics and the counters")},
    {"directory", QT_TRANSLATE_NOOP("PluginsViewModel", "Directory"),
     QT_TRANSLATE_NOOP("PluginsViewModel", "The address book")},
    {"integration", QT_TRANSLATE_NOOP("PluginsViewModel", "Integration"),
     QT_TRANSLATE_NOOP("PluginsViewModel", "The local API, and webhooks")},
    {"mediastorage", QT_TRANSLATE_NOOP("PluginsViewModel", "Mediastorage"),
     QT_TRANSLATE_NOOP("PluginsViewModel", "The library of conversations and how long they are kept")},
    {"processing", QT_TRANSLATE_NOOP("PluginsViewModel", "Processing"),
     QT_TRANSLATE_NOOP("PluginsViewModel", "Prompts and the rules that fire them")},
    {"realtime", QT_TRANSLATE_NOOP("PluginsViewModel", "Prompter"),
     QT_TRANSLATE_NOOP("PluginsViewModel", "Listening to a conversation in progress, and suggesting")},
    {"recording", QT_TRANSLATE_NOOP("PluginsViewModel", "Recording"),
     QT_TRANSLATE_NOOP("PluginsViewModel", "Recording calls, and telling the other party about it")},
    {"kelvane", QT_TRANSLATE_NOOP("PluginsViewModel", "Telephone"),
     QT_TRANSLATE_NOOP("PluginsViewModel", "SIP, accounts, calls, the dialler and the call history")},
    {"storage", QT_TRANSLATE_NOOP("PluginsViewModel", "Local database"),
     QT_TRANSLATE_NOOP("PluginsViewModel", "The database used as a local storage")},
    {"taxonomy", QT_TRANSLATE_NOOP("PluginsViewModel", "Dictionaries"),
     QT_TRANSLATE_NOOP("PluginsViewModel",
                       "Categories, tags and red flags \u2014 the codes everything else points at")},
    {"transcription", QT_TRANSLATE_NOOP("PluginsViewModel", "Transcription"),
     QT_TRANSLATE_NOOP("PluginsViewModel",
                       "Recognisers, the queue that drives them, and the transcripts they produce")},
    {"webui", QT_TRANSLATE_NOOP("PluginsViewModel", "Browser interface"),
     QT_TRANSLATE_NOOP("PluginsViewModel", "Some features in a local browser")},
};

// Linear search; nullptr means a plugin not in the table, which then falls back on its manifest
// text.
const BuiltIn* builtIn(const std::string& id) {
    for (const auto& known : kBuiltIns)
        if (id == known.id) return &known;
    return nullptr;
}

QString stateWord(container::LoadState state) {
    switch (state) {
        case container::LoadState::waiting:
            return QStringLiteral("waiting");
        case container::LoadState::ready:
            return QStringLiteral("running");
        case container::LoadState::disabled:
            return QStringLiteral("off");
        case container::LoadState::blocked:
            return QStringLiteral("blocked");
        case container::LoadState::cycle:
            return QStringLiteral("cycle");
        case container::LoadState::failed:
            return QStringLiteral("failed");
    }
    // Reached only for a value outside the enum, which shows as failed.
    return QStringLiteral("failed");
}

}  // namespace

PluginsViewModel::PluginsViewModel(QObject* parent) : QObject(parent) {}

void PluginsViewModel::attach(container::Host* host, container::Settings* settings) {
    host_ = host;
    settings_ = settings;
    // Without settings, nothing starts out disabled.
    disabled_ = settings_ != nullptr ? settings_->disabledPlugins() : std::vector<std::string>{};
    Q_EMIT rowsChanged();
}

void PluginsViewModel::setActions(LoadHook loadLibrary, LoadHook loadInterface, IdHook withdrawInterface,
                                  IdHook afterEnabling) {
    loadLibrary_ = std::move(loadLibrary);
    loadInterface_ = std::move(loadInterface);
    withdrawInterface_ = std::move(withdrawInterface);
    afterEnabling_ = std::move(afterEnabling);
}

QString PluginsViewModel::nameOf(const container::Entry& entry) {
    // A shipped plugin's translated name wins; otherwise the manifest name is used, and the id
    // when that name is empty.
    if (const BuiltIn* known = builtIn(entry.manifest.id)) return QCoreApplication::translate(kPluginsViewModelContext, known->name);
    const std::string& name = entry.manifest.name.empty() ? entry.manifest.id : entry.manifest.name;
    return QString::fromStdString(name);
}

QString PluginsViewModel::summaryOf(const container::Entry& entry) {
    if (const BuiltIn* known = builtIn(entry.manifest.id))
        return QCoreApplication::translate(kPluginsViewModelContext, known->summary);
    return QString::fromStdString(entry.manifest.summary);
}

QString PluginsViewModel::nameOf(const std::string& id) const {
    const container::Entry* entry = host_->registry().find(id);
    // An id the registry does not know is shown as it stands.
    return entry != nullptr ? nameOf(*entry) : QString::fromStdString(id);
}

QVariantList PluginsViewModel::rows() const {
    QVariantList rows;
    if (host_ == nullptr) return rows;
    // required and name sit beside the map so the sort need not read them back out of it.
    struct Row {
        bool required;
        QString name;
        QVariantMap map;
    };
    std::vector<Row> made;
    for (const auto& entry : host_->registry().entries()) {
        const bool enabled = !isDisabled(entry.manifest.id);
        QVariantMap map;
        map.insert("id", QString::fromStdString(entry.manifest.id));
        map.insert("name", nameOf(entry));
        map.insert("summary", summaryOf(entry));
        map.insert("version", QString::fromStdString(container::toString(entry.manifest.version)));
        map.insert("state", stateWord(entry.state));
        map.insert("problem", QString::fromStdString(entry.why));
        map.insert("required", entry.manifest.required);
        map.insert("enabled", enabled);
        // Enabled but with no instance loaded.
        map.insert("missing", entry.instance == nullptr && enabled);
        made.push_back({entry.manifest.required, map.value("name").toString(), std::move(map)});
    }
    QCollator collator;
    // Required plugins come first, then names in locale-aware order. For example, a required
    // "Telephone" precedes an optional "Buttons". stable_sort keeps registry order for equal
    // names.
    std::stable_sort(made.begin(), made.end(), [&](const Row& a, const Row& b) {
        if (a.required != b.required) return a.required;
        return collator.compare(a.name, b.name) < 0;
    });
    for (auto& row : made) rows.append(std::move(row.map));
    return rows;
}

QStringList PluginsViewModel::dependentsOf(const QString& id) const {
    QStringList names;
    if (host_ == nullptr) return names;
    for (const auto& dependent : host_->registry().dependentsOf(id.toStdString())) {
        const container::Entry* entry = host_->registry().find(dependent);
        // Only dependents now running are listed.
        if (entry != nullptr && entry->state == container::LoadState::ready) names.append(nameOf(*entry));
    }
    return names;
}

QStringList PluginsViewModel::suggestersOf(const QString& id) const {
    QStringList names;
    if (host_ == nullptr) return names;
    for (const auto& suggester : host_->registry().suggestersOf(id.toStdString())) names.append(nameOf(suggester));
    return names;
}

void PluginsViewModel::setEnabled(const QString& requested, bool on) {
    if (host_ == nullptr) return;
    const container::Entry* entry = host_->registry().find(requested.toStdString());
    if (entry == nullptr) return;
    // The id the hooks see is the registry's own, never the text QML handed in.
    const std::string id = entry->manifest.id;
    const bool required = entry->manifest.required;
    // Cleared first, so the page shows only a refusal from this request.
    problem_.clear();

    if (on) {
        // The plugin goes after its requirements. The first refusal stops the rest, and those
        // already enabled stay on and out of disabled_.
        std::vector<std::string> order = host_->registry().requirementsOf(id);
        order.push_back(id);
        for (const auto& one : order)
            if (!enableOne(one)) break;
    } else {
        // A required plugin is never turned off, and nothing is saved or emitted for the request.
        if (required) return;
        turnOff(id);
    }

    // Saving happens even after a refusal, because any enables that succeeded have already changed
    // disabled_.
    if (settings_ != nullptr) {
        settings_->setDisabledPlugins(disabled_);
        const auto saved = settings_->save();
        // The change holds for this run all the same; only the next start would not know it.
        if (saved != container::SettingsStatus::ok)
            core::Logger::instance().log(core::LogLevel::warning, "ui",
                                         "the plugins turned off were not saved: " +
                                             std::string(container::toString(saved)));
    }
    Q_EMIT rowsChanged();
}

void PluginsViewModel::turnOff(const std::string& id) {
    const auto change = host_->deactivate(id);
    // A refusal is kept for display, but the affected plugins are still withdrawn and the id still
    // remembered.
    if (!change.refusal.empty()) problem_ = QString::fromStdString(change.refusal);
    for (const auto& stopped : change.affected) {
        if (withdrawInterface_) withdrawInterface_(QString::fromStdString(stopped));
        remember(stopped);
    }
    // Off holds at the next start even when nothing was running: a failed or blocked plugin would come back.
    remember(id);
}

bool PluginsViewModel::enableOne(const std::string& id) {
    const container::Entry* entry = host_->registry().find(id);
    // An unknown or already running plugin counts as success and only leaves the disabled list.
    if (entry == nullptr || entry->state == container::LoadState::ready) {
        forget(id);
        return true;
    }
    const QString name = QString::fromStdString(id);
    // The library is loaded only when there is no instance yet, and a non-empty string from the
    // hook is a refusal.
    if (entry->instance == nullptr && loadLibrary_) {
        const QString refusal = loadLibrary_(name);
        if (!refusal.isEmpty()) {
            problem_ = refusal;
            return false;
        }
    }
    const auto change = host_->activate(id);
    if (!change.refusal.empty()) {
        problem_ = QString::fromStdString(change.refusal);
        return false;
    }
    if (loadInterface_) {
        const QString error = loadInterface_(name);
        // An interface error is shown but does not fail the step: the plugin stays activated and
        // leaves disabled_.
        if (!error.isEmpty()) problem_ = error;
    }
    if (afterEnabling_) afterEnabling_(name);
    forget(id);
    return true;
}

void PluginsViewModel::forget(const std::string& id) {
    // Erase-remove drops every copy of the id.
    disabled_.erase(std::remove(disabled_.begin(), disabled_.end(), id), disabled_.end());
}

void PluginsViewModel::remember(const std::string& id) {
    // An id is stored once at most.
    if (!isDisabled(id)) disabled_.push_back(id);
}

bool PluginsViewModel::isDisabled(const std::string& id) const {
    return std::find(disabled_.begin(), disabled_.end(), id) != disabled_.end();
}

// Names and summaries are translated inside rows(), so a language change only needs QML to read
// again.
void PluginsViewModel::retranslated() { Q_EMIT rowsChanged(); }

}  // namespace kelvane::ui
