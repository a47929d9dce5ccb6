/*
 * Tests writeExportFile and copyExportFile against a real temporary folder. A new or replaced file
 * must hold the exact bytes and be readable by its owner only (mode 600). A symlink at the target
 * is replaced rather than written through. A failure leaves no stray file behind and reports the
 * system's error text through the optional reason pointer, which success leaves untouched.
 */
#include "kelvane/app/reading/export_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "test_folder.h"

namespace {

using kelvane::ui::copyExportFile;
using kelvane::ui::writeExportFile;
namespace fs = std::filesystem;

// The functions under test take QString paths, so each filesystem path is handed over as its
// native string.
QString q(const fs::path& path) { return QString::fromStdString(path.string()); }

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    // directory_iterator yields entries in no set order, so callers compare this list directly
    // only when they expect a single name.
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

// Bytes no text conversion would keep: a NUL, a lone byte of a broken character and a CR LF.
const QByteArray kBytes("line one\r\n\0\xff tail", 17);

TEST(ExportFile, ANewFileIsOwnerOnlyWithTheExactBytes) {
    TestFolder folder;
    const auto target = folder / "answer.txt";
    // With the process mask at 0, nothing is masked off, so the 600 checked below can only come
    // from the mode writeExportFile sets itself.
    const mode_t before = ::umask(0);  // even a permissive mask gives no one else the file
    const bool written = writeExportFile(q(target), kBytes);
    ::umask(before);
    // The mask is restored before this assertion because a failing ASSERT returns at once and
    // would otherwise leave later tests running with a mask of 0.
    ASSERT_TRUE(written);
    EXPECT_EQ(readText(target), kBytes.toStdString());
    EXPECT_EQ(modeByStatTool(target), "600");
    // Only the target may remain, so any temporary used while writing must be gone.
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"answer.txt"});
}

TEST(ExportFile, AnExistingFileIsReplacedWhole) {
    TestFolder folder;
    const auto target = folder / "answer.txt";
    // The old content, 5000 bytes, is far longer than the new 5, so a write that failed to
    // truncate would leave trailing x's after "short".
    writeText(target, std::string(5000, 'x'));
    QString why = "untouched";
    ASSERT_TRUE(writeExportFile(q(target), "short", &why));
    EXPECT_EQ(readText(target), "short");
    EXPECT_EQ(why, "untouched") << "success leaves the reason alone";
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"answer.txt"});
}

TEST(ExportFile, ALinkIsReplacedNotWrittenThrough) {
    TestFolder folder;
    const auto elsewhere = folder / "precious.txt";
    const auto target = folder / "answer.txt";
    writeText(elsewhere, "keep me");
    // The target is a symlink to precious.txt; after the write it must be a plain file, and the
    // linked file must keep its text.
    fs::create_symlink(elsewhere, target);
    ASSERT_TRUE(writeExportFile(q(target), kBytes));
    EXPECT_FALSE(fs::is_symlink(target));
    EXPECT_EQ(readText(target), kBytes.toStdString());
    EXPECT_EQ(readText(elsewhere), "keep me");
}

TEST(ExportFile, ATargetThatCannotBeWrittenLeavesNothingBehind) {
    TestFolder folder;
    fs::create_directory(folder / "a folder");
    writeText(folder / "a folder" / "inside.txt", "inside");
    struct Case {
        fs::path target;
        const char* why;
    };
    // The three targets are a file under a missing folder, an existing folder, and that same
    // folder with a trailing separator; each expects the system's error message for that case.
    const std::vector<Case> cases = {
        {folder / "nowhere" / "answer.txt", "No such file or directory"},
        {folder / "a folder", "Is a directory"},
        {folder / "a folder" / "", "Is a directory"},
    };
    for (const auto& c : cases) {
        QString why;
        EXPECT_FALSE(writeExportFile(q(c.target), kBytes, &why)) << c.target;
        EXPECT_EQ(why.toStdString(), c.why) << c.target;
        QString copyWhy;
        // The source is recreated on each pass and removed after it, so the final listing sees
        // only the folder made at the start.
        writeText(folder / "source.json", "{}");
        EXPECT_FALSE(copyExportFile(q(folder / "source.json"), q(c.target), &copyWhy)) << c.target;
        EXPECT_EQ(copyWhy.toStdString(), c.why) << c.target;
        fs::remove(folder / "source.json");
    }
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"a folder"});
    EXPECT_EQ(namesIn(folder / "a folder"), std::vector<std::string>{"inside.txt"});
    // An empty path fails too, and the call works without a reason pointer.
    EXPECT_FALSE(writeExportFile(QString(), kBytes));
}

TEST(ExportFile, ACopyCarriesTheBytesAndTellsWhyItFailed) {
    TestFolder folder;
    const auto source = folder / "raw.json";
    const auto target = folder / "saved.json";
    writeText(source, kBytes.toStdString());
    ASSERT_TRUE(copyExportFile(q(source), q(target)));
    EXPECT_EQ(readText(target), kBytes.toStdString());
    EXPECT_EQ(modeByStatTool(target), "600");

    // A missing source leaves the earlier copy as it was.
    QString why;
    // A missing source fails with the missing-file message, and the copy already at the target
    // keeps its bytes.
    EXPECT_FALSE(copyExportFile(q(folder / "gone.json"), q(target), &why));
    EXPECT_EQ(why, "No such file or directory");
    EXPECT_EQ(readText(target), kBytes.toStdString());
    // A folder given as the source fails with "Is a directory"; the reused reason string is
    // overwritten.
    EXPECT_FALSE(copyExportFile(q(folder.path()), q(target), &why));
    EXPECT_EQ(why, "Is a directory");
    std::vector<std::string> names = namesIn(folder.path());
    // Two names are expected here, so they are sorted to remove the iteration order.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"raw.json", "saved.json"}));
}

}  // namespace
