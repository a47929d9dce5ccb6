/*
 * Tests two call helpers. placeFromList is given an account lookup over a map and a placing
 * function that records every call it is asked to place. ToneRequests is given a job queue and a
 * player that records the file name, looping, output and level of each sound. Placing cases check
 * the refusal, what was placed and the warnings, with the logger's sink sent to a LineCatcher.
 * Tone cases make their requests, and runJobs then runs the queued jobs and returns what played,
 * as the engine thread would later.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/app/calls/place_from_list.h"
#include "kelvane/app/calls/tone_requests.h"
#include "kelvane/ui/sounds/sound_files.h"
#include "line_catcher.h"
#include "test_folder.h"

namespace {

using kelvane::core::AccountConfig;
using kelvane::core::Logger;
using kelvane::core::LogLevel;
using kelvane::core::ToneLevel;
using kelvane::core::ToneOutput;
using kelvane::ui::CallViewModel;
using kelvane::ui::Dialling;
using Tone = CallViewModel::Tone;

struct Placing : ::testing::Test {
    void SetUp() override {
        Logger::instance().setLevel(LogLevel::debug);
        // The catcher receives every logged line. warnings() then keeps only the warning lines,
        // formatted as "source: message".
        Logger::instance().setSink(log);
        AccountConfig line;
        line.id = "office";
        line.username = "anna";
        line.domain = "pbx.example.org";
        accounts["office"] = line;
    }
    // The sink is detached so that later tests do not log into this fixture's catcher.
    void TearDown() override { Logger::instance().setSink(nullptr); }

    // The lookup gives nullptr for an unknown account. The placer records "account target dialled"
    // and gives an empty id when full is set. Otherwise it gives call-N, with N the count placed
    // so far, e.g. call-1 for the first.
    std::optional<Dialling::Refusal> dial(const std::string& number, const std::string& account) {
        return kelvane::ui::placeFromList(
            number, account,
            [this](const std::string& key) -> const AccountConfig* {
                auto found = accounts.find(key);
                return found == accounts.end() ? nullptr : &found->second;
            },
            [this](const std::string& a, const std::string& target, const std::string& dialled) {
                placed.push_back(a + " " + target + " " + dialled);
                return full ? std::string() : "call-" + std::to_string(placed.size());
            });
    }
    std::vector<std::string> warnings() const {
        std::vector<std::string> out;
        for (const auto& l : log->lines)
            if (l.level == LogLevel::warning) out.push_back(l.source + ": " + l.message);
        return out;
    }

    std::shared_ptr<kelvane::core::testing::LineCatcher> log = std::make_shared<kelvane::core::testing::LineCatcher>();
    std::map<std::string, AccountConfig> accounts;
    std::vector<std::string> placed;
    bool full = false;
};

TEST_F(Placing, EachRequestPlacesOrIsRefusedWithOneWarning) {
    struct Case {
        std::string number, account;
        bool full;
        std::optional<Dialling::Refusal> refusal;
        std::string placed, warning;
    };
    const std::vector<Case> cases = {
        {"0301234", "gone", false, Dialling::Refusal::Vanished, "",
         "ui: dial: the account gone is no longer in the configuration"},
        {"0301234", "", false, Dialling::Refusal::Vanished, "", "ui: dial: the account  is no longer in the configuration"},
        {"0301234", "office", true, Dialling::Refusal::TooManyCalls, "office sip:0301234@pbx.example.org 0301234",
         "ui: dial: refused, this phone is already carrying as many calls as it will"},
        {"sips:bob@far.example.net", "office", false, std::nullopt,
         "office sips:bob@far.example.net sips:bob@far.example.net", ""},
        {"bob@far.example.net", "office", false, std::nullopt, "office sip:bob@far.example.net bob@far.example.net", ""},
        {"0301234", "office", false, std::nullopt, "office sip:0301234@pbx.example.org 0301234", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number + " on " + c.account);
        // The catcher and the placed list are shared by every case, so both are reset each time
        // round.
        log->lines.clear();
        placed.clear();
        full = c.full;
        EXPECT_EQ(dial(c.number, c.account), c.refusal);
        EXPECT_EQ(placed, c.placed.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.placed});
        EXPECT_EQ(warnings(), c.warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.warning});
    }
}

// Jobs are held as the engine thread would queue them, then run in order.
struct Tones : ::testing::Test {
    void SetUp() override { ::setenv("KELVANE_PROFILE", profile.c_str(), 1); }
    void TearDown() override { ::unsetenv("KELVANE_PROFILE"); }

    kelvane::ui::ToneRequests requests() {
        // Jobs are queued, not run. The player keeps only the file name, so the expected strings
        // do not depend on where the sound files live. The ringtone chooser always gives a default
        // RingtoneChoice.
        return kelvane::ui::ToneRequests(
            [this](std::function<void()> job) { jobs.push_back(std::move(job)); },
            [this](const std::string& file, bool looping, ToneOutput output, ToneLevel level) {
                played.push_back(std::filesystem::path(file).filename().string() + (looping ? " looping" : " once") +
                                 (output == ToneOutput::ringer ? " ringer" : " speakers") +
                                 (level == ToneLevel::ring ? " ring" : " call"));
            },
            [this] { played.push_back("stop"); }, [] { return kelvane::core::RingtoneChoice{}; });
    }
    std::vector<std::string> runJobs() {
        // Both lists are emptied by std::exchange, so each case sees only its own jobs and sounds.
        for (auto& job : std::exchange(jobs, {})) job();
        return std::exchange(played, {});
    }

    TestFolder folder;
    const std::filesystem::path profile = folder / "profile";
    std::vector<std::function<void()>> jobs;
    std::vector<std::string> played;
};

TEST_F(Tones, OnlyTheNewestRequestActsAndTheOtherSoundsPlayAtOnce) {
    auto tones = requests();
    // The fixture's chooser gives a default choice, so the expected ringtone name is computed from
    // a default choice as well.
    const std::string ring = std::filesystem::path(kelvane::ui::ringtoneFile({})).filename().string();
    ASSERT_FALSE(ring.empty());
    struct Case {
        std::function<void()> asks;
        std::vector<std::string> played;
    };
    // The first request's job acts on the newest request, so ringtone then none plays only "stop"
    // and ringback then engaged plays only busy.wav. '#' maps to dtmf-hash.wav, while 'A' and an
    // empty key play nothing. The redial sound does not displace a pending tone, and a tone
    // requested after it is not lost: both cases play two sounds, in request order.
    const std::vector<std::pair<std::string, Case>> cases = {
        {"ringtone then none", {[&] { tones.toneWanted(Tone::Ringtone); tones.toneWanted(Tone::None); }, {"stop"}}},
        {"ringback then engaged",
         {[&] { tones.toneWanted(Tone::Ringback); tones.toneWanted(Tone::Engaged); }, {"busy.wav once speakers call"}}},
        {"a single ringtone", {[&] { tones.toneWanted(Tone::Ringtone); }, {ring + " looping ringer ring"}}},
        {"a single ringback", {[&] { tones.toneWanted(Tone::Ringback); }, {"ringback.wav looping speakers call"}}},
        {"key 5", {[&] { tones.dtmfPressed(QStringLiteral("5")); }, {"dtmf-5.wav once speakers call"}}},
        {"key #", {[&] { tones.dtmfPressed(QStringLiteral("#")); }, {"dtmf-hash.wav once speakers call"}}},
        {"key A", {[&] { tones.dtmfPressed(QStringLiteral("A")); }, {}}},
        {"no key", {[&] { tones.dtmfPressed(QString()); }, {}}},
        {"redial while a tone is pending",
         {[&] { tones.toneWanted(Tone::Ringback); tones.redialGotThrough(); },
          {"ringback.wav looping speakers call", "auto-answer.wav once ringer call"}}},
        {"redial after a newer request",
         {[&] { tones.redialGotThrough(); tones.toneWanted(Tone::Disconnect); },
          {"auto-answer.wav once ringer call", "disconnect.wav once speakers call"}}},
    };
    for (const auto& [name, c] : cases) {
        SCOPED_TRACE(name);
        // All of a case's requests are made before any job runs, as when the engine thread runs
        // them later.
        c.asks();
        EXPECT_EQ(runJobs(), c.played);
    }
}

}  // namespace
