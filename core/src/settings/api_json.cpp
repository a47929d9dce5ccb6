/*
 * Reads account and contact edits from JSON request bodies and writes contacts, accounts, calls,
 * history records and taxonomy entries as JSON through group_json::compact. Parsing never throws.
 * A body that is not a JSON object gives kNotAnObject, and each member's type is checked before
 * use. An account update starts from a given base, applies only the members present, and is
 * validated as a whole; the first problem becomes the error and nothing is returned. queryValue
 * separately decodes one parameter of a URL query.
 */
#include "kelvane/core/settings/api_json.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

#include "kelvane/core/settings/group_json.h"
#include "kelvane/core/calls/call_history.h"
#include "kelvane/core/calls/dialling.h"
#include "kelvane/core/lines/accounts.h"

namespace kelvane::core {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kNotAnObject = "the body is not a JSON object";

// The body's top-level object, or nothing.
std::optional<Json> bodyObject(std::string_view body) {
    // The false argument turns parse errors into a discarded value instead of an exception, and
    // that value is refused along with arrays, numbers and other non-objects.
    Json parsed = Json::parse(body.begin(), body.end(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

// Null only when the key is absent; a member whose value is JSON null is returned, so the readers
// refuse it as the wrong type.
const Json* apiJsonMember(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::string wrongType(const char* key, std::string_view wanted) {
    return "the value of \"" + std::string(key) + "\" is not " + std::string(wanted);
}

// Each reader takes a present apiJsonMember of its type; another type is refused with the reason in `error`.
bool readText(const Json& object, const char* key, std::string& field, std::string& error) {
    // A missing key succeeds and leaves field as it was, so a partial update keeps the base
    // values.
    const Json* found = apiJsonMember(object, key);
    if (!found) return true;
    if (!found->is_string()) {
        error = wrongType(key, "a text");
        return false;
    }
    field = found->get<std::string>();
    return true;
}

// Only JSON true and false are taken; 0 and 1 are refused.
bool readFlag(const Json& object, const char* key, bool& field, std::string& error) {
    const Json* found = apiJsonMember(object, key);
    if (!found) return true;
    if (!found->is_boolean()) {
        error = wrongType(key, "true or false");
        return false;
    }
    field = found->get<bool>();
    return true;
}

// A whole number at full width (saturating), so that range checks see what was sent.
std::optional<std::int64_t> integerOf(const Json& value) {
    // Unsigned values above the int64 maximum become that maximum. Floating values, even 5.0, and
    // non-numbers give nothing.
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        return n > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                   ? std::numeric_limits<std::int64_t>::max()
                   : static_cast<std::int64_t>(n);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    return std::nullopt;
}

// Every transport other than sipInfo is written as "rfc2833".
std::string_view dtmfText(DtmfTransport transport) {
    return transport == DtmfTransport::sipInfo ? "info" : "rfc2833";
}

std::string_view directionText(CallDirection direction) {
    return direction == CallDirection::incoming ? "in" : "out";
}

// An unset time, the zero time point, becomes JSON null; any other time becomes milliseconds since
// the epoch.
Json milliseconds(std::chrono::system_clock::time_point time) {
    if (time == std::chrono::system_clock::time_point{}) return nullptr;
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

Json contactObject(const Contact& contact) {
    return Json{{"account", contact.accountAddress},
                {"account_id", contact.accountId},
                {"id", contact.id},
                {"name", contact.name},
                {"number", contact.number}};
}

// Maps make over the items into one JSON array, so an empty span gives an empty array.
template <typename T, typename Make>
std::string arrayOf(std::span<const T> items, Make make) {
    Json out = Json::array();
    for (const auto& item : items) out.push_back(make(item));
    return group_json::compact(out);
}

}  // namespace

// Starts from base, so members the body leaves out keep their current values. Wrongly typed text
// and flag members are refused. A non-text "transport" or "dtmf" and a non-boolean "auto_answer"
// are ignored instead.
std::optional<AccountConfig> accountFromJson(std::string_view body, const AccountConfig& base,
                                             std::string& error) {
    const auto object = bodyObject(body);
    if (!object) {
        error = kNotAnObject;
        return std::nullopt;
    }
    AccountConfig account = base;
    std::string problem;
    const Json& o = *object;
    // The || chain stops at the first failing reader, so problem names only that member and later
    // members are not read.
    if (!readText(o, "display_name", account.displayName, problem) ||
        !readText(o, "username", account.username, problem) ||
        !readText(o, "auth_user", account.authUser, problem) ||
        !readText(o, "domain", account.domain, problem) ||
        !readText(o, "registrar", account.registrar, problem) ||
        !readText(o, "outbound_proxy", account.outboundProxy, problem)) {
        error = problem;
        return std::nullopt;
    }
    if (const Json* port = apiJsonMember(o, "port")) {
        std::optional<std::int64_t> number;
        // A boolean port is read as 1 or 0 and checked like any number. Anything else goes through
        // group_json::wholeNumber, and nothing from it is refused as not a number.
        if (port->is_boolean())
            number = port->get<bool>() ? 1 : 0;
        else
            number = group_json::wholeNumber(*port);
        if (!number) {
            error = wrongType("port", "a number");
            return std::nullopt;
        }
        // Refused rather than cut to 16 bits: 70000 must not become another server's port.
        auto fitting = portFromNumber(*number);
        if (!fitting) {
            error = toString(ConfigProblem::invalidPort);
            return std::nullopt;
        }
        account.port = *fitting;
    }
    if (!readFlag(o, "enabled", account.enabled, problem)) {
        error = problem;
        return std::nullopt;
    }
    // A transport that is not a text is ignored and the base value stays; an unknown text is
    // refused with "invalid-transport".
    if (const Json* transport = apiJsonMember(o, "transport"); transport && transport->is_string()) {
        // A mistyped transport must not quietly turn a TLS line into plain UDP.
        auto parsed = parseTransport(transport->get_ref<const std::string&>());
        if (!parsed) {
            error = "invalid-transport";
            return std::nullopt;
        }
        account.transport = *parsed;
    }
    if (!readFlag(o, "verify_certificate", account.verifyCertificate, problem)) {
        error = problem;
        return std::nullopt;
    }
    group_json::readEnum(o, "media_encryption", parseMediaEncryption, account.mediaEncryption);
    // An expiry that is not a whole number is ignored, and the base value stays.
    if (const Json* expiry = apiJsonMember(o, "expiry_s")) {
        // At full width, so that validate refuses what lies outside its range instead of a wrapped value.
        if (auto seconds = integerOf(*expiry)) account.expirySeconds = std::chrono::seconds(*seconds);
    }
    // Any text other than "info", misspellings included, selects rfc2833.
    if (const Json* dtmf = apiJsonMember(o, "dtmf"); dtmf && dtmf->is_string())
        account.dtmfTransport =
            dtmf->get_ref<const std::string&>() == "info" ? DtmfTransport::sipInfo : DtmfTransport::rfc2833;
    if (const Json* autoAnswer = apiJsonMember(o, "auto_answer"); autoAnswer && autoAnswer->is_boolean())
        account.autoAnswer = autoAnswer->get<bool>();
    // The delay must be 0 to 20 seconds inclusive, so -1 or 21 gives "invalid-auto-answer-delay".
    // A huge unsigned value saturates and is refused too, and a non-integer is ignored.
    if (const Json* delay = apiJsonMember(o, "auto_answer_after_s")) {
        if (auto seconds = integerOf(*delay)) {
            if (*seconds < 0 || *seconds > 20) {
                error = "invalid-auto-answer-delay";
                return std::nullopt;
            }
            account.autoAnswerAfterSeconds = std::chrono::seconds(*seconds);
        }
    }
    // Validation runs last on the merged account, so base values the body did not touch are
    // checked as well.
    if (const ConfigProblem found = validate(account); found != ConfigProblem::none) {
        error = toString(found);
        return std::nullopt;
    }
    return account;
}

// A contact starts from defaults, not from a base, and validate judges what the body left out.
std::optional<Contact> contactFromJson(std::string_view body, std::string& error) {
    const auto object = bodyObject(body);
    if (!object) {
        error = kNotAnObject;
        return std::nullopt;
    }
    Contact contact;
    std::string problem;
    if (!readText(*object, "name", contact.name, problem) ||
        !readText(*object, "number", contact.number, problem) ||
        !readText(*object, "account_id", contact.accountId, problem) ||
        !readText(*object, "account", contact.accountAddress, problem)) {
        error = problem;
        return std::nullopt;
    }
    if (const ContactProblem found = validate(contact); found != ContactProblem::none) {
        error = toString(found);
        return std::nullopt;
    }
    return contact;
}

// Returns empty text for a bad body, an absent key or a non-text value, so an empty value looks
// the same as a missing one.
std::string stringFromJson(std::string_view body, std::string_view key) {
    const auto object = bodyObject(body);
    if (!object) return {};
    auto it = object->find(key);
    if (it == object->end() || !it->is_string()) return {};
    return it->get<std::string>();
}

// Takes the first pair whose raw, undecoded name equals key, skipping pairs without "=". It
// decodes "+" as a space and "%XX" escapes, and keeps a "%" that does not start a readable escape.
// Example: "a=1&q=Jo%20B+C" with key "q" gives "Jo B C". A missing key gives empty text.
std::string queryValue(std::string_view query, std::string_view key) {
    while (!query.empty()) {
        const auto amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        const auto equals = pair.find('=');
        if (pair.empty() || equals == std::string_view::npos || pair.substr(0, equals) != key) continue;

        const std::string_view value = pair.substr(equals + 1);
        std::string decoded;
        decoded.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            const char c = value[i];
            if (c == '+') {
                decoded += ' ';
            } else if (c == '%' && i + 2 < value.size()) {
                const char hex[3] = {value[i + 1], value[i + 2], '\0'};
                char* end = nullptr;
                const long byte = std::strtol(hex, &end, 16);
                if (end == hex + 2) {
                    decoded += static_cast<char>(static_cast<unsigned char>(byte & 0xff));
                    i += 2;
                } else {
                    decoded += c;
                }
            } else {
                decoded += c;
            }
        }
        return decoded;
    }
    return {};
}

std::string toJson(const Contact& contact) {
    return group_json::compact(contactObject(contact));
}

std::string toJson(std::span<const Contact> contacts) {
    return arrayOf(contacts, contactObject);
}

std::string toJson(std::span<const ApiAccountView> accounts) {
    return arrayOf(accounts, [](const ApiAccountView& view) {
        const AccountConfig& a = view.account;
        return Json{{"address", accountAddress(a)},
                    {"auth_user", a.authUser},
                    {"auto_answer", a.autoAnswer},
                    {"auto_answer_after_s", a.autoAnswerAfterSeconds.count()},
                    {"display_name", a.displayName},
                    {"domain", a.domain},
                    {"dtmf", dtmfText(a.dtmfTransport)},
                    {"enabled", a.enabled},
                    {"expiry_s", a.expirySeconds.count()},
                    {"id", a.uuid},
                    {"media_encryption", toString(a.mediaEncryption)},
                    {"outbound_proxy", a.outboundProxy},
                    {"port", a.port},
                    {"registrar", a.registrar},
                    {"state", view.state},
                    {"transport", toString(a.transport)},
                    {"username", a.username},
                    {"verify_certificate", a.verifyCertificate}};
    });
}

// Every call in the array gets the same event_ts from now, and unset call times become null.
std::string toJson(std::span<const ApiCallView> calls, std::chrono::system_clock::time_point now) {
    return arrayOf(calls, [now](const ApiCallView& view) {
        const CallInfo& c = view.call;
        return Json{{"account_id", view.accountId},
                    {"callstart_ts", milliseconds(c.firstReportedAt)},
                    {"callstate_ts", milliseconds(c.standingSince)},
                    {"dialed", c.dialed},
                    {"direction", directionText(c.direction)},
                    {"event_ts", milliseconds(now)},
                    {"id", c.uuid},
                    {"muted", c.muted},
                    {"name", c.remoteName},
                    {"number", sipUserPart(c.remoteUri)},
                    {"seance_id", c.seanceId},
                    {"state", standingOf(c)},
                    {"uri", c.remoteUri}};
    });
}

std::string toJson(std::span<const CallRecord> records) {
    return arrayOf(records, [](const CallRecord& r) {
        return Json{{"account", r.accountAddress},
                    {"account_id", r.accountId},
                    {"answered", r.answered},
                    {"answered_by", toString(r.answeredBy)},
                    {"callstart_ts", milliseconds(r.startedAt)},
                    {"dialed", r.dialed},
                    {"direction", directionText(r.direction)},
                    {"duration_s", r.durationSeconds},
                    {"id", r.id},
                    {"name", r.name},
                    {"number", r.number},
                    {"outcome", toString(outcome(r))},
                    {"reason", toString(r.endReason)},
                    {"seance_id", r.seanceId},
                    {"uri", r.remoteUri}};
    });
}

// "severity" appears only when it is set; otherwise the key is left out rather than set to null.
std::string toJson(std::span<const TaxonomyEntry> entries) {
    return arrayOf(entries, [](const TaxonomyEntry& e) {
        Json object{{"code", e.code},
                    {"description", e.description},
                    {"kind", toString(e.kind)},
                    {"retired", e.retired()},
                    {"title", e.title}};
        if (e.severity) object["severity"] = toString(*e.severity);
        return object;
    });
}

}  // namespace kelvane::core
