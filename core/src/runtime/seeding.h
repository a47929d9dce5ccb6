#pragma once

#include <array>
#include <cstdint>
#include <random>

namespace kelvane::core {

// A generator seeded from the system's entropy through its whole state, not from one 32-bit value,
// so that threads and processes do not fall onto the same sequence.
template <typename Generator>
Generator seededGenerator() {
    std::random_device device;
    std::array<std::uint32_t, 16> words{};
    for (auto& word : words) word = device();
    std::seed_seq sequence(words.begin(), words.end());
    return Generator(sequence);
}

}  // namespace kelvane::core
