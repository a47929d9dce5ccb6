#pragma once

#include <string_view>

namespace kelvane::plugins::kelvane {

// The owner and schema version under which the telephone declares its tables to the store.
inline constexpr std::string_view kCollectionOwner = "kelvane";
inline constexpr int kCollectionVersion = 1;

// The telephone's tables: `calls` and its four indexes, every statement repeatable. The text lives as
// long as the program.
std::string_view collectionsDdl();

}  // namespace kelvane::plugins::kelvane
