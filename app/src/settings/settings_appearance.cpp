// The appearance and start-up pages of the settings view model, with the desktop's dark wish and the call
// links.
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

#include "kelvane/app/settings/settings_view_model.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/ui/language/translations.h"

namespace kelvane::ui {

namespace {

// Compared with the desktop's scheme answer; only this value counts as dark.
constexpr int kDarkScheme = 2;
constexpr int kLightScheme = 1;

template <typename E>
int number(E value) {
    return static_cast<int>(value);
}

}  // namespace

// Does nothing when the value is unchanged; otherwise stores it, signals, rechecks the dark wish,
// then asks for the appearance group to be saved.
template <typename Field, typename Value>
void SettingsViewModel::editAppearance(Field core::AppearanceSettings::*field, Value value) {
    if (appearance_.*field == value) return;
    appearance_.*field = value;
    appearanceEdited();
    askForAppearance();
}

// Same pattern as editAppearance for the start-up group, without the dark recheck.
template <typename Value>
void SettingsViewModel::editStartup(Value core::StartupSettings::*field, Value value) {
    if (startup_.*field == value) return;
    startup_.*field = value;
    Q_EMIT startupChanged();
    askForStartup();
}

void SettingsViewModel::appearanceEdited() {
    Q_EMIT appearanceChanged();
    reconsiderDarkWish();
}

QVariantList SettingsViewModel::languages() const {
    QVariantList rows;
    // English always heads the list, followed by the codes in languages_ in their stored order.
    QStringList codes{QStringLiteral("en")};
    codes += languages_;
    for (const QString& code : codes) {
        QVariantMap row;
        row.insert("code", code);
        row.insert("name", languageName(code));
        rows.push_back(row);
    }
    return rows;
}

SettingsViewModel::Layout SettingsViewModel::layout() const {
    const int value = number(appearance_.layout);
    // Stored values 0 to 5 pass through; anything else shows as Windows.
    return value >= 0 && value <= 5 ? static_cast<Layout>(value) : Layout::Windows;
}

SettingsViewModel::Theme SettingsViewModel::theme() const {
    const int value = number(appearance_.theme);
    // Only 1 and 2 pass through; every other value shows as Default.
    return value == 1 || value == 2 ? static_cast<Theme>(value) : Theme::Default;
}

SettingsViewModel::Notice SettingsViewModel::callNotice() const {
    const int value = number(appearance_.callNotice);
    return value == 1 || value == 2 ? static_cast<Notice>(value) : Notice::Banner;
}

SettingsViewModel::Sketch SettingsViewModel::sketch() const {
    const int value = number(appearance_.visualisation);
    return value >= 0 && value <= 7 ? static_cast<Sketch>(value) : Sketch::Nothing;
}

QString SettingsViewModel::glyphSet() const {
    return appearance_.glyphs == core::Glyphs::outline ? QStringLiteral("qrc:/glyphs/regular")
                                                       : QStringLiteral("qrc:/glyphs/filled");
}

QVariantList SettingsViewModel::sketchesInARow() const {
    QVariantList out;
    // Walks every Sketch value from Nothing to Uprights and keeps those fitsInARow accepts, as
    // plain ints.
    for (int value = static_cast<int>(Sketch::Nothing); value <= static_cast<int>(Sketch::Uprights); ++value)
        if (core::fitsInARow(static_cast<core::Visualisation>(value))) out.push_back(value);
    return out;
}

bool SettingsViewModel::darkWanted() const {
    // An explicit light or dark theme decides alone; any other theme follows the desktop.
    switch (appearance_.theme) {
        case core::Theme::light:
            return false;
        case core::Theme::dark:
            return true;
        default:
            break;
    }
    // With a scheme callback set, only 2 counts as dark, so light or no preference reads as light.
    if (desktopScheme_) return desktopScheme_() == kDarkScheme;
    // No desktop answer: the application's window colour decides.
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app) return false;
    // Lightness runs 0 to 255, so a window colour below the midpoint counts as dark.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

void SettingsViewModel::reconsiderDarkWish() {
    const bool wish = darkWanted();
    // Signals only on a real change, so repeated palette events cause no extra notifications.
    if (wish == darkWish_) return;
    darkWish_ = wish;
    Q_EMIT darkWantedChanged();
}

void SettingsViewModel::setDesktopScheme(std::function<int()> scheme) {
    desktopScheme_ = std::move(scheme);
    reconsiderDarkWish();
}

bool SettingsViewModel::eventFilter(QObject* watched, QEvent* event) {
    // Only palette changes of the application object matter; the event always goes on to the base
    // filter.
    if (event->type() == QEvent::ApplicationPaletteChange && watched == QCoreApplication::instance())
        reconsiderDarkWish();
    return QObject::eventFilter(watched, event);
}

void SettingsViewModel::chooseLanguage(const QString& code) {
    editAppearance(&core::AppearanceSettings::language, code.toStdString());
}

void SettingsViewModel::chooseLayout(Layout layout) {
    const int value = static_cast<int>(layout);
    // 0 and out-of-range values store as windows.
    editAppearance(&core::AppearanceSettings::layout,
                   value >= 1 && value <= 5 ? static_cast<core::Layout>(value) : core::Layout::windows);
}

void SettingsViewModel::chooseBarScreen(const QString& name) {
    editAppearance(&core::AppearanceSettings::barScreen, name.toStdString());
}

void SettingsViewModel::applyTheLayout() {
    // Compares the chosen layout with the one running; only a difference asks for a restart, and
    // no setting changes here.
    if (appearance_.layout == runningLayout_) return;
    core::Logger::instance().log(core::LogLevel::info, "ui",
                                 "restarting into the " + std::string(core::toString(appearance_.layout)) +
                                     " arrangement");
    Q_EMIT layoutRestartWanted();
}

void SettingsViewModel::chooseTheme(Theme theme) {
    const int value = static_cast<int>(theme);
    editAppearance(&core::AppearanceSettings::theme,
                   value == 1 || value == 2 ? static_cast<core::Theme>(value) : core::Theme::defaultTheme);
}

void SettingsViewModel::chooseCallNotice(Notice notice) {
    const int value = static_cast<int>(notice);
    editAppearance(&core::AppearanceSettings::callNotice,
                   value == 1 || value == 2 ? static_cast<core::CallNotice>(value) : core::CallNotice::banner);
}

void SettingsViewModel::chooseGlyphs(Glyphs glyphs) {
    editAppearance(&core::AppearanceSettings::glyphs,
                   glyphs == Glyphs::Outline ? core::Glyphs::outline : core::Glyphs::solid);
}

void SettingsViewModel::chooseSketch(Sketch sketch) {
    const int value = static_cast<int>(sketch);
    // 0 and out-of-range values store as 0.
    editAppearance(&core::AppearanceSettings::visualisation,
                   static_cast<core::Visualisation>(value >= 1 && value <= 7 ? value : 0));
}

void SettingsViewModel::chooseEndedCallSeconds(int seconds) {
    // Kept within 0 to 10 seconds: 15 becomes 10 and -2 becomes 0.
    editAppearance(&core::AppearanceSettings::endedCallSeconds, std::clamp(seconds, 0, 10));
}

void SettingsViewModel::chooseIconScale(IconScale scale) {
    editAppearance(&core::AppearanceSettings::glyphSize,
                   scale == IconScale::Large ? core::GlyphSize::large : core::GlyphSize::normal);
}

void SettingsViewModel::showAppearance(core::AppearanceSettings settings) {
    // Shows settings from outside without askForAppearance, unlike the choose methods, so showing
    // them does not ask for a save.
    if (settings == appearance_) return;
    appearance_ = std::move(settings);
    appearanceEdited();
}

void SettingsViewModel::setCloseToTray(bool on) { editStartup(&core::StartupSettings::closeToTray, on); }
void SettingsViewModel::setAutostart(bool on) { editStartup(&core::StartupSettings::autostart, on); }
void SettingsViewModel::setStartMinimised(bool on) { editStartup(&core::StartupSettings::startMinimised, on); }
void SettingsViewModel::setCallLinkDialsAtOnce(bool on) {
    editStartup(&core::StartupSettings::callLinkDialsAtOnce, on);
}
void SettingsViewModel::setMenuEntry(bool wanted) {
    editStartup(&core::StartupSettings::menuEntry, wanted ? core::MenuEntry::wanted : core::MenuEntry::notWanted);
}

void SettingsViewModel::showStartup(core::StartupSettings settings) {
    // Like showAppearance, updates the view without askForStartup.
    if (settings == startup_) return;
    startup_ = settings;
    Q_EMIT startupChanged();
}

void SettingsViewModel::setFromAnImage(bool fromAnImage) {
    // Shares the startupChanged signal with the start-up fields.
    if (fromAnImage == fromAnImage_) return;
    fromAnImage_ = fromAnImage;
    Q_EMIT startupChanged();
}

void SettingsViewModel::setLinkHandler(ILinkHandler* handler) {
    linkHandler_ = handler;
    refreshLinks();
}

void SettingsViewModel::refreshLinks() {
    // A null handler yields the default state.
    const LinkHandlerState state = linkHandler_ ? linkHandler_->state() : LinkHandlerState{};
    // Only these three fields are compared; the signal fires just when one of them differs.
    if (state.available == links_.available && state.ours == links_.ours && state.heldBy == links_.heldBy) return;
    links_ = state;
    Q_EMIT linksChanged();
}

void SettingsViewModel::claimLinks() {
    if (!linkHandler_) return;
    linkHandler_->becomeTheHandler();
    // Re-reads afterwards, so the view shows whatever the handler now reports, whether or not the
    // claim took.
    refreshLinks();
}

}  // namespace kelvane::ui
