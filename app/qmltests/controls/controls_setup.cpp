// The controls area: the harness, plus a language that can be switched from a test (a catalogue of Qt's own
// context made with lrelease) and the check of the committed catalogues' placeholders.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <memory>

#include "kelvane/testkit/tree_paths.h"

#include "qml_harness.h"
#include "stand_ins.h"

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

namespace {

// The placeholders of a text, sorted: "%1", "%2", "%n".
QStringList placeholdersOf(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%(?:\\d+|n)"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) found << it.next().captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

class Languages : public QObject {
    Q_OBJECT

public:
    explicit Languages(QQmlEngine& engine) : engine_(engine) {}
    // The engine may be gone already: the catalogue goes (with `catalogues_`) without asking it for anything.

    // Installs the catalogue at `path` (a resource or a file) and re-evaluates the bindings that translate.
    Q_INVOKABLE bool use(const QString& path) {
        drop();
        if (!catalogues_.use(path)) return false;
        engine_.retranslate();
        return true;
    }
    Q_INVOKABLE void drop() {
        if (!catalogues_.holdsOne()) return;
        catalogues_.use(QString());
        engine_.retranslate();
    }

    // One line per finished translation of the catalogues in `folder` whose placeholders are not its source's.
    Q_INVOKABLE QStringList placeholderMismatches(const QString& folder) const {
        QStringList found;
        const QDir dir(folder);
        for (const QString& name : dir.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name)) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly)) {
                found << name + QStringLiteral(": cannot be read");
                continue;
            }
            QXmlStreamReader xml(&file);
            QString source;
            bool plural = false;
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement()) continue;
                if (xml.name() == QLatin1String("message")) {
                    plural = xml.attributes().value(QStringLiteral("numerus")) == QLatin1String("yes");
                } else if (xml.name() == QLatin1String("source")) {
                    source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    const bool unfinished = xml.attributes().hasAttribute(QStringLiteral("type"));
                    if (plural) {
                        // Each plural form on its own: a form may leave the count out, never add another.
                        while (!xml.atEnd() && !(xml.isEndElement() && xml.name() == QLatin1String("translation"))) {
                            xml.readNext();
                            if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                                const QString form = xml.readElementText();
                                QStringList wanted = placeholdersOf(source);
                                wanted.removeAll(QStringLiteral("%n"));
                                QStringList have = placeholdersOf(form);
                                have.removeAll(QStringLiteral("%n"));
                                if (!unfinished && !form.isEmpty() && have != wanted)
                                    found << name + QStringLiteral(": ") + source + QStringLiteral(" → ") + form;
                            }
                        }
                        continue;
                    }
                    const QString text = xml.readElementText();
                    if (!unfinished && !text.isEmpty() && placeholdersOf(text) != placeholdersOf(source))
                        found << name + QStringLiteral(": ") + source + QStringLiteral(" → ") + text;
                }
            }
            if (xml.hasError()) found << name + QStringLiteral(": ") + xml.errorString();
        }
        return found;
    }

private:
    QQmlEngine& engine_;
    kelvane::ui::testing::TestCatalogues catalogues_;
};

class ControlsSetup : public kelvane::ui::testing::HarnessSetup {
    Q_OBJECT

protected:
    void publishMore(QQmlEngine& engine, kelvane::ui::testing::QmlHarness&) override {
        languages_ = std::make_unique<Languages>(engine);
        engine.rootContext()->setContextProperty(QStringLiteral("languages"), languages_.get());
        engine.rootContext()->setContextProperty(QStringLiteral("catalogueFolder"),
                                                 QString::fromUtf8(KELVANE_CATALOGUES));
    }

private:
    std::unique_ptr<Languages> languages_;
};

}  // namespace

QUICK_TEST_MAIN_WITH_SETUP(kelvane_controls, ControlsSetup)

#include "controls_setup.moc"
