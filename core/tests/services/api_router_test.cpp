/*
 * Tests ApiRouter, which keeps a table of routes, each a method, path pattern, access level, owner
 * and handler, and answers requests through it. route first checks that the request comes from
 * this machine, then finds the path and method. It then checks that the route's owner is served
 * and that the caller's token allows the route's level, and only then calls the handler. Every
 * refusal is a JSON error. visible filters the table by the same permissions, routes lists all of
 * it, and add and removeRoutesOf change it while other threads keep routing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "kelvane/core/services/api_router.h"

using namespace kelvane::core;

namespace {

// The default Host is one this machine accepts, so only the cases about foreign hosts pass a third
// argument.
ApiRequest request(std::string method, std::string path, std::string host = "127.0.0.1:8377") {
    ApiRequest r;
    r.method = std::move(method);
    r.path = std::move(path);
    r.headers = {{"Host", std::move(host)}};
    return r;
}

// Answers with what it was asked, so a test sees which route answered and with which id.
ApiHandler echo(std::string name) {
    return [name](const ApiRequest& r) {
        ApiResponse response;
        response.body = name + " " + r.method + " " + r.path + " id=" + r.id;
        return response;
    };
}

// The three ApiPermissions fields read as: a token is configured, a token was presented, and which
// owners are served. Left empty, the last one serves every owner, as the noToken cases show.
ApiPermissions noToken() {
    return {};
}
ApiPermissions tokenMissing() {
    return {true, false, {}};
}
ApiPermissions tokenGiven() {
    return {true, true, {}};
}
// Serves every owner not in refused. Configured and presented default to false, so the plain call
// acts like noToken apart from the refused owners.
ApiPermissions serving(std::vector<std::string> refused, bool configured = false, bool presented = false) {
    return {configured, presented, [refused](std::string_view owner) {
                return std::find(refused.begin(), refused.end(), owner) == refused.end();
            }};
}

// Reduces routes to their method and path, so that order and membership can be compared as plain
// strings.
std::vector<std::string> keysOf(const std::vector<ApiRoute>& routes) {
    std::vector<std::string> keys;
    for (const ApiRoute& route : routes) keys.push_back(route.method + " " + route.path);
    return keys;
}

// The routes of the three levels, one known but not served yet, and one at a level this build does not know.
class Routed : public ::testing::Test {
protected:
    // The tests below rely on this order and on the count of eight.
    Routed() {
        router.add({"GET", "/calls", ApiAccess::read, "calls", "The calls"}, echo("list"));
        router.add({"POST", "/calls", ApiAccess::control, "calls", "Place a call"}, echo("place"));
        router.add({"POST", "/calls/{id}/answer", ApiAccess::control, "calls", "Answer"}, echo("answer"));
        router.add({"DELETE", "/contacts/{id}", ApiAccess::write, "contacts", "Forget one"}, echo("forget"));
        router.add({"GET", "/metrics", ApiAccess::read, "metrics", "Counters"}, echo("metrics"));
        router.add({"GET", "/later", ApiAccess::read, "calls", "Not yet"}, {});
        router.add({"PUT", "/later", ApiAccess::write, "settings", "Not yet either"}, {});
        // The level 7 has no name, and the cases below show it treated like write.
        router.add({"PUT", "/odd", static_cast<ApiAccess>(7), "settings", "A level from elsewhere"}, echo("odd"));
    }
    ApiRouter router;
};

}  // namespace

TEST(ApiAccessText, NamesEachLevel) {
    EXPECT_EQ(toString(ApiAccess::read), "read");
    EXPECT_EQ(toString(ApiAccess::control), "control");
    EXPECT_EQ(toString(ApiAccess::write), "write");
    // Any value outside the three levels, a negative one included, reads as unknown.
    EXPECT_EQ(toString(static_cast<ApiAccess>(3)), "unknown");
    EXPECT_EQ(toString(static_cast<ApiAccess>(-1)), "unknown");
}

TEST_F(Routed, AnswersOrRefusesEachCaller) {
    const std::string token = "this endpoint needs the authorization token";
    const std::string noneConfigured = "writing needs a token, and none is configured";
    struct Case {
        std::string what;
        ApiRequest request;
        ApiPermissions permissions;
        int status;
        std::string body;  // an error's text, or what the handler echoed
    };
    // The cases show the order of checks. A foreign or missing Host gives 403 first, an unknown
    // path gives 404, and a known path with another method gives 405, with methods matched
    // case-sensitively. A switched-off owner gives 404 even to a caller whose token would fail.
    // Read then needs nothing, control needs a token only when one is configured, and write, like
    // the unknown level, always needs a presented token. A route without a handler gives 501 only
    // after its access check passes.
    const std::vector<Case> cases = {
        {"another host", request("GET", "/calls", "evil.example"), tokenGiven(), 403,
         "this API answers only to this machine"},
        {"no host", request("GET", "/calls", ""), noToken(), 403, "this API answers only to this machine"},
        {"help without a root handler", request("GET", "/"), noToken(), 501, "this build serves no help page"},
        {"POST / is any path", request("POST", "/"), noToken(), 404, "no such endpoint"},
        {"nobody serves it", request("GET", "/nothing"), noToken(), 404, "no such endpoint"},
        {"trailing slash", request("GET", "/calls/"), noToken(), 404, "no such endpoint"},
        {"empty id", request("POST", "/calls//answer"), noToken(), 404, "no such endpoint"},
        {"another method", request("DELETE", "/calls"), tokenGiven(), 405,
         "that endpoint does not take this method"},
        {"method in lower case", request("get", "/calls"), noToken(), 405, "that endpoint does not take this method"},
        {"read", request("GET", "/calls"), noToken(), 200, "list GET /calls id="},
        {"read, token missing", request("GET", "/calls"), tokenMissing(), 200, "list GET /calls id="},
        {"control, none configured", request("POST", "/calls"), noToken(), 200, "place POST /calls id="},
        {"control, token missing", request("POST", "/calls"), tokenMissing(), 401, token},
        {"control with id, token missing", request("POST", "/calls/7f3a/answer"), tokenMissing(), 401, token},
        {"control, token given", request("POST", "/calls/7f3a/answer"), tokenGiven(), 200,
         "answer POST /calls/7f3a/answer id=7f3a"},
        {"write, none configured", request("DELETE", "/contacts/9"), noToken(), 401, noneConfigured},
        {"write, token missing", request("DELETE", "/contacts/9"), tokenMissing(), 401, token},
        {"write, token given", request("DELETE", "/contacts/9"), tokenGiven(), 200,
         "forget DELETE /contacts/9 id=9"},
        {"unknown level, none configured", request("PUT", "/odd"), noToken(), 401, noneConfigured},
        {"unknown level, token missing", request("PUT", "/odd"), tokenMissing(), 401, token},
        {"unknown level, token given", request("PUT", "/odd"), tokenGiven(), 200, "odd PUT /odd id="},
        {"owner switched off", request("GET", "/metrics"), serving({"metrics"}), 404, "no such endpoint"},
        {"owner switched off, token given", request("GET", "/metrics"), serving({"metrics"}, true, true), 404,
         "no such endpoint"},
        {"switched-off writer without token", request("DELETE", "/contacts/9"), serving({"contacts"}), 404,
         "no such endpoint"},
        {"other owners still served", request("GET", "/metrics"), serving({"contacts"}), 200,
         "metrics GET /metrics id="},
        {"no handler", request("GET", "/later"), noToken(), 501, "this build does not serve that yet"},
        {"no handler, write without token", request("PUT", "/later"), noToken(), 401, noneConfigured},
        {"no handler, write with token", request("PUT", "/later"), tokenGiven(), 501,
         "this build does not serve that yet"},
    };
    for (const Case& c : cases) {
        // The echo handler sets only the body, so the JSON content type checked on its 200 answers
        // has to be ApiResponse's default.
        const ApiResponse answer = router.route(c.request, c.permissions);
        EXPECT_EQ(answer.status, c.status) << c.what;
        EXPECT_EQ(answer.contentType, "application/json") << c.what;
        if (c.status == 200)
            EXPECT_EQ(answer.body, c.body) << c.what;
        else
            EXPECT_EQ(answer.body, R"({"error":")" + c.body + R"("})") << c.what;
    }
}

// The handler gets a copy of the request with id filled in from the path, and everything else as
// sent, the undecoded query and all headers included. Its response goes out as is: status, content
// type, extra header and stream.
TEST(ApiRouter, TheHandlerSeesTheRequestWithItsIdAndItsAnswerGoesOutUntouched) {
    ApiRouter router;
    ApiRequest seen;
    router.add({"POST", "/calls/{id}/transfer", ApiAccess::control, "calls", ""}, [&seen](const ApiRequest& r) {
        seen = r;
        // Fields in order: status, content type, body, extra headers, stream and stream size. The
        // stream is set just below and promises 5 bytes.
        ApiResponse teapot{418, "text/plain", "", {{"X-Mine", "1"}}, {}, 5};
        teapot.stream = [](std::uint64_t, std::uint64_t, std::string& out) {
            out = "hello";
            return true;
        };
        return teapot;
    });
    ApiRequest asked = request("POST", "/calls/in-1/transfer");
    asked.query = "to=%31";
    asked.body = R"({"to":"100"})";
    asked.headers.emplace_back("Authorization", "Bearer T");
    const ApiResponse answer = router.route(asked, noToken());

    ApiRequest expected = asked;
    expected.id = "in-1";
    EXPECT_EQ(seen.method, expected.method);
    EXPECT_EQ(seen.path, expected.path);
    EXPECT_EQ(seen.query, expected.query);
    EXPECT_EQ(seen.body, expected.body);
    EXPECT_EQ(seen.headers, expected.headers);
    EXPECT_EQ(seen.id, "in-1");
    EXPECT_EQ(asked.id, "");  // the caller's request is left as it was

    EXPECT_EQ(answer.status, 418);
    EXPECT_EQ(answer.contentType, "text/plain");
    // headerNamed finds the header whatever the case of the name asked for.
    EXPECT_EQ(answer.headerNamed("x-mine"), "1");
    EXPECT_EQ(answer.streamSize, 5u);
    std::string piece;
    ASSERT_TRUE(answer.stream);
    EXPECT_TRUE(answer.stream(0, 5, piece));
    EXPECT_EQ(piece, "hello");
}

TEST(ApiRouter, TheRootHandlerAnswersGetSlashWhateverThePermissions) {
    ApiRouter router;
    router.handleRoot([](const ApiRequest& r) {
        return ApiResponse{200, "text/html; charset=utf-8", "help " + r.path, {}, {}, 0};
    });
    // A caller with no owner served and no token still gets the help page, because the root answer
    // comes before the owner and access checks.
    const ApiPermissions nothingServed{true, false, [](std::string_view) { return false; }};
    const ApiResponse help = router.route(request("GET", "/"), nothingServed);
    EXPECT_EQ(help.status, 200);
    EXPECT_EQ(help.body, "help /");
    // The Host check still comes before the root answer.
    EXPECT_EQ(router.route(request("GET", "/", "evil.example"), tokenGiven()).status, 403);
    // Only GET / reaches the root handler; HEAD / goes through ordinary routing and, with no route
    // for it, gets 404.
    EXPECT_EQ(router.route(request("HEAD", "/"), noToken()).status, 404);
}

TEST_F(Routed, AddingTheSameKeyAgainReplacesInPlace) {
    // Re-adding POST /calls keeps its place at index 1 and the count at eight. Its new level,
    // owner and handler take effect at once, so the same request now needs a token.
    router.add({"POST", "/calls", ApiAccess::write, "telephone", "Place a call, stored"}, echo("again"));
    const std::vector<ApiRoute> routes = router.routes();
    ASSERT_EQ(routes.size(), 8u);
    EXPECT_EQ(routes[1], (ApiRoute{"POST", "/calls", ApiAccess::write, "telephone", "Place a call, stored"}));
    EXPECT_EQ(router.route(request("POST", "/calls"), tokenMissing()).status, 401);
    EXPECT_EQ(router.route(request("POST", "/calls"), tokenGiven()).body, "again POST /calls id=");

    // Another method or a path that differs by a byte is another route.
    router.add({"PUT", "/calls", ApiAccess::read, "calls", ""}, echo("put"));
    // New keys go to the end, after the fixture's routes, in the order they were added.
    router.add({"GET", "/calls/", ApiAccess::read, "calls", ""}, echo("slash"));
    EXPECT_EQ(keysOf(router.routes()),
              (std::vector<std::string>{"GET /calls", "POST /calls", "POST /calls/{id}/answer", "DELETE /contacts/{id}",
                                        "GET /metrics", "GET /later", "PUT /later", "PUT /odd", "PUT /calls",
                                        "GET /calls/"}));
}

TEST_F(Routed, RemovingAnOwnerLeavesTheOthersInOrder) {
    // Removal drops every route whose owner is exactly calls, the handlerless GET /later included,
    // and keeps the rest in their order.
    router.removeRoutesOf("calls");
    EXPECT_EQ(keysOf(router.routes()),
              (std::vector<std::string>{"DELETE /contacts/{id}", "GET /metrics", "PUT /later", "PUT /odd"}));
    EXPECT_EQ(router.route(request("GET", "/calls"), noToken()).status, 404);
    EXPECT_EQ(router.route(request("GET", "/metrics"), noToken()).body, "metrics GET /metrics id=");
    router.removeRoutesOf("call");  // exact owners only
    // No route has an empty owner, so this call removes nothing.
    router.removeRoutesOf("");
    EXPECT_EQ(router.routes().size(), 4u);
    // A route added after a removal goes to the end, not back to its old place.
    router.add({"GET", "/calls", ApiAccess::read, "calls", ""}, echo("back"));
    EXPECT_EQ(keysOf(router.routes()).back(), "GET /calls");
    EXPECT_EQ(router.route(request("GET", "/calls"), noToken()).body, "back GET /calls id=");
}

TEST_F(Routed, VisibleListsWhatTheCallerMayUse) {
    struct Case {
        std::string what;
        ApiPermissions permissions;
        std::vector<std::string> keys;
    };
    // visible drops routes of switched-off owners, routes without a handler (GET /later, PUT
    // /later) and routes whose level the permissions refuse. With no token configured that leaves
    // read and control. With a token missing it leaves only read, and with one given it leaves
    // every level, the unknown one included.
    const std::vector<Case> cases = {
        {"none configured", noToken(),
         {"GET /calls", "POST /calls", "POST /calls/{id}/answer", "GET /metrics"}},
        {"token missing", tokenMissing(), {"GET /calls", "GET /metrics"}},
        {"token given", tokenGiven(),
         {"GET /calls", "POST /calls", "POST /calls/{id}/answer", "DELETE /contacts/{id}", "GET /metrics",
          "PUT /odd"}},
        {"metrics switched off", serving({"metrics"}, true, true),
         {"GET /calls", "POST /calls", "POST /calls/{id}/answer", "DELETE /contacts/{id}", "PUT /odd"}},
        {"calls switched off, no token", serving({"calls"}), {"GET /metrics"}},
    };
    for (const Case& c : cases) EXPECT_EQ(keysOf(router.visible(c.permissions)), c.keys) << c.what;
    // routes() lists everything, those without handler too.
    EXPECT_EQ(router.routes().size(), 8u);
}

TEST(ApiRouter, RoutesFromManyThreadsWhileTheTableChanges) {
    ApiRouter router;
    for (int i = 0; i < 20; ++i)
        router.add({"GET", "/fixed/" + std::to_string(i), ApiAccess::read, "fixed", ""}, echo("fixed"));
    // A handler that takes its own route away still finishes its answer.
    router.add({"POST", "/once", ApiAccess::control, "once", ""}, [&router](const ApiRequest& r) {
        // Removing the route while its own request is being answered still lets the answer finish.
        // The next POST /once then finds no route and gets 404.
        router.removeRoutesOf("once");
        return echo("once")(r);
    });

    std::atomic<bool> stop{false};
    std::atomic<int> wrong{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t)
        readers.emplace_back([&, t] {
            int n = 0;
            while (!stop.load()) {
                const std::string path = "/fixed/" + std::to_string((n++ + t) % 20);
                const ApiResponse answer = router.route(request("GET", path), noToken());
                if (answer.status != 200 || answer.body != "fixed GET " + path + " id=") ++wrong;
                const ApiResponse coming = router.route(request("GET", "/coming/x"), noToken());
                // A route for /coming/x comes and goes, so 200 and 404 are both allowed; any other
                // status counts as wrong.
                if (coming.status != 200 && coming.status != 404) ++wrong;
                router.visible(noToken());
            }
        });
    std::thread changer([&] {
        for (int i = 0; i < 300; ++i) {
            router.add({"GET", "/coming/{id}", ApiAccess::read, "coming", ""}, echo("coming"));
            // Re-adding a fixed route replaces it in place, and the readers demand 200 for every
            // /fixed path, so the route must never be seen missing.
            router.add({"GET", "/fixed/" + std::to_string(i % 20), ApiAccess::read, "fixed", ""}, echo("fixed"));
            router.removeRoutesOf("coming");
        }
    });

    const ApiResponse once = router.route(request("POST", "/once"), noToken());
    EXPECT_EQ(once.body, "once POST /once id=");
    EXPECT_EQ(router.route(request("POST", "/once"), noToken()).status, 404);

    changer.join();
    stop = true;
    for (auto& reader : readers) reader.join();
    EXPECT_EQ(wrong.load(), 0);
    // The changer removed coming and the handler removed once, while the fixed re-adds replaced
    // rather than added, which leaves the first 20.
    EXPECT_EQ(router.routes().size(), 20u);
}
