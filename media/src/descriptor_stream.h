#pragma once

// An output stream straight onto an open file, for writers that take a std::ostream (the WAV writer)
// when the file must be opened owner-only first. Unbuffered: each write reaches the file at once.

#include <ostream>
#include <streambuf>
#include <string_view>

#include "kelvane/core/runtime/files.h"

namespace kelvane::media {

class DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(const core::FileHandle& file) : file_(file) {}

protected:
    std::streamsize xsputn(const char* bytes, std::streamsize count) override {
        return core::writeAll(file_, std::string_view(bytes, static_cast<std::size_t>(count))).ok ? count : 0;
    }
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        const char byte = traits_type::to_char_type(c);
        return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
    }

private:
    const core::FileHandle& file_;
};

}  // namespace kelvane::media
