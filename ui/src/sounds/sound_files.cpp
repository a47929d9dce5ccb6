/*
 * Turns sound choices into file paths a player can open. Shipped sounds are Qt resources under
 * :/sounds/, copied into the cache directory on first use and reused while the cached bytes still
 * match. Every path to a shipped sound goes through shippedSoundFile, which returns an empty
 * string on any failure. A user's own ringtone or recording notice is used only when the ringtone
 * inspector finds no fault in it; otherwise the shipped default is used and a warning logged. Call
 * tones and DTMF keys map to fixed resource names.
 */
#include "kelvane/ui/sounds/sound_files.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>

#include "kelvane/core/audio/ringtones.h"
#include "kelvane/core/runtime/files.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/paths.h"

namespace kelvane::ui {

namespace fs = std::filesystem;

namespace {

// Two threads asking for one sound would otherwise share its temporary file.
std::mutex& copyMutex() {
    static std::mutex mutex;
    return mutex;
}

// Compares the whole file with the bytes; a missing or unreadable file counts as different, so the
// copy is written again.
bool holds(const fs::path& file, const QByteArray& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    const std::string present{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return present.size() == static_cast<std::size_t>(bytes.size()) &&
           std::equal(present.begin(), present.end(), bytes.begin());
}

bool playable(std::string_view file) {
    return core::inspectRingtoneFile(core::fromUtf8(file)) == core::RingtoneFault::none;
}

void soundFilesWarn(const std::string& message) {
    core::Logger::instance().log(core::LogLevel::warning, "ui", message);
}

}  // namespace

std::string shippedSoundFile(std::string_view name) {
    // Only a plain file name stands for a shipped sound: the copy lands directly in the cache directory.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos) return {};
    const fs::path directory = core::cacheDirectory();
    if (directory.empty()) return {};

    // The resource is read before taking the lock, so only the cache check and the write are
    // serialised.
    QFile resource(":/sounds/" + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    if (!resource.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = resource.readAll();

    // Check and write happen under one lock, so a second caller finds the finished file and
    // returns without writing.
    std::lock_guard lock(copyMutex());
    core::makeOwnerOnlyDirectories(directory);  // a failure shows in the write below
    const fs::path target = directory / core::fromUtf8(name);
    if (holds(target, bytes)) return target.string();
    const auto written =
        core::replaceFile(target, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return written.ok ? target.string() : std::string();
}

std::string shippedRingtoneFile(std::string_view ringtone) {
    const std::string_view file = core::bundledRingtoneFile(ringtone);
    return file.empty() ? std::string() : shippedSoundFile(file);
}

std::string ringtoneFile(const core::RingtoneChoice& choice) {
    // A named bundled ringtone wins, and an empty choice means the default; an unknown bundled
    // name yields no file and so also falls back to the default.
    if (!choice.bundled.empty() || choice.file.empty()) {
        std::string file = shippedRingtoneFile(choice.bundled);
        return file.empty() ? shippedRingtoneFile(core::defaultRingtone()) : file;
    }
    if (playable(choice.file)) return choice.file;
    soundFilesWarn("the chosen ring cannot be played, so the phone rings with its own: " + choice.file);
    return shippedRingtoneFile(core::defaultRingtone());
}

std::string toneSoundFile(CallViewModel::Tone tone, const core::RingtoneChoice& choice) {
    switch (tone) {
    case CallViewModel::Tone::Ringtone: return ringtoneFile(choice);
    case CallViewModel::Tone::Ringback: return shippedSoundFile("ringback.wav");
    case CallViewModel::Tone::Disconnect: return shippedSoundFile("disconnect.wav");
    case CallViewModel::Tone::AutoAnswered: return shippedSoundFile("auto-answer.wav");
    case CallViewModel::Tone::Engaged: return shippedSoundFile("busy.wav");
    case CallViewModel::Tone::None: break;
    }
    return {};
}

bool toneRepeats(CallViewModel::Tone tone) {
    // Only the ringtone and the ringback loop.
    return tone == CallViewModel::Tone::Ringtone || tone == CallViewModel::Tone::Ringback;
}

std::string dtmfSoundFile(QChar key) {
    // Digits map to their own files, so '7' gives "dtmf-7.wav"; any key other than a digit, '*' or
    // '#' gives an empty string.
    if (key >= u'0' && key <= u'9') return shippedSoundFile("dtmf-" + std::string(1, char(key.unicode())) + ".wav");
    if (key == u'*') return shippedSoundFile("dtmf-star.wav");
    if (key == u'#') return shippedSoundFile("dtmf-hash.wav");
    return {};
}

std::string announcementFile(std::string_view chosen) {
    // No choice means the shipped notice, without a warning.
    if (chosen.empty()) return recordingNoticeFile();
    if (playable(chosen)) return std::string(chosen);
    soundFilesWarn("the chosen recording notice cannot be played, so the shipped one is used instead: " +
                   std::string(chosen));
    return recordingNoticeFile();
}

std::string recordingNoticeFile() {
    return shippedSoundFile("recording-notice.wav");
}

std::string recordingToneFile() {
    return shippedSoundFile("recording-tone.wav");
}

std::string testSoundFile() {
    return shippedSoundFile("test.wav");
}

}  // namespace kelvane::ui
