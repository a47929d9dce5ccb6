/*
 * Keeps the phone's speed-dial keys, their lamp states and the configured lines, and presents them
 * to a Qt interface as variant maps. setButtons, setLines and setLamp take state from outside.
 * dial resolves a key to a number and an account, then emits dialRequested or dialRefused. One key
 * at a time is edited in draft_: select or addButton opens the editor, the draft setters change
 * it, and save writes the key into keys_. Saving, removing and moving all emit buttonsEdited with
 * the usable keys.
 */
#include "kelvane/app/calls/buttons_view_model.h"

#include <algorithm>
#include <utility>

#include "kelvane/core/lines/accounts.h"
#include "kelvane/core/runtime/logging.h"

namespace kelvane::ui {
namespace {

QString buttonsViewModelText(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string utf8(const QString& buttonsViewModelText) {
    return buttonsViewModelText.toStdString();
}

void logLine(core::LogLevel level, const std::string& message) {
    core::Logger::instance().log(level, "ui", message);
}

// Values 0 to 3 map onto Lamp by number and anything else gives Unknown, so both enums must keep
// the same order.
ButtonsViewModel::Lamp lampOf(core::LineState state) {
    const auto n = static_cast<int>(state);
    return n >= 0 && n <= 3 ? static_cast<ButtonsViewModel::Lamp>(n) : ButtonsViewModel::Lamp::Unknown;
}

// Values 0 to 4 map onto Trouble by number and anything else gives Silent.
ButtonsViewModel::Trouble troubleOf(core::WatchTrouble trouble) {
    const auto n = static_cast<int>(trouble);
    return n >= 0 && n <= 4 ? static_cast<ButtonsViewModel::Trouble>(n) : ButtonsViewModel::Trouble::Silent;
}

}  // namespace

// With no clock given, steady_clock is used.
ButtonsViewModel::ButtonsViewModel(Clock clock, QObject* parent)
    : QObject(parent),
      clock_(clock ? std::move(clock) : Clock([] { return std::chrono::steady_clock::now(); })) {}

int ButtonsViewModel::enabledLines() const {
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [](const core::AccountConfig& line) { return line.enabled; }));
}

// A line label appears only when there are at least two lines and the key names an account. With
// no lamp recorded, state is Unknown and trouble is None.
QVariantMap ButtonsViewModel::mapOf(const core::PhoneButton& button) const {
    QString lineLabel;
    if (lines_.size() >= 2 && !button.account.empty()) {
        for (const auto& line : lines_)
            if (line.id == button.account) {
                lineLabel = buttonsViewModelText(core::accountLabel(line));
                break;
            }
    }
    auto lamp = Lamp::Unknown;
    auto trouble = Trouble::None;
    if (const auto found = lamps_.find(button.id); found != lamps_.end()) {
        lamp = lampOf(found->second.state);
        trouble = troubleOf(found->second.trouble);
    }
    return {{"id", buttonsViewModelText(button.id)},
            {"title", buttonsViewModelText(button.title)},
            {"number", buttonsViewModelText(button.number)},
            {"accountId", buttonsViewModelText(button.account)},
            {"watched", button.watched},
            {"label", buttonsViewModelText(core::buttonLabel(button))},
            {"lineLabel", lineLabel},
            {"state", static_cast<int>(lamp)},
            {"trouble", static_cast<int>(trouble)}};
}

QVariantList ButtonsViewModel::buttons() const {
    QVariantList out;
    for (const auto& key : keys_) out.append(mapOf(key));
    return out;
}

// Only keys that carry a number.
QVariantList ButtonsViewModel::panel() const {
    QVariantList out;
    for (const auto& key : keys_)
        if (!key.number.empty()) out.append(mapOf(key));
    return out;
}

bool ButtonsViewModel::any() const {
    return std::any_of(keys_.begin(), keys_.end(), [](const core::PhoneButton& key) { return core::isUsable(key); });
}

// The first entry, with an empty id and label, stands for no particular line. Only enabled lines
// follow it.
QVariantList ButtonsViewModel::lines() const {
    QVariantList out;
    out.append(QVariantMap{{"id", QString()}, {"label", QString()}});
    for (const auto& line : lines_)
        if (line.enabled) out.append(QVariantMap{{"id", buttonsViewModelText(line.id)}, {"label", buttonsViewModelText(core::accountLabel(line))}});
    return out;
}

// An unchanged list emits nothing. Lamps of keys that are gone are dropped.
void ButtonsViewModel::setButtons(std::vector<core::PhoneButton> buttons) {
    if (buttons == keys_) return;
    keys_ = std::move(buttons);
    std::erase_if(lamps_, [this](const auto& entry) {
        return std::none_of(keys_.begin(), keys_.end(),
                            [&entry](const core::PhoneButton& key) { return key.id == entry.first; });
    });
    Q_EMIT buttonsChanged();
}

// buttonsChanged is emitted as well, because the line labels in the key maps depend on lines_.
void ButtonsViewModel::setLines(std::vector<core::AccountConfig> lines, const QString& dialAccountId) {
    const std::string dialAccount = utf8(dialAccountId);
    if (lines == lines_ && dialAccount == dialAccountId_) return;
    lines_ = std::move(lines);
    dialAccountId_ = dialAccount;
    Q_EMIT linesChanged();
    Q_EMIT buttonsChanged();
}

// An identical lamp emits nothing. Lamps are stored even for ids not in keys_.
void ButtonsViewModel::setLamp(const QString& buttonId, core::LampState lamp) {
    const std::string id = utf8(buttonId);
    if (const auto found = lamps_.find(id); found != lamps_.end() && found->second == lamp) return;
    lamps_[id] = lamp;
    Q_EMIT buttonsChanged();
}

// With zero or one enabled line, watching is always allowed. With more, the draft must name a
// line.
bool ButtonsViewModel::canWatch() const {
    return enabledLines() <= 1 || !draft_.line.isEmpty();
}

bool ButtonsViewModel::canSave() const {
    return editing_ && !draft_.number.isEmpty();
}

void ButtonsViewModel::setDraftTitle(const QString& title) {
    if (title == draft_.title) return;
    draft_.title = title;
    Q_EMIT editorChanged();
}

void ButtonsViewModel::setDraftNumber(const QString& number) {
    if (number == draft_.number) return;
    draft_.number = number;
    Q_EMIT editorChanged();
}

void ButtonsViewModel::setDraftLine(const QString& accountId) {
    if (accountId == draft_.line) return;
    draft_.line = accountId;
    // With several lines a key must name the one its lamp watches through.
    if (enabledLines() >= 2 && accountId.isEmpty()) draft_.watched = false;
    Q_EMIT editorChanged();
}

void ButtonsViewModel::setDraftWatched(bool watched) {
    if (watched == draft_.watched) return;
    // A request to watch is kept only when canWatch allows it.
    draft_.watched = watched && canWatch();
    Q_EMIT editorChanged();
}

// A press of the same key sooner than kSecondPress after the last accepted dial is dropped. Only
// dials that emit dialRequested update the key and time, so refused presses start no window.
void ButtonsViewModel::dial(const QString& buttonId) {
    const std::string id = utf8(buttonId);
    const auto now = clock_();
    if (id == lastDialledKey_ && now - lastDialledAt_ < kSecondPress) {
        logLine(core::LogLevel::debug, "button dial: ignoring a second press of " + id);
        return;
    }
    const auto key = std::find_if(keys_.begin(), keys_.end(), [&id](const core::PhoneButton& k) { return k.id == id; });
    if (key == keys_.end()) {
        logLine(core::LogLevel::warning, "button dial: no key with id " + id);
        return;
    }
    if (key->number.empty()) {
        logLine(core::LogLevel::warning, "button dial: the key carries no number");
        Q_EMIT dialRefused(Dialling::Refusal::NothingToDial);
        return;
    }
    // The key's own account is preferred, with dialAccountId_ as the fallback. An empty choice
    // means no line can call.
    const auto choice =
        core::chooseAccount(lines_, {}, {}, key->account.empty() ? dialAccountId_ : key->account);
    if (choice.accountId.empty()) {
        logLine(core::LogLevel::warning, "button dial: no account is switched on to call from");
        Q_EMIT dialRefused(Dialling::Refusal::NoLine);
        return;
    }
    lastDialledKey_ = id;
    lastDialledAt_ = now;
    Q_EMIT dialRequested(buttonsViewModelText(key->number), buttonsViewModelText(choice.accountId));
}

void ButtonsViewModel::select(const QString& buttonId) {
    // Selecting the key already open closes the editor. This never applies to a key being added.
    if (editing_ && !addingNew_ && buttonId == selectedId_) {
        cancel();
        return;
    }
    const std::string id = utf8(buttonId);
    const auto key = std::find_if(keys_.begin(), keys_.end(), [&id](const core::PhoneButton& k) { return k.id == id; });
    if (key == keys_.end()) return;
    selectedId_ = buttonId;
    editing_ = true;
    addingNew_ = false;
    draft_ = Draft{buttonsViewModelText(key->id), buttonsViewModelText(key->title), buttonsViewModelText(key->number), buttonsViewModelText(key->account), key->watched};
    Q_EMIT selectionChanged();
    Q_EMIT editorChanged();
}

void ButtonsViewModel::addButton() {
    // The new id comes from nextButtonId. The key is not in keys_ until save, and watching starts
    // on whenever canWatch allows it.
    draft_ = Draft{buttonsViewModelText(core::nextButtonId(keys_)), {}, {}, {}, false};
    draft_.watched = canWatch();
    selectedId_ = draft_.id;
    editing_ = true;
    addingNew_ = true;
    Q_EMIT selectionChanged();
    Q_EMIT editorChanged();
}

void ButtonsViewModel::cancel() {
    if (!editing_) return;
    closeEditor();
    selectedId_.clear();
    draft_ = Draft{};
    Q_EMIT selectionChanged();
    Q_EMIT editorChanged();
}

void ButtonsViewModel::save() {
    if (!canSave()) return;
    // Title and number are trimmed, and watching is checked again against the current lines.
    core::PhoneButton key{utf8(draft_.id), utf8(draft_.title.trimmed()), utf8(draft_.number.trimmed()),
                          utf8(draft_.line), draft_.watched && canWatch()};
    const auto existing =
        std::find_if(keys_.begin(), keys_.end(), [&key](const core::PhoneButton& k) { return k.id == key.id; });
    // An existing key with the same id is replaced; otherwise the key is appended.
    if (existing != keys_.end())
        *existing = std::move(key);
    else
        keys_.push_back(std::move(key));
    // Only the editing flags are cleared, so selectedId_ and draft_ keep the saved key.
    closeEditor();
    Q_EMIT selectionChanged();
    Q_EMIT buttonsChanged();
    Q_EMIT buttonsEdited(editedList());
}

void ButtonsViewModel::removeButton(const QString& buttonId) {
    const std::string id = utf8(buttonId);
    // erase_if returns how many keys were removed. When none were, nothing is announced.
    if (std::erase_if(keys_, [&id](const core::PhoneButton& k) { return k.id == id; }) == 0) return;
    lamps_.erase(id);
    if (buttonId == selectedId_) cancel();
    announceEdit();
}

void ButtonsViewModel::moveButton(const QString& buttonId, int by) {
    const std::string id = utf8(buttonId);
    const auto key = std::find_if(keys_.begin(), keys_.end(), [&id](const core::PhoneButton& k) { return k.id == id; });
    // Swaps with the key by places away without shifting the others; for example, by = -1 swaps
    // with the key above. A target outside the list does nothing.
    if (key == keys_.end() || by == 0) return;
    const auto from = static_cast<long long>(key - keys_.begin());
    const long long to = from + by;
    if (to < 0 || to >= static_cast<long long>(keys_.size())) return;
    std::swap(keys_[static_cast<std::size_t>(from)], keys_[static_cast<std::size_t>(to)]);
    announceEdit();
}

// Only usable keys, with no lamp state.
QVariantList ButtonsViewModel::editedList() const {
    QVariantList out;
    for (const auto& key : keys_)
        if (core::isUsable(key))
            out.append(QVariantMap{{"id", buttonsViewModelText(key.id)},
                                   {"title", buttonsViewModelText(key.title)},
                                   {"number", buttonsViewModelText(key.number)},
                                   {"accountId", buttonsViewModelText(key.account)},
                                   {"watched", key.watched}});
    return out;
}

void ButtonsViewModel::announceEdit() {
    Q_EMIT buttonsChanged();
    Q_EMIT buttonsEdited(editedList());
}

void ButtonsViewModel::closeEditor() {
    editing_ = false;
    addingNew_ = false;
}

}  // namespace kelvane::ui
