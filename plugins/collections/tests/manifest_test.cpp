/*
 * Checks, for each member of the plugin family, that the manifest handed out by the built
 * library's entry function parses cleanly, equals a fixed table of expected manifests, and matches
 * the manifest.json beside that library. A second test feeds version strings to the member's
 * manifest builder: plain three-part text is taken as given, and anything else gives 0.0.0. A
 * third ties each member's owner, schema version and DDL text to the storage engine's list of
 * collections. All three are parameterised over family() and named by member id.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "family.h"
#include "kelvane/container/dynamic.h"
#include "kelvane/core/runtime/version.h"
#include "kelvane/storage/engine/collections.h"
#include "kelvane/testkit/tree_paths.h"

namespace kelvane::plugins::collections::testing {
namespace {

// The build's plugins directory comes from a compile definition; each plugin sits in a subfolder
// named by its id.
const std::filesystem::path kPlugins = KELVANE_TEST_PLUGINS;

// Builds a dependency that carries only an id and leaves every other field default-constructed.
container::Dependency on(std::string id) {
    return container::Dependency{.id = std::move(id)};
}

// What each plugin says of itself, dependencies without a version range.
container::Manifest expectedManifest(const std::string& id) {
    // The expected version is the runtime's own version text, parsed. Calling value() on an empty
    // result throws, so the test fails here instead of comparing against a version nobody
    // declared.
    const container::Version version = container::parseVersion(core::versionString()).value();
    // Fields are given in the manifest's aggregate order: id, version, display name, description,
    // required dependencies, suggested dependencies, then two flags. For example, processing
    // requires storage and transcription and suggests taxonomy, while taxonomy and directory
    // suggest nothing.
    const std::map<std::string, container::Manifest> manifests = {
        {"taxonomy",
         {"taxonomy",
          version,
          "Dictionaries",
          "Categories, tags and red flags \u2014 the codes everything else points at",
          {on("storage")},
          {},
          false,
          true}},
        {"processing",
         {"processing",
          version,
          "Processing",
          "Prompts, the rules that fire them, what a model answers, and what it cost",
          {on("storage"), on("transcription")},
          {on("taxonomy")},
          false,
          true}},
        {"transcription",
         {"transcription",
          version,
          "Transcription",
          "Recognisers, the queue that drives them, and the transcripts they produce",
          {on("mediastorage")},
          {on("taxonomy")},
          false,
          true}},
        {"directory",
         {"directory",
          version,
          "Directory",
          "The address book, and the window it is read in",
          {on("storage")},
          {},
          false,
          true}},
        {"mediastorage",
         {"mediastorage",
          version,
          "Mediastorage",
          "The library of conversations, whatever recorded them, and how long they stay",
          {on("storage")},
          {on("taxonomy")},
          false,
          true}},
    };
    // at() throws std::out_of_range for an id missing from the table, so a family member without
    // an entry fails loudly.
    return manifests.at(id);
}

// The manifest text the plugin's own library hands over through its entry record.
std::string entryManifestText(const std::string& id) {
    // The container composes the library's file name from the id, and the library lives in that
    // plugin's own folder.
    const auto file = kPlugins / id / container::libraryFileName(id);
    void* library = container::dynamic::open(kPlugins, file);
    // A failed open is recorded as a non-fatal failure, and the function returns empty text for
    // the caller's parse assertion to see.
    if (!library) {
        ADD_FAILURE() << container::dynamic::lastError();
        return {};
    }
    std::string text;
    const auto entry = reinterpret_cast<container::PluginEntryFunction>(
        container::dynamic::symbol(library, container::kPluginEntrySymbol));
    // Each link is checked before it is used. A missing symbol, a null entry record or a null
    // manifest function leaves the text empty.
    if (entry && entry() && entry()->manifest) text = entry()->manifest();
    // The text is copied into a std::string before the library is closed, so nothing read from the
    // library is used after the close.
    container::dynamic::close(library);
    return text;
}

// Reads the whole file as bytes. A missing file yields an empty string, not an error.
std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CollectionManifest : public ::testing::TestWithParam<Member> {};

TEST_P(CollectionManifest, TheLibrarysEntryHandsOverTheManifest) {
    const Member& member = GetParam();
    container::Manifest handed;
    ASSERT_EQ(container::parseManifest(entryManifestText(member.id), handed),
              container::ManifestProblem::none);
    EXPECT_EQ(handed, expectedManifest(member.id));
    // The manifest must carry only unbounded ranges, for required and suggested dependencies
    // alike, and each failure names its dependency.
    for (const auto& dependency : handed.requires_)
        EXPECT_TRUE(dependency.range.unbounded()) << dependency.id;
    for (const auto& dependency : handed.suggests) EXPECT_TRUE(dependency.range.unbounded()) << dependency.id;

    // The manifest.json beside the library says the same.
    container::Manifest beside;
    ASSERT_EQ(container::parseManifest(fileText(kPlugins / member.id / "manifest.json"), beside),
              container::ManifestProblem::none);
    EXPECT_EQ(beside, handed);
}

TEST_P(CollectionManifest, TakesTheVersionFromTheTextItIsGiven) {
    const Member& member = GetParam();
    EXPECT_EQ(member.manifest(core::versionString()), expectedManifest(member.id));
    EXPECT_EQ(member.manifest("2.5.9").version, (container::Version{2, 5, 9}));
    // Empty text, prose and a pre-release suffix all fall back to the zero version.
    for (const char* text : {"not a version", "", "1.1.7-beta"})
        EXPECT_EQ(member.manifest(text).version, (container::Version{0, 0, 0})) << text;
}

// The owner and version each plugin declares are the storage library's for its text.
TEST_P(CollectionManifest, DeclaresTheStorageLibrarysTextUnderItsOwnName) {
    const Member& member = GetParam();
    // Each collection is registered under the plugin's id.
    EXPECT_EQ(member.owner, member.id);
    bool found = false;
    // More than one collection may share an owner. Every match is checked, and `found` only proves
    // that at least one exists.
    for (const auto& collection : kelvane::storage::allCollections()) {
        if (collection.owner != member.owner) continue;
        found = true;
        EXPECT_EQ(member.version, collection.version);
        // Comparing data() pointers proves both sides hold the same buffer, not merely equal text.
        EXPECT_EQ(member.ddl().data(), collection.ddl.data());  // the very text, not a copy
    }
    EXPECT_TRUE(found);
}

// Test names are the member ids.
INSTANTIATE_TEST_SUITE_P(Family, CollectionManifest, ::testing::ValuesIn(family()),
                         [](const ::testing::TestParamInfo<Member>& info) { return info.param.id; });

}  // namespace
}  // namespace kelvane::plugins::collections::testing
