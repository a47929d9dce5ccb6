/*
 * Turns a recording id, its start time and an optional stem name into a relative path,
 * year/month/day/id.mp3 or year/month/day/id/stem.mp3, using the local calendar date of the start.
 */
#include <cstdio>
#include <ctime>

#include "kelvane/core/recording/recording_controller.h"
#include "kelvane/core/runtime/text.h"
#include "model_text.h"

namespace kelvane::core {
namespace {

// Byte by byte on purpose: a name never leaves the folder it is given, whatever its bytes.
std::string cleaned(const std::string& name) {
    // An empty name becomes "unnamed", so no part of the path is ever empty.
    if (name.empty()) return "unnamed";
    std::string out(name);
    for (char& c : out)
        if (!model_text::isLetter(c) && !model_text::isDigit(c) && c != '-' && c != '_') c = '-';
    return out;
}

}  // namespace

std::string RecordingController::relativePath(const std::string& id,
                                              std::chrono::system_clock::time_point start,
                                              const std::string& stem) {
    const std::tm local = localParts(std::chrono::time_point_cast<std::chrono::seconds>(start));
    char date[32];
    // tm_year counts from 1900 and tm_mon from zero, hence the offsets; each field is zero-padded.
    std::snprintf(date, sizeof date, "%04d/%02d/%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    std::string path(date);
    path += '/';
    path += cleaned(id);
    if (!stem.empty()) {
        path += '/';
        path += cleaned(stem);
    }
    path += ".mp3";
    return path;
}

}  // namespace kelvane::core
