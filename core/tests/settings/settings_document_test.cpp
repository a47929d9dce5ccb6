/*
 * Checks the JSON reading and writing of accounts and of the audio and calls settings groups. The
 * account and settings readers return an optional that is empty when a member has the wrong JSON
 * type. Unknown texts fall back to defaults, and out-of-range numbers are truncated, clamped or
 * refused field by field. Writers produce objects that read back equal to the record they came
 * from.
 */
#include "kelvane/core/settings/settings_document.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "kelvane/core/audio/ringtones.h"

using namespace kelvane::core;
using namespace std::chrono_literals;
using nlohmann::json;

namespace {

// Fails the test when the read is refused, then returns a default account so later expectations
// still run. defaultDtmf is what the account gets when its document gives no usable DTMF
// transport.
AccountConfig accountFrom(const char* text, DtmfTransport defaultDtmf = DtmfTransport::rfc2833) {
    const auto account = accountFromDocument(json::parse(text), defaultDtmf);
    EXPECT_TRUE(account.has_value()) << text;
    return account.value_or(AccountConfig{});
}

Settings settingsFrom(const char* text) {
    const auto settings = settingsFromDocument(json::parse(text));
    EXPECT_TRUE(settings.has_value()) << text;
    return settings.value_or(Settings{});
}

// A shipped tone other than the default, so reading it back shows it was taken.
std::string otherShippedTone() {
    // Picks the first bundled tone that is not the default; if only the default exists, the
    // default is returned.
    for (const BundledRingtone& tone : bundledRingtones())
        if (tone.name != defaultRingtone()) return std::string(tone.name);
    return std::string(defaultRingtone());
}

}  // namespace

// Only the DTMF transport differs from a default-built account, and it comes from the argument.
TEST(AccountDocument, EmptyObjectIsTheDefaultAccountWithTheDocumentsDtmf) {
    AccountConfig expected;
    expected.dtmfTransport = DtmfTransport::sipInfo;
    EXPECT_EQ(accountFrom("{}", DtmfTransport::sipInfo), expected);
}

// Unknown texts take defaults rather than failing: the transport becomes udp, media encryption
// becomes offered, and DTMF takes the passed-in sipInfo. consent is kept word for word.
TEST(AccountDocument, UnknownTextsAndOutOfRangeNumbersKeepTheirRules) {
    const AccountConfig account = accountFrom(
        R"({"transport":"sctp","mediaEncryption":"maybe","dtmfTransport":"inband","autoAnswerAfterSeconds":21,
            "expirySeconds":-7,"consent":"whatever"})",
        DtmfTransport::sipInfo);
    EXPECT_EQ(account.transport, SipTransport::udp);
    EXPECT_EQ(account.mediaEncryption, MediaEncryption::offered);
    EXPECT_EQ(account.dtmfTransport, DtmfTransport::sipInfo);
    // 21 seconds is out of range and gives 0 rather than 20; 7.9 is cut to 7.
    EXPECT_EQ(account.autoAnswerAfterSeconds, 0s);
    EXPECT_EQ(account.expirySeconds, -7s);  // any 64-bit number; validation judges it later
    EXPECT_EQ(account.consent, "whatever");

    EXPECT_EQ(accountFrom(R"({"autoAnswerAfterSeconds":20})").autoAnswerAfterSeconds, 20s);
    EXPECT_EQ(accountFrom(R"({"autoAnswerAfterSeconds":-1})").autoAnswerAfterSeconds, 0s);
    EXPECT_EQ(accountFrom(R"({"autoAnswerAfterSeconds":7.9})").autoAnswerAfterSeconds, 7s);
}

// 5062.8 is cut to 5062; 65536, 70596, -1 and 1e30 all give 0, where 70596 cut to 16 bits would
// have been 5060.
TEST(AccountDocument, PortsOutsideSixteenBitsAreRefusedNotWrapped) {
    struct Case {
        const char* text;
        std::uint16_t port;
    };
    for (const Case& c :
         {Case{R"({"port":5061})", 5061}, Case{R"({"port":65535})", 65535}, Case{R"({"port":5062.8})", 5062},
          Case{R"({"port":65536})", 0}, Case{R"({"port":70596})", 0}, Case{R"({"port":-1})", 0},
          Case{R"({"port":1e30})", 0}}) {
        const AccountConfig account = accountFrom(c.text);
        EXPECT_EQ(account.port, c.port) << c.text;
    }
    // The refused port reads as 0, which validate reports as invalidPort.
    EXPECT_EQ(accountFrom(R"({"id":"a","username":"u","domain":"d","port":70596})").validate(),
              ConfigProblem::invalidPort);
}

// Each text has one member of the wrong JSON type, including a null consent and numbers given as
// strings; any one such member fails the whole account.
TEST(AccountDocument, MemberOfTheWrongTypeIsNotGuessedAt) {
    for (const char* text :
         {R"({"port":"5060"})", R"({"id":7})", R"({"enabled":"false"})", R"({"transport":1})",
          R"({"expirySeconds":true})", R"({"verifyCertificate":0})", R"({"consent":null})",
          R"({"autoAnswerAfterSeconds":"5"})", R"({"domain":["example.org"]})"}) {
        EXPECT_FALSE(accountFromDocument(json::parse(text), DtmfTransport::rfc2833).has_value()) << text;
    }
}

TEST(AccountDocument, WrittenAccountHasEighteenSortedMembersAndReadsBackEqual) {
    AccountConfig account;
    account.id = "account-3";
    account.uuid = "0f8e4c1a-8f5b-4a55-9d8e-2a2c7f0b9e11";
    account.displayName = "Zoë at work";
    account.username = "zoe";
    account.authUser = "zoe-auth";
    account.domain = "example.org";
    account.registrar = "reg.example.org";
    account.outboundProxy = "sip:proxy.example.org";
    account.port = 5061;
    account.transport = SipTransport::tls;
    account.expirySeconds = 3600s;
    account.verifyCertificate = false;
    account.mediaEncryption = MediaEncryption::required;
    account.enabled = false;
    account.dtmfTransport = DtmfTransport::sipInfo;
    account.consent = "announce";
    account.autoAnswer = true;
    account.autoAnswerAfterSeconds = 5s;

    // nlohmann::json keeps object keys sorted, so iterating items yields the names in order, and
    // the count of 18 shows that every field is written.
    const json written = accountToDocument(account);
    std::vector<std::string> keys;
    for (const auto& [key, value] : written.items()) keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"authUser", "autoAnswer", "autoAnswerAfterSeconds", "consent",
                                        "displayName", "domain", "dtmfTransport", "enabled", "expirySeconds",
                                        "id", "mediaEncryption", "outboundProxy", "port", "registrar",
                                        "transport", "username", "uuid", "verifyCertificate"}));
    EXPECT_EQ(written["transport"], "tls");
    EXPECT_EQ(written["dtmfTransport"], "sip-info");
    // The port is written as an integer, not a floating-point number.
    EXPECT_TRUE(written["port"].is_number_integer());
    EXPECT_EQ(accountFromDocument(written, DtmfTransport::rfc2833), account);
}

// Out-of-range whole numbers are clamped into 0 to 100. 42.5 and the text "9" leave their field's
// default instead of failing the read, and so does a volumes member that is not an object.
TEST(AudioDocument, VolumesCountOnlyWholeNumbersAndAreClamped) {
    const Settings settings = settingsFrom(
        R"({"audio":{"volumes":{"ring":150,"speakers":-5,"microphone":42.5,"notifications":"9"}}})");
    EXPECT_EQ(settings.audio.volumes, (Volumes{80, 0, 100, 50}));
    EXPECT_EQ(settingsFrom(R"({"audio":{"volumes":7}})").audio.volumes, Volumes{});
    // The largest unsigned 64-bit value clamps to 100 rather than wrapping.
    EXPECT_EQ(volumeFrom(json::parse(R"({"ring":18446744073709551615})"), "ring", 50), 100);
}

TEST(AudioDocument, RingtoneKeepsItsInvariant) {
    const std::string other = otherShippedTone();
    struct Case {
        std::string text;
        RingtoneChoice expected;
    };
    // An unknown bundled name gives the default choice and drops the file too. A known bundled
    // name wins and clears the file, a file alone is kept, and empty texts or a non-object give
    // the default.
    const std::vector<Case> cases{
        {R"({"bundled":"no-such-tone","file":"/home/me/ring.wav"})", RingtoneChoice{}},
        {R"({"bundled":")" + other + R"(","file":"/home/me/ring.wav"})", RingtoneChoice{other, ""}},
        {R"({"file":"/home/me/ring.wav"})", RingtoneChoice{"", "/home/me/ring.wav"}},
        {R"({"bundled":"","file":""})", RingtoneChoice{}},
        {R"({})", RingtoneChoice{}},
        {R"("classic")", RingtoneChoice{}},
    };
    for (const Case& c : cases) EXPECT_EQ(ringtoneFromDocument(json::parse(c.text)), c.expected) << c.text;
    // Only a wrong-typed member makes the ringtone read fail.
    EXPECT_FALSE(ringtoneFromDocument(json::parse(R"({"file":3})")).has_value());
}

TEST(AudioDocument, DevicesAreReadAndWrittenWithTheirTwoTexts) {
    const Settings settings = settingsFrom(
        R"({"audio":{"microphone":{"driver":"pulse","name":"Headset"},"speakers":"Headset","ringer":{}}})");
    // A device is read from an object holding driver and name; a bare string or an empty object
    // gives the default device.
    EXPECT_EQ(settings.audio.microphone, (AudioDevice{"pulse", "Headset"}));
    EXPECT_EQ(settings.audio.speakers, AudioDevice{});
    EXPECT_EQ(settings.audio.ringer, AudioDevice{});
    EXPECT_EQ(audioToDocument(settings)["microphone"], json::parse(R"({"driver":"pulse","name":"Headset"})"));

    Settings untouched;
    // A wrong-typed name fails the audio read, and the settings passed in are left as they were.
    EXPECT_FALSE(audioFromDocument(json::parse(R"({"microphone":{"name":5}})"), untouched));
    EXPECT_EQ(untouched, Settings{});
}

TEST(CallsDocument, CodecsAndRangesFollowTheirRules) {
    const Settings settings = settingsFrom(
        R"({"calls":{"codecs":[{"id":"opus/48000/2"},{"enabled":false},3,{"id":"","enabled":true}],
                    "historyDays":99999,"redialIntervalSeconds":1,"redialGiveUpMinutes":0,
                    "callWaiting":"sometimes","dialAccount":"account-2"}})");
    // Codecs that are not objects, or that have a missing or empty id, are dropped; enabled
    // defaults to true.
    EXPECT_EQ(settings.calls.codecs, (std::vector<CodecChoice>{{"opus/48000/2", true}}));
    // historyDays clamps to 3650, the redial interval rises to 5 seconds and the give-up time to 1
    // minute; an unknown call-waiting text gives allowed.
    EXPECT_EQ(settings.calls.historyDays, 3650);
    EXPECT_EQ(settings.calls.redialIntervalSeconds, 5);
    EXPECT_EQ(settings.calls.redialGiveUpMinutes, 1);
    EXPECT_EQ(settings.calls.callWaiting, CallWaiting::allowed);
    EXPECT_EQ(settings.calls.dialAccount, "account-2");

    // A member of the wrong type fails the whole settings read.
    for (const char* text :
         {R"({"calls":{"historyDays":"30"}})", R"({"calls":{"codecs":[{"id":9}]}})",
          R"({"calls":{"codecs":[{"id":"pcmu","enabled":"no"}]}})", R"({"calls":{"dialAccount":false}})"}) {
        EXPECT_FALSE(settingsFromDocument(json::parse(text)).has_value()) << text;
    }
}

TEST(CallsDocument, WrittenGroupsReadBackEqualAndHoldExactlyTheirKeys) {
    Settings settings;
    settings.audio.microphone = {"alsa", "USB Audio"};
    settings.audio.ringtone = RingtoneChoice{"", "/home/zoë/ring.wav"};
    settings.audio.volumes = {10, 20, 30, 40};
    settings.calls.codecs = {{"pcma/8000/1", false}, {"opus/48000/2", true}};
    settings.calls.callWaiting = CallWaiting::busy;
    settings.calls.historyDays = 90;
    settings.calls.redialIntervalSeconds = 120;
    settings.calls.redialGiveUpMinutes = 1;

    const json written = settingsToDocument(settings);
    // Only the audio and calls groups are written, with six keys in calls.
    EXPECT_EQ(written.size(), 2u);
    EXPECT_EQ(written["calls"].size(), 6u);
    EXPECT_FALSE(written["calls"].contains("dtmfTransport"));
    EXPECT_EQ(written["calls"]["codecs"][0], json::parse(R"({"enabled":false,"id":"pcma/8000/1"})"));
    EXPECT_EQ(settingsFromDocument(written), settings);
    // A top level that is not an object gives default settings rather than an empty optional.
    EXPECT_EQ(settingsFromDocument(json::parse("[1,2]")), Settings{});
}
