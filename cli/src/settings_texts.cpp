/*
 * Turns audio devices, device selections, codec lists and lists of setting changes into the short
 * texts the command line prints. Names that come from outside are passed through printable.
 */
#include "kelvane/cli/settings_texts.h"

#include <iostream>

#include "kelvane/cli/common/printable.h"
#include "kelvane/core/audio/codecs.h"

namespace kelvane::cli {
namespace {

// Device names come from the sound server, which takes them from the hardware and its drivers.
std::string named(const core::AudioDevice& device) {
    // Gives "name [driver]", with both parts made printable.
    return printable(device.name) + " [" + printable(device.driver) + "]";
}

}  // namespace

std::string deviceText(const core::AudioDevice& device) {
    // An empty device name stands for the system default.
    if (device.name.empty()) return "(system default)";
    return named(device);
}

std::string selectionText(const core::DeviceSelection& selection) {
    switch (selection.use) {
        case core::DeviceUse::chosen:
            return named(selection.device);
        case core::DeviceUse::missing:
            // The default is in use while the chosen device is absent, and the text names the
            // device still being waited for.
            return "(system default; waiting for " + printable(selection.device.name) + ")";
        case core::DeviceUse::systemDefault:
            break;
    }
    return "(system default)";
}

std::string codecListText(std::span<const core::CodecChoice> codecs) {
    // An empty list is told apart from a list whose entries are all switched off.
    if (codecs.empty()) return "(the stack's own order)";
    std::string text;
    std::size_t on = 0;
    std::size_t off = 0;
    for (const auto& choice : codecs) {
        if (!choice.enabled) {
            ++off;
            continue;
        }
        // The post-increment puts a comma before every enabled name but the first; for example, A
        // on, B off, C on gives "A, C (1 off)".
        if (on++ > 0) text += ", ";
        text += core::describeCodec(choice.id).name;
    }
    // When every entry is off, the text reads, for example, "nothing (2 off)" for two entries.
    if (on == 0) text = "nothing";
    if (off > 0) text += " (" + std::to_string(off) + " off)";
    return text;
}

void describeChanges(std::span<const core::SettingChange> changes, std::ostream& out) {
    for (const auto& change : changes) {
        out << "  " << core::toString(change.area) << ": " << core::toString(change.schedule);
        for (const auto& call : change.calls) out << ' ' << call;
        out << '\n';
    }
    // Flushes only when at least one line was written.
    if (!changes.empty()) out << std::flush;
}

void describeChanges(std::span<const core::SettingChange> changes) {
    describeChanges(changes, std::cout);
}

}  // namespace kelvane::cli
