/*
 * Indexes a list of contacts by number key and by last seven digits, so a number finds its contact
 * without a scan. Both index maps store positions into contacts_, so they are rebuilt whenever the
 * list is replaced. asKnown uses nameFor to put a contact's name on a call.
 */
#include "kelvane/core/contacts/contact_book.h"

#include <utility>

#include "contact_keys.h"

namespace kelvane::core {

ContactBook::ContactBook(std::vector<Contact> contacts) : contacts_(std::move(contacts)) {
    index();
}

void ContactBook::reset(std::vector<Contact> contacts) {
    contacts_ = std::move(contacts);
    index();
}

void ContactBook::index() {
    // The maps hold positions into contacts_, so they must be rebuilt after every replacement of
    // the list.
    byKey_.clear();
    byLastSeven_.clear();
    byKey_.reserve(contacts_.size());
    byLastSeven_.reserve(contacts_.size());
    for (std::size_t i = 0; i < contacts_.size(); ++i) {
        std::string key = numberKey(contacts_[i].number);
        if (key.empty()) continue;
        // try_emplace keeps the first contact for a duplicate key or tail, so later contacts
        // sharing a number are never returned.
        if (auto tail = contact_keys::lastSeven(key)) byLastSeven_.try_emplace(std::move(*tail), i);
        byKey_.try_emplace(std::move(key), i);
    }
}

const Contact* ContactBook::find(std::string_view number) const {
    const std::string key = numberKey(number);
    if (key.empty()) return nullptr;
    // An exact key wins over a tail match, so another contact that shares only the last seven
    // digits cannot shadow it.
    if (auto found = byKey_.find(key); found != byKey_.end()) return &contacts_[found->second];
    if (auto tail = contact_keys::lastSeven(key)) {
        if (auto found = byLastSeven_.find(*tail); found != byLastSeven_.end())
            return &contacts_[found->second];
    }
    return nullptr;
}

std::string ContactBook::nameFor(std::string_view number) const {
    const Contact* contact = find(number);
    return contact ? contact->name : std::string();
}

CallInfo asKnown(CallInfo call, const ContactBook& book) {
    // For outgoing calls the dialled text is tried first; the remote URI or name is the fallback.
    if (call.direction == CallDirection::outgoing && !call.dialed.empty()) {
        if (std::string name = book.nameFor(call.dialed); !name.empty()) {
            call.remoteName = std::move(name);
            return call;
        }
    }
    // When there is no remote URI, the remote name itself is looked up as a number.
    const std::string& lookedUp = call.remoteUri.empty() ? call.remoteName : call.remoteUri;
    // With no match, the call's existing remote name is left as it was.
    if (std::string name = book.nameFor(lookedUp); !name.empty()) call.remoteName = std::move(name);
    return call;
}

}  // namespace kelvane::core
