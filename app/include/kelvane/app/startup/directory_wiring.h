#pragma once

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

#include "kelvane/app/directory/contacts_view_model.h"
#include "kelvane/app/directory/history_view_model.h"
#include "kelvane/app/recordings/recordings_view_model.h"
#include "kelvane/app/storage/storage_view_model.h"
#include "kelvane/core/calls/call_history.h"
#include "kelvane/core/calls/call_record.h"
#include "kelvane/core/contacts/contact_book.h"
#include "kelvane/core/settings/config_model.h"
#include "kelvane/plugins/kelvane/engine_host.h"
#include "kelvane/plugins/storage/storage_access.h"
#include "kelvane/ui/calls/call_view_model.h"

namespace kelvane::ui {

struct DirectoryLinks;

// The address book and the call history between their three threads: every read and write of contacts and
// call records is a job on the storage thread, the shared contact book is replaced on the engine thread, and
// what the view models show comes back queued on the application object. Also the note of a missed call,
// the sweep that keeps the history to its days, and the storage page's start-again action.
//
// The jobs and hand-overs hold the view models through guarded pointers and the services by reference
// (the storage service and the engine host stop their threads before they go), never this object.
class DirectoryWiring {
public:
    struct Parts {
        plugins::kelvane::EngineHost& telephone;
        plugins::storage::IStorageAccess& storage;
        std::shared_ptr<core::ContactBook> book;  // the historian's and the notifier's, read on the engine thread
        core::CallHistorian& historian;
        ContactsViewModel& contacts;
        HistoryViewModel& history;
        CallViewModel& calls;
        RecordingsViewModel& recordings;
        StorageViewModel& storageModel;
        QObject& application;
    };

    explicit DirectoryWiring(Parts parts);
    DirectoryWiring(const DirectoryWiring&) = delete;
    DirectoryWiring& operator=(const DirectoryWiring&) = delete;

    // The configuration in force, read on the GUI thread: the settings controller's once it exists. Empty:
    // the engine host's stored configuration.
    std::function<core::StoredConfiguration()> configuration;
    // The sweep's clock; empty reads the system clock.
    std::function<std::chrono::system_clock::time_point()> clock;

    // GUI thread, once: the view models' signals, the historian's recorded hook (installed on the engine
    // thread), the storage page's start-again action; then the contacts, the history and the sweep.
    void wire();

    // Reads every contact; "ok" replaces the shared book (engine thread) and the four lists that show names.
    // Any thread: it only posts.
    void reloadContacts();
    // Reads the shown page and the newest strip for the history's queries. GUI thread.
    void reloadHistory();
    // The same, queued to the GUI thread: for a change made on another thread (the local API's). Any thread.
    void reloadHistorySoon();
    // Removes the calls older than the history's days, then reads the history again when any went. Nothing
    // is posted while the days are 0 or less. GUI thread.
    void sweepHistory();

    // The historian's recorded hook: a missed incoming call raises the history's flag (queued). Engine thread.
    std::function<void(const core::CallRecord&)> missedCallNote() const;

private:
    Parts parts_;
    std::shared_ptr<DirectoryLinks> links_;
};

}  // namespace kelvane::ui
