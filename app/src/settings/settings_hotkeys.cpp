// The hotkeys page of the settings view model.
#include <QKeySequence>
#include <QVariantMap>

#include <algorithm>

#include "kelvane/app/settings/settings_view_model.h"
#include "kelvane/ui/text/hotkeys.h"

namespace kelvane::ui {

namespace {

core::Hotkey* bindingOf(std::vector<core::Hotkey>& bindings, SettingsViewModel::Action action) {
    const auto found = std::find_if(bindings.begin(), bindings.end(), [&](const core::Hotkey& h) {
        return static_cast<int>(h.action) == static_cast<int>(action);
    });
    return found == bindings.end() ? nullptr : &*found;
}

}  // namespace

QVariantList SettingsViewModel::hotkeys() const {
    const auto clashing = clashingHotkeys(hotkeys_.hotkeys);
    QVariantList rows;
    for (const auto& binding : hotkeys_.hotkeys) {
        QVariantMap row;
        row.insert("action", static_cast<int>(binding.action));
        row.insert("sequence", QString::fromStdString(binding.sequence));
        row.insert("global", binding.global);
        row.insert("clashing", std::any_of(clashing.begin(), clashing.end(),
                                           [&](const core::Hotkey& h) { return h.action == binding.action; }));
        const auto grab = registration_.find(binding.action);
        row.insert("grab", static_cast<int>(grab == registration_.end() ? Grab::Working : grab->second));
        rows.push_back(row);
    }
    return rows;
}

void SettingsViewModel::bindHotkey(Action action, const QString& sequence) {
    const std::string text = portableSequence(sequence.toStdString());
    core::Hotkey* binding = bindingOf(hotkeys_.hotkeys, action);
    if (!binding) return;
    if (text == binding->sequence && !(text.empty() && binding->global)) return;
    binding->sequence = text;
    if (text.empty()) binding->global = false;  // an unbound action cannot be desktop-wide
    Q_EMIT hotkeysChanged();
    askForHotkeys();
}

void SettingsViewModel::setHotkeyGlobal(Action action, bool global) {
    core::Hotkey* binding = bindingOf(hotkeys_.hotkeys, action);
    if (!binding || binding->global == global) return;
    binding->global = global;
    Q_EMIT hotkeysChanged();
    askForHotkeys();
}

void SettingsViewModel::resetHotkeys() {
    auto defaults = defaultHotkeys();
    if (defaults == hotkeys_.hotkeys) return;
    hotkeys_.hotkeys = std::move(defaults);
    Q_EMIT hotkeysChanged();
    askForHotkeys();
}

void SettingsViewModel::setCapturingKeys(bool capturing) {
    if (capturing == capturingKeys_) return;
    capturingKeys_ = capturing;
    Q_EMIT capturingKeysChanged();
    Q_EMIT hotkeysChanged();
}

QString SettingsViewModel::sequenceFor(int key, int modifiers) const {
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Meta:
        case Qt::Key_Alt:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock:
        case Qt::Key_AltGr:
        case Qt::Key_unknown:
            return {};
        default:
            break;
    }
    return QKeySequence(QKeyCombination::fromCombined(key | modifiers)).toString(QKeySequence::PortableText);
}

SettingsViewModel::KeyProblem SettingsViewModel::checkSequence(const QString& sequence) const {
    switch (sequenceProblem(sequence.toStdString())) {
        case SequenceProblem::none:
            return KeyProblem::None;
        case SequenceProblem::noModifier:
            return KeyProblem::NoModifier;
        default:
            return KeyProblem::Unreadable;
    }
}

QString SettingsViewModel::shownSequence(const QString& sequence) const {
    if (sequence.isEmpty()) return {};
    const QString native = QKeySequence::fromString(sequence, QKeySequence::PortableText).toString(QKeySequence::NativeText);
    return native.isEmpty() ? sequence : native;
}

void SettingsViewModel::showHotkeys(const core::HotkeySettings& settings) {
    auto inEffect = hotkeysInEffect(settings.hotkeys);
    if (inEffect == hotkeys_.hotkeys) return;
    hotkeys_.hotkeys = std::move(inEffect);
    Q_EMIT hotkeysChanged();
}

void SettingsViewModel::showHotkeyRegistration(const std::vector<HotkeyGrab>& outcomes, bool available) {
    std::map<core::HotkeyAction, Grab> registration;
    for (const auto& outcome : outcomes)
        if (outcome.grab >= static_cast<int>(Grab::Working) && outcome.grab <= static_cast<int>(Grab::NoSuchKey))
            registration.emplace(outcome.action, static_cast<Grab>(outcome.grab));  // the first pair wins
    if (registration == registration_ && available == globalSupported_) return;
    registration_ = std::move(registration);
    globalSupported_ = available;
    Q_EMIT hotkeysChanged();
}

}  // namespace kelvane::ui
