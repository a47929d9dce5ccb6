/*
 * Tests the account helpers: derived addresses and labels, adding a transport parameter to a URI,
 * and the outbound proxy and switch host derived from registrar, proxy, port and transport. It
 * also covers choosing an account for an incoming identity, the order of validation rules and
 * field lengths, and parsing port numbers. Most tests are tables whose failures are labelled by
 * input or expected text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "kelvane/core/lines/accounts.h"

using namespace kelvane::core;
using namespace std::chrono_literals;

namespace {
// Builds an account with id a1, user bob and domain example.org, varying only the fields that
// proxy and host derivation read.
AccountConfig accountsLine(std::string registrar, std::string proxy, std::uint16_t port, SipTransport transport) {
    AccountConfig account;
    account.id = "a1";
    account.username = "bob";
    account.domain = "example.org";
    account.registrar = std::move(registrar);
    account.outboundProxy = std::move(proxy);
    account.port = port;
    account.transport = transport;
    return account;
}
}  // namespace

// With no domain, the address and credential name are empty, but the label and SIP URI still join
// the parts with '@'. Once set, a display name replaces both labels, authUser replaces the
// username for authentication, and the registrar falls back to the domain.
TEST(Accounts, DerivedNamesAndLabels) {
    AccountConfig account;
    account.username = "bob";
    EXPECT_EQ(AccountConfig::defaultPortFor(SipTransport::tcp), 5060);
    EXPECT_EQ(AccountConfig::defaultPortFor(SipTransport::tls), 5061);
    EXPECT_EQ(accountAddress(account), "");
    EXPECT_EQ(credentialName(account), "");
    EXPECT_EQ(accountLabel(account), "bob@");
    EXPECT_EQ(account.sipUri(), "sip:bob@");
    EXPECT_EQ(shortAccountLabel(account), "bob");
    EXPECT_EQ(account.effectiveAuthUser(), "bob");

    account.domain = "pbx";
    account.authUser = "auth-bob";
    account.displayName = "Desk";
    EXPECT_EQ(accountAddress(account), "bob@pbx");
    EXPECT_EQ(credentialName(account), "bob@pbx");
    EXPECT_EQ(accountLabel(account), "Desk");
    EXPECT_EQ(shortAccountLabel(account), "Desk");
    EXPECT_EQ(account.effectiveAuthUser(), "auth-bob");
    EXPECT_EQ(account.effectiveRegistrar(), "pbx");
}

TEST(Accounts, SayingTheTransport) {
    struct Case {
        std::string uri;
        SipTransport transport;
        std::string expected;
    };
    // A ";transport=" parameter goes before any '?' headers. The URI is left alone when it already
    // names a transport, for udp, for sips: and tel: URIs, and for an upper-case "SIP:" scheme.
    const std::vector<Case> cases{
        {"sip:a@b?x=y", SipTransport::tls, "sip:a@b;transport=tls?x=y"},
        {"sip:a@b;transport=udp", SipTransport::tcp, "sip:a@b;transport=udp"},
        {"sip:a@b", SipTransport::tcp, "sip:a@b;transport=tcp"},
        {"sip:a@b", SipTransport::udp, "sip:a@b"},
        {"sips:alice@host", SipTransport::tls, "sips:alice@host"},
        {"tel:+4930123", SipTransport::tcp, "tel:+4930123"},
        {"SIP:alice@host", SipTransport::tcp, "SIP:alice@host"},
    };
    for (const auto& c : cases) EXPECT_EQ(sayingTheTransport(c.uri, c.transport), c.expected) << c.uri;
}

TEST(Accounts, EffectiveOutboundProxy) {
    struct Case {
        AccountConfig account;
        std::string expected;
    };
    // Without a proxy, a route is built only when the port or transport leaves the defaults. For
    // example, pbx:5080 over tcp gives "sip:pbx:5080;transport=tcp". With no registrar, port 5061
    // over udp falls back to the domain, and 5061 over tls gives nothing. An explicit proxy gains
    // a sip: scheme and a transport parameter unless it uses sips: or udp.
    const std::vector<Case> cases{
        {accountsLine("pbx", "", 5080, SipTransport::tcp), "sip:pbx:5080;transport=tcp"},
        {accountsLine("pbx", "", 5060, SipTransport::udp), ""},
        {accountsLine("", "", 5061, SipTransport::tls), ""},
        {accountsLine("", "", 5061, SipTransport::udp), "sip:example.org:5061"},
        {accountsLine("pbx", "", 0, SipTransport::tcp), ""},
        {accountsLine("pbx", "proxy.example.org", 5060, SipTransport::udp), "sip:proxy.example.org"},
        {accountsLine("pbx", "sips:proxy:5071", 5060, SipTransport::tls), "sips:proxy:5071"},
        {accountsLine("pbx", "sip:proxy;lr", 5060, SipTransport::tls), "sip:proxy;lr;transport=tls"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.account.effectiveOutboundProxy(), c.expected) << c.expected;
}

TEST(Accounts, SwitchHost) {
    struct Case {
        AccountConfig account;
        std::string expected;
    };
    // In each case the host is taken from whichever of proxy or registrar is set, else from the
    // domain. The scheme, user, port, parameters, headers and the brackets of an IPv6 address are
    // stripped.
    const std::vector<Case> cases{
        {accountsLine("", "sip:proxy:5070;lr", 5060, SipTransport::udp), "proxy"},
        {accountsLine("sips:[2001:db8::1]:5061", "", 5061, SipTransport::tls), "2001:db8::1"},
        {accountsLine("sip:bob@pbx:5060", "", 5060, SipTransport::udp), "pbx"},
        {accountsLine("", "", 5060, SipTransport::udp), "example.org"},
        {accountsLine("pbx.lan", "", 5080, SipTransport::udp), "pbx.lan"},
        {accountsLine("", "sip:edge?x=1", 5060, SipTransport::udp), "edge"},
    };
    for (const auto& c : cases) EXPECT_EQ(switchHost(c.account), c.expected) << c.expected;
}

TEST(Accounts, ChooseAccount) {
    // "off" and "desk" share uuid u-1, but "off" is disabled, and "off" and "home" share the
    // address 100@pbx.
    std::vector<AccountConfig> accounts(3);
    accounts[0].id = "off";
    accounts[0].uuid = "u-1";
    accounts[0].username = "100";
    accounts[0].domain = "pbx";
    accounts[0].enabled = false;
    accounts[1].id = "desk";
    accounts[1].uuid = "u-1";
    accounts[1].username = "200";
    accounts[1].domain = "pbx";
    accounts[2].id = "home";
    accounts[2].uuid = "u-3";
    accounts[2].username = "100";
    accounts[2].domain = "pbx";

    struct Case {
        std::string uuid, address;
        AccountChoice expected;
    };
    // A uuid that matches an enabled account wins over the address ("u-3" with 200@pbx gives
    // home). An unknown uuid falls back to the address, and the domain compares without case. The
    // first flag is true whenever a uuid or address was given, and the second only when an account
    // matched; otherwise the fallback "fb" is chosen.
    const std::vector<Case> cases{
        {"", "", {"fb", false, false}},
        {"u-1", "", {"desk", true, true}},  // the disabled account with that uuid is passed over
        {"u-9", "", {"fb", true, false}},
        {"", "100@PBX", {"home", true, true}},
        {"u-9", "200@pbx", {"desk", true, true}},
        {"u-3", "200@pbx", {"home", true, true}},
        {"", "300@pbx", {"fb", true, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chooseAccount(accounts, c.uuid, c.address, "fb"), c.expected) << c.uuid << " " << c.address;
}

TEST(Accounts, ValidateTakesTheFirstFailingRule) {
    AccountConfig good = accountsLine("", "", 5060, SipTransport::udp);
    struct Case {
        void (*change)(AccountConfig&);
        ConfigProblem expected;
    };
    // Each case breaks two rules and expects the earlier one, which fixes the order: id, username,
    // domain, port, expiry. Expiry is valid from 30 to 86400 seconds inclusive, and larger values
    // are not wrapped.
    const std::vector<Case> cases{
        {[](AccountConfig&) {}, ConfigProblem::none},
        {[](AccountConfig& a) { a.id.clear(), a.username.clear(); }, ConfigProblem::missingId},
        {[](AccountConfig& a) { a.username.clear(), a.port = 0; }, ConfigProblem::missingUsername},
        {[](AccountConfig& a) { a.domain.clear(); }, ConfigProblem::missingDomain},
        {[](AccountConfig& a) { a.port = 0, a.expirySeconds = 0s; }, ConfigProblem::invalidPort},
        {[](AccountConfig& a) { a.expirySeconds = 29s; }, ConfigProblem::invalidExpiry},
        {[](AccountConfig& a) { a.expirySeconds = 30s; }, ConfigProblem::none},
        {[](AccountConfig& a) { a.expirySeconds = 86400s; }, ConfigProblem::none},
        {[](AccountConfig& a) { a.expirySeconds = 86401s; }, ConfigProblem::invalidExpiry},
        // Would read as 300 if cut to 32 bits.
        {[](AccountConfig& a) { a.expirySeconds = std::chrono::seconds((std::int64_t{1} << 32) + 300); },
         ConfigProblem::invalidExpiry},
        {[](AccountConfig& a) { a.expirySeconds = std::chrono::seconds::min(); },
         ConfigProblem::invalidExpiry},
    };
    // Each case changes a fresh copy of `good`, so no change leaks into the next case. The free
    // validate and the member validate must agree.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        AccountConfig account = good;
        cases[i].change(account);
        EXPECT_EQ(validate(account), cases[i].expected) << "case " << i;
        EXPECT_EQ(account.validate(), cases[i].expected) << "case " << i;
    }
}

// What reaches the SIP stack stays within bounds its parser copes with; at the bound itself all is well.
TEST(Accounts, NamesAndServersBeyondTheirBoundsAreTooLong) {
    const AccountConfig good = accountsLine("", "", 5060, SipTransport::udp);
    // Pointers to members let one loop cover each field. Names are bounded at 256 characters and
    // server addresses at 1024.
    const std::vector<std::pair<std::string AccountConfig::*, std::size_t>> bounds{
        {&AccountConfig::username, 256},       {&AccountConfig::authUser, 256},
        {&AccountConfig::domain, 256},         {&AccountConfig::registrar, 1024},
        {&AccountConfig::outboundProxy, 1024},
    };
    for (const auto& [field, bound] : bounds) {
        AccountConfig account = good;
        // A value exactly at the bound passes, and one character more gives tooLong.
        account.*field = std::string(bound, 'a');
        EXPECT_EQ(validate(account), ConfigProblem::none) << bound;
        account.*field += 'a';
        EXPECT_EQ(validate(account), ConfigProblem::tooLong) << bound;
    }
}

TEST(Accounts, PortNumbersOutsideSixteenBitsAreRefusedNotWrapped) {
    struct Case {
        std::int64_t value;
        bool zeroAllowed;
        std::optional<std::uint16_t> expected;
    };
    // Only 1 to 65535 are accepted, and 0 only when zero is allowed. 65536 + 5060 would wrap to
    // 5060 in 16 bits, so it must be refused, as must both int64 extremes.
    const std::vector<Case> cases{
        {5060, false, 5060},
        {1, false, 1},
        {65535, false, 65535},
        {0, false, std::nullopt},
        {0, true, 0},
        {65536, true, std::nullopt},
        {65536 + 5060, false, std::nullopt},
        {-1, true, std::nullopt},
        {std::numeric_limits<std::int64_t>::max(), false, std::nullopt},
        {std::numeric_limits<std::int64_t>::min(), true, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(portFromNumber(c.value, c.zeroAllowed), c.expected) << c.value << " " << c.zeroAllowed;
}
