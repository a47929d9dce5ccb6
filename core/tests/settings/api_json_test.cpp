/*
 * Tests the JSON used by the API. It covers toJson for contacts, accounts, calls, call history and
 * dictionary entries, and accountFromJson and contactFromJson, which read request bodies and
 * report a refusal through an error string. It also covers stringFromJson and queryValue for
 * single values. Output is read back through Jq, which runs the jq tool, so key order, types and
 * nulls are checked as a standard parser sees them. Account parsing starts from storedAccount to
 * show which fields a body can change and which it keeps.
 */
#include "kelvane/core/settings/api_json.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "kelvane/core/lines/accounts.h"
#include "kelvane/core/lines/registration.h"
#include "test_folder.h"

namespace kelvane::core {
namespace {

using namespace std::chrono_literals;

// What jq prints for the filter over the text, so the output is read back by a standard tool.
class Jq {
public:
    // Writes the text to answer.json in this helper's own folder and merges jq's error output into
    // the result, so a bad filter or invalid JSON shows up in the failed expectation.
    std::string operator()(const std::string& json, const std::string& filter) {
        const auto file = folder / "answer.json";
        writeText(file, json);
        const std::string command = "jq -c '" + filter + "' '" + file.string() + "' 2>&1";
        FILE* pipe = ::popen(command.c_str(), "r");
        // A failed popen returns a marker text that no expected output equals.
        if (pipe == nullptr) return "popen failed";
        std::string out;
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
        ::pclose(pipe);
        while (!out.empty() && out.back() == '\n') out.pop_back();
        return out;
    }

private:
    TestFolder folder;
};

const auto kNoon = std::chrono::sys_days{std::chrono::year{2026} / 12 / 14} + 12h;
// kNoon as milliseconds since the epoch; expected timestamps add to it the same offsets the inputs
// add to kNoon.
const long long kNoonMs = 1797249600000LL;

// A TLS account on port 5061 with a consent value; as the parsing base, its id, uuid and consent
// must come through any body unchanged.
AccountConfig storedAccount() {
    AccountConfig a;
    a.id = "account-1";
    a.uuid = "0b0c5c1e-6a51-4c0b-9f4e-2b3e8f7a9d10";
    a.displayName = "Alice";
    a.username = "alice";
    a.domain = "pbx.example.org";
    a.transport = SipTransport::tls;
    a.port = 5061;
    a.consent = "announce";
    return a;
}

TEST(ApiJson, ContactsAndAccountsAsJqReadsThem) {
    Jq jq;
    Contact bob{"c-1", "Bob Müller", "+49 201", "account-1", "alice@pbx.example.org", 5, 6};
    // keys_unsorted shows the order keys are written in; the two trailing numbers given to the
    // Contact appear under no key.
    EXPECT_EQ(jq(toJson(bob), "keys_unsorted"), R"(["account","account_id","id","name","number"])");
    EXPECT_EQ(jq(toJson(bob), ".name"), R"("Bob Müller")");
    const std::vector<Contact> contacts{bob, Contact{}};
    EXPECT_EQ(jq(toJson(contacts), "length"), "2");
    EXPECT_EQ(toJson(std::span<const Contact>()), "[]");
    // A bad byte is replaced rather than ending the answer.
    EXPECT_EQ(jq(toJson(Contact{"c-2", "Bad \xff", "1", "", "", 0, 0}), ".name"), "\"Bad \xEF\xBF\xBD\"");

    AccountConfig second = storedAccount();
    second.uuid = "second";
    second.dtmfTransport = DtmfTransport::sipInfo;
    second.autoAnswerAfterSeconds = 7s;
    // Both accounts give one key set, since unique collapses the two lists to one. The written id
    // is the uuid, address joins username and domain, dtmf reads rfc2833 or info, and the
    // untouched expiry shows as 300.
    const std::vector<ApiAccountView> accounts{
        {storedAccount(), std::string(toString(RegistrationState::registered))},
        {second, std::string(toString(RegistrationState::offline))}};
    const std::string json = toJson(accounts);
    EXPECT_EQ(jq(json, "map(keys_unsorted) | unique"),
              R"([["address","auth_user","auto_answer","auto_answer_after_s","display_name","domain","dtmf",)"
              R"("enabled","expiry_s","id","media_encryption","outbound_proxy","port","registrar","state",)"
              R"("transport","username","verify_certificate"]])");
    EXPECT_EQ(
        jq(json, ".[0] | [.id, .address, .state, .transport, .port, .dtmf, .expiry_s, .media_encryption]"),
        R"(["0b0c5c1e-6a51-4c0b-9f4e-2b3e8f7a9d10","alice@pbx.example.org","registered","tls",5061,"rfc2833",300,"offered"])");
    EXPECT_EQ(jq(json, ".[1] | [.id, .state, .dtmf, .auto_answer_after_s]"),
              R"(["second","offline","info",7])");
    // No space anywhere shows the output is compact; this holds only because no value here
    // contains a space.
    EXPECT_EQ(json.find(' '), std::string::npos);  // compact
}

TEST(ApiJson, CallsAndHistoryWithMillisecondsAndNulls) {
    Jq jq;
    ApiCallView view;
    view.accountId = "uuid-line";
    view.call.id = "engine-7";
    view.call.uuid = "uuid-call";
    view.call.direction = CallDirection::incoming;
    view.call.remoteUri = "sip:201@pbx.example.org";
    view.call.remoteName = "Bob";
    view.call.state = CallState::active;
    view.call.held = true;
    view.call.firstReportedAt = kNoon + 1234ms;
    ApiCallView unset;
    unset.call.state = CallState::dialing;
    const std::vector<ApiCallView> calls{view, unset};

    // firstReportedAt becomes callstart_ts in milliseconds and an unset state time becomes null.
    // The id is the call's uuid, the number is the URI's user part, and a held active call reads
    // "hold".
    const std::string json = toJson(calls, kNoon + 5s);
    EXPECT_EQ(
        jq(json, ".[0] | keys_unsorted"),
        R"(["account_id","callstart_ts","callstate_ts","dialed","direction","event_ts","id","muted","name",)"
        R"("number","seance_id","state","uri"])");
    EXPECT_EQ(jq(json, ".[0] | [.callstart_ts, .callstate_ts, .event_ts, .id, .direction, .number, .state]"),
              "[" + std::to_string(kNoonMs + 1234) + ",null," + std::to_string(kNoonMs + 5000) +
                  R"(,"uuid-call","in","201","hold"])");
    // A default call reads as outgoing with a null start, and a default time point passed as the
    // event time writes null rather than a number.
    EXPECT_EQ(jq(json, ".[1] | [.callstart_ts, .direction, .state]"), R"([null,"out","dialing"])");
    EXPECT_EQ(jq(toJson(calls, {}), "map(.event_ts)"), "[null,null]");

    // An incoming call ended by do-not-disturb is reported as declined and not answered; start and
    // duration come out in milliseconds and seconds.
    CallRecord record;
    record.id = "row-1";
    record.startedAt = kNoon - 1500ms;
    record.durationSeconds = 90;
    record.direction = CallDirection::incoming;
    record.endReason = CallEndReason::doNotDisturb;
    record.number = "201";
    record.remoteUri = "sip:201@pbx.example.org";
    record.accountAddress = "alice@pbx.example.org";
    CallRecord blank;
    const std::vector<CallRecord> records{record, blank};
    const std::string history = toJson(records);
    EXPECT_EQ(jq(history, ".[0] | keys_unsorted"),
              R"(["account","account_id","answered","answered_by","callstart_ts","dialed","direction",)"
              R"("duration_s","id","name","number","outcome","reason","seance_id","uri"])");
    EXPECT_EQ(
        jq(history, ".[0] | [.callstart_ts, .duration_s, .outcome, .reason, .answered_by, .uri, .account]"),
        "[" + std::to_string(kNoonMs - 1500) +
            R"(,90,"declined","do-not-disturb","no","sip:201@pbx.example.org","alice@pbx.example.org"])");
    // A blank record reads as an outgoing missed call with a null start.
    EXPECT_EQ(jq(history, ".[1] | [.callstart_ts, .direction, .outcome]"), R"([null,"out","missed"])");
}

TEST(ApiJson, DictionaryEntries) {
    Jq jq;
    TaxonomyEntry flag;
    flag.id = "not-written";
    flag.kind = TaxonomyKind::redFlag;
    flag.code = "legal-threat";
    flag.title = "Legal threat";
    flag.severity = Severity::high;
    flag.retiredAt = kNoon;
    TaxonomyEntry tag;
    tag.kind = TaxonomyKind::tag;
    tag.code = "sales";
    const std::vector<TaxonomyEntry> entries{flag, tag};
    // The entry id is not written, severity is a key only for the red flag, and retired is true
    // when retiredAt is set.
    const std::string json = toJson(entries);
    EXPECT_EQ(jq(json, "map(keys_unsorted)"),
              R"([["code","description","kind","retired","severity","title"],)"
              R"(["code","description","kind","retired","title"]])");
    EXPECT_EQ(jq(json, "map([.kind, .retired, .severity])"),
              R"([["red_flag",true,"high"],["tag",false,null]])");
}

TEST(ApiJson, AccountBodies) {
    const AccountConfig base = storedAccount();
    struct Case {
        std::string body;
        std::string error;  // empty: accepted
    };
    // The body must be one JSON object: text after it, other types and empty input are refused
    // alike. The auto-answer delay refuses 21 while 20 is accepted, and port refuses 0, -1 and
    // 70000. 4294967301 and 4294967596 are 2^32 plus 5 and plus 300, and they are refused rather
    // than cut down to valid values. Keys that must hold a given type refuse null or a wrong type
    // with a message naming the key.
    const std::vector<Case> refused = {
        {"[]", "the body is not a JSON object"},
        {"\"text\"", "the body is not a JSON object"},
        {"null", "the body is not a JSON object"},
        {"", "the body is not a JSON object"},
        {"{} x", "the body is not a JSON object"},
        {R"({"auto_answer_after_s": 21})", "invalid-auto-answer-delay"},
        {R"({"auto_answer_after_s": -1})", "invalid-auto-answer-delay"},
        {R"({"auto_answer_after_s": 4294967301})", "invalid-auto-answer-delay"},
        {R"({"username": ""})", "missing-username"},
        {R"({"port": 0})", "invalid-port"},
        {R"({"port": 70000})", "invalid-port"},
        {R"({"port": -1})", "invalid-port"},
        {R"({"expiry_s": 4294967596})", "invalid-expiry"},
        {R"({"expiry_s": 10})", "invalid-expiry"},
        {R"({"transport": "tsl"})", "invalid-transport"},
        {R"({"display_name": 5})", "the value of \"display_name\" is not a text"},
        {R"({"domain": null})", "the value of \"domain\" is not a text"},
        {R"({"port": "5060"})", "the value of \"port\" is not a number"},
        {R"({"enabled": 1})", "the value of \"enabled\" is not true or false"},
        {R"({"verify_certificate": "yes"})", "the value of \"verify_certificate\" is not true or false"},
    };
    for (const auto& c : refused) {
        // The error text is written only on refusal; an accepted body leaves whatever the caller
        // put there.
        std::string error = "untouched";
        EXPECT_EQ(accountFromJson(c.body, base, error), std::nullopt) << c.body;
        EXPECT_EQ(error, c.error) << c.body;
    }

    std::string error = "untouched";
    // An empty object changes nothing.
    EXPECT_EQ(accountFromJson("{}", base, error), base);
    EXPECT_EQ(error, "untouched");

    // Ignored: the output keys, fractions where whole numbers are wanted, other types where the key is
    // optional, and an unknown media encryption.
    auto same = accountFromJson(
        R"({"id":"x","address":"y","state":"z","expiry_s":600.5,"auto_answer":1,"auto_answer_after_s":2.5,)"
        R"("transport":7,"media_encryption":"maybe","dtmf":3})",
        base, error);
    ASSERT_TRUE(same);
    EXPECT_EQ(*same, base);

    // Every writable field changes at once. port takes 5080.9 as 5080, while the fractional expiry
    // above was ignored.
    auto changed = accountFromJson(
        R"({"display_name":"Desk","username":"bob","auth_user":"b1","domain":"sip.example.net",)"
        R"("registrar":"reg.example.net","outbound_proxy":"sip:proxy.example.net","port":5080.9,"enabled":false,)"
        R"("transport":"tcp","verify_certificate":false,"media_encryption":"required","expiry_s":3600,)"
        R"("dtmf":"info","auto_answer":true,"auto_answer_after_s":20})",
        base, error);
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->id, base.id);
    EXPECT_EQ(changed->uuid, base.uuid);
    EXPECT_EQ(changed->consent, base.consent);
    EXPECT_EQ(changed->displayName, "Desk");
    EXPECT_EQ(changed->username, "bob");
    EXPECT_EQ(changed->authUser, "b1");
    EXPECT_EQ(changed->domain, "sip.example.net");
    EXPECT_EQ(changed->registrar, "reg.example.net");
    EXPECT_EQ(changed->outboundProxy, "sip:proxy.example.net");
    EXPECT_EQ(changed->port, 5080);
    EXPECT_FALSE(changed->enabled);
    EXPECT_EQ(changed->transport, SipTransport::tcp);
    EXPECT_FALSE(changed->verifyCertificate);
    EXPECT_EQ(changed->mediaEncryption, MediaEncryption::required);
    EXPECT_EQ(changed->expirySeconds, 3600s);
    EXPECT_EQ(changed->dtmfTransport, DtmfTransport::sipInfo);
    EXPECT_TRUE(changed->autoAnswer);
    EXPECT_EQ(changed->autoAnswerAfterSeconds, 20s);

    // Only the exact text "info" selects SIP INFO: other case, "sip-info" and "rfc2833" all give
    // rfc2833, even when the base held sipInfo.
    for (const char* dtmf : {"INFO", "rfc2833", "sip-info"}) {
        AccountConfig info = base;
        info.dtmfTransport = DtmfTransport::sipInfo;
        auto read = accountFromJson(std::string(R"({"dtmf":")") + dtmf + "\"}", info, error);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->dtmfTransport, DtmfTransport::rfc2833) << dtmf;
    }
    // A delay of 0 is accepted, and true given for port reads as 1.
    auto noDelay = accountFromJson(R"({"auto_answer_after_s":0,"port":true})", base, error);
    ASSERT_TRUE(noDelay);
    EXPECT_EQ(noDelay->autoAnswerAfterSeconds, 0s);
    EXPECT_EQ(noDelay->port, 1);
}

// A body's id is ignored and the two numeric fields start at 0; name and number are required
// texts, while account_id and account are optional.
TEST(ApiJson, ContactBodies) {
    std::string error = "untouched";
    auto full = contactFromJson(
        R"({"id":"ignored","name":"Bob","number":"201","account_id":"uuid-1","account":"alice@pbx"})", error);
    ASSERT_TRUE(full);
    EXPECT_EQ(*full, (Contact{"", "Bob", "201", "uuid-1", "alice@pbx", 0, 0}));
    EXPECT_EQ(error, "untouched");

    auto partial = contactFromJson(R"({"name":"Bob","number":"201"})", error);
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->accountId, "");

    const std::vector<std::pair<std::string, std::string>> refused = {
        {"[1]", "the body is not a JSON object"},
        {R"({"number":"201"})", "missing-name"},
        {R"({"name":"Bob"})", "missing-number"},
        {R"({"name":"Bob","number":201})", "the value of \"number\" is not a text"},
        {R"({"name":"Bob","number":"201","account":false})", "the value of \"account\" is not a text"},
    };
    for (const auto& [body, expected] : refused) {
        EXPECT_EQ(contactFromJson(body, error), std::nullopt) << body;
        EXPECT_EQ(error, expected) << body;
    }
}

// Empty text comes back for a non-string value, a missing key, a non-object or invalid JSON, so a
// caller cannot tell these from an empty string.
TEST(ApiJson, StringsAndQueryValues) {
    EXPECT_EQ(stringFromJson(R"({"target":"201","n":5})", "target"), "201");
    EXPECT_EQ(stringFromJson(R"({"target":"201","n":5})", "n"), "");
    EXPECT_EQ(stringFromJson(R"({"target":"201"})", "other"), "");
    EXPECT_EQ(stringFromJson(R"(["target"])", "target"), "");
    EXPECT_EQ(stringFromJson("not json", "target"), "");

    // Names match exactly and case-sensitively, and the first match wins; a bare "q" without '='
    // is skipped and a value keeps its own '='. '+' becomes a space and %XX decodes in either hex
    // case, while an escape cut short or holding bad digits stays as written.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"limit=10&missed=true", "missed", "true"},
        {"limit=10&missed=true", "limit", "10"},
        {"limit=10&missed=true", "mis", ""},
        {"q=a+b%20c", "q", "a b c"},
        {"q=100%", "q", "100%"},
        {"q=%2", "q", "%2"},
        {"q=%zz1", "q", "%zz1"},
        {"q=%4a%4A", "q", "JJ"},
        {"q=% 9", "q", "\t"},  // strtol takes a leading blank
        {"q=a=b", "q", "a=b"},
        {"&&q&q=first&q=second", "q", "first"},
        {"Q=up&q=down", "q", "down"},
        {"q%41=x", "qA", ""},  // names are not decoded
        {"", "q", ""},
    };
    for (const auto& [query, key, expected] : cases) EXPECT_EQ(queryValue(query, key), expected) << query;
}

}  // namespace
}  // namespace kelvane::core
