#include "kelvane/media/mp3_decoder.h"

#include <fcntl.h>
#include <mpg123.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>

namespace kelvane::media {

namespace {

// Before 1.27 the library had to be set up once per process; since then this is a no-op.
void initialiseLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
}

// Whole 16-bit samples at any rate MPEG audio has, in one or two channels as the stream has them.
void setUp(mpg123_handle* handle) {
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0.0);
    mpg123_format_none(handle);
    const long* rates = nullptr;
    std::size_t count = 0;
    mpg123_rates(&rates, &count);
    for (std::size_t i = 0; i < count; ++i)
        mpg123_format(handle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
}

// A FIFO or a device would block or never end; only regular files are decoded.
int openRegularFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return -1;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// MP3 never holds more than this many samples per byte of file (48 at its lowest bit rates).
constexpr std::uint64_t kMostSamplesPerByte = 64;

bool plausible(off_t frames, int channels, int fd) {
    struct stat status {};
    return frames >= 0 && ::fstat(fd, &status) == 0 &&
           static_cast<std::uint64_t>(frames) * static_cast<std::uint64_t>(channels) <=
               static_cast<std::uint64_t>(status.st_size) * kMostSamplesPerByte;
}

}  // namespace

struct Mp3Decoder::Reader {
    mpg123_handle* handle = nullptr;
    int fd = -1;
    bool open = false;
    bool pastEnd = false;

    Reader() {
        initialiseLibrary();
        handle = mpg123_new(nullptr, nullptr);
        if (handle != nullptr) setUp(handle);
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader() {
        shut();
        if (handle != nullptr) mpg123_delete(handle);
    }

    void shut() {
        if (open) mpg123_close(handle);
        if (fd >= 0) ::close(fd);
        fd = -1;
        open = false;
        pastEnd = false;
    }
};

Mp3Decoder::Mp3Decoder() : reader_(std::make_unique<Reader>()) {}
Mp3Decoder::~Mp3Decoder() = default;

bool Mp3Decoder::isOpen() const {
    return reader_->open;
}

void Mp3Decoder::close() {
    reader_->shut();
    info_ = {};
}

DecoderStatus Mp3Decoder::open(const std::filesystem::path& file) {
    close();
    Reader& reader = *reader_;
    if (reader.handle == nullptr) return DecoderStatus::failed;

    reader.fd = openRegularFile(file);
    if (reader.fd < 0) return std::filesystem::exists(file) ? DecoderStatus::malformed : DecoderStatus::missing;
    if (mpg123_open_fd(reader.handle, reader.fd) != MPG123_OK) {
        reader.shut();
        return DecoderStatus::malformed;
    }
    reader.open = true;

    // Reads up to the first frame, and with it LAME's tag when there is one.
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_getformat(reader.handle, &rate, &channels, &encoding) != MPG123_OK || rate <= 0 || channels <= 0) {
        close();
        return DecoderStatus::malformed;
    }
    // LAME's tag gives the exact length. Without it the length is a guess from the first frame's
    // size, and a tag may lie; then the stream is read through once to count it (which makes
    // seeking exact as well).
    long encoderDelay = -1;
    const bool tagged =
        mpg123_getstate(reader.handle, MPG123_ENC_DELAY, &encoderDelay, nullptr) == MPG123_OK && encoderDelay >= 0;
    off_t length = mpg123_length(reader.handle);
    if (!tagged || !plausible(length, channels, reader.fd)) {
        if (mpg123_scan(reader.handle) != MPG123_OK) {
            close();
            return DecoderStatus::malformed;
        }
        length = mpg123_length(reader.handle);
    }
    info_.sampleRate = static_cast<std::uint32_t>(rate);
    info_.channels = static_cast<std::uint32_t>(channels);
    info_.frames = length > 0 ? static_cast<std::uint64_t>(length) : 0;
    return DecoderStatus::ok;
}

std::uint64_t Mp3Decoder::read(std::span<std::int16_t> samples) {
    Reader& reader = *reader_;
    if (!reader.open || reader.pastEnd || samples.empty()) return 0;

    auto* out = reinterpret_cast<unsigned char*>(samples.data());
    const std::size_t wanted = samples.size() * sizeof(std::int16_t);
    std::size_t got = 0;
    int idle = 0;
    while (got < wanted) {
        std::size_t done = 0;
        const int result = mpg123_read(reader.handle, out + got, wanted - got, &done);
        got += done;
        if (result == MPG123_NEW_FORMAT) continue;
        if (result != MPG123_OK) break;  // the end, or a stream that cannot go on
        // The library answers OK with nothing only while it skips; never spin on it.
        idle = done == 0 ? idle + 1 : 0;
        if (idle > 16) break;
    }
    return got / sizeof(std::int16_t);
}

DecoderStatus Mp3Decoder::seek(std::uint64_t frame) {
    Reader& reader = *reader_;
    if (!reader.open) return DecoderStatus::failed;
    if (frame >= info_.frames) {
        reader.pastEnd = true;
        return DecoderStatus::ok;
    }
    if (mpg123_seek(reader.handle, static_cast<off_t>(frame), SEEK_SET) < 0) return DecoderStatus::failed;
    reader.pastEnd = false;
    return DecoderStatus::ok;
}

DecoderStatus decodeMp3(const std::filesystem::path& file, std::vector<std::int16_t>& samples, Mp3Info& info) {
    samples.clear();
    info = {};
    Mp3Decoder decoder;
    if (const auto status = decoder.open(file); status != DecoderStatus::ok) return status;
    const Mp3Info& stream = decoder.info();

    // Room for the length the stream tells, which open has checked against the file's size.
    samples.reserve(std::uint64_t{stream.channels} * stream.frames);
    std::vector<std::int16_t> chunk(std::size_t{1} << 16);
    while (const auto read = decoder.read(chunk)) samples.insert(samples.end(), chunk.begin(), chunk.begin() + read);
    const std::uint64_t filled = samples.size();
    info = {stream.sampleRate, stream.channels, filled / stream.channels};
    return DecoderStatus::ok;
}

DecoderStatus decodeMp3Channel(const std::filesystem::path& file, unsigned channel, std::vector<std::int16_t>& samples,
                               Mp3Info& info) {
    samples.clear();
    std::vector<std::int16_t> all;
    if (const auto status = decodeMp3(file, all, info); status != DecoderStatus::ok) return status;
    if (channel >= info.channels) return DecoderStatus::failed;
    samples.reserve(info.frames);
    for (std::size_t i = channel; i < all.size(); i += info.channels) samples.push_back(all[i]);
    return DecoderStatus::ok;
}

}  // namespace kelvane::media
