#pragma once

// The calls happening now, as the interface shows them. For now only the tones it asks for.
namespace kelvane::ui {

class CallViewModel {
public:
    // The continuous or short sound a call wants played.
    enum class Tone : int {
        None = 0,
        Ringtone = 1,
        Ringback = 2,
        Disconnect = 3,
        AutoAnswered = 4,
        Engaged = 5,
    };
};

}  // namespace kelvane::ui
