// The built plugin loaded by the container beside stand-ins for the integration, media storage and
// transcription plugins over a real database in a profile of the test's own; its routes served by the
// router behind the loopback server and asked with real HTTP requests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/container/host.h"
#include "kelvane/container/loader.h"
#include "kelvane/core/services/api_router.h"
#include "kelvane/http/transports/httplib_http_client.h"
#include "kelvane/http/transports/httplib_server.h"
#include "kelvane/plugins/webui/page_language.h"
#include "kelvane/plugins/webui/pages.h"
#include "kelvane/storage/engine/sqlite_store.h"
#include "plugin_tree.h"
#include "store_test_support.h"
#include "test_folder.h"

namespace kelvane::plugins::webui {
namespace {

using core::HttpResponse;

// The Content-Security-Policy value that get() requires on every answer, whether page, sound or
// error page, so each route is checked for the same policy.
constexpr char kPolicy[] =
    "default-src 'none'; style-src 'unsafe-inline'; media-src 'self'; base-uri 'none'; form-action 'none'; "
    "frame-ancestors 'none'";

// A plugin of the test's own in the place of one the program has: at initialize it offers what it is told.
class StandIn final : public container::IPlugin {
public:
    explicit StandIn(std::function<bool(container::PluginContext&)> offer) : offer_(std::move(offer)) {}
    bool initialize(container::PluginContext& context, std::string&) override { return offer_(context); }

private:
    std::function<bool(container::PluginContext&)> offer_;
};

container::Manifest manifestOf(std::string id) {
    return container::Manifest{.id = std::move(id), .version = {1, 0, 0}};
}

class WebUiRoutes : public ::testing::Test {
protected:
    WebUiRoutes() {
        // The previous KELVANE_PROFILE is saved so the destructor can restore it. The variable is
        // pointed at the test's folder before anything is loaded, because the tests rely on
        // recordings being looked up under profile/data/recordings.
        if (const char* old = std::getenv("KELVANE_PROFILE")) oldProfile_ = old;
        ::setenv("KELVANE_PROFILE", profile.path().c_str(), 1);
        // Stored file paths are resolved relative to this directory, so it must exist before any
        // test writes sounds or symlinks into it.
        std::filesystem::create_directories(recordings);
        EXPECT_EQ(store.open(profile / "kelvane.db"), core::StoreStatus::ok);
        EXPECT_EQ(storage::testing::declareEveryCollection(store), core::StoreStatus::ok);

        // Only "webui" is installed into the tree, so the loader is expected to report exactly
        // that one plugin loaded.
        tree.install("webui");
        EXPECT_EQ(loader.load(host, {}).loaded, (std::vector<std::string>{"webui"}));
        EXPECT_EQ(host.add(manifestOf("integration"), &integration), container::AddProblem::none);
        EXPECT_EQ(host.add(manifestOf("mediastorage"), &mediastorage), container::AddProblem::none);
        EXPECT_EQ(host.add(manifestOf("transcription"), &transcription), container::AddProblem::none);
        const auto report = host.start();
        EXPECT_TRUE(report.clean());
        EXPECT_EQ(report.ready, 4u);
        // Port 0 lets the system pick a free port; get() reads the chosen one back through
        // server.port().
        EXPECT_TRUE(server.start(0));
    }
    // The server is stopped first so no request reaches the router while the plugin unloads. The
    // environment variable is restored last, and is unset if it was unset before.
    ~WebUiRoutes() override {
        server.stop();
        loader.unload();
        if (oldProfile_) {
            ::setenv("KELVANE_PROFILE", oldProfile_->c_str(), 1);
        } else {
            ::unsetenv("KELVANE_PROFILE");
        }
    }

    // A recording row; its sound file, when given bytes, under the recordings directory.
    std::string keep(std::string name, std::string filePath, std::string format = "mp3") {
        // Caller details are fixed and only name, path and format vary. store.save fills in
        // recording.id, which is returned so tests can build /ui/recordings/<id> paths from it.
        core::Recording recording;
        recording.remote_name = std::move(name);
        recording.remote_number = "+49 30 1234";
        recording.started_at = std::chrono::system_clock::now();
        recording.duration_ms = 1000;
        recording.party_count = 2;
        // Stored exactly as given. The tests pass relative paths, an empty path, an absolute path
        // and paths with "..", and the plugin must resolve each one against the recordings
        // directory.
        recording.file_path = std::move(filePath);
        recording.format = std::move(format);
        EXPECT_EQ(store.save(recording), core::StoreStatus::ok);
        return recording.id;
    }
    // Parent directories are created first, so nested paths such as "2026/03/a.mp3" can be written
    // in one call.
    void writeSound(const std::string& relative, const std::string& bytes) {
        const auto file = recordings / relative;
        std::filesystem::create_directories(file.parent_path());
        writeText(file, bytes);
    }

    // Every answer goes through the two header checks, so each test also proves both security
    // headers on the paths it asks for. A failure message names the path and the status.
    HttpResponse get(const std::string& path, core::HeaderPairs headers = {}) {
        core::HttpRequest request;
        request.method = core::HttpMethod::get;
        // The URL is built on loopback with the port the server actually bound.
        request.url = "http://127.0.0.1:" + std::to_string(server.port()) + path;
        request.headers = std::move(headers);
        // A ten-second limit, so a server that never answers fails the test instead of hanging it.
        request.timeoutSeconds = 10;
        HttpResponse answer = client.send(request, {});
        EXPECT_EQ(answer.header("Content-Security-Policy"), kPolicy) << path << " " << answer.status;
        EXPECT_EQ(answer.header("X-Content-Type-Options"), "nosniff") << path << " " << answer.status;
        return answer;
    }

    // The English words used to build expected bodies such as listPage, missingPage and
    // unavailablePage for exact comparison.
    const Words& english = wordsFor("en", nullptr);
    TestFolder profile;
    const std::filesystem::path recordings = profile / "data" / "recordings";
    storage::SqliteStore store;
    core::ApiRouter router;
    StandIn integration{[this](container::PluginContext& c) {
        return c.offer<core::ApiRouter>("integration.routes", {1, 0, 0}, &router);
    }};
    StandIn mediastorage{[this](container::PluginContext& c) {
        // The same SqliteStore object is offered here as the recording store and below as the
        // transcript store.
        return c.offer<core::IRecordingStore>("mediastorage.recordings", {1, 0, 0}, &store);
    }};
    StandIn transcription{[this](container::PluginContext& c) {
        return c.offer<core::ITranscriptStore>("transcription.transcripts", {1, 0, 0}, &store);
    }};
    PluginTree tree;
    // Host and loader take a logging callback; these empty lambdas drop every message.
    container::Host host{[](container::Severity, std::string_view, std::string_view) {}};
    // The loader looks for plugins under the tree's root, where install("webui") placed the built
    // plugin.
    container::Loader loader{[](container::Severity, std::string_view, std::string_view) {}, tree.root()};
    http::HttplibHttpClient client;
    // Every request reaching the server is passed to router.route with an empty second argument.
    http::HttplibServer server{[this](const core::ApiRequest& r) { return router.route(r, {}); }};

private:
    // Empty when KELVANE_PROFILE was not set before the test, which tells the destructor to unset
    // it.
    std::optional<std::string> oldProfile_;
};

// With no rows, the list must equal listPage of an empty set byte for byte. After one row is
// saved, the name appears in a cell and the empty-list text is gone.
TEST_F(WebUiRoutes, TheListIsAPageOfTheRecordings) {
    EXPECT_EQ(get("/ui").body, listPage({}, english));
    keep("Ann", "2026/03/a.mp3");
    const auto answer = get("/ui");
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.header("Content-Type"), "text/html; charset=utf-8");
    EXPECT_NE(answer.body.find("<td>Ann</td>"), std::string::npos);
    EXPECT_EQ(answer.body.find("Nothing has been recorded yet."), std::string::npos);
}

// A caller name and a transcript segment both hold markup. Both pages must show it only as escaped
// text, with no raw tag left.
TEST_F(WebUiRoutes, MarkupFromACallerAndATranscriptShowsOnlyAsText) {
    const std::string id = keep("<script>alert(1)</script>", "2026/03/a.mp3");
    core::Transcript transcript;
    transcript.recording_id = id;
    transcript.status = core::TranscriptStatus::done;
    transcript.segments.resize(1);
    transcript.segments[0].voice = "far";
    transcript.segments[0].text = "<img src=x onerror=alert(2)>";
    ASSERT_EQ(store.save(transcript), core::StoreStatus::ok);

    // The list page and the detail page are both checked, because the name appears on each of
    // them.
    for (const std::string& path : std::vector<std::string>{"/ui", "/ui/recordings/" + id}) {
        const auto answer = get(path);
        EXPECT_EQ(answer.status, 200) << path;
        EXPECT_EQ(answer.body.find("<script"), std::string::npos) << path;
        EXPECT_EQ(answer.body.find("<img"), std::string::npos) << path;
        EXPECT_NE(answer.body.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos) << path;
    }
    const auto page = get("/ui/recordings/" + id);
    // On the detail page the title starts with the escaped name followed by ", ".
    EXPECT_NE(page.body.find("<title>&lt;script&gt;alert(1)&lt;/script&gt;, "), std::string::npos);
    EXPECT_NE(page.body.find("<div>&lt;img src=x onerror=alert(2)&gt;</div>"), std::string::npos);
}

// The language order is: a language the browser asks for and the pages know, then the program's
// language set through IPageLanguage, then English.
TEST_F(WebUiRoutes, TheBrowsersLanguageFirstThenTheProgramsThenEnglish) {
    const auto lang = [&](const std::string& asked) {
        const std::string body = get("/ui", {{"Accept-Language", asked}}).body;
        const auto at = body.find("lang=\"");
        // Returns the value of the first lang attribute, where 6 is the length of `lang="`. For
        // example, `<html lang="de">` gives "de", and a body with no attribute gives "".
        return at == std::string::npos ? std::string() : body.substr(at + 6, body.find('"', at + 6) - at - 6);
    };
    // "de-AT,de;q=0.9" resolves to "de", while the unknown "xx" falls back to English.
    EXPECT_EQ(lang("de-AT,de;q=0.9"), "de");
    EXPECT_EQ(lang("xx"), "en");
    // The plugin offers its page language as the service "webui.language", found here with no
    // version requirement.
    auto* language = host.services().find<IPageLanguage>("webui.language", {});
    ASSERT_NE(language, nullptr);
    // After speak("fi"), an unknown browser language falls back to Finnish, while a known browser
    // language still wins.
    language->speak("fi");
    EXPECT_EQ(lang("xx"), "fi");
    EXPECT_EQ(lang("de-AT,de;q=0.9"), "de");
}

// A ten-byte file is served whole, in a closed range, in an open range, and with an unsatisfiable
// range.
TEST_F(WebUiRoutes, TheSoundIsServedWithByteRanges) {
    writeSound("2026/03/a.mp3", "0123456789");
    const std::string id = keep("Ann", "2026/03/a.mp3");
    const std::string path = "/ui/recordings/" + id + "/audio";

    const auto whole = get(path);
    EXPECT_EQ(whole.status, 200);
    EXPECT_EQ(whole.body, "0123456789");
    EXPECT_EQ(whole.header("Accept-Ranges"), "bytes");
    EXPECT_EQ(whole.header("Content-Type"), "audio/mpeg");

    // Ranges are inclusive: bytes=0-1 gives two bytes and Content-Range "bytes 0-1/10", where 10
    // is the whole size.
    const auto firstTwo = get(path, {{"Range", "bytes=0-1"}});
    EXPECT_EQ(firstTwo.status, 206);
    EXPECT_EQ(firstTwo.body, "01");
    EXPECT_EQ(firstTwo.header("Content-Range"), "bytes 0-1/10");

    // An open end runs to the last byte, so 7- on a ten-byte file gives bytes 7 to 9, which is
    // "789".
    const auto tail = get(path, {{"Range", "bytes=7-"}});
    EXPECT_EQ(tail.status, 206);
    EXPECT_EQ(tail.body, "789");

    // A start of 20 lies past the ten-byte file, so the answer is 416.
    EXPECT_EQ(get(path, {{"Range", "bytes=20-30"}}).status, 416);

    // A file larger than one slice read comes whole, and a range across slices in one piece.
    std::string large(700'000, '\0');
    // Each byte depends on its position, so a slice served at the wrong offset or repeated differs
    // from the expected bytes.
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 31 + i / 251);
    writeSound("large.mp3", large);
    const std::string largePath = "/ui/recordings/" + keep("Ann", "large.mp3") + "/audio";
    // Comparing with == inside EXPECT_TRUE keeps a failure from printing 700,000 bytes.
    EXPECT_TRUE(get(largePath).body == large);
    // 262000-600000 inclusive is 600000 - 262000 + 1 = 338001 bytes, which is the length the
    // substring takes.
    const auto across = get(largePath, {{"Range", "bytes=262000-600000"}});
    EXPECT_EQ(across.status, 206);
    EXPECT_TRUE(across.body == large.substr(262000, 338001));
}

// The format maps to a type by exact, case-sensitive match: "MP3" and the empty format both get
// application/octet-stream.
TEST_F(WebUiRoutes, TheContentTypeFollowsTheFormatExactly) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"mp3", "audio/mpeg"},
        {"wav", "audio/wav"},
        {"ogg", "audio/ogg"},
        {"opus", "audio/ogg"},
        {"m4a", "audio/mp4"},
        {"aac", "audio/mp4"},
        {"flac", "audio/flac"},
        {"MP3", "application/octet-stream"},
        {"", "application/octet-stream"},
    };
    // One file serves every row, so only the stored format changes between cases.
    writeSound("s.bin", "0123456789");
    for (const auto& [format, type] : cases) {
        const auto answer = get("/ui/recordings/" + keep("Ann", "s.bin", format) + "/audio");
        EXPECT_EQ(answer.status, 200) << format;
        EXPECT_EQ(answer.header("Content-Type"), type) << format;
        EXPECT_EQ(answer.body, "0123456789") << format;
    }
}

// An unknown id gives 404 with the missing page for both the page and the sound. A row without a
// file gives 404 for its sound but still shows its page.
TEST_F(WebUiRoutes, NoRowIsMissingAndAFileThatWillNotOpenIsGone) {
    EXPECT_EQ(get("/ui/recordings/nobody").status, 404);
    EXPECT_EQ(get("/ui/recordings/nobody").body, missingPage(english));
    EXPECT_EQ(get("/ui/recordings/nobody/audio").body, missingPage(english));

    // An empty stored path counts as having no file: the sound gives the missing page, not the
    // unavailable one.
    const std::string withoutFile = keep("Ann", "");
    EXPECT_EQ(get("/ui/recordings/" + withoutFile + "/audio").status, 404);
    EXPECT_EQ(get("/ui/recordings/" + withoutFile + "/audio").body, missingPage(english));
    // Its page is there all the same.
    EXPECT_EQ(get("/ui/recordings/" + withoutFile).status, 200);

    // The row exists but its file was removed after saving, so the answer is 404 with the
    // sound-gone page, sent as HTML.
    writeSound("deleted.mp3", "0123456789");
    const std::string deleted = keep("Ann", "deleted.mp3");
    std::filesystem::remove(recordings / "deleted.mp3");
    const auto gone = get("/ui/recordings/" + deleted + "/audio");
    EXPECT_EQ(gone.status, 404);
    EXPECT_EQ(gone.body, unavailablePage(english, english.soundGone));
    EXPECT_EQ(gone.header("Content-Type"), "text/html; charset=utf-8");
}

// Stored paths that climb out with "..", an absolute path, a file link pointing outside, a
// directory link pointing outside, and a directory itself must all give 404 with the sound-gone
// page and none of the outside file's bytes.
TEST_F(WebUiRoutes, ARowWhosePathLeavesTheDirectoryNeverGivesTheFile) {
    const auto outside = profile / "data" / "outside.mp3";
    writeText(outside, "SECRET-BYTES");
    std::filesystem::create_directories(recordings / "2026");
    // A link inside the recordings directory that points at a file outside it.
    std::filesystem::create_symlink(outside, recordings / "2026" / "linked.mp3");
    // A directory link inside the recordings directory that points at its parent folder, so
    // "elsewhere/outside.mp3" reaches the outside file.
    std::filesystem::create_directory_symlink(profile / "data", recordings / "elsewhere");
    const std::vector<std::string> paths = {
        "../outside.mp3",  "2026/../../outside.mp3", outside.string(),
        "2026/linked.mp3", "elsewhere/outside.mp3",  "2026",
    };
    for (const std::string& stored : paths) {
        const auto answer = get("/ui/recordings/" + keep("Ann", stored) + "/audio");
        EXPECT_EQ(answer.status, 404) << stored;
        EXPECT_EQ(answer.body, unavailablePage(english, english.soundGone)) << stored;
        EXPECT_EQ(answer.body.find("SECRET"), std::string::npos) << stored;
    }
    // A link that stays inside is followed.
    writeSound("2026/real.mp3", "0123456789");
    // A link whose target stays inside the recordings directory is followed, and its target's
    // bytes are served.
    std::filesystem::create_symlink(recordings / "2026" / "real.mp3", recordings / "2026" / "alias.mp3");
    EXPECT_EQ(get("/ui/recordings/" + keep("Ann", "2026/alias.mp3") + "/audio").body, "0123456789");
}

// Each path answers 200 while webui is active. After deactivation, webui is the only plugin
// affected, the router has no routes left, and every path gives 404.
TEST_F(WebUiRoutes, AfterLeavingNoPathIsAnswered) {
    writeSound("a.mp3", "0123456789");
    const std::string id = keep("Ann", "a.mp3");
    const std::vector<std::string> paths = {"/ui", "/ui/recordings/" + id, "/ui/recordings/" + id + "/audio"};
    for (const auto& path : paths) EXPECT_EQ(get(path).status, 200) << path;
    EXPECT_EQ(host.deactivate("webui").affected, (std::vector<std::string>{"webui"}));
    // The router is empty, so webui removed every route it had added.
    EXPECT_TRUE(router.routes().empty());
    for (const auto& path : paths) {
        // The request is built by hand, so get()'s security-header checks are not applied to
        // answers the router gives with the plugin gone.
        core::HttpRequest request;
        request.method = core::HttpMethod::get;
        request.url = "http://127.0.0.1:" + std::to_string(server.port()) + path;
        request.timeoutSeconds = 10;
        EXPECT_EQ(client.send(request, {}).status, 404) << path;
    }
}

}  // namespace
}  // namespace kelvane::plugins::webui
