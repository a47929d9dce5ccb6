/*
 * Checks that every translation catalogue, the program's own and each plugin's under ui/i18n, is
 * complete. Every message must be finished and non-empty, keep the source's placeholders, fill
 * exactly as many plural forms as lupdate writes for its language, and add no ampersands or markup
 * that the source lacks. A second test runs lrelease on each catalogue, expects zero unfinished
 * entries, and compares the result byte for byte with the build's .qm files and with the ones
 * carried in the resources. KELVANE_SOURCE_DIR and KELVANE_BINARY_DIR must point at the source and
 * build trees.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QXmlStreamReader>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "kelvane/ui/language/translations.h"
#include "test_folder.h"

// Every catalogue of the program and of its interface modules is translated whole: no entry left unfinished or
// empty, every placeholder of the source kept, every plural form the language has filled.
namespace {

namespace fs = std::filesystem;

// The languages offered and the one shipped but never offered.
QStringList shippedLanguages() {
    QStringList languages = kelvane::ui::knownLanguages();
    languages.append(QStringLiteral("eo"));
    return languages;
}

fs::path sourceDir() { return fs::path(std::getenv("KELVANE_SOURCE_DIR")); }

// A catalogue's owner: where its files lie and the name they start with.
struct Owner {
    fs::path folder;
    std::string prefix;
    fs::path built;  // where the build writes its .qm files
};

// The program's catalogues come first, with prefix "kelvane". A plugin counts as an owner when its
// ui/i18n folder holds a file ending in "_de.ts": "foo_de.ts" gives the prefix "foo", and the
// length check keeps that prefix non-empty.
std::vector<Owner> owners() {
    const fs::path build(std::getenv("KELVANE_BINARY_DIR"));
    std::vector<Owner> found{{sourceDir() / "app" / "translations", "kelvane", build / "app"}};
    for (const auto& plugin : fs::directory_iterator(sourceDir() / "plugins")) {
        const fs::path i18n = plugin.path() / "ui" / "i18n";
        if (!fs::is_directory(i18n)) continue;
        for (const auto& file : fs::directory_iterator(i18n)) {
            const std::string name = file.path().filename().string();
            if (name.size() > 6 && name.ends_with("_de.ts"))
                found.push_back({i18n, name.substr(0, name.size() - 6),
                                 build / "plugins" / plugin.path().filename() / "ui"});
        }
    }
    return found;
}

struct Message {
    QString context;
    QString source;
    bool plural = false;
    QString type;  // the translation's type attribute: empty when finished
    // One entry for a message without plural forms, or one entry per numerusform for a plural
    // message.
    QStringList forms;
};

std::vector<Message> messagesOf(const fs::path& ts) {
    QFile file(QString::fromStdString(ts.string()));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << ts;
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        // Each context's name element comes before its messages, so every message takes the name
        // seen last.
        if (xml.name() == u"name") context = xml.readElementText();
        if (xml.name() == u"message")
            messages.push_back({context, {}, xml.attributes().value("numerus") == u"yes", {}, {}});
        if (xml.name() == u"source") messages.back().source = xml.readElementText();
        if (xml.name() == u"translation") {
            messages.back().type = xml.attributes().value("type").toString();
            // A plural translation holds numerusform children, and reading its text as one element
            // would fail on them. Only the children are read, by the branch below.
            if (!messages.back().plural) messages.back().forms = {xml.readElementText()};
        }
        if (xml.name() == u"numerusform") messages.back().forms.append(xml.readElementText());
    }
    EXPECT_FALSE(xml.hasError()) << ts << ": " << xml.errorString().toStdString();
    return messages;
}

QStringList placeholdersOf(const QString& text) {
    // Matches %1, %L1 and %n. Sorting lets a translation reorder its placeholders: "%2 of %1" and
    // "%1 … %2" both give [%1, %2].
    static const QRegularExpression placeholder(QStringLiteral("%L?\\d+|%n"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) found.append(it.next().captured());
    found.sort();
    return found;
}

// How many plural forms lupdate writes for a language, asked of lupdate itself over a one-line document.
std::map<QString, int> pluralForms(const fs::path& folder) {
    // A single qsTr call with %n makes lupdate write an empty plural slot for each form of the
    // target language, and counting those slots gives the expected number. A language whose run
    // yields no message gets 0, so any plural message in it then fails.
    std::ofstream(folder / "Plural.qml") << "import QtQml\nQtObject { property string s: qsTr(\"%n x\", \"\", 2) }\n";
    std::map<QString, int> forms;
    for (const QString& code : shippedLanguages()) {
        const fs::path ts = folder / ("plural_" + code.toStdString() + ".ts");
        commandOutput(std::string(KELVANE_LUPDATE) + " -silent -target-language " + code.toStdString() + " '" +
            (folder / "Plural.qml").string() + "' -ts '" + ts.string() + "' 2>&1");
        const auto messages = messagesOf(ts);
        forms[code] = messages.empty() ? 0 : static_cast<int>(messages.front().forms.size());
    }
    return forms;
}

TEST(Translations, EveryCatalogueOfEveryOwnerIsTranslatedWhole) {
    TestFolder folder;
    const auto forms = pluralForms(folder.path());
    // A "<" followed by a letter or a slash is taken as the start of a tag.
    static const QRegularExpression markup(QStringLiteral("<[a-zA-Z/]"));
    for (const Owner& owner : owners()) {
        SCOPED_TRACE(owner.prefix);
        // The English catalogue must exist, even though it is not in the language list that the
        // loop below checks.
        ASSERT_TRUE(fs::exists(owner.folder / (owner.prefix + "_en.ts"))) << "the English plural forms";
        for (const QString& code : shippedLanguages()) {
            const fs::path ts = owner.folder / (owner.prefix + "_" + code.toStdString() + ".ts");
            SCOPED_TRACE(ts.filename().string());
            ASSERT_TRUE(fs::exists(ts));
            for (const Message& message : messagesOf(ts)) {
                const std::string where = message.context.toStdString() + ": " + message.source.toStdString();
                EXPECT_TRUE(message.type.isEmpty()) << message.type.toStdString() << " · " << where;
                if (message.plural) {
                    EXPECT_EQ(message.forms.size(), forms.at(code)) << where;
                }
                for (const QString& form : message.forms) {
                    EXPECT_FALSE(form.trimmed().isEmpty()) << where;
                    EXPECT_EQ(placeholdersOf(form), placeholdersOf(message.source)) << where << " · " << form.toStdString();
                    // An ampersand may appear in a translation only when the source has one, so no
                    // new shortcut markers are added.
                    if (!message.source.contains('&')) {
                        EXPECT_FALSE(form.contains('&')) << where;
                    }
                    if (!message.source.contains(markup)) {
                        EXPECT_FALSE(form.contains(markup)) << where;
                    }
                }
            }
        }
    }
}

TEST(Translations, LreleaseFindsNothingUnfinishedAndTheBuildShipsWhatItMade) {
    TestFolder folder;
    // Groups 1 to 3 capture the total, finished and unfinished counts from lrelease's verbose
    // output; only the unfinished count is checked.
    static const QRegularExpression generated(QStringLiteral("Generated (\\d+) translation\\(s\\) \\((\\d+) finished and "
                                                             "(\\d+) unfinished\\)"));
    for (const Owner& owner : owners()) {
        SCOPED_TRACE(owner.prefix);
        for (const QString& code : shippedLanguages()) {
            const std::string name = owner.prefix + "_" + code.toStdString();
            SCOPED_TRACE(name);
            const std::string said = commandOutput(std::string(KELVANE_LRELEASE) + " -verbose '" +
                                         (owner.folder / (name + ".ts")).string() + "' -qm '" +
                                         (folder.path() / (name + ".qm")).string() + "' 2>&1");
            const auto match = generated.match(QString::fromStdString(said));
            ASSERT_TRUE(match.hasMatch()) << said;
            EXPECT_EQ(match.captured(3), "0") << said;
            // lrelease must also report nothing untranslated, which the generated line alone would
            // not show.
            EXPECT_EQ(said.find("untranslated"), std::string::npos) << said;

            // The catalogue the build made from the committed one is the one lrelease makes now.
            QFile built(QString::fromStdString((owner.built / (name + ".qm")).string()));
            QFile fresh(QString::fromStdString((folder.path() / (name + ".qm")).string()));
            ASSERT_TRUE(built.open(QIODevice::ReadOnly)) << built.fileName().toStdString();
            ASSERT_TRUE(fresh.open(QIODevice::ReadOnly));
            // A mismatch means the committed .ts changed after the build last ran lrelease on it.
            EXPECT_EQ(built.readAll(), fresh.readAll()) << "the build's catalogue is older than the committed one";
        }
    }
    // The program's own catalogues are the build's, carried under ":/i18n".
    for (const QString& code : shippedLanguages()) {
        // The program's catalogues are read from the resource prefix ":/i18n" and must match the
        // files in the build's app folder byte for byte.
        QFile carried(QStringLiteral(":/i18n/kelvane_%1.qm").arg(code));
        QFile built(QString::fromStdString((fs::path(std::getenv("KELVANE_BINARY_DIR")) / "app" /
                                            ("kelvane_" + code.toStdString() + ".qm"))
                                               .string()));
        ASSERT_TRUE(carried.open(QIODevice::ReadOnly)) << code.toStdString();
        ASSERT_TRUE(built.open(QIODevice::ReadOnly)) << code.toStdString();
        EXPECT_EQ(carried.readAll(), built.readAll()) << code.toStdString();
    }
}

}  // namespace
