/*
 * Builds the program's view models from the telephone engine host and the service set, and
 * publishes them to QML under fixed names. The constructor hands the engine-bound models a poster
 * that queues work on the engine host, and steady or system clock functions for timing.
 * contextNames holds the full list of QML names, and publish walks it in order: a name this object
 * holds gets its own model, and any other name is asked of the caller's Others callback.
 */
#include "kelvane/app/startup/program_models.h"

#include <QQmlContext>

#include <chrono>

#include "kelvane/app/startup/service_arming.h"
#include "kelvane/core/recording/recording_taps.h"
#include "kelvane/sip/backend/linphone_backend.h"

namespace kelvane::ui {
namespace {

// Wraps EngineHost::post as a plain function so models can queue engine work without knowing the
// host; the host is captured by reference and must outlive every model that keeps the poster.
std::function<void(std::function<void()>)> poster(plugins::kelvane::EngineHost& telephone) {
    return [&telephone](std::function<void()> work) { telephone.post(std::move(work)); };
}

// The monotonic clock handed to the buttons and calls models, so wall-clock changes cannot disturb
// their timers.
std::chrono::steady_clock::time_point steadyNow() { return std::chrono::steady_clock::now(); }

}  // namespace

// The tray model gets the addresses of the accounts, calls and history models. The diagnostics
// media poller gets the calls model as the QObject its reports are queued to.
ProgramModels::ProgramModels(Parts parts)
    : accounts(*parts.telephone.engine, poster(parts.telephone)),
      history([] { return std::chrono::system_clock::now(); }),
      deeds(parts.services.progress()),
      buttons(steadyNow),
      sound(parts.telephone.backend.get(), poster(parts.telephone)),
      updates(parts.services.updates()),
      calls(*parts.telephone.callController, *parts.telephone.redialController, poster(parts.telephone), steadyNow),
      diagnostics(makeTraceSinkSetter(parts.telephone), makeMediaPoller(parts.telephone, &calls)),
      tray(&accounts, &calls, &history) {
    models.setFamily(core::ProviderKind::llm);
    // An empty language leaves the templates, prompter and about models at their own defaults.
    if (!parts.uiLanguage.isEmpty()) {
        templates.setUiLanguage(parts.uiLanguage);
        prompter.setUiLanguage(parts.uiLanguage);
        about.speak(parts.uiLanguage);
    }
}

// Built once on first use and shared by every publish call; its order is the order in which names
// are set on the context.
const QStringList& ProgramModels::contextNames() {
    static const QStringList names{
        QStringLiteral("startsHidden"), QStringLiteral("shots"),        QStringLiteral("demo"),
        QStringLiteral("demoCapture"),  QStringLiteral("demoPrompter"), QStringLiteral("instance"),
        QStringLiteral("trayModel"),    QStringLiteral("accounts"),     QStringLiteral("windows"),
        QStringLiteral("shape"),        QStringLiteral("desktop"),      QStringLiteral("calls"),
        QStringLiteral("sound"),        QStringLiteral("captureSound"), QStringLiteral("contacts"),
        QStringLiteral("history"),      QStringLiteral("recordings"),   QStringLiteral("transcript"),
        QStringLiteral("providers"),    QStringLiteral("taxonomy"),     QStringLiteral("models"),
        QStringLiteral("artifacts"),    QStringLiteral("templates"),    QStringLiteral("automations"),
        QStringLiteral("jobs"),         QStringLiteral("buttons"),      QStringLiteral("storage"),
        QStringLiteral("settings"),     QStringLiteral("prompter"),     QStringLiteral("about"),
        QStringLiteral("updates"),      QStringLiteral("telemetry"),    QStringLiteral("diagnostics"),
        QStringLiteral("uiRegistry"),   QStringLiteral("plugins"),      QStringLiteral("deeds"),
        QStringLiteral("startup")};
    return names;
}

// For example, "providers" is published as the recognisers model, while "shape" is not held here,
// so its value comes from others("shape"). A name that is neither held nor answered with a valid
// QVariant is not set at all.
void ProgramModels::publish(QQmlContext& context, const Others& others) {
    const std::pair<const char*, QObject*> held[] = {
        {"trayModel", &tray},        {"accounts", &accounts},      {"calls", &calls},
        {"sound", &sound},           {"contacts", &contacts},      {"history", &history},
        {"recordings", &recordings}, {"transcript", &transcript},  {"providers", &recognisers},
        {"taxonomy", &taxonomy},     {"models", &models},          {"artifacts", &artifacts},
        {"templates", &templates},   {"automations", &automations}, {"jobs", &jobs},
        {"buttons", &buttons},       {"prompter", &prompter},      {"about", &about},
        {"updates", &updates},       {"telemetry", &telemetry},    {"diagnostics", &diagnostics},
        {"deeds", &deeds}};
    for (const QString& name : contextNames()) {
        QObject* model = nullptr;
        for (const auto& [heldName, object] : held)
            if (name == QLatin1String(heldName)) model = object;
        if (model != nullptr) {
            context.setContextProperty(name, model);
            continue;
        }
        // An empty Others callback counts as an invalid value, so the name is skipped.
        if (const QVariant other = others ? others(name) : QVariant(); other.isValid())
            context.setContextProperty(name, other);
    }
}

}  // namespace kelvane::ui
