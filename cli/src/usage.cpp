/*
 * Returns the help text for a run of the program as one constant view. The raw literal begins with
 * the line feed that follows its opening delimiter, and substr(1) drops it, so the text starts at
 * "Usage:" and ends with a line feed. The view points into static storage, so the caller may keep
 * it for the life of the program.
 */
#include "kelvane/cli/options.h"

namespace kelvane::cli {

// Scripts compare this text byte for byte: change nothing in it lightly.
std::string_view runUsageText() {
    // Every character between the delimiters belongs to the text: indentation, the blank lines,
    // and the line feed before the closing delimiter. Any change to the layout here therefore
    // changes the bytes that scripts compare. The exit codes and keys listed are prose only, and
    // nothing in this function ties them to the values the run returns or the keys it binds.
    static constexpr std::string_view text = R"usage(
Usage: kelvane-cli --user <name> --domain <host> [options]

Registers one SIP account, reports every state change, and exits.

Required:
  --user <name>          SIP user part
  --domain <host>        SIP domain

Optional:
  --account <id>         Stored account to use or write (default "cli")
  --all-accounts         Also bring up every other enabled stored account
  --save                 Store the account, and the password in the keyring
  --forget               Remove the stored account and password, then exit
  --auth-user <name>     Authentication name, when it differs from --user
  --registrar <host>     Registrar host, when it differs from --domain
  --port <number>        Registrar port (default 5060)
  --transport <udp|tcp|tls>  Default udp
  --proxy <uri>          Outbound proxy URI
  --expiry <seconds>     Requested registration lifetime (default 300)
  --timeout <seconds>    How long to wait for an outcome (default 30)
  --log-level <0-4>      SIP stack log verbosity (default 0)
  --call <target>        Dial this number or address once registered
  --answer               Answer each incoming call as it rings
  --transfer-to <target> Where the t key hands the call to
  --recordings-in <dir>  The library the r key records into
  --redial <id>          Make the call in that history row again —
                         `history list` prints the identifiers, and
                         an outgoing row redials what was dialled
  --watch                Stay registered until interrupted
  --no-audio             Use no sound device; calls go on without sound
  --list-audio           Print the sound devices and exit
  --help                 This text
  --version              Print the version and exit

The address book, the call history and the recordings library,
each with its own --help:
  kelvane-cli contacts --help
  kelvane-cli history --help
  kelvane-cli recordings --help

During a call, when run from a terminal: 0-9, * and # are sent
to the far end as DTMF, h holds and resumes, m mutes, q hangs up,
c joins every call into one conference and s splits it again,
t hands the call to --transfer-to and waits to hear whether it
worked — the call stays until the far end says somebody answered,
r starts and stops recording the conversation and prints where
the file went and how long it turned out to be.
Piped or redirected, there are no keys and nothing waits for one.

Call or no call: S prints the settings and anything waiting to
be applied, D lists the sound devices, M moves the microphone
to the next one, R moves the ringer, L turns the level meter on
and off, C moves the next audio format to the head of the list,
X switches the DTMF mechanism, E changes the account's
registration expiry. M, R, C, X and E report when the change can
take effect — at once, at the next call, or when the calls it
would disturb are over. L holds a sound device open for as long
as it is on, which is why it is a key rather than the default.

The password comes from KELVANE_SIP_PASSWORD, or from the OS
keyring when that is unset. It is deliberately not an argument:
anything on a command line is visible to every process on the
machine through ps.

Given no --user and --domain, the stored account named by --account
is used, so a saved account needs only:
  kelvane-cli --account work

KELVANE_PROFILE names another folder for the settings, passwords,
history, recordings and logs.

Exit codes: 0 registered, 1 usage, 2 credentials rejected,
3 forbidden, 4 unknown account, 5 registrar unreachable,
6 domain not resolved, 7 server unavailable, 8 timed out,
9 unknown failure, 10 SIP stack failed to start,
11 the keychain would not give the password up,
12 the server's TLS certificate was refused.
With --call: 0 the call happened, 20 busy, 21 declined,
22 no answer, 23 no such number, 24 not allowed,
27 reached but unavailable (declined, do not disturb, away),
28 cancelled before it was answered — a missed call, incoming.
25 no common audio format, 26 the call failed.
Stopped by a signal, after ending the calls, finishing the
recordings and unregistering: 129 the terminal was closed,
130 interrupted (Ctrl-C), 143 terminated.
)usage";
    // substr on a string_view copies nothing, so the result shares the literal's static lifetime.
    return text.substr(1);  // the line feed after the opening delimiter
}

}  // namespace kelvane::cli
