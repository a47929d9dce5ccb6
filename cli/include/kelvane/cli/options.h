#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/settings/account_config.h"

namespace kelvane::cli {

// One invocation of a run, as its command line reads.
struct Options {
    core::AccountConfig account;  // its id is accountId once the reading succeeds
    std::string password;         // from KELVANE_SIP_PASSWORD only, never an argument
    std::string accountId = "cli";
    std::int64_t timeoutSeconds = 30;
    // --timeout was given: then it also ends an answered call and a watching run.
    bool timeoutGiven = false;
    std::int32_t logLevel = 0;
    bool watch = false;
    bool save = false;
    bool forget = false;
    bool allAccounts = false;
    std::string call;
    std::string redial;
    std::string transferTo;
    bool answer = false;
    bool noAudio = false;
    bool listAudio = false;
    std::string recordingsIn;
};

// The options after the program name. Nothing when the invocation ends here: help or version printed
// to `out`, or the one error message printed to `err` (an unknown option also prints the usage to `out`).
std::optional<Options> parseOptions(const std::vector<std::string>& arguments, std::ostream& out,
                                    std::ostream& err);
// The same on standard output and standard error.
std::optional<Options> parseOptions(const std::vector<std::string>& arguments);

// The run's usage text, ending with one line feed.
std::string_view runUsageText();

}  // namespace kelvane::cli
