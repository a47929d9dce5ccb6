/*
 * Tests ProfileLocator, which picks the config, data, cache, state and recordings folders,
 * together with the process-wide path helpers built on it. A FakeEnvironment hands each locator a
 * lookup the test can change between calls, and each fixture works inside its own TestFolder, with
 * HOME pointing at "home" there and a "program" folder that may hold paths.json. The order checked
 * is a KELVANE_PROFILE naming a usable folder, then a profile in paths.json, then XDG variables or
 * HOME-based defaults. Further tests cover parsing of paths.json, path text conversion and
 * narrowing permissions to the owner.
 */
#include "kelvane/core/runtime/paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <map>

#include "test_folder.h"

using namespace kelvane::core;
namespace fs = std::filesystem;

namespace {

// A process environment the test can change between calls.
struct FakeEnvironment {
    std::map<std::string, std::string> values;
    // The lambda captures this, so lookups see later changes to values, and the FakeEnvironment
    // must outlive every locator holding the lambda.
    EnvironmentLookup lookup() {
        return [this](const char* name) -> std::optional<std::string> {
            const auto it = values.find(name);
            // An unset name gives nullopt, which differs from a name set to the empty string.
            if (it == values.end()) return std::nullopt;
            return it->second;
        };
    }
};

class ProfileLocatorTest : public ::testing::Test {
protected:
    // Only the program folder is made; paths.json is written per test, so tests that never call
    // pathsJson run without one.
    ProfileLocatorTest() {
        fs::create_directories(program());
        environment.values["HOME"] = (folder / "home").string();
    }
    fs::path program() const { return folder / "program"; }
    void pathsJson(const std::string& text) { writeText(program() / "paths.json", text); }

    TestFolder folder;
    FakeEnvironment environment;
};

}  // namespace

TEST_F(ProfileLocatorTest, EnvironmentProfileIsCreatedOwnerOnlyAndHoldsEveryFolder) {
    const fs::path profile = folder / "a/b/profile";
    environment.values["KELVANE_PROFILE"] = profile.string();
    // paths.json names a recordings folder elsewhere, to show that it loses to the profile
    // variable.
    pathsJson(R"({"recordings": ")" + (folder / "elsewhere").string() + R"("})");
    ProfileLocator locator(environment.lookup(), program());

    EXPECT_EQ(locator.configDirectory(), profile / "config");
    EXPECT_EQ(locator.dataDirectory(), profile / "data");
    EXPECT_EQ(locator.cacheDirectory(), profile / "cache");
    // Under a profile the state directory is named "logs", not "state".
    EXPECT_EQ(locator.stateDirectory(), profile / "logs");
    // The file's recordings folder does not apply while the variable is in force.
    EXPECT_EQ(locator.recordingsDirectory(), profile / "data" / "recordings");
    // The profile and its missing parents are created with mode 700, as both profile and "a" show,
    // while the subfolders are left uncreated.
    EXPECT_TRUE(fs::is_directory(profile));
    EXPECT_EQ(modeByStatTool(profile), "700");
    EXPECT_EQ(modeByStatTool(folder / "a"), "700");
    EXPECT_FALSE(fs::exists(profile / "config"));  // made by whoever writes there
}

TEST_F(ProfileLocatorTest, PrecedenceIsVariableThenPathsJsonThenUserFolders) {
    const fs::path fromFile = folder / "file-profile";
    const fs::path fromVariable = folder / "variable-profile";
    pathsJson(R"({"profile": ")" + fromFile.string() + R"("})");
    ProfileLocator locator(environment.lookup(), program());
    EXPECT_EQ(locator.configDirectory(), fromFile / "config");

    environment.values["KELVANE_PROFILE"] = fromVariable.string();
    // The same locator now follows the variable, so it is looked up on each call rather than kept
    // from the first.
    EXPECT_EQ(locator.configDirectory(), fromVariable / "config");

    writeText(folder / "plain-file", "not a folder");
    environment.values["KELVANE_PROFILE"] = (folder / "plain-file").string();
    // A variable naming a plain file is passed over and the paths.json profile applies again.
    EXPECT_EQ(locator.configDirectory(), fromFile / "config");

    // An empty variable counts as unset.
    environment.values["KELVANE_PROFILE"] = "";
    EXPECT_EQ(locator.dataDirectory(), fromFile / "data");

    // Without paths.json, whether the program folder is missing or not given at all, config falls
    // back to HOME/.config/kelvane.
    ProfileLocator withoutFile(environment.lookup(), folder / "no-such-program-folder");
    EXPECT_EQ(withoutFile.configDirectory(), folder / "home/.config/kelvane");
    ProfileLocator withoutProgram(environment.lookup(), std::nullopt);
    EXPECT_EQ(withoutProgram.configDirectory(), folder / "home/.config/kelvane");
}

// paths.json is read on first use and the result kept: rewriting it changes nothing, and the
// second profile folder is never made.
TEST_F(ProfileLocatorTest, PathsJsonIsReadOnce) {
    const fs::path first = folder / "first";
    pathsJson(R"({"profile": ")" + first.string() + R"("})");
    ProfileLocator locator(environment.lookup(), program());
    EXPECT_EQ(locator.cacheDirectory(), first / "cache");
    pathsJson(R"({"profile": ")" + (folder / "second").string() + R"("})");
    EXPECT_EQ(locator.cacheDirectory(), first / "cache");
    EXPECT_FALSE(fs::exists(folder / "second"));
}

// A recordings entry alone moves only the recordings folder and creates it; config and data stay
// at the HOME defaults, and unknown members such as "other" are ignored.
TEST_F(ProfileLocatorTest, RecordingsAloneKeepTheUserFolders) {
    const fs::path recordings = folder / "calls/recorded";
    pathsJson(R"({"recordings": ")" + recordings.string() + R"(", "other": 1})");
    ProfileLocator locator(environment.lookup(), program());
    EXPECT_EQ(locator.configDirectory(), folder / "home/.config/kelvane");
    EXPECT_EQ(locator.dataDirectory(), folder / "home/.local/share/kelvane");
    EXPECT_EQ(locator.recordingsDirectory(), recordings);
    EXPECT_TRUE(fs::is_directory(recordings));
}

// A recordings entry naming an existing plain file is dropped and recordings fall back to the data
// folder.
TEST_F(ProfileLocatorTest, RecordingsNamingAFileFallBackToTheDataFolder) {
    writeText(folder / "taken", "x");
    pathsJson(R"({"recordings": ")" + (folder / "taken").string() + R"("})");
    ProfileLocator locator(environment.lookup(), program());
    EXPECT_EQ(locator.recordingsDirectory(), folder / "home/.local/share/kelvane/recordings");
}

// A relative profile is returned as written and created against the working directory at the time
// of the first call, here the "work" folder; the working directory is put back at the end.
TEST_F(ProfileLocatorTest, RelativeProfileStaysRelativeToTheFirstCallsFolder) {
    const fs::path before = fs::current_path();
    fs::create_directories(folder / "work");
    fs::current_path(folder / "work");
    pathsJson(R"({"profile": "relative/profile"})");
    ProfileLocator locator(environment.lookup(), program());
    EXPECT_EQ(locator.configDirectory(), fs::path("relative/profile/config"));
    EXPECT_TRUE(fs::is_directory(folder / "work/relative/profile"));
    fs::current_path(before);
}

// XDG variables replace the HOME defaults only when non-empty and absolute: the relative
// XDG_DATA_HOME and empty XDG_CACHE_HOME fall back to .local/share and .cache under HOME, and
// recordings follow the data folder.
TEST_F(ProfileLocatorTest, UserFoldersFollowXdgAndIgnoreRelativeValues) {
    environment.values["XDG_CONFIG_HOME"] = (folder / "xdg-config").string();
    environment.values["XDG_DATA_HOME"] = "relative/data";
    environment.values["XDG_CACHE_HOME"] = "";
    environment.values["XDG_STATE_HOME"] = (folder / "xdg-state").string();
    ProfileLocator locator(environment.lookup(), program());
    EXPECT_EQ(locator.configDirectory(), folder / "xdg-config/kelvane");
    EXPECT_EQ(locator.dataDirectory(), folder / "home/.local/share/kelvane");
    EXPECT_EQ(locator.cacheDirectory(), folder / "home/.cache/kelvane");
    EXPECT_EQ(locator.stateDirectory(), folder / "xdg-state/kelvane");
    EXPECT_EQ(locator.recordingsDirectory(), folder / "home/.local/share/kelvane/recordings");
    // Unlike a profile, XDG folders are not created by the locator.
    EXPECT_FALSE(fs::exists(folder / "xdg-config"));
}

TEST(LocationsIn, NamesOnlyNonEmptyStringsOfAJsonObject) {
    struct Case {
        const char* text;
        const char* profile;
        const char* recordings;
    };
    const Case cases[] = {
        {R"({"profile": "/p", "recordings": "/r"})", "/p", "/r"},
        {R"({"profile": "", "recordings": "/r"})", "", "/r"},
        {R"({"profile": 5})", "", ""},
        {R"(["/p"])", "", ""},
        {R"({"profile": "/p" /* note */})", "", ""},
        {"not json", "", ""},
        {"", "", ""},
        {R"({"profile": "/caf\u00e9"})", "/caf\xC3\xA9", ""},
    };
    for (const auto& c : cases) {
        const ChosenLocations chosen = locationsIn(c.text);
        EXPECT_EQ(chosen.profile, fs::path(c.profile)) << c.text;
        EXPECT_EQ(chosen.recordings, fs::path(c.recordings)) << c.text;
    }
}

// The process-wide functions read the real environment on each call, so setting or unsetting
// KELVANE_PROFILE takes effect at once.
TEST(ProcessDirectories, FollowTheRealEnvironmentVariable) {
    TestFolder folder;
    ::setenv("KELVANE_PROFILE", (folder / "profile").c_str(), 1);
    EXPECT_EQ(configDirectory(), folder / "profile/config");
    EXPECT_EQ(stateDirectory(), folder / "profile/logs");
    EXPECT_EQ(recordingsDirectory(), folder / "profile/data/recordings");
    ::unsetenv("KELVANE_PROFILE");
    EXPECT_NE(configDirectory(), folder / "profile/config");
}

TEST(ProcessDirectories, ExecutableDirectoryHoldsTheRunningProgram) {
    const auto directory = executableDirectory();
    ASSERT_TRUE(directory.has_value());
    // kelvane_core_tests is the file name of this test program, so the folder found is the one it
    // runs from.
    EXPECT_TRUE(fs::exists(*directory / "kelvane_core_tests"));
}

// Here fromUtf8, readablePath and forNarrowFileApi leave bytes as they are, spaces and non-ASCII
// included, and empty text stays empty.
TEST(PathText, ConvertsNothingOnThisPlatform) {
    const std::string name = "/tmp/Anrufe \xC3\xBC\xE2\x82\xAC/a b.wav";
    EXPECT_EQ(readablePath(fromUtf8(name)), name);
    EXPECT_EQ(forNarrowFileApi(fromUtf8(name)), name);
    EXPECT_EQ(forNarrowFileApi(fs::path("/plain/ascii.wav")), "/plain/ascii.wav");
    EXPECT_EQ(readablePath(fromUtf8("")), "");
}

TEST(RestrictToOwner, NarrowsFilesAndFoldersAndRefusesLinksAndMissingPaths) {
    TestFolder folder;
    // A path that does not exist gives false.
    EXPECT_FALSE(restrictToOwner(folder / "missing"));

    writeText(folder / "open.txt", "x");
    ::chmod((folder / "open.txt").c_str(), 0664);
    // Mode 664 becomes 600; calling again on an already narrowed file still gives true.
    EXPECT_TRUE(restrictToOwner(folder / "open.txt"));
    EXPECT_EQ(modeByStatTool(folder / "open.txt"), "600");
    EXPECT_TRUE(restrictToOwner(folder / "open.txt"));

    fs::create_directory(folder / "shared");
    ::chmod((folder / "shared").c_str(), 0755);
    // A folder becomes 700 rather than 600, keeping the owner's search bit so it can still be
    // entered.
    EXPECT_TRUE(restrictToOwner(folder / "shared"));
    EXPECT_EQ(modeByStatTool(folder / "shared"), "700");

    writeText(folder / "target.txt", "x");
    ::chmod((folder / "target.txt").c_str(), 0644);
    fs::create_symlink(folder / "target.txt", folder / "link");
    // A symbolic link is refused and its target keeps 644, so the link is not followed.
    EXPECT_FALSE(restrictToOwner(folder / "link"));
    EXPECT_EQ(modeByStatTool(folder / "target.txt"), "644");
}
