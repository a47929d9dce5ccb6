/*
 * Carries out the header's window-manager requests through libxcb on Qt's own X connection, using
 * EWMH atoms looked up by name. Each public function gets the connection and the window's X id and
 * returns early when either is missing. It then writes properties on the window or sends a client
 * message to its root, and flushes so the requests leave at once. The helpers block: each atom
 * lookup and each geometry, attribute or property query waits for the server's reply.
 */
#include "desktop/x11_window.h"

#include <xcb/xcb.h>

#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace kelvane::ui::x11 {

namespace {

// EWMH _NET_WM_STATE actions.
constexpr std::uint32_t kRemove = 0;
constexpr std::uint32_t kAdd = 1;
// The phone asks to be activated as a pager would, so that the window manager's focus-stealing prevention
// lets a ringing phone through.
constexpr std::uint32_t kFromPager = 2;

// xcb replies are allocated with malloc and released with free; this wrapper frees them on scope
// exit.
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_connection_t* connection() {
    // Returns null before a QGuiApplication exists or on any platform other than xcb.
    if (qGuiApp == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* native = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return native != nullptr ? native->connection() : nullptr;
}

// The window's X id; 0 while it has no native window (one is never made here).
xcb_window_t idOf(const QWindow& window) {
    return window.handle() != nullptr ? static_cast<xcb_window_t>(window.winId()) : 0;
}

// only_if_exists is 0, so unknown names are created; XCB_ATOM_NONE comes back only when the
// request fails.
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// Returns 0 when the window query fails. When height is wanted, a second query on the root fills
// it in, or sets it to 0 if that query fails.
xcb_window_t rootOf(xcb_connection_t* c, xcb_window_t window, std::uint16_t* height = nullptr) {
    const Owned<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr),
                                                   &std::free);
    if (!geometry) return 0;
    if (height != nullptr) {
        const Owned<xcb_get_geometry_reply_t> root(
            xcb_get_geometry_reply(c, xcb_get_geometry(c, geometry->root), nullptr), &std::free);
        *height = root ? root->height : 0;
    }
    return geometry->root;
}

bool mapped(xcb_connection_t* c, xcb_window_t window) {
    const Owned<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr), &std::free);
    // A failed query counts as unmapped, so setSkipTaskbar then edits the property directly.
    return attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED;
}

std::vector<xcb_atom_t> atomsOf(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property) {
    const Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, XCB_ATOM_ATOM, 0, 1024), nullptr),
        &std::free);
    if (!reply || reply->format != 32 || reply->type != XCB_ATOM_ATOM) return {};
    const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // At most 1024 atoms are requested. The value length is in bytes, four per atom.
    return {data, data + xcb_get_property_value_length(reply.get()) / 4};
}

void sendToRoot(xcb_connection_t* c, xcb_window_t window, xcb_atom_t type, const std::array<std::uint32_t, 5>& data) {
    const xcb_window_t root = rootOf(c, window);
    if (root == 0) return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    std::copy(data.begin(), data.end(), message.data.data32);
    // The message goes to the root with the substructure masks so the window manager receives it;
    // callers do the flush.
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
}

}  // namespace

bool available() { return connection() != nullptr; }

void setSkipTaskbar(QWindow& window, bool skip) {
    xcb_connection_t* c = connection();
    const xcb_window_t id = idOf(window);
    if (c == nullptr || id == 0) return;
    const xcb_atom_t state = atom(c, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
    // While the window is mapped the window manager owns its state, so the change is requested.
    // Before mapping, the property itself is rewritten.
    if (mapped(c, id)) {
        sendToRoot(c, id, state, {skip ? kAdd : kRemove, skipTaskbar, 0, 1, 0});
    } else {
        std::vector<xcb_atom_t> atoms = atomsOf(c, id, state);
        // Existing copies are removed first, so adding never duplicates the atom.
        atoms.erase(std::remove(atoms.begin(), atoms.end(), skipTaskbar), atoms.end());
        if (skip) atoms.push_back(skipTaskbar);
        // An emptied list deletes the property instead of leaving it empty.
        if (atoms.empty())
            xcb_delete_property(c, id, state);
        else
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                                static_cast<std::uint32_t>(atoms.size()), atoms.data());
    }
    xcb_flush(c);
}

bool reserveStrip(QWindow& window, const QRect& bar, bool bottom) {
    xcb_connection_t* c = connection();
    const xcb_window_t id = idOf(window);
    if (c == nullptr || id == 0) return false;
    std::uint16_t rootHeight = 0;
    if (rootOf(c, id, &rootHeight) == 0) return false;

    const xcb_atom_t dock = atom(c, "_NET_WM_WINDOW_TYPE_DOCK");
    // Replaces any window type already set.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &dock);

    // left, right, top, bottom, then the start and end of each: left y, right y, top x, bottom x.
    std::array<std::uint32_t, 12> strut{};
    // Negative x coordinates clamp to 0 for the unsigned property.
    const auto from = static_cast<std::uint32_t>(std::max(0, bar.left()));
    const auto to = static_cast<std::uint32_t>(std::max(0, bar.right()));
    if (bottom) {
        // The strut is measured up from the root's bottom edge: root height 1080 and bar top 1040
        // reserve 40. A failed root query leaves rootHeight 0, and the clamp then gives 0.
        strut[3] = static_cast<std::uint32_t>(std::max(0, static_cast<int>(rootHeight) - bar.top()));
        strut[10] = from;
        strut[11] = to;
    } else {
        // bottom() is inclusive, so a bar from y 0 to 31 reserves 32.
        strut[2] = static_cast<std::uint32_t>(std::max(0, bar.bottom() + 1));
        strut[8] = from;
        strut[9] = to;
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, "_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 32,
                        static_cast<std::uint32_t>(strut.size()), strut.data());
    xcb_flush(c);
    return true;
}

void freeStrip(QWindow& window) {
    xcb_connection_t* c = connection();
    const xcb_window_t id = idOf(window);
    if (c == nullptr || id == 0) return;
    // The dock type set by reserveStrip is left in place.
    xcb_delete_property(c, id, atom(c, "_NET_WM_STRUT_PARTIAL"));
    xcb_flush(c);
}

void askToActivate(QWindow& window) {
    xcb_connection_t* c = connection();
    const xcb_window_t id = idOf(window);
    if (c == nullptr || id == 0) return;
    // The second word is the timestamp, which is CurrentTime here.
    sendToRoot(c, id, atom(c, "_NET_ACTIVE_WINDOW"), {kFromPager, XCB_CURRENT_TIME, 0, 0, 0});
    xcb_flush(c);
}

}  // namespace kelvane::ui::x11
