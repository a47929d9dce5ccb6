/*
 * Turns the words after the program name into one Subcommand value. parseSubcommand picks the
 * store from the first word and hands the rest to parseContacts, parseHistory or parseRecordings,
 * which set the kind and then the identifier, the contact fields or the list query. No parser
 * throws. A failure comes back as a Subcommand whose error holds a short hyphenated code, and
 * whose kind still names the command the words were meant for. A help word gives the usage kind,
 * and subcommandUsage holds the text shown for it.
 */
#include "kelvane/cli/store/subcommand.h"

#include <algorithm>

#include "kelvane/core/contacts/contact.h"

namespace kelvane::cli {
namespace {

// The largest --limit readLimit accepts. It has six digits, which is why readLimit can turn away
// any longer text before converting.
constexpr int kLargestLimit = 100000;

// Any of these three spellings, as the first word after a store name, gives SubcommandKind::usage
// with no error.
bool isHelp(const std::string& word) {
    return word == "--help" || word == "-h" || word == "help";
}

// Guards the --recordings-in branch. The pair is taken as that option only when the third word is
// one of these names, so "--recordings-in x foo" falls through to the plain dispatch and yields a
// default Subcommand.
bool namesTheStore(const std::string& word) {
    return word == "contacts" || word == "history" || word == "recordings";
}

// Every parsed command starts from a default Subcommand with only its kind set, so any field a
// parser does not touch keeps its default.
Subcommand ofKind(SubcommandKind kind) {
    Subcommand command;
    command.kind = kind;
    return command;
}

// The code is kept alongside the kind, so a failed command still says which command it was.
Subcommand failed(SubcommandKind kind, std::string code) {
    Subcommand command = ofKind(kind);
    command.error = std::move(code);
    return command;
}

// Exactly one non-empty identifier after the command word.
Subcommand withOneIdentifier(SubcommandKind kind, std::span<const std::string> rest, const char* code) {
    // rest is what follows the command word. "remove 7 8" has two words and `remove ""` has one
    // empty word, and both fail with the code passed in.
    if (rest.size() != 1 || rest[0].empty()) return failed(kind, code);
    Subcommand command = ofKind(kind);
    command.identifier = rest[0];
    return command;
}

// Decimal digits only, 1 to 100000.
bool readLimit(const std::string& text, int& limit) {
    // Digits only and at most six characters, so stoi never sees a sign, a space or a value past
    // int. "+5" and " 5", which stoi itself would take, are refused here, and "1000000" is refused
    // by length.
    if (text.empty() || text.size() > 6) return false;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    // With at most six decimal digits this conversion cannot throw or overflow. Leading zeros are
    // allowed: "007" gives 7.
    const int value = std::stoi(text);
    // "0" and "000" fail here, as does "999999". The output is written only on success.
    if (value < 1 || value > kLargestLimit) return false;
    limit = value;
    return true;
}

Subcommand parseContacts(std::span<const std::string> arguments) {
    // No words at all and a first word of `list` both give the contacts list.
    if (arguments.empty() || arguments[0] == "list") return ofKind(SubcommandKind::contactsList);
    const std::string& word = arguments[0];
    const auto rest = arguments.subspan(1);
    if (isHelp(word)) return ofKind(SubcommandKind::usage);
    if (word == "remove")
        return withOneIdentifier(SubcommandKind::contactsRemove, rest, "remove-wants-one-identifier");
    // Any other first word fails as a usage error, including an option such as --limit, which only
    // history and recordings read.
    if (word != "add") return failed(SubcommandKind::usage, "unknown-command");

    // add takes two or three words: a name, a number and an optional address. "add Bob" fails
    // here, and a fourth word fails with too-many-arguments. The three texts are stored as given.
    if (rest.size() < 2) return failed(SubcommandKind::contactsAdd, "add-wants-a-name-and-a-number");
    if (rest.size() > 3) return failed(SubcommandKind::contactsAdd, "too-many-arguments");
    Subcommand command = ofKind(SubcommandKind::contactsAdd);
    command.name = rest[0];
    command.number = rest[1];
    if (rest.size() == 3) command.address = rest[2];
    return command;
}

}  // namespace

Subcommand parseSubcommand(std::span<const std::string> arguments) {
    // The library of the recording files, named as a run names it, before the subcommand's word.
    if (arguments.size() >= 3 && arguments[0] == "--recordings-in" && namesTheStore(arguments[2])) {
        // Parses from the store name on. For "--recordings-in /tmp/r recordings sweep" the inner
        // call sees "recordings sweep". Any store name is accepted here, not only recordings, and
        // the directory is set on whatever the inner parse returned, even a failed one.
        Subcommand command = parseSubcommand(arguments.subspan(2));
        // An empty directory replaces the inner result with a failure of the same kind, which
        // drops every field the inner parse had set.
        if (arguments[1].empty()) return failed(command.kind, "recordings-in-wants-a-directory");
        command.recordingsIn = arguments[1];
        return command;
    }
    // No words, or a first word that names no store, give a default Subcommand.
    if (arguments.empty()) return {};
    const auto rest = arguments.subspan(1);
    if (arguments[0] == "contacts") return parseContacts(rest);
    if (arguments[0] == "history") return parseHistory(rest);
    if (arguments[0] == "recordings") return parseRecordings(rest);
    return {};
}

Subcommand parseHistory(std::span<const std::string> arguments) {
    // Only clear, forget and the help words end the parse here. Any other words, `list` included,
    // go on to the option loop below.
    if (!arguments.empty()) {
        const std::string& word = arguments[0];
        const auto rest = arguments.subspan(1);
        if (isHelp(word)) return ofKind(SubcommandKind::usage);
        if (word == "clear")
            return rest.empty() ? ofKind(SubcommandKind::historyClear)
                                : failed(SubcommandKind::historyClear, "clear-takes-nothing");
        if (word == "forget")
            return withOneIdentifier(SubcommandKind::historyForget, rest, "forget-wants-one-identifier");
    }

    Subcommand command = ofKind(SubcommandKind::historyList);
    // A leading `list` is skipped. Otherwise options start at the first word, so "history
    // --missed" and "history list --missed" parse the same.
    std::size_t at = !arguments.empty() && arguments[0] == "list" ? 1 : 0;
    auto& query = command.historyQuery;
    for (; at < arguments.size(); ++at) {
        const std::string& option = arguments[at];
        // An option that needs a value but comes last fails the hasValue test and reaches the
        // final else. A trailing "--limit" therefore reports unknown-option, not
        // limit-wants-a-number.
        const bool hasValue = at + 1 < arguments.size();
        if (option == "--missed") {
            // --missed and --declined may both be set, and nothing here weighs them against each
            // other. Of --incoming and --outgoing the later one wins: "--incoming --outgoing"
            // gives outgoing.
            query.missedOnly = true;
        } else if (option == "--declined") {
            query.declinedOnly = true;
        } else if (option == "--incoming") {
            query.direction = core::CallDirection::incoming;
        } else if (option == "--outgoing") {
            query.direction = core::CallDirection::outgoing;
        } else if (option == "--limit" && hasValue) {
            // ++at consumes the value, so the loop's own increment moves past it. "--limit 0" and
            // "--limit ten" both fail here.
            if (!readLimit(arguments[++at], query.limit))
                return failed(SubcommandKind::historyList, "limit-wants-a-number");
        } else if (option == "--number" && hasValue) {
            // What is stored is core::numberKey of the argument, not the raw text. A repeated
            // --number keeps the last one.
            query.numberKey = core::numberKey(arguments[++at]);
        } else {
            return failed(SubcommandKind::historyList, "unknown-option");
        }
    }
    return command;
}

Subcommand parseRecordings(std::span<const std::string> arguments) {
    // Help, forget, pin, unpin, sweep and log are decided by the first word. Anything else, `list`
    // included, goes on to the option loop.
    if (!arguments.empty()) {
        const std::string& word = arguments[0];
        const auto rest = arguments.subspan(1);
        if (isHelp(word)) return ofKind(SubcommandKind::usage);
        if (word == "forget")
            return withOneIdentifier(SubcommandKind::recordingsForget, rest, "forget-wants-one-identifier");
        // pin and unpin share one error code, which does not name the subcommand.
        if (word == "pin") return withOneIdentifier(SubcommandKind::recordingsPin, rest, "wants-one-identifier");
        if (word == "unpin")
            return withOneIdentifier(SubcommandKind::recordingsUnpin, rest, "wants-one-identifier");
        if (word == "sweep")
            return rest.empty() ? ofKind(SubcommandKind::recordingsSweep)
                                : failed(SubcommandKind::recordingsSweep, "too-many-arguments");
        // log takes an optional identifier. "log" alone gives recordingsLog with an empty
        // identifier, `log ""` fails with log-wants-one-identifier, and two or more words fail
        // with too-many-arguments.
        if (word == "log") {
            if (rest.size() > 1) return failed(SubcommandKind::recordingsLog, "too-many-arguments");
            if (rest.empty()) return ofKind(SubcommandKind::recordingsLog);
            return withOneIdentifier(SubcommandKind::recordingsLog, rest, "log-wants-one-identifier");
        }
    }

    Subcommand command = ofKind(SubcommandKind::recordingsList);
    // As in parseHistory, a leading `list` is skipped, and an option needing a value that comes
    // last reaches unknown-option.
    std::size_t at = !arguments.empty() && arguments[0] == "list" ? 1 : 0;
    auto& query = command.recordingsQuery;
    for (; at < arguments.size(); ++at) {
        const std::string& option = arguments[at];
        const bool hasValue = at + 1 < arguments.size();
        if (option == "--deleted") {
            query.include_deleted = true;
        } else if (option == "--number" && hasValue) {
            query.number_key = core::numberKey(arguments[++at]);
        } else if (option == "--call" && hasValue) {
            // The call id is kept as given, with no numberKey. An empty value is accepted, since
            // only its presence is checked.
            query.call_id = arguments[++at];
        } else if (option == "--limit" && hasValue) {
            // The value is read into a local, and query.limit is assigned only once it has passed
            // readLimit.
            int limit = 0;
            if (!readLimit(arguments[++at], limit))
                return failed(SubcommandKind::recordingsList, "limit-wants-a-number");
            query.limit = limit;
        } else {
            return failed(SubcommandKind::recordingsList, "unknown-option");
        }
    }
    return command;
}

std::string_view subcommandUsage() {
    static constexpr std::string_view kUsage = R"usage(
Usage: kelvane-cli contacts [list]
       kelvane-cli contacts add <name> <number> [user@domain]
       kelvane-cli contacts remove <id>
       kelvane-cli history [list] [--missed] [--declined] [--incoming|--outgoing]
                             [--number <number>] [--limit <n>]
       kelvane-cli history forget <id>
       kelvane-cli history clear
       kelvane-cli recordings [list] [--number <number>]
                                   [--call <id>] [--limit <n>] [--deleted]
       kelvane-cli recordings forget <id>
       kelvane-cli recordings log [<id>]
       kelvane-cli recordings pin <id>
       kelvane-cli recordings unpin <id>
       kelvane-cli recordings sweep

The address book and the call log, from a terminal. The third
argument to contacts add is the line to call the person on, written
as an address; without it the phone dials from whichever line it is
dialling from.

A history row is: id, when it started, which way it went, what
became of it, how long the conversation lasted, the number, the
name, the line, and — outgoing — what was actually dialled.

Nothing prunes the history. `clear` is the only forgetting there
is, and it is deliberate rather than automatic.

A recordings row is: id, when it started, which way it went, how
long it is, the number, the name, the file, and a mark for gaps.
`forget` deletes the audio and every stem with it and leaves a
row saying so — nothing of the conversation survives, and the
deletion is still something a server can be told about. `log`
prints what has been done to a recording, an account kept on
purpose; a deletion is itself an entry in it.

`pin` exempts a recording from every retention rule; it still
counts towards the size limit, because it is still on the disk.
`sweep` applies the rules from the settings file now rather than
waiting for the phone to do it, and says what it took.

`forget` and `sweep` find the files in the library the settings
file names. A run given --recordings-in records elsewhere; name
that library the same way, before the subcommand:
  kelvane-cli --recordings-in <dir> recordings forget <id>

The rows are tab-separated. A tab, line break, carriage return or
backslash inside a field is written \t, \n, \r or \\.

Exit codes: 0 done, 1 usage, 2 the store would not answer.
)usage";
    return kUsage.substr(1);  // the leading line feed only opens the literal
}

}  // namespace kelvane::cli
