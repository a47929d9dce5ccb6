/*
 * Parses hotkey text such as "Ctrl+Shift+F5" into the values that kModifiers and kNamedKeys hold.
 * hotkeyModifiers and hotkeyVirtualKey read the windows and virtualKey columns, and
 * hotkeyXModifiers and hotkeyKeysym read the x and keysym columns. A sequence splits at each '+'
 * into trimmed pieces. Every piece naming a modifier adds its flags, case-insensitively, and the
 * last piece is the key. The key is matched as a single character, a function key F1 to F24, or a
 * named key, and an unknown key gives 0.
 */
#include "kelvane/ui/integration/hotkey_keys.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <vector>

namespace kelvane::ui {

namespace {

std::string_view hotkeyTrimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) text.remove_suffix(1);
    return text;
}

// An empty piece marks a '+' that is itself the key: "Ctrl++" splits into "Ctrl", "" and "", so
// the key piece is empty.
std::vector<std::string_view> piecesOf(std::string_view sequence) {
    std::vector<std::string_view> pieces;
    for (;;) {
        const std::size_t plus = sequence.find('+');
        pieces.push_back(hotkeyTrimmed(sequence.substr(0, plus)));
        if (plus == std::string_view::npos) return pieces;
        sequence.remove_prefix(plus + 1);
    }
}

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

struct Modifier {
    std::string_view name;
    std::uint32_t windows;
    std::uint16_t x;
};
constexpr std::array<Modifier, 4> kModifiers{{{"Ctrl", 2, 4}, {"Alt", 1, 8}, {"Shift", 4, 1}, {"Meta", 8, 64}}};

bool isModifier(std::string_view piece) {
    return std::any_of(kModifiers.begin(), kModifiers.end(), [&](const Modifier& m) { return sameName(piece, m.name); });
}

// The key piece, or nothing for an empty sequence.
std::optional<std::string_view> keyPiece(std::string_view sequence) {
    if (sequence.empty()) return std::nullopt;
    return piecesOf(sequence).back();
}

// F1 to F24: their number, else 0.
int functionKeyNumber(std::string_view piece) {
    if (piece.size() < 2 || (piece.front() != 'F' && piece.front() != 'f')) return 0;
    int number = 0;
    for (char c : piece.substr(1)) {
        if (c < '0' || c > '9') return 0;
        // The clamp keeps long digit strings from overflowing int; anything above 24 is rejected
        // anyway.
        number = std::min(number * 10 + (c - '0'), 1000);
    }
    return number >= 1 && number <= 24 ? number : 0;
}

// The code point of a piece that is exactly one UTF-8 character.
std::optional<char32_t> singleCharacter(std::string_view piece) {
    if (piece.empty()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(piece.front());
    std::size_t length = lead < 0x80 ? 1 : (lead & 0xe0) == 0xc0 ? 2 : (lead & 0xf0) == 0xe0 ? 3 : (lead & 0xf8) == 0xf0 ? 4 : 0;
    if (length == 0 || piece.size() != length) return std::nullopt;
    // The lead byte keeps 7 minus length payload bits. For "é" (C3 A9) the code starts as 0x03 and
    // becomes (0x03 << 6) | 0x29 = 0xE9. A bad continuation byte or a wrong length gives nothing.
    char32_t code = length == 1 ? lead : lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(piece[i]);
        if ((next & 0xc0) != 0x80) return std::nullopt;
        code = (code << 6) | (next & 0x3f);
    }
    return code;
}

struct NamedKey {
    std::string_view name;
    std::uint32_t virtualKey;
    std::uint32_t keysym;
};
constexpr std::array<NamedKey, 24> kNamedKeys{{
    {"Backspace", 8, 0xff08},  {"Tab", 9, 0xff09},        {"Clear", 12, 0xff0b},      {"Return", 13, 0xff0d},
    {"Enter", 13, 0xff0d},     {"Pause", 19, 0xff13},     {"CapsLock", 20, 0xffe5},   {"Esc", 27, 0xff1b},
    {"Space", 32, 0x20},       {"PgUp", 33, 0xff55},      {"PgDown", 34, 0xff56},     {"End", 35, 0xff57},
    {"Home", 36, 0xff50},      {"Left", 37, 0xff51},      {"Up", 38, 0xff52},         {"Right", 39, 0xff53},
    {"Down", 40, 0xff54},      {"Print", 44, 0xff61},     {"Ins", 45, 0xff63},        {"Del", 46, 0xffff},
    {"Help", 47, 0xff6a},      {"Menu", 93, 0xff67},      {"NumLock", 144, 0xff7f},   {"ScrollLock", 145, 0xff14},
}};

const NamedKey* namedKey(std::string_view piece) {
    for (const auto& key : kNamedKeys)
        if (sameName(piece, key.name)) return &key;
    return nullptr;
}

}  // namespace

std::uint32_t hotkeyModifiers(std::string_view sequence) {
    std::uint32_t flags = 0;
    for (auto piece : piecesOf(sequence))
        for (const auto& m : kModifiers)
            if (sameName(piece, m.name)) flags |= m.windows;
    return flags;
}

std::uint16_t hotkeyXModifiers(std::string_view sequence) {
    std::uint16_t mask = 0;
    for (auto piece : piecesOf(sequence))
        for (const auto& m : kModifiers)
            if (sameName(piece, m.name)) mask |= m.x;
    return mask;
}

std::uint32_t hotkeyVirtualKey(std::string_view sequence) {
    const auto piece = keyPiece(sequence);
    if (!piece) return 0;
    // An empty key piece stands for '+', giving the same code as a literal "+".
    if (piece->empty()) return 187;
    if (isModifier(*piece)) return 0;
    if (piece->size() == 1) {
        // Letters are upper-cased first, so "a" and "A" both give the upper-case ASCII value.
        // Digits give their own ASCII value.
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(piece->front())));
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<unsigned char>(c);
        switch (c) {
        case '+': return 187;
        case ',': return 188;
        case '-': return 189;
        case '.': return 190;
        default: return 0;
        }
    }
    // F1 gives 112 and F24 gives 135.
    if (const int f = functionKeyNumber(*piece)) return static_cast<std::uint32_t>(111 + f);
    const NamedKey* key = namedKey(*piece);
    return key != nullptr ? key->virtualKey : 0;
}

std::string hotkeyKeyName(std::string_view sequence) {
    const auto piece = keyPiece(sequence);
    // Returns the key text as typed, with its case kept. It is empty for an empty sequence, a
    // modifier-only sequence and "Ctrl++".
    if (!piece || isModifier(*piece)) return {};
    return std::string(*piece);
}

std::uint32_t hotkeyKeysym(std::string_view sequence) {
    const auto piece = keyPiece(sequence);
    if (!piece) return 0;
    if (piece->empty()) return '+';
    if (isModifier(*piece)) return 0;
    if (const auto code = singleCharacter(*piece)) {
        // Upper-case ASCII letters give the lower-case value. Other characters up to 0xFF give
        // their code point, and higher ones give 0x1000000 plus it, so "€" (U+20AC) gives
        // 0x10020AC.
        if (*code >= 'A' && *code <= 'Z') return *code - 'A' + 'a';
        return *code <= 0xff ? *code : 0x1000000 + *code;
    }
    // F1 gives 0xFFBE, and each higher function key gives one more.
    if (const int f = functionKeyNumber(*piece)) return static_cast<std::uint32_t>(0xffbe + f - 1);
    const NamedKey* key = namedKey(*piece);
    return key != nullptr ? key->keysym : 0;
}

}  // namespace kelvane::ui
