#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Text helpers the view models share. Each is a pure function of its arguments (and, for times, of the clock,
// the time zone and the default locale).
namespace kelvane::ui {

// The stem of an exported file, without extension: "2026-03-05 14-07" alone for an empty title, else that, a
// blank and the title with \ / : * ? " < > | made "-"; a title of 121 or more UTF-16 units keeps its first
// 120, trimmed, and gets "…".
QString exportFileName(const QDateTime& when, const QString& title);

// The label of the first pair whose code equals `code` exactly and whose label is not empty; the fallback
// for an empty code or when there is none.
QString labelFor(std::string_view code, std::string_view fallback,
                 const std::vector<std::pair<std::string, std::string>>& labels);

// Titles that rows share told apart by the candidate columns, in order: within each group of rows with one
// title whose values in the column differ, every row with a value becomes "title · value" (translation
// context "RowMarks"). Columns of another length than the titles are skipped; unique titles never change.
QStringList distinguishRows(const QStringList& titles, const QList<QStringList>& columns);

// A stored time (100-nanosecond ticks since 1970 UTC) as local text: the default locale's short time when it
// falls on today, its short date and time otherwise; empty when under a millisecond after 1970 or before.
QString localTimeText(std::int64_t ticks);

}  // namespace kelvane::ui
