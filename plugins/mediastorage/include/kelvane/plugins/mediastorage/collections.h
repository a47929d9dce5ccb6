#pragma once

#include <string_view>

namespace kelvane::plugins::mediastorage {

// The owner and schema version under which the plugin declares its tables to the store.
inline constexpr std::string_view kCollectionOwner = "mediastorage";
inline constexpr int kCollectionVersion = 2;

// The plugin's tables: recordings, their calls, stems, access log, tags and red flags, nine indexes, and the
// substring indexes of the recordings' and their calls' names and numbers (filled again each time the text
// runs); every statement repeatable. The text lives as long as the program.
std::string_view collectionsDdl();

}  // namespace kelvane::plugins::mediastorage
