#include "sound_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "kelvane/core/recording/recording_library.h"

namespace kelvane::plugins::webui {
namespace {

// At most this much is read for one slice; the server asks again for the rest.
constexpr std::uint64_t kLargestSlice = 256 * 1024;

std::optional<std::filesystem::path> resolved(const std::filesystem::path& path) {
    std::error_code error;
    const auto whole = std::filesystem::absolute(path, error);
    if (error) return std::nullopt;
    auto real = std::filesystem::weakly_canonical(whole, error);
    if (error) return std::nullopt;
    return real;
}

// Whether `inner` lies below `outer`, element by element; `outer` itself does not count.
bool liesBelow(const std::filesystem::path& inner, const std::filesystem::path& outer) {
    auto in = inner.begin();
    for (auto out = outer.begin(); out != outer.end(); ++out, ++in) {
        // A trailing separator of the directory reads as an empty last element.
        if (out->empty() && std::next(out) == outer.end()) break;
        if (in == inner.end() || *in != *out) return false;
    }
    return in != inner.end();
}

// Opened without blocking and judged by what was opened, so a FIFO put in its place never holds up a
// request thread.
int openRegular(const std::filesystem::path& file, std::uint64_t* size) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return -1;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return -1;
    }
    if (size != nullptr) *size = status.st_size > 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
    return fd;
}

}  // namespace

std::optional<std::filesystem::path> soundFileIn(const std::filesystem::path& directory,
                                                 std::string_view stored) {
    const std::filesystem::path named = core::libraryFilePath(directory, stored);
    if (named.empty()) return std::nullopt;
    const auto root = resolved(directory);
    const auto file = resolved(named);
    if (!root || !file || !liesBelow(*file, *root)) return std::nullopt;
    return file;
}

std::string_view soundTypeOf(std::string_view format) {
    if (format == "mp3") return "audio/mpeg";
    if (format == "wav") return "audio/wav";
    if (format == "ogg" || format == "opus") return "audio/ogg";
    if (format == "m4a" || format == "aac") return "audio/mp4";
    if (format == "flac") return "audio/flac";
    return "application/octet-stream";
}

std::optional<std::uint64_t> soundSize(const std::filesystem::path& file) {
    std::uint64_t size = 0;
    const int fd = openRegular(file, &size);
    if (fd < 0) return std::nullopt;
    ::close(fd);
    return size;
}

core::ApiBodySlice soundSlices(std::filesystem::path file) {
    return [file = std::move(file)](std::uint64_t offset, std::uint64_t length, std::string& out) {
        out.clear();
        const int fd = openRegular(file, nullptr);
        if (fd < 0) return false;
        out.resize(static_cast<std::size_t>(std::min(length, kLargestSlice)));
        std::size_t got = 0;
        while (got < out.size()) {
            const ssize_t read =
                ::pread(fd, out.data() + got, out.size() - got, static_cast<off_t>(offset + got));
            if (read > 0) {
                got += static_cast<std::size_t>(read);
            } else if (read == 0 || errno != EINTR) {
                break;
            }
        }
        ::close(fd);
        out.resize(got);
        return got > 0;
    };
}

}  // namespace kelvane::plugins::webui
