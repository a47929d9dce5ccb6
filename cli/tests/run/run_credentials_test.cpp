/*
 * Checks RunCredentials, which answers with the run's own password for the run's account under
 * both its user@domain key and its id, and passes every other key to the stored credentials. Also
 * checks storedPasswordStatus, which asks a credential store for the account's key, then its id,
 * and reports the first answer that is not notFound.
 */
#include "kelvane/cli/run/run_credentials.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "kelvane/core/lines/in_memory_credentials.h"

namespace kelvane::cli {
namespace {

// "given" overrides "stored" for both of alice's keys, bob's key reaches the store, and an unknown
// or empty key finds nothing.
TEST(RunCredentials, TheGivenPasswordIsForTheRunsAccountOnly) {
    core::InMemoryCredentialProvider store;
    store.set("alice@example.org", "stored");
    store.set("bob@example.org", "bobs");
    core::AccountConfig account;
    account.id = "work";
    account.username = "alice";
    account.domain = "example.org";
    const RunCredentials credentials(store, account, "given");

    EXPECT_EQ(credentials.password("alice@example.org"), "given");
    EXPECT_EQ(credentials.password("work"), "given");
    EXPECT_EQ(credentials.password("bob@example.org"), "bobs");
    EXPECT_EQ(credentials.password("other"), std::nullopt);
    EXPECT_EQ(credentials.password(""), std::nullopt);
}

// A store that answers each key with a set status, "not-found" for the others, and notes what it was asked.
class AnsweringStore final : public secrets::ICredentialStore {
public:
    explicit AnsweringStore(std::map<std::string, secrets::SecretStatus> answers) : answers_(std::move(answers)) {}

    // password, store and erase never succeed, so only fetch decides each case.
    std::optional<std::string> password(const std::string&) const override { return std::nullopt; }
    bool available() const override { return true; }
    secrets::SecretStatus store(const std::string&, const std::string&) override {
        return secrets::SecretStatus::failed;
    }
    secrets::SecretStatus erase(const std::string&) override { return secrets::SecretStatus::failed; }
    // Records every key before looking it up and fills `out` only on ok, so `asked` shows exactly
    // how far storedPasswordStatus went.
    secrets::SecretStatus fetch(const std::string& key, std::string& out) const override {
        asked.push_back(key);
        const auto found = answers_.find(key);
        if (found == answers_.end()) return secrets::SecretStatus::notFound;
        if (found->second == secrets::SecretStatus::ok) out = "secret";
        return found->second;
    }

    // Mutable because fetch is const and still has to record keys.
    mutable std::vector<std::string> asked;

private:
    std::map<std::string, secrets::SecretStatus> answers_;
};

// The user@domain key is asked first and the id only after notFound. With an empty map both are
// asked and notFound comes back. A denied or failed first answer ends the search, even where
// "work" would have answered ok.
TEST(RunCredentials, TheStoredPasswordIsAskedForAsTheStackAsksForIt) {
    using S = secrets::SecretStatus;
    struct Case {
        std::map<std::string, S> answers;
        S status;
        std::vector<std::string> asked;
    };
    const std::vector<Case> cases{
        {{{"alice@example.org", S::ok}}, S::ok, {"alice@example.org"}},
        {{{"work", S::ok}}, S::ok, {"alice@example.org", "work"}},
        {{}, S::notFound, {"alice@example.org", "work"}},
        // A locked keyring answers for its items before it is asked by the id.
        {{{"alice@example.org", S::denied}, {"work", S::ok}}, S::denied, {"alice@example.org"}},
        {{{"work", S::serviceUnavailable}}, S::serviceUnavailable, {"alice@example.org", "work"}},
        {{{"alice@example.org", S::failed}}, S::failed, {"alice@example.org"}},
    };
    core::AccountConfig account;
    account.id = "work";
    account.username = "alice";
    account.domain = "example.org";
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE("case " + std::to_string(i));
        const AnsweringStore store(c.answers);
        EXPECT_EQ(storedPasswordStatus(store, account), c.status);
        EXPECT_EQ(store.asked, c.asked);
    }
}

}  // namespace
}  // namespace kelvane::cli
