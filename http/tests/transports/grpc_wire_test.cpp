/*
 * Unit tests for the gRPC message framing in grpcwire. framed and frame write a one-byte
 * compression flag and a four-byte big-endian length before each body. take removes every whole
 * message from the front of a buffer and leaves a partial one for more bytes. It stops at a
 * compressed or oversized prefix and sets a matching flag.
 */
#include "kelvane/http/transports/grpc_wire.h"

#include <gtest/gtest.h>

namespace wire = kelvane::http::grpcwire;

namespace {

using Messages = std::vector<std::string>;

TEST(GrpcWire, FramesWithFlagAndBigEndianLength) {
    // An empty message is nothing but its 5-byte prefix of zeros.
    EXPECT_EQ(wire::framed(""), std::string("\0\0\0\0\0", 5));
    EXPECT_EQ(wire::framed("abc"), std::string("\0\0\0\0\3abc", 8));
    std::string out = "x";
    wire::frame(out, std::string(258, 'q'));
    // 258 is 0x0102, so after the kept x come flag 0 and the length bytes 0, 0, 1, 2.
    EXPECT_EQ(out.substr(0, 6), std::string("x\0\0\0\1\2", 6));
    EXPECT_EQ(out.size(), 1u + 5 + 258);
}

TEST(GrpcWire, TakesWholeMessagesAndKeepsTheRest) {
    // Joined: three in one chunk, one of them empty.
    std::string buffer = wire::framed("one") + wire::framed("") + wire::framed("three");
    auto taken = wire::take(buffer);
    EXPECT_EQ(taken.messages, (Messages{"one", "", "three"}));
    EXPECT_TRUE(buffer.empty());
    EXPECT_FALSE(taken.compressed);

    // Split: a prefix cut short, then a body cut short, then the rest.
    const std::string whole = wire::framed("hello world") + wire::framed("next");
    // 3 bytes are fewer than the 5-byte prefix, so nothing is taken and nothing is removed.
    buffer = whole.substr(0, 3);
    EXPECT_TRUE(wire::take(buffer).messages.empty());
    EXPECT_EQ(buffer.size(), 3u);
    // Now 10 bytes: the prefix plus 5 of the 11 body bytes of hello world, which is still not a
    // whole message.
    buffer += whole.substr(3, 7);
    EXPECT_TRUE(wire::take(buffer).messages.empty());
    buffer += whole.substr(10);
    EXPECT_EQ(wire::take(buffer).messages, (Messages{"hello world", "next"}));
    EXPECT_TRUE(buffer.empty());
}

TEST(GrpcWire, StopsAtACompressedOrOversizedMessage) {
    std::string compressed = wire::framed("kept");
    compressed += std::string("\1\0\0\0\1z", 6) + wire::framed("after");
    std::string buffer = compressed;
    auto taken = wire::take(buffer);
    EXPECT_EQ(taken.messages, (Messages{"kept"}));
    EXPECT_TRUE(taken.compressed);
    // framed("kept") is 9 bytes, so the buffer keeps everything from the compressed prefix on,
    // including the later message.
    EXPECT_EQ(buffer, compressed.substr(9));

    // The length alone decides: the body need not have arrived.
    buffer = wire::framed("kept") + std::string("\0\0\x40\0\1", 5);
    taken = wire::take(buffer);
    EXPECT_EQ(taken.messages, (Messages{"kept"}));
    EXPECT_TRUE(taken.tooLarge);
    // Only the oversized prefix remains in the buffer.
    EXPECT_EQ(buffer.size(), 5u);

    buffer = std::string("\0\0\x40\0\0", 5);  // exactly the limit is taken in
    taken = wire::take(buffer);
    EXPECT_FALSE(taken.tooLarge);
    EXPECT_TRUE(taken.messages.empty());
}

}  // namespace
