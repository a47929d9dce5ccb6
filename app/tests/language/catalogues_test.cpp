#include <gtest/gtest.h>

#include <QFile>
#include <QObject>
#include <QString>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>

#include "kelvane/ui/language/translations.h"
#include "kelvane/ui/shell/ui_registry.h"
#include "test_folder.h"

// The interface's catalogues: every text of the window's documents and of the C++ that words the window is in
// every one of them, and the program carries them all, the English plural forms included.
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kShipped = {"ru", "de", "fr", "es", "it", "pt", "nl", "sv", "da", "nb",
                                           "fi", "pl", "cs", "sk", "hu", "ro", "bg", "hr", "sl", "et",
                                           "lv", "lt", "el", "tr", "uk", "id", "vi", "sr", "sr_Latn", "eo"};

// One entry: its context, its source text, its disambiguation and whether it has plural forms.
using Entry = std::tuple<std::string, std::string, std::string, bool>;

std::set<Entry> entriesOf(const fs::path& ts) {
    QFile file(QString::fromStdString(ts.string()));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << ts;
    QXmlStreamReader xml(&file);
    std::set<Entry> entries;
    std::string context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == u"message") entries.insert(entry);
            continue;
        }
        if (xml.name() == u"context") context.clear();
        if (xml.name() == u"name") context = xml.readElementText().toStdString();
        if (xml.name() == u"message") entry = {context, "", "", xml.attributes().value("numerus") == u"yes"};
        if (xml.name() == u"source") std::get<1>(entry) = xml.readElementText().toStdString();
        if (xml.name() == u"comment") std::get<2>(entry) = xml.readElementText().toStdString();
    }
    EXPECT_FALSE(xml.hasError()) << ts << ": " << xml.errorString().toStdString();
    return entries;
}

// What lupdate finds in the documents now, into a catalogue of its own.
std::set<Entry> freshEntries(const fs::path& folder, const std::string& options) {
    const fs::path ts = folder / "fresh.ts";
    fs::remove(ts);
    // The documents and the C++ whose sentences reach the window; the headers give tr() its class.
    const fs::path source(std::getenv("KELVANE_SOURCE_DIR"));
    std::string command = std::string(KELVANE_LUPDATE) + " -silent -locations none " + options;
    for (const char* folder : {"app/qml", "app/src", "app/include", "ui/src", "ui/include"})
        command += " '" + (source / folder).string() + "'";
    for (const char* folder : {"app/include", "ui/include"}) command += " -I '" + (source / folder).string() + "'";
    command += " -ts '" + ts.string() + "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return entriesOf(ts);
}

TEST(Catalogues, EveryCatalogueHoldsEveryTextOfTheDocumentsAndNoOther) {
    TestFolder folder;
    const fs::path committed = fs::path(std::getenv("KELVANE_SOURCE_DIR")) / "app" / "translations";
    const auto fresh = freshEntries(folder.path(), "");
    EXPECT_FALSE(fresh.empty());
    for (const std::string& code : kShipped) {
        SCOPED_TRACE(code);
        EXPECT_EQ(entriesOf(committed / ("kelvane_" + code + ".ts")), fresh)
            << "the catalogues are behind the documents: build the target `translations` (make translations)";
    }
    const auto plurals = freshEntries(folder.path(), "-pluralonly");
    for (const auto& entry : plurals) EXPECT_TRUE(std::get<3>(entry));
    EXPECT_EQ(entriesOf(committed / "kelvane_en.ts"), plurals)
        << "the English plural forms are behind the documents: build the target `translations`";
}

TEST(Catalogues, TheProgramCarriesEveryCatalogueAndTheEnglishPluralForms) {
    for (const std::string& code : kShipped)
        EXPECT_TRUE(QFile::exists(QString::fromStdString(":/i18n/kelvane_" + code + ".qm"))) << code;
    ASSERT_TRUE(QFile::exists(":/i18n/kelvane_en.qm"));

    kelvane::shell::UiRegistry registry;
    kelvane::ui::registerApplicationTranslations(registry);
    QStringList offered = kelvane::ui::knownLanguages();
    offered.sort();
    EXPECT_EQ(kelvane::ui::availableLanguages(registry), offered);

    // English, asked for or the answer for a language the program has no catalogue of, installs the plural
    // forms.
    QObject parent;
    for (const QString wanted : {"en", "en_GB", "C", "ja_JP"}) {
        SCOPED_TRACE(wanted.toStdString());
        EXPECT_EQ(kelvane::ui::installTranslators(&parent, registry, wanted), "en");
        const auto installed = parent.findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly);
        EXPECT_TRUE(std::any_of(installed.begin(), installed.end(), [](const QTranslator* translator) {
            return translator->filePath() == ":/i18n/kelvane_en.qm";
        }));
    }
    EXPECT_EQ(kelvane::ui::installTranslators(&parent, registry, "de"), "de");
    kelvane::ui::installTranslators(&parent, registry, "en");
}

}  // namespace
