/*
 * Builds the phone's JSON HTTP API. registerApiHandlers adds one route per method and path to the
 * router, and each route forwards to a single shared Routes object that holds the injected
 * dependencies. Routes does not reach contacts, history or the call engine itself. It hands
 * closures to withStores, onEngine or withDictionaries and turns what they return into a response.
 * A closure answers with a string: empty for done, JSON text, or a message with a leading "!" for
 * a refusal. A missing answer becomes 503. askAndWait posts work elsewhere and blocks for its
 * text, up to a time limit.
 */
#include "kelvane/app/api/api_routes.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "kelvane/app/accounts/refiling.h"
#include "kelvane/app/api/api_settings.h"
#include "kelvane/core/calls/dialling.h"
#include "kelvane/core/lines/accounts.h"
#include "kelvane/core/services/api_checks.h"
#include "kelvane/core/settings/api_json.h"
#include "kelvane/core/settings/configuration_edits.h"

namespace kelvane::ui {

namespace {

using core::ApiAccess;
using core::ApiRequest;
using core::ApiResponse;
using Answer = std::optional<std::string>;

// Messages shared by several routes, passed either to core::apiError directly or through refuse.
constexpr char kNoAnswer[] = "the phone did not answer in time";
constexpr char kNotReady[] = "the phone is not ready";
constexpr char kNoCall[] = "no call with that id";

// Marks a message as a refusal with a leading '!'. byRule recognises it by that first character,
// strips it and answers 400.
std::string refuse(std::string_view message) { return "!" + std::string(message); }

// Sets only the status and body. The body is used exactly as given, so callers pass ready JSON
// text.
ApiResponse json(int status, std::string body) {
    ApiResponse response;
    response.status = status;
    response.body = std::move(body);
    return response;
}

// No answer: 503; a refusal: 400 with its message; done: `status` with "{}"; else `status` with the text.
ApiResponse byRule(const Answer& answer, int status) {
    if (!answer) return core::apiError(503, kNoAnswer);
    // Example: "!no call with that id" becomes a 400 whose message is "no call with that id".
    if (!answer->empty() && answer->front() == '!') return core::apiError(400, std::string_view(*answer).substr(1));
    // An empty answer means the action succeeded with nothing to report, so the client still
    // receives a valid empty object.
    return json(status, answer->empty() ? "{}" : *answer);
}

// For reads, any answer, even an empty one, is a 200. Only the absence of an answer becomes 503.
ApiResponse plain(const Answer& answer) {
    if (!answer) return core::apiError(503, kNoAnswer);
    return json(200, *answer);
}

// 100 without a value; else the decimal integer, at least 1 (what is no number gives 1).
int limitOf(const std::string& text) {
    // Traced: "" gives 100, "250" gives 250, "0", "-3" or "abc" give 1, and "12abc" gives 12
    // because from_chars stops at the first non-digit without an error.
    if (text.empty()) return 100;
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A positive value too large even for long long saturates at the int maximum. A too-large
    // negative one reports the same error but falls through to the next line and gives 1.
    if (error == std::errc::result_out_of_range && !text.empty() && text.front() != '-')
        return std::numeric_limits<int>::max();
    if (error != std::errc() || value < 1) return 1;
    // A value that fits long long but not int, such as 5000000000, is clamped to the int maximum
    // as well.
    return static_cast<int>(std::min<long long>(value, std::numeric_limits<int>::max()));
}

// The first call with that uuid, or null.
const core::CallInfo* callWithUuid(const std::vector<core::CallInfo>& calls, const std::string& uuid) {
    // Returns a pointer into calls, so the vector must outlive its use. Both callers keep their
    // own local copy of the call list for that reason.
    for (const auto& call : calls)
        if (call.uuid == uuid) return &call;
    return nullptr;
}

// Each public method builds one response. Store and engine work is wrapped in closures that
// capture by value, because they run wherever withStores or onEngine executes them.
class Routes {
public:
    explicit Routes(ApiDependencies d) : d_(std::move(d)) {}

    ApiResponse contacts() {
        return plain(stores([](core::IContactStore& contacts, core::ICallLog&) {
            std::vector<core::Contact> all;
            contacts.contacts(all);
            return core::toJson(std::span<const core::Contact>(all));
        }));
    }

    ApiResponse contact(const std::string& id) {
        // The empty string marks "not found" inside the closure. This keeps a missing contact
        // (404) apart from no answer at all (503).
        const Answer answer = stores([id](core::IContactStore& contacts, core::ICallLog&) {
            std::vector<core::Contact> all;
            contacts.contacts(all);
            for (const auto& c : all)
                if (c.id == id) return core::toJson(c);
            return std::string();
        });
        if (!answer) return core::apiError(503, kNoAnswer);
        if (answer->empty()) return core::apiError(404, "no contact with that id");
        return json(200, *answer);
    }

    ApiResponse history(const ApiRequest& request) {
        core::CallLogQuery query;
        query.limit = limitOf(core::queryValue(request.query, "limit"));
        // Only the exact text "true" turns a filter on; "1" or "yes" leave it off.
        query.missedOnly = core::queryValue(request.query, "missed") == "true";
        query.declinedOnly = core::queryValue(request.query, "declined") == "true";
        return plain(stores([query](core::IContactStore&, core::ICallLog& log) {
            std::vector<core::CallRecord> records;
            log.calls(query, records);
            return core::toJson(std::span<const core::CallRecord>(records));
        }));
    }

    ApiResponse calls() {
        // Captures a copy of the dependencies, so the closure owns everything it uses wherever it
        // runs.
        return plain(engine([d = d_] {
            const auto& config = d.configuration();
            std::vector<core::ApiCallView> views;
            for (const auto& call : d.callController().calls()) {
                const core::AccountConfig* account = core::find(config, call.accountId);
                // A call whose account is no longer configured is still listed, with an empty
                // account uuid.
                views.push_back({call, account != nullptr ? account->uuid : std::string()});
            }
            // The current time is passed to the serializer together with the calls.
            return core::toJson(std::span<const core::ApiCallView>(views), std::chrono::system_clock::now());
        }));
    }

    ApiResponse accounts() {
        return plain(engine([d = d_] {
            std::vector<core::ApiAccountView> views;
            for (const auto& account : d.configuration().accounts)
                views.push_back({account, d.registrationState(account.id)});
            return core::toJson(std::span<const core::ApiAccountView>(views));
        }));
    }

    ApiResponse settings() {
        return plain(engine([d = d_] {
            // With no settings controller yet, the answer is an empty object rather than an error.
            core::SettingsController* controller = d.settingsController();
            // The wanted configuration, changes held back for the calls included, so that what a GET shows
            // a PUT sends back unchanged.
            return controller == nullptr ? std::string("{}") : apiSettingsToJson(controller->wanted());
        }));
    }

    ApiResponse taxonomy(const ApiRequest& request) {
        // Without a dictionary callback the answer is an immediate 503 with its own message, not
        // the generic no-answer one.
        if (!d_.withDictionaries) return core::apiError(503, "this build has no dictionaries");
        const auto kind = core::parseTaxonomyKind(core::queryValue(request.query, "kind"));
        return plain(d_.withDictionaries([kind](core::ITaxonomyStore& store) {
            std::vector<core::TaxonomyEntry> listed;
            for (auto each : {core::TaxonomyKind::category, core::TaxonomyKind::tag, core::TaxonomyKind::redFlag}) {
                // When no kind is given or parsed, all three kinds are listed, in the order
                // category, tag, red flag.
                if (kind && *kind != each) continue;
                std::vector<core::TaxonomyEntry> entries;
                store.entries(each, true, entries);
                listed.insert(listed.end(), entries.begin(), entries.end());
            }
            return core::toJson(std::span<const core::TaxonomyEntry>(listed));
        }));
    }

    ApiResponse place(const ApiRequest& request) {
        const std::string number = core::stringFromJson(request.body, "number");
        if (number.empty()) return core::apiError(400, "a call needs a number");
        // account_id is optional. When it is missing, stringFromJson's result is empty and the
        // default dialling account is used.
        const std::string accountUuid = core::stringFromJson(request.body, "account_id");
        return byRule(engine([d = d_, number, accountUuid] {
                          const auto& config = d.configuration();
                          std::string accountId = core::dialingAccount(config);
                          // A uuid that matches an enabled account overrides the default. An
                          // unknown or disabled uuid falls back to the default without an error.
                          if (!accountUuid.empty())
                              for (const auto& account : config.accounts)
                                  if (account.enabled && account.uuid == accountUuid) accountId = account.id;
                          const core::AccountConfig* account =
                              accountId.empty() ? nullptr : core::find(config, accountId);
                          // Reached when there is no default and no override, or when the chosen
                          // id is no longer in the configuration.
                          if (account == nullptr) return refuse("this phone has no account to call from");
                          auto& controller = d.callController();
                          // place returns the controller's internal key. An empty key means the
                          // call was not placed.
                          const std::string key =
                              controller.place(account->id, core::dialTarget(number, *account), number);
                          if (key.empty()) return refuse("the call could not be placed");
                          // The API exposes call uuids only, so the internal key is translated by
                          // finding the new call in the live list.
                          for (const auto& call : controller.calls())
                              if (call.id == key) return "{\"id\":\"" + call.uuid + "\"}";
                          return refuse("the call could not be placed");
                      }),
                      200);
    }

    // Shared path for the per-call actions. The uuid from the path is resolved against a fresh
    // snapshot on the engine side, and act receives the internal call id.
    ApiResponse onCall(const std::string& uuid, std::function<void(core::CallController&, const std::string&)> act) {
        return byRule(engine([d = d_, uuid, act = std::move(act)] {
                          auto& controller = d.callController();
                          // Kept in a local so the pointer returned by callWithUuid stays valid
                          // while act runs.
                          const auto calls = controller.calls();
                          const core::CallInfo* call = callWithUuid(calls, uuid);
                          if (call == nullptr) return refuse(kNoCall);
                          act(controller, call->id);
                          return std::string();
                      }),
                      200);
    }

    ApiResponse dtmf(const ApiRequest& request) {
        const std::string digits = core::stringFromJson(request.body, "digits");
        if (digits.empty()) return core::apiError(400, "no digits to send");
        return onCall(request.id, [digits](core::CallController& controller, const std::string& key) {
            // One sendDtmf per character, in the order sent. The characters are not checked here.
            for (char digit : digits) controller.sendDtmf(key, digit);
        });
    }

    ApiResponse transfer(const ApiRequest& request) {
        const std::string target = core::stringFromJson(request.body, "target");
        if (target.empty()) return core::apiError(400, "a transfer needs a target");
        return byRule(engine([d = d_, uuid = request.id, target] {
                          auto& controller = d.callController();
                          const auto calls = controller.calls();
                          const core::CallInfo* call = callWithUuid(calls, uuid);
                          if (call == nullptr) return refuse(kNoCall);
                          const core::AccountConfig* account = core::find(d.configuration(), call->accountId);
                          if (account == nullptr) return refuse("the account this call is on is no longer set up");
                          // The target is turned into a dial string through the call's own
                          // account, not the default dialling account.
                          controller.transferBlind(call->id, core::dialTarget(target, *account));
                          return std::string();
                      }),
                      200);
    }

    ApiResponse saveContact(const ApiRequest& request, bool created) {
        std::string reason;
        auto contact = core::contactFromJson(request.body, reason);
        if (!contact) return core::apiError(400, reason);
        // A create clears the id, and a replace takes it from the path. Either way, any id in the
        // body is overridden.
        contact->id = created ? std::string() : request.id;
        // Mutable because save receives the contact and the response is serialized from it after
        // saving.
        const Answer answer = stores([contact = *contact](core::IContactStore& contacts, core::ICallLog&) mutable {
            if (contacts.save(contact) != core::StoreStatus::ok) return refuse("the database would not take it");
            return core::toJson(contact);
        });
        // Listeners are told once the store closure has returned, before the response is built.
        if (d_.contactsChanged) d_.contactsChanged();
        // A create answers 201, a replace 200, unless the store refused or gave no answer.
        return byRule(answer, created ? 201 : 200);
    }

    ApiResponse removeContact(const std::string& id) {
        const Answer answer = stores([id](core::IContactStore& contacts, core::ICallLog&) {
            // Any store status other than ok is reported as an unknown contact.
            return contacts.removeContact(id) == core::StoreStatus::ok ? std::string() : refuse("no contact with that id");
        });
        if (d_.contactsChanged) d_.contactsChanged();
        return byRule(answer, 200);
    }

    ApiResponse forgetCall(const std::string& id) {
        const Answer answer = stores([id](core::IContactStore&, core::ICallLog& log) {
            return log.removeCall(id) == core::StoreStatus::ok ? std::string() : refuse(kNoCall);
        });
        if (d_.historyChanged) d_.historyChanged();
        return byRule(answer, 200);
    }

    ApiResponse clearHistory() {
        const Answer answer = stores([](core::IContactStore&, core::ICallLog& log) {
            return log.clearCalls() == core::StoreStatus::ok ? std::string() : refuse("the history could not be cleared");
        });
        if (d_.historyChanged) d_.historyChanged();
        return byRule(answer, 200);
    }

    ApiResponse replaceAccount(const ApiRequest& request) {
        return byRule(engine([d = d_, request] {
                          core::SettingsController* controller = d.settingsController();
                          if (controller == nullptr) return refuse(kNotReady);
                          // From the wanted configuration, as the window's requests: a change held back for
                          // the calls is kept, not undone.
                          core::StoredConfiguration copy = controller->wanted();
                          // Accounts are addressed by uuid in the API. The pointer refers into
                          // copy, which stays unchanged until upsert.
                          const core::AccountConfig* stored = nullptr;
                          for (const auto& account : copy.accounts)
                              if (account.uuid == request.id) {
                                  stored = &account;
                                  break;
                              }
                          if (stored == nullptr) return refuse("no account with that id");
                          std::string reason;
                          // The body is read over the stored account as its base, so fields the
                          // body leaves out keep their stored values.
                          auto changed = core::accountFromJson(request.body, *stored, reason);
                          if (!changed) return refuse(reason);
                          // The password follows a new user name or domain, or the line stops registering.
                          if (auto move = refilingFor(core::credentialName(*stored), *changed);
                              move && d.refilePassword)
                              d.refilePassword(move->from, move->to);
                          // The changed account replaces the stored one in the copy. The live
                          // calls are then passed with the new configuration to the controller.
                          core::upsert(copy, *changed);
                          controller->request(std::move(copy), d.callController().calls());
                          return std::string();
                      }),
                      200);
    }

    ApiResponse replaceSettings(const ApiRequest& request) {
        return byRule(engine([d = d_, body = request.body] {
                          core::SettingsController* controller = d.settingsController();
                          if (controller == nullptr) return refuse(kNotReady);
                          std::string reason;
                          // The body is parsed over the wanted configuration, so sections the body
                          // leaves out carry over unchanged.
                          auto changed = apiSettingsFromJson(body, controller->wanted(), reason);
                          if (!changed) return refuse(reason);
                          controller->request(std::move(*changed), d.callController().calls());
                          return std::string();
                      }),
                      200);
    }

private:
    // An unset callback gives no answer, which byRule and plain both turn into 503.
    Answer stores(ApiDependencies::StoreWork work) {
        if (!d_.withStores) return std::nullopt;
        return d_.withStores(std::move(work));
    }
    Answer engine(ApiDependencies::EngineWork work) {
        if (!d_.onEngine) return std::nullopt;
        return d_.onEngine(std::move(work));
    }

    ApiDependencies d_;
};

}  // namespace

// Runs work through post and waits up to limit for its text. Returns nullopt when the time runs
// out.
std::optional<std::string> askAndWait(const PostFunction& post, std::function<std::string()> work,
                                      std::chrono::milliseconds limit) {
    // Owned by the waiting handler and the posted job alike: a job that runs after the wait finds it.
    struct Exchange {
        std::mutex lock;
        std::condition_variable done;
        bool givenUp = false;
        std::optional<std::string> text;
    };
    auto exchange = std::make_shared<Exchange>();
    // The job holds its own reference to the exchange, so it can run or finish after this function
    // has returned.
    post([exchange, work = std::move(work)] {
        {
            std::lock_guard lock(exchange->lock);
            // A job that starts after the waiter gave up skips the work entirely.
            if (exchange->givenUp) return;
        }
        // The work runs without the lock, so the waiter can time out and set givenUp meanwhile. A
        // job already running still completes and stores text that nobody reads.
        std::string text = work();
        std::lock_guard lock(exchange->lock);
        exchange->text = std::move(text);
        exchange->done.notify_all();
    });
    std::unique_lock lock(exchange->lock);
    // The predicate guards against spurious wakeups. The wait returns false only when no text
    // arrived before the limit.
    if (!exchange->done.wait_for(lock, limit, [&] { return exchange->text.has_value(); })) {
        // Set while still holding the lock, so a job that has not yet checked givenUp is certain
        // to see it.
        exchange->givenUp = true;
        return std::nullopt;
    }
    return std::move(exchange->text);
}

void registerApiHandlers(core::ApiRouter& router, ApiDependencies dependencies) {
    // One Routes is shared by every handler. Each registered handler copies the shared pointer, so
    // Routes lives as long as the router keeps any of them.
    auto routes = std::make_shared<Routes>(std::move(dependencies));
    // add captures the router and the pointer by reference and is used only within this function.
    auto add = [&router, &routes](const char* method, const char* path, ApiAccess access, const char* owner,
                                  const char* description, std::function<ApiResponse(Routes&, const ApiRequest&)> handle) {
        router.add({method, path, access, owner, description},
                   [routes, handle = std::move(handle)](const ApiRequest& request) { return handle(*routes, request); });
    };
    using R = Routes;
    using Q = const ApiRequest&;
    // Reads use ApiAccess::read, call actions use control, and changes to stored data use write.
    // The owner string groups routes by area.
    add("GET", "/contacts", ApiAccess::read, "contacts", "The address book", [](R& r, Q) { return r.contacts(); });
    add("GET", "/contacts/{id}", ApiAccess::read, "contacts", "One contact", [](R& r, Q q) { return r.contact(q.id); });
    add("GET", "/history", ApiAccess::read, "history",
        "Call history, newest first. ?limit=, ?missed=true and ?declined=true", [](R& r, Q q) { return r.history(q); });
    add("GET", "/calls", ApiAccess::read, "calls", "The calls happening now", [](R& r, Q) { return r.calls(); });
    add("GET", "/accounts", ApiAccess::read, "accounts", "The SIP accounts and their registration state. Never any password",
        [](R& r, Q) { return r.accounts(); });
    add("GET", "/settings", ApiAccess::read, "settings", "Everything configurable except the secrets",
        [](R& r, Q) { return r.settings(); });
    add("GET", "/taxonomy", ApiAccess::read, "settings", "The categories, tags and red flags, by code",
        [](R& r, Q q) { return r.taxonomy(q); });
    add("POST", "/calls", ApiAccess::control, "calls", "Place a call: {number, account_id?}",
        [](R& r, Q q) { return r.place(q); });
    add("POST", "/calls/{id}/answer", ApiAccess::control, "calls", "Answer it", [](R& r, Q q) {
        return r.onCall(q.id, [](core::CallController& c, const std::string& key) {
            // Answering puts the other calls on hold.
            c.answer(key, core::AnswerMode::holdTheOthers);
        });
    });
    add("POST", "/calls/{id}/hangup", ApiAccess::control, "calls", "Hang it up", [](R& r, Q q) {
        return r.onCall(q.id, [](core::CallController& c, const std::string& key) { c.hangUp(key); });
    });
    add("POST", "/calls/{id}/hold", ApiAccess::control, "calls", "Put it on hold", [](R& r, Q q) {
        return r.onCall(q.id, [](core::CallController& c, const std::string& key) { c.hold(key); });
    });
    add("POST", "/calls/{id}/resume", ApiAccess::control, "calls", "Take it off hold", [](R& r, Q q) {
        return r.onCall(q.id, [](core::CallController& c, const std::string& key) { c.activate(key); });
    });
    add("POST", "/calls/{id}/dtmf", ApiAccess::control, "calls", "Send digits: {digits}",
        [](R& r, Q q) { return r.dtmf(q); });
    add("POST", "/calls/{id}/transfer", ApiAccess::control, "calls", "Transfer it: {target}",
        [](R& r, Q q) { return r.transfer(q); });
    add("POST", "/contacts", ApiAccess::write, "contacts", "Add a contact: {name, number, account_id?}",
        [](R& r, Q q) { return r.saveContact(q, true); });
    add("PUT", "/contacts/{id}", ApiAccess::write, "contacts", "Replace a contact",
        [](R& r, Q q) { return r.saveContact(q, false); });
    add("DELETE", "/contacts/{id}", ApiAccess::write, "contacts", "Remove a contact",
        [](R& r, Q q) { return r.removeContact(q.id); });
    add("DELETE", "/history/{id}", ApiAccess::write, "history", "Forget one call",
        [](R& r, Q q) { return r.forgetCall(q.id); });
    add("DELETE", "/history", ApiAccess::write, "history", "Forget the whole history",
        [](R& r, Q) { return r.clearHistory(); });
    add("PUT", "/accounts/{id}", ApiAccess::write, "accounts", "Replace an account",
        [](R& r, Q q) { return r.replaceAccount(q); });
    add("PUT", "/settings", ApiAccess::write, "settings", "Replace the settings",
        [](R& r, Q q) { return r.replaceSettings(q); });
}

}  // namespace kelvane::ui
