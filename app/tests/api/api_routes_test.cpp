// The main program's routes served by a real API host on 127.0.0.1 and reached over HTTP: contacts and
// history in a real database on the storage thread, calls through a real call controller over a recording
// backend on an engine loop of the test's own, settings through a real settings controller.
#include "kelvane/app/api/api_routes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <nlohmann/json.hpp>
#include <thread>

#include "fake_backend.h"
#include "kelvane/app/api/api_settings.h"
#include "kelvane/app/api/api_wiring.h"
#include "kelvane/core/settings/settings_groups.h"
#include "kelvane/http/transports/httplib_http_client.h"
#include "kelvane/plugins/integration/api_host.h"
#include "kelvane/plugins/storage/storage_host.h"
#include "kelvane/storage/engine/collections.h"
#include "kelvane/testkit/child_process.h"
#include "test_folder.h"

namespace kelvane::ui {
namespace {

using core::StoreStatus;
using nlohmann::json;

constexpr const char* kToken = "t0ken-for-tests";

// Writes down what the settings controller applied; engine thread.
class RecordingSink : public core::ISettingsSink {
public:
    void applyAudio(const core::AudioSettings&) override { seen.push_back("audio"); }
    void applyRingtone(const core::RingtoneChoice&) override { seen.push_back("ringtone"); }
    void applyVolumes(const core::Volumes&) override { seen.push_back("volumes"); }
    void applyCalls(const core::CallSettings&) override { seen.push_back("calls"); }
    void applyAccount(const core::AccountConfig& account) override { seen.push_back("account " + account.id); }
    void forgetAccount(const std::string& id) override { seen.push_back("forget " + id); }
    void applyOwned(const std::string& group, const std::string& text) override {
        seen.push_back("group " + group);
        if (onGroup) onGroup(group, text);
    }
    std::vector<std::string> seen;
    std::function<void(const std::string&, const std::string&)> onGroup;
};

core::StoredConfiguration twoAccounts() {
    core::StoredConfiguration config;
    core::AccountConfig alice;
    alice.id = "account-1";
    alice.uuid = "uuid-alice";
    alice.username = "alice";
    alice.domain = "example.org";
    core::AccountConfig off = alice;
    off.id = "account-2";
    off.uuid = "uuid-off";
    off.username = "bob";
    off.enabled = false;
    config.accounts = {alice, off};
    config.nextAccountNumber = 3;
    config.owned["api"] = {"integration", core::asText(core::ApiSettings{true, 8377, {}})};
    return config;
}

struct Reply {
    int status = 0;
    std::string body;
    json parsed() const { return json::parse(body, nullptr, false); }
    std::string error() const {
        const json j = parsed();
        return j.is_object() && j.contains("error") ? j["error"].get<std::string>() : std::string();
    }
};

class ApiRoutesOverHttp : public ::testing::Test {
protected:
    ApiRoutesOverHttp() : api([this] { return token; }) {
        controller.emplace(backend, loop, core::CallPolicy{}, [](const core::CallInfo&) {});
        backend.setCallObserver(&*controller);
        settings = std::make_unique<core::SettingsController>(sink, twoAccounts(), nullptr, nullptr);
        storage.start(folder / "kelvane.db", {});
        for (const auto& collection :
             {storage::telephoneCollection(), storage::directoryCollection(), storage::taxonomyCollection()})
            storage.declareCollections(std::string(collection.owner), collection.version, std::string(collection.ddl));
    }

    void SetUp() override {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (storage.status() != StoreStatus::ok && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_EQ(storage.status(), StoreStatus::ok);
        port = testkit::freePort();
        api.apply({true, port, {}});
        ASSERT_EQ(api.port(), port);
        registerApiHandlers(api.router(), dependencies());
    }

    ~ApiRoutesOverHttp() override {
        stopEngine();
        backend.setCallObserver(nullptr);
        storage.stop();
    }

    ApiDependencies dependencies(std::chrono::milliseconds limit = kApiPatience) {
        ApiDependencies d;
        d.withStores = storesThrough(storage, limit);
        d.withDictionaries = dictionariesThrough(storage, limit);
        d.onEngine = engineThrough([this](std::function<void()> job) { loop.post(std::move(job)); }, limit);
        d.callController = [this]() -> core::CallController& { return *controller; };
        d.configuration = [this]() -> const core::StoredConfiguration& { return settings->inEffect(); };
        d.registrationState = [](const std::string& id) { return id == "account-1" ? "registered" : "none"; };
        d.settingsController = [this] { return settingsReady ? settings.get() : nullptr; };
        d.contactsChanged = [this] { ++contactReloads; };
        d.historyChanged = [this] { ++historyReloads; };
        d.refilePassword = [this](const std::string& from, const std::string& to) {
            refiled.push_back(from + " -> " + to);
        };
        return d;
    }

    void startEngine() {
        if (!engine.joinable()) engine = std::thread([this] { loop.run(); });
    }
    void stopEngine() {
        loop.stop();
        if (engine.joinable()) engine.join();
        loop.restart();
    }

    // Runs on the engine loop and waits for it; what the engine side holds is read there.
    template <typename F>
    auto onEngine(F f) {
        std::packaged_task<decltype(f())()> task(std::move(f));
        auto result = task.get_future();
        loop.post([&task] { task(); });
        return result.get();
    }

    Reply send(core::HttpMethod method, const std::string& path, const std::string& body = {}, bool withToken = true) {
        core::HttpRequest request;
        request.method = method;
        request.url = "http://127.0.0.1:" + std::to_string(port) + path;
        request.body = body;
        request.timeoutSeconds = 30;
        if (withToken) request.headers.emplace_back("Authorization", std::string("Bearer ") + kToken);
        const auto response = client.send(request, [] { return false; });
        return {response.status, response.body};
    }
    Reply get(const std::string& path) { return send(core::HttpMethod::get, path); }
    Reply post(const std::string& path, const std::string& body = "{}") {
        return send(core::HttpMethod::post, path, body);
    }
    Reply put(const std::string& path, const std::string& body) { return send(core::HttpMethod::put, path, body); }
    Reply del(const std::string& path) { return send(core::HttpMethod::del, path); }

    // Records in the database, written on the storage thread; the newest first when read.
    void addCalls(std::vector<core::CallRecord> records) {
        std::promise<void> done;
        storage.post([&](core::IContactStore&, core::ICallLog& log) {
            for (auto& r : records) log.record(r);
            done.set_value();
        });
        done.get_future().wait();
    }

    TestFolder folder;
    core::EventLoop loop;
    std::thread engine;
    core::testing::FakeBackend backend;
    std::optional<core::CallController> controller;
    RecordingSink sink;
    std::unique_ptr<core::SettingsController> settings;
    std::atomic<bool> settingsReady{true};
    plugins::storage::StorageHost storage;
    std::string token = kToken;
    plugins::integration::ApiHost api;
    std::uint16_t port = 0;
    http::HttplibHttpClient client;
    std::atomic<int> contactReloads{0};
    std::atomic<int> historyReloads{0};
    std::vector<std::string> refiled;  // engine thread
};

core::CallRecord record(const std::string& id, bool answered, int minute) {
    core::CallRecord r;
    r.id = id;
    r.direction = core::CallDirection::incoming;
    r.answered = answered;
    r.number = "030" + id;
    r.startedAt = std::chrono::system_clock::time_point{} + std::chrono::hours(500000) + std::chrono::minutes(minute);
    return r;
}

TEST_F(ApiRoutesOverHttp, ContactsAreAddedReadReplacedAndRemovedInTheDatabase) {
    const Reply added = post("/contacts", R"({"id":"chosen-by-caller","name":"Bob","number":"0301234"})");
    ASSERT_EQ(added.status, 201) << added.body;
    const std::string id = added.parsed()["id"];
    EXPECT_FALSE(id.empty());
    EXPECT_NE(id, "chosen-by-caller");
    EXPECT_EQ(added.parsed()["name"], "Bob");

    const Reply all = get("/contacts");
    ASSERT_EQ(all.status, 200);
    ASSERT_EQ(all.parsed().size(), 1u);
    EXPECT_EQ(all.parsed()[0]["id"], id);
    EXPECT_EQ(get("/contacts/" + id).parsed()["number"], "0301234");

    const Reply missing = get("/contacts/nobody");
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.error(), "no contact with that id");

    const Reply replaced = put("/contacts/" + id, R"({"name":"Robert","number":"0301234"})");
    EXPECT_EQ(replaced.status, 200);
    EXPECT_EQ(replaced.parsed()["name"], "Robert");
    const Reply unknown = put("/contacts/nobody", R"({"name":"X","number":"1"})");
    EXPECT_EQ(unknown.status, 400);
    EXPECT_EQ(unknown.error(), "the database would not take it");
    const Reply badType = post("/contacts", R"({"name":"Bob","number":201})");
    EXPECT_EQ(badType.status, 400);
    EXPECT_EQ(badType.error(), "the value of \"number\" is not a text");

    const Reply removed = del("/contacts/" + id);
    EXPECT_EQ(removed.status, 200);
    EXPECT_EQ(removed.body, "{}");
    const Reply again = del("/contacts/" + id);
    EXPECT_EQ(again.status, 400);
    EXPECT_EQ(again.error(), "no contact with that id");
    EXPECT_EQ(get("/contacts").body, "[]");
    // Every change asked the address book to be read again, refusals included.
    EXPECT_EQ(contactReloads.load(), 5);
}

TEST_F(ApiRoutesOverHttp, HistoryHonoursLimitAndOnlyAnExactTrueForMissed) {
    addCalls({record("a", true, 1), record("b", false, 2), record("c", true, 3)});
    struct Case {
        std::string query;
        std::size_t count;
    };
    for (const auto& [query, count] : std::vector<Case>{{"", 3},
                                                        {"?limit=2", 2},
                                                        {"?limit=0", 1},
                                                        {"?limit=-5", 1},
                                                        {"?limit=many", 1},
                                                        {"?limit=100000", 3},
                                                        {"?missed=true", 1},
                                                        {"?missed=TRUE", 3},
                                                        {"?missed=1", 3}}) {
        const Reply reply = get("/history" + query);
        ASSERT_EQ(reply.status, 200) << query;
        EXPECT_EQ(reply.parsed().size(), count) << query;
    }
    EXPECT_EQ(get("/history").parsed()[0]["id"], "c");  // newest first

    EXPECT_EQ(del("/history/a").status, 200);
    const Reply unknown = del("/history/a");
    EXPECT_EQ(unknown.status, 400);
    EXPECT_EQ(unknown.error(), "no call with that id");
    EXPECT_EQ(del("/history").status, 200);
    EXPECT_EQ(get("/history").body, "[]");
    EXPECT_EQ(historyReloads.load(), 3);
}

TEST_F(ApiRoutesOverHttp, CallsArePlacedFoundByTheirUuidAndActedOn) {
    startEngine();
    struct Refusal {
        std::string path;
        std::string body;
        std::string error;
    };
    // A value that is not a text counts as none; an unknown id is a refusal (400), not a missing page.
    for (const auto& [path, body, error] : std::vector<Refusal>{
             {"/calls", "{}", "a call needs a number"},
             {"/calls", R"({"number":2001})", "a call needs a number"},
             {"/calls/nope/answer", "{}", "no call with that id"},
             {"/calls/nope/hangup", "{}", "no call with that id"},
             {"/calls/nope/hold", "{}", "no call with that id"},
             {"/calls/nope/resume", "{}", "no call with that id"},
             {"/calls/nope/dtmf", R"({"digits":5})", "no digits to send"},
             {"/calls/nope/dtmf", R"({"digits":"5"})", "no call with that id"},
             {"/calls/nope/transfer", R"({"target":false})", "a transfer needs a target"},
             {"/calls/nope/transfer", R"({"target":"2002"})", "no call with that id"}}) {
        const Reply reply = post(path, body);
        EXPECT_EQ(reply.status, 400) << path << " " << body;
        EXPECT_EQ(reply.error(), error) << path << " " << body;
    }

    // The account named is disabled: the dialling account places the call.
    const Reply placed = post("/calls", R"({"number":"2001","account_id":"uuid-off"})");
    ASSERT_EQ(placed.status, 200) << placed.body;
    const std::string uuid = placed.parsed()["id"];
    const auto calls = onEngine([this] { return controller->calls(); });
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].uuid, uuid);
    EXPECT_EQ(calls[0].accountId, "account-1");

    const Reply listed = get("/calls");
    ASSERT_EQ(listed.status, 200);
    ASSERT_EQ(listed.parsed().size(), 1u);
    EXPECT_EQ(listed.parsed()[0]["id"], uuid);
    EXPECT_EQ(listed.parsed()[0]["account_id"], "uuid-alice");

    // Connected, so that digits and a transfer reach the line.
    onEngine([this, key = calls[0].id] {
        core::CallProgress progress;
        progress.callId = key;
        progress.stage = core::CallStage::confirmed;
        progress.status = 200;
        backend.callObserver->onCallProgress(progress);
        return true;
    });
    EXPECT_EQ(post("/calls/" + uuid + "/dtmf", R"({"digits":"12"})").body, "{}");
    EXPECT_EQ(post("/calls/" + uuid + "/transfer", R"({"target":"2002"})").status, 200);
    EXPECT_EQ(post("/calls/" + uuid + "/hangup").status, 200);
    const std::string key = calls[0].id;
    const auto asked = onEngine([this] { return backend.actions(); });
    auto has = [&asked](const std::string& line) { return std::find(asked.begin(), asked.end(), line) != asked.end(); };
    EXPECT_TRUE(has("placeCall " + key + " account-1 sip:2001@example.org"));
    EXPECT_TRUE(has("transferCall " + key + " sip:2002@example.org"));
    EXPECT_TRUE(has("hangUpCall " + key));
    EXPECT_EQ(std::count_if(asked.begin(), asked.end(), [](const std::string& l) { return l.rfind("sendDtmf", 0) == 0; }),
              2);
}

TEST_F(ApiRoutesOverHttp, AccountsShowNoPasswordAndAReplacedAccountKeepsItsIdsAndItsPassword) {
    startEngine();
    const Reply listed = get("/accounts");
    ASSERT_EQ(listed.status, 200);
    ASSERT_EQ(listed.parsed().size(), 2u);
    EXPECT_EQ(listed.parsed()[0]["id"], "uuid-alice");
    EXPECT_EQ(listed.parsed()[0]["state"], "registered");
    EXPECT_EQ(listed.body.find("password"), std::string::npos);

    EXPECT_EQ(put("/accounts/nobody", "{}").error(), "no account with that id");
    const Reply badType = put("/accounts/uuid-alice", R"({"username":5})");
    EXPECT_EQ(badType.status, 400);
    EXPECT_EQ(badType.error(), "the value of \"username\" is not a text");

    const Reply changed = put("/accounts/uuid-alice", R"({"username":"carol","id":"account-9","uuid":"x"})");
    ASSERT_EQ(changed.status, 200) << changed.body;
    const auto config = onEngine([this] { return settings->inEffect(); });
    ASSERT_EQ(config.accounts.size(), 2u);
    EXPECT_EQ(config.accounts[0].id, "account-1");
    EXPECT_EQ(config.accounts[0].uuid, "uuid-alice");
    EXPECT_EQ(config.accounts[0].username, "carol");
    EXPECT_EQ(onEngine([this] { return refiled; }),
              (std::vector<std::string>{"alice@example.org -> carol@example.org"}));
    // The display name alone moves nothing.
    EXPECT_EQ(put("/accounts/uuid-alice", R"({"display_name":"Carol"})").status, 200);
    EXPECT_EQ(onEngine([this] { return refiled.size(); }), 1u);
}

TEST_F(ApiRoutesOverHttp, SettingsAreShownAndReplacedThroughTheController) {
    startEngine();
    const Reply shown = get("/settings");
    ASSERT_EQ(shown.status, 200);
    EXPECT_EQ(shown.body, apiSettingsToJson(twoAccounts()));

    const Reply refused = put("/settings", R"({"startup":{"autostart":"yes"}})");
    EXPECT_EQ(refused.status, 400);
    EXPECT_EQ(refused.error(), "the value of \"autostart\" is not true or false");
    EXPECT_EQ(put("/settings", "[]").error(), "the body is not a JSON object");

    ASSERT_EQ(put("/settings", R"({"startup":{"autostart":true}})").status, 200);
    const auto config = onEngine([this] { return settings->inEffect(); });
    EXPECT_TRUE(core::startupFrom(config.groupText("startup").value_or("")).autostart);
    EXPECT_EQ(config.owned.at("startup").owner, "application");
    EXPECT_EQ(onEngine([this] { return sink.seen; }), (std::vector<std::string>{"group startup"}));

    // Before the controller exists: the engine answers, the settings are not ready.
    settingsReady = false;
    EXPECT_EQ(get("/settings").body, "{}");
    for (const auto& [path, body] : std::vector<std::pair<std::string, std::string>>{
             {"/settings", "{}"}, {"/accounts/uuid-alice", "{}"}}) {
        const Reply reply = put(path, body);
        EXPECT_EQ(reply.status, 400) << path;
        EXPECT_EQ(reply.error(), "the phone is not ready") << path;
    }
}

TEST_F(ApiRoutesOverHttp, DictionariesListTheThreeKindsAndNeverInstructions) {
    std::promise<void> seeded;
    storage.withRecordings([&](core::IRecordingStore&) {
        for (auto [kind, code] : std::vector<std::pair<core::TaxonomyKind, std::string>>{
                 {core::TaxonomyKind::category, "billing"},
                 {core::TaxonomyKind::tag, "urgent"},
                 {core::TaxonomyKind::redFlag, "threat"},
                 {core::TaxonomyKind::instruction, "tone"}}) {
            core::TaxonomyEntry entry;
            entry.kind = kind;
            entry.code = "test-" + code;
            entry.title = code;
            if (kind == core::TaxonomyKind::redFlag) entry.severity = core::Severity::high;
            storage.taxonomy()->save(entry);
        }
        seeded.set_value();
    });
    seeded.get_future().wait();
    auto codes = [this](const std::string& query) {
        std::vector<std::string> out;
        for (const auto& entry : get("/taxonomy" + query).parsed())
            if (entry["code"].get<std::string>().rfind("test-", 0) == 0) out.push_back(entry["code"]);
        return out;
    };
    const std::vector<std::string> all{"test-billing", "test-urgent", "test-threat"};
    EXPECT_EQ(codes(""), all);
    EXPECT_EQ(codes("?kind=nonsense"), all);
    EXPECT_EQ(codes("?kind=tag"), std::vector<std::string>{"test-urgent"});
    EXPECT_EQ(get("/taxonomy?kind=instruction").body, "[]");

    ApiDependencies without = dependencies();
    without.withDictionaries = nullptr;
    registerApiHandlers(api.router(), without);
    const Reply none = get("/taxonomy");
    EXPECT_EQ(none.status, 503);
    EXPECT_EQ(none.error(), "this build has no dictionaries");
}

TEST_F(ApiRoutesOverHttp, WithATokenEveryControlAndWriteRouteWantsItAndReadsStayOpen) {
    startEngine();
    const std::vector<std::pair<core::HttpMethod, std::string>> guarded{
        {core::HttpMethod::post, "/calls"},           {core::HttpMethod::post, "/calls/x/answer"},
        {core::HttpMethod::post, "/calls/x/hangup"},  {core::HttpMethod::post, "/calls/x/hold"},
        {core::HttpMethod::post, "/calls/x/resume"},  {core::HttpMethod::post, "/calls/x/dtmf"},
        {core::HttpMethod::post, "/calls/x/transfer"}, {core::HttpMethod::post, "/contacts"},
        {core::HttpMethod::put, "/contacts/x"},       {core::HttpMethod::del, "/contacts/x"},
        {core::HttpMethod::del, "/history/x"},        {core::HttpMethod::del, "/history"},
        {core::HttpMethod::put, "/accounts/uuid-alice"}, {core::HttpMethod::put, "/settings"}};
    for (const auto& [method, path] : guarded)
        EXPECT_EQ(send(method, path, R"({"number":"1","digits":"1","target":"1","name":"a"})", false).status, 401)
            << path;
    for (const char* path : {"/contacts", "/history", "/calls", "/accounts", "/settings", "/taxonomy"})
        EXPECT_EQ(send(core::HttpMethod::get, path, {}, false).status, 200) << path;
    // Nothing of the refused requests happened.
    EXPECT_TRUE(onEngine([this] { return controller->calls().empty() && sink.seen.empty(); }));
    EXPECT_EQ(get("/contacts").body, "[]");
}

TEST_F(ApiRoutesOverHttp, ABusyOrStoppedEngineAndAClosedDatabaseAnswer503AndNothingHappensLater) {
    registerApiHandlers(api.router(), dependencies(std::chrono::milliseconds(200)));
    // The engine loop does not run: every engine-bound route answers in time with 503.
    for (const auto& [method, path, body] : std::vector<std::tuple<core::HttpMethod, std::string, std::string>>{
             {core::HttpMethod::get, "/calls", ""},
             {core::HttpMethod::post, "/calls", R"({"number":"2001"})"},
             {core::HttpMethod::put, "/settings", R"({"startup":{"autostart":true}})"}}) {
        const Reply reply = send(method, path, body);
        EXPECT_EQ(reply.status, 503) << path;
        EXPECT_EQ(reply.error(), "the phone did not answer in time") << path;
    }
    // Started later, the loop runs the jobs that were given up: they do nothing.
    startEngine();
    EXPECT_TRUE(onEngine([this] { return controller->calls().empty() && backend.actions().empty(); }));
    EXPECT_TRUE(onEngine([this] { return sink.seen.empty(); }));

    // A job that keeps the engine busy past the wait.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    loop.post([released] { released.wait(); });
    EXPECT_EQ(get("/accounts").status, 503);
    release.set_value();
    EXPECT_EQ(get("/accounts").status, 200);

    // The database is closed: nothing is posted, the answer is the same 503.
    storage.stop();
    for (const char* path : {"/contacts", "/history", "/taxonomy"}) {
        const Reply reply = get(path);
        EXPECT_EQ(reply.status, 503) << path;
        EXPECT_EQ(reply.error(), "the phone did not answer in time") << path;
    }
}

TEST(AskAndWait, AnswersTheJobsTextAndNothingWhenTheJobComesTooLate) {
    std::vector<std::function<void()>> queued;
    const PostFunction hold = [&queued](std::function<void()> job) { queued.push_back(std::move(job)); };
    const PostFunction runAtOnce = [](std::function<void()> job) { job(); };
    EXPECT_EQ(askAndWait(runAtOnce, [] { return std::string("done"); }), "done");

    bool ran = false;
    EXPECT_EQ(askAndWait(hold, [&ran] { ran = true; return std::string("late"); }, std::chrono::milliseconds(10)),
              std::nullopt);
    ASSERT_EQ(queued.size(), 1u);
    queued.front()();
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace kelvane::ui
