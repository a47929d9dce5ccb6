/*
 * Exercises the plugin registry: adding and attaching entries, resolving a start order, and the
 * states and reason sentences that resolve and markFailed give. Tests build manifests with the
 * plugin helper, all at version 1.0.0 unless changed, and every test but the last runs through the
 * Registry fixture, whose add asserts success. Entries stay waiting until resolve moves them to
 * ready, blocked or cycle, so tests that read states or order call it first. disable, enable and
 * markFailed act on one entry directly.
 */
#include "kelvane/container/plugin_registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printers.h"

using namespace kelvane::container;

namespace {

using PluginRegistryIds = std::vector<std::string>;

// Gives each id an empty range, which the tests expect any version to satisfy.
std::vector<Dependency> dependencies(const PluginRegistryIds& ids) {
    std::vector<Dependency> list;
    for (const auto& id : ids) list.push_back({id, {}});
    return list;
}

Manifest plugin(std::string id, PluginRegistryIds requirements = {}, PluginRegistryIds suggestions = {}) {
    Manifest manifest{.id = std::move(id), .version = {1, 0, 0}};
    manifest.requires_ = dependencies(requirements);
    manifest.suggests = dependencies(suggestions);
    return manifest;
}

// The registry never calls a plugin, so any distinct address stands for an instance.
IPlugin* fakeInstance(int n) {
    // Static, so each n gives the same address on every call and tests can compare instances; n
    // must be below 8.
    static char slots[8];
    return reinterpret_cast<IPlugin*>(&slots[n]);
}

class Registry : public ::testing::Test {
protected:
    // Passes no instance, so entries added here start without one.
    void add(Manifest manifest) { ASSERT_EQ(registry.add(std::move(manifest), nullptr), AddProblem::none); }
    LoadState state(std::string_view id) const { return registry.find(id)->state; }
    std::string why(std::string_view id) const { return registry.find(id)->why; }
    // Copies the order into strings so it compares directly with the expected id lists.
    PluginRegistryIds order() const { return {registry.order().begin(), registry.order().end()}; }

    PluginRegistry registry;
};

}  // namespace

TEST_F(Registry, AddRefusesBadAndDuplicateIds) {
    // An id that breaks the id rule is reported as badManifest.
    EXPECT_EQ(registry.add(plugin("Storage"), nullptr), AddProblem::badManifest);
    EXPECT_EQ(registry.add(plugin("storage", {"x"}), fakeInstance(0)), AddProblem::none);
    // The second storage is refused, and the first entry keeps its instance.
    EXPECT_EQ(registry.add(plugin("storage"), fakeInstance(1)), AddProblem::duplicateId);
    ASSERT_EQ(registry.entries().size(), 1u);
    EXPECT_EQ(registry.entries()[0].instance, fakeInstance(0));
    // add does not check that requirements exist: storage keeps its requirement on x, which is
    // never added.
    EXPECT_EQ(registry.entries()[0].manifest.requires_.size(), 1u);
    EXPECT_EQ(registry.entries()[0].state, LoadState::waiting);
    EXPECT_EQ(toString(AddProblem::duplicateId), "duplicate id");
    EXPECT_EQ(toString(AddProblem::alreadyStarted), "the container has already started");
    EXPECT_EQ(toString(static_cast<AddProblem>(9)), "unknown");
}

TEST_F(Registry, AttachGivesAnInstanceOnlyToAnEntryWithoutOne) {
    add(plugin("a"));
    // attach refuses a null instance, an unknown id, and an entry that already has one.
    EXPECT_FALSE(registry.attach("a", nullptr));
    EXPECT_FALSE(registry.attach("b", fakeInstance(0)));
    EXPECT_TRUE(registry.attach("a", fakeInstance(0)));
    EXPECT_FALSE(registry.attach("a", fakeInstance(1)));
    EXPECT_EQ(registry.find("a")->instance, fakeInstance(0));
    EXPECT_EQ(registry.find("zz"), nullptr);
}

TEST_F(Registry, StartOrderPutsRequirementsAndSuggestionsFirstAndKeepsTiesInAddedOrder) {
    struct Case {
        std::string name;
        std::vector<Manifest> plugins;
        PluginRegistryIds order;
    };
    // The expected lists match repeated passes over the plugins in added order, each pass placing
    // every plugin whose present dependencies are already placed: in the diamond, pass one places
    // base, pass two r and l, and pass three top, while y lands right after x within the first
    // pass.
    const Case cases[] = {
        {"independent", {plugin("c"), plugin("b"), plugin("a")}, {"c", "b", "a"}},
        {"requirement", {plugin("a", {"b"}), plugin("b")}, {"b", "a"}},
        {"suggestion", {plugin("a", {}, {"b"}), plugin("b")}, {"b", "a"}},
        {"missing suggestion", {plugin("a", {}, {"gone"}), plugin("b")}, {"a", "b"}},
        {"chain",
         {plugin("d", {"c"}), plugin("c", {"b"}), plugin("b", {"a"}), plugin("a")},
         {"a", "b", "c", "d"}},
        {"placed in the same pass", {plugin("x"), plugin("y", {"x"}), plugin("z")}, {"x", "y", "z"}},
        {"diamond",
         {plugin("top", {"l", "r"}), plugin("r", {"base"}), plugin("l", {"base"}), plugin("base")},
         {"base", "r", "l", "top"}},
    };
    for (const auto& c : cases) {
        PluginRegistry fresh;
        for (const auto& manifest : c.plugins) ASSERT_EQ(fresh.add(manifest, nullptr), AddProblem::none);
        fresh.resolve();
        EXPECT_EQ(PluginRegistryIds(fresh.order().begin(), fresh.order().end()), c.order) << c.name;
        // Without problems, resolve leaves every entry ready.
        for (const auto& entry : fresh.entries()) EXPECT_EQ(entry.state, LoadState::ready) << c.name;
    }
}

TEST_F(Registry, ADisabledSuggestionIsStartedWithout) {
    add(plugin("a", {}, {"b"}));
    add(plugin("b"));
    ASSERT_TRUE(registry.disable("b"));
    registry.resolve();
    // A disabled plugin is left out of the order, and a plugin that only suggests it still starts.
    EXPECT_EQ(order(), PluginRegistryIds{"a"});
    EXPECT_EQ(state("a"), LoadState::ready);
    EXPECT_EQ(state("b"), LoadState::disabled);
}

TEST_F(Registry, RequirementsOfEachOtherFormACycleThatBlocksItsDependents) {
    add(plugin("a", {"b"}));
    add(plugin("b", {"a"}));
    add(plugin("c", {"a"}));
    add(plugin("d"));
    registry.resolve();
    EXPECT_EQ(state("a"), LoadState::cycle);
    EXPECT_EQ(state("b"), LoadState::cycle);
    // Both members of the cycle get the same sentence, tracing the loop from a back to a.
    EXPECT_EQ(why("a"), "part of a dependency cycle: a → b → a");
    EXPECT_EQ(why("b"), "part of a dependency cycle: a → b → a");
    EXPECT_EQ(state("c"), LoadState::blocked);
    // A plugin requiring a cycle member is blocked rather than made part of the cycle, and its
    // sentence names the blocking state by its text.
    EXPECT_EQ(why("c"), "requires a, which is cycle");
    EXPECT_EQ(registry.find("c")->blockers, PluginRegistryIds{"a"});
    // Only the plugin with no link to the cycle is started.
    EXPECT_EQ(order(), PluginRegistryIds{"d"});
}

TEST_F(Registry, SuggestionsTakePartInCycles) {
    add(plugin("a", {}, {"b"}));
    add(plugin("b", {}, {"a"}));
    add(plugin("c", {"d"}));
    // c only requires d and d only suggests c, yet the two still form a cycle.
    add(plugin("d", {}, {"c"}));
    registry.resolve();
    for (const char* id : {"a", "b", "c", "d"}) EXPECT_EQ(state(id), LoadState::cycle) << id;
    // The loop here is traced starting at c.
    EXPECT_EQ(why("c"), "part of a dependency cycle: c → d → c");
    EXPECT_TRUE(order().empty());
}

TEST_F(Registry, ACycleThroughADisabledPluginIsBroken) {
    add(plugin("a", {}, {"b"}));
    add(plugin("b", {}, {"a"}));
    // Disabling b leaves a with nothing in a cycle, so a resolves to ready.
    registry.disable("b");
    registry.resolve();
    EXPECT_EQ(state("a"), LoadState::ready);
    EXPECT_EQ(state("b"), LoadState::disabled);
}

TEST_F(Registry, UnmetRequirementsBlockWithASentence) {
    Manifest needsNewB = plugin("v");
    needsNewB.requires_ = {{"b", *parseVersionRange(">=2 <3")}};
    Manifest b = plugin("b");
    b.version = {1, 4, 0};
    add(plugin("late", {"a"}));  // added before what blocks it: a later pass must catch it
    add(plugin("a", {"x"}));
    add(needsNewB);
    add(b);
    add(plugin("off"));
    add(plugin("needs-off", {"off"}));
    registry.disable("off");
    // A reason set by hand on a disabled entry must survive resolve.
    registry.find("off")->why = "turned off in the settings";
    registry.resolve();

    EXPECT_EQ(state("a"), LoadState::blocked);
    // A missing requirement is named both in the sentence and in blockers.
    EXPECT_EQ(why("a"), "requires x, which is not installed");
    EXPECT_EQ(registry.find("a")->blockers, PluginRegistryIds{"x"});
    EXPECT_EQ(state("late"), LoadState::blocked);
    // Blocking carries through: late's sentence names a's state, not the missing x.
    EXPECT_EQ(why("late"), "requires a, which is blocked");
    // A version mismatch writes the range in full three-part form and the installed version.
    EXPECT_EQ(why("v"), "requires b >=2.0.0 <3.0.0, and this is 1.4.0");
    EXPECT_EQ(registry.find("v")->blockers, PluginRegistryIds{"b"});
    EXPECT_EQ(state("off"), LoadState::disabled);
    EXPECT_EQ(why("off"), "turned off in the settings");
    EXPECT_EQ(why("needs-off"), "requires off, which is disabled");
    // Only b starts; v is absent although b is ready, because b's version is outside v's range.
    EXPECT_EQ(order(), PluginRegistryIds{"b"});
}

TEST_F(Registry, ResolveStartsAfreshButKeepsDisabledPlugins) {
    add(plugin("a", {"b"}));
    add(plugin("b"));
    // A failure marked before resolve is cleared: b comes back ready with an empty reason.
    registry.markFailed("b", "would not initialise");
    registry.resolve();
    EXPECT_EQ(state("a"), LoadState::ready);
    EXPECT_EQ(state("b"), LoadState::ready);
    EXPECT_TRUE(why("b").empty());
    EXPECT_EQ(order(), (PluginRegistryIds{"b", "a"}));
}

TEST_F(Registry, MarkFailedBlocksEveryPluginThatRequiresItButNotSuggesters) {
    add(plugin("a"));
    add(plugin("b", {"a"}));
    add(plugin("c", {"b"}));
    add(plugin("s", {}, {"a"}));
    registry.resolve();
    // Called after resolve, markFailed blocks every plugin whose requirements lead to a, directly
    // or through another plugin, and leaves suggesters alone.
    registry.markFailed("a", "would not initialise");
    // An unknown id changes nothing.
    registry.markFailed("nobody", "ignored");
    EXPECT_EQ(state("a"), LoadState::failed);
    EXPECT_EQ(why("a"), "would not initialise");
    EXPECT_EQ(state("b"), LoadState::blocked);
    EXPECT_EQ(why("b"), "requires a, which failed");
    EXPECT_EQ(registry.find("b")->blockers, PluginRegistryIds{"a"});
    EXPECT_EQ(state("c"), LoadState::blocked);
    // c's sentence says b failed even though b's own state is blocked.
    EXPECT_EQ(why("c"), "requires b, which failed");
    EXPECT_EQ(state("s"), LoadState::ready);
    // markFailed does not change the order that resolve computed.
    EXPECT_EQ(order(), (PluginRegistryIds{"a", "b", "c", "s"}));
}

TEST_F(Registry, DisableAndEnable) {
    Manifest core = plugin("core");
    core.required = true;
    add(core);
    add(plugin("a"));
    // A required plugin cannot be disabled.
    EXPECT_FALSE(registry.disable("core"));
    EXPECT_FALSE(registry.disable("nobody"));
    // enable refuses a plugin that is not disabled.
    EXPECT_FALSE(registry.enable("a"));
    EXPECT_TRUE(registry.disable("a"));
    EXPECT_EQ(state("a"), LoadState::disabled);
    registry.find("a")->why = "turned off";
    EXPECT_TRUE(registry.enable("a"));
    // Enabling puts the plugin back to waiting and clears its reason.
    EXPECT_EQ(state("a"), LoadState::waiting);
    EXPECT_TRUE(why("a").empty());
}

TEST_F(Registry, RequirementsReady) {
    Manifest wantsNew = plugin("new", {});
    wantsNew.requires_ = {{"b", *parseVersionRange(">=2")}};
    add(plugin("a", {"b"}));
    add(plugin("b"));
    add(wantsNew);
    add(plugin("c", {"x"}));
    EXPECT_FALSE(registry.requirementsReady("a"));  // b still waiting
    registry.resolve();
    EXPECT_TRUE(registry.requirementsReady("a"));
    EXPECT_TRUE(registry.requirementsReady("b"));
    // new requires b >=2 while b is 1.0.0, so it is not ready even though b is.
    EXPECT_FALSE(registry.requirementsReady("new"));
    // A requirement that is not installed also counts as not ready.
    EXPECT_FALSE(registry.requirementsReady("c"));
    EXPECT_FALSE(registry.requirementsReady("nobody"));
}

TEST_F(Registry, DependentsRequirementsAndSuggesters) {
    add(plugin("a"));
    add(plugin("d", {"c"}));
    add(plugin("c", {"a"}));
    add(plugin("b", {"a"}));
    add(plugin("top", {"b", "c", "gone"}));
    add(plugin("s2", {}, {"a"}));
    add(plugin("s1", {}, {"a"}));
    add(plugin("s-off", {}, {"a"}));
    add(plugin("x", {"y"}));
    add(plugin("y", {"x"}));
    registry.disable("s-off");
    registry.resolve();

    // Dependents are transitive, include top although top is blocked by gone, and come in id order
    // rather than added order.
    EXPECT_EQ(registry.dependentsOf("a"), (PluginRegistryIds{"b", "c", "d", "top"}));
    EXPECT_EQ(registry.dependentsOf("top"), PluginRegistryIds{});
    // In the x and y cycle each is the other's only dependent and only requirement, and neither
    // lists itself.
    EXPECT_EQ(registry.dependentsOf("x"), PluginRegistryIds{"y"});
    // The missing gone is left out.
    EXPECT_EQ(registry.requirementsOf("top"), (PluginRegistryIds{"a", "b", "c"}));
    EXPECT_EQ(registry.requirementsOf("d"), (PluginRegistryIds{"a", "c"}));
    EXPECT_EQ(registry.requirementsOf("x"), PluginRegistryIds{"y"});
    EXPECT_EQ(registry.requirementsOf("nobody"), PluginRegistryIds{});
    // Only suggesters are listed, in id order, and the disabled s-off is left out.
    EXPECT_EQ(registry.suggestersOf("a"), (PluginRegistryIds{"s1", "s2"}));
    EXPECT_EQ(registry.suggestersOf("b"), PluginRegistryIds{});
}

TEST_F(Registry, RequirementsOfListsEachRequirementAfterItsOwn) {
    add(plugin("p", {"b", "c"}));
    add(plugin("b", {"c"}));
    add(plugin("c"));
    // Even without a resolve, requirements come in dependency order: c before b because b requires
    // c, not in the order p lists them.
    EXPECT_EQ(registry.requirementsOf("p"), (PluginRegistryIds{"c", "b"}));
}

TEST(LoadState, Texts) {
    // The six named states have texts, and the out-of-range value 6 gives unknown.
    const std::pair<LoadState, std::string_view> cases[] = {
        {LoadState::waiting, "waiting"},
        {LoadState::ready, "ready"},
        {LoadState::disabled, "disabled"},
        {LoadState::blocked, "blocked"},
        {LoadState::cycle, "cycle"},
        {LoadState::failed, "failed"},
        {static_cast<LoadState>(6), "unknown"},
    };
    for (const auto& [state, text] : cases) EXPECT_EQ(toString(state), text);
}
