/*
 * Tests the stateless helpers the streaming adapters share: turning a service address into a
 * WebSocket address, converting seconds or milliseconds to a duration that falls to zero when out
 * of range, picking the first non-empty string field from JSON, and base64 encoding. Base64 is
 * checked twice, against a table of padding cases and against the openssl command-line tool over
 * random inputs.
 */
#include "kelvane/http/streaming/streaming_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <unistd.h>

#include "kelvane/testkit/child_process.h"

namespace kelvane::http::streaming {
namespace {

using std::chrono::milliseconds;

// A view over the text's bytes with no copy; the text must outlive the span.
std::span<const std::uint8_t> streamingHelpersBytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// An address with no path gets the default path and a path of only slashes counts as none, while
// an address that has a path keeps it minus its trailing slash. http and https become ws and wss.
// An uppercase scheme is left as it is, and an empty address stays empty.
TEST(StreamingHelpers, AsSocketTurnsAnAddressIntoAWebSocketOne) {
    const struct Case {
        std::string address, expected;
    } cases[] = {
        {"https://api.example.com", "wss://api.example.com/v1/listen"},
        {"http://127.0.0.1:8080", "ws://127.0.0.1:8080/v1/listen"},
        {"https://api.example.com///", "wss://api.example.com/v1/listen"},
        {"https://api.example.com/own/path/", "wss://api.example.com/own/path"},
        {"ws://host", "ws://host/v1/listen"},
        {"wss://host/v2?x=1", "wss://host/v2?x=1"},
        {"HTTPS://host", "HTTPS://host/v1/listen"},  // the scheme is compared exactly
        {"host:9", "host:9/v1/listen"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(asSocket(c.address, "/v1/listen"), c.expected) << c.address;
}

// Conversion truncates toward zero: 0.0019 s is 1.9 ms and gives 1, and -1.0019 s gives -1001.
// NaN, infinities and results beyond the int64 range of milliseconds give 0; 9.2e15 s is 9.2e18 ms
// and fits, while 9.3e15 s does not.
TEST(StreamingHelpers, TimesAreTruncatedAndNeverOutOfRange) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct Case {
        double seconds;
        std::int64_t expected;
    } seconds[] = {{1.5, 1500}, {0.0019, 1}, {-1.0019, -1001}, {0, 0}, {nan, 0}, {inf, 0}, {-inf, 0},
                   {1e300, 0}, {-1e300, 0}, {9.2e15, 9200000000000000000}, {9.3e15, 0}};
    for (const auto& c : seconds) EXPECT_EQ(fromSeconds(c.seconds), milliseconds{c.expected}) << c.seconds;
    // Reuses Case, so its field named seconds holds milliseconds here. -2^63 is exactly
    // representable and maps to the int64 minimum, while +2^63 is one past the maximum and gives
    // 0.
    const struct Case ms[] = {{2.9, 2}, {-2.9, -2}, {1500, 1500}, {nan, 0}, {1e300, 0},
                              {-9223372036854775808.0, std::numeric_limits<std::int64_t>::min()},
                              {9223372036854775808.0, 0}};
    for (const auto& c : ms) EXPECT_EQ(fromMilliseconds(c.seconds), milliseconds{c.expected}) << c.seconds;
}

// Keys are tried in argument order, skipping empty strings and non-strings such as 7. If none
// qualifies, or the value is not an object, the result is empty.
TEST(StreamingHelpers, FirstStringTakesTheFirstNonEmptyString) {
    const auto value = nlohmann::json::parse(R"({"a":"","b":7,"c":"third","d":"fourth"})");
    EXPECT_EQ(firstString(value, "a", "b", "c"), "third");
    EXPECT_EQ(firstString(value, "d", "c"), "fourth");
    EXPECT_EQ(firstString(value, "a", "b"), "");
    EXPECT_EQ(firstString(value, "missing", "x", "y"), "");
    EXPECT_EQ(firstString(nlohmann::json::array({"c"}), "c", "d"), "");
}

// One input byte gives two characters and "==", two bytes give three and "=", and three give four
// with no padding.
TEST(StreamingHelpers, Base64FillsTheLastGroup) {
    const struct Case {
        std::string_view bytes, expected;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
                 {"\xff\xfe\xfd", "//79"}};
    for (const auto& c : cases) EXPECT_EQ(asBase64(streamingHelpersBytesOf(c.bytes)), c.expected) << c.bytes;
    // The prefix and suffix wrap the encoding; empty audio leaves only the two joined.
    EXPECT_EQ(base64Frame("<", streamingHelpersBytesOf("foo"), ">"), "<Zm9v>");
    EXPECT_EQ(base64Frame("<", {}, ">"), "<>");
    EXPECT_EQ(appendAudio(streamingHelpersBytesOf("fo")), R"({"type":"input_audio_buffer.append","audio":"Zm8="})");
}

// Every length from 0 to 64 and one audio block, against the openssl tool.
TEST(StreamingHelpers, Base64MatchesOpenssl) {
    // A fixed seed makes the random inputs the same on every run.
    std::mt19937 random(58);
    std::vector<std::vector<std::uint8_t>> inputs;
    for (std::size_t length = 0; length <= 64; ++length) {
        std::vector<std::uint8_t> bytes(length);
        for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
        inputs.push_back(std::move(bytes));
    }
    // A 640-byte input, the size of 320 sixteen-bit samples.
    inputs.emplace_back(640);
    for (auto& byte : inputs.back()) byte = static_cast<std::uint8_t>(random());

    // The process id in the folder name keeps runs in parallel from sharing files.
    const auto folder = std::filesystem::temp_directory_path() / ("kelvane-base64-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (const auto& bytes : inputs) {
        const auto in = folder / "in";
        const auto out = folder / "out";
        std::ofstream(in, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                  static_cast<std::streamsize>(bytes.size()));
        // Removing the old output first means a stale file from the previous length cannot match.
        std::filesystem::remove(out);
        // -A writes the whole encoding on one line with no line breaks, the form asBase64
        // produces.
        testkit::Peer tool({"openssl", "base64", "-A", "-in", in.string(), "-out", out.string()});
        int status = -1;
        ASSERT_TRUE(tool.waitForExit(10, &status));
        ASSERT_EQ(status, 0);
        std::ifstream read(out, std::ios::binary);
        const std::string expected{std::istreambuf_iterator<char>(read), std::istreambuf_iterator<char>()};
        EXPECT_EQ(asBase64(bytes), expected) << bytes.size() << " bytes";
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kelvane::http::streaming
