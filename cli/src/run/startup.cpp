/*
 * Prepares everything a run needs before the telephone starts. It loads the settings document and
 * the stored configuration, picks a credential store, handles the forget, redial, save and
 * device-listing requests, and finally starts the SIP stack. startRun drives the sequence and
 * fills a RunStack that the telephone run goes on to use; each step returns an exit status when
 * the run must end there, or nullopt to go on. The document's status is checked before the
 * configuration loads, and the account is settled before logging and the password check. The stack
 * is started last.
 */
#include "kelvane/cli/run/startup.h"

#include <ostream>

#include "kelvane/cli/collections.h"
#include "kelvane/cli/common/device_listing.h"
#include "kelvane/cli/common/quoted_path.h"
#include "kelvane/cli/common/settings_file.h"
#include "kelvane/cli/run/exit_status.h"
#include "kelvane/core/calls/call_history.h"
#include "kelvane/core/calls/dialling.h"
#include "kelvane/core/lines/accounts.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/paths.h"
#include "kelvane/core/runtime/text.h"
#include "kelvane/core/settings/configuration_edits.h"
#include "kelvane/plugins/monolith/settings_document.h"
#include "kelvane/storage/engine/sqlite_store.h"

namespace kelvane::cli {
namespace {

// A document that exists but cannot be taken in reads as empty to the configuration store, and a save
// would then write over it; the run stops instead.
std::optional<core::ConfigStoreStatus> unusableDocument(container::SettingsStatus status) {
    // Only these three statuses stop the run; any other status lets it go on to load the
    // configuration.
    switch (status) {
        case container::SettingsStatus::unreadable: return core::ConfigStoreStatus::unreadable;
        case container::SettingsStatus::malformed: return core::ConfigStoreStatus::malformed;
        case container::SettingsStatus::unsupportedSchema: return core::ConfigStoreStatus::unsupportedSchema;
        default: return std::nullopt;
    }
}

int forget(const Options& options, RunStack& stack, std::ostream& out, std::ostream& err) {
    const core::AccountConfig* found = core::find(stack.stored, options.accountId);
    // The credential name is taken before the removal, because afterwards the account's record is
    // no longer there to derive it from.
    const std::string name = found != nullptr ? core::credentialName(*found) : std::string();
    const bool removed = core::remove(stack.stored, options.accountId);
    if (removed) {
        // Only a removal that actually happened is saved. A failed save ends the run with 1 before
        // the password is erased, so the password is not erased for an account whose configuration
        // is still on disk.
        if (const auto saved = stack.configStore->save(stack.stored); saved != core::ConfigStoreStatus::ok) {
            err << "Could not update " << quotedPath(stack.configStore->filePath()) << ": " << core::toString(saved)
                << "\n";
            return 1;
        }
    }
    // An account that was never stored has no name, so nothing is erased and the password reports
    // as not found. The run still exits 0.
    const secrets::SecretStatus erased =
        name.empty() ? secrets::SecretStatus::notFound : stack.credentials.store->erase(name);
    // Which store held the password: the keyring, or the sealed file when no keyring answered.
    const char* store =
        stack.credentials.kind == secrets::ChosenStore::sealedFile ? "sealed credential file " : "keyring ";
    out << "account " << options.accountId << ": " << (removed ? "configuration removed" : "no stored configuration")
        << ", " << store << secrets::toString(erased) << "\n";
    return 0;
}

// Turns a call-history id into the number to dial. Where the row names an account address, it also
// switches the run to the enabled stored account with that address. Returning nullopt lets the run
// go on with the filled-in options; a returned status ends the run.
std::optional<int> redial(Options& options, const RunStack& stack, std::ostream& err) {
    storage::SqliteStore store;
    if (const auto opened = store.open(storage::defaultDatabaseFile()); opened != core::StoreStatus::ok) {
        err << "Cannot read the call history: " << core::toString(opened) << "\n";
        return 1;
    }
    declareAllCollections(store);
    core::CallLogQuery query;
    // At most 1000 rows are read and searched, so a call outside them reports as not in the
    // history.
    query.limit = 1000;
    std::vector<core::CallRecord> records;
    if (store.calls(query, records) != core::StoreStatus::ok) {
        err << "Cannot read the call history.\n";
        return 1;
    }
    const auto record =
        std::find_if(records.begin(), records.end(), [&](const auto& row) { return row.id == options.redial; });
    if (record == records.end()) {
        err << "No call " << options.redial << " in the history.\n";
        return 1;
    }
    // This replaces any call target given on the command line.
    options.call = core::redialTarget(*record);
    // A far end's number comes back here as it was stored; the SIP stack is not handed a huge one.
    if (options.call.size() > core::kLongestDialText) {
        err << "Cannot redial " << options.redial << ": its number is longer than " << core::kLongestDialText
            << " bytes.\n";
        return 1;
    }
    // A row with no account address leaves the run's account as it was given, and so does an
    // address that no enabled account has. When more than one account matches, the first one wins.
    if (record->accountAddress.empty()) return std::nullopt;
    for (const auto& account : stack.stored.accounts) {
        if (account.enabled && core::accountAddress(account) == record->accountAddress) {
            options.accountId = account.id;
            options.account = account;
            break;
        }
    }
    return std::nullopt;
}

// Writes the run's account into the configuration and its password into the credential store. The
// password can only come from the environment. The configuration is written first, so a refused
// password leaves the account saved and the run exits 1.
std::optional<int> save(Options& options, RunStack& stack, std::ostream& out, std::ostream& err) {
    if (options.password.empty()) {
        err << "--save needs the password in KELVANE_SIP_PASSWORD\n";
        return 1;
    }
    if (options.account.uuid.empty()) {
        const core::AccountConfig* stored = core::find(stack.stored, options.account.id);
        // A stored account with the same id keeps its uuid, so saving an account again does not
        // change its identity. Only an account new to the store gets a fresh uuid.
        options.account.uuid = stored != nullptr && !stored->uuid.empty() ? stored->uuid : core::makeUuid();
    }
    core::upsert(stack.stored, options.account);
    const auto path = quotedPath(stack.configStore->filePath());
    if (const auto saved = stack.configStore->save(stack.stored); saved != core::ConfigStoreStatus::ok) {
        err << "Could not write " << path << ": " << core::toString(saved) << "\n";
        return 1;
    }
    const auto kept = stack.credentials.store->store(core::credentialName(options.account), options.password);
    if (kept != secrets::SecretStatus::ok) {
        err << "Saved the account, but the keyring refused the password: " << secrets::toString(kept) << "\n";
        return 1;
    }
    // This reports which store took the password, judged by the kind of store chosen at startup.
    out << "saved account " << options.accountId << " to " << path
        << (stack.credentials.kind == secrets::ChosenStore::systemKeyring ? ", password in the keyring"
                                                                          : ", password in the sealed credential file")
        << "\n";
    return std::nullopt;
}

// Records in the stack whether no password is stored, so the exit report can later tell a missing
// password from a wrong one. Any answer other than ok or notFound ends the run with the
// passwordUnavailable status, 11.
std::optional<int> passwordWithheld(const core::AccountConfig& account, RunStack& stack, std::ostream& err) {
    const auto status = storedPasswordStatus(*stack.credentials.store, account);
    stack.noStoredPassword = status == secrets::SecretStatus::notFound;
    if (status == secrets::SecretStatus::ok || status == secrets::SecretStatus::notFound) return std::nullopt;
    core::Logger::instance().log(core::LogLevel::warning, "accounts",
                                 "no password for " + account.id + ": " + std::string(secrets::toString(status)));
    err << "the keychain would not give the password up: " << secrets::toString(status) << "\n";
    return registrationExitStatus(core::RegistrationErrorCategory::passwordUnavailable);
}

// Example: a log level of 0 or below logs info, 1 to 3 logs debug, and 4 or more logs trace.
core::LogLevel loggerLevel(std::int32_t logLevel) {
    if (logLevel >= 4) return core::LogLevel::trace;
    if (logLevel >= 1) return core::LogLevel::debug;
    return core::LogLevel::info;
}

// The run's account: the one given, else the stored one of its id; validated, and saved when asked.
std::optional<int> settleAccount(Options& options, RunStack& stack, std::ostream& out, std::ostream& err) {
    // An account given without both a user and a domain is taken whole from the store, which
    // replaces any other fields given for it.
    if (options.account.username.empty() || options.account.domain.empty()) {
        const core::AccountConfig* stored = core::find(stack.stored, options.accountId);
        if (stored == nullptr) {
            err << "No account \"" << options.accountId << "\" is stored, and --user or --domain is missing.\n\n";
            out << runUsageText();
            return 1;
        }
        options.account = *stored;
    }
    // Validation comes first, so an account that fails it is never saved.
    if (const auto problem = core::validate(options.account); problem != core::ConfigProblem::none) {
        err << "Invalid account configuration: " << core::toString(problem) << "\n\n";
        out << runUsageText();
        return 1;
    }
    if (options.save) {
        if (const auto ended = save(options, stack, out, err)) return ended;
    }
    return std::nullopt;
}

// Declared here because startRun uses both before they are defined below it.
std::optional<int> startStack(const Options& options, RunStack& stack, std::ostream& out, std::ostream& err);
int listDevices(const Options& options, RunStack& stack, std::ostream& out, std::ostream& err);

}  // namespace

RunStack::~RunStack() {
    // The backend exists only if the run reached startStack; a run that ended earlier has none to
    // stop.
    if (backend) backend->stop();
}

std::optional<int> startRun(Options& options, RunStack& stack, std::ostream& out, std::ostream& err) {
    container::SettingsStatus documentStatus{};
    // The configuration store and the credential store are built before the status check, so the
    // stack is complete whichever way the run ends.
    stack.document = loadSettingsDocument(documentStatus);
    stack.configStore = std::make_unique<core::ConfigStore>(plugins::monolith::settingsDocument(*stack.document),
                                                            core::defaultConfigLayout());
    stack.credentials = secrets::makeCredentialStore();

    // The check comes before the configuration loads, so a document that could not be taken in is
    // never overwritten by a later save.
    if (const auto unusable = unusableDocument(documentStatus)) {
        err << "Cannot read " << quotedPath(stack.document->path()) << ": " << core::toString(*unusable) << "\n";
        return 1;
    }
    // A notFound status is accepted, so a run with nothing stored can still go on with an account
    // given on the command line.
    const auto loaded = stack.configStore->load(stack.stored);
    if (loaded != core::ConfigStoreStatus::ok && loaded != core::ConfigStoreStatus::notFound) {
        err << "Cannot read " << quotedPath(stack.configStore->filePath()) << ": " << core::toString(loaded) << "\n";
        return 1;
    }

    // Forgetting always ends the run, with forget's own status. A redial either ends the run or
    // fills in the target and maybe the account before settling.
    if (options.forget) return forget(options, stack, out, err);
    if (!options.redial.empty()) {
        if (const auto ended = redial(options, stack, err)) return ended;
    }

    // A device listing needs no account: given none, it only lists.
    const bool listOnly = options.listAudio && !options.save &&
                          (options.account.username.empty() || options.account.domain.empty()) &&
                          core::find(stack.stored, options.accountId) == nullptr;
    // A listing request with no usable account skips settling; with a save request or a stored
    // account of that id, the account is settled as usual.
    if (!listOnly) {
        if (const auto ended = settleAccount(options, stack, out, err)) return ended;
    }

    auto& logger = core::Logger::instance();
    // Logging is set up only after the account is settled, so the earlier failures go to err
    // alone.
    logger.setLevel(loggerLevel(options.logLevel));
    logger.setSink(std::make_shared<core::FileLogSink>(core::defaultLogFile()));

    // A password the store holds but will not give up (a locked keyring, a refused or vanished service)
    // would reach the SIP stack as none at all, and the registrar's challenge would read as a wrong one.
    // A device listing registers nothing.
    if (options.password.empty() && !options.listAudio) {
        if (const auto withheld = passwordWithheld(options.account, stack, err)) return withheld;
    }

    // Both paths start the stack: listing prints the devices and returns a status, while the other
    // path hands on to the telephone run with nullopt.
    if (options.listAudio) return listDevices(options, stack, out, err);
    return startStack(options, stack, out, err);
}

namespace {

// Makes the event loop and the SIP backend, then starts the backend. A password given for the run
// is wrapped in RunCredentials, so the stack gets it under the account's names while any other
// name still goes to the store. If the stack fails to start, the run exits 10.
std::optional<int> startStack(const Options& options, RunStack& stack, std::ostream& out, std::ostream& err) {
    stack.loop = std::make_unique<core::EventLoop>();
    const core::ICredentialProvider* provider = stack.credentials.store.get();
    if (!options.password.empty()) {
        stack.given = std::make_unique<RunCredentials>(*stack.credentials.store, options.account, options.password);
        provider = stack.given.get();
    }

    sip::LinphoneOptions stackOptions;
    // Because 0 is asked for here, the port actually bound is read back from the backend once it
    // has started.
    stackOptions.port = 0;
    stackOptions.logLevel = options.logLevel;
    stackOptions.nullSoundDevice = options.noAudio;
    stackOptions.noVad = false;
    stack.backend = std::make_unique<sip::LinphoneBackend>(*stack.loop, *provider, stackOptions);
    if (const auto started = stack.backend->start(); !started.started) {
        err << "Could not start the SIP stack: " << started.error << "\n";
        return 10;
    }
    out << "SIP stack listening on port " << stack.backend->boundPort() << "\n";
    return std::nullopt;
}

// Starts the stack only to ask it for its devices. A failed start passes its status on as the exit
// status.
int listDevices(const Options& options, RunStack& stack, std::ostream& out, std::ostream& err) {
    if (const auto ended = startStack(options, stack, out, err)) return *ended;
    describeDevices(stack.backend->devices(), out);
    return 0;
}

}  // namespace

}  // namespace kelvane::cli
