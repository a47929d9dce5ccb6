#pragma once

// File helpers of the recordings library. Stored paths come from the database, so every one is
// checked before it names a file.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "kelvane/core/recording/recording.h"
#include "kelvane/core/recording/recording_library.h"

namespace kelvane::core::library_files {

// The stored text as a path under the recordings directory: relative, with no ".." part.
std::optional<std::filesystem::path> safeRelative(std::string_view stored);

bool hasAudio(const RecordingLibrary::FileFacts& facts);

// Takes the length, rate and channels as the facts give them, even 0.
void describe(Recording& recording, const RecordingLibrary::FileFacts& facts);

// The size of the file, 0 when it cannot be read.
std::uint64_t sizeOf(const std::filesystem::path& file);

// True while a writer holds the file: the encoder locks the file it writes (flock), and the system lets
// the lock go when the writer's process ends, however it ends. So a recording another program is still
// making tells itself apart from one a killed run left behind.
bool beingWritten(const std::filesystem::path& file);

// True when the first twelve bytes are a RIFF/WAVE header.
bool looksLikeWave(const std::filesystem::path& file);

// True when `inner` is `outer` or lies below it; both already resolved.
bool liesWithin(const std::filesystem::path& inner, const std::filesystem::path& outer);

// True when the path's folder, resolved as far as it exists, lies within the resolved directory; for
// messages only, never to allow a deletion.
bool pointsWithin(const std::filesystem::path& path, const std::filesystem::path& directory);

}  // namespace kelvane::core::library_files
