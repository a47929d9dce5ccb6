#pragma once

#include <string>
#include <vector>

#include "kelvane/core/settings/account_config.h"
#include "kelvane/core/settings/config_model.h"

// Edits of the account list of a configuration.
namespace kelvane::core {

// The first account whose id equals `id` byte for byte, or null.
const AccountConfig* find(const StoredConfiguration& config, const std::string& id);

// Replaces the account with the same id (keeping the stored uuid when the given one is empty) or
// appends a copy.
void upsert(StoredConfiguration& config, const AccountConfig& account);

// Removes every account with that id; true when any was there.
bool remove(StoredConfiguration& config, const std::string& id);

// A fresh "account-<n>" id that no account has, from `nextAccountNumber`, which moves past it.
std::string mintAccountId(StoredConfiguration& config);

// Copies of the enabled accounts in stored order.
std::vector<AccountConfig> enabledAccounts(const StoredConfiguration& config);

// The call settings' dial account when it exists and is enabled, else the first enabled account, else
// empty.
std::string dialingAccount(const StoredConfiguration& config);

}  // namespace kelvane::core
