#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/settings/config_model.h"
#include "kelvane/core/settings/settings_enums.h"
#include "kelvane/plugins/capture/capture_control.h"

// The four settings groups the graphical program keeps itself. Readers never fail: an empty, broken or
// non-object text gives the defaults, a value of the wrong JSON type keeps its field's default, numbers
// are brought into range. Writers give compact JSON with every field, keys in byte order.
namespace kelvane::ui {

// Group "capture": conversations held in other applications.
struct CaptureSettings {
    bool enabled = false;
    plugins::capture::OnFinding onFinding = plugins::capture::OnFinding::ask;
    std::vector<plugins::capture::ApplicationPolicy> perApplication;
    std::uint32_t preRollSeconds = 15;  // at most 300
    bool remind = true;
    std::string outputDevice;
    std::string inputDevice;
    core::Visualisation pageDrawing = core::Visualisation::wave;
    core::Visualisation stripDrawing = core::Visualisation::levels;  // always one that fits in a row

    bool operator==(const CaptureSettings&) const = default;
};

// Group "realtime": the live prompter.
struct RealtimeSettings {
    std::int64_t monthlyRecogniserMicros = 0;
    std::int64_t monthlyModelMicros = 0;
    std::string currency;
    std::string recogniserId;
    std::string modelId;
    // Read false when a ceiling is not a whole number: the prompter is never offered without its limit.
    bool offered = false;
    std::int32_t columnTextPixels = 13;  // 13 to 40
    bool repeatTheLast = true;
    std::int32_t repeatTextPixels = 20;  // 15 to 50

    bool operator==(const RealtimeSettings&) const = default;
};

// Group "pipeline": automatic processing. Read through the core's pipeline reader, so a ceiling that
// cannot be read switches `automatic` off.
struct PipelineSettings {
    bool automatic = false;
    std::int64_t monthlyCeilingMicros = 0;
    std::int64_t monthlyCeilingTokens = 0;
    std::string currency;

    bool operator==(const PipelineSettings&) const = default;
};

// Group "transcription".
struct TranscriptionSettings {
    bool automatic = false;
    std::string language;

    bool operator==(const TranscriptionSettings&) const = default;
};

CaptureSettings captureFrom(std::string_view text);
RealtimeSettings realtimeFrom(std::string_view text);
PipelineSettings pipelineFrom(std::string_view text);
TranscriptionSettings transcriptionFrom(std::string_view text);

std::string asText(const CaptureSettings& settings);
std::string asText(const RealtimeSettings& settings);
std::string asText(const PipelineSettings& settings);
std::string asText(const TranscriptionSettings& settings);

// The group's text; empty when the configuration has no such group.
std::string groupText(const core::StoredConfiguration& config, std::string_view name);
// Leaves the configuration untouched, home included, when the stored text is the same byte for byte;
// otherwise the group gets this home and text.
void storeGroup(core::StoredConfiguration& config, std::string_view name, std::string text, std::string_view home);

// The homes of the four groups in the settings document.
inline constexpr std::string_view kCaptureHome = "capture";
inline constexpr std::string_view kRealtimeHome = "realtime";
inline constexpr std::string_view kPipelineHome = "processing";
inline constexpr std::string_view kTranscriptionHome = "transcription";

}  // namespace kelvane::ui
