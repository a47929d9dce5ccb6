/*
 * Tests that starting the program on a temporary profile's database brings up the collection
 * plugins. ProgramStart does the whole start in its constructor, and the tests then read the
 * result from its report, refusals and host, and from the database through sql(). The checks cover
 * four things: each plugin offers its services once at 1.0.0; the access service returns the same
 * store objects that were offered; shipped rows are seeded once and a second start leaves the
 * database as it was; and a refused plugin loses its services but keeps its tables and rows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "program_start.h"

namespace kelvane::plugins::collections::testing {
namespace {

using storage::testing::shell;
using ::testing::HasSubstr;

// Adds nothing to TemporaryProfile, so every test builds its ProgramStart on that fixture's
// database().
class FamilyStart : public storage::testing::TemporaryProfile {};

// Whether `name` was offered once, at 1.0.0, by `owner`.
::testing::AssertionResult offeredBy(container::Host& host, const std::string& name,
                                     const std::string& owner) {
    // Counts every offer with the name instead of stopping at the first one, so a duplicate fails
    // with its count, for example "x is offered 2 times".
    int found = 0;
    for (const auto& offer : host.services().offered()) {
        if (offer.name != name) continue;
        ++found;
        // A matching offer from another owner, or at any version other than 1.0.0, fails at once,
        // before the count is looked at.
        if (offer.owner != owner || offer.version != container::Version{1, 0, 0})
            return ::testing::AssertionFailure() << name << " is offered by " << offer.owner << " at "
                                                 << container::toString(offer.version);
    }
    // A count of zero also fails here, so a service that was never offered is caught as well as a
    // duplicate.
    if (found != 1) return ::testing::AssertionFailure() << name << " is offered " << found << " times";
    return ::testing::AssertionSuccess();
}

TEST_F(FamilyStart, EachPluginHandsOnTheVeryStoreOfTheAccessService) {
    ProgramStart start(database());
    // The streamed front() is evaluated only when the expectation fails, that is only when
    // refusals is not empty.
    EXPECT_TRUE(start.refusals.empty()) << start.refusals.front();
    EXPECT_TRUE(start.report.clean());
    EXPECT_EQ(start.report.ready, 6u);
    // The recordings' table is made before the tables that point at it.
    EXPECT_EQ(start.startPosition("storage"), 0);
    // Besides storage coming first, the order mediastorage, transcription, processing must hold.
    EXPECT_LT(start.startPosition("mediastorage"), start.startPosition("transcription"));
    EXPECT_LT(start.startPosition("transcription"), start.startPosition("processing"));

    // Every service listed by each member of family() must be offered exactly once, by that
    // member, at 1.0.0.
    for (const auto& member : family())
        for (const auto& name : member.services) EXPECT_TRUE(offeredBy(start.host(), name, member.id));
    auto& services = start.host().services();
    auto* access = start.access();
    ASSERT_NE(access, nullptr);
    // The pointers are compared, so the registry lookup and the access getter must return the same
    // object, not just two equal stores.
    EXPECT_EQ(services.find<core::IRecordingStore>("mediastorage.recordings", {}), access->library());
    EXPECT_EQ(services.find<core::ITaxonomyStore>("taxonomy.store", {}), access->taxonomy());
    EXPECT_EQ(services.find<core::IContactStore>("directory.contacts", {}), access->contacts());
    EXPECT_EQ(services.find<core::ITranscriptStore>("transcription.transcripts", {}), access->transcripts());
    EXPECT_EQ(services.find<core::IProviderStore>("transcription.providers", {}), access->providers());
    EXPECT_EQ(services.find<core::IJobStore>("transcription.jobs", {}), access->jobs());
    EXPECT_EQ(services.find<core::ITemplateStore>("processing.templates", {}), access->templates());
    EXPECT_EQ(services.find<core::IAutomationStore>("processing.automations", {}), access->automations());
    EXPECT_EQ(services.find<core::IArtifactStore>("processing.artifacts", {}), access->artifacts());
    EXPECT_EQ(services.find<core::IUsageStore>("processing.usage", {}), access->usage());
    // All the comparisons above would also pass if both sides were null, so one store is checked
    // to be real.
    EXPECT_NE(access->library(), nullptr);

    // The recordings' collection stands at 2: the storage library added the substring indexes of the
    // recordings listing to it.
    EXPECT_EQ(sql("SELECT owner || ' ' || version FROM schema_versions ORDER BY owner;"),
              "directory 1\nmediastorage 2\nprocessing 2\ntaxonomy 1\ntranscription 1\n");
}

TEST_F(FamilyStart, ShippedContentIsInstalledOnceAndASecondStartChangesNothing) {
    // The three statements each print one count, so the result has three lines.
    const std::string shipped =
        "SELECT count(*) FROM taxonomy_entries WHERE built_in = 1;"
        "SELECT count(*) FROM prompt_templates WHERE built_in = 1;"
        "SELECT count(*) FROM automations WHERE built_in = 1;";
    { ProgramStart first(database()); }
    // The first start sits in its own block, so it is finished and destroyed before the counts are
    // read.
    const std::string counts = sql(shipped);
    for (const auto& line : kelvane::storage::testing::lines(counts)) EXPECT_NE(line, "0") << counts;
    // The loop above would pass if lines went missing, so the number of lines is checked too.
    ASSERT_EQ(kelvane::storage::testing::lines(counts).size(), 3u) << counts;
    // The full dump lets the second start be compared as text, which catches changed rows that the
    // counts alone would miss.
    const std::string everything = sql(".dump");
    EXPECT_THAT(everything, HasSubstr("INSERT INTO taxonomy_entries"));

    {
        ProgramStart second(database());
        EXPECT_TRUE(second.report.clean());
    }
    // Both the counts and the whole dump must be unchanged, so the second start adds and alters
    // nothing.
    EXPECT_EQ(sql(shipped), counts);
    EXPECT_EQ(sql(".dump"), everything);
}

// The container withdraws what the refused plugin offered; its declaration and seeding, queued before
// the refusal, are carried out all the same.
TEST_F(FamilyStart, ARefusedPluginLeavesItsTablesAndContentMade) {
    // Only the address of other is used, as the object offered under the rival owner.
    int other = 0;
    // The hook offers "processing.automations" as "elsewhere", and the expectations below require
    // that the processing plugin then finds the name taken and is refused.
    ProgramStart start(database(), [&](container::Host& host) {
        ASSERT_TRUE(host.services().offer("processing.automations", {1, 0, 0}, "elsewhere", &other));
    });
    // Only processing fails; the other plugins start as usual.
    EXPECT_EQ(start.report.failed, 1u);
    const auto* entry = start.host().registry().find("processing");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->state, container::LoadState::failed);
    EXPECT_THAT(entry->why, HasSubstr("something else already offers one of the processing services"));
    // None of processing's offers may remain, including any it made before the clash.
    for (const auto& offer : start.host().services().offered())
        EXPECT_NE(offer.owner, "processing") << offer.name;
    // The rival's own offer survives the withdrawal, and the transcription plugin's offer is
    // untouched.
    EXPECT_TRUE(offeredBy(start.host(), "processing.automations", "elsewhere"));
    EXPECT_TRUE(offeredBy(start.host(), "transcription.jobs", "transcription"));

    // Version 2 and the built-in rows show that the declaration and seeding of the refused plugin
    // still took place.
    EXPECT_EQ(sql("SELECT version FROM schema_versions WHERE owner = 'processing';"
                  "SELECT count(*) > 0 FROM prompt_templates WHERE built_in = 1;"
                  "SELECT count(*) > 0 FROM automations WHERE built_in = 1;"),
              "2\n1\n1\n");
}

}  // namespace
}  // namespace kelvane::plugins::collections::testing
