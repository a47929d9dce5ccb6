/*
 * Serves the recordings as HTML pages and streams their sound through three read routes on the
 * integration router, and offers itself as the page-language service. initialize keeps the service
 * registry and claims the language name, ready finds the router and adds the routes, and leaving
 * takes them off again by owner. Each answer looks up the recordings and transcript stores anew,
 * so a store offered or withdrawn between requests is seen at once. A page's words come from the
 * browser's Accept-Language, then from the language last passed to speak, then English.
 */
#include "kelvane/plugins/webui/webui_plugin.h"

#include <optional>
#include <utility>

#include "kelvane/core/runtime/paths.h"
#include "kelvane/plugins/webui/pages.h"
#include "sound_file.h"

namespace kelvane::plugins::webui {
namespace {

constexpr char kOwner[] = "webui";
constexpr char kLanguage[] = "webui.language";
constexpr container::Version kLanguageVersion{1, 0, 0};
constexpr char kRoutes[] = "integration.routes";
constexpr char kRecordings[] = "mediastorage.recordings";
constexpr char kTranscripts[] = "transcription.transcripts";
// The list asks the store for at most this many recordings; the test expects a query equal to a
// default one with only this limit set.
constexpr std::int64_t kListed = 500;

// On every answer: the pages run no script and load nothing but their own sound, and no other site may
// frame them or have a type guessed for them.
core::HeaderPairs guarded(core::HeaderPairs headers = {}) {
    // Inline style is allowed because the pages carry their stylesheet in a style element, and
    // media only from the same origin because the audio element's src points back at this plugin's
    // own route.
    headers.emplace_back("Content-Security-Policy",
                         "default-src 'none'; style-src 'unsafe-inline'; media-src 'self'; base-uri 'none'; "
                         "form-action 'none'; frame-ancestors 'none'");
    headers.emplace_back("X-Content-Type-Options", "nosniff");
    return headers;
}

core::ApiResponse page(int status, std::string html) {
    core::ApiResponse response;
    response.status = status;
    response.contentType = "text/html; charset=utf-8";
    response.body = std::move(html);
    response.headers = guarded();
    return response;
}

}  // namespace

bool WebUiPlugin::initialize(container::PluginContext& context, std::string& why) {
    registry_ = &context.services();
    // The name can already be held by another owner, which refuses this plugin with the reason
    // given.
    if (!context.offer<IPageLanguage>(kLanguage, kLanguageVersion, this)) {
        why = "the page language is already offered by something else";
        return false;
    }
    return true;
}

bool WebUiPlugin::ready(container::PluginContext& context, std::string& /*why*/) {
    // A missing router is no failure: the plugin stays ready and serves nothing, since the router
    // is looked up only when ready runs.
    auto* router = context.find<core::ApiRouter>(kRoutes, {});
    if (router == nullptr) return true;
    router_ = router;
    using core::ApiAccess;
    // Each route is added under kOwner so leaving can remove all three at once; the handlers
    // capture this, so the routes must be off the router before the plugin goes. The tests show a
    // second ready call leaves the routes replaced rather than doubled.
    router_->add({"GET", "/ui", ApiAccess::read, kOwner, "The recordings, as a page a browser can open"},
                 [this](const core::ApiRequest& request) { return listAnswer(request); });
    router_->add({"GET", "/ui/recordings/{id}", ApiAccess::read, kOwner,
                  "One recording and its transcript, as a page"},
                 [this](const core::ApiRequest& request) { return recordingAnswer(request); });
    router_->add({"GET", "/ui/recordings/{id}/audio", ApiAccess::read, kOwner,
                  "The sound of one recording, for the page above"},
                 [this](const core::ApiRequest& request) { return soundAnswer(request); });
    return true;
}

void WebUiPlugin::leaving() {
    // Without a router found, or on a second call, there is nothing to remove.
    if (router_ == nullptr) return;
    router_->removeRoutesOf(kOwner);
    router_ = nullptr;
}

void WebUiPlugin::speak(std::string_view language) {
    // An unknown language stores no row, so later pages fall back to English again.
    spoken_.store(wordsIn(language));
}

core::ApiResponse WebUiPlugin::listAnswer(const core::ApiRequest& request) const {
    const Words& words = speakingTo(request);
    // Looked up on every request; with no store each route answers 503 with the no-library page.
    auto* store = recordings();
    if (store == nullptr) return page(503, unavailablePage(words, words.noLibrary));
    core::RecordingQuery query;
    query.limit = kListed;
    std::vector<core::Recording> found;
    // Any status other than ok, busy included, counts as unreadable.
    if (store->recordings(query, found) != core::StoreStatus::ok)
        return page(503, unavailablePage(words, words.unreadable));
    return page(200, listPage(std::move(found), words));
}

core::ApiResponse WebUiPlugin::recordingAnswer(const core::ApiRequest& request) const {
    const Words& words = speakingTo(request);
    auto* store = recordings();
    if (store == nullptr) return page(503, unavailablePage(words, words.noLibrary));
    core::Recording recording;
    if (store->recording(request.id, recording) != core::StoreStatus::ok)
        return page(404, missingPage(words));
    // A missing transcript store or no primary transcript just leaves the page without one.
    std::optional<core::Transcript> transcript;
    if (auto* transcripts = readings()) {
        core::Transcript primary;
        if (transcripts->primaryTranscript(recording.id, primary) == core::StoreStatus::ok)
            transcript = std::move(primary);
    }
    return page(200, recordingPage(words, recording, transcript));
}

core::ApiResponse WebUiPlugin::soundAnswer(const core::ApiRequest& request) const {
    const Words& words = speakingTo(request);
    auto* store = recordings();
    if (store == nullptr) return page(503, unavailablePage(words, words.noLibrary));
    core::Recording recording;
    // An unknown id and a recording with no stored path both read as missing.
    if (store->recording(request.id, recording) != core::StoreStatus::ok || recording.file_path.empty())
        return page(404, missingPage(words));
    // A path that leaves the recordings directory is answered as a file that will not open.
    const auto file = soundFileIn(core::recordingsDirectory(), recording.file_path);
    // The size is only sought for a path that stayed inside the directory; either failure gives
    // 404 with the sound-gone page, not the missing page.
    const auto size = file ? soundSize(*file) : std::nullopt;
    if (!size) return page(404, unavailablePage(words, words.soundGone));

    core::ApiResponse response;
    response.status = 200;
    response.contentType = std::string(soundTypeOf(recording.format));
    response.headers = guarded({{"Accept-Ranges", "bytes"}});
    // The body is not filled: the size and a slice source go out, and the file is read as the
    // answer is sent.
    response.streamSize = *size;
    response.stream = soundSlices(*file);
    return response;
}

core::IRecordingStore* WebUiPlugin::recordings() const {
    // registry_ is null until initialize runs, so answers before it report no library.
    return registry_ == nullptr ? nullptr : registry_->find<core::IRecordingStore>(kRecordings, {});
}

core::ITranscriptStore* WebUiPlugin::readings() const {
    return registry_ == nullptr ? nullptr : registry_->find<core::ITranscriptStore>(kTranscripts, {});
}

const Words& WebUiPlugin::speakingTo(const core::ApiRequest& request) const {
    // spoken_ is only read through load and written through store, so speak may change the
    // fallback row while answers are made.
    return wordsFor(request.header("Accept-Language"), spoken_.load());
}

}  // namespace kelvane::plugins::webui
