#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "kelvane/core/recording/audio_encoder.h"

namespace kelvane::core::testing {

// What a fake encoder was given; it outlives the encoder, which its owner may destroy.
struct Tape {
    std::vector<std::int16_t> first;
    std::vector<std::int16_t> second;
    std::vector<std::size_t> blocks;  // samples per channel of each write
    std::vector<std::size_t> secondBlocks;
    int finishes = 0;
    int failWrite = -1;  // the index of the write that answers failed
};

// Keeps what it is given, in memory.
class FakeEncoder final : public IAudioEncoder {
public:
    explicit FakeEncoder(std::shared_ptr<Tape> tape) : tape(std::move(tape)) {}

    EncoderStatus write(std::span<const std::int16_t> first, std::span<const std::int16_t> second) override {
        const bool fails = static_cast<int>(tape->blocks.size()) == tape->failWrite;
        tape->blocks.push_back(first.size());
        tape->secondBlocks.push_back(second.size());
        if (fails) return EncoderStatus::failed;
        tape->first.insert(tape->first.end(), first.begin(), first.end());
        tape->second.insert(tape->second.end(), second.begin(), second.end());
        return EncoderStatus::ok;
    }
    EncoderStatus finish() override {
        ++tape->finishes;
        return EncoderStatus::ok;
    }
    std::uint64_t bytes() const override { return 2 * (tape->first.size() + tape->second.size()); }

private:
    std::shared_ptr<Tape> tape;
};

// Hands out fake encoders and keeps their tapes by file name ("" for the main file); names in
// `refused` get none.
struct FakeEncoders {
    std::map<std::string, std::shared_ptr<Tape>> tapes;
    std::vector<std::string> refused;

    std::unique_ptr<IAudioEncoder> make(const std::string& name) {
        for (const auto& no : refused)
            if (no == name) return nullptr;
        auto& tape = tapes[name];
        tape = std::make_shared<Tape>();
        return std::make_unique<FakeEncoder>(tape);
    }
};

}  // namespace kelvane::core::testing
