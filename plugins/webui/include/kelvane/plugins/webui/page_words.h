#pragma once

#include <span>
#include <string_view>

namespace kelvane::plugins::webui {

// One language's words of the browser pages; every text is UTF-8 over constant text.
struct Words {
    std::string_view listTitle;
    std::string_view whenLabel;
    std::string_view whoLabel;
    std::string_view lengthLabel;
    std::string_view numberLabel;
    std::string_view partiesLabel;
    std::string_view formatLabel;
    std::string_view transcriptLabel;
    std::string_view unknownParty;
    std::string_view nothingRecorded;
    std::string_view notTranscribed;
    std::string_view missingTitle;
    std::string_view missingText;
    std::string_view unavailableTitle;
    std::string_view noLibrary;
    std::string_view unreadable;
    std::string_view soundGone;
    std::string_view backLink;
    int dateOrder = 0;          // 0: time stamps year first; 1: day first
    std::string_view language;  // the row's tag, also the page's lang attribute
};

// The thirty rows, English first.
std::span<const Words> everyLanguage();

// The row for the first language of a text such as an Accept-Language value ("pt-BR" finds "pt",
// "sr-latn-rs" finds "sr-Latn"); null when none fits.
const Words* wordsIn(std::string_view language);

// The row wordsIn finds, else the fallback, else English.
const Words& wordsFor(std::string_view language, const Words* fallback);

}  // namespace kelvane::plugins::webui
