/*
 * Tests parseOptions, which reads an argument list into an Options value, or writes one message to
 * the error stream and returns nothing. The fixture sets or clears KELVANE_SIP_PASSWORD before
 * each read and empties both streams, so each check sees only that reading's output. Teardown
 * clears the variable again so no password reaches a later test. The cases cover defaults, every
 * option, later values overwriting earlier ones, values that look like options, number ranges, a
 * length limit, and stopping at the first error.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "kelvane/cli/options.h"

namespace kelvane::cli {
namespace {

// Reads a command line with KELVANE_SIP_PASSWORD as given (nothing: unset), keeping what was printed.
class ReadOptions : public ::testing::Test {
protected:
    // Runs after every test, so a password set by the last read never stays in the process
    // environment.
    void TearDown() override { unsetenv("KELVANE_SIP_PASSWORD"); }

    std::optional<Options> read(const std::vector<std::string>& arguments,
                                std::optional<std::string> password = std::nullopt) {
        // The 1 makes setenv overwrite a value left by an earlier read in the same test.
        if (password)
            setenv("KELVANE_SIP_PASSWORD", password->c_str(), 1);
        else
            unsetenv("KELVANE_SIP_PASSWORD");
        // Emptying the streams here means a test that reads twice checks only the second reading's
        // messages.
        out.str({});
        err.str({});
        return parseOptions(arguments, out, err);
    }

    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(ReadOptions, NoArgumentsGiveTheDefaults) {
    const auto options = read({});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->accountId, "cli");
    EXPECT_EQ(options->account.id, "cli");
    EXPECT_EQ(options->account.username, "");
    EXPECT_EQ(options->account.domain, "");
    EXPECT_EQ(options->account.port, 5060);
    EXPECT_EQ(options->account.transport, core::SipTransport::udp);
    EXPECT_EQ(options->account.expirySeconds.count(), 300);
    EXPECT_TRUE(options->account.verifyCertificate);
    EXPECT_TRUE(options->account.enabled);
    EXPECT_EQ(options->account.mediaEncryption, core::MediaEncryption::offered);
    EXPECT_EQ(options->account.dtmfTransport, core::DtmfTransport::rfc2833);
    EXPECT_EQ(options->timeoutSeconds, 30);
    EXPECT_FALSE(options->timeoutGiven);
    EXPECT_EQ(options->logLevel, 0);
    EXPECT_FALSE(options->watch || options->save || options->forget || options->allAccounts ||
                 options->answer || options->noAudio || options->listAudio);
    EXPECT_TRUE(options->call.empty() && options->redial.empty() && options->transferTo.empty() &&
                options->recordingsIn.empty() && options->password.empty());
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "");
}

// --expiry 4294967295 is kept whole in the expiry duration. --timeout 0 stays 0 with timeoutGiven
// set, which tells an explicit zero from the default of 30.
TEST_F(ReadOptions, EveryOptionFillsItsField) {
    const auto options = read({"--recordings-in", "/tmp/lib", "--watch", "--save", "--forget", "--answer",
                               "--no-audio", "--list-audio", "--call", "+4930123", "--redial", "17",
                               "--transfer-to", "sip:carol@pbx", "--all-accounts", "--account", "work",
                               "--user", "alice", "--auth-user", "a1", "--domain", "pbx.example",
                               "--registrar", "reg.example", "--proxy", "sip:proxy.example", "--transport",
                               "tls", "--port", "5061", "--expiry", "4294967295", "--timeout", "0",
                               "--log-level", "4"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->recordingsIn, "/tmp/lib");
    EXPECT_TRUE(options->watch && options->save && options->forget && options->answer && options->noAudio &&
                options->listAudio && options->allAccounts);
    EXPECT_EQ(options->call, "+4930123");
    EXPECT_EQ(options->redial, "17");
    EXPECT_EQ(options->transferTo, "sip:carol@pbx");
    EXPECT_EQ(options->accountId, "work");
    EXPECT_EQ(options->account.id, "work");
    EXPECT_EQ(options->account.username, "alice");
    EXPECT_EQ(options->account.authUser, "a1");
    EXPECT_EQ(options->account.domain, "pbx.example");
    EXPECT_EQ(options->account.registrar, "reg.example");
    EXPECT_EQ(options->account.outboundProxy, "sip:proxy.example");
    EXPECT_EQ(options->account.transport, core::SipTransport::tls);
    EXPECT_EQ(options->account.port, 5061);
    EXPECT_EQ(options->account.expirySeconds.count(), 4294967295LL);
    EXPECT_EQ(options->timeoutSeconds, 0);
    EXPECT_TRUE(options->timeoutGiven);
    EXPECT_EQ(options->logLevel, 4);
}

TEST_F(ReadOptions, LaterOptionsOverwriteEarlierOnes) {
    const auto options = read({"--user", "alice", "--port", "5070", "--transport", "tcp", "--account", "a",
                               "--user", "bob", "--port", "5080", "--transport", "udp", "--account", "b"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->account.username, "bob");
    EXPECT_EQ(options->account.port, 5080);
    EXPECT_EQ(options->account.transport, core::SipTransport::udp);
    EXPECT_EQ(options->account.id, "b");
}

TEST_F(ReadOptions, AValueMayBeginWithTwoDashes) {
    // An option that takes a value consumes the next argument whole, even when it begins with two
    // dashes. Here --user takes "--domain" and --call takes "--watch", so domain stays empty and
    // watch stays false.
    const auto options = read({"--user", "--domain", "--call", "--watch"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->account.username, "--domain");
    EXPECT_EQ(options->account.domain, "");
    EXPECT_EQ(options->call, "--watch");
    EXPECT_FALSE(options->watch);
}

TEST_F(ReadOptions, ThePasswordComesFromTheEnvironmentOnly) {
    auto options = read({"--user", "alice"}, "s3cret pass");
    ASSERT_TRUE(options);
    EXPECT_EQ(options->password, "s3cret pass");

    // An empty variable and an unset one both leave the password empty. No option sets the
    // password: --password is rejected as unknown, followed by a blank line.
    options = read({"--user", "alice"}, "");
    ASSERT_TRUE(options);
    EXPECT_EQ(options->password, "");

    options = read({"--user", "alice"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->password, "");

    EXPECT_FALSE(read({"--password", "x"}));
    EXPECT_EQ(err.str(), "Unknown option: --password\n\n");
}

TEST_F(ReadOptions, TheAccountIdFollowsAccount) {
    auto options = read({"--account", "work"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->accountId, "work");
    EXPECT_EQ(options->account.id, "work");
    EXPECT_EQ(options->account.username, "");
}

// Far above the signed 32-bit range a level stays the loudest, never a negative one.
TEST_F(ReadOptions, AHugeLogLevelStaysPositive) {
    // 4294967295 fits an unsigned 32-bit value but not a signed one. The level is held at
    // 2147483647 rather than wrapping to a negative number. One more, 4294967296, is rejected in
    // the program tests.
    const auto options = read({"--log-level", "4294967295"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->logLevel, 2147483647);
}

TEST_F(ReadOptions, ATargetToDialIsAtMost1024Bytes) {
    // Exactly 1024 bytes is accepted and 1025 fails. The trailing --bogus is never reached, so the
    // error is the length message, not an unknown option, and nothing goes to the output stream.
    for (const std::string name : {"--call", "--transfer-to"}) {
        const std::string longest(1024, '7');
        const auto options = read({name, longest});
        ASSERT_TRUE(options) << name;
        EXPECT_EQ(name == "--call" ? options->call : options->transferTo, longest);
        EXPECT_FALSE(read({name, longest + "7", "--bogus"}));
        EXPECT_EQ(err.str(), "Too long: " + name + " takes at most 1024 bytes\n");
        EXPECT_EQ(out.str(), "");
    }
}

TEST_F(ReadOptions, AReadingStopsAtTheFirstError) {
    // Port 0 fails the range check and ends the reading. --bogus after it gives no second message
    // and no usage on the output stream.
    EXPECT_FALSE(read({"--port", "0", "--bogus"}, "pw"));
    EXPECT_EQ(err.str(), "Port out of range: 0\n");
    EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace kelvane::cli
