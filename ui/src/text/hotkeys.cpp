/*
 * Validates, normalises and merges the user's hotkeys for five actions. Text is parsed by
 * QKeySequence in portable form, and a hotkey is accepted only if it names exactly one known key
 * combination that includes Ctrl, Alt or Meta. hotkeysInEffect starts from the defaults and
 * overlays the stored entries action by action, keeping the first entry for each and blanking any
 * unusable sequence. clashingHotkeys reports the entries that share a sequence string.
 */
#include "kelvane/ui/text/hotkeys.h"

#include <QKeySequence>
#include <QString>

#include <array>
#include <optional>

namespace kelvane::ui {

namespace {

using core::Hotkey;
using core::HotkeyAction;

// hotkeysInEffect uses an action's numeric value as an index into both taken and the defaults,
// which list the actions in this same order.
constexpr std::array kActions = {HotkeyAction::answer, HotkeyAction::hangUp, HotkeyAction::holdResume,
                                 HotkeyAction::mute, HotkeyAction::showWindow};

// The one combination the text names with a known key; none for anything else.
std::optional<QKeyCombination> oneCombination(std::string_view text) {
    const QKeySequence sequence = QKeySequence::fromString(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), QKeySequence::PortableText);
    // "Ctrl+A, Ctrl+B" parses to two combinations and unreadable text to none; both are refused.
    if (sequence.count() != 1) return std::nullopt;
    const QKeyCombination combination = sequence[0];
    if (combination.key() == Qt::Key_unknown || combination.key() == Qt::Key(0)) return std::nullopt;
    return combination;
}

}  // namespace

std::vector<Hotkey> defaultHotkeys() {
    return {
        {HotkeyAction::answer, "Ctrl+Alt+A", false},     {HotkeyAction::hangUp, "Ctrl+Alt+E", false},
        {HotkeyAction::holdResume, "Ctrl+Alt+H", false}, {HotkeyAction::mute, "Ctrl+Alt+M", false},
        {HotkeyAction::showWindow, "Ctrl+Alt+S", true},
    };
}

SequenceProblem sequenceProblem(std::string_view text) {
    // Empty text is no problem: the hotkey is simply unset.
    if (text.empty()) return SequenceProblem::none;
    const auto combination = oneCombination(text);
    if (!combination) return SequenceProblem::notOneCombination;
    const Qt::KeyboardModifiers chords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    // Shift alone is not enough: "Shift+F5" gives noModifier while "Ctrl+Shift+F5" passes.
    if (!(combination->keyboardModifiers() & chords)) return SequenceProblem::noModifier;
    return SequenceProblem::none;
}

std::string portableSequence(std::string_view text) {
    if (text.empty()) return {};
    const auto combination = oneCombination(text);
    if (!combination) return {};
    // Rendering back through Qt makes two spellings of one combination end up as the same string.
    return QKeySequence(*combination).toString(QKeySequence::PortableText).toStdString();
}

std::vector<Hotkey> clashingHotkeys(const std::vector<Hotkey>& hotkeys) {
    std::vector<Hotkey> clashing;
    for (std::size_t i = 0; i < hotkeys.size(); ++i) {
        // Unset hotkeys never clash; each clashing entry is reported once, so three hotkeys
        // sharing one sequence give three entries.
        if (hotkeys[i].sequence.empty()) continue;
        for (std::size_t j = 0; j < hotkeys.size(); ++j) {
            if (j != i && hotkeys[j].sequence == hotkeys[i].sequence) {
                clashing.push_back(hotkeys[i]);
                break;
            }
        }
    }
    return clashing;
}

std::vector<Hotkey> hotkeysInEffect(const std::vector<Hotkey>& stored) {
    std::vector<Hotkey> effective = defaultHotkeys();
    if (stored.empty()) return effective;
    std::array<bool, kActions.size()> taken{};
    for (const Hotkey& hotkey : stored) {
        const auto action = static_cast<std::size_t>(hotkey.action);
        // Out-of-range actions and later entries for an action already taken are skipped.
        if (action >= kActions.size() || taken[action]) continue;
        taken[action] = true;
        Hotkey kept = hotkey;
        kept.sequence = sequenceProblem(hotkey.sequence) == SequenceProblem::none
                            ? portableSequence(hotkey.sequence)
                            : std::string();
        // An empty or unusable sequence overrides the default and leaves the action unbound and
        // not global.
        if (kept.sequence.empty()) kept.global = false;
        effective[action] = kept;
    }
    return effective;
}

}  // namespace kelvane::ui
