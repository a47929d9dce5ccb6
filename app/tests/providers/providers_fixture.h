/*
 * Shared setup for the providers editor tests. One view model is watched twice: by a QSignalSpy
 * per signal, and by order, which records every signal's name as it arrives so tests can check
 * sequence. install() hands recording lambdas to setActions, so what save, remove, test and
 * refresh receive can be inspected afterwards; without it those actions are not set. SetUp routes
 * the process-wide logger to a line catcher, and TearDown detaches it and expects it to have
 * caught nothing.
 */
#pragma once

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

#include "kelvane/app/providers/providers_view_model.h"
#include "kelvane/core/runtime/logging.h"
#include "line_catcher.h"

namespace kelvane::ui::testing {

// One editor with recording actions, a spy per signal, the order the signals came in, and a log sink
// that should stay empty.
class ProvidersFixture : public ::testing::Test {
protected:
    // What one call to the save action received.
    struct Saved {
        core::ProviderConfig config;
        QString token;
    };
    // What one call to the test action received, including the number that startTest reads back.
    struct Tested {
        core::ProviderConfig config;
        QString token;
        quint64 number;
    };

    void SetUp() override {
        core::Logger::instance().setSink(sink);
        // note makes a slot that appends a fixed name, so one list shows the order across all six
        // signals, which separate spies cannot.
        const auto note = [this](const char* name) { return [this, name] { order << QString::fromLatin1(name); }; };
        QObject::connect(&model, &ProvidersViewModel::rowsChanged, note("rows"));
        QObject::connect(&model, &ProvidersViewModel::editingChanged, note("editing"));
        QObject::connect(&model, &ProvidersViewModel::draftChanged, note("draft"));
        QObject::connect(&model, &ProvidersViewModel::typesChanged, note("types"));
        QObject::connect(&model, &ProvidersViewModel::testChanged, note("test"));
        QObject::connect(&model, &ProvidersViewModel::knobsChanged, note("knobs"));
    }
    void TearDown() override {
        // Detached before the check so the process-wide logger holds no sink from this test once
        // it ends.
        core::Logger::instance().setSink(nullptr);
        EXPECT_TRUE(sink->lines.empty()) << "the editor logs nothing";
    }

    void install() {
        // Actions are given in the order save, remove, test, refresh; the refresh action only
        // counts its calls.
        model.setActions([this](core::ProviderConfig config, QString token) { saved.push_back({config, token}); },
                         [this](QString id) { removed << id; },
                         [this](core::ProviderConfig config, QString token, quint64 number) {
                             tested.push_back({config, token, number});
                         },
                         [this] { ++refreshes; });
    }
    // Starts a test of the draft and answers its number.
    quint64 startTest() {
        model.test();
        // Gives 0 when nothing was ever recorded. If this call recorded nothing but earlier ones
        // did, it gives the previous test's number.
        return tested.empty() ? 0 : tested.back().number;
    }
    static core::ProviderConfig provider(const std::string& id, const std::string& type, const std::string& name,
                                         core::ProviderKind kind = core::ProviderKind::asr) {
        core::ProviderConfig config;
        config.id = id;
        config.kind = kind;
        config.type = type;
        config.name = name;
        // An endpoint built from the id gives each provider a distinct, non-blank address, so a
        // draft opened from it can be tested.
        config.endpoint = "http://127.0.0.1:9/" + id;
        return config;
    }
    void clearSignals() {
        order.clear();
        // The spies are cleared too, so counts after clearSignals cover only the steps that
        // follow.
        for (auto* spy : {&rowsSpy, &editingSpy, &draftSpy, &typesSpy, &testSpy, &knobsSpy}) spy->clear();
    }

    // Declared before the spies because members are initialised in order, so each spy attaches to
    // a constructed model.
    ProvidersViewModel model;
    QSignalSpy rowsSpy{&model, &ProvidersViewModel::rowsChanged};
    QSignalSpy editingSpy{&model, &ProvidersViewModel::editingChanged};
    QSignalSpy draftSpy{&model, &ProvidersViewModel::draftChanged};
    QSignalSpy typesSpy{&model, &ProvidersViewModel::typesChanged};
    QSignalSpy testSpy{&model, &ProvidersViewModel::testChanged};
    QSignalSpy knobsSpy{&model, &ProvidersViewModel::knobsChanged};
    QStringList order;
    std::vector<Saved> saved;
    QStringList removed;
    std::vector<Tested> tested;
    int refreshes = 0;
    std::shared_ptr<core::testing::LineCatcher> sink = std::make_shared<core::testing::LineCatcher>();
};

// Collects one key's value from each row, in order. A row without the key gives an empty string,
// since a missing QVariantMap key yields an invalid QVariant.
inline QStringList keysOf(const QVariantList& list, const char* key) {
    QStringList out;
    for (const QVariant& row : list) out << row.toMap().value(QString::fromLatin1(key)).toString();
    return out;
}

}  // namespace kelvane::ui::testing
