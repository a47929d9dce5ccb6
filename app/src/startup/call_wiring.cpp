/*
 * Connects the telephone engine to the GUI models for calls, recording, redial and playback, and
 * disconnects them again. wire builds a CallFlow from links and installs the engine listeners and
 * lookups in one job posted to the engine thread. It also couples GUI models through Qt
 * connections it keeps. Listeners reach GUI state through toGui and QPointers, and they hold the
 * Shared block, so queued work never depends on the wiring object. unwire, which the destructor
 * also runs, reverses all of this; wired_ makes each call happen at most once per state.
 */
#include "kelvane/app/startup/call_wiring.h"

#include <QPointer>
#include <QString>

#include <atomic>
#include <string>
#include <utility>

#include "kelvane/app/calls/call_flow.h"
#include "kelvane/app/startup/engine_listeners.h"
#include "kelvane/app/startup/main_services.h"
#include "kelvane/app/startup/program_models.h"
#include "kelvane/core/lines/accounts.h"
#include "kelvane/core/settings/configuration_edits.h"
#include "kelvane/core/settings/settings_groups.h"

namespace kelvane::ui {

using plugins::kelvane::EngineHost;

// What the listeners hold, so that work already queued outlives the wiring safely.
struct CallWiring::Shared {
    std::atomic<bool> busy{false};
    std::unique_ptr<CallFlow> flow;  // engine thread only
    RunningRecordings running;       // GUI thread only
};

namespace {

core::CallHistorian::AccountIdentity identityOf(const EngineHost& telephone, const std::string& accountId) {
    const core::AccountConfig* account = core::find(telephone.storedConfiguration, accountId);
    // An unknown account gives an empty identity.
    if (account == nullptr) return {};
    return {account->uuid, core::accountAddress(*account)};
}

// The prompter waits for a call to be answered: an empty list ends the waiting, an active call ends it
// and starts prompting.
void endTheWaiting(PrompterViewModel& prompter, bool listEmpty, bool callActive) {
    if (!prompter.waiting()) return;
    if (listEmpty) {
        prompter.setWaiting(false);
    } else if (callActive) {
        prompter.setWaiting(false);
        prompter.start();
    }
}

}  // namespace

// Shared is made here and lives as long as the last listener or queued job that holds it.
CallWiring::CallWiring(Parts parts) : parts_(parts), shared_(std::make_shared<Shared>()) {}

CallWiring::~CallWiring() {
    // Clears the engine listeners before the members the GUI-side lambdas refer to are destroyed.
    unwire();
}

bool CallWiring::telephoneBusy() const {
    return shared_->busy.load();
}

void CallWiring::wire() {
    if (wired_) return;
    wired_ = true;
    EngineHost& telephone = parts_.telephone;
    MainServices& services = parts_.services;
    ProgramModels& models = parts_.models;
    QObject* context = &parts_.context;
    const QPointer<CallViewModel> calls(&models.calls);
    const QPointer<RecordingsViewModel> recordings(&models.recordings);
    const QPointer<PrompterViewModel> prompter(&models.prompter);

    // Every engine-to-GUI hop goes through queueTo on the context object.
    const auto toGui = [context](std::function<void()> work) { queueTo(context, std::move(work)); };

    CallFlow::Links links;
    links.observe = [&historian = services.historian()](const core::CallInfo& call) { historian.observe(call); };
    links.countCall = [&store = services.telemetryStore()] { store.countCall(); };
    links.calls = [&telephone] { return telephone.callController->calls(); };
    // A weak reference, so a late busy report after the wiring is gone changes nothing; the check
    // still runs.
    links.telephoneBusy = [shared = std::weak_ptr<Shared>(shared_), check = captureCheck](bool busy) {
        if (auto held = shared.lock()) held->busy = busy;
        if (check) check();
    };
    links.webhooks = [&notifier = services.notifier()](const core::CallInfo& call) { notifier.observe(call); };
    links.toGui = toGui;
    links.toEngine = [&telephone](std::function<void()> work) { telephone.post(std::move(work)); };
    links.reloadHistory = reloadHistory;
    links.callUpdated = [calls](const core::CallInfo& call) {
        if (calls) calls->callUpdated(call);
    };
    links.prompterAvailability = prompterAvailability;
    links.clearPrompterState = clearPrompterState;
    links.prompterClearIfIdle = [prompter] {
        if (prompter) prompter->clearIfIdle();
    };
    links.endPrompterSession = endPrompterSession;
    links.prompterWaiting = [prompter](bool listEmpty, bool callActive) {
        if (prompter) endTheWaiting(*prompter, listEmpty, callActive);
    };
    links.settingsCallsChanged = settingsCallsChanged;
    links.canTest = canTest;
    // The flow is built on the GUI thread, but from here on only the engine thread uses it.
    shared_->flow = std::make_unique<CallFlow>(std::move(links));

    // Everything the engine thread calls is installed there, in this order.
    telephone.post([&telephone, &historian = services.historian(), &notifier = services.notifier(),
                    book = services.contacts(), shared = shared_, toGui, calls, recordings, reloadLibrary = reloadLibrary,
                    routePlayback = routePlayback] {
        // The historian and notifier get the same two lookups, so both resolve accounts and
        // contact names the same way.
        const auto identity = [&telephone](const std::string& accountId) { return identityOf(telephone, accountId); };
        // Without a contact book, names are always empty.
        const auto name = [book](const std::string& number) { return book ? book->nameFor(number) : std::string(); };
        historian.setAddressLookup(identity);
        historian.setNameLookup(name);
        notifier.setAddressLookup(identity);
        notifier.setNameLookup(name);

        // Call changes go straight into the flow on the engine thread, with no GUI hop.
        telephone.setCallListener([shared](const core::CallInfo& call) { shared->flow->callChanged(call); });
        telephone.recording().setListener(
            [shared, toGui, calls, reloadLibrary](const std::vector<core::RecordingController::State>& states) {
                toGui([shared, calls, reloadLibrary, states] {
                    // running is touched only on the GUI thread. The library reloads only when the
                    // set of running recordings really changed, while the rules are passed on for
                    // every report.
                    const bool changed = shared->running.changed(states);
                    if (calls) calls->setRecordingRules(states);
                    if (changed && reloadLibrary) reloadLibrary();
                });
            });
        telephone.setRecordingAskListener([toGui, calls](const std::string& callId) {
            toGui([calls, key = QString::fromStdString(callId)] {
                if (calls) calls->recordingAsked(key);
            });
        });
        telephone.setPlaybackFailureListener([toGui, recordings](const std::filesystem::path&) {
            toGui([recordings] {
                // The failure reports a path, but the model is told about the recording it has
                // open.
                if (recordings) recordings->playbackFailed(recordings->openId());
            });
        });
        telephone.setRecordingRefusalListener([toGui, calls](const std::string& callId, core::EncoderStatus status) {
            toGui([calls, key = QString::fromStdString(callId), status] {
                if (calls) calls->noteRecordingRefused(key, status);
            });
        });
        telephone.setRedialListener([toGui, calls](const core::RedialController::State& state) {
            toGui([calls, state] {
                if (calls) calls->redialUpdated(state);
            });
        });
        telephone.setPlaybackListener([routePlayback](const EngineHost::Playback& report) {
            if (routePlayback) routePlayback(report);
        });
    });

    models.calls.setRecordingActions(
        [&telephone](const QString& callId) {
            // Recording actions from the GUI are turned into engine-thread jobs, with the call id
            // copied as a std::string.
            telephone.post([&telephone, key = callId.toStdString()] { telephone.startRecording(key); });
        },
        [&telephone](const QString& callId, bool pause) {
            telephone.post([&telephone, key = callId.toStdString(), pause] { telephone.recording().setPaused(key, pause); });
        });

    // The update banner waits while a call is on; the call sound follows the talking call.
    couplings_.push_back(QObject::connect(&models.calls, &CallViewModel::callChanged, &models.updates,
                                          [&models] { models.updates.setInCall(models.calls.hasCall()); }));
    couplings_.push_back(QObject::connect(&models.calls, &CallViewModel::callChanged, &models.sound, [&models] {
        // The sound follows the current call only while it is talking; otherwise an empty source
        // stops its drawing.
        models.sound.setSource(models.calls.talking() ? models.calls.currentCallId() : QString());
    }));
    const auto appearance = core::appearanceFrom(telephone.storedConfiguration.groupText("appearance").value_or(""));
    // Seconds from the appearance group become milliseconds: 5 gives 5000.
    models.calls.setEndedShownMs(appearance.endedCallSeconds * 1000);
}

void CallWiring::unwire() {
    if (!wired_) return;
    wired_ = false;
    // GUI couplings and recording actions go first, so the GUI stops starting engine work before
    // the listeners are cleared.
    for (const auto& connection : couplings_) QObject::disconnect(connection);
    couplings_.clear();
    parts_.models.calls.setRecordingActions({}, {});
    EngineHost& telephone = parts_.telephone;
    // Every listener and lookup that wire installed is reset to empty through onEngineThreadNow.
    onEngineThreadNow(telephone, [&telephone, &historian = parts_.services.historian(),
                                  &notifier = parts_.services.notifier()] {
        telephone.setCallListener({});
        telephone.recording().setListener({});
        telephone.setRecordingAskListener({});
        telephone.setPlaybackFailureListener({});
        telephone.setRecordingRefusalListener({});
        telephone.setRedialListener({});
        telephone.setPlaybackListener({});
        historian.setAddressLookup({});
        historian.setNameLookup({});
        notifier.setAddressLookup({});
        notifier.setNameLookup({});
    });
}

}  // namespace kelvane::ui
