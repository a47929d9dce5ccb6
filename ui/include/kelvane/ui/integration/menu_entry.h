#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "kelvane/core/runtime/paths.h"

// Putting a running AppImage into the person's applications menu: the entry the image carries, pointed
// at the image file, as "kelvane.desktop" in the XDG data home, with the image's icons copied into the
// hicolor theme there. A package installed by the system brings its own entry and needs none of this.
namespace kelvane::ui {

class IMenuEntry {
public:
    virtual ~IMenuEntry() = default;
    // True when anything stands at the entry's place.
    virtual bool installed() const = 0;
    // Copies the icons and writes the entry (only when its text changed); true when the entry is in place.
    virtual bool install() = 0;
    // Deletes the entry and every "kelvane" icon of the user's hicolor theme; true when all went.
    virtual bool remove() = 0;
};

// The user's entry made from the image's own: every Exec line starts the image with "%u", the
// [Desktop Entry] group gets TryExec for it, other TryExec lines go, Icon lines name `iconPath` (one is
// added to the [Desktop Entry] group when missing). Line ends become line feeds. Empty when the template
// has no Exec line.
std::string menuEntryText(std::string_view templateText, std::string_view imagePath, std::string_view iconPath);

class XdgMenuEntry : public IMenuEntry {
public:
    XdgMenuEntry(std::filesystem::path appImage, std::filesystem::path appDir, std::filesystem::path dataHome);

    bool installed() const override;
    bool install() override;
    bool remove() override;

    const std::filesystem::path& entry() const { return entry_; }

private:
    std::filesystem::path copyIcons() const;

    std::filesystem::path appImage_;
    std::filesystem::path appDir_;
    std::filesystem::path entry_;
    std::filesystem::path icons_;
};

// An XdgMenuEntry when both APPIMAGE and APPDIR are set and not empty (a run from an image), else none.
std::unique_ptr<IMenuEntry> makeMenuEntry(const core::EnvironmentLookup& environment);
std::unique_ptr<IMenuEntry> makeMenuEntry();

}  // namespace kelvane::ui
