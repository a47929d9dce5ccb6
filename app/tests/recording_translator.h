#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include <set>
#include <utility>

// A translator installed on the application for its lifetime that translates nothing and writes down
// every context and source text it was asked for.
class RecordingTranslator final : public QTranslator {
public:
    RecordingTranslator() { QCoreApplication::installTranslator(this); }
    ~RecordingTranslator() override { QCoreApplication::removeTranslator(this); }

    QString translate(const char* context, const char* sourceText, const char* = nullptr,
                      int = -1) const override {
        // The application asks for its layout direction whenever a translator comes or goes.
        if (qstrcmp(context, "QGuiApplication") == 0) return {};
        asked.emplace(QString::fromUtf8(context), QString::fromUtf8(sourceText));
        return {};
    }
    bool isEmpty() const override { return false; }

    bool saw(const char* context, const char* sourceText) const {
        return asked.count({QString::fromUtf8(context), QString::fromUtf8(sourceText)}) == 1;
    }

    mutable std::set<std::pair<QString, QString>> asked;
};
