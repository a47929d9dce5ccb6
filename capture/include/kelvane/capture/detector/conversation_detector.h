#pragma once

#include <functional>
#include <memory>
#include <string>

#include "kelvane/capture/capture/system_capture.h"
#include "kelvane/capture/gate/conversation_gate.h"

namespace kelvane::capture {

// Who holds the conversation that began.
struct Conversation {
    std::string process;  // the holder's binary, lower-cased
    std::string label;    // the name the application gives itself
};

// Tells its owner when a conversation begins and ends in another application on this machine.
class IConversationDetector {
public:
    using Began = std::function<void(const Conversation&)>;
    using Ended = std::function<void()>;

    virtual ~IConversationDetector() = default;
    // Callbacks run on the watching thread. `refused` when called from inside one of them.
    virtual CaptureError start(const DetectorSettings& settings, Began began, Ended ended) = 0;
    virtual void stop() = 0;
    virtual bool talking() const = 0;
    // Whether a sound server answers.
    virtual bool available() const = 0;
    virtual std::string trail() const = 0;
};

std::unique_ptr<IConversationDetector> makeConversationDetector();

}  // namespace kelvane::capture
