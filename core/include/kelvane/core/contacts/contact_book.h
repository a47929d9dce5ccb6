#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kelvane/core/calls/call_model.h"
#include "kelvane/core/contacts/contact.h"

namespace kelvane::core {

// The user's contacts in memory, looked up by number whatever way it was written. No lock of its own:
// `reset` must not run while another thread reads.
class ContactBook {
public:
    explicit ContactBook(std::vector<Contact> contacts = {});

    void reset(std::vector<Contact> contacts);

    // The first contact with the number's key, else the first whose number ends in the same seven
    // digits; null when nobody has it. Valid until the next `reset`.
    const Contact* find(std::string_view number) const;
    // The contact's name, or empty.
    std::string nameFor(std::string_view number) const;

private:
    void index();

    std::vector<Contact> contacts_;
    std::unordered_map<std::string, std::size_t> byKey_;
    std::unordered_map<std::string, std::size_t> byLastSeven_;
};

// The call with the known contact's name as its `remoteName`: for an outgoing call by its dialled text
// first, else by the far end's address (or the display name when the address is empty).
CallInfo asKnown(CallInfo call, const ContactBook& book);

}  // namespace kelvane::core
