/*
 * Tests prepareAsrAudio against ten-second 16 kHz MP3 recordings with two channels and with one.
 * An input not marked for preparation goes back as it is. Otherwise a piece is cut by start,
 * length and channel into a uniquely named WAV or MP3 file in the scratch folder. The tests check
 * the error sentences and that failures leave no file. They also check that standard tools read
 * back the expected rate, channels and length, that the samples match a plain decode, and that a
 * write cut short by a size limit removes its file.
 */
#include "kelvane/media/asr_preparation.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "kelvane/core/runtime/text.h"
#include "kelvane/media/mp3_decoder.h"
#include "kelvane/media/wav_reader.h"
#include "media_samples.h"

namespace kelvane::media {
namespace {

using namespace std::chrono_literals;
using namespace testing;

constexpr std::uint32_t kRate = 16000;

// Ten seconds of a two-channel and of a one-channel recording, and the scratch folder beside them.
class AsrPreparation : public ::testing::Test {
protected:
    void SetUp() override {
        writeMp3(stereo, kRate, 2, kRate * 10);
        writeMp3(mono, kRate, 1, kRate * 10);
    }

    // Every input made here asks for preparation; with the 0 ms defaults the piece is the whole
    // recording, as the plain stereo case below expects.
    static core::AsrInput piece(const std::filesystem::path& file, std::string format = "audio/mpeg",
                                std::optional<std::uint32_t> channel = std::nullopt,
                                std::chrono::milliseconds from = 0ms, std::chrono::milliseconds length = 0ms) {
        core::AsrInput input;
        input.path = file;
        input.format = std::move(format);
        input.channel = channel;
        input.from = from;
        input.length = length;
        input.prepare = true;
        return input;
    }

    std::size_t scratchFiles() const {
        std::error_code error;
        // A folder that was never made holds no files.
        if (!std::filesystem::is_directory(scratch, error)) return 0;
        return std::size_t(std::distance(std::filesystem::directory_iterator(scratch), {}));
    }

    TestFolder folder;
    std::filesystem::path stereo = folder / "call.mp3";
    std::filesystem::path mono = folder / "mono.mp3";
    std::filesystem::path scratch = folder / "scratch";
};

TEST_F(AsrPreparation, WithoutAPieceAskedForTheRecordingGoesAsItIs) {
    core::AsrInput input;
    input.path = folder / "not-there.mp3";
    // The path comes back untouched even though the file does not exist, and no scratch folder is
    // made.
    EXPECT_EQ(prepareAsrAudio(input, scratch), (core::PreparedAudio{input.path, false, ""}));
    EXPECT_FALSE(std::filesystem::exists(scratch));
}

TEST_F(AsrPreparation, FailuresAreSentencesAndLeaveNothingBehind) {
    writeText(folder / "notes.mp3", "not audio at all");
    // A plain file sits where the scratch folder's parent should be, so creating the folder fails.
    writeText(folder / "file", "");
    {
        Mp3Encoder encoder;
        // An MP3 finished without any samples, which opens but holds no audio.
        ASSERT_EQ(encoder.open(folder / "empty.mp3", {kRate, 1, 32}), core::EncoderStatus::ok);
        ASSERT_EQ(encoder.finish(), core::EncoderStatus::ok);
    }
    struct Case {
        core::AsrInput input;
        std::filesystem::path directory;
        std::string error;
    };
    // Channels count from 0, so channel 1 is out of range on mono and channel 2 on stereo; a start
    // at 10 s is the very end of a 10 s recording.
    const Case cases[] = {
        {piece({}), scratch, "there is no file to send"},
        {piece(folder / "not-there.mp3"), scratch, "the recording would not open: missing"},
        {piece(folder / "notes.mp3"), scratch, "the recording would not open: malformed"},
        {piece(folder / "empty.mp3"), scratch, "the recording holds no audio"},
        {piece(mono, "audio/wav", 1u), scratch, "the recording does not have the channel this request wants"},
        {piece(stereo, "audio/wav", 2u), scratch, "the recording does not have the channel this request wants"},
        {piece(stereo, "audio/wav", 0u, 10'000ms), scratch,
         "there is no audio in the part of the recording this request wants"},
        {piece(stereo, "audio/mpeg", std::nullopt, 20'000ms, 1000ms), scratch,
         "there is no audio in the part of the recording this request wants"},
        {piece(stereo), folder / "file" / "scratch",
         "nowhere to write the audio: could not create the folder " + (folder / "file" / "scratch").string() +
             ": not a directory"},
    };
    for (const auto& c : cases) {
        const auto prepared = prepareAsrAudio(c.input, c.directory);
        EXPECT_EQ(prepared, (core::PreparedAudio{{}, false, c.error})) << c.input.path;
    }
    // No case left a file behind, not even those that got as far as the scratch folder.
    EXPECT_EQ(scratchFiles(), 0u);
}

TEST_F(AsrPreparation, PiecesReadBackByStandardTools) {
    struct Case {
        core::AsrInput input;
        std::string extension;
        std::uint32_t channels;
        std::uint64_t frames;
    };
    // A start plus length past the end is cut to the end, so 8 s plus 5 s leaves 2 s. audio/WAV
    // and audio/ogg both give MP3 here, and a start of -5 ms still yields 1.5 s.
    const Case cases[] = {
        {piece(stereo, "audio/wav", std::nullopt, 2000ms, 3000ms), ".wav", 2, 3 * kRate},
        {piece(stereo, "audio/wav", 1u, 2000ms, 3000ms), ".wav", 1, 3 * kRate},
        {piece(stereo), ".mp3", 2, 10 * kRate},
        {piece(stereo, "audio/mpeg", 0u, 8000ms, 5000ms), ".mp3", 1, 2 * kRate},  // runs past the end
        {piece(mono, "audio/ogg", std::nullopt, 1000ms, 2000ms), ".mp3", 1, 2 * kRate},
        {piece(mono, "audio/WAV", std::nullopt, -5ms, 1500ms), ".mp3", 1, kRate * 3 / 2},
    };
    std::set<std::filesystem::path> made;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input.format + " " + std::to_string(c.frames));
        const auto prepared = makeAsrPreparer(scratch)(c.input);
        ASSERT_EQ(prepared.error, "");
        EXPECT_TRUE(prepared.temporary);
        EXPECT_EQ(prepared.path.parent_path(), scratch);
        const std::string name = prepared.path.filename().string();
        EXPECT_EQ(name.substr(0, 4), "asr-");
        // Names are asr- followed by a 36-character UUID, and each case gets a new one.
        EXPECT_TRUE(core::isUuid(name.substr(4, 36))) << name;
        EXPECT_EQ(prepared.path.extension(), c.extension);
        EXPECT_TRUE(made.insert(prepared.path).second);

        auto wav = prepared.path;
        if (c.extension == ".wav") {
            // Example: 3 s of stereo is 44 + 2 × 2 × 48000 = 192044 bytes.
            EXPECT_EQ(std::filesystem::file_size(wav), 44 + 2 * c.channels * c.frames);
        } else {
            // 32 kbit/s per channel on average.
            const double seconds = double(c.frames) / kRate;
            // 32 kbit/s is 4000 bytes a second per channel, and the size may be off by a quarter.
            EXPECT_NEAR(double(std::filesystem::file_size(prepared.path)), 4000 * seconds * c.channels,
                        1000 * seconds * c.channels);
            wav = folder / "decoded.wav";
            // MP3 pieces are decoded to WAV by mpg123, so soxi reads both formats the same way.
            commandOutput("mpg123 -q -w " + quoted(wav) + " " + quoted(prepared.path));
        }
        EXPECT_EQ(commandOutput("soxi -r " + quoted(wav)), std::to_string(kRate));
        EXPECT_EQ(commandOutput("soxi -c " + quoted(wav)), std::to_string(c.channels));
        EXPECT_EQ(commandOutput("soxi -s " + quoted(wav)), std::to_string(c.frames));
    }
}

TEST_F(AsrPreparation, APieceHoldsExactlyTheSamplesOfItsStretch) {
    std::vector<std::int16_t> all, far, piece2, piece1;
    Mp3Info info;
    ASSERT_EQ(decodeMp3(stereo, all, info), DecoderStatus::ok);
    ASSERT_EQ(decodeMp3Channel(stereo, 1, far, info), DecoderStatus::ok);
    WavInfo wav;
    const auto both = prepareAsrAudio(piece(stereo, "audio/wav", std::nullopt, 2000ms, 3000ms), scratch);
    ASSERT_EQ(decodeWav(both.path, piece2, wav), DecoderStatus::ok);
    // Interleaved stereo has two samples per frame, so 2 s starts at sample 2 × 2 × 16000.
    EXPECT_TRUE(std::equal(piece2.begin(), piece2.end(), all.begin() + 2 * 2 * kRate, all.begin() + 2 * 5 * kRate));
    const auto one = prepareAsrAudio(piece(stereo, "audio/wav", 1u, 2000ms, 3000ms), scratch);
    ASSERT_EQ(decodeWav(one.path, piece1, wav), DecoderStatus::ok);
    EXPECT_TRUE(std::equal(piece1.begin(), piece1.end(), far.begin() + 2 * kRate, far.begin() + 5 * kRate));
    // The two-channel piece holds twice the samples of the one-channel piece over the same
    // stretch.
    EXPECT_EQ(piece2.size(), 2 * piece1.size());
}

// Files may grow no further than `bytes` while it lives; writing past that fails instead of killing.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // Only the soft limit is lowered, and the hard limit stays as it was.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit lowered = previous_;
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // Restores the limit before the handler, the reverse of the constructor's order.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int);
};

TEST_F(AsrPreparation, APieceThatFailsPartWayIsRemoved) {
    for (const char* format : {"audio/wav", "audio/mpeg"}) {
        core::PreparedAudio prepared;
        {
            FileSizeLimit limit(4096);
            // Ten seconds in either format exceed 4096 bytes, so writing fails part way.
            prepared = prepareAsrAudio(piece(stereo, format), scratch);
        }
        EXPECT_EQ(prepared.error, "the audio could not be written") << format;
        EXPECT_TRUE(prepared.path.empty());
        // The scratch folder made for the piece stays; only the file is removed.
        EXPECT_TRUE(std::filesystem::is_directory(scratch));
        EXPECT_EQ(scratchFiles(), 0u) << format;
    }
}

}  // namespace
}  // namespace kelvane::media
