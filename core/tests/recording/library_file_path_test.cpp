/*
 * Checks that libraryFilePath returns directory joined with the stored text only for a relative
 * path that stays inside the recordings directory once links are followed, and returns an empty
 * path otherwise.
 */
#include <gtest/gtest.h>

#include "kelvane/core/recording/recording_library.h"
#include "test_folder.h"

namespace kelvane::core {
namespace {

TEST(LibraryFilePath, NamesOnlyFilesThatStayInsideTheDirectory) {
    TestFolder folder;
    const auto directory = folder / "recordings";
    const auto outside = folder / "outside";
    std::filesystem::create_directories(directory / "2026");
    std::filesystem::create_directories(outside);
    // elsewhere leads out of the directory and inner leads back into it. A path through elsewhere
    // is therefore refused, while one through inner is accepted.
    std::filesystem::create_directory_symlink(outside, directory / "2026" / "elsewhere");
    std::filesystem::create_directory_symlink(directory / "2026", directory / "inner");
    writeText(outside / "x.mp3", "x");
    std::filesystem::create_symlink(outside / "x.mp3", directory / "2026" / "link.mp3");

    const struct {
        std::string stored;
        bool named;
    } cases[] = {
        {"2026/call.mp3", true},
        {"call.mp3", true},
        {"2027/01/02/not-yet.json", true},  // folders still to be made
        {"2026/link.mp3", true},            // a linked file in a folder of ours is ours to name
        {"inner/call.mp3", true},           // a link that stays inside
        {"", false},
        {"/etc/passwd", false},
        {(directory / "2026" / "call.mp3").string(), false},  // absolute, even pointing inside
        {"../outside/x.mp3", false},
        {"2026/../2026/call.mp3", false},
        {"2026/elsewhere/x.mp3", false},
        {"2026/elsewhere/new/x.json", false},
    };
    // An accepted path comes back as the plain join of directory and stored text, not resolved
    // through any links.
    for (const auto& c : cases) {
        const auto path = libraryFilePath(directory, c.stored);
        EXPECT_EQ(path.empty(), !c.named) << c.stored;
        if (c.named) {
            EXPECT_EQ(path, directory / c.stored) << c.stored;
        }
    }
}

}  // namespace
}  // namespace kelvane::core
