/*
 * Tests how connection verdicts are gathered from SIP stack log lines and how a registration
 * report becomes an outcome. ConnectVerdicts is fed lines tagged with their log domain, and each
 * take call asks whether a verdict concerns one of the given hosts and removes it once returned.
 * The tests also fix the wording of the TLS trust sentence. They also fix how stack state, the SIP
 * answer and the log findings map onto core::RegistrationOutcome.
 */
#include "registration/tls_verdict.h"

#include <gtest/gtest.h>

#include "registration/registration_outcome.h"

namespace kelvane::sip {
namespace {

using core::TransportFailure;

TEST(ConnectVerdicts, CertificateRefusalNamesTheHostAndIsTakenOnce) {
    ConnectVerdicts verdicts;
    const std::vector<std::string> hosts{"pbx.example", "127.0.0.1"};
    for (const char* line :
         {"Channel [0x5a]: Connected at TCP level, now doing TLS handshake with cname=127.0.0.1",
          "Channel [0x5a]: SSL handshake in progress...",
          "Found certificate depth=[0], flags=[not-trusted ]:\ncert. version     : 3\n",
          "Channel [0x5a]: SSL handshake failed : X509 - Certificate verification failed, e.g. CRL, CA or "
          "signature check failed",
          "Cannot connect to [TLS://127.0.0.1:5071]"}) {
        verdicts.take("belle-sip", line);
    }
    EXPECT_FALSE(verdicts.takeCertificateRefusal(std::vector<std::string>{"10.0.0.1"}));
    EXPECT_EQ(verdicts.takeCertificateRefusal(hosts), "not-trusted");
    EXPECT_FALSE(verdicts.takeCertificateRefusal(hosts));

    // A plain connection failure is no certificate verdict.
    verdicts.take("belle-sip", "Cannot connect to [TLS://127.0.0.1:5071]");
    EXPECT_FALSE(verdicts.takeCertificateRefusal(hosts));
}

TEST(ConnectVerdicts, UnresolvedNamesAndTimedOutChannels) {
    ConnectVerdicts verdicts;
    // The expectation shows that names match without regard to case, since the log says
    // PBX.example and the host list says pbx.example.
    verdicts.take("belle-sip", "channel_res_done: DNS resolution failed for PBX.example");
    EXPECT_TRUE(verdicts.takeUnresolved(std::vector<std::string>{"pbx.example"}));
    EXPECT_FALSE(verdicts.takeUnresolved(std::vector<std::string>{"pbx.example"}));

    verdicts.take("belle-sip",
                  "channel [0x9]: message sent to [UDP://127.0.0.1:5072], size: [501] bytes\nREGISTER x");
    verdicts.take("belle-sip", "channel[0x9]: entering state ERROR");  // no timeout said: not one
    EXPECT_FALSE(verdicts.takeTimedOut(std::vector<std::string>{"127.0.0.1"}));
    verdicts.take("belle-sip",
                  "A timeout related to this channel occured and no message received during last 60 seconds. "
                  "This channel is suspect, moving to error state");
    verdicts.take("belle-sip", "channel[0x9]: entering state ERROR");
    EXPECT_TRUE(verdicts.takeTimedOut(std::vector<std::string>{"127.0.0.1"}));
    // Lines from a domain other than belle-sip give no verdict.
    verdicts.take("mediastreamer", "channel_res_done: DNS resolution failed for other");
    EXPECT_FALSE(verdicts.takeUnresolved(std::vector<std::string>{"other"}));
}

TEST(TlsTrust, SentencesSayWhatIsTrusted) {
    EXPECT_EQ(tlsImplementation(), "mbedTLS");
    // The second argument tells whether the authority file could be read; with an empty path only
    // the system trust is named.
    EXPECT_EQ(trustSentence("", false), "trusting what the operating system trusts");
    EXPECT_EQ(trustSentence("/etc/pbx.pem", true),
              "trusting what the operating system trusts and the authority at /etc/pbx.pem");
    EXPECT_EQ(trustSentence("/x.pem", false),
              "trusting what the operating system trusts; the authority at /x.pem could not be read");
}

TEST(RegistrationOutcome, FromWhatTheStackAndItsLogSaid) {
    // The last field of the outcome is taken from the answer's third field.
    const RegisterAnswer ok{200, "OK", "Test PBX", {}};
    const RegisterAnswer forbidden{403, "Forbidden", "Test PBX", {}};
    struct Case {
        const char* name;
        RegistrationReport report;
        core::RegistrationOutcome expected;
    };
    // made fills a report from its four parts; failed starts from a failed stack 503 "io error"
    // report with no answer and applies one change to it.
    const auto made = [](StackRegistrationState state, int status, std::string phrase,
                         std::optional<RegisterAnswer> answer) {
        RegistrationReport report;
        report.state = state;
        report.stackStatus = status;
        report.stackPhrase = std::move(phrase);
        report.answer = std::move(answer);
        return report;
    };
    const auto failed = [&](auto change) {
        RegistrationReport report = made(StackRegistrationState::failed, 503, "io error", std::nullopt);
        change(report);
        return report;
    };
    // With an answer, the status and phrase come from the answer rather than the stack. 408 maps
    // to timedOut, 502 to unreachable and 503 to none, and a fifth answer field of true turns a
    // 200 into not registered. Without an answer the status is 0, and the log findings choose the
    // failure and the phrase. With no finding at all, the failure is unreachable with the stack's
    // phrase.
    const Case cases[] = {
        {"registered",
         made(StackRegistrationState::ok, 0, "Registration successful", ok),
         {true, 200, TransportFailure::none, "OK", "Test PBX"}},
        {"granted nothing",
         made(StackRegistrationState::ok, 0, "Registration successful",
              RegisterAnswer{200, "OK", "", {}, true}),
         {false, 200, TransportFailure::none, "OK", ""}},
        {"unregistered",
         made(StackRegistrationState::cleared, 0, "Unregistration done", ok),
         {false, 200, TransportFailure::none, "OK", "Test PBX"}},
        {"nothing to unregister",
         made(StackRegistrationState::cleared, 0, "Registration cleared", std::nullopt),
         {false, 0, TransportFailure::none, "not registered", ""}},
        {"refused",
         made(StackRegistrationState::failed, 403, "Forbidden", forbidden),
         {false, 403, TransportFailure::none, "Forbidden", "Test PBX"}},
        {"server 503",
         made(StackRegistrationState::failed, 503, "Service Unavailable",
              RegisterAnswer{503, "Service Unavailable", "", {}}),
         {false, 503, TransportFailure::none, "Service Unavailable", ""}},
        {"server 408",
         made(StackRegistrationState::failed, 408, "x", RegisterAnswer{408, "Request Timeout", "", {}}),
         {false, 408, TransportFailure::timedOut, "Request Timeout", ""}},
        {"bad gateway",
         made(StackRegistrationState::failed, 502, "x", RegisterAnswer{502, "Bad Gateway", "", {}}),
         {false, 502, TransportFailure::unreachable, "Bad Gateway", ""}},
        {"certificate",
         failed([](auto& r) { r.refusedCertificate = "not-trusted"; }),
         {false, 0, TransportFailure::certificateNotTrusted,
          "the server's certificate was refused (not-trusted)", ""}},
        {"unresolved",
         failed([](auto& r) { r.unresolved = true; }),
         {false, 0, TransportFailure::nameNotResolved, "the server's name did not resolve", ""}},
        {"silent",
         failed([](auto& r) { r.timedOut = true; }),
         {false, 0, TransportFailure::timedOut, "the server did not answer", ""}},
        {"io error", failed([](auto&) {}), {false, 0, TransportFailure::unreachable, "io error", ""}},
    };
    for (const auto& c : cases) {
        const auto outcome = outcomeOf(c.report);
        ASSERT_TRUE(outcome) << c.name;
        EXPECT_EQ(*outcome, c.expected) << c.name;
    }
    // A registration still in progress yields no outcome at all.
    EXPECT_FALSE(
        outcomeOf(made(StackRegistrationState::progress, 0, "Registration in progress", std::nullopt)));
}

}  // namespace
}  // namespace kelvane::sip
