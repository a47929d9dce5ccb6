/*
 * Stores credentials as items in the Secret Service default collection through libsecret, one item
 * per key, tagged with an application attribute and a key attribute. Each operation first checks
 * that the session bus answers, then gets the shared service and the default collection. It treats
 * a locked collection as denied and never asks for it to be unlocked. statusFor maps GLib, D-Bus
 * and libsecret errors onto SecretStatus, so callers can tell an absent service from a refusal.
 * RAII wrappers release objects, errors, tables, values and lists on every return path, and a
 * mutex serialises the calls.
 */
#include <libsecret/secret.h>

#include <chrono>
#include <memory>
#include <mutex>

#include "kelvane/secrets/credential_store.h"
#include "session_bus.h"

namespace kelvane::secrets {

namespace {

// Caps the bus probe. sessionBusAnswers remembers a hang, so a bus that never answers costs this
// wait only once.
constexpr std::chrono::milliseconds kBusDeadline{3000};

// The row with a null name ends the attribute list; the remaining zero and nulls fill the reserved
// fields.
const SecretSchema kSchema = {
    "org.kelvane.Credential",
    SECRET_SCHEMA_NONE,
    {
        {"application", SECRET_SCHEMA_ATTRIBUTE_STRING},
        {"key", SECRET_SCHEMA_ATTRIBUTE_STRING},
        {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
    },
    0,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

struct ObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, ObjectUnref>;

struct ErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
using ErrorPtr = std::unique_ptr<GError, ErrorFree>;

struct TableUnref {
    void operator()(GHashTable* table) const { g_hash_table_unref(table); }
};
using Attributes = std::unique_ptr<GHashTable, TableUnref>;

struct ValueUnref {
    void operator()(SecretValue* value) const { secret_value_unref(value); }
};
using ValuePtr = std::unique_ptr<SecretValue, ValueUnref>;

// Owns the list and one reference for each item in it; freeing a null list does nothing, so a list
// that was never filled is harmless.
struct ItemList {
    GList* items = nullptr;
    ~ItemList() { g_list_free_full(items, g_object_unref); }
};

// A null error means a call failed without giving a reason, which counts as failed. For example,
// SECRET_ERROR_IS_LOCKED becomes denied, G_DBUS_ERROR_NAME_HAS_NO_OWNER becomes
// serviceUnavailable, and any code not listed becomes failed.
SecretStatus statusFor(const GError* error) {
    if (error == nullptr) return SecretStatus::failed;
    if (error->domain == SECRET_ERROR) {
        if (error->code == SECRET_ERROR_IS_LOCKED) return SecretStatus::denied;
        if (error->code == SECRET_ERROR_NO_SUCH_OBJECT) return SecretStatus::notFound;
        return SecretStatus::failed;
    }
    // Bus errors meaning that no service can be reached or started map to serviceUnavailable; only
    // access and authentication refusals map to denied.
    if (error->domain == G_DBUS_ERROR) {
        switch (error->code) {
            case G_DBUS_ERROR_ACCESS_DENIED:
            case G_DBUS_ERROR_AUTH_FAILED:
                return SecretStatus::denied;
            case G_DBUS_ERROR_SERVICE_UNKNOWN:
            case G_DBUS_ERROR_NAME_HAS_NO_OWNER:
            case G_DBUS_ERROR_NO_REPLY:
            case G_DBUS_ERROR_NO_SERVER:
            case G_DBUS_ERROR_TIMEOUT:
            case G_DBUS_ERROR_TIMED_OUT:
            case G_DBUS_ERROR_DISCONNECTED:
            case G_DBUS_ERROR_BAD_ADDRESS:
            case G_DBUS_ERROR_NO_NETWORK:
            case G_DBUS_ERROR_SPAWN_EXEC_FAILED:
            case G_DBUS_ERROR_SPAWN_FORK_FAILED:
            case G_DBUS_ERROR_SPAWN_CHILD_EXITED:
            case G_DBUS_ERROR_SPAWN_CHILD_SIGNALED:
            case G_DBUS_ERROR_SPAWN_FAILED:
            case G_DBUS_ERROR_SPAWN_SETUP_FAILED:
            case G_DBUS_ERROR_SPAWN_SERVICE_NOT_FOUND:
                return SecretStatus::serviceUnavailable;
            default:
                return SecretStatus::failed;
        }
    }
    if (error->domain == G_IO_ERROR) {
        switch (error->code) {
            // A dismissed prompt ends as a cancellation.
            case G_IO_ERROR_CANCELLED:
            case G_IO_ERROR_PERMISSION_DENIED:
                return SecretStatus::denied;
            case G_IO_ERROR_CLOSED:
            case G_IO_ERROR_TIMED_OUT:
            case G_IO_ERROR_CONNECTION_REFUSED:
            case G_IO_ERROR_BROKEN_PIPE:
            case G_IO_ERROR_NOT_CONNECTED:
                return SecretStatus::serviceUnavailable;
            default:
                return SecretStatus::failed;
        }
    }
    return SecretStatus::failed;
}

Attributes attributesFor(const std::string& key) {
    // The table neither copies nor frees its keys and values, so it borrows key.c_str(). It must
    // not outlive key, which holds because each caller uses it only for the duration of one call.
    Attributes attributes(g_hash_table_new(g_str_hash, g_str_equal));
    g_hash_table_insert(attributes.get(), const_cast<char*>("application"), const_cast<char*>("kelvane"));
    g_hash_table_insert(attributes.get(), const_cast<char*>("key"), const_cast<char*>(key.c_str()));
    return attributes;
}

// D-Bus strings must be UTF-8 without NUL; such a key could not be named in the keyring.
bool nameable(const std::string& key) {
    return g_utf8_validate(key.data(), static_cast<gssize>(key.size()), nullptr) != FALSE;
}

// Items of the Secret Service, one per key in the default collection. Every call is synchronous and
// none asks for an unlock prompt: a locked keyring answers denied.
class SecretServiceStore final : public ICredentialStore {
public:
    std::optional<std::string> password(const std::string& key) const override {
        std::string secret;
        if (fetch(key, secret) != SecretStatus::ok) return std::nullopt;
        return secret;
    }

    bool available() const override {
        std::lock_guard guard(lock_);
        GObjectPtr<SecretCollection> collection;
        return defaultCollection(collection) == SecretStatus::ok;
    }

    SecretStatus store(const std::string& key, const std::string& secret) override {
        // Checked before the lock is taken, so such a key fails at once without touching the bus.
        if (!nameable(key)) return SecretStatus::failed;
        std::lock_guard guard(lock_);
        GObjectPtr<SecretCollection> collection;
        if (auto status = unlockedCollection(collection); status != SecretStatus::ok) return status;
        // The length is passed explicitly, so the secret does not have to be free of NUL bytes.
        ValuePtr value(secret_value_new(secret.data(), static_cast<gssize>(secret.size()), "text/plain"));
        // The label shown for the item is "Kelvane: " followed by the key.
        const std::string label = credentialTargetFor(key);
        GError* raw = nullptr;
        // SECRET_ITEM_CREATE_REPLACE overwrites an item whose attributes match, so storing the
        // same key twice leaves a single item.
        GObjectPtr<SecretItem> item(
            secret_item_create_sync(collection.get(), &kSchema, attributesFor(key).get(), label.c_str(),
                                    value.get(), SECRET_ITEM_CREATE_REPLACE, nullptr, &raw));
        ErrorPtr error(raw);
        if (!item) return statusFor(error.get());
        return SecretStatus::ok;
    }

    SecretStatus erase(const std::string& key) override {
        if (!nameable(key)) return SecretStatus::failed;
        std::lock_guard guard(lock_);
        GObjectPtr<SecretCollection> collection;
        if (auto status = unlockedCollection(collection); status != SecretStatus::ok) return status;
        ItemList found;
        // SECRET_SEARCH_ALL returns every match, so all items for the key are deleted; a key with
        // no item gives notFound.
        if (auto status = search(collection.get(), key, SECRET_SEARCH_ALL, found); status != SecretStatus::ok)
            return status;
        for (GList* node = found.items; node != nullptr; node = node->next) {
            auto* item = static_cast<SecretItem*>(node->data);
            // Stops at the first locked item or failed delete; items already deleted before that
            // point stay deleted.
            if (secret_item_get_locked(item)) return SecretStatus::denied;
            GError* raw = nullptr;
            if (!secret_item_delete_sync(item, nullptr, &raw)) {
                ErrorPtr error(raw);
                return statusFor(error.get());
            }
        }
        return SecretStatus::ok;
    }

    SecretStatus fetch(const std::string& key, std::string& out) const override {
        if (!nameable(key)) return SecretStatus::failed;
        std::lock_guard guard(lock_);
        GObjectPtr<SecretCollection> collection;
        if (auto status = unlockedCollection(collection); status != SecretStatus::ok) return status;
        ItemList found;
        // Without SECRET_SEARCH_ALL the search returns at most one item, with its secret loaded.
        // Because search reports an empty result as notFound, found.items is never null below.
        if (auto status = search(collection.get(), key, SECRET_SEARCH_LOAD_SECRETS, found);
            status != SecretStatus::ok)
            return status;
        auto* item = static_cast<SecretItem*>(found.items->data);
        if (secret_item_get_locked(item)) return SecretStatus::denied;
        ValuePtr value(secret_item_get_secret(item));
        // An item whose secret did not load is treated as denied.
        if (!value) return SecretStatus::denied;
        gsize length = 0;
        const gchar* bytes = secret_value_get(value.get(), &length);
        // A null byte pointer yields an empty secret.
        out.assign(bytes != nullptr ? bytes : "", bytes != nullptr ? length : 0);
        return SecretStatus::ok;
    }

private:
    // The bus is checked first, so libsecret never opens its shared session connection to a bus
    // that does not answer in time.
    static SecretStatus defaultCollection(GObjectPtr<SecretCollection>& collection) {
        if (!sessionBusAnswers(kBusDeadline)) return SecretStatus::serviceUnavailable;
        GError* raw = nullptr;
        GObjectPtr<SecretService> service(
            secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &raw));
        ErrorPtr error(raw);
        // A null service with no error attached still counts as unavailable.
        if (!service) return error ? statusFor(error.get()) : SecretStatus::serviceUnavailable;
        collection.reset(secret_collection_for_alias_sync(service.get(), SECRET_COLLECTION_DEFAULT,
                                                          SECRET_COLLECTION_NONE, nullptr, &raw));
        error.reset(raw);
        if (error) return statusFor(error.get());
        // A service without a default keyring has nowhere to keep secrets.
        if (!collection) return SecretStatus::serviceUnavailable;
        return SecretStatus::ok;
    }

    static SecretStatus unlockedCollection(GObjectPtr<SecretCollection>& collection) {
        if (auto status = defaultCollection(collection); status != SecretStatus::ok) return status;
        // The lock state is only checked, never changed, so no unlock prompt can block the caller.
        return secret_collection_get_locked(collection.get()) ? SecretStatus::denied : SecretStatus::ok;
    }

    static SecretStatus search(SecretCollection* collection, const std::string& key, SecretSearchFlags flags,
                               ItemList& found) {
        GError* raw = nullptr;
        found.items = secret_collection_search_sync(collection, &kSchema, attributesFor(key).get(), flags,
                                                    nullptr, &raw);
        ErrorPtr error(raw);
        if (error) return statusFor(error.get());
        // An empty list is the only signal that nothing was found.
        return found.items == nullptr ? SecretStatus::notFound : SecretStatus::ok;
    }

    // libsecret's shared service object is not meant for concurrent synchronous calls.
    mutable std::mutex lock_;
};

}  // namespace

// Returns the store without probing anything; availability is learned from available() or from the
// first call.
std::unique_ptr<ICredentialStore> makePlatformCredentialStore() {
    return std::make_unique<SecretServiceStore>();
}

}  // namespace kelvane::secrets
