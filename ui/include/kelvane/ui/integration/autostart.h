#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "kelvane/core/runtime/paths.h"

// Having the desktop start the phone when the person logs in, with or without its window: one entry
// "kelvane.desktop" in the autostart folder of the XDG config home.
namespace kelvane::ui {

struct AutostartState {
    bool present = false;    // the entry exists and holds a non-empty command
    bool allowed = false;    // the desktop has not switched the entry off (false when not present)
    bool minimised = false;  // the command carries "--minimised"
    std::string program;     // the program the command starts; empty when not present
};

class IAutostart {
public:
    virtual ~IAutostart() = default;
    // Reads the entry; writes nothing.
    virtual AutostartState state() const = 0;
    // Writes the entry; true when it was written.
    virtual bool enable(bool minimised) = 0;
    // Removes the entry; true when it is gone or never was there.
    virtual bool disable() = 0;
};

// The command text: the program in quotation marks, then " --minimised" when asked.
std::string autostartCommand(std::string_view program, bool minimised);
// Reads a command text back; see the tests for the rules on quotation marks and the option.
AutostartState parseAutostartCommand(std::string_view command);

class XdgAutostart : public IAutostart {
public:
    XdgAutostart(std::filesystem::path program, const core::EnvironmentLookup& environment);

    AutostartState state() const override;
    bool enable(bool minimised) override;
    bool disable() override;

    const std::filesystem::path& entry() const { return entry_; }

private:
    std::filesystem::path program_;
    std::filesystem::path folder_;
    std::filesystem::path entry_;
};

// An XdgAutostart for runningProgram() in the process environment.
std::unique_ptr<IAutostart> makeAutostart();

}  // namespace kelvane::ui
