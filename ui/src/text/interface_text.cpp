/*
 * Formats text for display and export: file names from a time and a title, labels looked up by
 * code, duplicate row titles told apart by column values, and local times from tick counts. Small
 * helpers convert UTF-8 views to QString and broken-down std::tm times to QDateTime.
 */
#include "kelvane/ui/text/interface_text.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include <chrono>
#include <ctime>

#include "kelvane/core/runtime/text.h"

namespace kelvane::ui {

namespace {

constexpr qsizetype kLongestTitle = 120;

QString interfaceTextFromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QDateTime localDateTime(const std::tm& parts) {
    // std::tm counts years from 1900 and months from 0, hence the two offsets.
    return QDateTime(QDate(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday),
                     QTime(parts.tm_hour, parts.tm_min, parts.tm_sec));
}

}  // namespace

QString exportFileName(const QDateTime& when, const QString& title) {
    // Hyphens stand in for colons in the time, keeping the name usable as a file name.
    const QString date = when.toString(QStringLiteral("yyyy-MM-dd HH-mm"));
    if (title.isEmpty()) return date;
    // Each of these characters becomes a hyphen, so "a/b: c" turns into "a-b- c".
    static const QRegularExpression unsafe(QStringLiteral(R"([\\/:*?"<>|])"));
    QString name = title;
    name.replace(unsafe, QStringLiteral("-"));
    // Titles over 120 characters are cut, trimmed and ended with an ellipsis, so the title part is
    // at most 121 characters.
    if (name.size() > kLongestTitle) name = name.left(kLongestTitle).trimmed() + QChar(0x2026);
    return date + QLatin1Char(' ') + name;
}

QString labelFor(std::string_view code, std::string_view fallback,
                 const std::vector<std::pair<std::string, std::string>>& labels) {
    // An empty code, no match, or a match with an empty label all give the fallback; the first
    // non-empty match wins.
    if (code.empty()) return interfaceTextFromUtf8(fallback);
    for (const auto& [candidate, label] : labels)
        if (candidate == code && !label.empty()) return interfaceTextFromUtf8(label);
    return interfaceTextFromUtf8(fallback);
}

QStringList distinguishRows(const QStringList& titles, const QList<QStringList>& columns) {
    QStringList marked = titles;
    for (const QStringList& column : columns) {
        // A column whose length differs from the titles is skipped.
        if (column.size() != marked.size()) continue;
        // Groups by the titles as the earlier columns left them, in order of first appearance.
        QList<QString> order;
        QHash<QString, QList<qsizetype>> groups;
        for (qsizetype row = 0; row < marked.size(); ++row) {
            auto& rows = groups[marked[row]];
            if (rows.isEmpty()) order.push_back(marked[row]);
            rows.push_back(row);
        }
        for (const QString& title : order) {
            const QList<qsizetype>& rows = groups[title];
            if (rows.size() < 2) continue;
            bool differ = false;
            for (qsizetype row : rows) differ = differ || column[row] != column[rows.front()];
            // Only duplicate groups whose values differ are marked, and rows with an empty value
            // keep their title: titles Ann, Ann, Bo with values home, work, x give "Ann · home",
            // "Ann · work", "Bo", and a later column acts only on rows still equal.
            if (!differ) continue;
            for (qsizetype row : rows) {
                if (column[row].isEmpty()) continue;
                marked[row] = QCoreApplication::translate("RowMarks", "%1 · %2").arg(title, column[row]);
            }
        }
    }
    return marked;
}

QString localTimeText(std::int64_t ticks) {
    // A tick is 100 nanoseconds, 10,000 per millisecond, counted from the system clock's epoch;
    // zero, negative or sub-millisecond values give an empty string.
    const std::int64_t milliseconds = ticks / 10000;
    if (milliseconds <= 0) return {};
    const std::chrono::system_clock::time_point time{std::chrono::milliseconds(milliseconds)};
    const QDateTime local = localDateTime(core::localParts(time));
    const QDate today = localDateTime(core::localParts(std::chrono::system_clock::now())).date();
    const QLocale locale;
    // A time from today shows only the time; any other day shows date and time, both in the
    // default locale's short format.
    if (local.date() == today) return locale.toString(local.time(), QLocale::ShortFormat);
    return locale.toString(local, QLocale::ShortFormat);
}

}  // namespace kelvane::ui
