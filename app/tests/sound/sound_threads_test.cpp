#include "kelvane/app/sound/sound_view_model.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "sound_fakes.h"

namespace kelvane::ui {
namespace {

using namespace testing;

// The SIP library asks for clearings from its own threads while the GUI thread ticks; the audio
// thread writes meanwhile. Run under ThreadSanitizer.
TEST(SoundThreads, ClearingsAskedFromAnotherThreadWhileTicking) {
    FakeTaps taps;
    qint64 now = 0;
    SoundViewModel model(&taps, [](std::function<void()> job) { job(); });
    model.setClock([&] { return now; });
    model.setSource("call-1");
    std::atomic<bool> stop{false};
    std::thread engine([&] {
        const auto samples = tone(0.3, 1);
        // Like an audio thread, never a whole ring ahead of the reader: a lapped ring spoils what the
        // reader copies, which it knows and drops, but that is no clearing's doing.
        const auto keepUp = [](core::SignalChannel& channel, const std::vector<std::int16_t>& block) {
            if (channel.ring().waiting() < core::SignalRing::kCapacity / 2) write(channel, block);
        };
        while (!stop.load()) {
            keepUp(taps.signals.local(), samples);
            keepUp(taps.signals.remote(), samples);
            taps.signals.requestClear();
            taps.signals.local().ring().requestClear();
            std::this_thread::yield();
        }
    });
    for (int i = 0; i < 400; ++i) {
        now += 16;
        model.tick();
        (void)model.levelOf(true);
    }
    stop = true;
    engine.join();
    EXPECT_LE(model.levelOf(true), 1);
}

}  // namespace
}  // namespace kelvane::ui
