#pragma once

#include <QPointer>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "kelvane/core/runtime/telemetry_store.h"
#include "kelvane/core/services/http_records.h"
#include "kelvane/core/services/telemetry_service.h"

namespace kelvane::ui {

class TelemetryViewModel;

// What the telemetry sends use, shared: a send still running when the program lets go of them keeps them
// alive until it ends.
struct TelemetryParts {
    std::shared_ptr<core::TelemetryStore> store;
    std::shared_ptr<core::IHttpClient> client;  // the one the service calls
    std::shared_ptr<core::TelemetryService> service;
};

// The telemetry page's hooks: the mode reaching the service (counters forgotten outside extended), the
// report and feedback sends on detached threads of their own, and the notice's answer. Nothing is sent on
// the service's own before the notice is answered: the stored mode reaches the service first.
class TelemetryWiring {
public:
    // Stores a group's text under its name for its owner (the settings requests).
    using GroupRequester = std::function<void(std::string group, std::string text, std::string owner)>;

    // `stillRunning` answers false once shutdown has begun: running sends are cancelled and their results
    // dropped. `stateDirectory` holds the log file and crash dumps that feedback may attach.
    TelemetryWiring(TelemetryParts parts, std::function<bool()> stillRunning, std::filesystem::path stateDirectory);

    // GUI thread, once: the stored "telemetry" group's mode (off without one) to the service, the view
    // model's hooks, then whether the notice is answered.
    void attach(TelemetryViewModel& model, const std::optional<std::string>& storedGroup, GroupRequester requester);

    // The mode hook: the service's mode, and counters kept only for extended reports.
    void applyMode(core::TelemetryMode mode);
    void sendReportDetached();
    void sendFeedbackDetached(core::FeedbackReport report, bool attachFiles);

private:
    TelemetryParts parts_;
    std::function<bool()> stillRunning_;
    std::filesystem::path stateDirectory_;
    QPointer<TelemetryViewModel> model_;
};

}  // namespace kelvane::ui
