#pragma once

#include <string_view>

namespace kelvane::plugins::transcription {

// The owner and schema version under which the plugin declares its tables to the store.
inline constexpr std::string_view kCollectionOwner = "transcription";
inline constexpr int kCollectionVersion = 1;

// The plugin's tables: providers, jobs, transcripts and their segments with the segments' full-text index and
// its triggers, and four indexes; every statement repeatable. The text lives as long as the program.
std::string_view collectionsDdl();

}  // namespace kelvane::plugins::transcription
