#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "kelvane/core/recording/recording_ring.h"
#include "kelvane/core/speech/realtime_ring.h"

namespace kelvane::core {

// The rings of one recording: near and far side, a ring per named stem opened on demand, and two
// listening copies for the live prompter. It fixes the rate and frame size every producer writes.
// Owned by the producer's owner; the recorder restarts it before producers attach.
class RecordingFeed {
public:
    struct Slot {
        std::string name;
        std::unique_ptr<RecordingRing> ring;
    };

    // A view of a stem ring, valid until restart() or the feed's end.
    struct Stem {
        std::string name;
        RecordingRing* ring = nullptr;
    };

    // A rate of 0 means 16000, a frame of 0 means 20 ms at the rate; fewer than 30 seconds means 30.
    RecordingFeed(std::uint32_t rate, std::uint32_t frame, std::uint32_t seconds = 30);
    RecordingFeed(const RecordingFeed&) = delete;
    RecordingFeed& operator=(const RecordingFeed&) = delete;

    std::uint32_t sampleRate() const { return rate; }
    std::uint32_t frameSamples() const { return frame; }

    RecordingRing& nearSide() { return nearRing; }
    RecordingRing& farSide() { return farRing; }

    // The ring of the named stem (names compared byte for byte), made on first use.
    RecordingRing& openStem(const std::string& name);
    // The stem rings in order of opening.
    std::vector<Stem> stems() const;

    // Makes the listening rings once and switches listening on until the next restart.
    void openListening();
    // Producers read this before touching the listening rings.
    bool listening() const { return listeningOn.load(std::memory_order_acquire); }
    RealtimeRing* nearListening() { return nearListeningRing.get(); }
    RealtimeRing* farListening() { return farListeningRing.get(); }

    // Empties every ring and forgets the stems; only while no producer or consumer is attached.
    void restart();

private:
    std::unique_ptr<RecordingRing> makeRing() const;

    std::uint32_t rate;
    std::uint32_t frame;
    std::uint32_t seconds;
    RecordingRing nearRing;
    RecordingRing farRing;
    mutable std::mutex stemsLock;
    std::vector<Slot> slots;
    std::unique_ptr<RealtimeRing> nearListeningRing;
    std::unique_ptr<RealtimeRing> farListeningRing;
    std::atomic<bool> listeningOn{false};
};

}  // namespace kelvane::core
