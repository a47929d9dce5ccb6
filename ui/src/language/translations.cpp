/*
 * Chooses the interface language and installs Qt translators for it. The wanted language comes
 * from an explicit choice, then KELVANE_LANG, then the system locale; knownLanguageOf narrows it
 * to one of knownLanguages, and catalogueLanguages lists those a set of catalogues has files for.
 * installTranslators removes the translators its last call made, found as children named
 * kTranslatorName, then loads each catalogue's file for the locale, English plural catalogues when
 * the answer is English, and Qt's own catalogues. The first catalogue alone decides the language
 * it returns.
 */
#include "kelvane/ui/language/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <array>
#include <utility>

namespace kelvane::ui {

namespace {

// Marks the translators installTranslators made, so the next call finds them among the parent's
// children and takes them out.
constexpr char kTranslatorName[] = "kelvane.translator";

// Codes whose display name languageName takes from here instead of from the locale.
constexpr std::array<std::pair<const char*, const char*>, 2> kFixedNames = {{
    {"es", "español"},
    {"id", "bahasa Indonesia"},
}};

QObject* ownerOf(QObject* parent) {
    // Null when there is no application; installTranslators then installs nothing.
    return parent ? parent : QCoreApplication::instance();
}

void removeInstalled(QObject* owner) {
    if (!owner) return;
    // Only direct children with our object name are removed, so translators installed by other
    // code stay.
    const auto installed = owner->findChildren<QTranslator*>(kTranslatorName, Qt::FindDirectChildrenOnly);
    for (QTranslator* translator : installed) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// Installs a loaded translator into the application, marked as ours.
void keep(QTranslator* translator) {
    translator->setObjectName(kTranslatorName);
    QCoreApplication::installTranslator(translator);
}

// Qt's look-up by locale: <directory>/<file>_<language>.qm, cutting the language back part by part. The
// translator, installed, or null when no file loads.
QTranslator* install(QObject* owner, const QLocale& locale, const QString& file, const QString& directory) {
    // Parented to owner, so a loaded translator is freed with it if not removed earlier.
    auto* translator = new QTranslator(owner);
    if (!translator->load(locale, file, "_", directory, ".qm")) {
        delete translator;
        return nullptr;
    }
    keep(translator);
    return translator;
}

// The English catalogues (<prefix>en.qm) of the application and of every module that has one: they hold only
// plural forms. English is the source text, but "%n second(s)" still needs its singular and plural written out.
void installEnglishPlurals(QObject* owner, const std::vector<shell::TranslationCatalogue>& catalogues) {
    for (const auto& catalogue : catalogues) {
        if (catalogue.prefix.isEmpty()) continue;
        auto* translator = new QTranslator(owner);
        if (!translator->load(catalogue.prefix + "en", catalogue.directory, QString(), ".qm")) {
            delete translator;
            continue;
        }
        keep(translator);
    }
}

// language() reports the language recorded in the loaded file; "en" and "en_US" both count.
bool isEnglish(const QTranslator& translator) {
    return translator.language().startsWith("en");
}

}  // namespace

const QStringList& knownLanguages() {
    // Languages in the underscore form knownLanguageOf builds; English is not among them, being
    // the source text.
    static const QStringList languages =
        QString("ru de fr es it pt nl sv da nb fi pl cs sk hu ro bg hr sl et lv lt el tr uk id vi sr sr_Latn")
            .split(' ');
    return languages;
}

void registerApplicationTranslations(shell::UiRegistry& registry) {
    // install strips the trailing '_' from the prefix and passes "_" as the separator, so files
    // are named kelvane_<language>.qm.
    registry.addTranslations("application", ":/i18n", "kelvane_");
}

QString languageWanted(const QString& language) {
    if (!language.isEmpty()) return language;
    const QString variable = qEnvironmentVariable("KELVANE_LANG");
    if (!variable.isEmpty()) return variable;
    return QLocale::system().name();
}

QString knownLanguageOf(const QString& language) {
    // uiLanguages gives BCP 47 tags such as "sr-Latn-RS"; each becomes "sr_Latn_RS" and is cut
    // back a part at a time until a known language matches: "sr_Latn_RS" fails, "sr_Latn" matches.
    // Empty when no tag gives a known language.
    for (QString candidate : QLocale(language).uiLanguages()) {
        candidate.replace('-', '_');
        while (!candidate.isEmpty()) {
            if (knownLanguages().contains(candidate)) return candidate;
            const auto cut = candidate.lastIndexOf('_');
            if (cut < 0) break;
            candidate.truncate(cut);
        }
    }
    return {};
}

QString shippedLanguageFor(const QString& language) {
    return knownLanguageOf(languageWanted(language));
}

std::string languageCode(const QString& language) {
    const QString known = shippedLanguageFor(language);
    if (!known.isEmpty()) return known.toStdString();
    // Languages with no known catalogue, English among them, fall back to their first two letters:
    // "en_GB" gives "en".
    return languageWanted(language).left(2).toLower().toStdString();
}

QStringList catalogueLanguages(const std::vector<shell::TranslationCatalogue>& catalogues) {
    QStringList languages;
    for (const auto& catalogue : catalogues) {
        const QDir directory(catalogue.directory);
        const auto files = directory.entryInfoList({catalogue.prefix + "*.qm"}, QDir::Files);
        for (const QFileInfo& file : files) {
            // The base name less the prefix: "kelvane_pt.qm" gives "pt". The English plural file
            // gives "en", which is not in knownLanguages and so is not listed.
            const QString language = file.completeBaseName().mid(catalogue.prefix.size());
            if (knownLanguages().contains(language) && !languages.contains(language)) languages.append(language);
        }
    }
    languages.sort(Qt::CaseSensitive);
    return languages;
}

QStringList availableLanguages(const shell::UiRegistry& registry) {
    return catalogueLanguages(registry.translationCatalogues());
}

QString usableLanguage(const shell::UiRegistry& registry, const QString& language) {
    // Anything else becomes empty, which languageWanted turns into KELVANE_LANG or the system
    // locale.
    if (language.isEmpty() || language.startsWith("en") || availableLanguages(registry).contains(language))
        return language;
    return {};
}

QStringList qtTranslationDirectories() {
    QStringList directories;
    const QString qt = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!qt.isEmpty()) directories.append(qt);
    const QString beside = QCoreApplication::applicationDirPath() + "/translations";
    // Qt's installed translations first, then a translations folder beside the executable, each
    // listed once.
    if (!directories.contains(beside)) directories.append(beside);
    return directories;
}

QString installTranslators(QObject* parent, const std::vector<shell::TranslationCatalogue>& catalogues,
                           const QString& language) {
    QObject* owner = ownerOf(parent);
    // Earlier translators go first, so switching language leaves none of the old one behind; the
    // result is "en" or the wanted language as given.
    removeInstalled(owner);
    const QString wanted = languageWanted(language);
    if (!owner) return "en";  // no application to install into
    if (wanted.startsWith("en")) {
        installEnglishPlurals(owner, catalogues);
        return "en";
    }

    const QLocale locale(wanted);
    QString answer = "en";
    bool englishPlurals = false;
    // Every catalogue with a prefix gets its file for the locale, but only the first one, and only
    // when it loaded, sets the answer.
    for (std::size_t i = 0; i < catalogues.size(); ++i) {
        const auto& catalogue = catalogues[i];
        if (catalogue.prefix.isEmpty()) continue;
        const QTranslator* found = install(owner, locale, catalogue.prefix.chopped(1), catalogue.directory);
        if (found == nullptr || i != 0) continue;
        // A locale whose fall-back is English finds the English plural forms, which are no language of ours.
        if (isEnglish(*found))
            englishPlurals = true;
        else
            answer = wanted;
    }
    // When the first catalogue had no file for the locale, plural forms come from the English
    // catalogues; when its file was English they were already loaded.
    if (answer == "en" && !englishPlurals) installEnglishPlurals(owner, catalogues);
    const QStringList directories = qtTranslationDirectories();
    for (const char* file : {"qtbase", "qtdeclarative", "qt"})
        for (const QString& directory : directories)
            if (install(owner, locale, file, directory)) break;
    return answer;
}

QString installTranslators(QObject* parent, const shell::UiRegistry& registry, const QString& language) {
    return installTranslators(parent, registry.translationCatalogues(), language);
}

QString languageName(const QString& code) {
    QString name;
    for (const auto& [fixed, native] : kFixedNames)
        if (code == fixed) name = QString::fromUtf8(native);
    // Other codes get the locale's own name for the language; when that is empty too, the code
    // itself is returned.
    if (name.isEmpty()) name = QLocale(code + "_001").nativeLanguageName();
    if (name.isEmpty()) return code;
    // Capitalised for display: "español" becomes "Español".
    name[0] = name[0].toUpper();
    return name;
}

}  // namespace kelvane::ui
