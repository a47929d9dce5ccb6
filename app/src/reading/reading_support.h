#pragma once

#include <QDir>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the answers and transcript panels share: text conversions, stored times as ticks and the rule for
// where an export may land.
namespace kelvane::ui::reading {

inline QString qt(const std::string& text) { return QString::fromStdString(text); }
inline QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A stored time as 100-nanosecond ticks since 1970.
inline std::int64_t ticksOf(std::chrono::system_clock::time_point time) {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    return std::chrono::duration_cast<Ticks>(time.time_since_epoch()).count();
}

inline std::vector<std::pair<std::string, std::string>> pairsOf(const QList<QPair<QString, QString>>& names) {
    std::vector<std::pair<std::string, std::string>> out;
    out.reserve(static_cast<std::size_t>(names.size()));
    for (const auto& [id, name] : names) out.emplace_back(id.toStdString(), name.toStdString());
    return out;
}

// The path the person chose, or empty: only a local file with an absolute path is a place of theirs; an
// address or a bare text would land wherever the program happens to run.
inline QString exportTarget(const QUrl& target) {
    if (!target.isValid() || !target.isLocalFile()) return {};
    const QString path = target.toLocalFile();
    if (path.isEmpty() || !QDir::isAbsolutePath(path)) return {};
    return path;
}

// A file-name stem from outside made one name, as the stems of exported files are written.
inline QString oneName(QString stem) { return stem.replace(QLatin1Char('/'), QLatin1Char('-')); }

}  // namespace kelvane::ui::reading
