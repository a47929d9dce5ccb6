#pragma once

#include <memory>
#include <string>

#include "kelvane/capture/capture/system_capture.h"
#include "kelvane/container/plugin.h"
#include "kelvane/plugins/capture/capture_controller.h"

namespace kelvane::plugins::capture {

// The capture plugin: over the recordings library the media storage plugin offers as
// "mediastorage.recordings", it builds the capture controller on the machine's capture and offers it as
// "capture.controller". Made empty; everything happens in initialize and goes in leaving.
class CapturePlugin final : public container::IPlugin {
public:
    CapturePlugin() = default;
    ~CapturePlugin() override;

    bool initialize(container::PluginContext& context, std::string& why) override;
    void leaving() override;

private:
    void release();

    std::unique_ptr<::kelvane::capture::ISystemCapture> systemCapture_;
    std::unique_ptr<CaptureController> controller_;
};

}  // namespace kelvane::plugins::capture
