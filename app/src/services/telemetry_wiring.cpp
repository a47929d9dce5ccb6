/*
 * Connects the telemetry view model to the telemetry service and counter store, and sends reports
 * and feedback off the GUI thread. attach applies the stored mode first, then gives the model
 * callbacks that reach back into this object. Each send starts a detached thread that copies
 * parts_, the shutdown check and the model pointer, and returns its result to the GUI thread
 * through handBack. Because the model's callbacks capture this, the wiring must outlive the
 * model's use of them.
 */
#include "kelvane/app/services/telemetry_wiring.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <thread>

#include "kelvane/app/telemetry/telemetry_view_model.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/services/telemetry_documents.h"
#include "kelvane/core/settings/settings_groups.h"

namespace kelvane::ui {
namespace {

// Hands `work` to the GUI thread unless shutdown has begun; it runs only while the model lives.
void handBack(const std::function<bool()>& stillRunning, QPointer<TelemetryViewModel> model,
              std::function<void(TelemetryViewModel&)> work) {
    // An empty shutdown check counts as still running; only an explicit false drops the result.
    if (stillRunning && !stillRunning()) return;
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) return;
    // Queued on the application object, so `work` runs on the GUI thread's event loop, and the
    // model is checked there, at run time, rather than when queued.
    QMetaObject::invokeMethod(
        application,
        [model, work = std::move(work)] {
            if (model != nullptr) work(*model);
        },
        Qt::QueuedConnection);
}

}  // namespace

TelemetryWiring::TelemetryWiring(TelemetryParts parts, std::function<bool()> stillRunning,
                                 std::filesystem::path stateDirectory)
    : parts_(std::move(parts)), stillRunning_(std::move(stillRunning)), stateDirectory_(std::move(stateDirectory)) {}

void TelemetryWiring::attach(TelemetryViewModel& model, const std::optional<std::string>& storedGroup,
                             GroupRequester requester) {
    // Remembered so that the send threads can deliver their results to this model.
    model_ = &model;
    // The stored choice reaches the service before the notice can count as answered.
    const core::TelemetryMode mode =
        storedGroup ? core::telemetryFrom(*storedGroup).mode : core::TelemetryMode::off;
    applyMode(mode);
    // The first callback applies a choice to the service and store at once; the second asks for it
    // to be saved as the "telemetry" group text.
    model.attach(
        parts_.store.get(), [this](core::TelemetryMode chosen) { applyMode(chosen); },
        [requester = std::move(requester)](core::TelemetryMode chosen) {
            if (requester) requester("telemetry", core::asText(core::TelemetrySettings{chosen}), "application");
        });
    // Makes the model show the mode just applied to the service.
    model.applyMode(static_cast<int>(mode));
    if (parts_.service) {
        model.setOnOverviewDone([service = parts_.service](int done) { service->setOverviewDone(done); });
        QObject::connect(&model, &TelemetryViewModel::noticeAccepted, &model,
                         [service = parts_.service] { service->setNoticeAnswered(true); });
    }
    model.setOnSendNow([this] { sendReportDetached(); });
    model.setAttachmentSources(core::logFileIn(stateDirectory_), stateDirectory_);
    model.setOnSendFeedback(
        [this](core::FeedbackReport report, bool attachFiles) { sendFeedbackDetached(std::move(report), attachFiles); });
    // Runs after model.attach so noticeWanted reflects the attached model: the service treats the
    // notice as answered when the model no longer wants to show it.
    if (parts_.service) parts_.service->setNoticeAnswered(!model.noticeWanted());
}

void TelemetryWiring::applyMode(core::TelemetryMode mode) {
    if (parts_.service) parts_.service->setMode(mode);
    // Any mode other than extended clears the stored counters, so lowering the mode discards what
    // was gathered.
    if (mode != core::TelemetryMode::extended && parts_.store) parts_.store->forgetCounters();
}

void TelemetryWiring::sendReportDetached() {
    if (!parts_.service) return;
    // The thread works only on copies, never on this object, which may be gone by the time the
    // send ends.
    std::thread([parts = parts_, stillRunning = stillRunning_, model = model_] {
        // The shutdown check doubles as the service's cancellation test.
        const auto cancelled = [&stillRunning] { return stillRunning && !stillRunning(); };
        const bool accepted = parts.service->send(cancelled);
        const QString host = QString::fromStdString(parts.service->lastHost());
        handBack(stillRunning, model, [accepted, host](TelemetryViewModel& m) { m.reportSent(accepted, host); });
    }).detach();
}

void TelemetryWiring::sendFeedbackDetached(core::FeedbackReport report, bool attachFiles) {
    if (!parts_.service) return;
    std::thread([parts = parts_, stillRunning = stillRunning_, model = model_, report = std::move(report),
                 attachFiles, folder = stateDirectory_]() mutable {
        const auto cancelled = [&stillRunning] { return stillRunning && !stillRunning(); };
        std::vector<core::Attachment> files;
        // Files go only when the person asked for them.
        if (attachFiles) files = core::attachmentsFor(core::logFileIn(folder), folder);
        const bool delivered = parts.service->sendFeedback(std::move(report), std::move(files), cancelled);
        handBack(stillRunning, model, [delivered](TelemetryViewModel& m) { m.feedbackSent(delivered); });
    }).detach();
}

}  // namespace kelvane::ui
