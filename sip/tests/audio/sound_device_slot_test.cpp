/*
 * Drives SoundDeviceSlot through a FakeCard. The card records each open as "source|sink" and keeps
 * the slot's Opened callback so the test can answer later. It also holds the Lost callback that
 * the slot's factory handed over. settle() turns the event loop so that work the slot left there
 * runs. The tests cover when the card opens and reopens, how a refused device falls back to the
 * server's default, and how a lost device is reported once. log_ captures the warnings.
 */
#include "audio/sound_device_slot.h"

#include <gtest/gtest.h>

#include "kelvane/core/runtime/event_loop.h"
#include "log_capture.h"

namespace kelvane::sip {
namespace {

using std::chrono::milliseconds;
using core::DeviceRole;

// A card that remembers what it was asked and answers when the test says so.
struct FakeCard : SoundCard {
    // Only records the request. The slot learns the outcome when the test calls answer with
    // nullopt or a refusal.
    void open(std::string source, std::string sink, Opened opened) override {
        openings.push_back(source + "|" + sink);
        answer = std::move(opened);
        open_ = true;
    }
    // Counts a closing only if a card was open, so repeated closes are not double counted.
    void close() override {
        if (open_) ++closings;
        open_ = false;
        answer = nullptr;
    }
    std::vector<std::string> openings;
    int closings = 0;
    bool open_ = false;
    Opened answer;
    Lost lost;
};

class SoundDeviceSlotTest : public ::testing::Test {
protected:
    // The factory stores a raw pointer to the card it makes. card_ is declared before slot_, so
    // its nullptr initialiser runs first and cannot overwrite that pointer. The tests read card_
    // before any opening, relying on the slot having made its card by then.
    SoundDeviceSlotTest()
        : slot_(loop_, std::make_shared<DevicePort>(), [this](std::shared_ptr<DevicePort>, SoundCard::Lost lost) {
              auto card = std::make_unique<FakeCard>();
              card->lost = std::move(lost);
              card_ = card.get();
              return card;
          }) {}

    // 30 ms is enough for posted work to run in these tests.
    void settle() { loop_.runFor(milliseconds(30)); }

    core::EventLoop loop_;
    FakeCard* card_ = nullptr;
    SoundDeviceSlot slot_;
    testing::LogCapture log_;
};

TEST_F(SoundDeviceSlotTest, OpensWhileNeededAndMovesWithTheDevicesInUse) {
    // A need that comes and goes within one piece of work opens nothing.
    slot_.need(true);
    slot_.need(false);
    settle();
    EXPECT_TRUE(card_->openings.empty());

    slot_.use("mic", "");  // not needed: only remembered
    EXPECT_TRUE(card_->openings.empty());
    slot_.need(true);
    settle();
    EXPECT_EQ(card_->openings, (std::vector<std::string>{"mic|"}));
    EXPECT_TRUE(slot_.cardOpen());
    // Asking for the same pair again adds no opening. Each different pair reopens at once while
    // needed, without a settle.
    slot_.use("mic", "");  // the same devices again
    slot_.use("", "headset");
    slot_.use("", "");
    EXPECT_EQ(card_->openings, (std::vector<std::string>{"mic|", "|headset", "|"}));

    slot_.need(false);
    settle();
    EXPECT_FALSE(slot_.cardOpen());
    EXPECT_FALSE(card_->open_);
}

TEST_F(SoundDeviceSlotTest, ARefusedChoiceGivesWayToTheServersDefault) {
    struct Case {
        std::string source, sink;
        SoundCardRefusal refusal;
        std::vector<std::string> openings;
    };
    // A refused capture side is retried with an empty source and the sink kept. A refused playback
    // side is retried with an empty sink.
    const Case cases[] = {
        {"gone", "headset", {DeviceRole::capture, "could not open the capture device: No such entity"},
         {"gone|headset", "|headset"}},
        {"mic", "gone", {DeviceRole::playback, "could not open the playback device: No such entity"},
         {"mic|gone", "mic|"}},
        // The server's default refused: nothing else to try until something changes.
        {"", "", {DeviceRole::capture, "could not open the capture device: Connection refused"}, {"|"}},
    };
    for (const auto& c : cases) {
        card_->openings.clear();
        slot_.use(c.source, c.sink);
        slot_.need(true);
        settle();
        card_->answer(c.refusal);
        settle();
        EXPECT_EQ(card_->openings, c.openings) << c.refusal.message;
        EXPECT_TRUE(log_.has("sip", core::LogLevel::warning, c.refusal.message));
        // Each case ends closed, so the next case starts from nothing open.
        slot_.need(false);
        settle();
    }
    EXPECT_FALSE(slot_.cardOpen());
}

TEST_F(SoundDeviceSlotTest, ALostSideIsReportedOnceAndTheCardOpensAgainWhenAsked) {
    std::vector<DeviceRole> reported;
    slot_.setLostCallback([&](DeviceRole role) { reported.push_back(role); });
    slot_.use("mic", "");
    slot_.need(true);
    settle();
    // Answering nullopt means the open succeeded.
    card_->answer(std::nullopt);
    card_->lost(DeviceRole::capture);
    card_->lost(DeviceRole::playback);  // while the first report waits on the loop
    settle();
    EXPECT_EQ(reported, (std::vector<DeviceRole>{DeviceRole::capture}));
    EXPECT_FALSE(slot_.cardOpen());
    EXPECT_TRUE(log_.has("sip", core::LogLevel::warning, "the capture device stopped working"));
    EXPECT_TRUE(log_.has("sip", core::LogLevel::warning, "the playback device stopped working"));

    // The slot is still needed, so a new choice opens the card right away. The next loss is
    // reported again, since reporting resumed with the reopening.
    slot_.use("", "");
    EXPECT_TRUE(slot_.cardOpen());
    EXPECT_EQ(card_->openings.back(), "|");
    card_->lost(DeviceRole::playback);
    settle();
    EXPECT_EQ(reported, (std::vector<DeviceRole>{DeviceRole::capture, DeviceRole::playback}));
}

}  // namespace
}  // namespace kelvane::sip
