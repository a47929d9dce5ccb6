#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>
#include <span>
#include <string>

#include "kelvane/core/settings/settings_groups.h"

namespace kelvane::ui {

// One open-source component this build is made of, as the About page lists it.
struct Component {
    const char* name;
    const char* licence;
    const char* url;
};

// The 15 rows of this build's components, in the page's order.
std::span<const Component> builtFrom();

// What the About page shows: version, Qt, the components, and the maker's links for the user's country,
// which the user chooses here or takes from the machine. Lives on the GUI thread.
class About : public QObject {
    Q_OBJECT
    Q_CLASSINFO("QML.UncreatableReason", "Created by the application and exposed as `about`.")
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString qtVersion READ qtVersion CONSTANT)
    Q_PROPERTY(QString website READ website NOTIFY websiteChanged)
    Q_PROPERTY(QString documentation READ documentation NOTIFY documentationChanged)
    Q_PROPERTY(QString documentationPage READ documentationPage NOTIFY documentationChanged)
    Q_PROPERTY(QVariantList countries READ countries NOTIFY countriesChanged)
    Q_PROPERTY(QString country READ country NOTIFY countryChanged)
    Q_PROPERTY(QVariantList components READ components CONSTANT)
    Q_PROPERTY(QString licence READ licence CONSTANT)

public:
    explicit About(QObject* parent = nullptr);

    // Told each settled choice, to store it as the "region" section.
    void setOnCountryChosen(std::function<void(core::RegionSettings)> hook);
    // The stored choice; an undecided one never replaces a decided country. Calls no hook.
    void setCountry(const core::RegionSettings& region);

    QString version() const;
    QString qtVersion() const;
    QString website() const;
    QString documentation() const;
    QString documentationPage() const;
    QVariantList countries() const;
    QString country() const { return QString::fromStdString(country_); }
    QVariantList components() const;
    // The project's own licence, as the README and the LICENSE file give it.
    QString licence() const { return QStringLiteral("GPL-3.0-or-later"); }
    bool decided() const { return decided_; }
    const std::string& nameLanguage() const { return nameLanguage_; }
    const std::string& documentationLanguage() const { return docsLanguage_; }

    // A code the catalogue does not know chooses no country.
    Q_INVOKABLE void chooseCountry(const QString& code);
    Q_INVOKABLE void detectCountry();
    // The interface language, at start and on each change.
    Q_INVOKABLE void speak(const QString& language);

Q_SIGNALS:
    void websiteChanged();
    void documentationChanged();
    void countriesChanged();
    void countryChanged();

private:
    void announceCountry();

    std::string country_;
    bool decided_ = false;
    std::function<void(core::RegionSettings)> onChosen_;
    std::string nameLanguage_;
    std::string docsLanguage_;
};

}  // namespace kelvane::ui
