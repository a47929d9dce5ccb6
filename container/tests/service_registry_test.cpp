/*
 * Tests ServiceRegistry through its public calls: offer registers an interface pointer under a
 * name with a version and an owner, find looks it up by name, type and version range, offered
 * lists what is held, and withdraw drops one owner's offers. The tests show that the first offer
 * of a name stays until it is withdrawn. A null pointer is refused without taking the name, and a
 * lookup needs the exact name and the type that was offered. The last test runs offer, find and
 * withdraw from four threads at once and expects nothing to be left.
 */
#include "kelvane/container/service_registry.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace kelvane::container;

namespace {

// The interface offered under names; name() lets a test tell which of several Storage objects find
// returned.
struct IStorage {
    virtual ~IStorage() = default;
    virtual std::string name() const = 0;
};

struct IRoutes {
    virtual ~IRoutes() = default;
};

struct Storage : IStorage {
    explicit Storage(std::string n) : n(std::move(n)) {}
    std::string name() const override { return n; }
    std::string n;
};

struct Routes : IRoutes {};

// A default VersionRange, which the version tests show is unbounded and allows every version.
const VersionRange kAny{};

// Flattens offers into "name/owner/version" strings, such as "storage.access/storage/1.0.0", so a
// whole list compares in one EXPECT_EQ.
std::vector<std::string> names(const std::vector<ServiceOffer>& offers) {
    std::vector<std::string> list;
    for (const auto& offer : offers)
        list.push_back(offer.name + "/" + offer.owner + "/" + toString(offer.version));
    return list;
}

}  // namespace

TEST(ServiceRegistry, TheFirstOfferOfANameStays) {
    ServiceRegistry registry;
    Storage first("first"), second("second");
    EXPECT_TRUE(registry.offer<IStorage>("storage.access", {1, 0, 0}, "storage", &first));
    EXPECT_FALSE(registry.offer<IStorage>("storage.access", {2, 0, 0}, "other", &second));
    Routes routes;
    EXPECT_FALSE(registry.offer<IRoutes>("storage.access", {1, 0, 0}, "other", &routes));
    ASSERT_NE(registry.find<IStorage>("storage.access", kAny), nullptr);
    EXPECT_EQ(registry.find<IStorage>("storage.access", kAny)->name(), "first");
    EXPECT_EQ(names(registry.offered()), std::vector<std::string>{"storage.access/storage/1.0.0"});
}

TEST(ServiceRegistry, FindMatchesNameTypeAndVersionRange) {
    ServiceRegistry registry;
    Storage storage("s");
    ASSERT_TRUE(registry.offer<IStorage>("storage.access", {1, 2, 0}, "storage", &storage));
    struct Case {
        std::string name;
        std::string range;
        bool found;
    };
    // The registry holds 1.2.0. It is inside ">=1.2" because the lower bound includes it, and
    // outside "<1.2" because the upper bound excludes it. "storage" is only a prefix and
    // "Storage.access" differs in case, so neither matches.
    const Case cases[] = {
        {"storage.access", "", true},      {"storage.access", ">=1.0 <2.0", true},
        {"storage.access", ">=1.2", true}, {"storage.access", ">=2.0", false},
        {"storage.access", "<1.2", false}, {"storage", "", false},
        {"Storage.access", "", false},
    };
    for (const auto& c : cases) {
        const auto found = registry.find<IStorage>(c.name, *parseVersionRange(c.range));
        EXPECT_EQ(found == &storage, c.found) << c.name << " " << c.range;
        // find yields either the offered pointer or null, never another object.
        EXPECT_TRUE(found == nullptr || found == &storage);
    }
    EXPECT_EQ(registry.find<IRoutes>("storage.access", kAny), nullptr);
    // The concrete Storage type is not found although the object is one, so the lookup matches the
    // type given to offer, not the object's own type.
    EXPECT_EQ(registry.find<Storage>("storage.access", kAny), nullptr);  // offered as the interface
}

TEST(ServiceRegistry, NullIsRefusedAndLeavesTheNameFree) {
    ServiceRegistry registry;
    EXPECT_FALSE(registry.offer<IStorage>("storage.access", {1, 0, 0}, "storage", nullptr));
    EXPECT_TRUE(registry.offered().empty());
    Storage storage("s");
    EXPECT_TRUE(registry.offer<IStorage>("storage.access", {1, 0, 0}, "storage", &storage));
}

TEST(ServiceRegistry, WithdrawRemovesOnlyTheOwnersOffersAndFreesTheirNames) {
    ServiceRegistry registry;
    Storage a("a"), b("b"), c("c");
    ASSERT_TRUE(registry.offer<IStorage>("one", {1, 0, 0}, "storage", &a));
    ASSERT_TRUE(registry.offer<IStorage>("two", {1, 1, 0}, "taxonomy", &b));
    ASSERT_TRUE(registry.offer<IStorage>("three", {1, 2, 0}, "storage", &c));
    EXPECT_EQ(names(registry.offered()),
              (std::vector<std::string>{"one/storage/1.0.0", "two/taxonomy/1.1.0", "three/storage/1.2.0"}));

    // Owner "storage" holds "one" and "three", so both go; withdrawing an owner with no offers
    // changes nothing.
    registry.withdraw("storage");
    registry.withdraw("nobody");
    EXPECT_EQ(registry.find<IStorage>("one", kAny), nullptr);
    EXPECT_EQ(registry.find<IStorage>("three", kAny), nullptr);
    EXPECT_EQ(registry.find<IStorage>("two", kAny), &b);
    EXPECT_EQ(names(registry.offered()), std::vector<std::string>{"two/taxonomy/1.1.0"});
    // A withdrawn name is free again for any owner and any version.
    EXPECT_TRUE(registry.offer<IStorage>("one", {2, 0, 0}, "directory", &c));
    EXPECT_EQ(registry.find<IStorage>("one", kAny), &c);
}

TEST(ServiceRegistry, ManyThreadsOfferFindAndWithdraw) {
    ServiceRegistry registry;
    Storage storage("s");
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            const std::string owner = "owner-" + std::to_string(t);
            for (int i = 0; i < 200; ++i) {
                const std::string name = owner + "." + std::to_string(i % 5);
                registry.offer<IStorage>(name, {1, 0, 0}, owner, &storage);
                EXPECT_EQ(registry.find<IStorage>(name, kAny), &storage);
                if (i % 5 == 4) registry.withdraw(owner);
            }
        });
    for (auto& thread : threads) thread.join();
    EXPECT_TRUE(registry.offered().empty());
}
