// Which file rings, and when a run's ring starts and stops, with the tone player a recorder.

#include <gtest/gtest.h>

#include <fstream>

#include "kelvane/cli/run/ring.h"
#include "kelvane/testkit/pulse_daemon.h"
#include "line_catcher.h"
#include "store_test_support.h"

namespace kelvane::cli::testing {
namespace {

namespace fs = std::filesystem;

// Sends the logger's info lines to a LineCatcher so the warning text can be checked. TearDown
// removes the sink because the logger is a single shared instance.
class RingFile : public ::testing::Test {
protected:
    void SetUp() override {
        core::Logger::instance().setLevel(core::LogLevel::info);
        core::Logger::instance().setSink(log);
    }
    void TearDown() override { core::Logger::instance().setSink(nullptr); }

    storage::testing::TempDir folder;
    // Only used to build paths: ringFile is given this folder, and a shipped name maps to
    // ring-<name>.wav inside it.
    const fs::path sounds = "/opt/kelvane/share/kelvane/sounds";
    std::shared_ptr<core::testing::LineCatcher> log = std::make_shared<core::testing::LineCatcher>();
};

// A shipped name wins over a file, so "bell" beats the file. Names are case-sensitive, so "Bell"
// falls back to the classic ring, and so does an empty choice; neither warns. A file rings only
// when it plays, as the tone writeTone made does. Text or a missing file falls back to the classic
// ring with a warning that names the file.
TEST_F(RingFile, AShippedNameOrAPlayableFileElseTheShippedDefault) {
    const fs::path own = folder.path() / "own ring.wav";
    testkit::writeTone(own, 440, 0.1);
    const fs::path notAWave = folder.path() / "notes.txt";
    std::ofstream(notAWave) << "not a sound";
    struct Case {
        std::string bundled;
        std::string file;
        fs::path rings;
        bool warned;
    };
    for (const auto& c : std::vector<Case>{
             {"classic", "", sounds / "ring-classic.wav", false},
             {"bell", own.string(), sounds / "ring-bell.wav", false},
             {"Bell", "", sounds / "ring-classic.wav", false},
             {"", "", sounds / "ring-classic.wav", false},
             {"", own.string(), own, false},
             {"", notAWave.string(), sounds / "ring-classic.wav", true},
             {"", (folder.path() / "gone.wav").string(), sounds / "ring-classic.wav", true},
         }) {
        SCOPED_TRACE(c.bundled + " / " + c.file);
        // Cleared on each case so a warning from an earlier case is not counted again.
        log->lines.clear();
        EXPECT_EQ(ringFile({c.bundled, c.file}, sounds), c.rings);
        EXPECT_EQ(log->find("the chosen ring cannot be played, so the phone rings with its own: " + c.file)
                      .has_value(),
                  c.warned);
    }
}

// Builds a CallInfo with only the id, state and direction set; the other fields keep their
// defaults.
core::CallInfo call(const std::string& id, core::CallState state, core::CallDirection direction) {
    core::CallInfo info;
    info.id = id;
    info.state = state;
    info.direction = direction;
    return info;
}

// RunRing is given a start callback, a stop callback and the sound folder. Each start becomes one
// string naming the file, whether it loops, the output and the level, so the whole sequence can be
// compared at once.
struct Played {
    std::vector<std::string> events;
    RunRing ring{
        [this](const std::string& file, bool loop, core::ToneOutput output, core::ToneLevel level) {
            events.push_back("start " + file + (loop ? " looping" : " once") +
                             (output == core::ToneOutput::ringer ? " on the ringer" : " on the speakers") +
                             (level == core::ToneLevel::ring ? " at the ring volume" : " at another"));
        },
        [this] { events.push_back("stop"); }, "/sounds"};
};

TEST(RunRing, RingsOnceWhileACallRingsHereAndStopsWhenNoneDoes) {
    using core::CallDirection;
    using core::CallState;
    Played played;
    const core::RingtoneChoice bell{"bell", ""};
    const auto in1 = call("in-1", CallState::ringingIn, CallDirection::incoming);
    const auto in2 = call("in-2", CallState::ringingIn, CallDirection::incoming);
    auto out1 = call("out-1", CallState::ringingOut, CallDirection::outgoing);
    out1.farEndRings = true;

    // Neither an empty call list nor an outgoing call whose far end rings produces any event.
    played.ring.follow({}, bell);
    played.ring.follow(std::vector{out1}, bell);  // a ringback has no sound here
    EXPECT_TRUE(played.events.empty());

    // The first ringing incoming call starts the ring. A second ringing caller adds no start, as
    // the expected list shows.
    played.ring.follow(std::vector{in1}, bell);
    played.ring.follow(std::vector{in1, in2}, bell);  // a second caller: the ring goes on
    EXPECT_TRUE(played.ring.ringing());
    // in-1 was answered but in-2 still rings, so nothing stops yet. Only when no call rings does
    // the single stop come.
    played.ring.follow(std::vector{call("in-1", CallState::active, CallDirection::incoming), in2}, bell);
    played.ring.follow(std::vector{call("in-1", CallState::active, CallDirection::incoming),
                                   call("in-2", CallState::ended, CallDirection::incoming)},
                       bell);
    EXPECT_FALSE(played.ring.ringing());
    // A new ringing incoming call starts the ring again, even next to an outgoing call, and it
    // stops once only the outgoing call is left.
    played.ring.follow(std::vector{out1, in1}, bell);
    played.ring.follow(std::vector{out1}, bell);
    EXPECT_EQ(played.events,
              (std::vector<std::string>{
                  "start /sounds/ring-bell.wav looping on the ringer at the ring volume", "stop",
                  "start /sounds/ring-bell.wav looping on the ringer at the ring volume", "stop"}));
}

}  // namespace
}  // namespace kelvane::cli::testing
