// What the media library writes under the usual umask 022: every file its owner's alone (0600) and
// every folder it makes 0700 from the start, while the folder it was given keeps its mode.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <utility>

#include "kelvane/media/asr_preparation.h"
#include "kelvane/media/sound_files.h"
#include "kelvane/media/wav_writer.h"
#include "kelvane/media/waveform.h"
#include "media_samples.h"

namespace kelvane::media {
namespace {

constexpr std::uint32_t kPrivateFilesRate = 16000;

// Builds an input that asks for preparation in the given format; the test passes "audio/wav" and
// "audio/mpeg" so that one prepared file of each kind is checked.
core::AsrInput pieceOf(const std::filesystem::path& file, std::string format) {
    core::AsrInput input;
    input.path = file;
    input.format = std::move(format);
    input.prepare = true;
    return input;
}

TEST(PrivateFiles, RecordingsStemsImportsWaveformsAndPreparedAudioAreOwnerOnly) {
    TestFolder folder;
    const auto wav = folder / "call.wav";
    {
        // The stream sits in its own scope so the WAV is flushed and closed before convertToMp3
        // reads it.
        std::ofstream out(wav, std::ios::binary);
        ASSERT_TRUE(writeWav(out, kPrivateFilesRate, 1, testing::chord(kPrivateFilesRate, kPrivateFilesRate)));
    }
    const auto library = folder / "library";
    // The library folder is made before the umask changes and set to 0755 explicitly, so the
    // expected "755" shows that writing inside it leaves its own mode alone.
    std::filesystem::create_directory(library);
    ::chmod(library.c_str(), 0755);

    // Under umask 022, default creation would give files 0644 and folders 0755, so any 600 or 700
    // below must come from explicit modes; the old umask is restored before the asserts so a
    // failing ASSERT cannot leave it changed.
    const mode_t old = ::umask(022);
    // None of the nested folders exist yet, so their expected 700 is set when this first write
    // creates them.
    testing::writeMp3(library / "2024/05/06/call.mp3", kPrivateFilesRate, 2, kPrivateFilesRate);
    testing::writeMp3(library / "2024/05/06/call/far.mp3", kPrivateFilesRate, 1, kPrivateFilesRate);  // a stem in its own folder
    const bool converted = convertToMp3(wav, library / "2024/05/06/imported.mp3");
    Waveform waveform;
    const bool drawn = waveformFor(library / "2024/05/06/call.mp3", waveform);
    const auto asWav =
        prepareAsrAudio(pieceOf(library / "2024/05/06/call.mp3", "audio/wav"), folder / "scratch/asr");
    const auto asMp3 =
        prepareAsrAudio(pieceOf(library / "2024/05/06/call.mp3", "audio/mpeg"), folder / "scratch/asr");
    ::umask(old);
    ASSERT_TRUE(converted);
    ASSERT_TRUE(drawn);
    ASSERT_EQ(asWav.error, "");
    ASSERT_EQ(asMp3.error, "");

    const std::pair<std::filesystem::path, const char*> modes[] = {
        {library, "755"},
        {library / "2024", "700"},
        {library / "2024/05/06", "700"},
        {library / "2024/05/06/call.mp3", "600"},
        {library / "2024/05/06/call", "700"},
        {library / "2024/05/06/call/far.mp3", "600"},
        {library / "2024/05/06/imported.mp3", "600"},
        {waveformCacheFor(library / "2024/05/06/call.mp3"), "600"},
        {folder / "scratch", "700"},
        {folder / "scratch/asr", "700"},
        {asWav.path, "600"},
        {asMp3.path, "600"},
    };
    // Streaming the path names which entry failed.
    for (const auto& [path, mode] : modes) EXPECT_EQ(modeByStatTool(path), mode) << path;
}

}  // namespace
}  // namespace kelvane::media
