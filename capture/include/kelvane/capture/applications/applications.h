#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelvane::capture {

// One row of the known-applications table.
struct KnownApplication {
    std::string process;  // plain form (see plainly)
    std::string name;     // display name, as written
    std::string venue;    // the browser's name for browsers, else empty
};

struct Applications {
    std::vector<KnownApplication> known;  // in text order
    std::vector<std::string> never;       // plain process names that are never a conversation
};

// Reads table text; what cannot be read is skipped, so it never fails.
Applications readApplications(std::string_view text);
// The table this library ships.
std::string_view shippedApplications();
// Replaces the process-wide table. Not locked: call it while the program starts, before lookups run.
void useApplications(Applications applications);

// Lower case (ASCII), without a trailing ".exe" when longer than four characters.
std::string plainly(std::string_view process);

// Lookups in the process-wide table; views stay valid until the next useApplications.
std::string_view knownApplication(std::string_view process);
std::string nameFor(std::string_view process, std::string_view label);
std::string_view venueOf(std::string_view process);
bool neverAConversation(std::string_view process);

}  // namespace kelvane::capture
