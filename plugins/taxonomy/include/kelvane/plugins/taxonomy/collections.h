#pragma once

#include <string_view>

namespace kelvane::plugins::taxonomy {

// The owner and schema version under which the plugin declares its tables to the store.
inline constexpr std::string_view kCollectionOwner = "taxonomy";
inline constexpr int kCollectionVersion = 1;

// The plugin's tables: `taxonomy_entries` and its unique index of codes per kind; every statement repeatable.
// The text lives as long as the program.
std::string_view collectionsDdl();

}  // namespace kelvane::plugins::taxonomy
