#pragma once

#include <string_view>

namespace kelvane::plugins::realtime {

// The owner and schema version under which the live prompter declares its table to the store.
inline constexpr std::string_view kCollectionOwner = "realtime";
inline constexpr int kCollectionVersion = 1;

// `realtime_sessions` and its two indexes, every statement repeatable. The text lives as long as the program.
std::string_view collectionsDdl();

}  // namespace kelvane::plugins::realtime
