// Under the usual umask 022, runs of the built program that register and save the account, record
// calls (into the profile's library and into a library folder of the user's) and write the store
// leave every folder they made 0700 and every file 0600; the user's own folder keeps its mode.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "kelvane/container/settings.h"
#include "kelvane/core/runtime/paths.h"
#include "kelvane/core/settings/config_store.h"
#include "kelvane/plugins/monolith/settings_document.h"
#include "kelvane/testkit/sip_switch.h"
#include "run_process.h"
#include "store_test_support.h"

namespace kelvane::cli::testing {
namespace {

// The runs started meanwhile inherit the umask set here.
class Umask {
public:
    explicit Umask(mode_t mask) : old_(::umask(mask)) {}
    ~Umask() { ::umask(old_); }

private:
    mode_t old_;
};

mode_t modeOf(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_mode : 0;
}

std::string octal(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

// Everything under `root` that is not a folder of mode 0700 or a file of mode 0600, with its mode.
std::vector<std::string> notOwnerOnly(const std::filesystem::path& root) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const mode_t mode = modeOf(entry.path());
        const bool ownerOnly =
            S_ISDIR(mode) ? (mode & 07777) == 0700 : S_ISREG(mode) && (mode & 07777) == 0600;
        if (!ownerOnly)
            found.push_back(std::filesystem::relative(entry.path(), root).string() + " " + octal(mode));
    }
    return found;
}

std::size_t recordingsIn(const std::filesystem::path& library) {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(library))
        if (entry.path().extension() == ".mp3") ++count;
    return count;
}

// Every call recorded from its start, silently, as the profile's settings say.
void recordEveryCall(const std::filesystem::path& profile) {
    ::setenv("KELVANE_PROFILE", profile.c_str(), 1);
    container::Settings document(core::defaultSettingsFile(), core::restrictToOwner);
    document.load();
    core::ConfigStore config(plugins::monolith::settingsDocument(document), core::defaultConfigLayout());
    core::StoredConfiguration stored;
    const auto loaded = config.load(stored);
    stored.owned["recording"] = {"recording", R"({"policy":"always","consent":"silent"})"};
    const auto saved = config.save(stored);
    ::unsetenv("KELVANE_PROFILE");
    ASSERT_EQ(loaded, core::ConfigStoreStatus::ok);
    ASSERT_EQ(saved, core::ConfigStoreStatus::ok);
}

TEST(PrivateFilesPeer, RunsThatRegisterRecordAndWriteTheStoreLeaveOwnerOnlyFoldersAndFiles) {
    storage::testing::TempDir folder;
    const auto profile = folder.path() / "profile";
    const auto library = folder.path() / "library";  // the user's own, open to others
    std::filesystem::create_directory(library);
    std::filesystem::permissions(library, std::filesystem::perms(0755));
    const Umask umask(022);
    testkit::SippSwitch pbx(folder.path(), "switch.xml");
    ASSERT_TRUE(pbx.started());

    CliRun save(profile, aliceAt(pbx.port(), {"--save"}), "secret1");
    ASSERT_EQ(save.wait(), 0) << save.out() << save.err();
    recordEveryCall(profile);
    const std::vector<std::vector<std::string>> calls{
        {"--call", "bob", "--timeout", "3"},
        {"--call", "bob", "--timeout", "3", "--recordings-in", library.string()},
    };
    for (const auto& call : calls) {
        CliRun run(profile, aliceAt(pbx.port(), call), "secret1");
        ASSERT_EQ(run.wait(), 0) << run.out() << run.err();
    }
    CliRun added(profile, {"contacts", "add", "Bob Builder", "bob"});
    ASSERT_EQ(added.wait(), 0) << added.out() << added.err();
    CliRun listed(profile, {"recordings"});
    ASSERT_EQ(listed.wait(), 0) << listed.out() << listed.err();
    EXPECT_NE(listed.out().find("\n2 recordings\n"), std::string::npos) << listed.out();

    EXPECT_EQ(recordingsIn(profile / "data" / "recordings"), 1u);
    EXPECT_EQ(recordingsIn(library), 1u);
    EXPECT_EQ(notOwnerOnly(profile), std::vector<std::string>{});
    EXPECT_EQ(notOwnerOnly(library), std::vector<std::string>{});
    EXPECT_EQ(octal(modeOf(profile)), "0700");
    EXPECT_EQ(octal(modeOf(library)), "0755");
}

}  // namespace
}  // namespace kelvane::cli::testing
