/*
 * Connects the contact and call-history view models to jobs on the storage thread and carries each
 * result back to the GUI thread. A storage job reads or writes through the contact store or call
 * log, then hands its result to DirectoryLinks::later, which queues it onto the application
 * object's thread. There, QPointer checks skip any view model that has gone. A contact reload also
 * sends the new list to the book on the engine thread. Every closure holds a shared_ptr to one
 * DirectoryLinks, so the links stay reachable while jobs are in flight, and wire() connects the
 * signals and then starts the first loads and the sweep.
 */
#include "kelvane/app/startup/directory_wiring.h"

#include <QMetaObject>
#include <QPointer>

#include <string>
#include <utility>
#include <vector>

#include "kelvane/app/records/call_log_upkeep.h"

namespace kelvane::ui {

// What the posted jobs and hand-overs share; it outlives the wiring while any of them is on its way.
struct DirectoryLinks {
    plugins::kelvane::EngineHost& telephone;
    plugins::storage::IStorageAccess& storage;
    std::shared_ptr<core::ContactBook> book;
    QObject* application;
    // These become null when their view model is destroyed, which is why every hand-over tests
    // them before use.
    QPointer<ContactsViewModel> contacts;
    QPointer<HistoryViewModel> history;
    QPointer<CallViewModel> calls;
    QPointer<RecordingsViewModel> recordings;

    // The queued call runs on the thread that owns application, after the current event, even when
    // the caller is already on that thread.
    void later(std::function<void()> work) const {
        QMetaObject::invokeMethod(application, std::move(work), Qt::QueuedConnection);
    }
};

namespace {

using DirectoryLinksPtr = std::shared_ptr<DirectoryLinks>;

void reloadContactsOf(const DirectoryLinksPtr& links) {
    links->storage.post([links](core::IContactStore& store, core::ICallLog&) {
        std::vector<core::Contact> contacts;
        // Availability is reported whether or not the read worked, so the contacts view can show
        // an unreadable store.
        const bool ok = store.contacts(contacts) == core::StoreStatus::ok;
        links->later([links, ok] {
            if (links->contacts) links->contacts->setAvailable(ok);
        });
        // A failed read leaves the book and the lists as they were.
        if (!ok) return;
        // This copies the list before the move just below; swapping the two steps would give the
        // book an emptied vector.
        links->telephone.post([book = links->book, contacts] {
            if (book) book->reset(contacts);
        });
        links->later([links, contacts = std::move(contacts)] {
            if (links->calls) links->calls->setContacts(contacts);
            if (links->history) links->history->setContacts(contacts);
            if (links->recordings) links->recordings->setContacts(contacts);
            if (links->contacts) links->contacts->setContacts(contacts);
        });
    });
}

// GUI thread: the queries are the history view model's.
void reloadHistoryOf(const DirectoryLinksPtr& links) {
    // The queries come from the history view model, so without it there is nothing to read.
    if (!links->history) return;
    // Both queries are captured by value here on the GUI thread, so the storage thread never
    // touches the view model.
    links->storage.post([links, shown = links->history->currentQuery(), newest = links->history->newestQuery()](
                            core::IContactStore&, core::ICallLog& log) {
        std::vector<core::CallRecord> page;
        std::vector<core::CallRecord> strip;
        const bool ok = log.calls(shown, page) == core::StoreStatus::ok;
        // The status of the newest-calls read is ignored; only the page read decides availability,
        // and on failure neither list is replaced.
        log.calls(newest, strip);
        links->later([links, ok, page = std::move(page), strip = std::move(strip)]() mutable {
            if (!links->history) return;
            links->history->setAvailable(ok);
            if (!ok) return;
            links->history->setCalls(std::move(page));
            links->history->setNewest(std::move(strip));
        });
    });
}

// From a storage job that changed the history: the reload reads the view model's queries, so it starts on the
// GUI thread and its read is queued behind the change.
void historyChanged(const DirectoryLinksPtr& links) {
    links->later([links] { reloadHistoryOf(links); });
}

void nextPage(const DirectoryLinksPtr& links) {
    if (!links->history) return;
    // The next-page query is taken when the request arrives, not when the storage thread runs the
    // job.
    links->storage.post([links, query = links->history->nextPageQuery()](core::IContactStore&, core::ICallLog& log) {
        std::vector<core::CallRecord> page;
        const bool ok = log.calls(query, page) == core::StoreStatus::ok;
        links->later([links, ok, page = std::move(page)]() mutable {
            if (!links->history) return;
            links->history->setAvailable(ok);
            // A failed page leaves the pages already shown in place.
            if (ok) links->history->appendPage(std::move(page));
        });
    });
}

}  // namespace

DirectoryWiring::DirectoryWiring(Parts parts)
    : parts_(parts),
      links_(std::make_shared<DirectoryLinks>(DirectoryLinks{parts.telephone, parts.storage, parts.book,
                                                             &parts.application, &parts.contacts, &parts.history,
                                                             &parts.calls, &parts.recordings})) {}

void DirectoryWiring::wire() {
    QObject* application = &parts_.application;
    const DirectoryLinksPtr links = links_;

    // Each receiver uses application as its context object, so the lambdas run on its thread and
    // are dropped with it.
    QObject::connect(&parts_.storageModel, &StorageViewModel::startedAgain, application,
                     [links] { reloadContactsOf(links); });
    QObject::connect(&parts_.history, &HistoryViewModel::queryChanged, application,
                     [links] { reloadHistoryOf(links); });
    QObject::connect(&parts_.history, &HistoryViewModel::pageRequested, application, [links] { nextPage(links); });
    QObject::connect(&parts_.history, &HistoryViewModel::callDropped, application, [links](const QString& id) {
        // The id is converted on the GUI thread; the job reloads the history whatever removeCall
        // returned.
        links->storage.post([links, id = id.toStdString()](core::IContactStore&, core::ICallLog& log) {
            log.removeCall(id);
            historyChanged(links);
        });
    });
    QObject::connect(&parts_.history, &HistoryViewModel::clearRequested, application, [links] {
        links->storage.post([links](core::IContactStore&, core::ICallLog& log) {
            log.clearCalls();
            historyChanged(links);
        });
    });
    QObject::connect(&parts_.contacts, &ContactsViewModel::contactSubmitted, application,
                     [links](const core::Contact& contact) {
                         // The contact is copied into the job because the signal's reference ends
                         // with the emission.
                         links->storage.post([links, contact = core::Contact(contact)](core::IContactStore& store, core::ICallLog&) mutable {
                             store.save(contact);
                             reloadContactsOf(links);
                         });
                     });
    QObject::connect(&parts_.contacts, &ContactsViewModel::contactDropped, application, [links](const QString& id) {
        links->storage.post([links, id = id.toStdString()](core::IContactStore& store, core::ICallLog&) {
            store.removeContact(id);
            reloadContactsOf(links);
        });
    });

    // The historian is the engine thread's; its hook is set there.
    parts_.telephone.post([&historian = parts_.historian, note = missedCallNote()] { historian.setOnRecorded(note); });

    // The completion always arrives on the application thread, and an empty completion is skipped.
    parts_.storageModel.setRestarter([&storage = parts_.storage, application](StorageViewModel::Completion done) {
        storage.startAgain([application, done = std::move(done)](core::StoreStatus status) {
            QMetaObject::invokeMethod(
                application, [done, status] { if (done) done(status); }, Qt::QueuedConnection);
        });
    });

    // The first loads follow the connections, so a change signalled during these loads is not
    // missed.
    reloadContacts();
    reloadHistory();
    sweepHistory();
}

void DirectoryWiring::reloadContacts() { reloadContactsOf(links_); }

void DirectoryWiring::reloadHistory() { reloadHistoryOf(links_); }

void DirectoryWiring::reloadHistorySoon() { historyChanged(links_); }

void DirectoryWiring::sweepHistory() {
    // A configuration hook, when set, wins over the stored configuration; zero or a negative
    // number of days turns the sweep off.
    const int days = (configuration ? configuration() : parts_.telephone.storedConfiguration).settings.calls.historyDays;
    if (days <= 0) return;
    // The time is taken here, when the sweep is asked for, not when the storage thread gets to it.
    const auto now = clock ? clock() : std::chrono::system_clock::now();
    parts_.storage.post([links = links_, days, now](core::IContactStore&, core::ICallLog& log) {
        // The history reloads only when sweepCallLog reports that it removed something.
        if (sweepCallLog(log, days, now)) historyChanged(links);
    });
}

std::function<void(const core::CallRecord&)> DirectoryWiring::missedCallNote() const {
    return [links = links_](const core::CallRecord& record) {
        // This runs where the historian records, on the engine thread; only missed incoming calls
        // reach the GUI thread.
        if (!isMissedIncoming(record)) return;
        links->later([links] {
            if (links->history) links->history->noteMissed();
        });
    };
}

}  // namespace kelvane::ui
