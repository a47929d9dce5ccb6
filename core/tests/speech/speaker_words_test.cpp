#include "kelvane/core/speech/speaker_words.h"

#include <gtest/gtest.h>

#include <string_view>

namespace kelvane::core {
namespace {

struct WordCase {
    Voice voice;
    std::string_view language;
    std::string_view word;
};

// The expected words are spelt out in bytes, so an editor's normalisation cannot hide a change.
// clang-format off
const WordCase kCases[] = {
    {Voice::near, "en", "Operator"},
    {Voice::far, "xx", "Caller"},
    {Voice::mixed, "", "Caller"},
    {Voice::far, "DE", "Caller"},
    {Voice::mixed, "de", "Gespr\xC3\xA4" "chspartner"},  // Gesprächspartner
    {Voice::stem, "sr_Latn", "U\xC4\x8D" "esnik"},  // Učesnik
    {Voice::stem, "sr", "\xD0\xA3\xD1\x87\xD0\xB5\xD1\x81\xD0\xBD\xD0\xB8\xD0\xBA"},  // Учесник
    {Voice::near, "ru", "\xD0\x9E\xD0\xBF\xD0\xB5\xD1\x80\xD0\xB0\xD1\x82\xD0\xBE\xD1\x80"},  // Оператор
    {Voice::far, "el", "\xCE\xA3\xCF\x85\xCE\xBD\xCE\xBF\xCE\xBC\xCE\xB9\xCE\xBB\xCE\xB7\xCF\x84\xCE\xAE\xCF\x82"},  // Συνομιλητής
    {Voice::mixed, "vi", "Ng\xC6\xB0\xE1\xBB\x9Di \xC4\x91\xE1\xBB\x91i tho\xE1\xBA\xA1i"},  // Người đối thoại
    {Voice::stem, "ja", "\xE5\x8F\x82\xE5\x8A\xA0\xE8\x80\x85"},  // 参加者
    {Voice::near, "zh", "\xE6\x8E\xA5\xE7\xBA\xBF\xE5\x91\x98"},  // 接线员
    {Voice::far, "ar", "\xD8\xA7\xD9\x84\xD9\x85\xD8\xAA\xD8\xAD\xD8\xAF\xD8\xAB \xD8\xA7\xD9\x84\xD8\xA2\xD8\xAE\xD8\xB1"},  // المتحدث الآخر
    {Voice::near, "he", "\xD7\xA0\xD7\xA6\xD7\x99\xD7\x92"},  // נציג
    {Voice::stem, "hi", "\xE0\xA4\xAA\xE0\xA5\x8D\xE0\xA4\xB0\xE0\xA4\xA4\xE0\xA4\xBF\xE0\xA4\xAD\xE0\xA4\xBE\xE0\xA4\x97\xE0\xA5\x80"},  // प्रतिभागी
    {Voice::near, "hu", "\xC3\x9Cgyint\xC3\xA9z\xC5\x91"},  // Ügyintéző
    {static_cast<Voice>(9), "ko", "\xEC\x83\x81\xEB\x8C\x80\xEB\xB0\xA9"},  // 상대방
};
// clang-format on

TEST(SpeakerWords, PicksTheRowExactlyAndTheWordByVoice) {
    for (const auto& c : kCases)
        EXPECT_EQ(speakerWord(c.voice, c.language), c.word) << "'" << c.language << "' " << toString(c.voice);
}

}  // namespace
}  // namespace kelvane::core
