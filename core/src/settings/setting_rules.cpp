/*
 * Resolves per-account recording choices against the group-wide recording settings, and turns a
 * volume percentage into a gain factor.
 */
#include "kelvane/core/settings/setting_rules.h"

#include <algorithm>

namespace kelvane::core {

ConsentPosture consentFor(const RecordingSettings& recording, const AccountConfig& account) {
    // The account's own consent text wins whenever it parses; otherwise the group-wide posture is
    // used.
    if (auto own = parseConsentPosture(account.consent)) return *own;
    return recording.consent;
}

RecordingPolicy recordingPolicyFor(const RecordingSettings& recording, const std::string& accountId) {
    // theseAccounts becomes always for a listed id and never for any other id; every other policy
    // passes through unchanged.
    if (recording.policy != RecordingPolicy::theseAccounts) return recording.policy;
    bool listed = std::find(recording.accounts.begin(), recording.accounts.end(), accountId) !=
                  recording.accounts.end();
    return listed ? RecordingPolicy::always : RecordingPolicy::never;
}

float volumeGain(int percent) {
    // The percentage is clamped first: 40 gives 0.4, 150 gives 1.0 and -5 gives 0.0.
    return static_cast<float>(std::clamp(percent, 0, 100)) / 100.0f;
}

}  // namespace kelvane::core
