#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "kelvane/app/prompter/prompter_engine.h"
#include "kelvane/app/prompter/rehearsal_state.h"
#include "kelvane/app/settings/owned_groups.h"
#include "kelvane/core/ai/llm_provider.h"
#include "kelvane/core/ai/prompt_template.h"
#include "kelvane/core/ai/provider_config.h"
#include "kelvane/core/ai/realtime_suggestions.h"
#include "kelvane/core/recording/consent.h"
#include "kelvane/core/recording/recording_store.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/speech/streaming.h"
#include "kelvane/plugins/realtime/session.h"

namespace kelvane::core {
class IGrpcTransport;
}

namespace kelvane::plugins::capture {
class ICaptureControl;
}

namespace kelvane::plugins::storage {
class IStorageAccess;
}

namespace kelvane::shell {
class UiRegistry;
}

namespace kelvane::ui {

class PrompterViewModel;
class ProviderFactories;
class SettingsViewModel;

// What the prompter makes its recognisers and models with; any thread.
struct PrompterProviders {
    std::function<std::unique_ptr<core::IStreamingAsr>(const std::string& type)> streaming;
    std::function<std::shared_ptr<core::ILlmProvider>(const core::ProviderConfig&)> chatModel;
    // The stored secret of a provider; empty when none could be read. Never logged.
    std::function<std::string(const std::string& providerId)> secret;
};
// "yandex" over the gRPC transport, every other type over the factories' WebSocket factory. Both are
// borrowed and must outlive what is made.
PrompterProviders prompterProvidersFrom(const ProviderFactories& factories, core::IGrpcTransport& grpc);

// What the start-up code lends the live prompter; all borrowed, outliving the object made from it.
struct PrompterParts {
    IPrompterEngine& engine;
    plugins::storage::IStorageAccess& storage;
    PrompterViewModel& prompter;
    QObject& context;  // lives on the GUI thread: every report is queued to it
    std::shared_ptr<RehearsalState> rehearsal;
    PrompterProviders providers;
    // The capture service, looked up at every use; may be empty or answer null.
    std::function<plugins::capture::ICaptureControl*()> capture;
    // The calls as the GUI thread last heard of them, for the availability; may be empty (no calls).
    std::function<std::vector<core::CallInfo>()> currentCalls;
    // The recordings library's first-page reload, run on the storage thread after a filing; may be empty.
    std::function<void()> reloadRecordings;
    SettingsViewModel* settings = nullptr;  // "offered", read on the GUI thread; null: not offered
    shell::UiRegistry* registry = nullptr;  // the "prompter" window is offered there; may be null
    QString interfaceLanguage;
    std::shared_ptr<std::atomic<bool>> streaming;  // set by the templates reload; may be null
};

// The live prompter's sessions: starting one on a call, a captured conversation or a loaded rehearsal,
// carrying its reports to the view model, ending it with its results filed against the recording, and
// keeping the month's spend in the prompter's own log so the monthly ceilings hold. The view model's
// actions run on the storage thread (through the store runner installed here); the sessions themselves and
// the conversation's record live on the engine thread only.
class PrompterSessions {
public:
    explicit PrompterSessions(PrompterParts parts);
    // Ends a running session without filing it; the engine thread must no longer run.
    ~PrompterSessions();
    PrompterSessions(const PrompterSessions&) = delete;
    PrompterSessions& operator=(const PrompterSessions&) = delete;

    // GUI thread: whether prompting can be offered now, told to the view model and the window registry.
    void refreshAvailability();
    // Any thread: posts the ending to the engine thread and returns.
    void endSession();
    // Engine thread: forgets the conversation's turns and answers (the call listener, at the first call
    // after a time without calls).
    void clearState();

    // Any thread.
    void setConsentPosture(core::ConsentPosture posture);
    // The applied "realtime" group: its monthly ceilings bind the next session. Any thread.
    void setRealtimeSettings(const RealtimeSettings& settings);
    void setInterfaceLanguage(const QString& language);

    // The hooks the view model is given; public for the tests, which call them on their own threads.
    void startOnStore(const QString& templateId);  // storage thread
    void stopOnStore();
    void askNowOnStore();
    void forgetOnStore();
    void saveOnStore(const QString& where, const QString& text);
    // The listener a session is made with, its answers numbered from `turnBase`, and a copy of the answers
    // kept for the conversation; public for the tests.
    plugins::realtime::Session::Listener listenerFor(std::uint64_t turnBase);
    std::vector<core::PromptedAnswer> answers() const;

private:
    struct Engine;   // what only the engine thread touches
    struct Answers;  // appended on the model thread
    struct Choice;   // the first half's outcome, posted to the engine thread
    struct Filing;   // the ending's results and its log row, for the storage thread

    void refuse(const std::string& reason);
    // A refusal the view model shows as trouble: logged with its attributes, running off.
    void turnAway(const std::string& why, std::span<const core::LogAttribute> attributes);
    // Queued to the GUI thread; dropped when the view model is gone.
    void toGui(std::function<void(PrompterViewModel&)> work);
    void openOnEngine(const Choice& choice);
    // The ending; what the ended session spent, or nothing when none ran.
    std::optional<core::RealtimeSpent> endOnEngine();
    plugins::realtime::Session::Ask askerFor(const core::ProviderConfig& model);
    void fileOnStore(const Filing& filing, core::IRecordingStore& store);
    void fileResults(const Filing& filing, const std::string& recordingId);

    PrompterParts parts_;
    QPointer<PrompterViewModel> view_;
    std::shared_ptr<Engine> engine_;
    std::shared_ptr<Answers> answers_;
    std::atomic<std::int32_t> consent_;
    mutable std::mutex settingsLock_;
    RealtimeSettings realtime_;
    std::string languageCode_;
    // What ended sessions spent (engine thread adds) and what of it the log holds (storage thread adds):
    // the difference is spend that a month's sum read earlier cannot have seen yet.
    std::atomic<std::int64_t> endedRecogniser_{0};
    std::atomic<std::int64_t> endedModel_{0};
    std::atomic<std::int64_t> loggedRecogniser_{0};
    std::atomic<std::int64_t> loggedModel_{0};
};

}  // namespace kelvane::ui
