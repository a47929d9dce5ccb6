/*
 * Edits and queries the account list of a stored configuration: lookup, insert-or-replace,
 * removal, minting of new ids from nextAccountNumber, and choice of the account used for dialling.
 */
#include "kelvane/core/settings/configuration_edits.h"

#include <algorithm>
#include <limits>

namespace kelvane::core {

const AccountConfig* find(const StoredConfiguration& config, const std::string& id) {
    for (const AccountConfig& account : config.accounts)
        if (account.id == id) return &account;
    return nullptr;
}

void upsert(StoredConfiguration& config, const AccountConfig& account) {
    for (AccountConfig& stored : config.accounts) {
        if (stored.id != account.id) continue;
        // A replacement with an empty uuid keeps the uuid already stored.
        std::string uuid = account.uuid.empty() ? stored.uuid : account.uuid;
        stored = account;
        stored.uuid = std::move(uuid);
        return;
    }
    config.accounts.push_back(account);
}

bool remove(StoredConfiguration& config, const std::string& id) {
    // Removes every account with that id and reports whether any was removed.
    return std::erase_if(config.accounts, [&](const AccountConfig& account) { return account.id == id; }) > 0;
}

std::string mintAccountId(StoredConfiguration& config) {
    // The counter comes from a file; it must neither overflow nor, at its end, stop finding free ids.
    int number = std::max(config.nextAccountNumber, 1);
    for (;;) {
        std::string id = "account-" + std::to_string(number);
        // Wraps from INT_MAX to 1: at INT_MAX the id is "account-2147483647" and the counter
        // becomes 1.
        number = number == std::numeric_limits<int>::max() ? 1 : number + 1;
        config.nextAccountNumber = number;
        if (!find(config, id)) return id;
    }
}

std::vector<AccountConfig> enabledAccounts(const StoredConfiguration& config) {
    std::vector<AccountConfig> enabled;
    for (const AccountConfig& account : config.accounts)
        if (account.enabled) enabled.push_back(account);
    return enabled;
}

std::string dialingAccount(const StoredConfiguration& config) {
    // Falls back to the first enabled account when the configured one is missing or disabled, and
    // gives an empty id when none is enabled.
    const AccountConfig* chosen = find(config, config.settings.calls.dialAccount);
    if (chosen && chosen->enabled) return chosen->id;
    for (const AccountConfig& account : config.accounts)
        if (account.enabled) return account.id;
    return {};
}

}  // namespace kelvane::core
