/*
 * Tests the dialling helpers: user-part extraction, name-addr parsing, cleaning typed numbers,
 * building a dial URI for an account, and accepting tel, callto and sip links. It also covers
 * percent-decoding, choosing the caller identity from asserted and remote-party values, matching a
 * request to a configured line, and spotting transfers made by someone else. Each test feeds a
 * table of inputs and expected outputs to one function and labels failures with the input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kelvane/core/calls/dialling.h"

using namespace kelvane::core;

namespace {
// The id "a1" and user "100" are fixed, and only host, port and transport vary for dialTarget and
// somebodyElseTransferred.
AccountConfig lineAt(std::string domain, std::uint16_t port, SipTransport transport) {
    AccountConfig line;
    line.id = "a1";
    line.username = "100";
    line.domain = std::move(domain);
    line.port = port;
    line.transport = transport;
    return line;
}
}  // namespace

TEST(Dialling, UserPartAndNameAddr) {
    // The user part ends at '@' or ';' after a lowercase scheme. An uppercase "SIP:" is not taken
    // as a scheme, and without '@' the rest is returned, so "sip:host.lan" yields the host.
    const std::vector<std::pair<std::string, std::string>> users{
        {"sip:+4930123;user=phone@host", "+4930123"},
        {"tel:555", "555"},
        {"alice", "alice"},
        {"sip:host.lan", "host.lan"},
        {"SIP:bob@host", "SIP:bob"},
        {"@host", ""},
        {"sips:carol@host:5061", "carol"},
        {"", ""},
    };
    for (const auto& [address, user] : users) EXPECT_EQ(sipUserPart(address), user) << address;

    // A quoted or bare name before '<' is unquoted and trimmed, and the URI ends at '>', dropping
    // trailing parameters. Without brackets, parameters stay in the URI. An unclosed '<' still
    // yields the rest, a quoted blank name stays as the URI, and blank input gives an empty
    // address.
    EXPECT_EQ(parseSipAddress("\"Bob\" <sip:bob@host>;tag=1"), (SipAddress{"Bob", "sip:bob@host"}));
    EXPECT_EQ(parseSipAddress("sip:bob@host;tag=1"), (SipAddress{"", "sip:bob@host;tag=1"}));
    EXPECT_EQ(parseSipAddress("<sip:bob@host"), (SipAddress{"", "sip:bob@host"}));
    EXPECT_EQ(parseSipAddress(" Carol Jones\t<sip:c@h> "), (SipAddress{"Carol Jones", "sip:c@h"}));
    EXPECT_EQ(parseSipAddress("\" \""), (SipAddress{"", "\" \""}));
    EXPECT_EQ(parseSipAddress("  "), SipAddress{});
}

TEST(Dialling, Dialable) {
    // Spaces, brackets, dashes, slashes and dots are removed, and any '+' after the first is
    // dropped. Angle brackets vanish anywhere. tel: and callto: prefixes are stripped in any case
    // unless nothing follows, and other letters, including non-ASCII, stay.
    const std::vector<std::pair<std::string, std::string>> cases{
        {" (030) 123-45 67 ", "0301234567"},
        {"tel:+49 30 1234", "+49301234"},
        {"+49+30", "+4930"},
        {"<sip:bob@host>", "sip:bob@host"},
        {"Alice Smith", "AliceSmith"},
        {"*31#", "*31#"},
        {"TEL:123", "123"},
        {"CallTo:0301", "0301"},
        {"tel:", "tel:"},
        {"", ""},
        {"0 30/12.34", "0301234"},
        {"bob @ host", "bob@host"},
        {"Jürgen", "Jürgen"},
        {"< 12 >", "12"},
        {"12>3<4", "1234"},
    };
    for (const auto& [typed, expected] : cases) EXPECT_EQ(dialable(typed), expected) << typed;
}

TEST(Dialling, DialTarget) {
    struct Case {
        std::string typed;
        AccountConfig line;
        std::string expected;
    };
    // Blank input gives an empty target. A bare user gets "sip:" and the account host; the port is
    // left out for 5060 with udp, 5061 with tls, or 0, and transport is added unless it is udp. A
    // typed host keeps the transport parameter. Lowercase sip:, sips: and tel: URIs pass unchanged
    // after trimming, but "SIP:" is taken as a user.
    const std::vector<Case> cases{
        {"  ", lineAt("pbx", 5060, SipTransport::udp), ""},
        {"200", lineAt("pbx", 5080, SipTransport::tcp), "sip:200@pbx:5080;transport=tcp"},
        {"200", lineAt("pbx", 5060, SipTransport::udp), "sip:200@pbx"},
        {"200", lineAt("pbx", 5061, SipTransport::tls), "sip:200@pbx;transport=tls"},
        {"200", lineAt("pbx", 0, SipTransport::udp), "sip:200@pbx"},
        {"bob@other", lineAt("pbx", 5080, SipTransport::tcp), "sip:bob@other;transport=tcp"},
        {" sip:bob@other ", lineAt("pbx", 5060, SipTransport::udp), "sip:bob@other"},
        {"sips:bob@other", lineAt("pbx", 5061, SipTransport::tls), "sips:bob@other"},
        {"tel:+4930", lineAt("pbx", 5060, SipTransport::tcp), "tel:+4930"},
        {"SIP:bob", lineAt("pbx", 5060, SipTransport::udp), "sip:SIP:bob@pbx"},
    };
    for (const auto& c : cases) EXPECT_EQ(dialTarget(c.typed, c.line), c.expected) << c.typed;
}

TEST(Dialling, DialLink) {
    // Only tel, callto, sip and sips are accepted, in any case and after trimming whitespace. tel
    // and callto numbers are percent-decoded and stripped of separators, with a '+' phone-context
    // prefixed unless the number already starts with '+'. Domain contexts are ignored. sip links
    // drop '?' headers but keep parameters. A known scheme with nothing after it is accepted but
    // gives an empty number.
    const std::vector<std::pair<std::string, DialLink>> cases{
        {"tel:+1-202-555-0100", {true, "+12025550100"}},
        {"tel:7042;phone-context=+1-202-555", {true, "+12025557042"}},
        {"tel:7042;PHONE-CONTEXT=%2B1-202-555", {true, "+12025557042"}},
        {"tel:7042;phone-context=example.com", {true, "7042"}},
        {"tel:+7042;phone-context=+1-202", {true, "+7042"}},
        {"tel:7042;ext=1;phone-context=+49", {true, "+497042"}},
        {"callto://0301234", {true, "0301234"}},
        {"callto:0301234;phone-context=+49", {true, "+490301234"}},
        {"CALLTO:alice", {true, "alice"}},
        {"tel:%2B49%2030", {true, "+4930"}},
        {"SIP:alice@host?subject=x", {true, "SIP:alice@host"}},
        {"sips:alice@host;transport=tls", {true, "sips:alice@host;transport=tls"}},
        {"sip:", {true, ""}},
        {"sip:?x=1", {true, ""}},
        {"tel:", {true, ""}},
        {"  \t\n tel:123 \r\n", {true, "123"}},
        {":123", {false, ""}},
        {"fax:123", {false, ""}},
        {"0301234", {false, ""}},
        {"", {false, ""}},
    };
    for (const auto& [link, expected] : cases) EXPECT_EQ(dialLink(link), expected) << link;
}

TEST(Dialling, PercentDecoding) {
    // Hex digits decode in either case, and a '%' not followed by two hex digits is kept as is.
    EXPECT_EQ(percentDecoded("%2b%2B%41"), "++A");
    EXPECT_EQ(percentDecoded("100%"), "100%");
    EXPECT_EQ(percentDecoded("%4"), "%4");
    EXPECT_EQ(percentDecoded("%zz%20"), "%zz ");
}

TEST(Dialling, IdentityToShow) {
    using Id = AssertedIdentity;
    const auto in = CallDirection::incoming;
    const auto out = CallDirection::outgoing;
    struct Case {
        const char* what;
        Id identity;
        CallDirection direction;
        std::optional<SipAddress> expected;
    };
    // A privacy token id, header or full in any case and any element hides the identity, but
    // "none" or a longer word containing one does not. Among asserted values sip beats tel in
    // either order, scheme-less entries are skipped, and parameters are dropped. Remote-party
    // values apply only without asserted ones and only when party fits the direction or is absent.
    // With them, privacy=full hides, privacy=uri moves to the next entry, and privacy=name drops
    // the name.
    const std::vector<Case> cases{
        {"nothing", {}, in, std::nullopt},
        {"privacy id", {{"<sip:123@host>"}, {}, {"id"}}, in, std::nullopt},
        {"privacy header", {{"<sip:123@host>"}, {}, {"user; Header"}}, in, std::nullopt},
        {"privacy full", {{"<sip:123@host>"}, {}, {"none", "critical,full"}}, in, std::nullopt},
        {"privacy none", {{"<sip:123@host>"}, {}, {"none"}}, in, SipAddress{"", "sip:123@host"}},
        {"privacy word inside another", {{"<sip:1@h>"}, {}, {"identity"}}, in, SipAddress{"", "sip:1@h"}},
        {"tel alone", {{"tel:+123"}, {}, {}}, in, SipAddress{"", "tel:+123"}},
        {"sip wins over tel",
         {{"tel:+123", "\"Desk\" <sip:123@host>"}, {}, {}},
         in,
         SipAddress{"Desk", "sip:123@host"}},
        {"sip wins either order",
         {{"<sip:123@host>;x", "tel:+123"}, {}, {}},
         in,
         SipAddress{"", "sip:123@host"}},
        {"parameters after ;", {{" sip:9@h;user=phone "}, {}, {}}, in, SipAddress{"", "sip:9@h"}},
        {"no scheme skipped", {{"anonymous", "tel:+5"}, {}, {}}, in, SipAddress{"", "tel:+5"}},
        {"rpid calling", {{}, {"\"Al\" <sip:al@h>;party=calling"}, {}}, in, SipAddress{"Al", "sip:al@h"}},
        {"rpid called ignored for incoming", {{}, {"<sip:al@h>;party=called"}, {}}, in, std::nullopt},
        {"rpid called for outgoing", {{}, {"<sip:al@h>;party=called"}, {}}, out, SipAddress{"", "sip:al@h"}},
        {"rpid calling ignored for outgoing", {{}, {"<sip:al@h>;party=calling"}, {}}, out, std::nullopt},
        {"rpid without party", {{}, {"<sip:al@h>;screen=yes"}, {}}, out, SipAddress{"", "sip:al@h"}},
        {"rpid privacy full", {{}, {"<sip:al@h>;privacy=full"}, {}}, in, std::nullopt},
        {"rpid privacy uri", {{}, {"<sip:al@h>;Privacy=URI", "tel:+1"}, {}}, in, SipAddress{"", "tel:+1"}},
        {"rpid privacy name",
         {{}, {"\"Al\" <sip:al@h>;privacy=name;party=calling"}, {}},
         in,
         SipAddress{"", "sip:al@h"}},
        {"rpid bare with params", {{}, {"sip:al@h;party=calling"}, {}}, in, SipAddress{"", "sip:al@h"}},
        {"asserted wins over rpid", {{"tel:+1"}, {"<sip:al@h>"}, {}}, in, SipAddress{"", "tel:+1"}},
    };
    for (const auto& c : cases) EXPECT_EQ(identityToShow(c.identity, c.direction), c.expected) << c.what;
}

TEST(Dialling, LineThatOwnsAndFromTheSwitch) {
    const std::vector<LineOnTheWire> lines{
        {"a1", {"10.0.0.1", ""}, "100"},
        {"a2", {"10.0.0.1"}, "200"},
        {"a3", {"PBX.example.org"}, "300"},
    };
    // Host matching ignores case. With no user, two lines sharing a host give no answer, and a
    // host on one line gives that line. An empty host matches nothing despite a1's empty entry.
    EXPECT_EQ(lineThatOwns("10.0.0.1", "", lines), std::nullopt);
    EXPECT_EQ(lineThatOwns("10.0.0.1", "200", lines), 1u);
    EXPECT_EQ(lineThatOwns("10.0.0.1", "300", lines), std::nullopt);
    EXPECT_EQ(lineThatOwns("pbx.example.org", "", lines), 2u);
    EXPECT_EQ(lineThatOwns("", "", lines), std::nullopt);
    EXPECT_EQ(lineThatOwns("10.0.0.9", "100", lines), std::nullopt);

    const std::vector<std::string> switches{"", "10.0.0.1"};
    // Empty entries never match, so an empty host, and any host against an empty list, gives
    // false.
    EXPECT_TRUE(fromTheSwitch("10.0.0.1", switches));
    EXPECT_FALSE(fromTheSwitch("", switches));
    EXPECT_FALSE(fromTheSwitch("10.0.0.2", switches));
    EXPECT_FALSE(fromTheSwitch("10.0.0.1", {}));
}

TEST(Dialling, SomebodyElseTransferred) {
    AccountConfig line = lineAt("pbx", 5060, SipTransport::udp);
    line.outboundProxy = "sip:edge.pbx:5070";
    line.registrar = "reg.pbx";
    // Referred-By is someone else unless it names user "100" at the domain, registrar or proxy
    // host. Case, port and parameters are ignored, and a different user on our host counts. Empty
    // or hostless values do not count.
    const std::vector<std::pair<std::string, bool>> cases{
        {"", false},
        {"<sip:100@other-pbx>", true},
        {"<sip:100@pbx>", false},
        {"sip:100", false},
        {"<sip:200@pbx>", true},
        {"\"Me\" <sip:100@PBX:5060;transport=tcp>", false},
        {"<sip:100@reg.pbx>", false},
        {"<sip:100@edge.pbx>", false},
        {"<sips:100@[2001:db8::1]:5061>", true},
    };
    for (const auto& [referredBy, expected] : cases)
        EXPECT_EQ(somebodyElseTransferred(referredBy, line), expected) << referredBy;
}
