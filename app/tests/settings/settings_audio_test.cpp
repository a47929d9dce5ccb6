/*
 * Tests the audio and codec parts of the settings view model through the shared fixture. Reports
 * go in through showAudio and showCodecs, and user edits go in through the choose, set, offer and
 * move members. The view model turns those edits into queued jobs, which drain() runs and returns
 * by name, so each test can check what was asked and with which copy of the settings. The helpers
 * build device records, pull row names out of QVariant lists and write WAVE bytes, so the
 * ring-file checks read real files on disk.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QVariantMap>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kelvane/core/audio/ringtones.h"
#include "settings/view_model_fixture.h"

namespace kelvane::ui {
namespace {

using core::AudioDeviceInfo;
using core::DeviceUse;
using Audio = testing::ViewModelTest;

// Builds a pulse device with the given channel counts, giving the description only to a side that
// has channels; device("Out only", 0, 2, "HDMI") gets an empty capture description and "HDMI" for
// playback.
AudioDeviceInfo device(const std::string& name, int in, int out, const std::string& description = {}) {
    AudioDeviceInfo d;
    d.driver = "pulse";
    d.name = name;
    d.inputChannels = in;
    d.outputChannels = out;
    d.captureDescription = in ? description : "";
    d.playbackDescription = out ? description : "";
    return d;
}

// Collects each row's "name" entry in order; a row map without one converts to an empty QString.
QStringList names(const QVariantList& rows) {
    QStringList out;
    for (const auto& row : rows) out << row.toMap().value("name").toString();
    return out;
}

// Little-endian byte strings as RIFF headers need them; le32(0x01020304) gives the bytes 04 03 02
// 01 and le16 works the same way on two bytes.
std::string le32(std::uint32_t v) { return {char(v & 0xff), char(v >> 8 & 0xff), char(v >> 16 & 0xff), char(v >> 24)}; }
std::string le16(std::uint16_t v) { return {char(v & 0xff), char(v >> 8)}; }

// A WAVE file with one format chunk and `bytes` bytes of sound.
std::string wave(std::uint16_t tag, std::uint16_t bits, std::size_t bytes) {
    // The 16-byte format body holds the tag, one channel, 8000 samples per second, a byte rate of
    // 8000*bits/8, a block align of bits/8, then the bits; for 16 bits that is a byte rate of
    // 16000 and a block align of 2.
    const std::string fmt = le16(tag) + le16(1) + le32(8000) + le32(8000 * bits / 8) + le16(bits / 8) + le16(bits);
    // The sound bytes are a constant filler, since only their count matters to the checks, and a
    // count of zero makes the NoAudio case.
    const std::string chunks = "fmt " + le32(16) + fmt + "data" + le32(std::uint32_t(bytes)) + std::string(bytes, '\x10');
    // The RIFF size counts everything after itself, "WAVE" plus the chunks, so 64 sound bytes give
    // 4 + (8+16) + (8+64) = 100.
    return "RIFF" + le32(std::uint32_t(4 + chunks.size())) + "WAVE" + chunks;
}

TEST_F(Audio, DeviceListsHoldTheDefaultThenTheDevicesOfTheRoleThenAChosenOneThatWent) {
    auto vm = make();
    // Before any report each list holds only the default row, and the indices point at it.
    EXPECT_EQ(names(vm->microphones()), QStringList{""});
    EXPECT_EQ(names(vm->speakers()), QStringList{""});
    EXPECT_EQ(vm->microphoneIndex(), 0);
    EXPECT_EQ(vm->ringerIndex(), 0);

    core::AudioSettings settings;
    settings.microphone = {"pulse", "Headset"};
    core::AudioApplyResult outcome;
    outcome.microphone = {DeviceUse::chosen, settings.microphone, 1};
    vm->showAudio({device("Mic only", 1, 0, "Front mic"), device("Headset", 1, 2, "USB headset"),
                   device("Out only", 0, 2, "HDMI")},
                  settings, outcome);
    // Microphones take only devices with input channels, and speakers and ringers only those with
    // output channels, each after the default row and in report order, so "Out only" is no
    // microphone and "Mic only" is no speaker.
    EXPECT_EQ(names(vm->microphones()), (QStringList{"", "Mic only", "Headset"}));
    EXPECT_EQ(names(vm->speakers()), (QStringList{"", "Headset", "Out only"}));
    EXPECT_EQ(names(vm->ringers()), (QStringList{"", "Headset", "Out only"}));
    // Rows are default 0, Mic only 1, Headset 2, so the stored headset sits at 2.
    EXPECT_EQ(vm->microphoneIndex(), 2);
    EXPECT_EQ(vm->microphones()[2].toMap().value("description").toString(), "USB headset");
    EXPECT_FALSE(vm->microphoneMissing());

    // The headset is unplugged: it stays last, not present, and the index points at it; its description
    // comes from the devices ever seen.
    outcome.microphone = {DeviceUse::missing, settings.microphone, std::nullopt};
    vm->showAudio({device("Mic only", 1, 0, "Front mic")}, settings, outcome);
    const auto rows = vm->microphones();
    EXPECT_EQ(names(rows), (QStringList{"", "Mic only", "Headset"}));
    EXPECT_FALSE(rows[2].toMap().value("present").toBool());
    EXPECT_TRUE(rows[1].toMap().value("present").toBool());
    EXPECT_EQ(rows[2].toMap().value("description").toString(), "USB headset");
    EXPECT_EQ(vm->microphoneIndex(), 2);
    EXPECT_TRUE(vm->microphoneMissing());
    // Only the microphone outcome was marked missing, so the speakers flag stays off.
    EXPECT_FALSE(vm->speakersMissing());
}

TEST_F(Audio, ChoosingADeviceAsksWithACopyAndLeavesThePickerToTheReport) {
    auto vm = make();
    vm->showAudio({device("Headset", 1, 2)}, {}, {});
    // Only index 1 is both inside the list and different from the current choice, so these three
    // calls produce a single audio job.
    vm->chooseSpeakers(1);
    vm->chooseSpeakers(0);  // already the default
    vm->chooseSpeakers(7);  // outside the list
    EXPECT_EQ(drain(), (std::vector<std::string>{"audio"}));
    ASSERT_EQ(audio.size(), 1u);
    // The job carries the headset as speakers, yet the picker stays on 0 until a later report
    // shows the change.
    EXPECT_EQ(audio[0].speakers, (core::AudioDevice{"pulse", "Headset"}));
    EXPECT_EQ(vm->speakerIndex(), 0);
}

TEST_F(Audio, ARingFileIsCheckedAndARefusedOneIsToldAndNotAsked) {
    auto vm = make();
    const auto dir = std::filesystem::path(cache.path().toStdString()) / "rings";
    // A directory named folder.wav makes the NotAFile case.
    std::filesystem::create_directories(dir / "folder.wav");
    const auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return dir / name;
    };
    struct Case {
        std::filesystem::path path;
        SettingsViewModel::RingProblem problem;
    };
    // One case per refusal: a missing path, a directory, text with no RIFF header, a 32-bit file
    // with format tag 3, and a well-formed file with zero sound bytes.
    const std::vector<Case> cases = {
        {dir / "absent.wav", SettingsViewModel::RingProblem::NoSuchFile},
        {dir / "folder.wav", SettingsViewModel::RingProblem::NotAFile},
        {write("text.wav", "not a wave at all"), SettingsViewModel::RingProblem::NotAWave},
        {write("float.wav", wave(3, 32, 64)), SettingsViewModel::RingProblem::WrongFormat},
        {write("empty.wav", wave(1, 16, 0)), SettingsViewModel::RingProblem::NoAudio},
    };
    QSignalSpy told(vm.get(), &SettingsViewModel::ringtoneProblemChanged);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        // The log is cleared each round, so find() can only match this case's refusal line.
        log->lines.clear();
        vm->chooseRingtoneFile(QUrl::fromLocalFile(QString::fromStdString(c.path.string())));
        EXPECT_EQ(vm->ringtoneProblem(), c.problem);
        EXPECT_EQ(vm->ringtoneProblemFile(), QString::fromStdString(c.path.filename().string()));
        ASSERT_TRUE(log->find("refused a ring file: " + c.path.string()));
        // A refused file posts no job.
        EXPECT_TRUE(jobs.empty());
    }
    // Each refusal emits ringtoneProblemChanged once.
    EXPECT_EQ(told.count(), static_cast<int>(cases.size()));

    const auto good = write("good.wav", wave(1, 16, 64));
    vm->chooseRingtoneFile(QUrl::fromLocalFile(QString::fromStdString(good.string())));
    // A playable file resets the problem and posts a job with the path in file and bundled
    // emptied.
    EXPECT_EQ(vm->ringtoneProblem(), SettingsViewModel::RingProblem::Playable);
    EXPECT_EQ(drain(), (std::vector<std::string>{"audio"}));
    EXPECT_EQ(audio.back().ringtone.file, good.string());
    EXPECT_TRUE(audio.back().ringtone.bundled.empty());

    // A stored file that stopped playing shows, whatever its fault, as a missing file.
    core::AudioSettings stored;
    // Clearing bundled leaves the stored own file as the only ringtone source.
    stored.ringtone.bundled.clear();
    stored.ringtone.file = (dir / "text.wav").string();
    vm->showAudio({}, stored, {});
    EXPECT_EQ(vm->ringtoneProblem(), SettingsViewModel::RingProblem::NoSuchFile);
    // The own-file row comes after every bundled ringtone, so its index equals the bundled count
    // and its name is the bare file name.
    EXPECT_EQ(vm->ringtoneIndex(), static_cast<int>(core::bundledRingtones().size()));
    EXPECT_EQ(vm->ringtones().back().toMap().value("name").toString(), "text.wav");

    // The own-file row itself is not chosen by index; a shipped one is, and clears the problem.
    vm->chooseRingtone(static_cast<int>(core::bundledRingtones().size()));
    EXPECT_TRUE(jobs.empty());
    // Index 1 is a bundled ringtone, and choosing it resets the problem and stores its name in
    // bundled.
    vm->chooseRingtone(1);
    EXPECT_EQ(vm->ringtoneProblem(), SettingsViewModel::RingProblem::Playable);
    EXPECT_EQ(drain(), (std::vector<std::string>{"audio"}));
    EXPECT_EQ(audio.back().ringtone.bundled, std::string(core::bundledRingtones()[1].name));
}

TEST_F(Audio, VolumesAreClampedAndCommitOnceTheSliderRests) {
    auto vm = make();
    // Ring volume clamps to 0..100, so 150 reads 100 and -5 reads 0.
    vm->setRingVolume(150);
    EXPECT_EQ(vm->ringVolume(), 100);
    vm->setRingVolume(-5);
    EXPECT_EQ(vm->ringVolume(), 0);
    QTest::qWait(100);
    vm->setRingVolume(30);
    // The new value shows at once but nothing is asked yet, even 100 ms after the earlier edits.
    EXPECT_TRUE(jobs.empty());
    // A report while the slider moves leaves it alone.
    vm->showAudio({device("Headset", 1, 2)}, {}, {});
    EXPECT_EQ(vm->ringVolume(), 30);
    // The one commit brings two jobs: the settings with ring level 30, and a sample played on the
    // ringer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !jobs.empty(); }, 5000));
    const auto asked = drain();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], "audio");
    EXPECT_EQ(asked[1].rfind("play 1 ", 0), 0u) << asked[1];  // the ringer
    EXPECT_EQ(asked[1].substr(asked[1].size() - 2), " 1");     // at the ring level
    EXPECT_EQ(audio.back().volumes.ring, 30);
    // The ringer sample sets ringPlaying, and the notice sample below clears it.
    EXPECT_TRUE(vm->ringPlaying());

    // The notice volume plays a sample on the speakers at the other level; no test while calls forbid it.
    vm->showAudio({device("Headset", 1, 2)}, audio.back(), {});
    vm->setNoticeVolume(20);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !jobs.empty(); }, 5000));
    auto sample = drain();
    ASSERT_EQ(sample.size(), 2u);
    EXPECT_NE(sample[1].find("busy.wav 2"), std::string::npos) << sample[1];
    EXPECT_FALSE(vm->ringPlaying());
    // With testing forbidden, the notice edit still commits its settings but plays nothing, and
    // both test members ask nothing.
    vm->setCanTest(false);
    vm->setNoticeVolume(25);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !jobs.empty(); }, 5000));
    EXPECT_EQ(drain(), (std::vector<std::string>{"audio"}));
    vm->testSpeakers();
    vm->testRinger();
    EXPECT_TRUE(jobs.empty());
}

TEST_F(Audio, ResetAsksForTheDefaultsOnlyWhenSomethingDiffers) {
    auto vm = make();
    // Nothing stored yet equals the defaults, so reset asks nothing.
    vm->resetAudio();
    EXPECT_TRUE(jobs.empty());
    EXPECT_TRUE(vm->audioIsDefault());
    core::AudioSettings settings;
    settings.volumes.speakers = 40;
    vm->showAudio({}, settings, {});
    EXPECT_FALSE(vm->audioIsDefault());
    QSignalSpy volumes(vm.get(), &SettingsViewModel::volumesChanged);
    // Reset brings speakers back to 80, emits volumesChanged once and asks for a default-built
    // AudioSettings.
    vm->resetAudio();
    EXPECT_EQ(volumes.count(), 1);
    EXPECT_EQ(vm->speakerVolume(), 80);
    EXPECT_EQ(drain(), (std::vector<std::string>{"audio"}));
    EXPECT_EQ(audio.back(), core::AudioSettings{});
}

TEST_F(Audio, TestsPlayOnceAndStopping) {
    auto vm = make();
    // Each test member posts one play job, and stopTest posts stop and clears ringPlaying with a
    // single signal.
    vm->testSpeakers();
    EXPECT_FALSE(vm->ringPlaying());
    vm->testRinger();
    EXPECT_TRUE(vm->ringPlaying());
    QSignalSpy ring(vm.get(), &SettingsViewModel::ringPlayingChanged);
    vm->stopTest();
    EXPECT_FALSE(vm->ringPlaying());
    EXPECT_EQ(ring.count(), 1);
    const auto asked = drain();
    ASSERT_EQ(asked.size(), 3u);
    // testSpeakers plays test.wav and testRinger plays ring-classic.wav.
    EXPECT_NE(asked[0].find("test.wav 0"), std::string::npos) << asked[0];
    EXPECT_NE(asked[1].find("ring-classic.wav 1"), std::string::npos) << asked[1];
    EXPECT_EQ(asked[2], "stop");
}

TEST_F(Audio, TheMeterReadsOnlyWhileWatched) {
    auto vm = make();
    // A level taken before watching is ignored.
    vm->takeLevel(255);
    EXPECT_EQ(vm->microphoneLevel(), 0.0);
    vm->watchMicrophone(true);
    // The repeated watch call is equal and posts nothing, so only one meter-on job appears.
    vm->watchMicrophone(true);
    EXPECT_EQ(drain(), (std::vector<std::string>{"meter on"}));
    // While watched, level jobs arrive without being asked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !jobs.empty(); }, 5000));
    EXPECT_EQ(drain().front(), "level");
    vm->takeLevel(255);
    EXPECT_EQ(vm->microphoneLevel(), 1.0);
    // A drop to 0 decays rather than falls: one sample takes the reading from 1.0 to 0.94.
    vm->takeLevel(0);
    EXPECT_NEAR(vm->microphoneLevel(), 0.94, 1e-9);
    QSignalSpy level(vm.get(), &SettingsViewModel::levelChanged);
    // Stopping the watch zeroes the reading with one levelChanged and ends with a meter-off job.
    vm->watchMicrophone(false);
    EXPECT_EQ(vm->microphoneLevel(), 0.0);
    EXPECT_EQ(level.count(), 1);
    EXPECT_EQ(drain().back(), "meter off");
}

TEST_F(Audio, CodecRowsOfferingAndOrder) {
    auto vm = make();
    const std::vector<core::CodecInfo> available = {{"PCMU/8000/1", "PCMU", 8000, 1},
                                                     {"G722/16000/1", "G722", 16000, 1}};
    // The stored order lists G722 first; opus is stored but not available, and its row still gets
    // its name and clock rate from describeCodec.
    vm->showCodecs(available, {{"G722/16000/1", true}, {"PCMU/8000/1", false}, {"opus/48000/2", false}});
    const auto rows = vm->codecs();
    ASSERT_EQ(rows.size(), 3);
    // G722 at 16000 Hz shows as wideband and PCMU at 8000 Hz does not.
    EXPECT_TRUE(rows[0].toMap().value("wideband").toBool());
    EXPECT_FALSE(rows[1].toMap().value("wideband").toBool());
    const auto opus = core::describeCodec("opus/48000/2");
    EXPECT_EQ(rows[2].toMap().value("name").toString(), QString::fromStdString(opus.name));
    EXPECT_EQ(rows[2].toMap().value("clockRate").toInt(), static_cast<int>(opus.clockRate));
    // Only G722 is enabled, so the offered count is 1.
    EXPECT_EQ(vm->offeredCodecCount(), 1);

    vm->offerCodec(0, false);  // the last offered codec stays
    vm->offerCodec(0, true);   // already offered
    vm->moveCodec(0, 3);       // outside
    vm->moveCodec(1, 0);
    // None of the four calls above posts a job.
    EXPECT_TRUE(jobs.empty());

    // This move turns G722, PCMU, opus into opus, PCMU, G722.
    vm->moveCodec(0, 2);
    EXPECT_EQ(vm->codecs()[0].toMap().value("id").toString(), "opus/48000/2");
    EXPECT_EQ(vm->codecs()[1].toMap().value("id").toString(), "PCMU/8000/1");
    EXPECT_EQ(vm->codecs()[2].toMap().value("id").toString(), "G722/16000/1");
    vm->offerCodec(1, true);
    // Each edit posts its own codecs job; the first still holds PCMU off because each job kept a
    // copy from the time of its edit.
    EXPECT_EQ(drain(), (std::vector<std::string>{"codecs", "codecs"}));
    EXPECT_EQ(codecs[0][0].id, "opus/48000/2");
    EXPECT_TRUE(codecs[1][1].enabled);
    EXPECT_FALSE(codecs[0][1].enabled);  // each job its own copy

    QSignalSpy changed(vm.get(), &SettingsViewModel::codecsChanged);
    // The list the last job asked for matches the current rows, so no codecsChanged.
    vm->showCodecs(available, codecs[1]);
    EXPECT_EQ(changed.count(), 0);
}

}  // namespace
}  // namespace kelvane::ui
