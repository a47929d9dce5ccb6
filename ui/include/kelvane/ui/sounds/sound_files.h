#pragma once

#include <QChar>

#include <string>
#include <string_view>

#include "kelvane/core/settings/config_model.h"
#include "kelvane/ui/calls/call_view_model.h"

// The files the telephone plays. The shipped sounds are resources ":/sounds/<file>", which the engine
// cannot open, so each request copies its sound into the cache directory and answers the copy's path
// (UTF-8); empty means nothing to play. A copy equal to the resource is left alone; a missing or differing
// one is replaced whole (written beside it, then renamed), so a player reading the old copy keeps whole
// bytes. Any thread; the writes are serialised.
namespace kelvane::ui {

// The copy of ":/sounds/" + name ("ringback.wav"); empty for a name that is no shipped sound, or when the
// cache directory is unknown or cannot take the copy.
std::string shippedSoundFile(std::string_view name);

// The shipped ringtone of that name ("bell"); empty for a name the table lacks.
std::string shippedRingtoneFile(std::string_view ringtone);

// The chosen ring: the shipped ringtone named (the default one for an unknown name), else the user's own
// file when it can be played; a file that cannot is logged and the default ringtone rings instead.
std::string ringtoneFile(const core::RingtoneChoice& choice);

// Ringtone: ringtoneFile; Ringback, Disconnect, AutoAnswered, Engaged: their shipped sounds; else empty.
std::string toneSoundFile(CallViewModel::Tone tone, const core::RingtoneChoice& choice);

// Whether the tone loops until stopped: the ringtone and the ringback.
bool toneRepeats(CallViewModel::Tone tone);

// "0" to "9", "*" and "#"; empty for any other key (A to D included), and nothing is copied.
std::string dtmfSoundFile(QChar key);

// The chosen recording notice when it can be played; else (none chosen, or one that cannot be played,
// which is logged) the shipped "recording-notice.wav".
std::string announcementFile(std::string_view chosen);

std::string recordingNoticeFile();
std::string recordingToneFile();
std::string testSoundFile();

}  // namespace kelvane::ui
