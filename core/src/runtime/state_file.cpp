/*
 * Reads and writes the small JSON state files whole. write serialises the document, has
 * makeOwnerOnlyDirectories create the folder, then hands the text to replaceFile and logs at debug
 * level if that fails; readWhole and present only look.
 */
#include "state_file.h"

#include <fstream>
#include <iterator>

#include "kelvane/core/runtime/files.h"
#include "kelvane/core/runtime/logging.h"

namespace kelvane::core::state_file {

std::optional<std::string> readWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Only bad() is checked; an empty file gives an empty string, not nothing.
    if (in.bad()) return std::nullopt;
    return text;
}

bool present(const std::filesystem::path& file) {
    std::error_code ignored;
    // symlink_status does not follow links, so a link to nothing still counts. An error leaves a
    // status that exists reads as absent.
    return std::filesystem::exists(std::filesystem::symlink_status(file, ignored));
}

void write(const std::filesystem::path& file, const nlohmann::json& document, std::string_view source,
           std::string_view failure) {
    // error_handler_t::replace writes invalid UTF-8 in strings as U+FFFD instead of throwing, so a
    // bad byte cannot stop the write.
    const std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    makeOwnerOnlyDirectories(file.parent_path());
    if (!replaceFile(file, text).ok) Logger::instance().log(LogLevel::debug, source, failure);
}

}  // namespace kelvane::core::state_file
