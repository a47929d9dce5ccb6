#include "kelvane/capture/gate/conversation_gate.h"

namespace kelvane::capture {

ConversationGate::ConversationGate(DetectorSettings settings)
    : settings_(std::move(settings)), talking_(settings_.alreadyTalking) {}

ConversationGate::Move ConversationGate::saw(bool held, bool holdersOutput, bool playing,
                                             std::chrono::steady_clock::time_point now) {
    const bool candidate = held && holdersOutput;
    if (candidate && playing) confirmed_ = true;
    if (!candidate) confirmed_ = false;
    if (candidate == talking_) {
        pending_ = false;
        return Move::stays;
    }
    if (!pending_) {
        pending_ = true;
        pendingSince_ = now;
        return Move::stays;
    }
    const auto limit = talking_ ? settings_.holdOff : settings_.settle;
    if (now - pendingSince_ < limit) return Move::stays;
    if (candidate && !confirmed_) return Move::stays;
    talking_ = candidate;
    pending_ = false;
    return candidate ? Move::begins : Move::ends;
}

void ConversationGate::setSettings(DetectorSettings settings) {
    settings_ = std::move(settings);
}

std::vector<Reading> replay(const std::vector<Reading>& readings, std::chrono::milliseconds settle,
                           std::chrono::milliseconds holdOff, std::chrono::milliseconds step) {
    std::vector<Reading> result;
    if (readings.empty() || step.count() <= 0) return result;
    DetectorSettings settings;
    settings.settle = settle;
    settings.holdOff = holdOff;
    ConversationGate gate(settings);
    for (std::size_t i = 0; i < readings.size(); ++i) {
        const auto& reading = readings[i];
        const std::int64_t end = i + 1 < readings.size() ? readings[i + 1].at : reading.at + step.count();
        for (std::int64_t t = reading.at; t < end; t += step.count()) {
            gate.saw(reading.held, reading.holdersOutput, reading.playing,
                     std::chrono::steady_clock::time_point(std::chrono::milliseconds(t)));
            const Reading seen{t, reading.held, reading.playing, reading.holdersOutput, gate.talking()};
            if (result.empty() || !seen.sameAs(result.back())) result.push_back(seen);
        }
    }
    return result;
}

}  // namespace kelvane::capture
