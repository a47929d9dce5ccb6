/*
 * Implements ICredentialStore in memory for UI tests. Secrets are kept in a map, and every store,
 * erase and fetch request is recorded in asked_. When storeAnswer, eraseAnswer or fetchAnswer is
 * set to something other than ok, that status is returned instead of acting. One mutex guards both
 * the map and the record, so calls made from other threads can be checked afterwards.
 */
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/secrets/credential_store.h"

namespace kelvane::ui::testing {

// A credential store in memory that writes down every key it was asked about and can be told to refuse
// stores or erases with a status of the test's choosing.
class StoreDouble : public secrets::ICredentialStore {
public:
    // password goes through fetch, so it is recorded as a fetch, and any forced fetchAnswer makes
    // it return nullopt.
    std::optional<std::string> password(const std::string& key) const override {
        std::string secret;
        if (fetch(key, secret) != secrets::SecretStatus::ok) return std::nullopt;
        return secret;
    }
    bool available() const override { return true; }
    secrets::SecretStatus store(const std::string& key, const std::string& secret) override {
        std::lock_guard lock(mutex_);
        asked_.push_back("store " + key);
        // The request is recorded before the forced answer is checked, so refused calls still
        // appear in asked().
        if (storeAnswer != secrets::SecretStatus::ok) return storeAnswer;
        entries_[key] = secret;
        return secrets::SecretStatus::ok;
    }
    secrets::SecretStatus erase(const std::string& key) override {
        std::lock_guard lock(mutex_);
        asked_.push_back("erase " + key);
        if (eraseAnswer != secrets::SecretStatus::ok) return eraseAnswer;
        // Erasing an absent key answers notFound, letting a test tell a missing entry from a
        // forced refusal.
        return entries_.erase(key) > 0 ? secrets::SecretStatus::ok : secrets::SecretStatus::notFound;
    }
    secrets::SecretStatus fetch(const std::string& key, std::string& out) const override {
        std::lock_guard lock(mutex_);
        asked_.push_back("fetch " + key);
        if (fetchAnswer != secrets::SecretStatus::ok) return fetchAnswer;
        const auto found = entries_.find(key);
        if (found == entries_.end()) return secrets::SecretStatus::notFound;
        out = found->second;
        return secrets::SecretStatus::ok;
    }

    // put and holds skip asked_, so seeding or inspecting entries leaves the record of requests
    // untouched.
    void put(const std::string& key, const std::string& secret) {
        std::lock_guard lock(mutex_);
        entries_[key] = secret;
    }
    bool holds(const std::string& key) const {
        std::lock_guard lock(mutex_);
        return entries_.count(key) > 0;
    }
    std::vector<std::string> asked() const {
        std::lock_guard lock(mutex_);
        return asked_;
    }

    secrets::SecretStatus storeAnswer = secrets::SecretStatus::ok;
    secrets::SecretStatus eraseAnswer = secrets::SecretStatus::ok;
    secrets::SecretStatus fetchAnswer = secrets::SecretStatus::ok;

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::string> entries_;
    // Mutable because the const fetch, and password through it, record their requests too.
    mutable std::vector<std::string> asked_;
};

}  // namespace kelvane::ui::testing
