#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/http/streaming/streaming_protocol.h"

namespace kelvane::http::testing {

// Words as "text@start-end/confidence", joined by spaces.
inline std::string wordsLine(const std::vector<core::AsrWord>& words) {
    std::ostringstream out;
    for (const auto& word : words) {
        if (out.tellp() > 0) out << ' ';
        out << word.text << '@' << word.start.count() << '-' << word.end.count() << '/' << word.confidence;
    }
    return out.str();
}

// What an adapter read into one record, as lines a table can hold: the shape and whether it was
// understood first, then each turn and partial and the flags that were set.
inline std::vector<std::string> heardLines(const StreamingHeard& heard) {
    std::vector<std::string> lines;
    lines.push_back((heard.understood ? "understood " : "unknown ") + heard.shape);
    for (const auto& turn : heard.turns) {
        std::ostringstream line;
        line << "turn " << turn.text << ' ' << turn.start.count() << '-' << turn.end.count() << " c"
             << turn.confidence;
        if (!turn.language.empty()) line << " lang " << turn.language;
        if (turn.key) line << " key " << *turn.key;
        if (!turn.words.empty()) line << " [" << wordsLine(turn.words) << ']';
        lines.push_back(line.str());
    }
    for (const auto& partial : heard.partials) {
        std::ostringstream line;
        line << "partial " << partial.text << ' ' << partial.start.count() << '-' << partial.end.count();
        if (!partial.words.empty()) line << " [" << wordsLine(partial.words) << ']';
        lines.push_back(line.str());
    }
    if (heard.failure) lines.push_back(std::string(core::toString(*heard.failure)) + ": " + heard.message);
    if (heard.remark) lines.push_back("remark: " + heard.message);
    if (heard.ready) lines.push_back("ready");
    if (heard.finished) lines.push_back("finished");
    return lines;
}

// One message read by the adapter into a fresh record.
inline std::vector<std::string> readLines(IStreamingProtocol& adapter, std::string_view message) {
    StreamingHeard heard;
    adapter.read(message, heard);
    return heardLines(heard);
}

}  // namespace kelvane::http::testing
