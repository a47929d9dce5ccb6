// The codec next to a hand-rolled inline coder of the same bytes, and the gRPC message cutter.

#include "kelvane/http/streaming/protobuf.h"
#include "kelvane/http/transports/grpc_wire.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace pb = kelvane::http::protobuf;

namespace {

// How many times the four-field group is repeated in one message.
constexpr int kFields = 256;
// Ten milliseconds of 16 kHz 16-bit audio, the smallest chunk a live recogniser is sent.
const std::string kPayload(320, 'a');

// The shape of a streaming request: numbers, an enumeration, a short byte string and a nested message.
void encodeWithCodec(std::string& out) {
    // Each round appends fields 1 to 4 in order, and the hand coder writes the same bytes.
    for (int i = 0; i < kFields; ++i) {
        pb::putInt(out, 1, i * 1000);
        pb::putEnum(out, 2, i % 5);
        pb::putBytes(out, 3, kPayload);
        // The nested message is built in its own string, because putMessage needs it whole to
        // write its length in front.
        std::string inner;
        pb::putInt(inner, 1, 16000);
        pb::putInt(inner, 2, 1);
        pb::putMessage(out, 4, inner);
    }
}

// Writes a base-128 varint, low seven bits first, with the top bit set on every byte but the last.
// For example, 16000 becomes 0x80 then 0x7D, because the cast to char keeps only the low eight
// bits of value | 128.
inline char* varint(char* at, std::uint64_t value) {
    while (value >= 128) {
        *at++ = static_cast<char>(value | 128);
        value >>= 7;
    }
    *at++ = static_cast<char>(value);
    return at;
}

void encodeByHand(std::string& out) {
    // Sizes the buffer to a bound for every group before writing, then shrinks it at the end. A
    // group takes at most 336 bytes: four tags, three bytes for i*1000 up to 255000, one for the
    // enum, two for the 320-byte length, one for the inner length, five for the inner message and
    // the payload. That is under the payload plus 48.
    out.resize(kFields * (kPayload.size() + 48));
    char* at = out.data();
    for (int i = 0; i < kFields; ++i) {
        *at++ = 0x08;
        // The value is widened through a signed 64-bit integer, the way a signed protobuf int is
        // encoded, although i*1000 is never negative here.
        at = varint(at, static_cast<std::uint64_t>(static_cast<std::int64_t>(i * 1000)));
        *at++ = 0x10;
        at = varint(at, static_cast<std::uint64_t>(i % 5));
        *at++ = 0x1A;
        at = varint(at, kPayload.size());
        at = std::copy(kPayload.begin(), kPayload.end(), at);
        // The nested message takes five bytes, so its 16-byte buffer and one-byte length prefix
        // always suffice.
        char inner[16];
        char* end = inner;
        *end++ = 0x08;
        end = varint(end, 16000);
        *end++ = 0x10;
        end = varint(end, 1);
        *at++ = 0x22;
        at = varint(at, static_cast<std::uint64_t>(end - inner));
        at = std::copy(inner, end, at);
    }
    out.resize(static_cast<std::size_t>(at - out.data()));
}

void BM_EncodeCodec(benchmark::State& state) {
    std::string out;
    for (auto _ : state) {
        // Clearing keeps the capacity, so each pass measures encoding into a buffer already grown
        // by the previous pass.
        out.clear();
        encodeWithCodec(out);
        benchmark::DoNotOptimize(out.data());
    }
    // Throughput uses the size of the last encoding, which is the same on every pass.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.size()));
}
BENCHMARK(BM_EncodeCodec);

void BM_EncodeBaseline(benchmark::State& state) {
    std::string out;
    for (auto _ : state) {
        encodeByHand(out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.size()));
}
BENCHMARK(BM_EncodeBaseline);

std::uint64_t sumWithCodec(std::string_view message) {
    std::uint64_t sum = 0;
    pb::Reader reader(message);
    while (const auto field = reader.next()) sum += field->value + field->bytes.size();
    return sum;
}

inline bool readVarint(const char*& at, const char* end, std::uint64_t& value) {
    value = 0;
    // Reads at most ten bytes, at shifts 0 to 63. It returns false if the input ends or no
    // terminating byte arrives within those ten.
    for (unsigned shift = 0; at < end && shift < 64; shift += 7) {
        const auto byte = static_cast<std::uint8_t>(*at++);
        value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) return true;
    }
    return false;
}

// Reads a key and then a varint. It handles only wire types 0 and 2, which are the only ones the
// test message holds. For type 2 the varint is the length, and the body is skipped.
std::uint64_t sumByHand(std::string_view message) {
    std::uint64_t sum = 0;
    const char* at = message.data();
    const char* end = at + message.size();
    while (at < end) {
        std::uint64_t key = 0, value = 0;
        if (!readVarint(at, end, key) || !readVarint(at, end, value)) break;
        // The low three bits of the key are the wire type; 2 means length-delimited.
        if ((key & 7) == 2) {
            // A length longer than the bytes left stops the walk instead of stepping past the end.
            if (value > static_cast<std::uint64_t>(end - at)) break;
            at += value;
        }
        sum += value;
    }
    return sum;
}

void BM_DecodeCodec(benchmark::State& state) {
    std::string message;
    // The message is encoded once, outside the timed loop, so only decoding is measured.
    encodeWithCodec(message);
    for (auto _ : state) benchmark::DoNotOptimize(sumWithCodec(message));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * message.size()));
}
BENCHMARK(BM_DecodeCodec);

void BM_DecodeBaseline(benchmark::State& state) {
    std::string message;
    encodeWithCodec(message);
    for (auto _ : state) benchmark::DoNotOptimize(sumByHand(message));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * message.size()));
}
BENCHMARK(BM_DecodeBaseline);

// 16 KiB chunks of a stream of 3200-byte messages, as DATA frames bring them.
void BM_TakeChunks(benchmark::State& state) {
    std::string stream;
    // 64 framed messages of 3200 bytes each: 204,800 bytes of messages plus framing, so each pass
    // feeds more than twelve chunks.
    for (int i = 0; i < 64; ++i) kelvane::http::grpcwire::frame(stream, std::string(3200, static_cast<char>(i)));
    constexpr std::size_t kChunk = 16384;
    // One buffer lasts across chunks, so a message split over two chunks can be taken once the
    // rest of it has arrived.
    std::string buffer;
    for (auto _ : state) {
        std::size_t messages = 0;
        for (std::size_t at = 0; at < stream.size(); at += kChunk) {
            // append clamps the count at the end of the stream, so the last chunk is shorter than
            // 16 KiB.
            buffer.append(stream, at, kChunk);
            messages += kelvane::http::grpcwire::take(buffer).messages.size();
        }
        benchmark::DoNotOptimize(messages);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
}
BENCHMARK(BM_TakeChunks);

}  // namespace
