/*
 * Grabs global hotkeys on the X root window through the xcb connection Qt already has, and reports
 * their presses through a callback. bind drops every earlier grab, re-reads the key map and
 * NumLock's modifier, then take grabs each global hotkey under every Lock and NumLock variant, all
 * or none. Presses arrive through nativeEventFilter, which matches them against grabs_, drops key
 * repeats using the times kept in keys_, and calls the callback. grabs_ and keys_ are filled by
 * take and emptied by releaseAll, which bind and the destructor call.
 */
#include "integration/x11_hotkeys.h"

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "kelvane/core/runtime/logging.h"
#include "kelvane/ui/integration/hotkey_keys.h"

namespace kelvane::ui::x11 {

namespace {

constexpr std::uint32_t kNumLockKeysym = 0xff7f;
// X's error for a combination another client has grabbed.
constexpr std::uint8_t kBadAccess = 10;

// xcb replies and errors are allocated with malloc and must be released with free; this holder
// does that.
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_connection_t* x11HotkeysConnection() {
    // Null without a GUI application or when Qt is not running on X11, and makeHotkeys then gives
    // no object.
    auto* native = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return native != nullptr ? native->connection() : nullptr;
}

// The modifier NumLock sets, from the server's modifier map; 0 when no modifier holds it.
std::uint16_t numLockMask(xcb_connection_t* c, xcb_key_symbols_t* symbols) {
    const Owned<xcb_keycode_t> numLock(xcb_key_symbols_get_keycode(symbols, kNumLockKeysym), &std::free);
    const Owned<xcb_get_modifier_mapping_reply_t> map(
        xcb_get_modifier_mapping_reply(c, xcb_get_modifier_mapping(c), nullptr), &std::free);
    if (!numLock || !map) return 0;
    const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(map.get());
    const int perModifier = map->keycodes_per_modifier;
    // The map is eight rows of keycodes_per_modifier keycodes, zero in unused slots; a NumLock
    // keycode in Mod2's row, the fifth, gives 1 << 4.
    for (int modifier = 0; modifier < 8; ++modifier)
        for (int i = 0; i < perModifier; ++i) {
            const xcb_keycode_t code = codes[modifier * perModifier + i];
            // The keycode list for a keysym ends with XCB_NO_SYMBOL, as a keysym can sit on
            // several keys.
            for (const xcb_keycode_t* k = numLock.get(); code != 0 && *k != XCB_NO_SYMBOL; ++k)
                if (*k == code) return static_cast<std::uint16_t>(1u << modifier);
        }
    return 0;
}

class X11Hotkeys final : public IGlobalHotkeys, public QAbstractNativeEventFilter {
public:
    // Needs a running QCoreApplication; the filter goes in here, so presses are seen from
    // construction on.
    X11Hotkeys(xcb_connection_t* c, xcb_window_t root, HotkeyPressed pressed)
        : c_(c), root_(root), pressed_(std::move(pressed)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~X11Hotkeys() override {
        // Grabs are released first; the application may already be gone by now, hence the check
        // before taking the filter off.
        releaseAll();
        if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    // Replaces all earlier grabs and returns one outcome per global hotkey with a sequence, in
    // order: 0 when grabbed, 2 when the combination is already held, by another client or by an
    // earlier hotkey in this list, and 3 on any other failure, including a key map that cannot be
    // read.
    std::vector<HotkeyGrab> bind(const std::vector<core::Hotkey>& hotkeys) override {
        releaseAll();
        std::vector<HotkeyGrab> outcomes;
        // The key map may have changed since the last bind.
        xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(c_);
        // When the key map cannot be read, ignored_ keeps its previous value and every hotkey gets
        // 3.
        if (symbols != nullptr) ignored_ = static_cast<std::uint16_t>(XCB_MOD_MASK_LOCK | numLockMask(c_, symbols));
        for (const auto& hotkey : hotkeys)
            if (hotkey.global && !hotkey.sequence.empty())
                outcomes.push_back({hotkey.action, symbols != nullptr ? take(hotkey, symbols) : 3});
        if (symbols != nullptr) xcb_key_symbols_free(symbols);
        return outcomes;
    }

    bool available() const override { return true; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (message == nullptr || eventType != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event sent by another client; masking it treats such events like
        // the server's own.
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_KEY_RELEASE) {
            const auto* release = static_cast<const xcb_key_release_event_t*>(message);
            auto key = keys_.find(release->detail);
            // Only grabbed keys are tracked; the release time lets the next press tell auto-repeat
            // apart.
            if (key != keys_.end()) key->second = {true, release->time};
            return false;
        }
        if (type != XCB_KEY_PRESS) return false;
        const auto* press = static_cast<const xcb_key_press_event_t*>(message);
        // Only the eight modifier bits count, less Lock and NumLock, so Ctrl+K matches whatever
        // their state; grab modifiers were stored without them too.
        const auto modifiers = static_cast<std::uint16_t>(press->state & 0xff & ~ignored_);
        const auto grab = std::find_if(grabs_.begin(), grabs_.end(), [&](const Grab& g) {
            return g.key == press->detail && g.modifiers == modifiers;
        });
        if (grab == grabs_.end()) return false;
        // Held down, the key repeats: as presses alone, or (without detectable auto-repeat) as releases
        // with the next press's time stamp.
        KeyState& key = keys_[press->detail];
        // Example: a held key may send a release at time 500 and then a press at time 500; equal
        // times mark the press as a repeat. A release at 500 followed by a press at 640 is a fresh
        // press.
        const bool repeat = !key.released || key.releasedAt == press->time;
        key = {false, press->time};
        if (!repeat && pressed_) {
            // Copied first, so nothing refers into grabs_ while the callback runs, should it call
            // bind and clear them.
            const core::HotkeyAction action = grab->action;
            pressed_(action);
        }
        // A matched press, repeats included, is consumed and goes no further through Qt.
        return true;
    }

private:
    struct Grab {
        xcb_keycode_t key = 0;
        std::uint16_t modifiers = 0;
        std::vector<std::uint16_t> variants;  // the modifiers as grabbed: with and without Lock and NumLock
        core::HotkeyAction action = core::HotkeyAction::answer;
    };
    struct KeyState {
        // Starts released so the first press after a grab counts.
        bool released = true;
        xcb_timestamp_t releasedAt = 0;
    };

    // The modifier sets to grab so Lock and NumLock don't matter: Control (0x4) with NumLock at
    // 0x10 gives 0x4, 0x6, 0x14 and 0x16. Duplicates are dropped, so with no NumLock modifier only
    // two remain.
    std::vector<std::uint16_t> variantsOf(std::uint16_t modifiers) const {
        std::vector<std::uint16_t> variants;
        const std::uint16_t numLock = ignored_ & ~XCB_MOD_MASK_LOCK;
        for (std::uint16_t extra : {std::uint16_t{0}, std::uint16_t{XCB_MOD_MASK_LOCK}, numLock,
                                    static_cast<std::uint16_t>(XCB_MOD_MASK_LOCK | numLock)})
            if (std::find(variants.begin(), variants.end(), modifiers | extra) == variants.end())
                variants.push_back(static_cast<std::uint16_t>(modifiers | extra));
        return variants;
    }

    // Grabs one hotkey, returning the codes listed at bind; only the first keycode found for the
    // keysym is grabbed.
    std::int32_t take(const core::Hotkey& hotkey, xcb_key_symbols_t* symbols) {
        const std::uint32_t keysym = hotkeyKeysym(hotkey.sequence);
        if (keysym == 0) return 3;
        const Owned<xcb_keycode_t> codes(xcb_key_symbols_get_keycode(symbols, keysym), &std::free);
        if (!codes || codes.get()[0] == XCB_NO_SYMBOL) return 3;
        Grab grab{codes.get()[0], hotkeyXModifiers(hotkey.sequence), {}, hotkey.action};
        // X lets one client grab a combination twice; the second binding would never be told apart.
        for (const auto& held : grabs_)
            if (held.key == grab.key && held.modifiers == grab.modifiers) return 2;
        grab.variants = variantsOf(grab.modifiers);

        // All grab requests go out before any is checked, so their answers come back together
        // instead of one round trip each.
        std::vector<xcb_void_cookie_t> cookies;
        for (std::uint16_t modifiers : grab.variants)
            cookies.push_back(xcb_grab_key_checked(c_, 0, root_, modifiers, grab.key, XCB_GRAB_MODE_ASYNC,
                                                   XCB_GRAB_MODE_ASYNC));
        std::uint8_t failure = 0;
        std::vector<std::uint16_t> taken;
        for (std::size_t i = 0; i < cookies.size(); ++i) {
            const Owned<xcb_generic_error_t> error(xcb_request_check(c_, cookies[i]), &std::free);
            if (!error)
                taken.push_back(grab.variants[i]);
            else if (failure == 0 || error->error_code == kBadAccess)
                failure = error->error_code;
        }
        if (failure != 0) {
            // All four or none: a combination that works only with NumLock off would puzzle.
            for (std::uint16_t modifiers : taken) xcb_ungrab_key(c_, grab.key, root_, modifiers);
            // Ungrab requests are unchecked and buffered; the flush sends them now.
            xcb_flush(c_);
            if (failure == kBadAccess) return 2;
            core::Logger::instance().log(core::LogLevel::warning, "ui",
                                         "cannot take " + hotkey.sequence + " from the desktop: " +
                                             std::to_string(failure));
            return 3;
        }
        // A fresh KeyState starts released, so the first press fires.
        keys_.try_emplace(grab.key);
        grabs_.push_back(std::move(grab));
        core::Logger::instance().log(core::LogLevel::info, "ui", "hotkey " + hotkey.sequence + " taken from the desktop");
        return 0;
    }

    // Ungrabs every variant of every grab and forgets all key states; the flush sends the buffered
    // requests only when some were made.
    void releaseAll() {
        for (const auto& grab : grabs_)
            for (std::uint16_t modifiers : grab.variants) xcb_ungrab_key(c_, grab.key, root_, modifiers);
        if (!grabs_.empty()) xcb_flush(c_);
        grabs_.clear();
        keys_.clear();
    }

    xcb_connection_t* c_;
    xcb_window_t root_;
    HotkeyPressed pressed_;
    std::uint16_t ignored_ = XCB_MOD_MASK_LOCK;  // Lock and NumLock: a hotkey works whatever their state
    std::vector<Grab> grabs_;
    std::map<xcb_keycode_t, KeyState> keys_;  // the grabbed keys' last press or release
};

}  // namespace

std::unique_ptr<IGlobalHotkeys> makeHotkeys(HotkeyPressed pressed) {
    xcb_connection_t* c = x11HotkeysConnection();
    if (c == nullptr) return nullptr;
    // Grabs go on the first screen's root window; a connection with no screens gives no object.
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    if (screens.rem == 0) return nullptr;
    return std::make_unique<X11Hotkeys>(c, screens.data->root, std::move(pressed));
}

}  // namespace kelvane::ui::x11
