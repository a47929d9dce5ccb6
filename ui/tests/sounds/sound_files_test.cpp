/*
 * Tests the helpers that copy sounds shipped as Qt resources under :/sounds into a cache folder
 * inside the profile named by KELVANE_PROFILE. Each helper returns the copy's path, or an empty
 * string when no usable copy exists. The tests check copies byte for byte against the resource and
 * the source tree, that a good copy is written once and a damaged one is replaced by a new file,
 * and that concurrent callers leave no temporary files. They also check how tones, DTMF keys and
 * ring choices map to files and how unplayable user choices fall back with a warning. The fixture
 * gives each test a fresh profile and routes logger output into a LineCatcher.
 */
#include "kelvane/ui/sounds/sound_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QFile>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "kelvane/core/audio/ringtones.h"
#include "kelvane/core/runtime/logging.h"
#include "line_catcher.h"
#include "test_folder.h"

using namespace kelvane;
using Tone = ui::CallViewModel::Tone;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace fs = std::filesystem;

namespace {

// Every name shippedSoundFile must accept. The first test also checks that the cache holds exactly
// this many files, so a new shipped sound must be added here.
constexpr const char* kShipped[] = {
    "auto-answer.wav", "busy.wav",       "disconnect.wav",       "dtmf-0.wav",         "dtmf-1.wav",
    "dtmf-2.wav",      "dtmf-3.wav",     "dtmf-4.wav",           "dtmf-5.wav",         "dtmf-6.wav",
    "dtmf-7.wav",      "dtmf-8.wav",     "dtmf-9.wav",           "dtmf-hash.wav",      "dtmf-star.wav",
    "recording-notice.wav", "recording-tone.wav", "ring-bell.wav", "ring-classic.wav", "ring-digital.wav",
    "ring-insistent.wav", "ring-soft.wav", "ringback.wav",       "test.wav",
};

// A file that cannot be opened reads as an empty string, because the stream yields no characters.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reference bytes taken straight from the Qt resource, or an empty string if that resource is
// absent.
std::string resource(const std::string& name) {
    QFile file(QString::fromStdString(":/sounds/" + name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

// A path whose inode changes has been replaced by a new file rather than rewritten in place. A
// failed stat gives 0.
ino_t inodeOf(const fs::path& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

// A temporary profile for the run (KELVANE_PROFILE), and the log lines caught.
class SoundFiles : public ::testing::Test {
protected:
    // The environment variable is overwritten each time, so every test uses its own profile. The
    // logger sink is process-wide, which is why TearDown clears it.
    void SetUp() override {
        ::setenv("KELVANE_PROFILE", profile.c_str(), 1);
        core::Logger::instance().setSink(lines);
    }
    void TearDown() override {
        core::Logger::instance().setSink(nullptr);
        ::unsetenv("KELVANE_PROFILE");
    }

    // Builds "source: message" strings so they can be compared with whole expected warning texts.
    std::vector<std::string> warnings() const {
        std::vector<std::string> texts;
        for (const auto& line : lines->lines)
            if (line.level == core::LogLevel::warning) texts.push_back(line.source + ": " + line.message);
        return texts;
    }
    // A file the engine can play, of the user's own.
    fs::path playableFile() const {
        const fs::path file = folder / "mine.wav";
        std::ofstream(file, std::ios::binary) << resource("test.wav");
        return file;
    }
    // The error code turns a missing cache into an empty listing instead of an exception. Sorting
    // makes ElementsAre comparisons independent of directory order.
    std::vector<std::string> cacheListing() const {
        std::vector<std::string> names;
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(cache, ignored))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Members are initialised in declaration order, and each path is built from the one before it,
    // so this order must stay.
    TestFolder folder;
    const fs::path profile = folder / "profile";
    const fs::path cache = profile / "cache";
    std::shared_ptr<core::testing::LineCatcher> lines = std::make_shared<core::testing::LineCatcher>();
};

}  // namespace

// KELVANE_SOURCE_DIR must name the source tree, whose core/sounds files are the originals. Unknown
// names and names that contain path parts are refused with an empty string.
TEST_F(SoundFiles, EveryShippedSoundIsAResourceCopiedWholeIntoTheCache) {
    const char* root = std::getenv("KELVANE_SOURCE_DIR");
    ASSERT_NE(root, nullptr);
    for (const char* name : kShipped) {
        SCOPED_TRACE(name);
        const std::string file = ui::shippedSoundFile(name);
        EXPECT_EQ(file, (cache / name).string());
        EXPECT_EQ(bytesOf(file), bytesOf(fs::path(root) / "core" / "sounds" / name));
        EXPECT_EQ(core::inspectRingtoneFile(file), core::RingtoneFault::none);
    }
    // The file count equals the number of shipped names, so no temporary file was left behind.
    EXPECT_EQ(cacheListing().size(), std::size(kShipped));  // no temporary file left behind
    for (const char* name : {"", "nothing.wav", ".", "..", "../cache/busy.wav", "sub/busy.wav"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ui::shippedSoundFile(name), "");
    }
    EXPECT_THAT(warnings(), IsEmpty());
}

TEST_F(SoundFiles, TheFirstCallWritesTheCopyAndTheSecondLeavesItAlone) {
    ASSERT_FALSE(fs::exists(cache));
    const std::string file = ui::shippedSoundFile("ringback.wav");
    ASSERT_EQ(file, (cache / "ringback.wav").string());
    EXPECT_EQ(bytesOf(file), resource("ringback.wav"));
    // Inode and write time are recorded so the second call can be shown not to touch a valid copy.
    const ino_t inode = inodeOf(file);
    const auto written = fs::last_write_time(file);

    EXPECT_EQ(ui::shippedSoundFile("ringback.wav"), file);
    EXPECT_EQ(inodeOf(file), inode);
    EXPECT_EQ(fs::last_write_time(file), written);
    EXPECT_THAT(cacheListing(), ElementsAre("ringback.wav"));
}

// A copy looping in the engine is replaced, never rewritten in place: its reader keeps the old bytes whole.
TEST_F(SoundFiles, ADamagedCopyIsReplacedWhileAReaderHoldsItOpen) {
    const std::string file = ui::shippedSoundFile("busy.wav");
    ASSERT_FALSE(file.empty());
    // The damaged file begins with the RIFF tag but holds no playable content, so the next call
    // must detect it and write a fresh copy.
    const std::string damaged = "RIFF" + std::string(5000, '\x7f');
    std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;
    // The reader opens the damaged file before the replacement. Reading afterwards still returns
    // the damaged bytes while the path holds new ones, which shows a new file took the path.
    std::ifstream reader(file, std::ios::binary);
    ASSERT_TRUE(reader.is_open());
    const ino_t inode = inodeOf(file);

    EXPECT_EQ(ui::shippedSoundFile("busy.wav"), file);
    EXPECT_EQ(bytesOf(file), resource("busy.wav"));
    EXPECT_NE(inodeOf(file), inode);
    const std::string read{std::istreambuf_iterator<char>(reader), std::istreambuf_iterator<char>()};
    EXPECT_EQ(read, damaged);
    EXPECT_THAT(cacheListing(), ElementsAre("busy.wav"));
}

// Thread 0 damages the copy after each of its calls, so the other threads keep reaching the
// replace path at the same time. If any call returns empty, that thread stops and leaves an empty
// answer, which fails the check after the join.
TEST_F(SoundFiles, ThreadsAskingForOneSoundShareNoTemporaryFile) {
    std::vector<std::thread> threads;
    std::vector<std::string> answers(4);
    for (std::size_t t = 0; t < answers.size(); ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 20; ++i) {
                const std::string file = ui::shippedSoundFile("test.wav");
                if (file.empty()) return;
                answers[t] = file;
                if (t == 0) std::ofstream(file, std::ios::binary | std::ios::trunc) << "damaged";
            }
        });
    for (auto& thread : threads) thread.join();
    for (const auto& answer : answers) EXPECT_EQ(answer, (cache / "test.wav").string());
    EXPECT_EQ(ui::shippedSoundFile("test.wav"), (cache / "test.wav").string());
    EXPECT_EQ(bytesOf(cache / "test.wav"), resource("test.wav"));
    EXPECT_THAT(cacheListing(), ElementsAre("test.wav"));
}

// Only Ringtone and Ringback repeat. Ringtone resolves through the RingtoneChoice ("bell" gives
// ring-bell.wav), while None and the out-of-range value 9 give no file.
TEST_F(SoundFiles, EachPurposeNamesItsSound) {
    const auto copy = [&](const char* name) { return (cache / name).string(); };
    const core::RingtoneChoice bell{"bell", ""};
    const std::vector<std::tuple<Tone, std::string, bool>> tones = {
        {Tone::None, "", false},
        {Tone::Ringtone, copy("ring-bell.wav"), true},
        {Tone::Ringback, copy("ringback.wav"), true},
        {Tone::Disconnect, copy("disconnect.wav"), false},
        {Tone::AutoAnswered, copy("auto-answer.wav"), false},
        {Tone::Engaged, copy("busy.wav"), false},
        {static_cast<Tone>(9), "", false},
    };
    for (const auto& [tone, file, repeats] : tones) {
        SCOPED_TRACE(static_cast<int>(tone));
        EXPECT_EQ(ui::toneSoundFile(tone, bell), file);
        EXPECT_EQ(ui::toneRepeats(tone), repeats);
    }

    // Only 0 to 9, * and # have sounds. Letters, other characters and non-ASCII digits give an
    // empty string.
    const std::vector<std::pair<char16_t, std::string>> keys = {
        {u'0', copy("dtmf-0.wav")}, {u'5', copy("dtmf-5.wav")},       {u'9', copy("dtmf-9.wav")},
        {u'*', copy("dtmf-star.wav")}, {u'#', copy("dtmf-hash.wav")}, {u'A', ""},
        {u'D', ""},                 {u'x', ""},                       {u'\u0665', ""},  // an Arabic-Indic five
    };
    for (const auto& [key, file] : keys) {
        SCOPED_TRACE(static_cast<int>(key));
        EXPECT_EQ(ui::dtmfSoundFile(QChar(key)), file);
    }

    EXPECT_EQ(ui::recordingNoticeFile(), copy("recording-notice.wav"));
    EXPECT_EQ(ui::recordingToneFile(), copy("recording-tone.wav"));
    EXPECT_EQ(ui::testSoundFile(), copy("test.wav"));
    // Shipped ringtone names match exactly, so "Bell" with a capital letter finds nothing.
    EXPECT_EQ(ui::shippedRingtoneFile("insistent"), copy("ring-insistent.wav"));
    EXPECT_EQ(ui::shippedRingtoneFile("Bell"), "");
    EXPECT_EQ(ui::shippedRingtoneFile(""), "");

    // Only what was asked for was copied; the keys A to D copied nothing.
    EXPECT_THAT(cacheListing(),
                ElementsAre("auto-answer.wav", "busy.wav", "disconnect.wav", "dtmf-0.wav", "dtmf-5.wav",
                            "dtmf-9.wav", "dtmf-hash.wav", "dtmf-star.wav", "recording-notice.wav",
                            "recording-tone.wav", "ring-bell.wav", "ring-insistent.wav", "ringback.wav",
                            "test.wav"));
}

// A shipped ring name wins over a user file, an unknown or empty name falls back to the user's
// file if one is given, and otherwise ring-classic is used. The announcement uses the user's file
// if given, otherwise the shipped notice.
TEST_F(SoundFiles, AChoiceThatCannotBePlayedFallsBackToTheShippedSoundWithAWarning) {
    const std::string classic = (cache / "ring-classic.wav").string();
    const std::string notice = (cache / "recording-notice.wav").string();
    const std::string mine = playableFile().string();
    const std::string text = (folder / "notes.txt").string();
    std::ofstream(text) << "not a sound";
    const std::string absent = (folder / "absent.wav").string();

    // Tracing {"unknown", ""}: no shipped ring has that name and there is no file, so ring-classic
    // is used. No warning is logged, because nothing the user chose failed to play.
    const std::vector<std::pair<core::RingtoneChoice, std::string>> rings = {
        {{"bell", ""}, (cache / "ring-bell.wav").string()},
        {{"bell", mine}, (cache / "ring-bell.wav").string()},  // a shipped name comes first
        {{"unknown", ""}, classic},
        {{"", ""}, classic},
        {{"", mine}, mine},
    };
    for (const auto& [choice, file] : rings) {
        SCOPED_TRACE(choice.bundled + " / " + choice.file);
        EXPECT_EQ(ui::ringtoneFile(choice), file);
    }
    EXPECT_EQ(ui::announcementFile(""), notice);
    EXPECT_EQ(ui::announcementFile(mine), mine);
    EXPECT_THAT(warnings(), IsEmpty());

    // The text file and the absent file each fail as sounds, so each produces exactly one warning
    // naming its path.
    EXPECT_EQ(ui::ringtoneFile({"", text}), classic);
    EXPECT_EQ(ui::announcementFile(absent), notice);
    EXPECT_THAT(warnings(),
                ElementsAre("ui: the chosen ring cannot be played, so the phone rings with its own: " + text,
                            "ui: the chosen recording notice cannot be played, so the shipped one is used "
                            "instead: " +
                                absent));
}

// A regular file sits where the cache folder should be, so no shipped copy can be made and every
// shipped lookup returns empty. The user's own playable files are still returned, and all these
// calls together log exactly one warning.
TEST_F(SoundFiles, WithoutAUsableCacheOnlyTheUsersOwnFilesPlay) {
    fs::create_directories(profile);
    std::ofstream(cache) << "a file where the cache directory should be";
    const std::string mine = playableFile().string();
    for (const char* name : kShipped) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ui::shippedSoundFile(name), "");
    }
    EXPECT_EQ(ui::toneSoundFile(Tone::Ringback, {}), "");
    EXPECT_EQ(ui::dtmfSoundFile(QChar(u'1')), "");
    EXPECT_EQ(ui::ringtoneFile({"", mine}), mine);
    EXPECT_EQ(ui::announcementFile(mine), mine);
    EXPECT_EQ(ui::announcementFile(""), "");
    EXPECT_EQ(ui::ringtoneFile({"", (folder / "absent.wav").string()}), "");
    EXPECT_EQ(warnings().size(), 1u);
}
