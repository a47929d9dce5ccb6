/*
 * Turns the recording settings and the account list into what an IConsentTarget is told. apply
 * stores the settings and the three texts, builds one consent plan from them, tells the target the
 * plan and the keep-stems flag, then re-sends the per-account map. accountsChanged replaces the
 * accounts and re-sends only the map. perLine reads whatever settings and accounts were stored
 * last, so accounts given before any apply are mapped against default-constructed settings.
 */
#include "kelvane/plugins/recording/line_consent.h"

#include <utility>

#include "kelvane/core/settings/setting_rules.h"

namespace kelvane::plugins::recording {

namespace {

// Forwards each call unchanged to the controller it refers to.
class ControllerTarget final : public IConsentTarget {
public:
    explicit ControllerTarget(core::RecordingController& controller) : controller_(controller) {}
    void setConsent(const core::RecordingController::ConsentPlan& plan) override { controller_.setConsent(plan); }
    void setKeepStems(bool keep) override { controller_.setKeepStems(keep); }
    void setAccountPolicies(ConsentPolicy::PerLine policies) override {
        controller_.setAccountPolicies(std::move(policies));
    }

private:
    core::RecordingController& controller_;
};

// Only ask and always make the controller act; anything else leaves the line unrecorded.
core::RecordingPolicy modeOf(core::RecordingPolicy policy) {
    switch (policy) {
    case core::RecordingPolicy::ask:
    case core::RecordingPolicy::always:
        return policy;
    default:
        return core::RecordingPolicy::never;
    }
}

}  // namespace

ConsentPolicy::ConsentPolicy(core::RecordingController& controller)
    : ConsentPolicy(std::make_unique<ControllerTarget>(controller)) {}

ConsentPolicy::ConsentPolicy(std::unique_ptr<IConsentTarget> target) : target_(std::move(target)) {}

ConsentPolicy::~ConsentPolicy() = default;

void ConsentPolicy::apply(const core::RecordingSettings& settings, std::string notice, std::string tone,
                          std::string shippedNotice) {
    settings_ = settings;
    notice_ = std::move(notice);
    tone_ = std::move(tone);
    shippedNotice_ = std::move(shippedNotice);
    // Built once per apply and reused by perLine as every account's base, so all lines share the
    // notice, tone and interval and differ only in mode and posture.
    plan_ = core::RecordingController::ConsentPlan{
        .posture = settings_.consent,
        .notice = notice_,
        .fallbackNotice = shippedNotice_,
        .tone = tone_,
        .toneInterval = std::chrono::seconds(settings_.toneIntervalSeconds),
        .keepNotices = settings_.keepNotices,
    };
    target_->setConsent(plan_);
    target_->setKeepStems(settings_.keepStems);
    refresh();
}

void ConsentPolicy::accountsChanged(std::vector<core::AccountConfig> accounts) {
    accounts_ = std::move(accounts);
    refresh();
}

ConsentPolicy::PerLine ConsentPolicy::perLine() const {
    PerLine lines;
    for (const auto& account : accounts_) {
        core::RecordingController::AccountRecording line;
        // The account's policy from the settings, narrowed by modeOf, so anything other than ask
        // or always becomes never.
        line.policy = modeOf(core::recordingPolicyFor(settings_, account.id));
        line.consent = plan_;
        // Only the posture is replaced per account, by the one the settings give for that account.
        line.consent.posture = core::consentFor(settings_, account);
        lines.emplace(account.id, std::move(line));  // the first of a repeated id stays
    }
    return lines;
}

void ConsentPolicy::refresh() {
    // The whole map is sent each time, built afresh from the stored settings and accounts.
    target_->setAccountPolicies(perLine());
}

}  // namespace kelvane::plugins::recording
