/*
 * Checks the WAV files kept in the source tree's core/sounds directory. The directory must hold
 * exactly the listed set. Each file must be 16 kHz mono 16-bit signed PCM within its length range,
 * each key tone must carry its two grid frequencies, and each name must resolve beside the program
 * through shippedSoundPath. Format facts come from running soxi on each file and reading the first
 * line it prints. Tone checks parse the "data" chunk directly and measure power with the Goertzel
 * recurrence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "kelvane/core/audio/ringtones.h"
#include "kelvane/core/runtime/paths.h"

using namespace kelvane::core;
namespace fs = std::filesystem;

namespace {

// One shipped file, with the inclusive range of durations in seconds that the first test accepts
// for it.
struct Sound {
    const char* file;
    double shortest;  // seconds
    double longest;
};

// Every sound the programs ship, with the length that suits what it is for.
constexpr std::array<Sound, 24> kSounds = {{
    {"auto-answer.wav", 0.2, 1.0},      {"busy.wav", 2.0, 6.0},          {"disconnect.wav", 0.2, 1.5},
    {"dtmf-0.wav", 0.1, 0.3},           {"dtmf-1.wav", 0.1, 0.3},        {"dtmf-2.wav", 0.1, 0.3},
    {"dtmf-3.wav", 0.1, 0.3},           {"dtmf-4.wav", 0.1, 0.3},        {"dtmf-5.wav", 0.1, 0.3},
    {"dtmf-6.wav", 0.1, 0.3},           {"dtmf-7.wav", 0.1, 0.3},        {"dtmf-8.wav", 0.1, 0.3},
    {"dtmf-9.wav", 0.1, 0.3},           {"dtmf-hash.wav", 0.1, 0.3},     {"dtmf-star.wav", 0.1, 0.3},
    {"recording-notice.wav", 2.0, 8.0}, {"recording-tone.wav", 0.05, 0.5}, {"ring-bell.wav", 1.0, 5.0},
    {"ring-classic.wav", 1.0, 5.0},     {"ring-digital.wav", 1.0, 5.0},  {"ring-insistent.wav", 1.0, 5.0},
    {"ring-soft.wav", 1.0, 5.0},        {"ringback.wav", 2.0, 6.0},      {"test.wav", 1.0, 2.5},
}};

// With KELVANE_SOURCE_DIR unset this returns an empty path, which the first test asserts against;
// the key-tone test would then look for relative paths, read nothing and fail its sample-count
// assertion.
fs::path sourceSounds() {
    const char* root = std::getenv("KELVANE_SOURCE_DIR");
    return root ? fs::path(root) / "core" / "sounds" : fs::path();
}

// Runs the command through popen and keeps only the first line of its output, with trailing CR and
// LF removed, so "16000\n" becomes "16000". A failed popen or no output gives an empty string.
// fgets stops after 255 characters, so a longer line is cut there.
std::string shippedSoundsFirstLineOf(const std::string& command) {
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return {};
    std::array<char, 256> buffer{};
    std::string line;
    if (std::fgets(buffer.data(), int(buffer.size()), pipe)) line = buffer.data();
    ::pclose(pipe);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return line;
}

// Assembles four bytes at the offset as a little-endian value, most significant byte first: bytes
// 10 00 00 00 give 16. The caller must keep at + 4 within the string.
std::uint32_t shippedSoundsLe32(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + std::size_t(i)]);
    return v;
}

// The 16-bit samples of the file's "data" chunk.
std::vector<double> samplesOf(const fs::path& file) {
    // A missing or unreadable file leaves the string empty, so the chunk loop never runs and the
    // result is empty.
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Skips the 12-byte RIFF header, then walks chunks that each begin with a 4-byte id and a
    // 4-byte little-endian size; the loop needs a whole 8-byte chunk header to remain.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = shippedSoundsLe32(bytes, at + 4);
        if (bytes.compare(at, 4, "data") == 0) {
            std::vector<double> samples;
            // Stops at the declared chunk size or at the end of the file, whichever comes first,
            // so a truncated chunk yields fewer samples and an odd trailing byte is dropped.
            // Dividing by 32768 maps -32768 to -1.0 and 32767 to just under 1.0.
            for (std::size_t i = at + 8; i + 1 < at + 8 + size && i + 1 < bytes.size(); i += 2) {
                std::int16_t s = 0;
                std::memcpy(&s, bytes.data() + i, 2);
                samples.push_back(s / 32768.0);
            }
            return samples;
        }
        // Chunk bodies are padded to an even length, so an odd size skips one more byte: size 5
        // advances 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    // No "data" chunk gives no samples, which the caller's size assertion then rejects.
    return {};
}

// The power of one frequency in the samples (Goertzel).
double powerAt(const std::vector<double>& samples, double hz, double rate) {
    // The value returned below is proportional to the squared magnitude at hz, so it is only
    // meaningful compared with other frequencies over the same samples, as the key-tone test does.
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * hz / rate);
    double previous = 0, beforeThat = 0;
    for (double s : samples) {
        const double current = s + coefficient * previous - beforeThat;
        beforeThat = previous;
        previous = current;
    }
    return previous * previous + beforeThat * beforeThat - coefficient * previous * beforeThat;
}

}  // namespace

// Comparing whole sets catches both stray and missing files. Each soxi command sends stderr into
// the pipe, so an error message becomes the first line and fails the comparison. The path is
// single-quoted for the shell.
TEST(ShippedSounds, EveryOneIsSixteenKilohertzMonoPcmOfASensibleLength) {
    const fs::path sounds = sourceSounds();
    ASSERT_FALSE(sounds.empty());
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(sounds))
        if (entry.path().extension() == ".wav") found.insert(entry.path().filename().string());
    std::set<std::string> expected;
    for (const auto& sound : kSounds) expected.insert(sound.file);
    EXPECT_EQ(found, expected);

    for (const auto& sound : kSounds) {
        const fs::path file = sounds / sound.file;
        SCOPED_TRACE(file.string());
        ASSERT_TRUE(fs::is_regular_file(file));
        EXPECT_EQ(inspectRingtoneFile(file), RingtoneFault::none);
        const std::string quoted = "'" + file.string() + "'";
        EXPECT_EQ(shippedSoundsFirstLineOf("soxi -t " + quoted + " 2>&1"), "wav");
        EXPECT_EQ(shippedSoundsFirstLineOf("soxi -r " + quoted + " 2>&1"), "16000");
        EXPECT_EQ(shippedSoundsFirstLineOf("soxi -c " + quoted + " 2>&1"), "1");
        EXPECT_EQ(shippedSoundsFirstLineOf("soxi -b " + quoted + " 2>&1"), "16");
        EXPECT_EQ(shippedSoundsFirstLineOf("soxi -e " + quoted + " 2>&1"), "Signed Integer PCM");
        // atof of an error message or empty line gives 0, which is below every shortest bound and
        // so fails.
        const double seconds = std::atof(shippedSoundsFirstLineOf("soxi -D " + quoted + " 2>&1").c_str());
        EXPECT_GE(seconds, sound.shortest);
        EXPECT_LE(seconds, sound.longest);
    }
}

// Ranks the seven row and column frequencies by power in each key file. The two strongest must be
// that key's pair, and the weaker of the two must exceed twenty times the third.
TEST(ShippedSounds, EachKeyToneHoldsItsKeysTwoFrequencies) {
    struct Key {
        const char* name;
        double row;
        double column;
    };
    const std::array<Key, 12> keys = {{{"1", 697, 1209}, {"2", 697, 1336}, {"3", 697, 1477},
                                       {"4", 770, 1209}, {"5", 770, 1336}, {"6", 770, 1477},
                                       {"7", 852, 1209}, {"8", 852, 1336}, {"9", 852, 1477},
                                       {"star", 941, 1209}, {"0", 941, 1336}, {"hash", 941, 1477}}};
    const std::array<double, 7> frequencies = {697, 770, 852, 941, 1209, 1336, 1477};
    for (const auto& key : keys) {
        const fs::path file = sourceSounds() / ("dtmf-" + std::string(key.name) + ".wav");
        SCOPED_TRACE(file.string());
        const auto samples = samplesOf(file);
        ASSERT_GT(samples.size(), 1000u);
        std::vector<std::pair<double, double>> powers;
        for (double hz : frequencies) powers.emplace_back(powerAt(samples, hz, 16000), hz);
        // Pairs compare power first, so sorting through reverse iterators puts the strongest
        // frequency at index 0.
        std::sort(powers.rbegin(), powers.rend());
        // Sets are compared so that the order of row and column among the top two does not matter.
        EXPECT_EQ(std::set<double>({powers[0].second, powers[1].second}), std::set<double>({key.row, key.column}));
        // Well above the strongest other frequency of the grid.
        EXPECT_GT(powers[1].first, 20 * powers[2].first);
    }
}

// The build copies every sound to where the programs look, and the core names each by its file name.
TEST(ShippedSounds, NamedBesideTheProgram) {
    for (const auto& sound : kSounds) {
        SCOPED_TRACE(sound.file);
        // The path must be exactly the shipped directory joined with the name, and the file found
        // there must pass inspection, which only holds once the build has copied it.
        const fs::path file = shippedSoundPath(sound.file);
        EXPECT_EQ(file, shippedSoundsDirectory() / sound.file);
        EXPECT_EQ(inspectRingtoneFile(file), RingtoneFault::none);
    }
    // An empty name, an unlisted name, dot entries, a relative path leading out, and an absolute
    // path must all give an empty path.
    for (const char* name : {"", "absent.wav", ".", "..", "../sounds/busy.wav", "/etc/hostname"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(shippedSoundPath(name), fs::path());
    }
}
