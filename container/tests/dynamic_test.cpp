/*
 * Tests of the Linux dynamic-library layer: plugin library file names, the failure text each
 * thread keeps, an undefined symbol read as a mixed installation, the entry record of the test
 * plugins, the symbols their libraries export, and where the installed plugin directory is found.
 * Most tests install built test plugins under a PluginTree's root and open them from there.
 */
#include "kelvane/container/dynamic.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <stdexcept>
#include <thread>
#include <vector>

#include <unistd.h>

#include "kelvane/container/build_key.h"
#include "kelvane/container/manifest.h"
#include "kelvane/container/plugin.h"
#include "kelvane/container/plugin_directory.h"
#include "plugin_tree.h"

using namespace kelvane::container;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;
namespace fs = std::filesystem;

TEST(Dynamic, NamesPluginLibrariesTheLinuxWay) {
    EXPECT_EQ(libraryFileName("capture"), "kelvane_plugin_capture.so");
}

TEST(Dynamic, EachThreadKeepsItsOwnLastFailure) {
    PluginTree tree;
    PluginTree::writeFile(tree.root() / "junk.so", "not a library at all\n");
    // A file that exists but is not a library fails to open.
    EXPECT_EQ(dynamic::open(tree.root(), tree.root() / "junk.so"), nullptr);
    const std::string failure = dynamic::lastError();
    // The text is the file's path, ": ", then the system's message.
    EXPECT_THAT(failure, StartsWith((tree.root() / "junk.so").string() + ": "));
    EXPECT_FALSE(dynamic::lastFailureIsAMismatch());
    EXPECT_EQ(dynamic::whyItWouldNotOpen(), failure);  // the system's words, unchanged

    // A thread that has opened nothing sees its own default text, not the main thread's failure.
    std::thread([] {
        EXPECT_EQ(dynamic::lastError(), "nothing has been opened yet");
        EXPECT_FALSE(dynamic::lastFailureIsAMismatch());
    }).join();

    // A missing file gets the container's own sentence, not the system's.
    EXPECT_EQ(dynamic::open(tree.root(), tree.root() / "missing.so"), nullptr);
    EXPECT_EQ(dynamic::lastError(),
              "its library " + (tree.root() / "missing.so").string() + " does not exist");
    // A path outside the root is refused, and that refusal is not counted as a mismatch.
    EXPECT_EQ(dynamic::open(tree.root(), tree.base() / "outside.so"), nullptr);
    EXPECT_FALSE(dynamic::lastFailureIsAMismatch());
}

TEST(Dynamic, AnUndefinedSymbolOnAFileThatExistsIsAMixedInstallation) {
    PluginTree tree;
    const auto file = tree.install("unlinked") / PluginTree::libraryName("unlinked");
    EXPECT_EQ(dynamic::open(tree.root(), file), nullptr);
    // An undefined symbol on a file that exists counts as a mismatch, and whyItWouldNotOpen adds
    // the sentence about a mixed installation.
    EXPECT_TRUE(dynamic::lastFailureIsAMismatch());
    EXPECT_EQ(dynamic::lastError(),
              file.string() + ": undefined symbol: kelvane_test_function_of_a_newer_build");
    EXPECT_EQ(
        dynamic::whyItWouldNotOpen(),
        dynamic::lastError() +
            ". The libraries of this installation are not all from one build, which is what an update that "
            "did not finish leaves behind — installing this version again is what puts it right");
}

TEST(Dynamic, APluginEntryAnswersTheSameRecordEveryTime) {
    PluginTree tree;
    const auto file = tree.install("alpha") / PluginTree::libraryName("alpha");
    void* library = dynamic::open(tree.root(), file);
    ASSERT_NE(library, nullptr) << dynamic::lastError();
    // A successful open clears the last failure to an empty text.
    EXPECT_EQ(dynamic::lastError(), "");
    EXPECT_EQ(dynamic::symbol(library, "kelvane_plugin_missing"), nullptr);
    // A null library gives a null symbol.
    EXPECT_EQ(dynamic::symbol(nullptr, kPluginEntrySymbol), nullptr);

    const auto entryPoint =
        reinterpret_cast<PluginEntryFunction>(dynamic::symbol(library, kPluginEntrySymbol));
    ASSERT_NE(entryPoint, nullptr);
    const PluginEntry* entry = entryPoint();
    // Calls repeat the same record pointer, and manifest the same text pointer.
    EXPECT_EQ(entryPoint(), entry);
    EXPECT_EQ(entry->interfaceVersion, 1u);
    EXPECT_STREQ(entry->buildKey, kBuildKeyText);
    const char* text = entry->manifest();
    EXPECT_EQ(entry->manifest(), text);
    Manifest manifest;
    ASSERT_EQ(parseManifest(text, manifest), ManifestProblem::none);
    EXPECT_EQ(manifest.id, "alpha");
    // destroy accepts null.
    entry->destroy(nullptr);
    IPlugin* instance = entry->create();
    ASSERT_NE(instance, nullptr);
    entry->destroy(instance);
    dynamic::close(library);
    // close accepts null.
    dynamic::close(nullptr);
}

// Names of the symbols a library exports, as nm reads them.
std::vector<std::string> exportedSymbols(const fs::path& library) {
    // -D lists the dynamic symbols, --defined-only drops imports, and the posix format puts the
    // name first; stderr is merged, so an error line from nm shows up as a name and fails the
    // comparison.
    const std::string command = "nm -D --defined-only --format=posix '" + library.string() + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return {"popen failed"};
    std::vector<std::string> names;
    char line[1024];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        std::string text(line);
        names.push_back(text.substr(0, text.find(' ')));
    }
    ::pclose(pipe);
    return names;
}

TEST(PluginEntryBlock, AManifestThatFailsOnceAnswersOnTheNextCall) {
    PluginTree tree;
    const auto file = tree.install("flaky") / PluginTree::libraryName("flaky");
    void* library = dynamic::open(tree.root(), file);
    ASSERT_NE(library, nullptr) << dynamic::lastError();
    const auto entryPoint =
        reinterpret_cast<PluginEntryFunction>(dynamic::symbol(library, kPluginEntrySymbol));
    ASSERT_NE(entryPoint, nullptr);
    const PluginEntry* entry = entryPoint();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entryPoint(), entry);

    // The container's own key, byte for byte, and no Qt in it.
    EXPECT_STREQ(entry->buildKey, kBuildKeyText);
    // The key has no qt, matching the empty qt of thisBuild.
    EXPECT_EQ(parseBuildKey(entry->buildKey), thisBuild());
    EXPECT_EQ(std::string(entry->buildKey).find("qt="), std::string::npos);

    // The first call's exception passes out of manifest; the calls after it return one stable
    // text.
    EXPECT_THROW(entry->manifest(), std::runtime_error);
    const char* text = entry->manifest();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(entry->manifest(), text);
    Manifest manifest;
    ASSERT_EQ(parseManifest(text, manifest), ManifestProblem::none);
    EXPECT_EQ(manifest.id, "flaky");
    EXPECT_EQ(manifest.version, (Version{1, 0, 0}));

    entry->destroy(nullptr);
    IPlugin* instance = entry->create();
    ASSERT_NE(instance, nullptr);
    entry->destroy(instance);
    dynamic::close(library);
}

TEST(PluginEntryBlock, ExportsNothingButTheEntryPoint) {
    // Only the entry point may be defined in the dynamic table, including for brittle, whose class
    // throws.
    for (const char* id : {"alpha", "flaky", "brittle"})
        EXPECT_EQ(exportedSymbols(PluginTree::built(id) / PluginTree::libraryName(id)),
                  std::vector<std::string>{"kelvane_plugin_entry"})
            << id;
}

TEST(PluginDirectory, ComesFromTheProgramsOwnPathAlone) {
    // The program's own path, read through /proc.
    const fs::path program = fs::read_symlink("/proc/self/exe");
    const fs::path expected =
        (program.parent_path() / ".." / "lib" / "kelvane" / "plugins").lexically_normal();
    EXPECT_EQ(installedPluginsDirectory(), expected);

    PluginTree tree;
    const fs::path before = fs::current_path();
    // Changing the working directory and KELVANE_PROFILE must not move the answer.
    fs::current_path(tree.base());
    ::setenv("KELVANE_PROFILE", tree.base().c_str(), 1);
    EXPECT_EQ(installedPluginsDirectory(), expected);
    ::unsetenv("KELVANE_PROFILE");
    fs::current_path(before);
}
