/*
 * Tests the WAV reader's two entry points, decodeWav and inspectWav, on files built byte by byte
 * and on files written by the sox command-line tool. The put helpers write little-endian fields,
 * and fmtChunk, chunk and riff put together a RIFF file whose chunks go in the order given, so a
 * test can misplace, cut or pad them at will. wavReaderDecoded writes the bytes to t.wav in the
 * test's folder, overwriting the previous case, and decodes that file. The cases cover each
 * encoding sox writes, each refused header, the conversion to 16-bit samples at the extremes,
 * chunk skipping, the extensible fmt form and a data size larger than the file.
 */
#include "kelvane/media/wav_reader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "media_samples.h"

namespace kelvane::media {
namespace {

using Bytes = std::vector<unsigned char>;

// Writes the low 16 bits, low byte first: 0x1234 gives 0x34 then 0x12, and the casts drop any
// higher bits.
void put16(Bytes& out, std::uint32_t v) {
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

// Low half first, so 40 becomes the bytes 40, 0, 0, 0.
void put32(Bytes& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Copies the characters without the terminating zero, so "fmt " adds exactly four bytes.
void putText(Bytes& out, const char* text) {
    out.insert(out.end(), text, text + std::strlen(text));
}

// A 16-byte fmt body whose byte rate and block alignment come from the other fields, with whole
// bytes per sample rounded up: mono 8000 Hz 16-bit gives a block of 2 and a byte rate of 16000,
// and 12 bits also counts as 2 bytes.
Bytes fmtChunk(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
    Bytes out;
    putText(out, "fmt ");
    put32(out, 16);
    put16(out, format);
    put16(out, channels);
    put32(out, rate);
    put32(out, rate * channels * ((bits + 7u) / 8u));
    put16(out, channels * ((bits + 7u) / 8u));
    put16(out, bits);
    return out;
}

// The declared size is written as given and may differ from the content, so headers can lie.
// Odd-sized content gets one zero pad byte, as RIFF requires, and the declared size does not count
// it.
Bytes chunk(const char* id, const Bytes& content, std::uint32_t declared) {
    Bytes out;
    putText(out, id);
    put32(out, declared);
    out.insert(out.end(), content.begin(), content.end());
    if (content.size() % 2 == 1) out.push_back(0);
    return out;
}

Bytes chunk(const char* id, const Bytes& content) {
    return chunk(id, content, static_cast<std::uint32_t>(content.size()));
}

// Chunks are copied end to end in the given order, and no fmt or data is added, so tests can leave
// them out or reorder them.
Bytes riff(const std::vector<Bytes>& chunks) {
    Bytes out;
    putText(out, "RIFF");
    put32(out, 0);  // ignored by readers
    putText(out, "WAVE");
    for (const auto& c : chunks) out.insert(out.end(), c.begin(), c.end());
    return out;
}

// One mono 8000 Hz file: fmt, then a data chunk holding `data` as the frames.
Bytes plainWav(std::uint16_t format, std::uint16_t bits, const Bytes& data) {
    return riff({fmtChunk(format, 1, 8000, bits), chunk("data", data)});
}

struct Read {
    DecoderStatus status;
    std::vector<std::int16_t> samples;
    WavInfo info;
};

// Each call overwrites t.wav, so all cases of a loop share one file. The status and vectors
// returned are what decodeWav left.
Read wavReaderDecoded(const TestFolder& folder, const Bytes& bytes) {
    testing::writeBytes(folder / "t.wav", bytes);
    Read read;
    read.status = decodeWav(folder / "t.wav", read.samples, read.info);
    return read;
}

// sox writes each encoding (the wide ones in the extensible form); sox's own 16-bit reading, without
// dither, is the reference.
TEST(WavReader, ReadsEveryEncodingSoxWrites) {
    TestFolder folder;
    const auto source = folder / "source.wav";
    // Half a second of stereo at 8000 Hz, so every encoding must yield 4000 frames and 8000
    // interleaved samples.
    commandOutput("sox -n -r 8000 -c 2 -b 16 " + testing::quoted(source) +
                  " synth 0.5 sine 300 sine 440 vol 0.8 2>/dev/null");
    ASSERT_TRUE(std::filesystem::exists(source));
    for (const std::string encoding :
         {"-b 8 -e unsigned-integer", "-b 16 -e signed-integer", "-b 24 -e signed-integer", "-b 32 -e signed-integer",
          "-b 32 -e floating-point", "-b 64 -e floating-point", "-b 8 -e a-law", "-b 8 -e u-law"}) {
        SCOPED_TRACE(encoding);
        const auto file = folder / "encoded.wav";
        const auto raw = folder / "reference.raw";
        commandOutput("sox " + testing::quoted(source) + " " + encoding + " " + testing::quoted(file));
        // -D turns off sox's dither, so the reference is a plain 16-bit conversion that the reader
        // must match exactly.
        commandOutput("sox -D " + testing::quoted(file) + " -t raw -e signed-integer -b 16 -L " +
                      testing::quoted(raw));
        const auto rawBytes = testing::readBytes(raw);
        std::vector<std::int16_t> reference(rawBytes.size() / 2);
        std::memcpy(reference.data(), rawBytes.data(), reference.size() * 2);
        ASSERT_EQ(reference.size(), 8000u);

        std::vector<std::int16_t> samples;
        WavInfo info;
        ASSERT_EQ(decodeWav(file, samples, info), DecoderStatus::ok);
        EXPECT_EQ(info.sampleRate, 8000u);
        EXPECT_EQ(info.channels, 2u);
        EXPECT_EQ(info.frames, 4000u);
        ASSERT_EQ(samples.size(), reference.size());
        // testing::farApart must find no sample where the reader and sox differ.
        EXPECT_EQ(testing::farApart(samples, reference), 0u);

        WavInfo inspected;
        // The header-only entry point must report the same frame count.
        ASSERT_EQ(inspectWav(file, inspected), DecoderStatus::ok);
        EXPECT_EQ(inspected.frames, 4000u);
    }
}

TEST(WavReader, RefusesWhatItDoesNotRead) {
    TestFolder folder;
    const Bytes two{0, 0, 0, 0};
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // A fmt chunk that declares and holds 14 bytes of ones, two short of the 16 the reader needs.
    Bytes shortFmt;
    putText(shortFmt, "fmt ");
    put32(shortFmt, 14);
    shortFmt.resize(shortFmt.size() + 14, 1);
    Bytes notWave = plainWav(1, 16, two);
    // The first 30 bytes are the 12-byte RIFF header and 18 of the 24-byte fmt chunk, so the file
    // ends inside fmt. This copy is taken before the next line, so it still reads WAVE.
    const Bytes cut(notWave.begin(), notWave.begin() + 30);
    // Bytes 8 to 11 hold the form type. Replacing WAVE leaves a file that is otherwise valid.
    std::memcpy(notWave.data() + 8, "AVI ", 4);
    // Each case breaks one rule the reader keeps: fmt before data, both present, fmt at least 16
    // bytes, a WAVE form, a supported format and width, at least one channel, a nonzero rate and
    // one whole frame. One byte of 16-bit data is half a frame, and its pad byte is not counted.
    const Case cases[] = {
        {"data before fmt", riff({chunk("data", two), fmtChunk(1, 1, 8000, 16)})},
        {"no fmt at all", riff({chunk("data", two)})},
        {"no data", riff({fmtChunk(1, 1, 8000, 16)})},
        {"fmt under 16 bytes", riff({shortFmt, chunk("data", two)})},
        {"not WAVE", notWave},
        {"12-bit PCM", plainWav(1, 12, two)},
        {"16-bit float", plainWav(3, 16, two)},
        {"16-bit A-law", plainWav(6, 16, two)},
        {"ADPCM", plainWav(2, 4, two)},
        {"no channels", riff({fmtChunk(1, 0, 8000, 16), chunk("data", two)})},
        {"rate 0", riff({fmtChunk(1, 1, 0, 16), chunk("data", two)})},
        {"no frames", plainWav(1, 16, {})},
        {"half a frame", plainWav(1, 16, {7})},
        {"cut inside the header", cut},
        {"empty", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = wavReaderDecoded(folder, c.bytes);
        EXPECT_EQ(read.status, DecoderStatus::malformed);
        // A refusal leaves no samples behind, and inspectWav must refuse the same file and report
        // zero frames.
        EXPECT_TRUE(read.samples.empty());
        WavInfo info;
        EXPECT_EQ(inspectWav(folder / "t.wav", info), DecoderStatus::malformed);
        EXPECT_EQ(info.frames, 0u);
    }
    std::vector<std::int16_t> samples;
    WavInfo info;
    // Both entry points report a file that does not exist apart from a malformed one.
    EXPECT_EQ(decodeWav(folder / "none.wav", samples, info), DecoderStatus::missing);
    EXPECT_EQ(inspectWav(folder / "none.wav", info), DecoderStatus::missing);
}

TEST(WavReader, ConvertsSamplesAtTheEdges) {
    TestFolder folder;
    // Stores each float's IEEE bit pattern little-endian, which is how 32-bit float WAV data is
    // laid out.
    auto floats = [](std::initializer_list<float> values) {
        Bytes out;
        for (float v : values) {
            std::uint32_t bits;
            std::memcpy(&bits, &v, 4);
            put32(out, bits);
        }
        return out;
    };
    struct Case {
        const char* what;
        Bytes bytes;
        std::vector<std::int16_t> expected;
    };
    // 8-bit data is unsigned around 128 and shifted up by 8, so 255 gives 127 × 256 = 32512. At 24
    // and 32 bits the two most significant bytes are kept: FF FF 7F is 0x7FFFFF, kept as 0x7FFF =
    // 32767, and FF 34 12 keeps 0x1234. Floats beyond ±1 clamp, 0.5 becomes 16384 and NaN becomes
    // 0.
    const Case cases[] = {
        {"8-bit", plainWav(1, 8, {0, 128, 255}), {-32768, 0, 32512}},
        {"24-bit keeps the top two bytes",
         plainWav(1, 24, {0xFF, 0xFF, 0x7F, 0x00, 0x00, 0x80, 0xFF, 0x34, 0x12}),
         {32767, -32768, 0x1234}},
        {"32-bit keeps the top two bytes", plainWav(1, 32, {0xFF, 0xFF, 0x34, 0x12}), {0x1234}},
        {"float clamps and rounds halves away",
         plainWav(3, 32, floats({1.5f, -1.5f, 0.5f, -0.5f, std::nanf("")})),
         {32767, -32768, 16384, -16384, 0}},
        {"mu-law", plainWav(7, 8, {0x00, 0x80, 0xFF, 0x7F}), {-32124, 32124, 0, 0}},
        {"A-law", plainWav(6, 8, {0xD5, 0x55, 0xAA, 0x2A}), {8, -8, 32256, -32256}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = wavReaderDecoded(folder, c.bytes);
        ASSERT_EQ(read.status, DecoderStatus::ok);
        EXPECT_EQ(read.samples, c.expected);
    }
}

TEST(WavReader, SkipsOddChunksAndReadsTheExtensibleForm) {
    TestFolder folder;
    // An odd-sized chunk before "fmt " and its pad byte.
    auto read = wavReaderDecoded(folder, riff({chunk("LIST", {1, 2, 3}), fmtChunk(1, 1, 8000, 16), chunk("data", {1, 0, 2, 0})}));
    ASSERT_EQ(read.status, DecoderStatus::ok);
    // The three-byte LIST chunk and its pad byte are passed over, so the data bytes 1,0,2,0 read
    // as the samples 1 and 2.
    EXPECT_EQ(read.samples, (std::vector<std::int16_t>{1, 2}));

    // fmtChunk gives 24 bytes. Byte 4 is the low byte of the size field, so writing 40 there sets
    // the size to 40. The body then holds the 16 basic bytes, a 2-byte extension size of 22, 2
    // bytes of valid bits, a 4-byte channel mask and a 16-byte sub-format: 2 bytes of format code
    // plus 14 of padding.
    Bytes extensible = fmtChunk(0xFFFE, 1, 8000, 16);
    extensible[4] = 40;  // chunk size
    put16(extensible, 22);
    put16(extensible, 16);
    put32(extensible, 4);
    put16(extensible, 1);  // the sub-format: integer PCM
    extensible.resize(extensible.size() + 14, 0);
    read = wavReaderDecoded(folder, riff({extensible, chunk("data", {3, 0})}));
    ASSERT_EQ(read.status, DecoderStatus::ok);
    EXPECT_EQ(read.samples, (std::vector<std::int16_t>{3}));
}

// Only the frames present count, however much the header declares.
TEST(WavReader, DataSizeRunningPastTheEndOfTheFile) {
    TestFolder folder;
    Bytes audio;
    // 50 samples of 2 bytes make 100 bytes, which is 25 whole frames with two channels.
    for (int i = 0; i < 50; ++i) put16(audio, i);
    // Both declared sizes run far past the 100 data bytes, and the second is the largest value a
    // 32-bit field holds.
    for (const std::uint32_t declared : {std::uint32_t{1000}, std::uint32_t{0xFFFFFFFF}}) {
        SCOPED_TRACE(declared);
        // This riff call holds only fmt, and the data chunk with its false size is added by hand.
        Bytes bytes = riff({fmtChunk(1, 2, 8000, 16)});
        const auto data = chunk("data", audio, declared);
        bytes.insert(bytes.end(), data.begin(), data.end());
        bytes.push_back(0);  // half a frame at the end
        testing::writeBytes(folder / "t.wav", bytes);

        WavInfo info;
        ASSERT_EQ(inspectWav(folder / "t.wav", info), DecoderStatus::ok);
        // The one extra byte is not a whole frame, so only the 25 frames present count.
        EXPECT_EQ(info.frames, 25u);
        std::vector<std::int16_t> samples;
        ASSERT_EQ(decodeWav(folder / "t.wav", samples, info), DecoderStatus::ok);
        EXPECT_EQ(info.frames, 25u);
        ASSERT_EQ(samples.size(), 50u);
        EXPECT_EQ(samples[49], 49);
        // This bound bites for the largest declared size: a buffer sized from it would far exceed
        // 4096 samples.
        EXPECT_LT(samples.capacity(), 4096u);
    }
}

}  // namespace
}  // namespace kelvane::media
