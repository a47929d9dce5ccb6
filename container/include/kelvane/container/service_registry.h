#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "kelvane/container/version.h"

namespace kelvane::container {

// What a plugin offered: a unique name, the service's version and the id of the plugin that offered it.
struct ServiceOffer {
    std::string name{};
    Version version{};
    std::string owner{};
};

// How plugins hand each other objects. Holds raw pointers and owns none of them: a service stays valid until
// its owner's offers are withdrawn. Every operation locks for its own duration only, so any thread may use
// it.
class ServiceRegistry {
public:
    struct Entry {
        ServiceOffer offer;
        std::type_index type;
        void* service;
    };

    ServiceRegistry() = default;
    ServiceRegistry(const ServiceRegistry&) = delete;
    ServiceRegistry& operator=(const ServiceRegistry&) = delete;

    // False for a null service or a name already offered; the first offer of a name stays.
    template <typename T>
    bool offer(std::string name, Version version, std::string owner, T* service) {
        static_assert(!std::is_const_v<T>, "offer the service through a non-const pointer");
        if (!service) return false;
        return record(ServiceOffer{std::move(name), version, std::move(owner)}, typeid(T), service);
    }

    // Null unless the name was offered as this very type, at a version the range allows.
    template <typename T>
    T* find(std::string_view name, const VersionRange& range) const {
        return static_cast<T*>(lookUp(name, typeid(T), range));
    }

    // Every offer, in the order offered.
    std::vector<ServiceOffer> offered() const;
    // Removes everything the owner offered.
    void withdraw(std::string_view owner);

private:
    bool record(ServiceOffer offer, std::type_index type, void* service);
    void* lookUp(std::string_view name, std::type_index type, const VersionRange& range) const;

    mutable std::mutex lock_;
    std::vector<Entry> entries_;
};

}  // namespace kelvane::container
