#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "kelvane/container/plugin.h"
#include "kelvane/container/service_registry.h"
#include "kelvane/core/recording/recording_store.h"
#include "kelvane/core/services/api_router.h"
#include "kelvane/core/speech/transcript_store.h"
#include "kelvane/plugins/webui/page_language.h"
#include "kelvane/plugins/webui/page_words.h"

namespace kelvane::plugins::webui {

// The recordings library for a browser on this machine: three read-only routes on the local API's router
// ("integration.routes") answer the list, one recording with its transcript, and its sound with byte
// ranges. The stores are looked up on every request, so plugins turned off are noticed at once; nothing is
// written. Offers itself as "webui.language".
class WebUiPlugin final : public container::IPlugin, public IPageLanguage {
public:
    WebUiPlugin() = default;
    ~WebUiPlugin() override = default;

    bool initialize(container::PluginContext& context, std::string& why) override;
    bool ready(container::PluginContext& context, std::string& why) override;
    void leaving() override;

    void speak(std::string_view language) override;

private:
    core::ApiResponse listAnswer(const core::ApiRequest& request) const;
    core::ApiResponse recordingAnswer(const core::ApiRequest& request) const;
    core::ApiResponse soundAnswer(const core::ApiRequest& request) const;

    core::IRecordingStore* recordings() const;
    core::ITranscriptStore* readings() const;
    const Words& speakingTo(const core::ApiRequest& request) const;

    container::ServiceRegistry* registry_ = nullptr;  // borrowed from the context
    core::ApiRouter* router_ = nullptr;               // borrowed while the routes are on it
    std::atomic<const Words*> spoken_{nullptr};       // a row of the constant table, or null
};

}  // namespace kelvane::plugins::webui
