// The connection test of the draft: starting one, taking its outcome, and the models it offers.
#include <string>

#include "kelvane/app/providers/provider_types.h"
#include "kelvane/app/providers/providers_view_model.h"
#include "kelvane/core/ai/llm_provider.h"
#include "kelvane/core/speech/recogniser_catalogue.h"

namespace kelvane::ui {
namespace {

// The state a started test holds until its outcome arrives; takesOutcome accepts an outcome only
// while this state is set.
const QString kTrying = QStringLiteral("trying");

QStringList providerConnectionAsList(const std::vector<std::string>& names) {
    QStringList out;
    for (const std::string& name : names) out << QString::fromStdString(name);
    return out;
}

}  // namespace

void ProvidersViewModel::test() {
    // With no test action, or with a blank address, nothing starts and the state already shown
    // stays.
    if (!testAction_ || draft_.endpoint.trimmed().isEmpty()) return;
    // Each start takes the next number, starting at 1. takesOutcome drops an outcome carrying any
    // other number, so only the latest test can show its answer.
    const quint64 number = ++testsStarted_;
    testState_ = kTrying;
    testDetail_ = tr("Asking…");
    testModels_.clear();
    Q_EMIT testChanged();
    // The configuration is the draft as shown now; the outcome counts only for it.
    testAction_(draftConfig(), oneLineToken(draft_.token), number);
}

void ProvidersViewModel::resetTest() {
    // When already idle, returning here keeps testChanged from firing with nothing changed.
    if (testState_ == QLatin1String("idle") && testDetail_.isEmpty() && testModels_.isEmpty()) return;
    testState_ = QStringLiteral("idle");
    testDetail_.clear();
    testModels_.clear();
    Q_EMIT testChanged();
}

bool ProvidersViewModel::takesOutcome(quint64 test) const {
    // Refuses 0, the numbers of superseded tests, and any outcome that arrives after the state has
    // left trying, such as after a reset or once one outcome has been shown.
    return test != 0 && test == testsStarted_ && testState_ == kTrying;
}

void ProvidersViewModel::showTestOutcome(const core::AsrProbe& outcome, quint64 test) {
    if (!takesOutcome(test)) return;
    showOutcome(outcome.ok, QString::fromStdString(outcome.message), outcome.models);
}

void ProvidersViewModel::takeTestResult(const core::LlmProbe& result, quint64 test) {
    if (!takesOutcome(test)) return;  // nor are its learned parameters kept
    // Each learned pair replaces the held dialect parameter of the same name, or is appended if
    // there is none. With temperature=1 held and temperature=0.5 learned, one pair remains, valued
    // 0.5.
    for (const auto& [name, value] : result.learned) {
        const QString learnedName = QString::fromStdString(name);
        const QString learnedValue = QString::fromStdString(value);
        bool replaced = false;
        for (auto& [held, heldValue] : draft_.dialectParams) {
            if (held != learnedName) continue;
            heldValue = learnedValue;
            replaced = true;
            break;
        }
        if (!replaced) draft_.dialectParams.append({learnedName, learnedValue});
    }
    // The knob list reads the dialect parameters, so both signals fire, but only when something
    // was learned.
    if (!result.learned.empty()) {
        Q_EMIT draftChanged();
        Q_EMIT knobsChanged();
    }
    showOutcome(result.ok, QString::fromStdString(result.error), result.models);
}

void ProvidersViewModel::showOutcome(bool answered, const QString& message, const std::vector<std::string>& models) {
    testModels_ = providerConnectionAsList(models);
    if (answered) {
        // Only a non-empty list goes into the draft, so models seen by an earlier test survive an
        // answer that lists none.
        if (!testModels_.isEmpty()) {
            draft_.modelsSeen = testModels_;
            Q_EMIT draftChanged();
        }
        testState_ = QStringLiteral("reached");
        const ProviderTypeEntry* entry = catalogueEntry(kind_, draft_.type);
        if (testModels_.isEmpty() && entry != nullptr && entry->hasNoModel)
            testDetail_ = tr("Answered. This recogniser has no model to choose.");
        else if (!testModels_.isEmpty())
            testDetail_ = tr("Answered, and offers %n model(s).", nullptr, static_cast<int>(testModels_.size()));
        else
            testDetail_ = tr("Answered. It does not list its models — type the name.");
    } else {
        testState_ = QStringLiteral("refused");
        // An empty message means nothing answered at all, as opposed to a refusal that gives a
        // reason.
        testDetail_ = message.isEmpty() ? tr("Nothing answered.") : tr("Refused: %1").arg(message);
    }
    Q_EMIT testChanged();
}

QStringList ProvidersViewModel::offeredModels() const {
    // Models from this test win over those last stored with the draft.
    const QStringList& source = testModels_.isEmpty() ? draft_.modelsSeen : testModels_;
    const std::string type = draft_.type.toStdString();
    if (kind_ == core::ProviderKind::llm) return source.isEmpty() ? providerConnectionAsList(core::knownChatModels(type)) : source;
    QStringList files;
    // Recognisers split their models by whether they listen live, and the live ones belong to
    // offeredRealtimeModels. If no other model remains, the type's known non-live models are
    // offered instead.
    for (const QString& model : source)
        if (!core::listensLive(model.toStdString())) files << model;
    return files.isEmpty() ? providerConnectionAsList(core::knownModels(type, false)) : files;
}

QStringList ProvidersViewModel::offeredRealtimeModels() const {
    if (kind_ == core::ProviderKind::llm) return {};
    const QStringList& source = testModels_.isEmpty() ? draft_.modelsSeen : testModels_;
    QStringList live;
    for (const QString& model : source)
        if (core::listensLive(model.toStdString())) live << model;
    // Known live models follow the reported ones, with duplicates skipped, so they are still
    // offered when the server reported none.
    for (const std::string& known : core::knownModels(draft_.type.toStdString(), true)) {
        const QString model = QString::fromStdString(known);
        if (!live.contains(model)) live << model;
    }
    return live;
}

}  // namespace kelvane::ui
