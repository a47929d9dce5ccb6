/*
 * File checks for the recordings library. They test whether a stored path stays relative and free
 * of "..", whether a writer still locks a file, whether the file begins with a RIFF/WAVE header,
 * how big it is, and whether a path resolves inside a directory. Each reports failure as false,
 * empty or 0 rather than throwing.
 */
#include "library_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <fstream>

#include "kelvane/core/runtime/paths.h"

namespace kelvane::core::library_files {

std::optional<std::filesystem::path> safeRelative(std::string_view stored) {
    if (stored.empty()) return std::nullopt;
    std::filesystem::path path = fromUtf8(stored);
    if (path.has_root_path()) return std::nullopt;
    for (const auto& part : path)
        if (part == "..") return std::nullopt;
    return path;
}

bool hasAudio(const RecordingLibrary::FileFacts& facts) {
    return facts.readable && facts.durationMs > 0;
}

void describe(Recording& recording, const RecordingLibrary::FileFacts& facts) {
    recording.duration_ms = static_cast<std::int64_t>(facts.durationMs);
    recording.sample_rate = facts.sampleRate;
    recording.channels = facts.channels;
}

std::uint64_t sizeOf(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    return error ? 0 : static_cast<std::uint64_t>(size);
}

bool beingWritten(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    // Only EWOULDBLOCK counts as held, which is what a non-blocking shared lock reports when
    // another holder keeps an exclusive lock. Any other failure reads as not held.
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);  // lets go of the shared lock when it was taken
    return held;
}

bool looksLikeWave(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<char, 12> head{};
    // A file shorter than twelve bytes fails the read and is not taken for a wave.
    if (!in.read(head.data(), head.size())) return false;
    const std::string_view text(head.data(), head.size());
    return text.substr(0, 4) == "RIFF" && text.substr(8, 4) == "WAVE";
}

bool liesWithin(const std::filesystem::path& inner, const std::filesystem::path& outer) {
    auto a = inner.begin();
    auto b = outer.begin();
    for (; b != outer.end(); ++a, ++b) {
        // A trailing separator of the outer path shows as an empty last part.
        if (b->empty() && std::next(b) == outer.end()) return true;
        // Outer's parts are walked alongside inner's, so /a/b lies within /a but /ab does not.
        if (a == inner.end() || *a != *b) return false;
    }
    return true;
}

bool pointsWithin(const std::filesystem::path& path, const std::filesystem::path& directory) {
    auto resolved = [](const std::filesystem::path& p, std::error_code& error) {
        const auto whole = std::filesystem::absolute(p, error);
        // weakly_canonical resolves the part that exists and keeps the rest as written.
        return error ? whole : std::filesystem::weakly_canonical(whole, error);
    };
    std::error_code error;
    const auto folder = resolved(path.parent_path(), error);
    if (error) return false;
    const auto root = resolved(directory, error);
    return !error && liesWithin(folder, root);
}

}  // namespace kelvane::core::library_files
