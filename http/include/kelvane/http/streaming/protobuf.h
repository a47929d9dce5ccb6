#pragma once

// A small codec of the Protocol Buffers wire format: writers that append fields to a string, and a reader
// that walks one message's fields without copying. It knows no schemas and no groups; nested messages are
// encoded into a string of their own first, and read by a new Reader over a field's bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvane::http::protobuf {

enum class Wire : std::uint8_t {
    varint = 0,
    fixed64 = 1,
    bytes = 2,  // length-delimited
    fixed32 = 5,
};

struct Field {
    std::uint32_t number = 0;
    Wire wire = Wire::varint;
    // A varint's value, or the little-endian bits of a fixed field (32-bit ones in the low half).
    std::uint64_t value = 0;
    // A length-delimited field's payload, inside the reader's buffer.
    std::string_view bytes;
};

void putVarint(std::string& out, std::uint64_t value);
void putKey(std::string& out, std::uint32_t number, Wire wire);
// Negative values take ten bytes: no zig-zag.
void putInt(std::string& out, std::uint32_t number, std::int64_t value);
// Widened with its sign, as enumerations and 32-bit integers are written.
void putEnum(std::string& out, std::uint32_t number, std::int32_t value);
void putBytes(std::string& out, std::uint32_t number, std::string_view bytes);
void putMessage(std::string& out, std::uint32_t number, const std::string& message);

// Walks one encoded message. The bytes are not owned: they must outlive the reader and every Field taken
// from it. Malformed input marks the reader broken for good; fields returned before that stay valid.
// It never descends into a field: nesting is read by callers that know the schema.
class Reader {
public:
    explicit Reader(std::string_view data) : data_(data) {}

    // The next field; nothing at the end of the message or once broken.
    std::optional<Field> next();
    bool done() const { return broken_ || position_ >= data_.size(); }
    bool broken() const { return broken_; }

private:
    bool varint(std::uint64_t& result);
    bool fixed(unsigned count, std::uint64_t& result);
    std::size_t left() const { return data_.size() - position_; }

    std::string_view data_;
    std::uint64_t position_ = 0;
    bool broken_ = false;
};

// The double whose IEEE 754 bits these are.
double asDouble(std::uint64_t bits);

}  // namespace kelvane::http::protobuf
