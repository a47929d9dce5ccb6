/*
 * Tests choosing, finding and installing translation catalogues. The wanted language is the
 * explicit choice, else KELVANE_LANG, else the system locale, and knownLanguageOf reduces it to a
 * shipped language. availableLanguages lists languages with a compiled file in a registry's
 * folders. installTranslators replaces a parent's QTranslator children with the application's,
 * each module's and Qt's catalogues, compiled here into TestFolder folders by lrelease.
 */
#include "kelvane/ui/language/translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "test_folder.h"

using namespace kelvane;
namespace fs = std::filesystem;

namespace {

// Sets KELVANE_LANG (or unsets it) for one scope.
class LanguageVariable {
public:
    // The old value is read before any change so the destructor can put it back, or unset the
    // variable if there was none.
    explicit LanguageVariable(const std::optional<std::string>& value) {
        if (const char* old = std::getenv("KELVANE_LANG")) old_ = old;
        if (value)
            ::setenv("KELVANE_LANG", value->c_str(), 1);
        else
            ::unsetenv("KELVANE_LANG");
    }
    ~LanguageVariable() {
        if (old_)
            ::setenv("KELVANE_LANG", old_->c_str(), 1);
        else
            ::unsetenv("KELVANE_LANG");
    }
    // Copies are forbidden so the saved value is restored exactly once.
    LanguageVariable(const LanguageVariable&) = delete;
    LanguageVariable& operator=(const LanguageVariable&) = delete;

private:
    std::optional<std::string> old_;
};

// A compiled catalogue made by lrelease: one message "source" of context "Test" translated as "translation".
void compileCatalogue(const fs::path& qm, const std::string& source, const std::string& translation) {
    fs::create_directories(qm.parent_path());
    // The .ts source is written beside the .qm with the same stem.
    const fs::path ts = fs::path(qm).replace_extension(".ts");
    std::ofstream(ts) << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">\n"
                      << "<context><name>Test</name><message><source>" << source << "</source><translation>"
                      << translation << "</translation></message></context>\n</TS>\n";
    // Both paths are single-quoted for the shell, and lrelease's output is discarded, so only its
    // exit status shows a failure.
    const std::string command = std::string(KELVANE_LRELEASE) + " -silent '" + ts.string() + "' -qm '" +
                                qm.string() + "' >/dev/null 2>&1";
    // An ASSERT in a void helper ends only the helper; the calling test carries on after the
    // failure is recorded.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// The application's English catalogue as lupdate -pluralonly and lrelease make it: "%n second(s)" of context
// "Main" with its singular and plural written out.
void compileEnglishPlurals(const fs::path& qm) {
    fs::create_directories(qm.parent_path());
    const fs::path ts = fs::path(qm).replace_extension(".ts");
    // A numerus message with two forms gives English a singular and a plural. A catalogue without
    // that message leaves the source text.
    std::ofstream(ts) << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"en_US\">\n"
                      << "<context><name>Main</name><message numerus=\"yes\"><source>%n second(s)</source>"
                      << "<translation><numerusform>%n second</numerusform><numerusform>%n seconds</numerusform>"
                      << "</translation></message></context>\n</TS>\n";
    const std::string command = std::string(KELVANE_LRELEASE) + " -silent '" + ts.string() + "' -qm '" +
                                qm.string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

QString seconds(int count) {
    // The count selects the plural form and replaces %n.
    return QCoreApplication::translate("Main", "%n second(s)", nullptr, count);
}

QString translated(const char* source) {
    return QCoreApplication::translate("Test", source);
}

}  // namespace

TEST(Translations, KnownLanguageOfFollowsTheLocalesFallBacks) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"pt_BR", "pt"}, {"sr_Latn_RS", "sr_Latn"}, {"sr_Latn", "sr_Latn"}, {"sr_RS", "sr"},
        {"de_AT", "de"}, {"de", "de"},             {"nb_NO", "nb"},           {"en_GB", ""},
        {"en", ""},      {"ja_JP", ""},            {"eo", ""},                {"", ""},
    };
    for (const auto& [text, known] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(ui::knownLanguageOf(text), known);
    }
}

TEST(Translations, TheWantedLanguageIsTheChoiceThenTheVariable) {
    struct Case {
        QString choice;
        std::optional<std::string> variable;
        QString wanted;
        std::string code;
    };
    // For ja_JP and en_US, which have no catalogue, languageCode takes the first two letters. The
    // empty-variable row checks only the wanted name, since the system locale varies.
    const std::vector<Case> cases = {
        {"pt_BR", std::nullopt, "pt_BR", "pt"},
        {"fr", "de_AT", "fr", "fr"},
        {"", "de_AT", "de_AT", "de"},
        {"", "sr_Latn_RS", "sr_Latn_RS", "sr_Latn"},
        {"", "ja_JP", "ja_JP", "ja"},  // no catalogue: the first two letters
        {"", "en_US", "en_US", "en"},
        {"", "", QLocale::system().name(), ""},  // an empty variable counts as none
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice.toStdString() + " / " + c.variable.value_or("(unset)"));
        LanguageVariable variable(c.variable);
        EXPECT_EQ(ui::languageWanted(c.choice), c.wanted);
        if (!c.code.empty()) {
            EXPECT_EQ(ui::languageCode(c.choice), c.code);
        }
        // shippedLanguageFor must equal knownLanguageOf applied to whatever languageWanted picked.
        EXPECT_EQ(ui::shippedLanguageFor(c.choice), ui::knownLanguageOf(c.wanted));
    }
}

TEST(Translations, AvailableLanguagesAreTheKnownOnesWithACatalogueFile) {
    TestFolder folder;
    const fs::path application = folder / "application";
    const fs::path module = folder / "module";
    // Every catalogue is a copy of one German file, because only the file names decide
    // availability.
    compileCatalogue(application / "kelvane_de.qm", "Hello", "Hallo");
    // The application ships 30 catalogues; "eo" is not a language it offers.
    for (const char* code : {"bg", "cs", "da", "el", "eo", "es", "et", "fi", "fr", "hr", "hu", "id", "it", "lt",
                             "lv", "nb", "nl", "pl", "pt", "ro", "ru", "sk", "sl", "sr", "sr_Latn", "sv", "tr",
                             "uk", "vi"})
        fs::copy_file(application / "kelvane_de.qm", application / ("kelvane_" + std::string(code) + ".qm"));
    fs::create_directories(module);
    fs::copy_file(application / "kelvane_de.qm", module / "telephone_de.qm");
    fs::copy_file(application / "kelvane_de.qm", module / "telephone_xx.qm");
    std::ofstream(module / "telephone_fr.ts") << "not compiled";

    shell::UiRegistry registry;
    registry.addTranslations("application", QString::fromStdString(application.string()), "kelvane_");
    registry.addTranslations("kelvane", QString::fromStdString(module.string()), "telephone_");
    QStringList expected = ui::knownLanguages();
    expected.sort();
    // Thirty files minus eo leaves one for each of the 29 known languages, so the sorted list is
    // all of them.
    EXPECT_EQ(expected.size(), 29);
    EXPECT_EQ(ui::availableLanguages(registry), expected);
    EXPECT_FALSE(ui::availableLanguages(registry).contains("eo"));

    // A module alone offers what its own files name.
    shell::UiRegistry moduleOnly;
    moduleOnly.addTranslations("kelvane", QString::fromStdString(module.string()), "telephone_");
    // The xx file names no known language and the .ts is not compiled, so the module alone offers
    // only de.
    EXPECT_EQ(ui::availableLanguages(moduleOnly), QStringList({"de"}));
    shell::UiRegistry missing;
    missing.addTranslations("gone", QString::fromStdString((folder / "gone").string()), "gone_");
    EXPECT_TRUE(ui::availableLanguages(missing).isEmpty());

    // English is usable with or without a region since it needs no catalogue. Other languages must
    // match an available code exactly, so de_AT is not usable even though de is.
    const std::vector<std::pair<QString, QString>> usable = {
        {"", ""}, {"en", "en"}, {"en_US", "en_US"}, {"de", "de"}, {"sr_Latn", "sr_Latn"},
        {"eo", ""}, {"ja", ""}, {"de_AT", ""},
    };
    for (const auto& [language, answer] : usable) {
        SCOPED_TRACE(language.toStdString());
        EXPECT_EQ(ui::usableLanguage(registry, language), answer);
    }
}

TEST(Translations, InstallsTheCataloguesOfTheWantedLanguageAndReplacesThemOnTheNextCall) {
    TestFolder folder;
    const fs::path application = folder / "application";
    const fs::path module = folder / "module";
    compileCatalogue(application / "kelvane_de.qm", "Hello", "Hallo");
    compileCatalogue(module / "telephone_de.qm", "Call", "Anruf");
    compileCatalogue(module / "telephone_fr.qm", "Call", "Appel");
    shell::UiRegistry registry;
    registry.addTranslations("application", QString::fromStdString(application.string()), "kelvane_");
    registry.addTranslations("kelvane", QString::fromStdString(module.string()), "telephone_");
    QObject parent;
    // Counts the translators installed as direct children of parent.
    const auto installed = [&] {
        return parent.findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly).size();
    };

    // German of Austria finds the German catalogues, Qt's own among them.
    EXPECT_EQ(ui::installTranslators(&parent, registry, "de_AT"), "de_AT");
    EXPECT_EQ(translated("Hello"), "Hallo");
    EXPECT_EQ(translated("Call"), "Anruf");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    // At least the application's, the module's and Qt's German translators.
    EXPECT_GE(installed(), 3);

    // The application has no French: the answer is English, and no German stays.
    EXPECT_EQ(ui::installTranslators(&parent, registry, "fr"), "en");
    EXPECT_EQ(translated("Hello"), "Hello");
    EXPECT_EQ(translated("Call"), "Appel");  // the module's French is installed all the same
    // Qt's German went with the rest, so the answer follows the application's catalogue.
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");

    // English installs nothing at all.
    EXPECT_EQ(ui::installTranslators(&parent, registry, "en_US"), "en");
    EXPECT_EQ(translated("Call"), "Call");
    // The earlier translators were removed, not kept, once English was chosen.
    EXPECT_EQ(installed(), 0);

    // No choice: the variable decides.
    LanguageVariable variable(std::string("de"));
    EXPECT_EQ(ui::installTranslators(&parent, registry, ""), "de");
    EXPECT_EQ(translated("Hello"), "Hallo");
    // With no catalogues the answer is English, yet Qt's German is installed, as the lines below
    // check.
    EXPECT_EQ(ui::installTranslators(&parent, std::vector<shell::TranslationCatalogue>{}, "de"), "en");  // no catalogues: only Qt's own
    EXPECT_EQ(translated("Hello"), "Hello");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
}

TEST(Translations, AnEnglishAnswerInstallsTheApplicationsEnglishPluralForms) {
    TestFolder folder;
    const fs::path application = folder / "application";
    compileCatalogue(application / "kelvane_de.qm", "Hello", "Hallo");
    compileEnglishPlurals(application / "kelvane_en.qm");
    shell::UiRegistry registry;
    registry.addTranslations("application", QString::fromStdString(application.string()), "kelvane_");
    QObject parent;
    const auto installed = [&] {
        return parent.findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly).size();
    };

    // English wanted, or a language the application has no catalogue of: English, with its plural forms.
    for (const QString wanted : {"en", "en_US", "C", "ja_JP", "fr"}) {
        SCOPED_TRACE(wanted.toStdString());
        EXPECT_EQ(ui::installTranslators(&parent, registry, wanted), "en");
        EXPECT_EQ(seconds(1), "1 second");
        EXPECT_EQ(seconds(3), "3 seconds");
    }
    EXPECT_EQ(ui::installTranslators(&parent, registry, "en_GB"), "en");
    // After en_GB one translator is left, the English plural file.
    EXPECT_EQ(installed(), 1);  // the plural forms and nothing else for English

    // A language of its own has no use for them; the catalogues offered never name English.
    EXPECT_EQ(ui::installTranslators(&parent, registry, "de"), "de");
    // The German catalogue lacks the plural message, so the source text shows.
    EXPECT_EQ(seconds(3), "3 second(s)");
    // kelvane_en.qm is present, yet English is never offered as a language.
    EXPECT_EQ(ui::availableLanguages(registry), QStringList({"de"}));

    // Without an English file English still installs nothing.
    shell::UiRegistry bare;
    bare.addTranslations("application", QString::fromStdString((folder / "none").string()), "kelvane_");
    EXPECT_EQ(ui::installTranslators(&parent, bare, "en"), "en");
    // With no file at all, English still answers and nothing is installed.
    EXPECT_EQ(installed(), 0);
}

TEST(Translations, QtsOwnCataloguesComeFromQtThenBesideTheProgram) {
    const QStringList directories = ui::qtTranslationDirectories();
    ASSERT_EQ(directories.size(), 2);
    // Qt's own translations path comes first, then a translations folder beside the executable.
    EXPECT_EQ(directories[0], QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    EXPECT_EQ(directories[1], QCoreApplication::applicationDirPath() + "/translations");
}

TEST(Translations, RegistersTheApplicationsCatalogue) {
    shell::UiRegistry registry;
    ui::registerApplicationTranslations(registry);
    ASSERT_EQ(registry.translationCatalogues().size(), 1u);
    EXPECT_EQ(registry.translationCatalogues()[0].owner, "application");
    // A Qt resource path, not a folder on disk.
    EXPECT_EQ(registry.translationCatalogues()[0].directory, ":/i18n");
    EXPECT_EQ(registry.translationCatalogues()[0].prefix, "kelvane_");
}

TEST(Translations, LanguagesAreNamedInTheirOwnTongue) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"es", "Español"},   {"id", "Bahasa Indonesia"}, {"ru", "Русский"}, {"sr_Latn", "Srpski"},
        {"sr", "Српски"},    {"de", "Deutsch"},          {"xx", "xx"},
    };
    for (const auto& [code, name] : cases) {
        SCOPED_TRACE(code.toStdString());
        EXPECT_EQ(ui::languageName(code), name);
    }
}
