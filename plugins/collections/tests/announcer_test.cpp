// The taxonomy plugin's announcer as the program reaches it: found as a service of the loaded plugin,
// heard on the container's bus.
#include <gtest/gtest.h>

#include "kelvane/plugins/taxonomy/dictionary_announcer.h"
#include "kelvane/plugins/taxonomy/taxonomy_plugin.h"
#include "program_start.h"

namespace kelvane::plugins::collections::testing {
namespace {

using taxonomy::IDictionaryAnnouncer;
using taxonomy::events::DictionariesChanged;

// The temporary profile supplies database(), on which ProgramStart starts the program.
class Announcer : public storage::testing::TemporaryProfile {};

IDictionaryAnnouncer* announcerOf(container::Host& host) {
    return host.services().find<IDictionaryAnnouncer>("taxonomy.announcer", {});
}

// Both subscribers use the inline executor, so they run inside announceChange and the counts can
// be checked right after the call.
TEST_F(Announcer, OneAnnouncementReachesEachSubscriberOnce) {
    ProgramStart start(database());
    auto& bus = start.host().bus();
    int first = 0;
    int second = 0;
    bus.subscribe<DictionariesChanged>(container::inlineExecutor(), [&](const DictionariesChanged&) { ++first; });
    bus.subscribe<DictionariesChanged>(container::inlineExecutor(), [&](const DictionariesChanged&) { ++second; });
    auto* announcer = announcerOf(start.host());
    ASSERT_NE(announcer, nullptr);
    announcer->announceChange();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// The plugin is added to a host but never initialized, so announceChange reaches no subscriber.
TEST_F(Announcer, NothingIsPublishedBeforeInitialize) {
    container::Host host(nullptr);
    taxonomy::TaxonomyPlugin plugin;
    ASSERT_EQ(host.add(taxonomy::taxonomyManifest(), &plugin), container::AddProblem::none);
    int heard = 0;
    host.bus().subscribe<DictionariesChanged>(container::inlineExecutor(),
                                              [&](const DictionariesChanged&) { ++heard; });
    plugin.announceChange();
    EXPECT_EQ(heard, 0);
}

// Deactivating taxonomy must succeed with an empty refusal, and the taxonomy.announcer service
// must then be gone.
TEST_F(Announcer, GoneOnceThePluginIsOff) {
    ProgramStart start(database());
    ASSERT_NE(announcerOf(start.host()), nullptr);
    ASSERT_TRUE(start.host().deactivate("taxonomy").refusal.empty());
    EXPECT_EQ(announcerOf(start.host()), nullptr);
}

}  // namespace
}  // namespace kelvane::plugins::collections::testing
