#pragma once

#include <functional>

namespace kelvane::sip {

class CallAudio;
class LoopPoster;

// What the backend's own sounds need of it. Engine thread.
struct SoundContext {
    CallAudio& audio;
    LoopPoster& poster;
    std::function<bool()> running;      // the stack runs
    std::function<bool()> nullDevice;   // nothing is heard on the speakers
};

}  // namespace kelvane::sip
