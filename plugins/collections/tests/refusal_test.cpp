/*
 * Runs each family plugin's initialize alone, on its own event bus and service registry, and
 * checks how it refuses: with no storage access service, with a null access that hands out no
 * stores, and with a service name already taken by another owner. It also checks the full list of
 * offers when the real storage host is present. The tests compare the registry's offered() list as
 * name-and-owner pairs, so the order of offers is part of what they check, and they compare error
 * sentences exactly.
 */
#include <gtest/gtest.h>

#include <map>

#include "family.h"
#include "kelvane/container/event_bus.h"
#include "kelvane/container/service_registry.h"
#include "kelvane/plugins/storage/storage_host.h"

namespace kelvane::plugins::collections::testing {
namespace {

// The version is left out, so offer lists compare by name and owner only. The defaulted ==
// compares both fields.
struct Offer {
    std::string name;
    std::string owner;
    friend bool operator==(const Offer&, const Offer&) = default;
};

// Lets gtest print an Offer readably in failure messages.
void PrintTo(const Offer& offer, std::ostream* out) {
    *out << offer.name << " by " << offer.owner;
}

// One plugin of the family on a real context of its own.
class Refusal : public ::testing::TestWithParam<Member> {
protected:
    // On failure the plugin writes its sentence into `error`.
    bool initialize() { return plugin->initialize(context, error); }

    // Keeps the registry's order, so the comparisons below also check the order in which services
    // were offered.
    std::vector<Offer> offers() const {
        std::vector<Offer> out;
        for (const auto& offer : services.offered()) out.push_back({offer.name, offer.owner});
        return out;
    }

    container::EventBus bus;
    container::ServiceRegistry services;
    // Members are initialised in declaration order, so `bus` and `services` already exist when the
    // context binds them. The manifest is built from the text "1.1.7".
    container::PluginContext context{GetParam().manifest("1.1.7"), bus, services, nullptr};
    // Every test gets a fresh plugin instance from the member's factory.
    std::unique_ptr<container::IPlugin> plugin = GetParam().make();
    std::string error;
};

// With no "storage.access" service registered, initialization fails with this exact sentence, and
// the plugin registers nothing.
TEST_P(Refusal, WithoutTheStorageServiceNothingIsOffered) {
    EXPECT_FALSE(initialize());
    EXPECT_EQ(error, "the storage service is not there");
    EXPECT_TRUE(services.offered().empty());
}

// The declaration and the seeding were queued before the stores were asked for.
TEST_P(Refusal, AStoreTheServiceDoesNotHandOutIsNamed) {
    const Member& member = GetParam();
    NullStorageAccess access;
    // The null access is offered the way the storage plugin offers the real one: same name,
    // version 1.0.0, owner "storage".
    ASSERT_TRUE(services.offer<storage::IStorageAccess>("storage.access", {1, 0, 0}, "storage", &access));
    EXPECT_FALSE(initialize());
    EXPECT_EQ(error, member.storeRefusal);
    // Only the storage offer stands, so the plugin registered nothing of its own before refusing.
    EXPECT_EQ(offers(), (std::vector<Offer>{{"storage.access", "storage"}}));
    // Exactly one declaration arrives before the refusal, carrying the member's owner, version and
    // DDL text.
    EXPECT_EQ(access.declarations,
              (std::vector<NullStorageAccess::Declaration>{
                  {std::string(member.owner), member.version, std::string(member.ddl())}}));
    // Only taxonomy and processing ask for a store before the refusal, one name each. Every other
    // member asks for nothing, so `asked` must be empty for them.
    const std::map<std::string, std::vector<std::string>> seeding = {{"taxonomy", {"dictionaries"}},
                                                                     {"processing", {"prompts"}}};
    EXPECT_EQ(access.asked, seeding.count(member.id) ? seeding.at(member.id) : std::vector<std::string>{});
}

// Over the real access service, which hands out its stores before its database opens.
TEST_P(Refusal, OffersEveryStoreInOrderUnderItsOwnName) {
    const Member& member = GetParam();
    // The storage host is never opened on a database here.
    storage::StorageHost access;
    ASSERT_TRUE(services.offer<storage::IStorageAccess>("storage.access", {1, 0, 0}, "storage", &access));
    ASSERT_TRUE(initialize()) << error;
    std::vector<Offer> expected = {{"storage.access", "storage"}};
    // The storage offer comes first, then the member's services in the member's own listed order,
    // each owned by the member's id.
    for (const auto& name : member.services) expected.push_back({name, member.id});
    EXPECT_EQ(offers(), expected);
    // Every offer, including the storage service, is at version 1.0.0.
    for (const auto& offer : services.offered())
        EXPECT_EQ(offer.version, (container::Version{1, 0, 0})) << offer.name;
}

INSTANTIATE_TEST_SUITE_P(Family, Refusal, ::testing::ValuesIn(family()),
                         [](const ::testing::TestParamInfo<Member>& info) { return info.param.id; });

// A name another owner offered already: the sentence, and what stays offered until the container
// withdraws the failed plugin's services.
struct Taken {
    // The id of the family member under test.
    std::string id;
    // The service name that is registered under another owner before initialization.
    std::string name;
    // The exact refusal sentence expected.
    std::string refusal;
    // The plugin's own offers still registered when it stops, in offer order.
    std::vector<std::string> offeredBefore;
};

void PrintTo(const Taken& taken, std::ostream* out) {
    *out << taken.id << " with " << taken.name << " taken";
}

class TakenName : public ::testing::TestWithParam<Taken> {};

TEST_P(TakenName, StopsAtTheFirstRefusedOffer) {
    const Taken& taken = GetParam();
    const Member* member = nullptr;
    // If several members shared an id, the last one would win; the assertion after the loop only
    // catches a missing id.
    for (const auto& m : family())
        if (m.id == taken.id) member = &m;
    ASSERT_NE(member, nullptr);

    container::EventBus bus;
    container::ServiceRegistry services;
    container::PluginContext context{member->manifest("1.1.7"), bus, services, nullptr};
    storage::StorageHost access;
    // The address of a plain int stands as the service object registered under the taken name,
    // owned by "elsewhere".
    int other = 0;
    ASSERT_TRUE(services.offer<storage::IStorageAccess>("storage.access", {1, 0, 0}, "storage", &access));
    ASSERT_TRUE(services.offer(taken.name, {1, 0, 0}, "elsewhere", &other));

    auto plugin = member->make();
    std::string error;
    EXPECT_FALSE(plugin->initialize(context, error));
    EXPECT_EQ(error, taken.refusal);
    // Only the plugin's own offers are collected, leaving out the storage service and the one
    // owned by "elsewhere".
    std::vector<std::string> ownOffers;
    for (const auto& offer : services.offered())
        if (offer.owner == taken.id) ownOffers.push_back(offer.name);
    EXPECT_EQ(ownOffers, taken.offeredBefore);
}

// Offer order shows in `offeredBefore`: processing offers templates before automations, so taking
// automations leaves templates registered, while taking templates leaves nothing. Processing and
// transcription refuse with a sentence for the whole group; the others name the taken service.
INSTANTIATE_TEST_SUITE_P(
    Family, TakenName,
    ::testing::Values(
        Taken{"processing",
              "processing.automations",
              "something else already offers one of the processing services",
              {"processing.templates"}},
        Taken{"processing",
              "processing.templates",
              "something else already offers one of the processing services",
              {}},
        Taken{"transcription",
              "transcription.jobs",
              "something else already offers one of the transcription services",
              {"transcription.transcripts", "transcription.providers"}},
        Taken{"taxonomy", "taxonomy.store", "something else already offers taxonomy.store", {}},
        Taken{"taxonomy", "taxonomy.announcer", "something else already offers taxonomy.announcer", {"taxonomy.store"}},
        Taken{"directory", "directory.contacts", "something else already offers directory.contacts", {}},
        Taken{"mediastorage",
              "mediastorage.recordings",
              "something else already offers mediastorage.recordings",
              {}}),
    [](const ::testing::TestParamInfo<Taken>& info) {
        // Dots become underscores because gtest parameter names may hold only letters, digits and
        // underscores. For example, "taxonomy.store" becomes "taxonomy_store".
        std::string name = info.param.name;
        for (auto& c : name)
            if (c == '.') c = '_';
        return name;
    });

}  // namespace
}  // namespace kelvane::plugins::collections::testing
