/*
 * Tests of the About page model. They cover its licence, the bundled components with their
 * licences and links, and how choosing, storing and detecting a country or speaking a language
 * change the country, website, documentation and country list. They also check which signals fire
 * and in what order, and when the chosen-country callback is told. Repeating a call with the same
 * value is expected to fire nothing and tell no one.
 */
#include "kelvane/app/about/about.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QVariantMap>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/core/catalogues/countries.h"
#include "kelvane/core/runtime/version.h"
#include "kelvane/core/services/telemetry_hosts.h"

namespace kelvane::ui {
namespace {

// The order in which the About page's signals came.
struct SignalOrder {
    // Appends each signal's name to names in the order of emission. The lambdas hold this, so the
    // recorder has to stay alive while the About it listens to can emit.
    explicit SignalOrder(About& about) {
        QObject::connect(&about, &About::countryChanged, [this] { names.push_back("country"); });
        QObject::connect(&about, &About::websiteChanged, [this] { names.push_back("website"); });
        QObject::connect(&about, &About::documentationChanged, [this] { names.push_back("documentation"); });
        QObject::connect(&about, &About::countriesChanged, [this] { names.push_back("countries"); });
    }
    std::vector<std::string> names;
};

// Sets an environment variable for one test and puts the old value back.
class ScopedVariable {
public:
    // Saves any earlier value before overwriting it (the 1 makes setenv replace it), so the
    // destructor can restore it, or unset a variable that did not exist. name_ keeps the caller's
    // pointer, so the name must outlive the object; string literals do.
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value, 1);
    }
    ~ScopedVariable() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(About, ThePhonesOwnLicence) {
    About about;
    EXPECT_EQ(about.property("licence").toString(), "GPL-3.0-or-later");
}

TEST(About, TheComponentsOfThisBuild) {
    About about;
    const std::vector<std::pair<QString, QString>> rows{
        {"Qt 6", "GPL-2.0 or GPL-3.0"},
        {"liblinphone", "GPL-3.0-or-later"},
        {"Opus", "BSD-3-Clause"},
        {"SQLite", "public domain"},
        {"nlohmann/json", "MIT"},
        {"cpp-httplib", "MIT"},
        {"Boost.Beast", "BSL-1.0"},
        {"nghttp2", "MIT"},
        {"LAME", "LGPL-2.0-or-later"},
        {"libmpg123", "LGPL-2.1"},
        {"OpenSSL", "Apache-2.0"},
        {"Fluent UI System Icons", "MIT"},
        {"libspeexdsp", "BSD-3-Clause"},
        {"libsecret", "LGPL-2.1-or-later"},
        {"PulseAudio client library", "LGPL-2.1-or-later"},
    };
    const QVariantList components = about.components();
    // Rows are compared in order against the list above, so adding, removing or reordering a
    // component in About needs the same change here and in this count.
    ASSERT_EQ(components.size(), 15);
    for (qsizetype i = 0; i < components.size(); ++i) {
        const QVariantMap row = components[i].toMap();
        EXPECT_EQ(row.value("name").toString(), rows[std::size_t(i)].first) << i;
        EXPECT_EQ(row.value("licence").toString(), rows[std::size_t(i)].second) << i;
        // Only the scheme of each link is checked, not the address it points to.
        EXPECT_TRUE(row.value("url").toString().startsWith("https://")) << i;
    }
    EXPECT_EQ(about.version().toStdString(), core::versionString());
    EXPECT_EQ(about.qtVersion(), QString::fromLatin1(qVersion()));
}

TEST(About, ChoosingACountry) {
    About about;
    std::vector<core::RegionSettings> told;
    about.setOnCountryChosen([&](core::RegionSettings region) { told.push_back(region); });
    SignalOrder order(about);

    // A listed country emits country, website and documentation in that order, and reaches the
    // callback as decided (the true in {"RU", true}).
    about.chooseCountry("RU");
    EXPECT_EQ(order.names, (std::vector<std::string>{"country", "website", "documentation"}));
    EXPECT_EQ(told, (std::vector<core::RegionSettings>{{"RU", true}}));
    EXPECT_EQ(about.country(), "RU");
    EXPECT_EQ(about.website().toStdString(), core::hosts::siteFor("RU"));
    EXPECT_EQ(about.documentation().toStdString(), core::hosts::docsFor("RU"));
    EXPECT_EQ(about.documentationPage().toStdString(), core::hosts::docsPageFor("RU", ""));

    about.chooseCountry("RU");  // the same, decided: nothing
    EXPECT_EQ(order.names.size(), 3u);
    EXPECT_EQ(told.size(), 1u);

    about.chooseCountry("XX");  // not in the catalogue: no country, decided
    EXPECT_EQ(about.country(), "");
    EXPECT_TRUE(about.decided());
    EXPECT_EQ(told.back(), (core::RegionSettings{"", true}));
    // Three more signals, 3 + 3 = 6: the country went from RU to empty, and the website and
    // documentation followed it.
    EXPECT_EQ(order.names.size(), 6u);
    EXPECT_EQ(about.website().toStdString(), core::hosts::siteFor(""));
}

TEST(About, AStoredRegion) {
    About about;
    int hooked = 0;
    about.setOnCountryChosen([&](core::RegionSettings) { ++hooked; });
    SignalOrder order(about);
    // A stored, undecided region sets the country and emits the same three signals, but never
    // calls the callback; hooked counts only chooseCountry.
    about.setCountry({"DE", false});
    EXPECT_EQ(about.country(), "DE");
    EXPECT_EQ(order.names, (std::vector<std::string>{"country", "website", "documentation"}));
    about.setCountry({"DE", false});
    EXPECT_EQ(order.names.size(), 3u);

    about.chooseCountry("FR");
    about.setCountry({"AT", false});  // undecided never replaces a choice
    EXPECT_EQ(about.country(), "FR");
    // A decided stored region does replace the earlier choice, still without calling the callback.
    about.setCountry({"AT", true});
    EXPECT_EQ(about.country(), "AT");
    EXPECT_EQ(hooked, 1);  // only the choice
}

TEST(About, DetectingTheMachinesCountry) {
    // LC_ALL is set before About is built; detectCountry yields AT from de_AT.UTF-8 and reports it
    // as a decided choice.
    const ScopedVariable locale("LC_ALL", "de_AT.UTF-8");
    About about;
    std::vector<core::RegionSettings> told;
    about.setOnCountryChosen([&](core::RegionSettings region) { told.push_back(region); });
    about.detectCountry();
    EXPECT_EQ(about.country(), "AT");
    EXPECT_EQ(told, (std::vector<core::RegionSettings>{{"AT", true}}));
}

TEST(About, SpeakingALanguage) {
    About about;
    about.chooseCountry("RU");
    SignalOrder order(about);

    about.speak("de_AT");  // a regional variant of a shipped language
    EXPECT_EQ(about.nameLanguage(), "de");
    EXPECT_EQ(about.documentationLanguage(), "de");
    // A language change emits countries before documentation and leaves the country, website and
    // their signals alone.
    EXPECT_EQ(order.names, (std::vector<std::string>{"countries", "documentation"}));
    EXPECT_EQ(about.documentationPage().toStdString(), core::hosts::docsPageFor("RU", "de"));
    const QVariantList countries = about.countries();
    ASSERT_EQ(countries.size(), qsizetype(core::countries("de").size()));
    // The first row's name and code match the de catalogue's first entry, so the list keeps the
    // catalogue's order.
    EXPECT_EQ(countries[0].toMap().value("name").toString().toStdString(), core::countries("de")[0].name);
    EXPECT_EQ(countries[0].toMap().value("code").toString().toStdString(), core::countries("de")[0].code);

    about.speak("de_AT");
    EXPECT_EQ(order.names.size(), 2u);

    about.speak("ja");  // not shipped: the names in its first two letters, no documentation language
    EXPECT_EQ(about.nameLanguage(), "ja");
    EXPECT_EQ(about.documentationLanguage(), "");
    // Two more signals, 2 + 2 = 4, since both the name language and the documentation language
    // changed from de.
    EXPECT_EQ(order.names.size(), 4u);
    EXPECT_EQ(about.documentationPage().toStdString(), core::hosts::docsPageFor("RU", ""));
}

}  // namespace
}  // namespace kelvane::ui
