#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

namespace kelvane::core {

// The newest 8192 samples of one side, from an audio thread to the thread that draws them, without
// locks, waiting or allocation. A reader that falls behind loses the oldest samples; nothing counts
// them, since drawing only wants what is recent.
class SignalRing {
public:
    static constexpr std::uint64_t kCapacity = 8192;

    SignalRing();
    SignalRing(const SignalRing&) = delete;
    SignalRing& operator=(const SignalRing&) = delete;

    // Producer side. Of a larger block only the last kCapacity samples are kept.
    void write(const std::int16_t* samples, std::uint64_t count);

    // Reader side: copies what waits, the newest `capacity` samples when more wait; answers how many.
    std::uint64_t read(std::int16_t* into, std::uint64_t capacity);
    // What the reader has not taken yet, a clearing asked for but not carried out included.
    std::uint64_t waiting() const;
    // Reader side: drops what waits.
    void clear();
    // Any thread: what was written until now is dropped by the reader's next `read`; later samples are
    // kept. The reader's position is only ever moved by the reader.
    void requestClear();

private:
    std::vector<std::int16_t> samples;
    std::atomic<std::uint64_t> written{0};
    std::atomic<std::uint64_t> taken{0};
    std::atomic<std::uint64_t> clearedTo{0};  // a read starts no earlier than this
};

}  // namespace kelvane::core
