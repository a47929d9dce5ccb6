/*
 * Builds the telephone engine and runs it on a thread of its own. The constructor reads the stored
 * settings, sets up logging from them, then creates the backend, the engine, the call, lamp and
 * redial controllers, the recordings store and library, the recording controller and the player,
 * each taking what was made before it. start launches the backend, then runs the event loop on
 * engineThread and posts the first upkeep. stop posts the player's close, the hang-ups and the
 * loop's stop in that order, joins the thread and stops the backend last. callChanged passes each
 * call change on to redial, recording and the listener.
 */
#include "kelvane/plugins/kelvane/engine_host.h"

#include <cstdlib>
#include <utility>

#include "kelvane/core/catalogues/store_status.h"
#include "kelvane/core/runtime/paths.h"
#include "kelvane/core/settings/settings_groups.h"
#include "kelvane/plugins/kelvane/host_settings.h"
#include "kelvane/plugins/kelvane/recording/mp3_files.h"

namespace kelvane::plugins::kelvane {

namespace {

// A bound document is read with the default layout; otherwise the settings come from a directory,
// the default one when none is given.
core::ConfigStore settingsStoreFor(const std::filesystem::path& configDir, core::ConfigDocument document) {
    if (document.bound()) return core::ConfigStore(std::move(document), core::defaultConfigLayout());
    return core::ConfigStore(configDir.empty() ? core::defaultConfigDirectory() : configDir);
}

// A group that is not stored comes back as an empty string rather than as no value.
std::string groupOf(const core::StoredConfiguration& configuration, std::string_view group) {
    return configuration.groupText(group).value_or(std::string());
}

// An unset variable gives no value, while a variable that is set but empty gives an empty string.
std::optional<std::string> environmentVariable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

core::RegistrationPolicy registrationPolicy() {
    core::RegistrationPolicy policy;
    // Two durations (2 s and 5 min) and two factors, given in the order of the backoff type's
    // fields.
    policy.backoff = {std::chrono::milliseconds(2000), std::chrono::milliseconds(300000), 2.0, 0.2};
    policy.attemptTimeout = std::chrono::milliseconds(15000);
    policy.transactionTimeout = std::chrono::milliseconds(32000);
    return policy;
}

// Rings give up after 60 s, at most 16 calls are kept, transfers wait up to 5 min, and DTMF goes
// as RFC 2833 telephone events.
core::CallPolicy callPolicy() {
    core::CallPolicy policy;
    policy.ringTimeout = std::chrono::milliseconds(60000);
    policy.maxCalls = 16;
    policy.transferTimeout = std::chrono::milliseconds(300000);
    policy.dtmf = core::DtmfTransport::rfc2833;
    return policy;
}

}  // namespace

// With no data directory given, the platform's data, recordings and log locations are used;
// otherwise all three sit in dataDir, with recordings in its "recordings" folder.
EngineHost::EngineHost(bool nullAudio, std::optional<core::LogLevel> level, std::filesystem::path configDir,
                       std::filesystem::path dataDir, std::string language, core::ConfigDocument document)
    : credentialStore(secrets::makeCredentialStore()), configStore(settingsStoreFor(configDir, document)) {
    dataPath_ = dataDir.empty() ? core::dataDirectory() : dataDir;
    recordingsPath_ = dataDir.empty() ? core::recordingsDirectory() : dataDir / "recordings";

    const core::ConfigStoreStatus loaded = configStore.load(storedConfiguration);
    knownAccounts_ = storedConfiguration.accounts;

    const core::DiagnosticsSettings diagnostics = core::diagnosticsFrom(groupOf(storedConfiguration, "diagnostics"));
    // An explicit level wins, then one from the environment, then the stored diagnostics level.
    const core::LogLevel effective = level.value_or(core::logLevelFromEnvironment().value_or(diagnostics.level));
    auto& log = core::Logger::instance();
    log.setLevel(effective);
    log.setSink(core::makeSink(dataDir.empty() ? core::defaultLogFile() : core::logFileIn(dataDir),
                               diagnostics.systemLog));
    // After the sink is set, so the warning about unreadable settings reaches the log file.
    keepUnreadableSettings(loaded, configStore, document.path);

    sip::LinphoneOptions options;
    options.port = 0;
    options.logLevel = core::stackLogLevelFor(effective);
    options.nullSoundDevice = nullAudio;
    options.noVad = false;
    backend = std::make_unique<sip::LinphoneBackend>(loop, *credentialStore.store, options);

    engine = std::make_unique<core::Engine>(*backend, loop, registrationPolicy(), core::defaultJitterSource());
    engine->setSelfRefresh(false);
    callController = std::make_unique<core::CallController>(
        *backend, loop, callPolicy(), [this](const core::CallInfo& call) { callChanged(call); });
    lampController = std::make_unique<core::BusyLampController>(
        *backend,
        [this](const std::string& button, core::LampState lamp) {
            if (lampListener_) lampListener_(button, lamp);
        },
        [this](const std::string& target, const std::string& accountId) { return addressToWatch(target, accountId); });
    redialController = std::make_unique<core::RedialController>(
        *callController, loop, core::RedialPolicy{std::chrono::milliseconds(15000), std::chrono::milliseconds(1800000)},
        [this](const core::RedialController::State& state) {
            if (redialListener_) redialListener_(state);
        });

    ownStore_ = std::make_unique<storage::SqliteStore>();
    ownStore_->setContentLanguage(contentLanguageOf(core::appearanceFrom(groupOf(storedConfiguration, "appearance")).language,
                                                    environmentVariable("KELVANE_LANG"), language));
    const core::StoreStatus opened = ownStore_->open(storage::databaseFileIn(dataPath_));
    // The store is dropped on failure, so the library and the recording controller below receive a
    // null store and the phone runs without listed recordings.
    if (opened != core::StoreStatus::ok) {
        log.log(core::LogLevel::warning, "ui",
                "recordings will not be listed: " + std::string(core::toString(opened)) + " (" +
                    ownStore_->lastError() + ")");
        ownStore_.reset();
    }

    library = std::make_unique<core::RecordingLibrary>(ownStore_.get(), recordingsPath_);
    library->setPolicy(core::recordingFrom(groupOf(storedConfiguration, "recording")).retention());
    library->setProber(mp3Facts);
    recordingController = std::make_unique<core::RecordingController>(*backend, openMp3Encoder, recordingsPath_,
                                                                      ownStore_.get(), backend.get());
    recordingController->setRoomCheck([this] { return library->hasRoom(); });
    recordingController->setProber(mp3Facts);
    // The backend also serves as the player's playback device.
    player_ = std::make_unique<RecordingPlayer>(loop, *backend);

    backend->setCallObserver(callController.get());
    for (const auto& account : storedConfiguration.accounts)
        callController->setAccountPolicy(account.id, core::callPolicyFor(account));
}

EngineHost::~EngineHost() {
    stop();
}

// Returns an error text, or no value once the loop thread runs; restart lets a loop that was
// stopped run again.
std::optional<std::string> EngineHost::start() {
    if (engineThread.joinable()) return std::string("the telephone engine is already running");
    const sip::StackStart started = backend->start();
    if (!started.started) return started.error;
    backend->setCallObserver(callController.get());
    backend->setTraceSink(traceSink_);
    loop.restart();
    engineThread = std::thread([this] { loop.run(); });
    // The first job on the new thread is the upkeep that arms the repeating sweep.
    post([this] { runUpkeep(); });
    return std::nullopt;
}

void EngineHost::stop() {
    // exchange(0) takes the timer id once, so the sweep timer is cancelled at most once here.
    if (const std::uint64_t timer = sweepTimer_.exchange(0); timer != 0) loop.cancel(timer);
    post([this] { player_->stopHere(); });
    if (engineThread.joinable()) {
        // Posted behind the player's close, so calls are hung up and the engine stopped on the
        // loop thread before loop.stop runs.
        post([this] {
            for (const auto& call : callController->calls()) callController->hangUp(call.id);
            engine->stopAll();
        });
        post([this] { loop.stop(); });
        engineThread.join();
        // The last sweep may have armed the next one after the cancel above.
        if (const std::uint64_t timer = sweepTimer_.exchange(0); timer != 0) loop.cancel(timer);
    }
    // The backend stops only after the loop thread has been joined and its call observer removed.
    if (backend) {
        backend->setCallObserver(nullptr);
        backend->stop();
    }
}

void EngineHost::post(std::function<void()> work) {
    loop.post(std::move(work));
}

// Redial sees each change first; recording hears of it only while armed; the listener comes last.
void EngineHost::callChanged(const core::CallInfo& call) {
    if (redialController) redialController->onCallChanged(call);
    if (recordingArmed_ && recordingController) recordingController->callsChanged(callController->calls());
    if (callListener_) callListener_(call);
}

}  // namespace kelvane::plugins::kelvane
