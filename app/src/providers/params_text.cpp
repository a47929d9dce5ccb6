/*
 * Turns provider parameters to and from editable text holding one "name = value" line per pair.
 * parseParams reads back what paramsText writes, except that blanks around names and values are
 * trimmed.
 */
#include "kelvane/app/providers/params_text.h"

#include <QStringList>

namespace kelvane::ui {

core::Parameters parseParams(const QString& text) {
    core::Parameters pairs;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Only the first '=' splits a line, so "a = b=c" gives name a and value b=c. A line with
        // no name before its '=' is skipped.
        if (equals < 1) continue;
        const QString name = line.left(equals).trimmed();
        if (name.isEmpty()) continue;
        pairs.emplace_back(name.toStdString(), line.mid(equals + 1).trimmed().toStdString());
    }
    return pairs;
}

QString paramsText(const core::Parameters& pairs) {
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(pairs.size()));
    for (const auto& [name, value] : pairs)
        lines << QString::fromStdString(name) + QStringLiteral(" = ") + QString::fromStdString(value);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace kelvane::ui
