/*
 * Checks the protobuf wire codec of kelvane::http::protobuf against fixed byte expectations and
 * against protoc itself. The writers append encoded keys and values to a caller's std::string.
 * Reader walks a byte view one field at a time with next(), giving nothing at the end or at the
 * first malformed field; after that broken() and done() stay true. The ProtocFolder tests are
 * skipped when protoc is absent. When it is present they run protoc in a scratch folder, so both
 * writing and reading are checked by an independent tool.
 */
#include "kelvane/http/streaming/protobuf.h"
#include "streaming/protoc_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace pb = kelvane::http::protobuf;

namespace {

// Each int is cast to char, so values from 128 to 255 go in as raw bytes.
std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}

// The largest 64-bit value as a varint: 64 bits need ten 7-bit groups, nine with the continuation
// bit set and a last one holding the top bit.
std::string tenByteMinusOne() { return std::string(9, '\xFF') + '\x01'; }

// Negative ints and enums are sign-extended to 64 bits, so -1 always takes the full ten bytes
// after its key. A field number of 16 needs a two-byte key, because the number shifted left by
// three no longer fits in seven bits.
TEST(ProtobufWrite, ByteTables) {
    struct Case {
        const char* what;
        std::string written;
        std::string expected;
    };
    // Runs a writer on an empty string and returns the result, so each case is compared without
    // leftovers from the others.
    auto with = [](auto fill) {
        std::string out;
        fill(out);
        return out;
    };
    const std::vector<Case> cases{
        {"varint 0", with([](std::string& o) { pb::putVarint(o, 0); }), bytes({0x00})},
        {"varint 300", with([](std::string& o) { pb::putVarint(o, 300); }), bytes({0xAC, 0x02})},
        {"varint max", with([](std::string& o) { pb::putVarint(o, std::numeric_limits<std::uint64_t>::max()); }),
         tenByteMinusOne()},
        {"key 2 bytes", with([](std::string& o) { pb::putKey(o, 2, pb::Wire::bytes); }), bytes({0x12})},
        {"key 5 varint", with([](std::string& o) { pb::putKey(o, 5, pb::Wire::varint); }), bytes({0x28})},
        {"key 16 varint", with([](std::string& o) { pb::putKey(o, 16, pb::Wire::varint); }), bytes({0x80, 0x01})},
        {"int -1", with([](std::string& o) { pb::putInt(o, 2, -1); }), bytes({0x10}) + tenByteMinusOne()},
        {"enum -1", with([](std::string& o) { pb::putEnum(o, 1, -1); }), bytes({0x08}) + tenByteMinusOne()},
        {"empty bytes", with([](std::string& o) { pb::putBytes(o, 1, ""); }), bytes({0x0A, 0x00})},
        {"message", with([](std::string& o) { pb::putMessage(o, 3, "ab"); }), bytes({0x1A, 0x02, 'a', 'b'})},
    };
    for (const auto& c : cases) EXPECT_EQ(c.written, c.expected) << c.what;
}

TEST(ProtobufRead, WellFormedFields) {
    // Empty input is a clean end, not a fault: the reader is done but not broken.
    pb::Reader empty("");
    EXPECT_FALSE(empty.next());
    EXPECT_TRUE(empty.done());
    EXPECT_FALSE(empty.broken());

    const std::string varint = bytes({0x08, 0x96, 0x01});
    pb::Reader reader(varint);
    const auto field = reader.next();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->number, 1u);
    EXPECT_EQ(field->wire, pb::Wire::varint);
    EXPECT_EQ(field->value, 150u);
    EXPECT_FALSE(reader.next());
    EXPECT_TRUE(reader.done());
    EXPECT_FALSE(reader.broken());

    // Fixed-width fields are stored little-endian, so the double's bits are appended low byte
    // first. A fixed32 field, a bytes field and a field numbered 0 follow.
    std::string fixed = bytes({0x29});
    const double pi = 3.25;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &pi, sizeof bits);
    for (int i = 0; i < 8; ++i) fixed.push_back(static_cast<char>(bits >> (8 * i)));
    fixed += bytes({0x3D, 0x01, 0x02, 0x03, 0x04, 0x42, 0x03, 'x', 'y', 'z', 0x00, 0x07});
    pb::Reader walk(fixed);
    auto f = walk.next();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->number, 5u);
    EXPECT_EQ(f->wire, pb::Wire::fixed64);
    // asDouble reinterprets the 64 bits. 3.25 is exact in binary, so exact equality is safe to
    // expect here.
    EXPECT_EQ(pb::asDouble(f->value), 3.25);
    f = walk.next();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->number, 7u);
    EXPECT_EQ(f->wire, pb::Wire::fixed32);
    EXPECT_EQ(f->value, 0x04030201u);
    f = walk.next();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->number, 8u);
    EXPECT_EQ(f->bytes, "xyz");
    // The field views the reader's input, so the input string must outlive every field taken from
    // it.
    EXPECT_EQ(f->bytes.data(), fixed.data() + 16);  // a view into the buffer, not a copy
    f = walk.next();
    ASSERT_TRUE(f);  // field number 0 is returned like any other
    EXPECT_EQ(f->number, 0u);
    EXPECT_EQ(f->value, 7u);
    EXPECT_FALSE(walk.next());
    EXPECT_FALSE(walk.broken());
}

// Every case must leave next() empty, with broken() and done() both true, and a second next()
// empty as well, so the fault is permanent. The group start and end wire types are refused just
// like the undefined types 6 and 7. A varint longer than ten bytes, and a length near 2^64, are
// refused rather than read.
TEST(ProtobufRead, MalformedInputBreaksTheReaderForGood) {
    const std::string hugeLength = bytes({0x0A}) + std::string(9, '\xFF') + '\x01' + "ab";
    const std::vector<std::pair<const char*, std::string>> cases{
        {"truncated varint", bytes({0x08, 0x96})},
        {"length past the end", bytes({0x12, 0x05, 0x61, 0x62})},
        {"length near 2^64", hugeLength},
        {"group start", bytes({0x0B})},
        {"group end", bytes({0x0C})},
        {"wire type 6", bytes({0x0E})},
        {"wire type 7", bytes({0x0F})},
        {"short fixed64", bytes({0x09, 1, 2, 3})},
        {"short fixed32", bytes({0x0D, 1, 2})},
        {"eleven-byte varint", bytes({0x08}) + std::string(10, '\x80') + '\x01'},
    };
    for (const auto& [what, input] : cases) {
        pb::Reader reader(input);
        EXPECT_FALSE(reader.next()) << what;
        EXPECT_TRUE(reader.broken()) << what;
        EXPECT_TRUE(reader.done()) << what;
        EXPECT_FALSE(reader.next()) << what;
    }

    // Fields before the fault stay valid.
    const std::string partly = bytes({0x08, 0x01, 0x12, 0x09, 'a'});
    // The first varint field is returned whole. The bytes field after it claims nine bytes where
    // only one remains, which breaks the reader, but the value already returned stays usable.
    pb::Reader reader(partly);
    const auto first = reader.next();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->value, 1u);
    EXPECT_FALSE(reader.next());
    EXPECT_TRUE(reader.broken());
}

// Tools from Debian's protobuf-compiler, for an outside opinion of the bytes.
class ProtobufProtoc : public kelvane::http::testing::ProtocFolder {};

// Writes a nested message, the enum -1 and a field with a two-byte key. protoc --decode_raw has no
// schema, so it prints the raw varint of -1 as the largest unsigned 64-bit number.
TEST_F(ProtobufProtoc, DecodeRawReadsWhatWeWrite) {
    std::string inner;
    pb::putInt(inner, 1, 16000);
    pb::putBytes(inner, 2, "ru-RU");
    std::string message;
    pb::putMessage(message, 1, inner);
    pb::putEnum(message, 3, -1);
    pb::putInt(message, 16, 300);
    writeFile("message.bin", message);
    ASSERT_EQ(run("protoc --decode_raw < message.bin > decoded.txt"), 0);
    EXPECT_EQ(readFile("decoded.txt"),
              "1 {\n  1: 16000\n  2: \"ru-RU\"\n}\n3: 18446744073709551615\n16: 300\n");
}

// protoc encodes the text form with a real schema. The reader must then recover an int64, a nested
// message, a double, a fixed32, a negative int32 and a repeated message.
TEST_F(ProtobufProtoc, ReadsAMessageProtocEncoded) {
    writeFile("probe.proto", R"(syntax = "proto3";
package probe;
message Inner { string text = 1; sint32 unused = 2; }
message Outer {
  int64 id = 1;
  Inner inner = 2;
  double ratio = 3;
  fixed32 tag = 4;
  int32 negative = 5;
  repeated Inner more = 6;
}
)");
    writeFile("outer.txt", "id: 1234567890123 inner { text: \"hello\" } ratio: 0.5 tag: 77 negative: -2 "
                           "more { text: \"a\" } more { text: \"b\" }\n");
    ASSERT_EQ(run("protoc --encode=probe.Outer probe.proto < outer.txt > outer.bin"), 0);
    const std::string encoded = readFile("outer.bin");

    std::int64_t id = 0, negative = 0;
    std::string innerText;
    double ratio = 0;
    std::uint64_t tag = 0;
    std::vector<std::string> more;
    pb::Reader reader(encoded);
    while (const auto field = reader.next()) {
        switch (field->number) {
        // Varint values come back as uint64, so signed fields are cast back.
        case 1: id = static_cast<std::int64_t>(field->value); break;
        case 2: {
            pb::Reader inner(field->bytes);
            while (const auto f = inner.next()) if (f->number == 1) innerText = std::string(f->bytes);
            EXPECT_FALSE(inner.broken());
            break;
        }
        case 3: ratio = pb::asDouble(field->value); break;
        case 4: tag = field->value; break;
        // protoc sign-extends a negative int32 to ten bytes, so the cast of the 64-bit value gives
        // -2 with no narrowing step.
        case 5: negative = static_cast<std::int64_t>(field->value); break;
        // A repeated message arrives as one field 6 per element, in order, each holding its own
        // nested message.
        case 6: {
            pb::Reader inner(field->bytes);
            if (const auto f = inner.next()) more.emplace_back(f->bytes);
            break;
        }
        // Any other field number fails the test, which catches a misread key.
        default: ADD_FAILURE() << "unexpected field " << field->number;
        }
    }
    EXPECT_FALSE(reader.broken());
    EXPECT_EQ(id, 1234567890123);
    EXPECT_EQ(innerText, "hello");
    EXPECT_EQ(ratio, 0.5);
    EXPECT_EQ(tag, 77u);
    EXPECT_EQ(negative, -2);
    EXPECT_EQ(more, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
