#include <charconv>
#include <sstream>

#include "kelvane/capture/gate/conversation_gate.h"

namespace kelvane::capture {
namespace {

bool isPattern(std::string_view word) {
    static constexpr char letters[] = "HPDT";
    if (word.size() != 4) return false;
    for (std::size_t i = 0; i < 4; ++i) {
        if (word[i] != letters[i] && word[i] != '.') return false;
    }
    return true;
}

// A time is digits only; one too long for a signed 64-bit number gives nothing.
bool readTime(std::string_view word, std::int64_t& at) {
    if (word.empty()) return false;
    for (const char c : word) {
        if (c < '0' || c > '9') return false;
    }
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), at);
    return error == std::errc() && end == word.data() + word.size();
}

}  // namespace

SignalTrail::SignalTrail(std::size_t capacity) : capacity_(capacity == 0 ? 1 : capacity) {}

void SignalTrail::saw(const Reading& reading) {
    if (!readings_.empty() && readings_.back().sameAs(reading)) return;
    readings_.push_back(reading);
    while (readings_.size() > capacity_) readings_.pop_front();
}

std::string SignalTrail::render(std::chrono::milliseconds settle, std::chrono::milliseconds holdOff) const {
    std::ostringstream out;
    out << "# trail: settle " << static_cast<std::int64_t>(settle.count()) << " ms, hold-off "
        << static_cast<std::int64_t>(holdOff.count())
        << " ms; H held, P playing, D the holder's own output, T talking\n";
    for (const auto& r : readings_) {
        out << r.at << ' ' << (r.held ? 'H' : '.') << (r.playing ? 'P' : '.') << (r.holdersOutput ? 'D' : '.')
            << (r.talking ? 'T' : '.') << '\n';
    }
    return out.str();
}

std::vector<Reading> SignalTrail::parse(std::string_view text) {
    std::vector<Reading> readings;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::istringstream line{std::string(text.substr(0, end))};
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        std::string before, word;
        while (line >> word) {
            Reading reading;
            if (isPattern(word) && readTime(before, reading.at)) {
                reading.held = word[0] == 'H';
                reading.playing = word[1] == 'P';
                reading.holdersOutput = word[2] == 'D';
                reading.talking = word[3] == 'T';
                readings.push_back(reading);
                break;
            }
            before = std::move(word);
        }
    }
    return readings;
}

}  // namespace kelvane::capture
