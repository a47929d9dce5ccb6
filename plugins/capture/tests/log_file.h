#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kelvane/core/runtime/logging.h"

namespace kelvane::plugins::capture::testing {

// The capture's log lines as the log file holds them: "<level> capture: <message>" and the attributes.
class LogFile {
public:
    explicit LogFile(std::filesystem::path file) : file_(std::move(file)) {
        core::Logger::instance().setLevel(core::LogLevel::debug);
        core::Logger::instance().setSink(core::makeSink(file_, false));
    }
    ~LogFile() { core::Logger::instance().setSink(nullptr); }
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Every line of the capture, from its level on, without the time stamp.
    std::vector<std::string> lines() const {
        std::ifstream in(file_);
        std::vector<std::string> found;
        for (std::string line; std::getline(in, line);) {
            const auto space = line.find(' ');
            if (space == std::string::npos) continue;
            std::string rest = line.substr(space + 1);
            if (rest.find(" capture: ") != std::string::npos) found.push_back(std::move(rest));
        }
        return found;
    }
    std::size_t count(const std::string& levelAndMessage) const {
        std::size_t n = 0;
        for (const auto& line : lines()) n += line == levelAndMessage ? 1 : 0;
        return n;
    }
    // Lines beginning so.
    std::size_t countStarting(const std::string& start) const {
        std::size_t n = 0;
        for (const auto& line : lines()) n += line.starts_with(start) ? 1 : 0;
        return n;
    }
    std::string text() const {
        std::ifstream in(file_);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }

private:
    std::filesystem::path file_;
};

}  // namespace kelvane::plugins::capture::testing
