#include <QDir>
#include <QUrl>

#include <utility>

#include "kelvane/app/prompter/prompter_view_model.h"
#include "kelvane/ui/text/interface_text.h"

namespace kelvane::ui {
namespace {

// Said lines and answers come from the other party and from a model: a cell a spreadsheet would run as a
// formula gets "'" in front, as the core's CSV does, so it stays text.
QString quoted(const QString& text) {
    QString field = text;
    if (!field.isEmpty() && QStringLiteral("=+-@\t\r").contains(field.front()))
        field.prepend(QLatin1Char('\''));
    field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

// Only a place the person chose in a dialog: a local file URL or an absolute path. A relative path would land
// in the program's working folder, and anything else is not a file here.
bool isLocalAbsolute(const QString& where) {
    const QUrl url(where);
    if (url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) == 0) {
        return url.host().isEmpty() && QDir::isAbsolutePath(url.toLocalFile());
    }
    return where.startsWith(QLatin1Char('/'));
}

}  // namespace

QString PrompterViewModel::saidAsText() const {
    QString out;
    for (const auto& line : settled_) {
        out += minutesAndSeconds(line.atMs) + QStringLiteral("  ") +
               sideWord(line.near ? QStringLiteral("near") : QStringLiteral("far")) + QStringLiteral("  ") +
               line.text + QLatin1Char('\n');
    }
    return out;
}

QString PrompterViewModel::answersAsText() const {
    QString out;
    for (const auto& answer : answers_) {
        out += minutesAndSeconds(answer.atMs) + QStringLiteral("  ") + answer.text + QLatin1Char('\n');
    }
    return out;
}

QString PrompterViewModel::textFile() const {
    QString out = heading() + QStringLiteral("\n\n") + tr("Said") + QLatin1Char('\n');
    for (const auto& line : settled_) {
        if (line.gap > 0) {
            const QString seconds = QString::number(static_cast<double>(line.gap) / 1000.0, 'f', 1);
            out += QStringLiteral("    ") + tr("[%1 s missing]").arg(seconds) + QLatin1Char('\n');
        }
        out += QStringLiteral("  ") + minutesAndSeconds(line.atMs) + QStringLiteral("  ") + line.text +
               QLatin1Char('\n');
    }
    out += QLatin1Char('\n') + tr("Answered") + QLatin1Char('\n');
    for (const auto& answer : answers_) {
        out += QStringLiteral("  ") + minutesAndSeconds(answer.atMs) + QStringLiteral("  ") + answer.text +
               QLatin1Char('\n');
    }
    return out;
}

QString PrompterViewModel::spreadsheetFile() const {
    QString out = QStringLiteral("column,at,covers,text\n");
    for (const auto& line : settled_) {
        out += QStringLiteral("said,") + minutesAndSeconds(line.atMs) + QStringLiteral(",,") +
               quoted(line.text) + QLatin1Char('\n');
    }
    for (const auto& answer : answers_) {
        out += QStringLiteral("answered,") + minutesAndSeconds(answer.atMs) + QLatin1Char(',') +
               QString::number(answer.covers) + QLatin1Char(',') + quoted(answer.text) + QLatin1Char('\n');
    }
    return out;
}

void PrompterViewModel::save(const QString& where) {
    if (where.isEmpty() || !runner_ || !saveAction_ || !isLocalAbsolute(where)) return;
    QString content =
        where.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) ? spreadsheetFile() : textFile();
    runner_([action = saveAction_, where, content = std::move(content)] { action(where, content); });
}

QString PrompterViewModel::exportName(bool asCsv) const {
    const QDateTime when = clock_ ? clock_() : QDateTime::currentDateTime();
    return exportFileName(when, conversationName_) +
           (asCsv ? QStringLiteral(".csv") : QStringLiteral(".txt"));
}

}  // namespace kelvane::ui
