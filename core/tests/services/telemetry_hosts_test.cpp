/*
 * Checks where telemetry is sent and which site and documentation page apply for a country. It
 * also tests two helpers: one shortens an address to its scheme, host and port, the other turns a
 * SIP server string into a product word. Each case sets or removes KELVANE_TELEMETRY_HOSTS through
 * a scoped object, so the case sees the variable exactly as listed and the environment is restored
 * afterwards.
 */
#include "kelvane/core/services/telemetry_hosts.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>

#include "services/environment_variable.h"

namespace kelvane::core {
namespace {

using Hosts = std::vector<std::string>;

// Fixes the variable name, so each case supplies only a value, or nullopt for unset.
struct HostsVariable : testing::EnvironmentVariable {
    explicit HostsVariable(std::optional<std::string> value)
        : EnvironmentVariable("KELVANE_TELEMETRY_HOSTS", std::move(value)) {}
};

TEST(TelemetryHosts, TheVariableReplacesThePublishedEndpoints) {
    // RU gets one endpoint more than other countries, and the first endpoint is the same for both.
    const Hosts ru = publishedTelemetryHosts("RU");
    const Hosts other = publishedTelemetryHosts("DE");
    ASSERT_EQ(ru.size(), 2u);
    ASSERT_EQ(other.size(), 1u);
    EXPECT_EQ(ru[0], other[0]);
    EXPECT_NE(ru[0], ru[1]);
    // Each endpoint is HTTPS with a 32-hex-digit token as its last path part, and the two RU
    // tokens differ.
    const std::regex form("https://[a-z0-9.-]+/api/token/v1/[0-9a-f]{32}");
    for (const auto& address : ru) EXPECT_TRUE(std::regex_match(address, form)) << address;
    EXPECT_NE(ru[0].substr(ru[0].size() - 32), ru[1].substr(ru[1].size() - 32));

    struct Case {
        std::optional<std::string> variable;
        std::string country;
        Hosts expected;
    } cases[] = {
        {"http://127.0.0.1:1/a   http://127.0.0.1:2/b ", "RU", {"http://127.0.0.1:1/a", "http://127.0.0.1:2/b"}},
        {"http://127.0.0.1:1/a", "", {"http://127.0.0.1:1/a"}},
        {"", "RU", {}},
        {"   ", "DE", {}},
        {std::nullopt, "RU", ru},
        {std::nullopt, "DE", other},
        {std::nullopt, "", other},
        {std::nullopt, "ru", other},
    };
    // A set variable replaces the published list completely, split on spaces whatever the country,
    // and a blank value means no endpoints at all. Only an unset variable falls back to the
    // published list, and the country match is case-sensitive, so "ru" gets the default.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variable.value_or("(unset)") + " " + c.country);
        // The object is destroyed at the end of each iteration, which restores the previous value
        // before the next case.
        HostsVariable variable(c.variable);
        EXPECT_EQ(telemetryHosts(c.country), c.expected);
    }
}

TEST(TelemetryHosts, SitesAndDocumentationPagesByCountry) {
    EXPECT_TRUE(hosts::anythingFor("RU"));
    // Country codes match only in upper case, and an empty code matches nothing.
    EXPECT_FALSE(hosts::anythingFor("ru"));
    EXPECT_FALSE(hosts::anythingFor(""));
    EXPECT_NE(hosts::siteFor("RU"), hosts::siteFor("DE"));
    // An empty or unknown country gets the same site as DE.
    EXPECT_EQ(hosts::siteFor(""), hosts::siteFor("DE"));
    EXPECT_TRUE(hosts::telemetryHostsFor("DE").empty());
    ASSERT_EQ(hosts::telemetryHostsFor("RU").size(), 1u);

    const std::string docs = hosts::docsFor("DE");
    const std::string ruDocs = hosts::docsFor("RU");
    EXPECT_NE(docs, ruDocs);
    // For RU the RU docs are used whatever the language. Elsewhere, a language other than en or
    // empty is added as a path part, with the underscore of pt_BR turned into a hyphen.
    const std::pair<std::pair<const char*, const char*>, std::string> cases[] = {
        {{"RU", "ru"}, ruDocs},
        {{"RU", "pt_BR"}, ruDocs},
        {{"DE", "pt_BR"}, docs + "/pt-BR/"},
        {{"", "de"}, docs + "/de/"},
        {{"DE", "en"}, docs},
        {{"DE", ""}, docs},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(hosts::docsPageFor(input.first, input.second), expected) << input.first << " " << input.second;
}

TEST(TelemetryHosts, HostOfKeepsSchemeHostAndPort) {
    // Everything from the first slash after :// is cut off, and an address without :// gives an
    // empty string.
    const std::pair<std::string, std::string> cases[] = {
        {"https://t.example/api/token/v1/0123", "https://t.example"},
        {"http://127.0.0.1:8443/a/b?c", "http://127.0.0.1:8443"},
        {"https://t.example", "https://t.example"},
        {"https://", "https://"},
        {"t.example/api", ""},
        {"ab", ""},
        {"", ""},
    };
    for (const auto& [address, host] : cases) EXPECT_EQ(hostOf(address), host) << address;
}

TEST(TelemetryHosts, SipServerKindGivesOnlyAProductWord) {
    // The first word is lower-cased, characters other than letters, digits, hyphen and underscore
    // are dropped, and major.minor of the first number after it is added after a slash. A word
    // with no letter or with a dot gives nothing. The result is capped at 40 characters: 36 b's
    // plus /12.34 is 42 and is cut to /12., while 50 a's leave no room for a version.
    const std::pair<std::string, std::string> cases[] = {
        {"Asterisk PBX 18.2.1", "asterisk/18.2"},
        {"  FreeSWITCH-mod_sofia/1.10.9-release", "freeswitch-mod_sofia/1.10"},
        {"Yealink SIP-T46S 66.86.0.15", "yealink/46"},  // the first digit after the token
        {"kamailio (5.6.4 (x86_64/linux))", "kamailio/5.6"},
        {"Cisco/SPA 7.", "cisco/7"},
        {"3CX", "3cx"},
        {"Ober+Haus", "oberhaus"},
        {"opensips", "opensips"},
        {"192.168.1.10 5060", ""},
        {"pbx.example.com/2.0", ""},
        {"12345 6.0", ""},
        {"+-+", ""},
        {"   ", ""},
        {"", ""},
        {std::string(50, 'a') + " 1.2", std::string(40, 'a')},
        {std::string(36, 'b') + " 12.34", std::string(36, 'b') + "/12."},
    };
    for (const auto& [text, kind] : cases) EXPECT_EQ(sipServerKind(text), kind) << text;
}

}  // namespace
}  // namespace kelvane::core
