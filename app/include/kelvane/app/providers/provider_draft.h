#pragma once

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>

namespace kelvane::ui {

using TextPairs = QVector<QPair<QString, QString>>;

// The provider the editor holds while the user types; a fresh one is what a reset gives.
struct ProviderDraft {
    QString name;
    QString type = QStringLiteral("openai");
    QString endpoint;
    QString realtimeEndpoint;
    QString realtimeModel;
    QString language;
    QString model;
    QString region;
    QString params;  // "name = value" per line
    TextPairs knobValues;
    TextPairs dialectParams;
    QStringList modelsSeen;
    QString token;  // typed now; never filled from storage
    QString waitMinutes;
    QString inPrice;
    QString realtimePrice;
    QString outPrice;
    bool hasToken = false;
    bool isDefault = false;
    bool isRealtimeDefault = false;
    bool switchedOn = true;
};

// A typed token as it leaves the draft: line breaks removed, blanks and tabs trimmed.
QString oneLineToken(const QString& typed);
// A typed price in micro-units: 0 for empty text, text that does not read, a value of 0 or less, an
// infinite one, or one whose micro-units do not fit in 64 bits; halves round away from zero.
std::int64_t micros(const QString& text);
// A price shown again: empty for 0 or less, else the units with up to six decimals, trailing zeros cut.
QString priceText(std::int64_t micros);
// Typed whole minutes as seconds; 0 unless the text reads as a decimal integer above 0 whose seconds fit.
std::int64_t waitSeconds(const QString& minutes);
// Stored seconds shown as whole minutes, the remainder dropped; empty for 0 or less.
QString waitText(std::int64_t seconds);

}  // namespace kelvane::ui
