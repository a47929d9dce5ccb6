#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace kelvane::capture {

// Gathers the pieces a sound server hands over, of any size, into blocks of exactly one frame; what is
// left waits for the next piece.
class BlockFramer {
public:
    explicit BlockFramer(std::size_t frameLength) : frameLength_(frameLength == 0 ? 1 : frameLength) {}

    void addBytes(const void* data, std::size_t bytes) {
        const std::size_t samples = bytes / sizeof(std::int16_t);
        const std::size_t at = buffer_.size();
        buffer_.resize(at + samples);
        std::memcpy(buffer_.data() + at, data, samples * sizeof(std::int16_t));
    }
    // A hole in the stream: that many zero samples, at most one frame.
    void addSilence(std::size_t samples) { buffer_.resize(buffer_.size() + std::min(samples, frameLength_), 0); }

    // Hands each whole block to `sink` and keeps the rest; returns how many blocks went.
    template <typename Sink>
    std::size_t drain(Sink&& sink) {
        std::size_t offset = 0;
        std::size_t blocks = 0;
        while (buffer_.size() - offset >= frameLength_) {
            sink(std::span<const std::int16_t>(buffer_.data() + offset, frameLength_));
            offset += frameLength_;
            ++blocks;
        }
        buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(offset));
        return blocks;
    }
    bool hasBlock() const { return buffer_.size() >= frameLength_; }
    void reset() { buffer_.clear(); }

private:
    std::size_t frameLength_;
    std::vector<std::int16_t> buffer_;
};

}  // namespace kelvane::capture
