#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "kelvane/core/ai/taxonomy_store.h"
#include "kelvane/core/calls/call_controller.h"
#include "kelvane/core/calls/call_log.h"
#include "kelvane/core/contacts/contact_store.h"
#include "kelvane/core/services/api_router.h"
#include "kelvane/core/settings/config_model.h"
#include "kelvane/core/settings/settings_controller.h"

// The main program's routes of the local API: contacts, history, calls, accounts, settings and
// dictionaries. A handler runs on a server thread and never touches the data itself: it hands a job to the
// thread that owns it and waits a short while for the job's text.
namespace kelvane::ui {

// What the handlers may use. The three waiting members answer nothing when no text came in time (or the
// data could not be reached); `callController`, `configuration`, `registrationState` and
// `settingsController` are called only inside jobs that run on the engine thread.
struct ApiDependencies {
    using StoreWork = std::function<std::string(core::IContactStore&, core::ICallLog&)>;
    using EngineWork = std::function<std::string()>;
    using DictionaryWork = std::function<std::string(core::ITaxonomyStore&)>;

    std::function<std::optional<std::string>(StoreWork)> withStores;
    std::function<std::optional<std::string>(EngineWork)> onEngine;
    // Empty: this build has no dictionaries.
    std::function<std::optional<std::string>(DictionaryWork)> withDictionaries;
    std::function<core::CallController&()> callController;
    std::function<const core::StoredConfiguration&()> configuration;
    std::function<std::string(const std::string& accountId)> registrationState;
    // Null until the program has built its settings controller.
    std::function<core::SettingsController*()> settingsController;
    // Queue a reload of the address book or of the shown history page; nothing waits for it.
    std::function<void()> contactsChanged;
    std::function<void()> historyChanged;
    // Moves a stored SIP password to another credential name; engine thread. A failed move is not reported.
    std::function<void(const std::string& from, const std::string& to)> refilePassword;
};

// Hands a job to the thread that owns the data.
using PostFunction = std::function<void(std::function<void()>)>;

inline constexpr std::chrono::milliseconds kApiPatience{2000};

// Posts `work` through `post` and waits at most `limit` for its text; nothing when none came. A job that
// only starts after the wait gave up does nothing, so an answer of "no answer" never turns into a change
// made later; a job already running when the wait gives up finishes.
std::optional<std::string> askAndWait(const PostFunction& post, std::function<std::string()> work,
                                      std::chrono::milliseconds limit = kApiPatience);

// Adds the twenty-one routes, or replaces them when they are there; safe to repeat.
void registerApiHandlers(core::ApiRouter& router, ApiDependencies dependencies);

}  // namespace kelvane::ui
