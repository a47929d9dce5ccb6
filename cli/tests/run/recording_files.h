#pragma once

// The recordings a run leaves: the files on the disk as standard tools read them, and their rows.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "kelvane/core/recording/recording.h"
#include "kelvane/storage/engine/sqlite_store.h"
#include "tmux_pane.h"

namespace kelvane::cli::testing {

// What soxi says of the file: its duration in seconds, or a negative number when it cannot read it.
inline double soxiSeconds(const std::filesystem::path& file, const std::filesystem::path& scratch) {
    const ToolOutput said = runTool({"soxi", "-D", file.string()}, scratch);
    return said.ok ? std::atof(said.text.c_str()) : -1.0;
}

// The first MP3 under the folder, once there is one with something in it.
inline std::optional<std::filesystem::path> recordingUnder(const std::filesystem::path& folder) {
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->path().extension() == ".mp3" && it->is_regular_file(error) && it->file_size(error) > 0)
            return it->path();
    return std::nullopt;
}

// The recordings of the profile, newest first, read from its database file.
inline std::vector<core::Recording> recordingsIn(const std::filesystem::path& profile) {
    storage::SqliteStore store;
    std::vector<core::Recording> rows;
    if (store.open(storage::databaseFileIn(profile / "data")) == core::StoreStatus::ok)
        store.recordings(core::RecordingQuery{}, rows);
    return rows;
}

}  // namespace kelvane::cli::testing
