/*
 * Reads and writes the line-based text of a sealed file: a signature line, a binding line holding
 * the installation digest, then one entry line per secret with three hex fields. Parsing tolerates
 * extra spacing, blank lines, unknown lines and undecodable entries, all of which it skips. It
 * stops with a verdict at a wrong signature or a wrong binding.
 */
#include "sealed_format.h"

#include <vector>

namespace kelvane::secrets {

namespace {

// Splits on runs of spaces and tabs and drops empty words; for example " a\t b " gives "a" and
// "b".
std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
        std::size_t end = pos;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
        if (end > pos) words.push_back(line.substr(pos, end - pos));
        pos = end;
    }
    return words;
}

// Takes the next line off the text; false when nothing is left.
bool nextLine(std::string_view& text, std::string_view& line) {
    if (text.empty()) return false;
    std::size_t end = text.find('\n');
    line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Only one trailing CR is removed, so CRLF files parse the same way LF files do.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return true;
}

}  // namespace

SealedContents parseSealedText(std::string_view text, std::string_view bindingDigest) {
    SealedContents contents;
    std::string_view line;
    if (!nextLine(text, line) || line != kSealedSignature) {
        contents.verdict = SealedVerdict::notOurs;
        return contents;
    }
    while (nextLine(text, line)) {
        auto words = wordsOf(line);
        if (words.empty()) continue;
        if (words[0] == "binding") {
            // A binding line without a digest also counts as another installation; entries read
            // before it stay in the result.
            if (words.size() < 2 || words[1] != bindingDigest) {
                contents.verdict = SealedVerdict::otherInstallation;
                return contents;
            }
        } else if (words[0] == "entry" && words.size() >= 4) {
            auto name = fromHex(words[1]);
            auto iv = fromHex(words[2]);
            auto sealed = fromHex(words[3]);
            // An entry with bad hex is dropped; the rest of the file is still used.
            if (!name || !iv || !sealed) continue;
            std::string key(name->begin(), name->end());
            // try_emplace keeps the first line for a name, so a later duplicate is ignored.
            contents.entries.try_emplace(std::move(key), SealedEntry{std::move(*iv), std::move(*sealed)});
        }
    }
    return contents;
}

std::string sealedText(std::string_view bindingDigest, const SealedEntries& entries) {
    std::string text;
    text.append(kSealedSignature).append("\n");
    text.append("binding ").append(bindingDigest).append("\n");
    for (const auto& [name, entry] : entries) {
        text.append("entry ")
            .append(toHex(name))
            .append(" ")
            .append(toHex(entry.iv))
            .append(" ")
            .append(toHex(entry.sealed))
            .append("\n");
    }
    return text;
}

}  // namespace kelvane::secrets
