#include "kelvane/media/mp3_encoder.h"

#include <lame/lame.h>
#include <sys/file.h>

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "kelvane/core/runtime/files.h"

namespace kelvane::media {

using core::EncoderStatus;

namespace {
// LAME's documented worst cases: 1.25 bytes per sample and 7200 bytes besides.
constexpr std::size_t kFlushBytes = 7200;
constexpr std::size_t kMostSamplesPerCall = 1 << 16;
}  // namespace

struct Mp3Encoder::Codec {
    lame_global_flags* lame = nullptr;
    std::FILE* file = nullptr;

    Codec() = default;
    Codec(const Codec&) = delete;
    Codec& operator=(const Codec&) = delete;
    ~Codec() {
        if (lame != nullptr) lame_close(lame);
        if (file != nullptr) std::fclose(file);
    }
};

Mp3Encoder::Mp3Encoder() = default;
Mp3Encoder::~Mp3Encoder() = default;

EncoderStatus Mp3Encoder::open(const std::filesystem::path& file, const core::EncoderSettings& settings) {
    if ((settings.channels != 1 && settings.channels != 2) || settings.sampleRate == 0) return EncoderStatus::failed;

    const auto folder = file.parent_path();
    if (!folder.empty() && !core::makeOwnerOnlyDirectories(folder).ok) return EncoderStatus::unwritable;

    auto codec = std::make_unique<Codec>();
    // Read and write: LAME reads the first frame back when it writes its tag.
    core::OpenedFile opened = core::openOwnerOnly(file, core::OwnerOnlyOpen::readWrite);
    if (!opened.file.valid()) return EncoderStatus::unwritable;
    codec->file = ::fdopen(opened.file.fd(), "w+b");
    if (codec->file == nullptr) return EncoderStatus::unwritable;
    opened.file.release();  // the stream closes it now
    // Held until the file is closed or the process ends, however it ends: the recordings library of
    // another run leaves a locked file alone, and settles one a killed run left behind.
    static_cast<void>(::flock(::fileno(codec->file), LOCK_EX | LOCK_NB));

    codec->lame = lame_init();
    if (codec->lame == nullptr) return EncoderStatus::failed;
    const auto rate = static_cast<int>(settings.sampleRate);
    const auto channels = static_cast<int>(settings.channels);
    lame_set_in_samplerate(codec->lame, rate);
    lame_set_out_samplerate(codec->lame, rate);
    lame_set_num_channels(codec->lame, channels);
    lame_set_mode(codec->lame, channels == 1 ? MONO : DUAL_CHANNEL);
    lame_set_VBR(codec->lame, vbr_abr);
    lame_set_VBR_mean_bitrate_kbps(codec->lame, settings.kbpsPerChannel * channels);
    lame_set_quality(codec->lame, 3);
    if (lame_init_params(codec->lame) < 0) return EncoderStatus::failed;

    codec_ = std::move(codec);
    path_ = file;
    bytes_ = 0;
    finished_ = false;
    return EncoderStatus::ok;
}

EncoderStatus Mp3Encoder::write(std::span<const std::int16_t> first, std::span<const std::int16_t> second) {
    if (!codec_ || finished_) return EncoderStatus::failed;
    if (first.empty()) return EncoderStatus::ok;

    const std::size_t n = first.size();
    if (second.size() < n) {
        if (silence_.size() < n) silence_.resize(n, 0);
        second = std::span<const std::int16_t>(silence_.data(), n);
    }
    // Long blocks go to LAME in pieces, which keeps the buffer small and the counts inside an int;
    // LAME's output does not depend on how its input is cut.
    for (std::size_t done = 0; done < n; done += kMostSamplesPerCall) {
        const std::size_t count = std::min(n - done, kMostSamplesPerCall);
        output_.resize(count * 5 / 4 + kFlushBytes);
        const int produced =
            lame_encode_buffer(codec_->lame, first.data() + done, second.data() + done, static_cast<int>(count),
                               output_.data(), static_cast<int>(output_.size()));
        if (const auto status = put(produced); status != EncoderStatus::ok) return status;
    }
    return EncoderStatus::ok;
}

EncoderStatus Mp3Encoder::put(int produced) {
    if (produced < 0) return EncoderStatus::failed;
    if (produced == 0) return EncoderStatus::ok;
    const auto size = static_cast<std::size_t>(produced);
    if (std::fwrite(output_.data(), 1, size, codec_->file) != size) return EncoderStatus::unwritable;
    bytes_ += size;
    return EncoderStatus::ok;
}

EncoderStatus Mp3Encoder::finish() {
    if (!codec_) return EncoderStatus::failed;
    if (finished_) return EncoderStatus::ok;
    finished_ = true;

    output_.resize(kFlushBytes);
    EncoderStatus outcome =
        put(lame_encode_flush(codec_->lame, output_.data(), static_cast<int>(output_.size())));

    if (std::fflush(codec_->file) != 0)
        outcome = EncoderStatus::unwritable;
    else
        lame_mp3_tags_fid(codec_->lame, codec_->file);

    const bool closed = std::fclose(codec_->file) == 0;
    codec_->file = nullptr;

    std::error_code error;
    const auto size = std::filesystem::file_size(path_, error);
    if (!error) bytes_ = size;

    if (outcome == EncoderStatus::ok && !closed) return EncoderStatus::unwritable;
    return outcome;
}

}  // namespace kelvane::media
