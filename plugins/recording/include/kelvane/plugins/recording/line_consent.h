#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kelvane/core/recording/recording_controller.h"
#include "kelvane/plugins/recording/consent_policy.h"

namespace kelvane::plugins::recording {

// What the consent policy tells: the telephone's recording controller, or a test's recorder.
class IConsentTarget {
public:
    virtual ~IConsentTarget() = default;
    virtual void setConsent(const core::RecordingController::ConsentPlan& plan) = 0;
    virtual void setKeepStems(bool keep) = 0;
    virtual void setAccountPolicies(std::map<std::string, core::RecordingController::AccountRecording> policies) = 0;
};

// Keeps the recording controller told, account by account, whether a call is recorded and how the far end
// hears of it. The plan given is the one the settings make, unchanged: a missing notice or tone file never
// turns into a weaker posture here. Engine thread only, like the controller.
class ConsentPolicy final : public IConsentPolicy {
public:
    using PerLine = std::map<std::string, core::RecordingController::AccountRecording>;

    // Over the telephone's own controller, which must outlive the policy.
    explicit ConsentPolicy(core::RecordingController& controller);
    explicit ConsentPolicy(std::unique_ptr<IConsentTarget> target);
    ~ConsentPolicy() override;

    // Tells the controller the plan, then the keep-stems flag, then every account's entry.
    void apply(const core::RecordingSettings& settings, std::string notice, std::string tone,
               std::string shippedNotice) override;
    void accountsChanged(std::vector<core::AccountConfig> accounts) override;

    // One entry per kept account, the first of a repeated id standing.
    PerLine perLine() const;

private:
    void refresh();

    std::unique_ptr<IConsentTarget> target_;
    core::RecordingSettings settings_;
    std::string notice_;
    std::string tone_;
    std::string shippedNotice_;
    core::RecordingController::ConsentPlan plan_;
    std::vector<core::AccountConfig> accounts_;
};

}  // namespace kelvane::plugins::recording
