/*
 * Tests the plugin host, which takes plugins as a manifest plus an instance. start() orders them
 * by their requirements, calls initialize on each and then ready on each, and returns counts of
 * ready, disabled, blocked, failed and cycle. FakePlugin writes every call it receives into a
 * journal shared by the test, and offers "<id>.service" while initialising, so tests can see which
 * services outlive a failure or a leave. Log output is captured through a LogFunction into lines,
 * so messages and severities from the container and the bus can be compared. Further tests cover
 * disabling through a settings document, and activate and deactivate at run time with their
 * refusal texts and affected lists.
 */
#include "kelvane/container/host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "printers.h"

using namespace kelvane::container;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Ids = std::vector<std::string>;

// An event with no fields, used only to read the bus trace line that the host logs.
struct Ping {
    static constexpr std::string_view topic = "test.ping";
    static constexpr int version = 1;
};

// Writes what the host asks of it into a journal shared by all plugins of a test, and offers itself as
// "<id>.service" while it initialises.
class FakePlugin : public IPlugin {
public:
    FakePlugin(std::string id, Ids& journal) : id_(std::move(id)), journal_(journal) {}

    bool initialize(PluginContext& context, std::string& error) override {
        journal_.push_back(id_ + ".initialize");
        initialized = &context;
        // The service is offered before the plugin decides whether to fail, so tests can see the
        // host withdraw it when initialize fails.
        context.offer<FakePlugin>(id_ + ".service", {1, 0, 0}, this);
        // If initializeError is left empty, the host reports its own text instead, "would not
        // initialise" in the tests below.
        if (initializeFails) error = initializeError;
        return !initializeFails;
    }

    bool ready(PluginContext& context, std::string& error) override {
        journal_.push_back(id_ + ".ready");
        readied.push_back(&context);
        // readyFailures is indexed by call count, and every call past its end succeeds. For
        // {false, true}, the first ready succeeds and the second fails with readyError.
        const bool fails = readyCalls < readyFailures.size() && readyFailures[readyCalls];
        ++readyCalls;
        if (fails) error = readyError;
        return !fails;
    }

    void leaving() override { journal_.push_back(id_ + ".leaving"); }

    bool initializeFails = false;
    std::string initializeError;
    std::vector<bool> readyFailures;  // one answer per call of ready, true meaning it fails
    std::string readyError;
    std::size_t readyCalls = 0;
    // The context pointers are kept so tests can check that one context serves every call made to
    // a plugin.
    PluginContext* initialized = nullptr;
    std::vector<PluginContext*> readied;

private:
    std::string id_;
    Ids& journal_;
};

struct Line {
    Severity severity;
    std::string text;  // "source: message"
};

class HostTest : public ::testing::Test {
protected:
    LogFunction logger() {
        return [this](Severity severity, std::string_view source, std::string_view message) {
            lines.push_back({severity, std::string(source) + ": " + std::string(message)});
        };
    }

    // Every manifest has version 1.0.0, which log lines print as "1.0.0". Each required or
    // suggested id is stored with a default-constructed second member.
    static Manifest manifest(std::string id, Ids requirements = {}, Ids suggestions = {}) {
        Manifest m{.id = std::move(id), .version = {1, 0, 0}};
        for (auto& r : requirements) m.requires_.push_back({std::move(r), {}});
        for (auto& s : suggestions) m.suggests.push_back({std::move(s), {}});
        return m;
    }

    FakePlugin& add(Host& host, Manifest m) {
        // A deque keeps references to earlier plugins valid while more are emplaced, and add
        // returns exactly such a reference.
        auto& plugin = plugins.emplace_back(m.id, journal);
        EXPECT_EQ(host.add(std::move(m), &plugin), AddProblem::none);
        return plugin;
    }
    FakePlugin& add(Manifest m) { return add(host, std::move(m)); }

    Ids texts() const {
        Ids all;
        for (const auto& line : lines) all.push_back(line.text);
        return all;
    }
    // Only called with ids that were added, since the result of find is dereferenced directly.
    LoadState state(std::string_view id) const { return host.registry().find(id)->state; }
    std::string why(std::string_view id) const { return host.registry().find(id)->why; }
    bool offered(Host& on, const std::string& id) {
        // The service is looked up with a default second argument, so any version offered under
        // "<id>.service" counts.
        return on.services().find<FakePlugin>(id + ".service", {}) != nullptr;
    }
    bool offered(const std::string& id) { return offered(host, id); }

    // Declared before the host, which lets the plugins leave as it goes.
    Ids journal;
    std::deque<FakePlugin> plugins;
    std::vector<Line> lines;
    // The host gets the logger when it is constructed. lines is declared above it, so the captured
    // vector already exists when the host first logs.
    Host host{logger()};
};

}  // namespace

// With no settings path the host has no settings and reports notFound. The one bus trace is logged
// at trace severity under the source "bus".
TEST_F(HostTest, EmptyHostStartsCleanAndTracesTheBus) {
    const auto report = host.start();
    EXPECT_EQ(report.ready + report.disabled + report.blocked + report.failed + report.cycle, 0u);
    EXPECT_TRUE(report.clean());
    EXPECT_THAT(texts(), IsEmpty());
    EXPECT_EQ(host.settings(), nullptr);
    EXPECT_EQ(host.settingsStatus(), SettingsStatus::notFound);

    host.bus().publish(Ping{}, "tester");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].severity, Severity::trace);
    EXPECT_EQ(lines[0].text, "bus: test.ping v1 from tester to 0 subscriber(s), #1");
}

TEST_F(HostTest, StartsInDependencyOrderAndLeavesInReverse) {
    // The plugins are added in reverse dependency order, to show that start orders them by
    // requirement and not by insertion.
    auto& c = add(manifest("c", {"b"}));
    add(manifest("b", {"a"}));
    add(manifest("a"));

    const auto report = host.start();
    EXPECT_EQ(report.ready, 3u);
    EXPECT_TRUE(report.clean());
    // Every initialize comes before any ready, and both rounds follow the dependency order a, b,
    // c.
    EXPECT_THAT(journal,
                ElementsAre("a.initialize", "b.initialize", "c.initialize", "a.ready", "b.ready", "c.ready"));
    // One context per plugin, named after it, kept for all its calls.
    ASSERT_NE(c.initialized, nullptr);
    EXPECT_EQ(c.initialized->manifest.id, "c");
    EXPECT_THAT(c.readied, ElementsAre(c.initialized));
    EXPECT_EQ(c.initialized->settings, nullptr);
    EXPECT_THAT(texts(), ElementsAre("container: a 1.0.0 — ready", "container: b 1.0.0 — ready",
                                     "container: c 1.0.0 — ready"));
    for (const auto& line : lines) EXPECT_EQ(line.severity, Severity::info);
    EXPECT_TRUE(offered("a") && offered("b") && offered("c"));

    journal.clear();
    lines.clear();
    host.leave();
    // The second leave does nothing, since each plugin appears in the journal only once.
    host.leave();
    EXPECT_THAT(journal, ElementsAre("c.leaving", "b.leaving", "a.leaving"));
    EXPECT_FALSE(offered("a") || offered("b") || offered("c"));
    EXPECT_EQ(state("a"), LoadState::ready);  // leaving changes no state
    // Once the host has left, no bus trace is logged, so this publish adds no line.
    host.bus().publish(Ping{}, "tester");     // the trace watcher went with the plugins
    EXPECT_THAT(texts(), IsEmpty());
}

TEST_F(HostTest, AFailedInitializeBlocksWhatRequiresIt) {
    auto& a = add(manifest("a"));
    a.initializeFails = true;
    add(manifest("b", {"a"}));
    auto& e = add(manifest("e"));
    e.initializeFails = true;
    e.initializeError = "there is no sound card";
    add(manifest("z"));

    const auto report = host.start();
    // a and e fail at initialize, b is blocked through its requirement on a, and z is the only one
    // ready.
    EXPECT_EQ(report.failed, 2u);
    EXPECT_EQ(report.blocked, 1u);
    EXPECT_EQ(report.ready, 1u);
    EXPECT_FALSE(report.clean());
    EXPECT_EQ(state("a"), LoadState::failed);
    EXPECT_EQ(why("a"), "would not initialise");
    EXPECT_EQ(why("e"), "there is no sound card");
    EXPECT_EQ(state("b"), LoadState::blocked);
    EXPECT_EQ(why("b"), "requires a, which failed");
    EXPECT_FALSE(offered("a"));
    EXPECT_FALSE(offered("e"));
    // b is never initialised because its requirement had already failed, and neither failed plugin
    // gets ready.
    EXPECT_THAT(journal, ElementsAre("a.initialize", "e.initialize", "z.initialize", "z.ready"));
    EXPECT_THAT(texts(), ElementsAre("container: a 1.0.0 — failed: would not initialise",
                                     "container: b 1.0.0 — blocked: requires a, which failed",
                                     "container: e 1.0.0 — failed: there is no sound card",
                                     "container: z 1.0.0 — ready"));
    // z's ready line is a warning too here, whereas in the clean start above the same kind of line
    // is info.
    for (const auto& line : lines) EXPECT_EQ(line.severity, Severity::warning);

    journal.clear();
    host.leave();
    // Only z is told to leave: neither the failed plugins nor the never-initialised b are.
    EXPECT_THAT(journal, ElementsAre("z.leaving"));
}

TEST_F(HostTest, AFailedReadyStopsThePluginAndTheOthersGoOn) {
    auto& a = add(manifest("a"));
    a.readyFailures = {true};
    add(manifest("b", {"a"}));
    add(manifest("c"));

    const auto report = host.start();
    EXPECT_EQ(state("a"), LoadState::failed);
    EXPECT_EQ(why("a"), "would not become ready");
    EXPECT_FALSE(offered("a"));
    // b initialised before a failed: it is blocked, gets no ready, and keeps its service until it leaves.
    EXPECT_EQ(state("b"), LoadState::blocked);
    EXPECT_TRUE(offered("b"));
    EXPECT_EQ(report.ready, 1u);
    // a fails at ready after every initialize has run, so b has already initialised. The host
    // calls a.leaving at once and goes on with c.ready, while b gets no ready.
    EXPECT_THAT(journal, ElementsAre("a.initialize", "b.initialize", "c.initialize", "a.ready", "a.leaving",
                                     "c.ready"));

    journal.clear();
    host.leave();
    // b is blocked but did initialise, so it is still told to leave. Leaving runs in reverse of
    // start order.
    EXPECT_THAT(journal, ElementsAre("c.leaving", "b.leaving"));
    EXPECT_FALSE(offered("b"));
}

TEST_F(HostTest, OffStopsAPluginThatWasBlockedAfterItInitialised) {
    auto& a = add(manifest("a"));
    a.readyFailures = {true};
    add(manifest("b", {"a"}));
    add(manifest("c", {"b"}));
    add(manifest("d"));
    host.start();
    ASSERT_EQ(state("b"), LoadState::blocked);
    ASSERT_TRUE(offered("b"));
    journal.clear();
    lines.clear();

    // a is not running, but b and c initialised before it failed and still hold their services.
    const auto off = host.deactivate("a");
    EXPECT_EQ(off.refusal, "");
    // c requires b, so c leaves before b and is listed first. a stays failed while b becomes
    // disabled.
    EXPECT_THAT(off.affected, ElementsAre("c", "b"));
    EXPECT_THAT(journal, ElementsAre("c.leaving", "b.leaving"));
    EXPECT_THAT(texts(), ElementsAre("container: off: c b"));
    EXPECT_FALSE(offered("b"));
    EXPECT_FALSE(offered("c"));
    EXPECT_EQ(state("b"), LoadState::disabled);
    EXPECT_EQ(state("a"), LoadState::failed);

    journal.clear();
    host.leave();
    EXPECT_THAT(journal, ElementsAre("d.leaving"));
}

TEST_F(HostTest, TheSettingsDocumentTurnsPluginsOff) {
    const auto directory = std::filesystem::path(::testing::TempDir()) / "host-settings";
    std::filesystem::create_directories(directory);
    const auto file = directory / "plugins.json";
    {
        Settings settings(file, noProtection());
        // "nobody" matches no plugin. "core" is required, so being listed does not disable it; it
        // fails instead because it was added with no instance.
        settings.setDisabledPlugins({"b", "core", "nobody"});
        ASSERT_EQ(settings.save(), SettingsStatus::ok);
    }
    Host withSettings(logger(), file, noProtection(), "");
    EXPECT_EQ(withSettings.settingsStatus(), SettingsStatus::ok);
    ASSERT_NE(withSettings.settings(), nullptr);
    add(withSettings, manifest("a"));
    add(withSettings, manifest("b"));
    add(withSettings, manifest("needs-b", {"b"}));
    Manifest core = manifest("core");
    core.required = true;
    // A manifest with a null instance is accepted by add, and the problem only shows at start.
    ASSERT_EQ(withSettings.add(core, nullptr), AddProblem::none);

    const auto report = withSettings.start();
    // b is the one disabled, core the one failed, and needs-b is blocked because b is off.
    EXPECT_EQ(report.disabled, 1u);
    EXPECT_EQ(report.failed, 1u);
    EXPECT_EQ(report.blocked, 1u);
    EXPECT_EQ(withSettings.registry().find("core")->why, "no code behind the manifest");
    EXPECT_THAT(texts(), ElementsAre("container: a 1.0.0 — ready",
                                     "container: core 1.0.0 — failed: no code behind the manifest",
                                     "container: b 1.0.0 — disabled",
                                     "container: needs-b 1.0.0 — blocked: requires b, which is disabled"));
    EXPECT_THAT(journal, ElementsAre("a.initialize", "a.ready"));
    std::filesystem::remove_all(directory);
}

TEST_F(HostTest, ActivateRefusesWhatCannotRun) {
    add(manifest("run"));
    ASSERT_EQ(host.add(manifest("bare"), nullptr), AddProblem::none);
    auto& broken = add(manifest("broken"));
    broken.initializeFails = true;
    broken.initializeError = "there is no sound card";
    add(manifest("off"));
    add(manifest("needy", {"off"}));
    auto& shy = add(manifest("shy"));
    shy.initializeFails = true;
    auto& flaky = add(manifest("flaky"));
    flaky.readyFailures = {true};
    // Before start, disable accepts each of these ids.
    for (const auto* id : {"off", "shy", "flaky"}) ASSERT_TRUE(host.disable(id));
    host.start();
    // After start, disable refuses the running plugin.
    EXPECT_FALSE(host.disable("run"));
    journal.clear();
    lines.clear();

    struct Case {
        const char* id;
        const char* refusal;
    };
    // No case changes anything or logs anything. "run" is already running, so it gets no refusal.
    // broken repeats the error stored when it failed. needy is refused because "off" stays
    // disabled. shy and flaky were disabled at start, so activate tries them now and their fresh
    // failures become refusals.
    for (const Case& c :
         {Case{"run", ""}, Case{"ghost", "there is no plugin called ghost"},
          Case{"bare", "there is no code behind its manifest"}, Case{"broken", "there is no sound card"},
          Case{"needy", "something it needs is not running"}, Case{"shy", "it would not initialise"},
          Case{"flaky", "it would not become ready"}}) {
        const auto change = host.activate(c.id);
        EXPECT_EQ(change.refusal, c.refusal) << c.id;
        EXPECT_THAT(change.affected, IsEmpty()) << c.id;
    }
    EXPECT_THAT(texts(), IsEmpty());
    EXPECT_EQ(why("shy"), "would not initialise");
    EXPECT_EQ(why("flaky"), "would not become ready");
    EXPECT_FALSE(offered("shy") || offered("flaky"));
    // Only a plugin whose initialize succeeded is told to leave.
    EXPECT_THAT(journal, ElementsAre("shy.initialize", "flaky.initialize", "flaky.ready", "flaky.leaving"));
    // This second attempt returns the recorded reason word for word, without the "it" that starts
    // the first refusal.
    EXPECT_EQ(host.activate("flaky").refusal, "would not become ready");
}

TEST_F(HostTest, ActivateStartsAPluginAndItsSuggestersTakeItUp) {
    add(manifest("off"));
    add(manifest("needy", {"off"}));
    add(manifest("fan", {}, {"off"}));
    auto& grumpy = add(manifest("grumpy", {}, {"off"}));
    // The first ready, at start, succeeds; the second, when off comes on, fails with "busy".
    grumpy.readyFailures = {false, true};
    grumpy.readyError = "busy";
    ASSERT_TRUE(host.disable("off"));
    host.start();
    EXPECT_EQ(state("needy"), LoadState::blocked);
    journal.clear();
    lines.clear();

    const auto on = host.activate("off");
    EXPECT_EQ(on.refusal, "");
    EXPECT_THAT(on.affected, ElementsAre("off"));
    EXPECT_EQ(state("off"), LoadState::ready);
    EXPECT_EQ(why("off"), "");
    EXPECT_TRUE(offered("off"));
    // Activating off initialises it and makes it ready, then calls ready again on each plugin that
    // suggests it. needy, which requires it, stays blocked until it is activated itself.
    EXPECT_THAT(journal, ElementsAre("off.initialize", "off.ready", "fan.ready", "grumpy.ready"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].severity, Severity::warning);
    // grumpy failing to take up off is only a warning, and grumpy stays ready.
    EXPECT_EQ(lines[0].text, "container: grumpy could not take up off: busy");
    EXPECT_EQ(lines[1].severity, Severity::info);
    EXPECT_EQ(lines[1].text, "container: off is on");
    EXPECT_EQ(state("grumpy"), LoadState::ready);

    EXPECT_THAT(host.activate("needy").affected, ElementsAre("needy"));
    EXPECT_EQ(state("needy"), LoadState::ready);

    journal.clear();
    host.leave();
    // The order is the reverse of the order they came to run: fan and grumpy at start, then off,
    // then needy.
    EXPECT_THAT(journal, ElementsAre("needy.leaving", "off.leaving", "grumpy.leaving", "fan.leaving"));
}

TEST_F(HostTest, DeactivateTakesDownEverythingThatNeedsThePlugin) {
    add(manifest("a"));
    add(manifest("b", {"a"}));
    add(manifest("c", {"b"}));
    add(manifest("d", {"a"}));
    add(manifest("e"));
    Manifest core = manifest("core");
    core.required = true;
    add(core);
    host.start();
    journal.clear();
    lines.clear();

    const auto off = host.deactivate("a");
    EXPECT_EQ(off.refusal, "");
    // Everything depending on a goes first, deepest first: d, then c, then b, and a last. e and
    // core stay ready.
    EXPECT_THAT(off.affected, ElementsAre("d", "c", "b", "a"));
    EXPECT_THAT(journal, ElementsAre("d.leaving", "c.leaving", "b.leaving", "a.leaving"));
    EXPECT_THAT(texts(), ElementsAre("container: off: d c b a"));
    for (const auto* id : {"a", "b", "c", "d"}) {
        EXPECT_EQ(state(id), LoadState::disabled) << id;
        EXPECT_FALSE(offered(id)) << id;
    }
    EXPECT_EQ(state("e"), LoadState::ready);

    lines.clear();
    // A required plugin cannot be deactivated and stays ready.
    EXPECT_EQ(host.deactivate("core").refusal, "it cannot be turned off");
    EXPECT_EQ(state("core"), LoadState::ready);
    EXPECT_EQ(host.deactivate("ghost").refusal, "there is no plugin called ghost");
    const auto again = host.deactivate("c");  // not running: nothing to do, nothing refused
    EXPECT_EQ(again.refusal, "");
    EXPECT_THAT(again.affected, IsEmpty());
    EXPECT_THAT(texts(), IsEmpty());

    // Turned off is not failed: they come back one by one.
    EXPECT_EQ(host.activate("b").refusal, "something it needs is not running");
    EXPECT_THAT(host.activate("a").affected, ElementsAre("a"));
    EXPECT_THAT(host.activate("b").affected, ElementsAre("b"));
}
