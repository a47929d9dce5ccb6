/*
 * Tests ringtone files. It builds WAVE files byte by byte, writes them to a test folder and checks
 * which fault inspectRingtoneFile reports for each. It also has sox write real files, and uses
 * soxi to check the shipped ringtones, so sox must be installed. The bundled-ringtone table and
 * the shipped sounds directory, found relative to the executable, are checked as well.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kelvane/core/audio/ringtones.h"
#include "kelvane/core/runtime/paths.h"
#include "test_folder.h"

using namespace kelvane::core;
namespace fs = std::filesystem;

namespace {

// RIFF stores every size and number little-endian, lowest byte first.
std::string le32(std::uint32_t v) {
    return {char(v & 0xff), char(v >> 8 & 0xff), char(v >> 16 & 0xff), char(v >> 24 & 0xff)};
}

std::string le16(std::uint16_t v) {
    return {char(v & 0xff), char(v >> 8 & 0xff)};
}

// A chunk with its pad byte when the payload is odd.
std::string chunk(const std::string& id, const std::string& payload) {
    // A chunk is a 4-byte id, a 32-bit payload size that excludes the pad, the payload, and a zero
    // pad byte when the size is odd. For example, "INFOabc" has size 7 and takes 15 bytes in all.
    std::string out = id + le32(std::uint32_t(payload.size())) + payload;
    if (payload.size() % 2) out += '\0';
    return out;
}

// Writes a fmt chunk with the format tag, channels, a fixed 8000 Hz rate, byte rate, block align
// and bits. extra follows as an extension. Stereo 16-bit gives align 4 and byte rate 32000.
std::string fmt(std::uint16_t tag, std::uint16_t channels, std::uint16_t bits, std::string extra = {}) {
    const std::uint32_t rate = 8000;
    const std::uint16_t align = std::uint16_t(channels * bits / 8);
    return chunk("fmt ", le16(tag) + le16(channels) + le32(rate) + le32(rate * align) + le16(align) +
                             le16(bits) + extra);
}

// data(0) gives a chunk with a zero size and no payload.
std::string data(std::size_t bytes = 64) {
    return chunk("data", std::string(bytes, '\x10'));
}

// The RIFF size covers the 4-byte "WAVE" tag plus all chunks, not the 8-byte RIFF header itself.
std::string wave(const std::string& chunks) {
    return "RIFF" + le32(std::uint32_t(4 + chunks.size())) + "WAVE" + chunks;
}

class RingtoneFile : public ::testing::Test {
protected:
    fs::path write(const std::string& name, const std::string& bytes) {
        writeText(folder_ / name, bytes);
        return folder_ / name;
    }

    // dir_ binds to folder_'s path, so folder_ must be declared, and therefore built, before it.
    TestFolder folder_;
    const fs::path& dir_ = folder_.path();
};

// The first line `command` prints.
std::string firstLineOf(const std::string& command) {
    // popen runs the command through the shell. An empty string comes back if it cannot start or
    // prints nothing. At most 255 characters of the first line are read, and trailing CR and LF
    // are stripped.
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return {};
    std::array<char, 256> buffer{};
    std::string line;
    if (std::fgets(buffer.data(), int(buffer.size()), pipe)) line = buffer.data();
    ::pclose(pipe);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return line;
}

}  // namespace

TEST(Ringtones, BundledTable) {
    // Five ringtones are bundled. Lookups match the exact lowercase id, and an unknown or empty id
    // yields an empty file name.
    ASSERT_EQ(bundledRingtones().size(), 5u);
    EXPECT_EQ(defaultRingtone(), "classic");
    EXPECT_EQ(bundledRingtoneFile("bell"), "ring-bell.wav");
    EXPECT_EQ(bundledRingtoneFile("insistent"), "ring-insistent.wav");
    EXPECT_TRUE(bundledRingtoneFile("Classic").empty());
    EXPECT_TRUE(bundledRingtoneFile("").empty());
}

TEST_F(RingtoneFile, FormatsAndFaults) {
    const std::string pcm16 = fmt(1, 1, 16);
    struct Case {
        const char* what;
        std::string bytes;
        RingtoneFault fault;
    };
    // Accepted formats are 16-bit PCM in mono or stereo, and 8-bit A-law or mu-law. Unknown chunks
    // before or between are skipped along with their pad bytes. A data size larger than the file
    // is fine if some bytes follow. A data chunk with no bytes present is silent. Data before fmt,
    // no data, a fmt under 16 bytes, wrong RIFF or WAVE tags, or a cut or overrunning chunk make
    // the file notWave.
    const std::vector<Case> cases{
        {"16-bit PCM mono", wave(pcm16 + data()), RingtoneFault::none},
        {"16-bit PCM stereo", wave(fmt(1, 2, 16) + data()), RingtoneFault::none},
        {"8-bit A-law", wave(fmt(6, 1, 8) + data()), RingtoneFault::none},
        {"8-bit mu-law mono", wave(fmt(7, 1, 8) + data()), RingtoneFault::none},
        {"fmt with an extension", wave(fmt(1, 1, 16, le16(0)) + data()), RingtoneFault::none},
        {"odd LIST before fmt", wave(chunk("LIST", "INFOabc") + pcm16 + data()), RingtoneFault::none},
        {"fact between fmt and data", wave(fmt(7, 2, 8) + chunk("fact", le32(32)) + data()),
         RingtoneFault::none},
        {"odd fmt chunk with its pad byte", wave(fmt(1, 1, 16, "x") + data()), RingtoneFault::none},
        {"data beyond the end of the file", wave(pcm16 + "data" + le32(1000) + "ab"), RingtoneFault::none},
        {"24-bit PCM", wave(fmt(1, 1, 24) + data()), RingtoneFault::unsupportedFormat},
        {"8-bit PCM", wave(fmt(1, 1, 8) + data()), RingtoneFault::unsupportedFormat},
        {"16-bit mu-law", wave(fmt(7, 1, 16) + data()), RingtoneFault::unsupportedFormat},
        {"six channels", wave(fmt(1, 6, 16) + data()), RingtoneFault::unsupportedFormat},
        {"no channels", wave(fmt(1, 0, 16) + data()), RingtoneFault::unsupportedFormat},
        {"float", wave(fmt(3, 1, 32) + data()), RingtoneFault::unsupportedFormat},
        {"extensible", wave(fmt(0xfffe, 2, 16, le16(22) + std::string(22, '\0')) + data()),
         RingtoneFault::unsupportedFormat},
        {"empty data", wave(pcm16 + data(0)), RingtoneFault::silent},
        {"cut after the data header", wave(pcm16 + "data" + le32(1000)), RingtoneFault::silent},
        {"data before fmt", wave(data() + pcm16), RingtoneFault::notWave},
        {"no data", wave(pcm16), RingtoneFault::notWave},
        {"fmt too short", wave(chunk("fmt ", le16(1) + le16(1) + le32(8000)) + data()),
         RingtoneFault::notWave},
        {"RIFF but not WAVE", "RIFF" + le32(4) + "AVI " + pcm16 + data(), RingtoneFault::notWave},
        {"RIFX", "RIFX" + le32(4) + "WAVE" + pcm16 + data(), RingtoneFault::notWave},
        {"shorter than the RIFF header", "RIFF" + le32(4) + "WAV", RingtoneFault::notWave},
        {"empty file", "", RingtoneFault::notWave},
        {"text", "just some text that is no sound at all", RingtoneFault::notWave},
        {"cut inside a chunk header", wave(pcm16 + "dat"), RingtoneFault::notWave},
        {"cut inside fmt", wave(pcm16.substr(0, 20)), RingtoneFault::notWave},
        {"a chunk running past the end", wave(pcm16 + "LIST" + le32(4000) + "INFO" + data()),
         RingtoneFault::notWave},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Each case gets its own file name, so no case reads bytes left by another.
        const fs::path path = write("case-" + std::to_string(n++) + ".wav", c.bytes);
        EXPECT_EQ(inspectRingtoneFile(path), c.fault) << c.what;
    }
}

TEST_F(RingtoneFile, FilesWrittenBySox) {
    struct Case {
        const char* format;  // sox output options
        RingtoneFault fault;
    };
    const std::vector<Case> cases{
        {"-c 1 -e signed-integer -b 16", RingtoneFault::none},
        {"-c 2 -e signed-integer -b 16", RingtoneFault::none},
        {"-c 1 -e a-law -b 8", RingtoneFault::none},
        {"-c 2 -e mu-law -b 8", RingtoneFault::none},
        {"-c 1 -e signed-integer -b 24", RingtoneFault::unsupportedFormat},
        {"-c 1 -e unsigned-integer -b 8", RingtoneFault::unsupportedFormat},
        {"-c 1 -e floating-point -b 32", RingtoneFault::unsupportedFormat},
        {"-c 6 -e signed-integer -b 16", RingtoneFault::unsupportedFormat},
    };
    int n = 0;
    for (const auto& c : cases) {
        const fs::path path = dir_ / ("sox-" + std::to_string(n++) + ".wav");
        // -n gives no input file, so the output is 0.2 s of a 440 Hz sine at 8000 Hz in the format
        // under test. -D turns off dithering and -R asks for repeatable output. The path is
        // single-quoted for the shell.
        const std::string command = std::string("sox -D -R -n -r 8000 ") + c.format + " '" + path.string() +
                                    "' synth 0.2 sine 440 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        EXPECT_EQ(inspectRingtoneFile(path), c.fault) << c.format;
    }
}

TEST_F(RingtoneFile, PathsThatAreNoFile) {
    // An empty path, an absent file and an absent parent folder are all missing. A folder is
    // notAFile.
    EXPECT_EQ(inspectRingtoneFile(""), RingtoneFault::missing);
    EXPECT_EQ(inspectRingtoneFile(dir_ / "absent.wav"), RingtoneFault::missing);
    EXPECT_EQ(inspectRingtoneFile(dir_ / "absent" / "ring.wav"), RingtoneFault::missing);
    EXPECT_EQ(inspectRingtoneFile(dir_), RingtoneFault::notAFile);

    const fs::path wav = write("ring.wav", wave(fmt(1, 1, 16) + data()));
    fs::create_symlink(wav, dir_ / "link.wav");
    // Symlinks are followed: one to a good file passes, and a dangling one reports missing.
    EXPECT_EQ(inspectRingtoneFile(dir_ / "link.wav"), RingtoneFault::none);
    fs::create_symlink(dir_ / "gone.wav", dir_ / "dangling.wav");
    EXPECT_EQ(inspectRingtoneFile(dir_ / "dangling.wav"), RingtoneFault::missing);
    ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
    // A FIFO is reported as notAFile.
    EXPECT_EQ(inspectRingtoneFile(dir_ / "fifo"), RingtoneFault::notAFile);
}

TEST_F(RingtoneFile, UnreadableFile) {
    const fs::path wav = write("locked.wav", wave(fmt(1, 1, 16) + data()));
    fs::permissions(wav, fs::perms::none);
    // A user such as root can still open a file with no permissions, and then the unreadable fault
    // cannot be produced, so the test is skipped.
    if (std::ifstream(wav).is_open()) GTEST_SKIP() << "this user reads every file";
    EXPECT_EQ(inspectRingtoneFile(wav), RingtoneFault::unreadable);
}

TEST(Ringtones, ShippedFilesArePlayableWaves) {
    // KELVANE_SOURCE_DIR must name the source tree, whose core/sounds folder holds the shipped
    // files.
    const char* root = std::getenv("KELVANE_SOURCE_DIR");
    ASSERT_NE(root, nullptr);
    const fs::path sounds = fs::path(root) / "core" / "sounds";
    for (const auto& ringtone : bundledRingtones()) {
        const fs::path file = sounds / ringtone.file;
        SCOPED_TRACE(file.string());
        ASSERT_TRUE(fs::is_regular_file(file));
        EXPECT_EQ(inspectRingtoneFile(file), RingtoneFault::none);
        EXPECT_LT(fs::file_size(file), 256u * 1024u);

        const std::string quoted = "'" + file.string() + "'";
        // Each shipped file must be a 16-bit signed PCM mono WAV lasting 1 to 5 seconds. If soxi
        // cannot run, atof reads the error line as 0, and the duration check fails.
        EXPECT_EQ(firstLineOf("soxi -t " + quoted + " 2>&1"), "wav");
        EXPECT_EQ(firstLineOf("soxi -e " + quoted + " 2>&1"), "Signed Integer PCM");
        EXPECT_EQ(firstLineOf("soxi -b " + quoted + " 2>&1"), "16");
        EXPECT_EQ(firstLineOf("soxi -c " + quoted + " 2>&1"), "1");
        const double seconds = std::atof(firstLineOf("soxi -D " + quoted + " 2>&1").c_str());
        EXPECT_GE(seconds, 1.0);
        EXPECT_LE(seconds, 5.0);
    }
}

// A program finds them where the build tree (and an installation) puts them beside its folder.
TEST(Ringtones, ShippedFilesLieBesideTheProgram) {
    // The sounds folder is the executable's folder, then ../share/kelvane/sounds, normalised
    // lexically.
    const fs::path sounds = shippedSoundsDirectory();
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds, (*executableDirectory() / ".." / "share" / "kelvane" / "sounds").lexically_normal());
    for (const auto& ringtone : bundledRingtones()) {
        SCOPED_TRACE(ringtone.file);
        EXPECT_EQ(inspectRingtoneFile(sounds / ringtone.file), RingtoneFault::none);
    }
}
