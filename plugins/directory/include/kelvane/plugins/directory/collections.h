#pragma once

#include <string_view>

namespace kelvane::plugins::directory {

// The owner and schema version under which the plugin declares its tables to the store.
inline constexpr std::string_view kCollectionOwner = "directory";
inline constexpr int kCollectionVersion = 1;

// The plugin's tables: `contacts` and its two indexes; every statement repeatable. The text lives as long as
// the program.
std::string_view collectionsDdl();

}  // namespace kelvane::plugins::directory
