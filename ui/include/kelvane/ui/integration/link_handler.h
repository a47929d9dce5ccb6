#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "kelvane/core/runtime/paths.h"

// Offering the phone as the handler of tel:, callto:, sip: and sips: links. The program's entry is
// "kelvane-call.desktop" in the applications folder of the XDG data home (never the menu entry's name);
// the choice is read from the mimeapps.list files in the order of the MIME-apps associations rules.
namespace kelvane::ui {

struct LinkHandlerState {
    bool available = false;  // this desktop can take a link handler
    bool ours = false;       // every one of the four schemes is chosen for this program's entry
    std::string heldBy;      // the entry chosen for the first scheme held by another; empty when none
};

class ILinkHandler {
public:
    virtual ~ILinkHandler() = default;
    // Reads the choices; writes nothing.
    virtual LinkHandlerState state() const = 0;
    // Writes the entry and records it as the choice for the four schemes; false when a write failed.
    virtual bool becomeTheHandler() = 0;
};

inline constexpr std::string_view kLinkEntryId = "kelvane-call.desktop";

// The Exec value of the link entry: the quoted program and "%u", the link as exactly one argument.
std::string linkCommand(std::string_view program);

class XdgLinkHandler : public ILinkHandler {
public:
    XdgLinkHandler(std::filesystem::path program, core::EnvironmentLookup environment);

    LinkHandlerState state() const override;
    bool becomeTheHandler() override;

private:
    std::string chosenFor(const std::string& type) const;

    std::filesystem::path program_;
    core::EnvironmentLookup environment_;
};

// An XdgLinkHandler for runningProgram() in the process environment.
std::unique_ptr<ILinkHandler> makeLinkHandler();

}  // namespace kelvane::ui
