#include <chrono>
#include <map>
#include <ostream>

#include "kelvane/cli/collections.h"
#include "kelvane/cli/keys/console_keys.h"
#include "kelvane/cli/keys/recording_lines.h"
#include "kelvane/cli/run/exit_status.h"
#include "kelvane/cli/run/interrupts.h"
#include "kelvane/cli/run/ring.h"
#include "kelvane/cli/run/run.h"
#include "kelvane/cli/run/run_lines.h"
#include "kelvane/cli/run/store_losses.h"
#include "kelvane/cli/settings_sink.h"
#include "kelvane/core/calls/call_history.h"
#include "kelvane/core/calls/dialling.h"
#include "kelvane/core/contacts/contact_book.h"
#include "kelvane/core/lines/accounts.h"
#include "kelvane/core/lines/engine.h"
#include "kelvane/core/runtime/paths.h"
#include "kelvane/core/settings/configuration_edits.h"
#include "kelvane/core/settings/setting_rules.h"
#include "kelvane/core/settings/settings_groups.h"
#include "kelvane/plugins/kelvane/recording/mp3_files.h"
#include "kelvane/storage/engine/sqlite_store.h"

namespace kelvane::cli {
namespace {

using std::chrono::milliseconds;

core::RegistrationPolicy registrationPolicy() {
    core::RegistrationPolicy policy;
    policy.backoff = {milliseconds(2000), milliseconds(300000), 2.0, 0.2};
    policy.attemptTimeout = milliseconds(15000);
    policy.transactionTimeout = milliseconds(32000);
    return policy;
}

core::CallPolicy callPolicy() {
    core::CallPolicy policy;
    policy.ringTimeout = milliseconds(60000);
    policy.maxCalls = 16;
    policy.transferTimeout = milliseconds(300000);
    policy.dtmf = core::DtmfTransport::rfc2833;
    return policy;
}

class Reporter final : public core::EngineListener {
public:
    explicit Reporter(std::ostream& out) : out_(out) {}
    void onRegistrationChanged(const std::string& accountId, core::RegistrationState state,
                               const core::RegistrationError& error) override {
        out_ << registrationLine(accountId, state, error) << std::endl;
    }

private:
    std::ostream& out_;
};

struct Outcome {
    bool stopping = false;
    bool callPlaced = false;
    bool callEnded = false;
    core::CallEndReason endReason = core::CallEndReason::none;
    bool gaveUp = false;
    bool timedOut = false;
    bool pastTimeout = false;  // the time-out has come and hung up the call it found
    bool registeredOnce = false;  // the run's account has been registered: the registration's outcome is known
    // The transient failure the run's account was left with when the time-out came.
    core::RegistrationErrorCategory lastAttempt = core::RegistrationErrorCategory::none;
    core::RegistrationState resultState = core::RegistrationState::offline;
    core::RegistrationErrorCategory resultCategory = core::RegistrationErrorCategory::none;
    // How the run's own account had failed when the stop began; none when it had not.
    core::RegistrationErrorCategory ownFailure = core::RegistrationErrorCategory::none;
};

std::map<std::string, core::RecordingController::AccountRecording> recordingPlans(
    const core::StoredConfiguration& settings) {
    const core::RecordingSettings recording = core::recordingFrom(settings.groupText("recording").value_or(""));
    std::map<std::string, core::RecordingController::AccountRecording> plans;
    for (const auto& account : settings.accounts) {
        core::RecordingController::AccountRecording plan;
        plan.policy = core::recordingPolicyFor(recording, account.id) == core::RecordingPolicy::always
                          ? core::RecordingPolicy::always
                          : core::RecordingPolicy::never;
        plan.consent = consentPlan(recording, core::consentFor(recording, account));
        plans[account.id] = plan;
    }
    return plans;
}

class TelephoneRun {
public:
    TelephoneRun(const Options& options, RunStack& stack, std::ostream& out, std::ostream& err)
        : options_(options), stack_(stack), loop_(*stack.loop), backend_(*stack.backend), out_(out), err_(err),
          reporter_(out) {}

    int run();

private:
    void onCallChanged(const core::CallInfo& call);
    void checkOutcome();
    void stopSoon();
    void drainRecordings();
    void endCalls();
    void timeOut();
    int exitStatus();
    void openHistory();
    void openLibrary(const std::filesystem::path& directory);

    const Options& options_;
    RunStack& stack_;
    core::EventLoop& loop_;
    sip::LinphoneBackend& backend_;
    std::ostream& out_;
    std::ostream& err_;
    Reporter reporter_;
    Outcome outcome_;
    std::vector<std::string> watched_;
    InterruptWatch interrupts_;

    std::unique_ptr<core::Engine> engine_;
    std::unique_ptr<storage::SqliteStore> store_;
    core::ContactBook contacts_;
    std::unique_ptr<core::CallHistorian> historian_;
    std::unique_ptr<core::RecordingLibrary> library_;
    std::unique_ptr<core::RecordingController> recordings_;
    std::unique_ptr<core::CallController> calls_;
    std::unique_ptr<CliSettingsSink> sink_;
    std::unique_ptr<core::SettingsController> settings_;
    std::unique_ptr<RunRing> ring_;
};

void TelephoneRun::onCallChanged(const core::CallInfo& call) {
    if (historian_) historian_->observe(call);
    const auto calls = calls_->calls();
    recordings_->callsChanged(calls);
    // A run that answers by itself answers at once, and a call answered at once never rings.
    if (!options_.answer && settings_) ring_->follow(calls, settings_->inEffect().settings.audio.ringtone);
    out_ << describeCall(call) << std::endl;
    if (call.state == core::CallState::ended) {
        // The calls the stop ends do not change what the run ends with.
        if (!outcome_.stopping) {
            outcome_.endReason = call.end.reason;
            outcome_.callEnded = true;
        }
        loop_.post([this] {
            const auto calls = calls_->calls();
            settings_->callsChanged(calls);
        });
    } else if (call.state == core::CallState::ringingIn && (options_.answer || outcome_.stopping)) {
        loop_.post([this, id = call.id] {
            if (outcome_.stopping)
                calls_->hangUp(id);  // a caller who rings while the run stops is turned away
            else
                calls_->answer(id, core::AnswerMode::holdTheOthers);
        });
    }
}

// Recordings first, so each is reported whole; then every call still up, so its end goes out (BYE,
// CANCEL, or 603 to a caller still ringing) and its history row is written before the accounts
// unregister; the stack sends and retries what is left while the loop runs on.
void TelephoneRun::stopSoon() {
    if (outcome_.stopping) return;
    outcome_.stopping = true;
    const std::string& own = options_.accountId;
    if (engine_->registrationState(own) == core::RegistrationState::failed)
        outcome_.ownFailure = engine_->lastError(own).category;
    drainRecordings();
    endCalls();
    loop_.post([this] {
        engine_->stopAll();
        // The unregistrations still go out and are answered meanwhile.
        loop_.scheduleAfter(milliseconds(2000), [this] { loop_.stop(); });
    });
}

void TelephoneRun::drainRecordings() {
    for (auto states = recordings_->states(); !states.empty() && !states.front().calls.empty();
         states = recordings_->states())
        stopRecording(states.front().calls.front(), *recordings_, out_);
}

void TelephoneRun::endCalls() {
    for (const auto& call : calls_->calls()) calls_->hangUp(call.id);
}

void TelephoneRun::checkOutcome() {
    if (outcome_.stopping) return;
    // Once the call the time-out hung up is gone, the run ends; a watching run only when the time-out
    // was asked for.
    if (outcome_.pastTimeout && !calls_->current() && (!options_.watch || options_.timeoutGiven)) {
        stopSoon();
        return;
    }
    const std::string& own = options_.accountId;
    const core::RegistrationState state = engine_->registrationState(own);
    if (state == core::RegistrationState::registered) outcome_.registeredOnce = true;

    if (watched_.size() > 1 && !outcome_.callPlaced) {
        bool someFailed = false;
        bool allSettled = true;
        auto category = core::RegistrationErrorCategory::none;
        for (const auto& id : watched_) {
            const auto accountState = engine_->registrationState(id);
            const bool failed = accountState == core::RegistrationState::failed;
            if (failed) {
                someFailed = true;
                if (category == core::RegistrationErrorCategory::none) category = engine_->lastError(id).category;
            }
            if (!(accountState == core::RegistrationState::registered || (failed && !engine_->retryPending(id))))
                allSettled = false;
        }
        if (!allSettled) return;
        if (!options_.watch && options_.call.empty()) {
            outcome_.resultState = someFailed ? core::RegistrationState::failed : core::RegistrationState::registered;
            outcome_.resultCategory = category;
            stopSoon();
            return;
        }
    }

    if (state == core::RegistrationState::registered && !options_.call.empty() && !outcome_.callPlaced) {
        outcome_.callPlaced = true;
        calls_->place(own, core::dialTarget(options_.call, options_.account), options_.call, 0, {}, {});
        return;
    }
    if (outcome_.callPlaced) {
        if (outcome_.callEnded && !options_.watch) {
            outcome_.resultState = core::RegistrationState::registered;
            stopSoon();
        }
        return;
    }
    if (state == core::RegistrationState::registered && !options_.watch && options_.call.empty()) {
        outcome_.resultState = core::RegistrationState::registered;
        stopSoon();
    } else if (state == core::RegistrationState::failed && !engine_->retryPending(own)) {
        outcome_.resultState = core::RegistrationState::failed;
        outcome_.resultCategory = engine_->lastError(own).category;
        stopSoon();
    }
}

// The time-out bounds the wait for an outcome: the registration's result, or a placed call's answer. An
// answered call lasts as long as the talk, and a watching run stays until it is interrupted, unless the
// time-out was asked for on the command line; then it ends them too.
void TelephoneRun::timeOut() {
    if (outcome_.stopping) return;
    const bool bounded = options_.timeoutGiven;
    if (const auto call = calls_->current()) {
        if (call->state == core::CallState::active) {
            if (!bounded) return;
            out_ << "talked for " << options_.timeoutSeconds << "s; hanging up" << std::endl;
        } else if (call->direction == core::CallDirection::incoming && !bounded) {
            return;  // a caller ringing a watching run rings on; the call policy's ring time-out ends it
        } else {
            out_ << "no answer after " << options_.timeoutSeconds << "s; giving up" << std::endl;
            outcome_.gaveUp = true;
        }
        outcome_.pastTimeout = true;
        calls_->hangUp(call->id);
        return;
    }
    const std::string& own = options_.accountId;
    if (options_.watch && !bounded && outcome_.registeredOnce) return;
    // A watching run whose calls have all ended has its outcome: the last of them.
    if (outcome_.callEnded) {
        outcome_.resultState = core::RegistrationState::registered;
        stopSoon();
        return;
    }
    // The engine retries a transient failure for as long as the run lasts; the time-out is when a
    // script learns what kept failing.
    const core::RegistrationError last = engine_->lastError(own);
    if (engine_->registrationState(own) != core::RegistrationState::registered && last.isTransient())
        outcome_.lastAttempt = last.category;
    outcome_.timedOut = true;
    stopSoon();
}

int TelephoneRun::exitStatus() {
    // As the shell reports a process a signal ended.
    if (const int signal = interrupts_.requested(); signal != 0) return 128 + signal;
    if (outcome_.timedOut) {
        if (outcome_.lastAttempt != core::RegistrationErrorCategory::none) {
            err_ << "Timed out after " << options_.timeoutSeconds << "s; the last attempt failed: "
                 << core::toString(outcome_.lastAttempt) << "\n";
            return registrationExitStatus(outcome_.lastAttempt);
        }
        err_ << "Timed out after " << options_.timeoutSeconds << "s without an outcome\n";
        return 8;
    }
    if (outcome_.gaveUp) return 22;
    if (outcome_.callPlaced || outcome_.callEnded) return callExitStatus(outcome_.endReason);
    if (outcome_.resultState == core::RegistrationState::registered) return 0;
    // Without a password the challenge could not be answered at all; that is not a wrong password.
    if (stack_.noStoredPassword && outcome_.ownFailure == core::RegistrationErrorCategory::authenticationRejected)
        err_ << "no password is stored for " << options_.accountId << " (give KELVANE_SIP_PASSWORD, or --save one)\n";
    return registrationExitStatus(outcome_.resultCategory);
}

void TelephoneRun::openHistory() {
    store_ = std::make_unique<storage::SqliteStore>();
    if (const auto opened = store_->open(storage::defaultDatabaseFile()); opened != core::StoreStatus::ok) {
        err_ << "History unavailable: " << core::toString(opened) << " (" << store_->lastError() << ")\n";
        store_.reset();
        return;
    }
    declareAllCollections(*store_);
    historian_ = std::make_unique<core::CallHistorian>(*store_, loop_, core::defaultWallClock());
    historian_->setOnNotWritten([this](const core::CallInfo& call, const core::CallRecord& row,
                                       core::StoreStatus status) {
        err_ << historyNotWrittenLine(call.id, row.id, status, store_->lastError()) << std::endl;
    });
    historian_->setAddressLookup([this](const std::string& accountId) {
        if (accountId != options_.accountId) return core::CallHistorian::AccountIdentity{};
        return core::CallHistorian::AccountIdentity{options_.account.uuid, core::accountAddress(options_.account)};
    });
    std::vector<core::Contact> people;
    if (store_->contacts(people) == core::StoreStatus::ok) {
        contacts_.reset(std::move(people));
        historian_->setNameLookup([this](const std::string& number) { return contacts_.nameFor(number); });
    }
}

// As the telephone host does at its start: rows a killed run left open take what their files hold, and
// files no row knows get rows, before anything new is recorded. What another program is still writing is
// left alone. The free-space floor of the recording settings holds from here on.
void TelephoneRun::openLibrary(const std::filesystem::path& directory) {
    library_ = std::make_unique<core::RecordingLibrary>(store_.get(), directory);
    library_->setPolicy(core::recordingFrom(stack_.stored.groupText("recording").value_or("")).retention());
    library_->setProber(plugins::kelvane::mp3Facts);
    library_->finish();
    library_->recover();
}

int TelephoneRun::run() {
    // Before the keyboard, which hands these signals on to it.
    interrupts_.start();
    engine_ = std::make_unique<core::Engine>(backend_, loop_, registrationPolicy(), core::defaultJitterSource());
    engine_->setSelfRefresh(false);
    engine_->setListener(&reporter_);
    if (const auto problem = engine_->addAccount(options_.account); problem != core::ConfigProblem::none) {
        err_ << "Rejected account: " << core::toString(problem) << "\n";
        return 1;
    }
    watched_.push_back(options_.accountId);
    if (options_.allAccounts) {
        for (const auto& account : core::enabledAccounts(stack_.stored)) {
            if (account.id == options_.accountId) continue;
            if (const auto problem = engine_->addAccount(account); problem != core::ConfigProblem::none) {
                out_ << "account " << account.id << " rejected: " << core::toString(problem) << std::endl;
                continue;
            }
            watched_.push_back(account.id);
        }
        out_ << "watching " << watched_.size() << " account(s)" << std::endl;
    }

    openHistory();
    const std::filesystem::path directory =
        options_.recordingsIn.empty() ? core::recordingsDirectory() : core::fromUtf8(options_.recordingsIn);
    openLibrary(directory);
    recordings_ = std::make_unique<core::RecordingController>(backend_, plugins::kelvane::openMp3Encoder, directory,
                                                              store_.get(), &backend_);
    recordings_->setRoomCheck([this] { return library_->hasRoom(); });
    recordings_->setProber(plugins::kelvane::mp3Facts);
    recordings_->setEndedListener([this, directory](const core::RecordingController::Finished& finished) {
        reportEndedRecording(finished, directory, out_);
    });
    recordings_->setRefusalListener([this, directory](const std::string&, core::EncoderStatus status) {
        sayCannotRecord(directory, status, out_);
    });
    recordings_->setNotWrittenListener(
        [this](core::RecordingController::RowWrite write, const core::Recording& row, core::StoreStatus status) {
            err_ << recordingNotWrittenLine(write, row.id, status, store_->lastError()) << std::endl;
        });
    calls_ = std::make_unique<core::CallController>(backend_, loop_, callPolicy(),
                                                    [this](const core::CallInfo& call) { onCallChanged(call); });
    backend_.setCallObserver(calls_.get());
    ring_ = std::make_unique<RunRing>(
        [this](const std::string& file, bool loop, core::ToneOutput output, core::ToneLevel level) {
            backend_.startTone(file, loop, output, level);
        },
        [this] { backend_.stopTone(); }, core::shippedSoundsDirectory());
    sink_ = std::make_unique<CliSettingsSink>(*engine_, *calls_, backend_, out_);
    backend_.setDeviceLostCallback([this](core::DeviceRole role) { sink_->deviceLost(role); });

    core::StoredConfiguration copy = stack_.stored;
    core::upsert(copy, options_.account);
    for (const auto& account : copy.accounts) calls_->setAccountPolicy(account.id, core::callPolicyFor(account));
    recordings_->setAccountPolicies(recordingPlans(copy));
    settings_ = std::make_unique<core::SettingsController>(*sink_, std::move(copy), nullptr, nullptr);

    loop_.scheduleAfter(std::chrono::seconds(options_.timeoutSeconds), [this] { timeOut(); });
    for (const auto& id : watched_) engine_->startRegistration(id);

    {
        const auto keyboard = makeKeyboard();
        ConsoleKeys keys(*keyboard,
                         KeyTargets{*settings_, backend_, backend_, *calls_, *recordings_, options_.account,
                                    options_.transferTo},
                         out_, ConsoleKeys::Clock::now());
        while (!loop_.stopped()) {
            loop_.runPending();
            if (interrupts_.requested() != 0) stopSoon();
            checkOutcome();
            keys.pass(ConsoleKeys::Clock::now());
            if (!loop_.stopped()) loop_.runFor(milliseconds(50));
        }
    }
    // Whatever came up while the run stopped ends here too, with its report and its row.
    drainRecordings();
    endCalls();

    const int status = exitStatus();
    backend_.setDeviceLostCallback(nullptr);
    backend_.setCallObserver(nullptr);
    backend_.stop();
    interrupts_.stop();
    return status;
}

}  // namespace

int runTelephone(const Options& options, RunStack& stack, std::ostream& out, std::ostream& err) {
    TelephoneRun run(options, stack, out, err);
    return run.run();
}

int runCommandLine(Options options, std::ostream& out, std::ostream& err) {
    RunStack stack;
    if (const auto ended = startRun(options, stack, out, err)) return *ended;
    return runTelephone(options, stack, out, err);
}

}  // namespace kelvane::cli
