/*
 * Connects the prompter view model to three threads. User actions run as storage-thread hooks
 * (startOnStore, stopOnStore, askNowOnStore, forgetOnStore, saveOnStore), which post work to the
 * engine through parts_.engine.post. Engine-side results and session listener callbacks return to
 * the view only through toGui, a queued call onto parts_.context's thread. Engine and answer state
 * sit in shared holders that posted lambdas capture by value. The answer list is guarded by its
 * own lock because answers() may read it from another thread.
 */
#include "kelvane/app/prompter/prompter_sessions.h"

#include <QCoreApplication>
#include <QDir>
#include <QMetaObject>
#include <QUrl>

#include <utility>

#include "kelvane/app/processing/provider_factories.h"
#include "kelvane/app/prompter/prompter_view_model.h"
#include "kelvane/app/reading/export_file.h"
#include "kelvane/app/settings/settings_view_model.h"
#include "kelvane/core/calls/dialling.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/http/streaming/yandex_streaming.h"
#include "kelvane/plugins/capture/capture_control.h"
#include "kelvane/plugins/storage/storage_access.h"
#include "kelvane/ui/language/translations.h"
#include "kelvane/ui/shell/ui_registry.h"
#include "prompter_state.h"

namespace kelvane::ui {

PrompterProviders prompterProvidersFrom(const ProviderFactories& factories, core::IGrpcTransport& grpc) {
    PrompterProviders made;
    // "yandex" is built on the gRPC transport; every other type comes from the factories. The
    // lambdas capture factories and grpc by reference, so both must outlive the returned
    // providers.
    made.streaming = [&factories, &grpc](const std::string& type) -> std::unique_ptr<core::IStreamingAsr> {
        if (type == "yandex") return http::makeYandexStreaming(grpc);
        return factories.streamingRecogniserFor(type);
    };
    made.chatModel = [&factories](const core::ProviderConfig& provider) { return factories.chatModelFor(provider); };
    made.secret = [&factories](const std::string& id) { return factories.providerSecret(id); };
    return made;
}

PrompterSessions::PrompterSessions(PrompterParts parts)
    : parts_(std::move(parts)),
      view_(&parts_.prompter),
      engine_(std::make_shared<Engine>()),
      answers_(std::make_shared<Answers>()),
      consent_(static_cast<std::int32_t>(core::ConsentPosture::announce)),
      languageCode_(languageCode(parts_.interfaceLanguage)) {
    // A default rehearsal holder is made here so later code can dereference parts_.rehearsal
    // without checking it.
    if (!parts_.rehearsal) parts_.rehearsal = std::make_shared<RehearsalState>();
    auto& prompter = parts_.prompter;
    // Jobs from the view model run inside storage.withRecordings; the store handed in is ignored.
    prompter.setStoreRunner([&storage = parts_.storage](PrompterViewModel::Job job) {
        storage.withRecordings([job = std::move(job)](core::IRecordingStore&) { job(); });
    });
    // The actions capture this, so they must not run after PrompterSessions is gone.
    prompter.setActions([this](const QString& id) { startOnStore(id); }, [this] { stopOnStore(); },
                        [this] { askNowOnStore(); }, [this] { forgetOnStore(); },
                        [this](const QString& where, const QString& text) { saveOnStore(where, text); });
}

PrompterSessions::~PrompterSessions() {
    // The engine thread has stopped: nothing else touches the holder now.
    engine_->session.reset();
}

void PrompterSessions::toGui(std::function<void(PrompterViewModel&)> work) {
    QMetaObject::invokeMethod(
        &parts_.context,
        [view = view_, work = std::move(work)]() mutable {
            // Work is skipped when the captured view pointer tests false.
            if (view) work(*view);
        },
        Qt::QueuedConnection);
}

void PrompterSessions::refuse(const std::string& reason) {
    core::Logger::instance().log(core::LogLevel::warning, kPrompterSource, "the prompter did not start: " + reason);
    // Unlike turnAway, this only clears running and shows no trouble code.
    toGui([](PrompterViewModel& view) { view.setRunning(false); });
}

void PrompterSessions::turnAway(const std::string& why, std::span<const core::LogAttribute> attributes) {
    core::Logger::instance().log(core::LogLevel::warning, kPrompterSource, "the prompter did not start", attributes);
    toGui([code = QString::fromStdString(why)](PrompterViewModel& view) {
        // The code becomes the view's trouble, and running is cleared after it.
        view.setTrouble(code, QString());
        view.setRunning(false);
    });
}

// ---- settings ---------------------------------------------------------------------------------------------

void PrompterSessions::setConsentPosture(core::ConsentPosture posture) {
    // Atomic, because openOnEngine reads it on the engine thread.
    consent_.store(static_cast<std::int32_t>(posture));
}

void PrompterSessions::setRealtimeSettings(const RealtimeSettings& settings) {
    // settingsLock_ guards both realtime_ and languageCode_; startOnStore and openOnEngine copy
    // them under the same lock.
    std::lock_guard held(settingsLock_);
    realtime_ = settings;
}

void PrompterSessions::setInterfaceLanguage(const QString& language) {
    std::lock_guard held(settingsLock_);
    languageCode_ = languageCode(language);
}

// ---- availability (GUI thread) ----------------------------------------------------------------------------

void PrompterSessions::refreshAvailability() {
    plugins::capture::ICaptureControl* capture = parts_.capture ? parts_.capture() : nullptr;
    std::optional<plugins::capture::ICaptureControl::State> captureState;
    if (capture != nullptr) captureState = capture->state();
    const bool capturing = captureState && captureState->recording;
    const std::vector<core::CallInfo> calls = parts_.currentCalls ? parts_.currentCalls() : std::vector<core::CallInfo>{};
    const bool offered = parts_.settings != nullptr && parts_.settings->prompterOffered();
    const bool streaming = parts_.streaming && parts_.streaming->load();
    auto& prompter = parts_.prompter;
    // A conversation exists when there is any call, or when a capture is recording.
    prompter.setAvailability(offered, !calls.empty() || capturing, streaming);

    std::string name;
    if (!calls.empty()) {
        // The name comes from the first call's remote name, or else the user part of its SIP URI.
        // With no calls it is the capture's name, and otherwise it stays empty.
        name = calls.front().remoteName.empty() ? core::sipUserPart(calls.front().remoteUri) : calls.front().remoteName;
    } else if (captureState) {
        name = captureState->name;
    }
    prompter.setConversationName(QString::fromStdString(name));
    // The window stays offered while a session runs, even if the prompter is no longer offered.
    if (parts_.registry != nullptr)
        parts_.registry->offerWindow(QStringLiteral("prompter"), prompter.offered() || prompter.running());
}

// ---- the hooks (storage thread) ---------------------------------------------------------------------------

void PrompterSessions::endSession() {
    // endOnEngine's result is discarded here.
    parts_.engine.post([this] { (void)endOnEngine(); });
}

void PrompterSessions::stopOnStore() {
    // Waiting is cleared first, so a session still waiting for an answer disappears from the view
    // before the engine ends anything.
    toGui([](PrompterViewModel& view) { view.setWaiting(false); });
    endSession();
}

void PrompterSessions::askNowOnStore() {
    // Captures the shared engine holder, not this.
    parts_.engine.post([engine = engine_] {
        if (engine->session) engine->session->askNow();
    });
}

void PrompterSessions::forgetOnStore() {
    // Runs on the engine thread. Besides resetting the session's memory, it drops the turns, ids
    // and answers, and restarts turn numbering at 0.
    parts_.engine.post([engine = engine_, answers = answers_] {
        if (engine->session) engine->session->forget();
        engine->turns.clear();
        engine->transcriptId.clear();
        engine->suggestionsId.clear();
        engine->turnBase = 0;
        std::lock_guard held(answers->lock);
        answers->list.clear();
    });
}

// Same reset as forgetOnStore without touching the session. It runs on the caller's thread, which
// is the engine thread when openOnEngine calls it.
void PrompterSessions::clearState() {
    auto& engine = *engine_;
    engine.turns.clear();
    engine.transcriptId.clear();
    engine.suggestionsId.clear();
    engine.turnBase = 0;
    std::lock_guard held(answers_->lock);
    answers_->list.clear();
}

void PrompterSessions::saveOnStore(const QString& where, const QString& text) {
    // Only a place of the person's own: a local-file address or an absolute path. Anything else would land
    // wherever the program happens to run.
    QString path;
    const QUrl url(where);
    if (url.isLocalFile()) {
        path = url.toLocalFile();
    } else if (url.scheme().size() <= 1) {  // no scheme, or a drive letter
        path = where;
    }
    QString why;
    // Every failure is only logged; the view hears nothing.
    if (path.isEmpty() || !QDir::isAbsolutePath(path) || !writeExportFile(path, text.toUtf8(), &why)) {
        const QString shown = path.isEmpty() ? where : path;
        core::Logger::instance().log(core::LogLevel::warning, kPrompterSource,
                                     "the prompter could not be written to " + shown.toStdString());
    }
}

std::vector<core::PromptedAnswer> PrompterSessions::answers() const {
    std::lock_guard held(answers_->lock);
    // Returns a copy taken under the lock.
    return answers_->list;
}

// ---- the listener -----------------------------------------------------------------------------------------

plugins::realtime::Session::Listener PrompterSessions::listenerFor(std::uint64_t turnBase) {
    plugins::realtime::Session::Listener listener;
    listener.listening = [this] { toGui([](PrompterViewModel& view) { view.setRunning(true); }); };
    listener.said = [this](core::Voice voice, std::string text, std::chrono::milliseconds at) {
        toGui([near = voice == core::Voice::near, text = QString::fromStdString(text), at](PrompterViewModel& view) {
            view.takePartial(near, text, static_cast<quint64>(at.count()));
        });
    };
    listener.turn = [this](core::AsrTurn turn, std::size_t index) {
        toGui([near = turn.voice == core::Voice::near, text = QString::fromStdString(turn.text),
               start = static_cast<quint64>(turn.start.count()), index](PrompterViewModel& view) {
            view.takeSaid(near, text, start, static_cast<quint64>(index));
        });
    };
    // Turn indices are shifted by turnBase so they stay unique across sessions on one
    // conversation. With base 12, turns 0–2 are stored as 12–14, and covers is 3.
    listener.answered = [this, answers = answers_, turnBase](std::string text, std::size_t first, std::size_t last,
                                                             std::chrono::milliseconds at) {
        {
            std::lock_guard held(answers->lock);
            answers->list.push_back({text, static_cast<std::int32_t>(first + turnBase),
                                     static_cast<std::int32_t>(last + turnBase), at.count()});
        }
        toGui([text = QString::fromStdString(text), covers = static_cast<quint32>(last - first + 1),
               at = static_cast<quint64>(at.count())](PrompterViewModel& view) { view.addAnswer(text, covers, at); });
    };
    // Only the gap's length reaches the view; its start is dropped.
    listener.gap = [this](std::chrono::milliseconds, std::chrono::milliseconds length) {
        toGui([length](PrompterViewModel& view) { view.addGap(length.count()); });
    };
    listener.spent = [this](std::int64_t recogniser, std::int64_t model, bool unpriced) {
        toGui([=](PrompterViewModel& view) { view.setSpent(recogniser, model, unpriced); });
    };
    listener.trouble = [this](std::string code, std::string detail) {
        toGui([code = QString::fromStdString(code), detail = QString::fromStdString(detail)](PrompterViewModel& view) {
            view.setTrouble(code, detail);
        });
    };
    listener.finished = [this](core::AsrResult) {
        // The session's result is ignored; only running is cleared.
        toGui([](PrompterViewModel& view) { view.setRunning(false); });
    };
    return listener;
}

}  // namespace kelvane::ui
