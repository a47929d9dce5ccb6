#pragma once

#include <cstdint>
#include <string_view>

namespace kelvane::plugins::taxonomy {

namespace events {

// The dictionaries changed; listeners read what changed back from the store.
struct DictionariesChanged {
    static constexpr std::string_view topic = "taxonomy.changed";
    static constexpr std::int32_t version = 1;
};

}  // namespace events

// Offered as "taxonomy.announcer": whoever changes a dictionary tells the rest of the system through it.
class IDictionaryAnnouncer {
public:
    virtual ~IDictionaryAnnouncer() = default;
    // Publishes one DictionariesChanged on the caller's thread.
    virtual void announceChange() = 0;
};

}  // namespace kelvane::plugins::taxonomy
