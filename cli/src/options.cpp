/*
 * Parses command-line arguments into Options by matching each argument exactly against a fixed
 * table whose entries pair a name and kind with a take function that stores the value. Help and
 * version print and end parsing with no result, flags take no value, and text and number options
 * consume the next argument, which must be present and non-empty; numbers pass readNumber before
 * take runs. Every error is written to err and yields nullopt. After the arguments, the password
 * comes from the environment and the account id is copied from --account.
 */
#include "kelvane/cli/options.h"

#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <limits>

#include "kelvane/core/calls/dialling.h"
#include "kelvane/core/runtime/version.h"

namespace kelvane::cli {
namespace {

enum class Kind { help, version, flag, text, number };

struct Option {
    std::string_view name;
    Kind kind;
    // What a successful reading does with the value (empty for flags).
    std::function<bool(Options&, const std::string&, std::ostream& err)> take;
};

// Digits only, at least one, at most the largest unsigned 32-bit number.
std::optional<std::uint32_t> readNumber(const std::string& text) {
    // Rejects empty text and any non-digit, so a sign, a space or a leading '+' fails.
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        // Checked after each digit, so the 64-bit value never exceeds 10 × (2^32 − 1) + 9 and
        // cannot overflow; "4294967296" fails on its last digit.
        if (value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

template <typename Setter>
Option flag(std::string_view name, Setter set) {
    // The value argument is ignored and the setter cannot fail.
    return {name, Kind::flag, [set](Options& o, const std::string&, std::ostream&) {
                set(o);
                return true;
            }};
}

template <typename Setter>
Option text(std::string_view name, Setter set) {
    return {name, Kind::text, [set](Options& o, const std::string& value, std::ostream&) {
                set(o, value);
                return true;
            }};
}

// A number or address to dial: the SIP stack is handed nothing longer than core::kLongestDialText.
template <typename Setter>
Option target(std::string_view name, Setter set) {
    // The name is captured only for the error message; text one byte over kLongestDialText is
    // refused without setting anything.
    return {name, Kind::text, [name, set](Options& o, const std::string& value, std::ostream& err) {
                if (value.size() > core::kLongestDialText) {
                    err << "Too long: " << name << " takes at most " << core::kLongestDialText << " bytes\n";
                    return false;
                }
                set(o, value);
                return true;
            }};
}

template <typename Setter>
Option number(std::string_view name, Setter set) {
    return {name, Kind::number, [set](Options& o, const std::string& value, std::ostream& err) {
                // Dereferences readNumber unchecked, so it relies on parseOptions having validated
                // the value first.
                return set(o, *readNumber(value), err);
            }};
}

// In the order each argument is tested against them.
const std::vector<Option>& options() {
    using core::AccountConfig;
    // Built once on first use; parseOptions takes the first entry whose name equals the whole
    // argument, so "--port=5060" is unknown.
    static const std::vector<Option> all = {
        {"--help", Kind::help, {}},
        {"-h", Kind::help, {}},
        {"--version", Kind::version, {}},
        text("--recordings-in", [](Options& o, const std::string& v) { o.recordingsIn = v; }),
        flag("--watch", [](Options& o) { o.watch = true; }),
        flag("--save", [](Options& o) { o.save = true; }),
        flag("--forget", [](Options& o) { o.forget = true; }),
        flag("--answer", [](Options& o) { o.answer = true; }),
        flag("--no-audio", [](Options& o) { o.noAudio = true; }),
        flag("--list-audio", [](Options& o) { o.listAudio = true; }),
        target("--call", [](Options& o, const std::string& v) { o.call = v; }),
        text("--redial", [](Options& o, const std::string& v) { o.redial = v; }),
        target("--transfer-to", [](Options& o, const std::string& v) { o.transferTo = v; }),
        flag("--all-accounts", [](Options& o) { o.allAccounts = true; }),
        text("--account", [](Options& o, const std::string& v) { o.accountId = v; }),
        text("--user", [](Options& o, const std::string& v) { o.account.username = v; }),
        text("--auth-user", [](Options& o, const std::string& v) { o.account.authUser = v; }),
        text("--domain", [](Options& o, const std::string& v) { o.account.domain = v; }),
        text("--registrar", [](Options& o, const std::string& v) { o.account.registrar = v; }),
        text("--proxy", [](Options& o, const std::string& v) { o.account.outboundProxy = v; }),
        {"--transport", Kind::text,
         [](Options& o, const std::string& v, std::ostream& err) {
             const auto transport = core::parseTransport(v);
             if (!transport) {
                 err << "Unknown transport: " << v << " (expected udp, tcp or tls)\n";
                 return false;
             }
             o.account.transport = *transport;
             return true;
         }},
        number("--port",
               [](Options& o, std::uint32_t v, std::ostream& err) {
                   // Zero and values above 65535 fail, e.g. 70000; past this check the narrowing
                   // cast loses nothing.
                   if (v < 1 || v > 65535) {
                       err << "Port out of range: " << v << "\n";
                       return false;
                   }
                   o.account.port = static_cast<std::uint16_t>(v);
                   return true;
               }),
        number("--expiry",
               [](Options& o, std::uint32_t v, std::ostream&) {
                   // Any 32-bit value is taken, zero included.
                   o.account.expirySeconds = std::chrono::seconds(v);
                   return true;
               }),
        number("--timeout",
               [](Options& o, std::uint32_t v, std::ostream&) {
                   o.timeoutSeconds = v;
                   // timeoutGiven lets a given --timeout 0 be told apart from no --timeout at all.
                   o.timeoutGiven = true;
                   return true;
               }),
        // Above the signed range the level would wrap to a negative, quiet one; the loudest it can be
        // is meant instead.
        number("--log-level",
               [](Options& o, std::uint32_t v, std::ostream&) {
                   constexpr auto most = static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max());
                   // Example: 3000000000 exceeds 2147483647 and is stored as 2147483647.
                   o.logLevel = static_cast<std::int32_t>(v > most ? most : v);
                   return true;
               }),
    };
    return all;
}

void missingValue(const Option& option, std::ostream& err) {
    // --recordings-in gets its own message; other options differ only by whether a number was
    // expected.
    if (option.name == "--recordings-in")
        err << "--recordings-in needs a directory\n";
    else if (option.kind == Kind::number)
        err << "Expected a number after " << option.name << "\n";
    else
        err << "Missing value after " << option.name << "\n";
}

}  // namespace

std::optional<Options> parseOptions(const std::vector<std::string>& arguments, std::ostream& out,
                                    std::ostream& err) {
    Options result;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const Option* option = nullptr;
        for (const auto& candidate : options())
            if (candidate.name == argument) {
                option = &candidate;
                break;
            }
        if (option == nullptr) {
            // The error goes to err and the usage text to out, and nothing after the unknown
            // argument is parsed.
            err << "Unknown option: " << argument << "\n\n" << std::flush;
            out << runUsageText() << std::flush;
            return std::nullopt;
        }
        switch (option->kind) {
            case Kind::help:
                out << runUsageText() << std::flush;
                return std::nullopt;
            case Kind::version:
                out << "kelvane-cli " << core::versionString() << "\n" << std::flush;
                return std::nullopt;
            case Kind::flag:
                // Flag setters always return true, so the result is not checked.
                option->take(result, {}, err);
                continue;
            case Kind::text:
            case Kind::number:
                break;
        }
        // Moves onto the value, so the value is never itself tested as an option name; "--call
        // --answer" dials "--answer".
        ++i;
        // An empty argument counts as missing, e.g. --user "" fails.
        const bool present = i < arguments.size() && !arguments[i].empty();
        if (!present) {
            missingValue(*option, err);
            err << std::flush;
            return std::nullopt;
        }
        // Validated here, before take, which the number wrapper's unchecked dereference needs.
        if (option->kind == Kind::number && !readNumber(arguments[i])) {
            err << "Expected a number after " << option->name << "\n" << std::flush;
            return std::nullopt;
        }
        if (!option->take(result, arguments[i], err)) {
            err << std::flush;
            return std::nullopt;
        }
    }

    // A set but empty variable still sets an empty password; when it is unset, password is left
    // untouched.
    if (const char* password = std::getenv("KELVANE_SIP_PASSWORD")) result.password = password;
    // Copied after the loop, so --account can come before or after the account fields.
    result.account.id = result.accountId;
    return result;
}

// Same parsing, writing to the standard output and error streams.
std::optional<Options> parseOptions(const std::vector<std::string>& arguments) {
    return parseOptions(arguments, std::cout, std::cerr);
}

}  // namespace kelvane::cli
