/*
 * Checks base64Of against short fixed inputs and against the text the openssl command-line tool
 * prints for the same bytes. opensslBase64 writes the bytes to a temporary file named after the
 * process id, runs the tool on it through a pipe, collects the output and removes the file. The
 * byte-table test compares base64Of with that output for several lengths.
 */
#include "kelvane/http/providers/base64.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace kelvane::http {
namespace {

// Lengths 0 to 6 give each remainder modulo three twice, so the "==" padding, the "=" padding and
// the unpadded form each appear.
TEST(Base64Of, TheVectorsOfRfc4648) {
    EXPECT_EQ(base64Of(""), "");
    EXPECT_EQ(base64Of("f"), "Zg==");
    EXPECT_EQ(base64Of("fo"), "Zm8=");
    EXPECT_EQ(base64Of("foo"), "Zm9v");
    EXPECT_EQ(base64Of("foob"), "Zm9vYg==");
    EXPECT_EQ(base64Of("fooba"), "Zm9vYmE=");
    EXPECT_EQ(base64Of("foobar"), "Zm9vYmFy");
}

// What `openssl base64 -A` makes of the bytes: one line, no line break.
std::string opensslBase64(const std::string& bytes) {
    const auto file = std::filesystem::temp_directory_path() / ("kelvane-base64-" + std::to_string(::getpid()));
    std::ofstream(file, std::ios::binary) << bytes;
    std::string text;
    // If the pipe cannot be opened, text stays empty and is returned that way.
    if (FILE* pipe = ::popen(("openssl base64 -A -in '" + file.string() + "'").c_str(), "r")) {
        char buffer[4096];
        std::size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, got);
        ::pclose(pipe);
    }
    std::filesystem::remove(file);
    return text;
}

TEST(Base64Of, EveryByteValueAsOpenSslEncodesIt) {
    std::string bytes;
    // Holds every byte value once, including those above 127, which are negative where char is
    // signed.
    for (int value = 0; value < 256; ++value) bytes += static_cast<char>(value);
    // Whole, and ending with one and two bytes over a multiple of three.
    for (const std::size_t length : {std::size_t{256}, std::size_t{255}, std::size_t{254}}) {
        SCOPED_TRACE(length);
        const std::string prefix = bytes.substr(0, length);
        const std::string expected = opensslBase64(prefix);
        // Non-empty input always encodes to non-empty text, so an empty answer means the tool gave
        // nothing, and the test stops instead of comparing against it.
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(base64Of(prefix), expected);
    }
    // Descending order puts different neighbouring bytes into each three-byte group than the
    // ascending run does.
    std::string reversed(bytes.rbegin(), bytes.rend());
    EXPECT_EQ(base64Of(reversed), opensslBase64(reversed));
}

}  // namespace
}  // namespace kelvane::http
