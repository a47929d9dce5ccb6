/*
 * Pulls a dialog-info notice out of a raw SIP message: the body after the first blank line is
 * size-checked, parsed with the small XML reader, and each dialog child of the root becomes an id
 * and a line state.
 */
#include "kelvane/sip/trace/dialog_info.h"

#include <string_view>

#include "trace/dialog_info_xml.h"

namespace kelvane::sip {
namespace {

std::string_view bodyOf(std::string_view message) {
    // A CRLF blank line is looked for first, then a bare LF one; with neither the body is empty
    // and the message is rejected.
    if (message.size() >= 4) {
        if (const auto at = message.find("\r\n\r\n"); at != std::string_view::npos)
            return message.substr(at + 4);
    }
    if (message.size() >= 2) {
        if (const auto at = message.find("\n\n"); at != std::string_view::npos) return message.substr(at + 2);
    }
    return {};
}

std::string_view dialogInfoTrimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

core::LineState dialogInfoStateOf(const XmlElement& dialog) {
    for (const auto& child : dialog.children) {
        if (child.name != "state") continue;
        const std::string_view word = dialogInfoTrimmed(child.text);
        // Only the first state child counts; any word other than these, such as terminated, is
        // idle.
        if (word == "confirmed") return core::LineState::busy;
        if (word == "trying" || word == "proceeding" || word == "early") return core::LineState::ringing;
        return core::LineState::idle;
    }
    return core::LineState::unknown;
}

}  // namespace

std::optional<DialogInfoNotice> dialogInfoIn(const std::string& message) {
    const std::string_view body = bodyOf(message);
    if (body.size() <= 10 || body.size() > kDialogInfoLimit) return std::nullopt;
    if (body.find("dialog-info") == std::string_view::npos) return std::nullopt;
    const auto root = readXml(body);
    if (!root || root->name != "dialog-info") return std::nullopt;
    DialogInfoNotice notice;
    const std::string* state = root->attribute("state");
    // The notice is full only when the root's state attribute is exactly full.
    notice.full = state != nullptr && *state == "full";
    for (const auto& child : root->children) {
        if (child.name != "dialog") continue;
        // A dialog without an id gets an empty one.
        const std::string* id = child.attribute("id");
        notice.dialogs.push_back({id == nullptr ? std::string() : *id, dialogInfoStateOf(child)});
    }
    return notice;
}

}  // namespace kelvane::sip
