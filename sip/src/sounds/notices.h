#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kelvane/core/recording/recording_taps.h"
#include "sounds/sound_context.h"
#include "sounds/tone_player.h"

namespace kelvane::sip {

// Recording notices and beeps, one series per recording key: played into the listed calls that
// have a conversation, on the speakers unless on the null device, and into the recording's near
// side when asked. A notice with nowhere to play waits and tries again every 500 ms. Engine thread.
class Notices {
public:
    explicit Notices(SoundContext context) : context_(std::move(context)) {}

    void announceTo(const std::string& key, const std::vector<std::string>& callIds,
                    const std::vector<std::string>& files, bool intoRecording,
                    std::function<void(core::NoticeProgress)> progress);
    // A period under one second is taken as one second.
    void beepEvery(const std::string& key, const std::vector<std::string>& callIds, const std::string& beepFile,
                   std::chrono::seconds period, bool intoRecording);
    void stopAnnouncing(const std::string& key);
    void stopAll();
    // The notices that play follow the notifications volume.
    void levelsChanged();

private:
    enum class Played { playing, nowhere, cannot };

    struct Notice {
        std::shared_ptr<TonePlayer> player;
        int slot = -1;
        bool local = false;  // heard on the speakers, holding a reason for the sound device
        std::vector<std::string> calls;
        std::string beepFile;
        std::vector<std::string> files;
        bool waiting = false;
        std::chrono::seconds beepPeriod{0};
        std::uint64_t timer = 0;
        bool beeping = false;
        std::function<void(core::NoticeProgress)> progress;
        bool intoRecording = false;
        std::uint64_t generation = 0;  // of the player now playing
    };

    Played playNotice(const std::string& key, const std::vector<std::string>& callIds,
                      const std::vector<std::string>& files);
    void closeNotice(const std::string& key);
    Notice* noticeFor(const std::string& key);
    // An end posted by an earlier player of the key finds another generation and is ignored.
    void noticeFinished(const std::string& key, std::uint64_t generation);
    void waitForAPort(const std::string& key);
    void tryTheNoticeAgain(const std::string& key);
    void rearmBeep(const std::string& key);

    SoundContext context_;
    std::map<std::string, Notice> notices_;
    std::uint64_t generation_ = 0;
};

}  // namespace kelvane::sip
