#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

#include "kelvane/ui/shell/ui_registry.h"

// The interface language: which one is wanted, which can be offered, and the translators of the program,
// its modules and Qt itself. The catalogues are those registered in the interface registry.
namespace kelvane::ui {

// The languages the program offers, besides English (the source text): "ru", "de", … "sr", "sr_Latn".
const QStringList& knownLanguages();

// The application's own catalogue: owner "application", ":/i18n", "kelvane_".
void registerApplicationTranslations(shell::UiRegistry& registry);

// The text if not empty; else KELVANE_LANG if not empty; else the system locale's name ("de_AT").
QString languageWanted(const QString& language);

// The known language the text's locale falls back to ("pt_BR" gives "pt", "sr_Latn_RS" "sr_Latn"), or
// empty ("en_GB").
QString knownLanguageOf(const QString& language);

// knownLanguageOf(languageWanted(language)).
QString shippedLanguageFor(const QString& language);

// The code the core's services take: shippedLanguageFor, else the first two letters of the wanted
// language in lower case ("ja", "en").
std::string languageCode(const QString& language);

// The known languages with a catalogue file (prefix + language + ".qm") in any of the catalogues, sorted.
QStringList catalogueLanguages(const std::vector<shell::TranslationCatalogue>& catalogues);
QStringList availableLanguages(const shell::UiRegistry& registry);

// The language when it is empty, English or available; else empty, which follows KELVANE_LANG or the
// system.
QString usableLanguage(const shell::UiRegistry& registry, const QString& language);

// Where Qt's own catalogues are looked for: Qt's translations directory, then "translations" in the
// program's directory.
QStringList qtTranslationDirectories();

// Removes the translators the last call installed into `parent` (the application when null), then
// installs for the wanted language those of the catalogues, in order, and Qt's "qtbase", "qtdeclarative"
// and "qt". Answers "en" when English is wanted or the first catalogue (the application's own) has no
// file for the language, else the wanted language as it was given ("de_AT"). Whenever the answer is "en",
// every catalogue's English file (prefix + "en.qm", plural forms only: the application's and the modules')
// is installed where there is one; for English wanted, nothing else is.
QString installTranslators(QObject* parent, const std::vector<shell::TranslationCatalogue>& catalogues,
                           const QString& language);
QString installTranslators(QObject* parent, const shell::UiRegistry& registry, const QString& language);

// The language's name in its own tongue, first letter in upper case ("Español", "Русский").
QString languageName(const QString& code);

}  // namespace kelvane::ui
