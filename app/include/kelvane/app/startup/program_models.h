#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

#include "kelvane/app/about/about.h"
#include "kelvane/app/accountsview/accounts_view_model.h"
#include "kelvane/app/automations/automations_view_model.h"
#include "kelvane/app/calls/buttons_view_model.h"
#include "kelvane/app/diagnostics/diagnostics_view_model.h"
#include "kelvane/app/dictionaries/taxonomy_view_model.h"
#include "kelvane/app/directory/contacts_view_model.h"
#include "kelvane/app/directory/history_view_model.h"
#include "kelvane/app/jobs/jobs_view_model.h"
#include "kelvane/app/overview/dashboard_view_model.h"
#include "kelvane/app/overview/tray_view_model.h"
#include "kelvane/app/prompter/prompter_view_model.h"
#include "kelvane/app/providers/providers_view_model.h"
#include "kelvane/app/reading/artifacts_view_model.h"
#include "kelvane/app/reading/transcript_view_model.h"
#include "kelvane/app/recordings/recordings_view_model.h"
#include "kelvane/app/sound/sound_view_model.h"
#include "kelvane/app/startup/main_services.h"
#include "kelvane/app/telemetry/telemetry_view_model.h"
#include "kelvane/app/templates/templates_view_model.h"
#include "kelvane/app/updates/update_view_model.h"
#include "kelvane/plugins/kelvane/engine_host.h"
#include "kelvane/ui/calls/call_view_model.h"

class QQmlContext;

namespace kelvane::ui {

// The view models the window reads, made once by the program in its order, each on the GUI thread. They
// start without hooks: a member whose hook is not installed does nothing, so each is joined to its
// services by the wiring that owns that concern.
class ProgramModels {
public:
    struct Parts {
        plugins::kelvane::EngineHost& telephone;
        MainServices& services;
        QString uiLanguage;  // the interface language in effect, possibly empty
    };

    explicit ProgramModels(Parts parts);
    ProgramModels(const ProgramModels&) = delete;
    ProgramModels& operator=(const ProgramModels&) = delete;

    // What the program publishes beside the view models, by name; an invalid value leaves the name out.
    using Others = std::function<QVariant(const QString& name)>;
    // Sets every context property the interface modules use, in the program's one order: the view models
    // held here and, for the other names, what `others` gives.
    void publish(QQmlContext& context, const Others& others);
    // The names in that order.
    static const QStringList& contextNames();

    AccountsViewModel accounts;
    ContactsViewModel contacts;
    HistoryViewModel history;
    RecordingsViewModel recordings;
    DashboardViewModel deeds;
    TranscriptViewModel transcript;
    ProvidersViewModel recognisers;
    TaxonomyViewModel taxonomy;
    ProvidersViewModel models;
    ArtifactsViewModel artifacts;
    TemplatesViewModel templates;
    AutomationsViewModel automations;
    JobsViewModel jobs;
    ButtonsViewModel buttons;
    SoundViewModel sound;
    About about;
    UpdateViewModel updates;
    TelemetryViewModel telemetry;
    PrompterViewModel prompter;
    CallViewModel calls;
    DiagnosticsViewModel diagnostics;
    TrayViewModel tray;
};

}  // namespace kelvane::ui
