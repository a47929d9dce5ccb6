#pragma once

#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "kelvane/core/audio/call_tones.h"
#include "kelvane/core/settings/config_model.h"
#include "kelvane/ui/calls/call_view_model.h"

namespace kelvane::ui {

// Turns the call card's sound wishes into tones played on the engine thread. Each tone request carries a
// number from a counter shared with its job, so of several requests still on their way only the newest
// starts or stops a tone. The redial and key sounds play at once, outside that count.
//
// The calls run on the GUI thread; the jobs given to `post` run on the engine thread in posting order.
class ToneRequests {
public:
    using Post = std::function<void(std::function<void()>)>;
    using StartTone = std::function<void(const std::string& file, bool looping, core::ToneOutput, core::ToneLevel)>;
    using StopTone = std::function<void()>;
    using Ringtone = std::function<core::RingtoneChoice()>;  // the choice last applied

    ToneRequests(Post post, StartTone startTone, StopTone stopTone, Ringtone ringtone);

    void toneWanted(CallViewModel::Tone tone);
    void redialGotThrough();
    void dtmfPressed(const QString& key);

private:
    Post post_;
    StartTone startTone_;
    StopTone stopTone_;
    Ringtone ringtone_;
    std::shared_ptr<std::atomic<std::uint64_t>> sequence_ = std::make_shared<std::atomic<std::uint64_t>>(0);
};

}  // namespace kelvane::ui
