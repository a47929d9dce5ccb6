/*
 * Backs the about page with the program's version, the Qt it runs on, the components it is built
 * from, and site and documentation addresses that depend on the chosen country. chooseCountry,
 * detectCountry (through chooseCountry) and setCountry each store the country with a decided flag
 * and announce the country, website and documentation. Only the first two pass the choice to the
 * hook set by setOnCountryChosen. speak keeps two languages apart: one for country names and the
 * shipped one for documentation pages, and each raises its own signal when it changes.
 */
#include "kelvane/app/about/about.h"

#include <QVariantMap>
#include <QtGlobal>

#include <array>

#include "kelvane/core/catalogues/countries.h"
#include "kelvane/core/runtime/version.h"
#include "kelvane/core/services/telemetry_hosts.h"
#include "kelvane/ui/language/translations.h"

namespace kelvane::ui {
namespace {

constexpr std::array<Component, 15> kComponents{{
    {"Qt 6", "GPL-2.0 or GPL-3.0", "https://www.qt.io/"},
    {"liblinphone", "GPL-3.0-or-later", "https://www.linphone.org/"},
    {"Opus", "BSD-3-Clause", "https://opus-codec.org/"},
    {"SQLite", "public domain", "https://www.sqlite.org/"},
    {"nlohmann/json", "MIT", "https://github.com/nlohmann/json"},
    {"cpp-httplib", "MIT", "https://github.com/yhirose/cpp-httplib"},
    {"Boost.Beast", "BSL-1.0", "https://www.boost.org/libs/beast/"},
    {"nghttp2", "MIT", "https://nghttp2.org/"},
    {"LAME", "LGPL-2.0-or-later", "https://lame.sourceforge.io/"},
    {"libmpg123", "LGPL-2.1", "https://www.mpg123.de/"},
    {"OpenSSL", "Apache-2.0", "https://www.openssl.org/"},
    {"Fluent UI System Icons", "MIT", "https://github.com/microsoft/fluentui-system-icons"},
    {"libspeexdsp", "BSD-3-Clause", "https://www.speex.org/"},
    {"libsecret", "LGPL-2.1-or-later", "https://wiki.gnome.org/Projects/Libsecret"},
    {"PulseAudio client library", "LGPL-2.1-or-later", "https://www.freedesktop.org/wiki/Software/PulseAudio/"},
}};

QString text(const std::string& s) { return QString::fromStdString(s); }

// Lower-cased first two letters, which are what country names are looked up by; e.g. "pt_BR" gives
// "pt".
std::string firstTwoLower(const QString& language) { return language.left(2).toLower().toStdString(); }

}  // namespace

std::span<const Component> builtFrom() { return kComponents; }

About::About(QObject* parent) : QObject(parent) {}

void About::setOnCountryChosen(std::function<void(core::RegionSettings)> hook) { onChosen_ = std::move(hook); }

QString About::version() const { return text(std::string(core::versionString())); }
QString About::qtVersion() const { return QString::fromLatin1(qVersion()); }
// Both addresses follow country_, which chooseCountry leaves empty for a code isCountry does not
// know.
QString About::website() const { return text(core::hosts::siteFor(country_)); }
QString About::documentation() const { return text(core::hosts::docsFor(country_)); }
QString About::documentationPage() const { return text(core::hosts::docsPageFor(country_, docsLanguage_)); }

QVariantList About::countries() const {
    QVariantList list;
    for (const core::Country& c : core::countries(nameLanguage_))
        list.push_back(QVariantMap{{"code", text(c.code)}, {"name", text(c.name)}});
    return list;
}

QVariantList About::components() const {
    QVariantList list;
    for (const Component& c : kComponents)
        list.push_back(QVariantMap{{"name", QString::fromUtf8(c.name)},
                                   {"licence", QString::fromUtf8(c.licence)},
                                   {"url", QString::fromUtf8(c.url)}});
    return list;
}

void About::announceCountry() {
    Q_EMIT countryChanged();
    Q_EMIT websiteChanged();
    Q_EMIT documentationChanged();
}

// An unknown code is stored as the empty country rather than refused, and the choice counts as
// decided either way. Repeating the current decided choice returns early, so the hook and the
// signals fire only on a real change.
void About::chooseCountry(const QString& code) {
    const std::string wanted = code.toStdString();
    const std::string known = core::isCountry(wanted) ? wanted : std::string();
    if (known == country_ && decided_) return;
    country_ = known;
    decided_ = true;
    if (onChosen_) onChosen_(core::RegionSettings{country_, decided_});
    announceCountry();
}

void About::detectCountry() { chooseCountry(text(core::machineCountry())); }

// Takes a region from outside without calling the hook back. An undecided region never replaces a
// decided one, so a choice already made outlives a default that arrives later.
void About::setCountry(const core::RegionSettings& region) {
    if (!region.decided && decided_) return;
    if (region.country == country_ && region.decided == decided_) return;
    country_ = region.country;
    decided_ = region.decided;
    announceCountry();
}

// Names use the shipped language's first two letters when one ships, else the asked language's;
// docs get the shipped language in full. E.g. with nothing shipped, "de_AT" gives names "de" and
// docs "".
void About::speak(const QString& language) {
    const QString shipped = shippedLanguageFor(language);
    const std::string names = firstTwoLower(shipped.isEmpty() ? language : shipped);
    const std::string docs = shipped.toStdString();
    if (names == nameLanguage_ && docs == docsLanguage_) return;
    const bool namesChanged = names != nameLanguage_;
    const bool docsChanged = docs != docsLanguage_;
    nameLanguage_ = names;
    docsLanguage_ = docs;
    if (namesChanged) Q_EMIT countriesChanged();
    if (docsChanged) Q_EMIT documentationChanged();
}

}  // namespace kelvane::ui
