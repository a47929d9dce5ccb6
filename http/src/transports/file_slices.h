#pragma once

#include <httplib.h>

#include <cstdint>
#include <fstream>

namespace kelvane::http {

// The longest slice of a file handed to the connection at once.
inline constexpr std::uint64_t kFileSlice = 65536;

// Writes up to 64 KiB of the open file from `offset`, never past `size`; false when nothing came.
inline bool sendFileSlice(std::ifstream& in, std::uint64_t offset, std::uint64_t size,
                          httplib::DataSink& sink) {
    if (offset >= size) return false;
    char buffer[kFileSlice];
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(buffer, static_cast<std::streamsize>(std::min(size - offset, kFileSlice)));
    const auto got = in.gcount();
    if (got <= 0) return false;
    sink.write(buffer, static_cast<std::size_t>(got));
    return true;
}

}  // namespace kelvane::http
