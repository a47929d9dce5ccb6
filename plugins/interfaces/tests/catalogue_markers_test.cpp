/*
 * Checks that every finished translation in the plugins' Qt Linguist catalogues carries the same
 * placeholder markers as its source. markersOf reduces a text to its sorted markers, and
 * markerMismatches streams one catalogue's XML, collecting each message's context, source and
 * translations and comparing them when the message ends. The first case runs the check on a small
 * handwritten catalogue; the second runs it on every .ts file under each plugin's ui/i18n folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "test_folder.h"

// A finished translation carries exactly the markers of its source: a "%1" lost or a "%n" added would show a
// wrong number or none at all, in one language only.
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Matches %1, %L1 and %n and drops the L, so "%L1" counts as "%1"; sorting makes order irrelevant,
// so "von %2 über %1" and "from %1 over %2" both give [%1, %2].
QStringList markersOf(const QString& text) {
    static const QRegularExpression marker(QStringLiteral("%(L?\\d+|n)"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();) found.append(it.next().captured(0).remove('L'));
    found.sort();
    return found;
}

// "<context>: <source>" for every finished translation (each plural form counts) whose markers differ.
std::vector<std::string> markerMismatches(const fs::path& catalogue) {
    QFile file(QString::fromStdString(catalogue.string()));
    // An unreadable file becomes one mismatch entry, so the caller's emptiness check fails and
    // says why.
    if (!file.open(QIODevice::ReadOnly)) return {"cannot be read"};
    QXmlStreamReader xml(&file);
    std::vector<std::string> mismatches;
    QString context;
    QString source;
    // These carry over from element to element: context comes from the last name element, and
    // finished from the last translation element's type.
    bool finished = false;
    bool plural = false;
    QStringList translations;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"name") context = xml.readElementText();
            else if (xml.name() == u"message") {
                // Each message starts with no translations; numerus="yes" marks a plural message,
                // whose forms sit in numerusform children.
                translations.clear();
                plural = xml.attributes().value("numerus") == u"yes";
            }
            else if (xml.name() == u"source") source = xml.readElementText();
            else if (xml.name() == u"translation") {
                const auto type = xml.attributes().value("type");
                // A translation with no type attribute counts as finished.
                finished = type != u"unfinished" && type != u"obsolete" && type != u"vanished";
                // A plural translation holds child elements, so its text is not read here; its
                // forms are collected one by one below.
                if (!plural) translations.append(xml.readElementText());
            } else if (xml.name() == u"numerusform") translations.append(xml.readElementText());
        } else if (xml.isEndElement() && xml.name() == u"message" && finished) {
            // Empty forms are skipped; each remaining form is compared with the source, so one
            // plural message can give an entry per form that differs.
            for (const QString& translation : translations)
                if (!translation.isEmpty() && markersOf(translation) != markersOf(source))
                    mismatches.push_back((context + ": " + source).toStdString());
        }
    }
    // A parse error is reported after any mismatches found before it.
    if (xml.hasError()) mismatches.push_back("not a catalogue: " + xml.errorString().toStdString());
    return mismatches;
}

TEST(CatalogueMarkers, AFinishedTranslationWithOtherMarkersIsRefused) {
    TestFolder folder;
    writeText(folder / "de.ts",
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"de\">\n"
              "<context><name>Page</name>\n"
              "<message><source>from %1 over %2</source><translation>von %2 über %1</translation></message>\n"
              "<message><source>Jitter %1</source><translation>Jitter</translation></message>\n"
              "<message><source>Port %1</source><translation type=\"unfinished\">Port</translation></message>\n"
              "<message numerus=\"yes\"><source>%n call(s)</source><translation>"
              "<numerusform>%n Anruf</numerusform><numerusform>Anrufe</numerusform></translation></message>\n"
              "<message><source>Clear</source><translation>%1 leeren</translation></message>\n"
              "</context>\n</TS>\n");
    // The swapped %2 and %1 pass; "Jitter" loses %1; the unfinished "Port" is skipped; the
    // plural's second form "Anrufe" lacks %n while "%n Anruf" passes; "%1 leeren" adds a marker
    // its source lacks.
    EXPECT_THAT(markerMismatches(folder / "de.ts"), ElementsAre("Page: Jitter %1", "Page: %n call(s)", "Page: Clear"));
}

TEST(CatalogueMarkers, EveryModuleCatalogueKeepsTheMarkersOfItsSources) {
    // The source tree's root comes from the environment variable KELVANE_SOURCE_DIR.
    const fs::path plugins = fs::path(std::getenv("KELVANE_SOURCE_DIR")) / "plugins";
    int catalogues = 0;
    for (const auto& plugin : fs::directory_iterator(plugins)) {
        const fs::path i18n = plugin.path() / "ui" / "i18n";
        if (!fs::is_directory(i18n)) continue;
        for (const auto& entry : fs::directory_iterator(i18n)) {
            if (entry.path().extension() != ".ts") continue;
            ++catalogues;
            EXPECT_THAT(markerMismatches(entry.path()), IsEmpty()) << entry.path();
        }
    }
    // The floor keeps a wrong root or layout, which would find no catalogues and report no
    // mismatches, from passing.
    EXPECT_GE(catalogues, 4 * 31);
}

}  // namespace
