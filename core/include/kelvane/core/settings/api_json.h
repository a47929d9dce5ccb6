#pragma once

// The JSON of the local API: bodies read from requests and the answers written for contacts, calls,
// call history, accounts and dictionary entries. Snake_case keys, compact, keys in byte order; times
// are Unix milliseconds, null when unset. Nothing here throws.

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "kelvane/core/ai/taxonomy.h"
#include "kelvane/core/calls/call_model.h"
#include "kelvane/core/calls/call_record.h"
#include "kelvane/core/contacts/contact.h"
#include "kelvane/core/settings/account_config.h"

namespace kelvane::core {

// An account as the API lists it, with its registration standing as the handler reports it.
struct ApiAccountView {
    AccountConfig account;
    std::string state;
};

// A call as the API lists it, with the uuid of its account (empty when no stored account matches).
struct ApiCallView {
    CallInfo call;
    std::string accountId;
};

// The base changed by the body's keys and validated. On failure nothing, and `error` says why;
// `error` is left alone on success.
std::optional<AccountConfig> accountFromJson(std::string_view body, const AccountConfig& base,
                                             std::string& error);
// A new contact (without id) from the body, validated; as above on failure.
std::optional<Contact> contactFromJson(std::string_view body, std::string& error);
// The text member `key` of a body's top-level object; empty when there is none.
std::string stringFromJson(std::string_view body, std::string_view key);
// The decoded value of the first `key` pair of a URL query (the part after '?'); empty when absent.
std::string queryValue(std::string_view query, std::string_view key);

std::string toJson(const Contact& contact);
std::string toJson(std::span<const Contact> contacts);
std::string toJson(std::span<const ApiAccountView> accounts);
// `now` stands in every call as "event_ts".
std::string toJson(std::span<const ApiCallView> calls, std::chrono::system_clock::time_point now);
std::string toJson(std::span<const CallRecord> records);
std::string toJson(std::span<const TaxonomyEntry> entries);

}  // namespace kelvane::core
