/*
 * Runs the subcommands that work on the stores. runSubcommand reports a parse error, or an unknown
 * command, together with the usage text. It handles the contacts and history kinds itself and
 * passes every other kind to runRecordingsCommand. Helpers return 0 on success, 1 for refused
 * input and 2 when a store call fails, writing results to out and problems to err. Both streams
 * are flushed before runSubcommand returns. shortTime gives the local minute-resolution timestamp
 * used in the lists.
 */
#include "kelvane/cli/store/run_subcommand.h"

#include <ctime>

#include "kelvane/core/calls/call_history.h"
#include "kelvane/core/contacts/contact.h"
#include "kelvane/core/runtime/text.h"
#include "store_lines.h"

namespace kelvane::cli {
namespace {

using core::StoreStatus;

int listContacts(core::IContactStore& store, std::ostream& out, std::ostream& err) {
    std::vector<core::Contact> contacts;
    if (const auto status = store.contacts(contacts); status != StoreStatus::ok)
        return complain(err, "contacts unavailable: ", status, 2);
    for (const auto& contact : contacts) {
        out << listField(contact.id) << '\t' << listField(contact.name) << '\t' << listField(contact.number);
        // The account address column is added only when it is set, so a row has three or four
        // fields.
        if (!contact.accountAddress.empty()) out << '\t' << listField(contact.accountAddress);
        out << '\n';
    }
    out << countLine(contacts.size(), "contact", "contacts") << '\n';
    return 0;
}

int addContact(const Subcommand& command, core::IContactStore& store, std::ostream& out, std::ostream& err) {
    core::Contact contact;
    contact.name = command.name;
    contact.number = command.number;
    contact.accountAddress = command.address;
    // Validation happens before anything reaches the store: invalid input returns 1, and a failed
    // save returns 2.
    if (const auto problem = core::validate(contact); problem != core::ContactProblem::none) {
        err << kPrefix << core::toString(problem) << '\n';
        return 1;
    }
    if (const auto status = store.save(contact); status != StoreStatus::ok)
        return complain(err, "not saved: ", status, 2);
    // The row is printed from the contact after the save, so it shows the contact's id field as it
    // stands once save has returned.
    out << listField(contact.id) << '\t' << listField(contact.name) << '\t' << listField(contact.number)
        << '\n';
    return 0;
}

int removeContact(const std::string& id, core::IContactStore& store, std::ostream& out, std::ostream& err) {
    const auto status = store.removeContact(id);
    if (status == StoreStatus::missing) return noSuch(err, "contact", id);
    if (status != StoreStatus::ok) return complain(err, "not removed: ", status, 2);
    out << "removed " << printable(id) << '\n';
    return 0;
}

int listHistory(const core::CallLogQuery& query, core::ICallLog& log, std::ostream& out, std::ostream& err) {
    std::vector<core::CallRecord> records;
    if (const auto status = log.calls(query, records); status != StoreStatus::ok)
        return complain(err, "history unavailable: ", status, 2);
    for (const auto& record : records) {
        out << listField(record.id) << '\t' << shortTime(record.startedAt) << '\t'
            << core::toString(record.direction) << '\t' << core::toString(core::outcome(record)) << '\t'
            << record.durationSeconds << "s\t" << listField(record.number) << '\t' << listField(record.name)
            << '\t' << listField(record.accountAddress);
        // The dialled text is shown only when it differs from the number the call was recorded
        // under.
        if (!record.dialed.empty() && record.dialed != record.number)
            out << "\tdialled " << listField(record.dialed);
        out << '\n';
    }
    out << countLine(records.size(), "call", "calls") << '\n';
    return 0;
}

int forgetCall(const std::string& id, core::ICallLog& log, std::ostream& out, std::ostream& err) {
    const auto status = log.removeCall(id);
    if (status == StoreStatus::missing) return noSuch(err, "call", id);
    if (status != StoreStatus::ok) return complain(err, "not removed: ", status, 2);
    out << "forgot " << printable(id) << '\n';
    return 0;
}

int clearHistory(core::ICallLog& log, std::ostream& out, std::ostream& err) {
    if (const auto status = log.clearCalls(); status != StoreStatus::ok)
        return complain(err, "not cleared: ", status, 2);
    out << "history cleared\n";
    return 0;
}

}  // namespace

int runSubcommand(const Subcommand& command, core::IContactStore& contacts, core::ICallLog& calls,
                  core::IRecordingStore& recordings, const std::filesystem::path& recordingsDirectory,
                  std::ostream& out, std::ostream& err) {
    // A parse error takes precedence over the kind, and the usage text follows it.
    if (!command.error.empty()) {
        err << kPrefix << command.error << "\n\n" << subcommandUsage();
        err.flush();
        return 1;
    }
    // Starting at 1 makes the unknown-command case return 1 without setting status.
    int status = 1;
    switch (command.kind) {
        case SubcommandKind::none:
            err << kPrefix << "unknown-command\n\n" << subcommandUsage();
            break;
        case SubcommandKind::usage:
            out << subcommandUsage();
            status = 0;
            break;
        case SubcommandKind::contactsList: status = listContacts(contacts, out, err); break;
        case SubcommandKind::contactsAdd: status = addContact(command, contacts, out, err); break;
        case SubcommandKind::contactsRemove: status = removeContact(command.identifier, contacts, out, err); break;
        case SubcommandKind::historyList: status = listHistory(command.historyQuery, calls, out, err); break;
        case SubcommandKind::historyForget: status = forgetCall(command.identifier, calls, out, err); break;
        case SubcommandKind::historyClear: status = clearHistory(calls, out, err); break;
        // Recordings kinds land here, and so does any other unlisted kind, for which
        // runRecordingsCommand returns 1.
        default: status = runRecordingsCommand(command, recordings, contacts, recordingsDirectory, out, err); break;
    }
    out.flush();
    err.flush();
    return status;
}

std::string shortTime(std::chrono::system_clock::time_point time) {
    // Local time from core::localParts; "YYYY-MM-DD HH:MM" needs 16 characters plus the
    // terminator, well within the 32-byte buffer.
    const std::tm parts = core::localParts(time);
    char text[32] = {};
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &parts);
    // strftime returns 0 when the text does not fit, which would give an empty string; otherwise
    // length excludes the terminator.
    return std::string(text, length);
}

}  // namespace kelvane::cli
