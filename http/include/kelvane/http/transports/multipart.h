#pragma once

#include <httplib.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "kelvane/core/services/http_records.h"

namespace kelvane::http {

// One stretch of a multipart body: text held in memory, or a whole file read as it goes out.
struct Piece {
    std::string text;
    std::filesystem::path file;  // empty for a text piece
    std::uint64_t size = 0;      // the text's length, or the file's size when the body was planned
};

// A multipart/form-data body planned ahead, so its length is known before sending.
struct Multipart {
    std::vector<Piece> pieces;
    std::uint64_t size = 0;   // Content-Length
    std::string contentType;  // "multipart/form-data; boundary=" and the boundary
};

// Text parts first, in their order, then the file parts, then the closing line, under a fresh random
// boundary. A file that cannot be read counts as empty. Names and file names carry '"', CR and LF as
// %22, %0D and %0A; content types are cleaned like header values.
Multipart multipartOf(const std::vector<core::HttpPart>& parts);

// Streams the body: each call writes the rest of one text piece, or up to 64 KiB of one file, from the
// offset; the length asked for is not used. Refuses once `abandoned` says true, and when a file does not
// open or ends early.
httplib::ContentProvider providerFor(Multipart body, std::function<bool()> abandoned);

}  // namespace kelvane::http
