#pragma once

#include <string>
#include <vector>

#include "kelvane/core/catalogues/store_status.h"
#include "kelvane/core/contacts/contact.h"

namespace kelvane::core {

// The address book's storage.
class IContactStore {
public:
    virtual ~IContactStore() = default;
    // Every contact; the list is left as it was on failure.
    virtual StoreStatus contacts(std::vector<Contact>& out) = 0;
    // Inserts a contact without id (giving it one) or updates the stored one; fills in the times.
    virtual StoreStatus save(Contact& contact) = 0;
    virtual StoreStatus removeContact(const std::string& id) = 0;
};

}  // namespace kelvane::core
