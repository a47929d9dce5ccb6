#pragma once

#include <string_view>

namespace kelvane::plugins::processing {

// The owner and schema version under which the plugin declares its tables to the store.
inline constexpr std::string_view kCollectionOwner = "processing";
inline constexpr int kCollectionVersion = 2;

// The plugin's tables: prompt templates, artifacts with their full-text index and its triggers (filled again
// from `artifacts` each time the text runs), code suggestions, automations and their runs, the usage ledger,
// and seven indexes; every statement repeatable. The text lives as long as the program.
std::string_view collectionsDdl();

}  // namespace kelvane::plugins::processing
