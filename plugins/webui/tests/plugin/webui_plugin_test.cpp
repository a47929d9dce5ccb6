// The plugin on a context of the test's own: what it offers, the routes it puts on a router and takes back,
// and the answers made without a server.
#include "kelvane/plugins/webui/webui_plugin.h"

#include <gtest/gtest.h>

#include <vector>

#include "kelvane/container/event_bus.h"
#include "kelvane/plugins/webui/pages.h"
#include "kelvane/plugins/webui/webui_manifest.h"

namespace kelvane::plugins::webui {
namespace {

using core::ApiAccess;
using core::ApiRoute;

// A recordings store that cannot list and knows no recording.
class BrokenStore final : public core::IRecordingStore {
public:
    // Every call fails: recordings answers busy, recording answers missing, and recordings keeps
    // each query so the test can check the limit it was sent.
    core::StoreStatus save(core::Recording&) override { return core::StoreStatus::failed; }
    core::StoreStatus recordings(const core::RecordingQuery& query, std::vector<core::Recording>&) override {
        asked.push_back(query);
        return core::StoreStatus::busy;
    }
    core::StoreStatus recording(const std::string&, core::Recording&) override {
        return core::StoreStatus::missing;
    }
    core::StoreStatus removeRecording(const std::string&, std::vector<std::string>&) override {
        return core::StoreStatus::failed;
    }
    core::StoreStatus dropAudio(const std::string&, std::vector<std::string>&) override {
        return core::StoreStatus::failed;
    }
    core::StoreStatus dropStems(const std::string&, std::vector<std::string>&) override {
        return core::StoreStatus::failed;
    }
    core::StoreStatus noteAccess(const std::string&, core::RecordingAccess, const std::string&) override {
        return core::StoreStatus::failed;
    }
    core::StoreStatus accessLog(const std::string&, std::vector<core::AccessEntry>&) override {
        return core::StoreStatus::failed;
    }

    std::vector<core::RecordingQuery> asked;
};

class WebUiPluginTest : public ::testing::Test {
protected:
    // Takes the routes off the router, which is destroyed after the plugin, so no route is left
    // holding a pointer to it.
    ~WebUiPluginTest() override { plugin.leaving(); }

    void offerTheRouter() {
        ASSERT_TRUE(services.offer<core::ApiRouter>("integration.routes", {1, 0, 0}, "integration", &router));
    }
    // Runs the two steps in the host's order, and stops at the first refusal.
    bool start() { return plugin.initialize(context, why) && plugin.ready(context, why); }

    core::ApiResponse get(const std::string& path, const std::string& language = "") {
        core::ApiRequest request;
        request.method = "GET";
        request.path = path;
        request.headers = {{"Host", "127.0.0.1:1"}};
        if (!language.empty()) request.headers.emplace_back("Accept-Language", language);
        return router.route(request, {});
    }

    container::EventBus bus;
    container::ServiceRegistry services;
    container::PluginContext context{webUiManifest(), bus, services, nullptr};
    core::ApiRouter router;
    WebUiPlugin plugin;
    std::string why;
};

TEST_F(WebUiPluginTest, OffersThePageLanguage) {
    ASSERT_TRUE(plugin.initialize(context, why)) << why;
    const auto offered = services.offered();
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0].name, "webui.language");
    EXPECT_EQ(offered[0].version, (container::Version{1, 0, 0}));
    EXPECT_EQ(offered[0].owner, "webui");
    EXPECT_EQ(services.find<IPageLanguage>("webui.language", {}), static_cast<IPageLanguage*>(&plugin));
}

TEST_F(WebUiPluginTest, RefusesWhenThePageLanguageIsTaken) {
    // Any pointer type takes the name, so an int is enough to hold it.
    int other = 0;
    ASSERT_TRUE(services.offer("webui.language", {1, 0, 0}, "elsewhere", &other));
    EXPECT_FALSE(plugin.initialize(context, why));
    EXPECT_EQ(why, "the page language is already offered by something else");
}

TEST_F(WebUiPluginTest, WithoutARouterItIsReadyAndServesNothing) {
    EXPECT_TRUE(start()) << why;
    // The router is offered only after ready has run, so it never sees it and the path is unknown
    // to the router.
    offerTheRouter();
    EXPECT_TRUE(router.routes().empty());
    EXPECT_EQ(get("/ui").status, 404);
}

TEST_F(WebUiPluginTest, PutsItsThreeReadRoutesOnTheRouterAndTakesThemBack) {
    offerTheRouter();
    // A route of another owner, added first, must keep its place and survive leaving.
    router.add({"GET", "/calls", ApiAccess::read, "calls", "The calls"}, {});
    ASSERT_TRUE(start()) << why;
    EXPECT_EQ(router.routes(),
              (std::vector<ApiRoute>{
                  {"GET", "/calls", ApiAccess::read, "calls", "The calls"},
                  {"GET", "/ui", ApiAccess::read, "webui", "The recordings, as a page a browser can open"},
                  {"GET", "/ui/recordings/{id}", ApiAccess::read, "webui",
                   "One recording and its transcript, as a page"},
                  {"GET", "/ui/recordings/{id}/audio", ApiAccess::read, "webui",
                   "The sound of one recording, for the page above"},
              }));
    // Made ready again when a suggested plugin comes on: the routes are replaced, not doubled.
    ASSERT_TRUE(plugin.ready(context, why));
    // The other owner's route plus the plugin's three.
    EXPECT_EQ(router.routes().size(), 4u);
    plugin.leaving();
    EXPECT_EQ(router.routes(),
              (std::vector<ApiRoute>{{"GET", "/calls", ApiAccess::read, "calls", "The calls"}}));
    // A second leaving finds no router and does nothing.
    plugin.leaving();
}

TEST_F(WebUiPluginTest, WithoutTheLibraryEveryRouteSaysSoAndTheStoreIsLookedUpEachTime) {
    offerTheRouter();
    ASSERT_TRUE(start()) << why;
    const Words& english = wordsFor("en", nullptr);
    // With no recordings store, the audio route too answers with the no-library page, and the
    // guard headers go on error pages as well.
    for (const char* path : {"/ui", "/ui/recordings/x", "/ui/recordings/x/audio"}) {
        const auto answer = get(path);
        EXPECT_EQ(answer.status, 503) << path;
        EXPECT_EQ(answer.contentType, "text/html; charset=utf-8");
        EXPECT_EQ(answer.body, unavailablePage(english, english.noLibrary)) << path;
        EXPECT_FALSE(answer.headerNamed("Content-Security-Policy").empty());
    }

    // The store is offered after start, yet the next request finds it, since each answer looks it
    // up.
    BrokenStore store;
    ASSERT_TRUE(
        services.offer<core::IRecordingStore>("mediastorage.recordings", {1, 0, 0}, "mediastorage", &store));
    const auto list = get("/ui");
    EXPECT_EQ(list.status, 503);
    EXPECT_EQ(list.body, unavailablePage(english, english.unreadable));
    ASSERT_EQ(store.asked.size(), 1u);
    core::RecordingQuery newest;
    newest.limit = 500;
    EXPECT_EQ(store.asked[0], newest);
    // A store that knows no recording gives the missing page for the page route and the audio
    // route alike.
    for (const char* path : {"/ui/recordings/x", "/ui/recordings/x/audio"}) {
        const auto answer = get(path);
        EXPECT_EQ(answer.status, 404) << path;
        EXPECT_EQ(answer.body, missingPage(english)) << path;
    }
}

TEST_F(WebUiPluginTest, SpeaksTheProgramsLanguageWhenTheBrowserAsksForNoneItKnows) {
    offerTheRouter();
    ASSERT_TRUE(start()) << why;
    // Reads the value of the first lang attribute in the body, which the page frame puts on the
    // html element.
    const auto lang = [&](const std::string& asked) {
        const std::string body = get("/ui", asked).body;
        const auto at = body.find("lang=\"");
        return at == std::string::npos ? std::string() : body.substr(at + 6, body.find('"', at + 6) - at - 6);
    };
    EXPECT_EQ(lang("xx"), "en");
    EXPECT_EQ(lang("de-AT,de;q=0.9"), "de");
    // After speak, an unknown or empty header takes Portuguese, while a language the browser names
    // and the table knows still wins.
    plugin.speak("pt-BR");
    EXPECT_EQ(lang("xx"), "pt");
    EXPECT_EQ(lang(""), "pt");
    EXPECT_EQ(lang("sv"), "sv");
    // An unknown language given to speak clears the fallback back to English.
    plugin.speak("klingon");
    EXPECT_EQ(lang("xx"), "en");
}

}  // namespace
}  // namespace kelvane::plugins::webui
