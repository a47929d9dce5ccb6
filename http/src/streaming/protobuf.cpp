/*
 * Writes and reads the protocol buffer wire format. The put functions append a field key and its
 * value to a string. Reader walks a byte sequence field by field, and at the first truncated or
 * malformed field it sets its broken flag and returns nothing.
 */
#include "kelvane/http/streaming/protobuf.h"

#include <bit>

namespace kelvane::http::protobuf {

// Each byte holds seven bits, lowest first, with the high bit set on all but the last. For
// example, 300 gives 0xAC 0x02, and a 64-bit value needs at most ten bytes.
void putVarint(std::string& out, std::uint64_t value) {
    char bytes[10];
    std::size_t count = 0;
    while (value >= 128) {
        bytes[count++] = static_cast<char>((value & 0x7F) | 0x80);
        value >>= 7;
    }
    bytes[count++] = static_cast<char>(value);
    out.append(bytes, count);
}

void putKey(std::string& out, std::uint32_t number, Wire wire) {
    // Example: field 1 with wire code 2 gives the key 1 << 3 | 2 = 10, which fits in one byte.
    putVarint(out, (static_cast<std::uint64_t>(number) << 3) | static_cast<std::uint64_t>(wire));
}

void putInt(std::string& out, std::uint32_t number, std::int64_t value) {
    putKey(out, number, Wire::varint);
    // A negative value is cast to its two's-complement bits, so it takes all ten bytes.
    putVarint(out, static_cast<std::uint64_t>(value));
}

void putEnum(std::string& out, std::uint32_t number, std::int32_t value) {
    putKey(out, number, Wire::varint);
    // A negative enum is widened first, so it is written in ten bytes, just as putInt writes it.
    putVarint(out, static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
}

void putBytes(std::string& out, std::uint32_t number, std::string_view bytes) {
    putKey(out, number, Wire::bytes);
    putVarint(out, bytes.size());
    out.append(bytes);
}

void putMessage(std::string& out, std::uint32_t number, const std::string& message) {
    // An embedded message is written as a length-delimited field holding its encoded bytes.
    putBytes(out, number, message);
}

bool Reader::varint(std::uint64_t& result) {
    result = 0;
    unsigned shift = 0;
    while (position_ < data_.size()) {
        const auto byte = static_cast<std::uint8_t>(data_[position_++]);
        result |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) return true;
        shift += 7;
        // More than ten bytes of continuation is treated as malformed, the same as running out of
        // data.
        if (shift >= 64) break;
    }
    broken_ = true;
    return false;
}

// Reads count bytes little-endian, so 01 00 00 00 gives 1.
bool Reader::fixed(unsigned count, std::uint64_t& result) {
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

std::optional<Field> Reader::next() {
    if (done()) return std::nullopt;
    std::uint64_t key = 0;
    if (!varint(key)) return std::nullopt;
    Field field;
    // The low three bits are the wire type, and the rest is the field number.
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

double asDouble(std::uint64_t bits) { return std::bit_cast<double>(bits); }

}  // namespace kelvane::http::protobuf
