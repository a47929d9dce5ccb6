#pragma once

#include <QObject>

#include <memory>

#include "kelvane/app/directory/history_view_model.h"
#include "kelvane/app/overview/dashboard_view_model.h"
#include "kelvane/app/prompter/prompter_view_model.h"
#include "kelvane/app/recordings/recordings_view_model.h"
#include "kelvane/app/telemetry/telemetry_view_model.h"
#include "kelvane/plugins/storage/storage_access.h"

namespace kelvane::ui {

struct DeedsLinks;

// The overview's first steps: those the stores show (looked for on the storage thread whenever the
// recordings or the history are shown anew) and those a view model reports as done. The dashboard and its
// progress stay on the GUI thread; each job gets the codes it looks for and hands back those it found.
// Jobs and hand-overs hold guarded pointers and the storage service, never this object.
class DeedsWiring {
public:
    struct Parts {
        plugins::storage::IStorageAccess& storage;
        DashboardViewModel& deeds;
        RecordingsViewModel& recordings;
        HistoryViewModel& history;
        TelemetryViewModel& telemetry;
        PrompterViewModel& prompter;
        QObject& application;
    };

    explicit DeedsWiring(Parts parts);
    DeedsWiring(const DeedsWiring&) = delete;
    DeedsWiring& operator=(const DeedsWiring&) = delete;

    // GUI thread, once: the check after every report of the recordings and the history, the three single
    // deeds, then one check.
    void wire();

    // Posts one recordings job and one call-log job for the derived deeds not yet done; nothing once all
    // are. GUI thread.
    void checkDeeds();

private:
    Parts parts_;
    std::shared_ptr<DeedsLinks> links_;
};

}  // namespace kelvane::ui
