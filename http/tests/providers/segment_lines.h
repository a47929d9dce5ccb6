#pragma once

#include <string>
#include <vector>

#include "kelvane/core/speech/recognition.h"

namespace kelvane::http::testing {

// A segment as one line for tables: "start-end chN [speaker] text", "ch-" without a channel, no brackets
// without a speaker.
inline std::string lineOf(const core::AsrSegment& segment) {
    std::string line = std::to_string(segment.start.count()) + "-" + std::to_string(segment.end.count());
    line += segment.channel ? " ch" + std::to_string(*segment.channel) : std::string(" ch-");
    if (!segment.speaker.empty()) line += " [" + segment.speaker + "]";
    line += " " + segment.text;
    return line;
}

inline std::vector<std::string> linesOf(const core::AsrResult& result) {
    std::vector<std::string> lines;
    for (const auto& segment : result.segments) lines.push_back(lineOf(segment));
    return lines;
}

// Each segment's words as "text@start-end".
inline std::vector<std::vector<std::string>> wordLinesOf(const core::AsrResult& result) {
    std::vector<std::vector<std::string>> out;
    for (const auto& segment : result.segments) {
        auto& words = out.emplace_back();
        for (const auto& word : segment.words)
            words.push_back(word.text + "@" + std::to_string(word.start.count()) + "-" +
                            std::to_string(word.end.count()));
    }
    return out;
}

}  // namespace kelvane::http::testing
