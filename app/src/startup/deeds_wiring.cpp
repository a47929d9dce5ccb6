/*
 * Notes deeds on the dashboard from recordings, call history, searches, feedback and the prompter.
 * Counts and call-log entries are checked on the storage thread, and any codes found come back to
 * the GUI thread in one queued call. Every callback holds the shared DeedsLinks, not the wiring,
 * so work in flight keeps its storage reference and its dashboard pointer.
 */
#include "kelvane/app/startup/deeds_wiring.h"

#include <QMetaObject>
#include <QPointer>
#include <QStringList>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kelvane/app/records/deeds.h"

namespace kelvane::ui {

struct DeedsLinks {
    plugins::storage::IStorageAccess& storage;
    QObject* application;
    // A QPointer, so late results are dropped once the dashboard is gone.
    QPointer<DashboardViewModel> deeds;
};

namespace {

using Links = std::shared_ptr<DeedsLinks>;

// From the storage thread: the codes found, noted on the GUI thread in one go.
void deedsWiringHandBack(const Links& links, const std::vector<std::string>& found) {
    // Nothing found means nothing is queued.
    if (found.empty()) return;
    QStringList codes;
    for (const auto& code : found) codes.append(QString::fromStdString(code));
    QMetaObject::invokeMethod(
        links->application,
        [links, codes] {
            if (links->deeds) links->deeds->noteAll(codes);
        },
        Qt::QueuedConnection);
}

void deedsWiringCheck(const Links& links) {
    if (!links->deeds) return;
    // Used only while stillToFind runs, so capturing links by reference is enough here.
    const std::function<bool(std::string_view)> done = [&links](std::string_view code) {
        return links->deeds->wasDone(QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size())));
    };
    // Only deeds not yet done are searched for, and a storage job is posted only when some remain.
    if (auto wanted = stillToFind(kRecordingDeeds, done); !wanted.empty())
        links->storage.withRecordings([links, wanted = std::move(wanted)](core::IRecordingStore& store) {
            deedsWiringHandBack(links, recordingDeeds(store, wanted));
        });
    // Call deeds need the call log, so they go through the general storage post rather than the
    // recordings accessor.
    if (auto wanted = stillToFind(kCallDeeds, done); !wanted.empty())
        links->storage.post([links, wanted = std::move(wanted)](core::IContactStore&, core::ICallLog& log) {
            deedsWiringHandBack(links, callDeeds(log, wanted));
        });
}

}  // namespace

DeedsWiring::DeedsWiring(Parts parts)
    : parts_(parts), links_(std::make_shared<DeedsLinks>(DeedsLinks{parts.storage, &parts.application, &parts.deeds})) {}

void DeedsWiring::wire() {
    QObject* application = &parts_.application;
    const Links links = links_;
    // Recording or history changes trigger a fresh check.
    QObject::connect(&parts_.recordings, &RecordingsViewModel::rowsChanged, application, [links] { deedsWiringCheck(links); });
    QObject::connect(&parts_.history, &HistoryViewModel::callsChanged, application, [links] { deedsWiringCheck(links); });

    const QPointer<DashboardViewModel> deeds(&parts_.deeds);
    QObject::connect(&parts_.recordings, &RecordingsViewModel::filterChanged, application,
                     [deeds, recordings = QPointer<RecordingsViewModel>(&parts_.recordings)] {
                         // Only a filter change that leaves a non-empty search counts as a library
                         // search.
                         if (deeds && recordings && !recordings->search().isEmpty())
                             deeds->note(QStringLiteral("library.search"));
                     });
    QObject::connect(&parts_.telemetry, &TelemetryViewModel::feedbackChanged, application,
                     [deeds, telemetry = QPointer<TelemetryViewModel>(&parts_.telemetry)] {
                         if (deeds && telemetry && telemetry->delivered()) deeds->note(QStringLiteral("feedback.sent"));
                     });
    QObject::connect(&parts_.prompter, &PrompterViewModel::runningChanged, application,
                     [deeds, prompter = QPointer<PrompterViewModel>(&parts_.prompter)] {
                         if (deeds && prompter && prompter->running()) deeds->note(QStringLiteral("prompter.first"));
                     });

    // Checks once at wiring time, for deeds the stored data already shows.
    checkDeeds();
}

void DeedsWiring::checkDeeds() { deedsWiringCheck(links_); }

}  // namespace kelvane::ui
