/*
 * Declares the captured Line record and LogCapture, which collects logger records while it lives;
 * its Sink is defined only in the source file.
 */
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "kelvane/core/runtime/logging.h"

namespace kelvane::sip::testing {

struct Line {
    core::LogLevel level;
    std::string source;
    std::string message;
};

// Collects what reaches the process logger while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    std::vector<Line> lines() const;
    std::vector<Line> from(const std::string& source) const;
    bool has(const std::string& source, core::LogLevel level, const std::string& fragment) const;

private:
    // Defined in log_capture.cpp and shared with the logger.
    struct Sink;
    std::shared_ptr<Sink> sink_;
};

}  // namespace kelvane::sip::testing
