#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelvane::core {

// The maker's addresses by country: one row ("RU") beside the defaults. Countries compare exactly; the
// empty one matches no row.
namespace hosts {

bool anythingFor(std::string_view country);
std::string siteFor(std::string_view country);
std::string docsFor(std::string_view country);
// The documentation site, with "/<language, '_' as '-'>/" after it where the site is split by language
// (not for "en" or the empty language).
std::string docsPageFor(std::string_view country, std::string_view language);
// The country's own telemetry endpoint, or none.
std::vector<std::string> telemetryHostsFor(std::string_view country);

}  // namespace hosts

// The default endpoint, then the country's own.
std::vector<std::string> publishedTelemetryHosts(std::string_view country);

// The endpoints tried in turn: KELVANE_TELEMETRY_HOSTS when set (addresses separated by blanks; set but
// empty or all blanks means none), else the published ones.
std::vector<std::string> telemetryHosts(std::string_view country);

// Scheme, host and port of an address ("https://h:8443" of "https://h:8443/a/b"); empty without "://".
// The only form in which an endpoint is ever logged, since its path carries the token.
std::string hostOf(const std::string& address);

// The kind word of what a SIP server says about itself ("Asterisk PBX 18.2.1" gives "asterisk/18.2"):
// the first token's letters, digits, '-' and '_' in lower case, with the first version after it (at
// most two parts), cut to 40 characters. A token with a '.' (a host or an address) or without a letter
// gives nothing.
std::string sipServerKind(std::string_view text);

}  // namespace kelvane::core
