/*
 * Converts between the editor's typed text and stored numbers: prices as whole millionths, waits
 * as seconds typed in minutes, and tokens folded to one line. Input that is unreadable, not
 * positive or too large becomes 0, and each text form shows 0 as an empty field.
 */
#include "kelvane/app/providers/provider_draft.h"

#include <cmath>
#include <limits>

#include "kelvane/core/services/webhook_events.h"

namespace kelvane::ui {

QString oneLineToken(const QString& typed) {
    return QString::fromStdString(core::asOneLine(typed.toStdString()));
}

std::int64_t micros(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return 0;
    bool read = false;
    const double value = trimmed.toDouble(&read);
    // So "0", "-1", "abc" and "inf" all give 0, the same as an empty field.
    if (!read || !std::isfinite(value) || value <= 0) return 0;
    const double scaled = std::round(value * 1'000'000.0);  // halves away from zero
    // 2^63 is exact as a double; anything at or above it would overflow the conversion.
    if (!(scaled < 9223372036854775808.0)) return 0;
    return static_cast<std::int64_t>(scaled);
}

QString priceText(std::int64_t micros) {
    if (micros <= 0) return {};
    // For 1500000 this builds "1" + "." + "500000", and the chops leave "1.5"; 2000000 ends as
    // "2".
    QString text = QString::number(micros / 1'000'000) + QLatin1Char('.') +
                   QStringLiteral("%1").arg(micros % 1'000'000, 6, 10, QLatin1Char('0'));
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text;
}

std::int64_t waitSeconds(const QString& minutes) {
    bool read = false;
    const qlonglong value = minutes.trimmed().toLongLong(&read, 10);
    // The upper bound keeps value * 60 from overflowing the 64-bit result.
    if (!read || value <= 0 || value > std::numeric_limits<std::int64_t>::max() / 60) return 0;
    return static_cast<std::int64_t>(value) * 60;
}

QString waitText(std::int64_t seconds) {
    // Integer division drops a partial minute, so 90 seconds shows as "1".
    return seconds > 0 ? QString::number(seconds / 60) : QString();
}

}  // namespace kelvane::ui
