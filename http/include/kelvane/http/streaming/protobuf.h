#pragma once

// A small codec of the Protocol Buffers wire format: writers that append fields to a string, and a reader
// that walks one message's fields without copying. It knows no schemas and no groups; nested messages are
// encoded into a string of their own first, and read by a new Reader over a field's bytes.

#include <bit>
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

// The coder is inline: it runs once per field of every audio message. Bytes go in one at a time:
// a short append costs more than the handful of pushes a varint takes.

inline void putVarint(std::string& out, std::uint64_t value) {
    while (value >= 128) {
        out.push_back(static_cast<char>(value | 128));
        value >>= 7;
    }
    out.push_back(static_cast<char>(value));
}

inline void putKey(std::string& out, std::uint32_t number, Wire wire) {
    putVarint(out, (static_cast<std::uint64_t>(number) << 3) | static_cast<std::uint64_t>(wire));
}

// Negative values take ten bytes: no zig-zag.
inline void putInt(std::string& out, std::uint32_t number, std::int64_t value) {
    putKey(out, number, Wire::varint);
    putVarint(out, static_cast<std::uint64_t>(value));
}

// Widened with its sign, as enumerations and 32-bit integers are written.
inline void putEnum(std::string& out, std::uint32_t number, std::int32_t value) {
    putInt(out, number, value);
}

inline void putBytes(std::string& out, std::uint32_t number, std::string_view bytes) {
    putKey(out, number, Wire::bytes);
    putVarint(out, bytes.size());
    out.append(bytes);
}

inline void putMessage(std::string& out, std::uint32_t number, const std::string& message) {
    putBytes(out, number, message);
}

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
inline double asDouble(std::uint64_t bits) { return std::bit_cast<double>(bits); }

inline bool Reader::varint(std::uint64_t& result) {
    if (position_ < data_.size() && static_cast<std::uint8_t>(data_[position_]) < 128) [[likely]] {
        result = static_cast<std::uint8_t>(data_[position_++]);
        return true;
    }
    result = 0;
    unsigned shift = 0;
    while (position_ < data_.size()) {
        const auto byte = static_cast<std::uint8_t>(data_[position_++]);
        result |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) return true;
        shift += 7;
        if (shift >= 64) break;  // a tenth byte that still wanted more
    }
    broken_ = true;
    return false;
}

inline bool Reader::fixed(unsigned count, std::uint64_t& result) {
    if (left() < count) {
        broken_ = true;
        return false;
    }
    result = 0;
    for (unsigned i = 0; i < count; ++i) {
        result |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(data_[position_ + i])) << (8 * i);
    }
    position_ += count;
    return true;
}

inline std::optional<Field> Reader::next() {
    if (done()) return std::nullopt;
    std::uint64_t key = 0;
    if (!varint(key)) return std::nullopt;
    Field field;
    field.number = static_cast<std::uint32_t>(key >> 3);
    switch (key & 7) {
    case 0:
        field.wire = Wire::varint;
        if (!varint(field.value)) return std::nullopt;
        return field;
    case 1:
        field.wire = Wire::fixed64;
        if (!fixed(8, field.value)) return std::nullopt;
        return field;
    case 2: {
        field.wire = Wire::bytes;
        std::uint64_t length = 0;
        if (!varint(length)) return std::nullopt;
        // Compared with what is left, never added to the position: a length near 2^64 would wrap.
        if (length > left()) {
            broken_ = true;
            return std::nullopt;
        }
        field.bytes = data_.substr(position_, length);
        position_ += length;
        return field;
    }
    case 5:
        field.wire = Wire::fixed32;
        if (!fixed(4, field.value)) return std::nullopt;
        return field;
    default:  // groups and unassigned wire types
        broken_ = true;
        return std::nullopt;
    }
}

}  // namespace kelvane::http::protobuf
