#pragma once

#include <string>
#include <vector>

namespace kelvane::http {

// The MIME types each file recogniser is sent, in order of preference.
// OpenAI, Deepgram, ElevenLabs and Speechmatics.
inline const std::vector<std::string> kCommonAudioFormats{"audio/mpeg", "audio/wav",  "audio/mp4",
                                                          "audio/ogg",  "audio/flac", "audio/webm"};
inline const std::vector<std::string> kXaiAudioFormats{"audio/mpeg", "audio/wav", "audio/ogg",
                                                       "audio/flac", "audio/mp4", "audio/aac"};
inline const std::vector<std::string> kYandexAudioFormats{"audio/mpeg", "audio/wav", "audio/ogg"};
// AssemblyAI and Soniox.
inline const std::vector<std::string> kWideAudioFormats{"audio/mpeg", "audio/wav", "audio/x-wav",
                                                        "audio/mp4",  "audio/aac", "audio/flac",
                                                        "audio/ogg",  "audio/webm"};

}  // namespace kelvane::http
