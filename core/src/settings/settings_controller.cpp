/*
 * SettingsController keeps two configurations: inEffect_, the state the sink has been told about,
 * and wanted_, the latest requested state. request stores a new wanted_, and each pass of
 * applyWhatCan recomputes the differences between the two. It copies every change that can go now
 * into inEffect_ through applyOne, then makes grouped sink calls. Changes held back for calls
 * ending or the next start wait in pending_ until callsChanged lets them through or
 * withdrawPending resets wanted_ to inEffect_. Saving and the pending callback happen only after
 * the in-memory state has been updated.
 */
#include "kelvane/core/settings/settings_controller.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "kelvane/core/settings/configuration_edits.h"

namespace kelvane::core {

namespace {

// Written into every configuration that passes through request.
constexpr int kCurrentSchema = 2;

// nextCall is not held back: such a change is copied into effect and handed to the sink at once.
bool heldBack(const SettingChange& change) {
    return change.schedule == ApplySchedule::whenCallsEnd || change.schedule == ApplySchedule::nextStart;
}

// What one pass must tell the sink, gathered while the changes are copied into effect.
struct SinkNotes {
    // wanted is false for a removed account; before then holds the configuration it had in effect,
    // so the sink can still be told what went away.
    struct Account {
        std::string id;
        bool wanted = false;
        std::optional<AccountConfig> before;
    };
    // Names of owned groups that changed during this pass, in ascending order.
    std::vector<std::string> groups;
    bool audio = false;
    bool ringtone = false;
    bool volumes = false;
    bool calls = false;
    std::vector<Account> accounts;
};

}  // namespace

// wanted_ is copied from inEffect_, so the class must declare inEffect_ before wanted_; both start
// equal, so nothing is pending at first.
SettingsController::SettingsController(ISettingsSink& sink, StoredConfiguration config, SaveFunction save,
                                       PendingChanged pendingChanged)
    : sink_(sink),
      inEffect_(std::move(config)),
      wanted_(inEffect_),
      save_(std::move(save)),
      pendingChanged_(std::move(pendingChanged)) {}

// Returns the changes measured against inEffect_, including any that will be held back. For
// example, suppose a removal is pending and the caller re-requests the configuration in effect.
// changes is then empty, but config differs from wanted_, so wanted_ is replaced and the pass
// clears pending_.
std::vector<SettingChange> SettingsController::request(StoredConfiguration config,
                                                       std::span<const CallInfo> calls) {
    // The stamp is applied before both the comparison with wanted_ and the save.
    config.schemaVersion = kCurrentSchema;
    std::vector<SettingChange> changes = settingChanges(inEffect_, config, calls);
    if (changes.empty() && config == wanted_) return changes;
    wanted_ = std::move(config);
    applyWhatCan(calls);
    // wanted_ is saved rather than inEffect_, so held-back changes survive a restart.
    if (save_) save_(wanted_);
    return changes;
}

// With fresh call information, a removal that was waiting goes through once no call is up on that
// account.
void SettingsController::callsChanged(std::span<const CallInfo> calls) {
    applyWhatCan(calls);
}

// Does nothing when nothing is pending. Otherwise it snaps wanted_ back to inEffect_, discarding
// every change not yet applied, then saves and signals.
void SettingsController::withdrawPending() {
    if (pending_.empty()) return;
    wanted_ = inEffect_;
    pending_.clear();
    if (save_) save_(wanted_);
    if (pendingChanged_) pendingChanged_();
}

void SettingsController::applyWhatCan(std::span<const CallInfo> calls) {
    // A copy of the old pending list, so the end of the pass can tell whether it changed.
    const std::vector<SettingChange> before = pending_;
    std::vector<SettingChange> waiting;
    SinkNotes notes;

    // The changes are recomputed from the two configurations, not from pending_, so a newer
    // request replaces older held-back entries.
    for (const SettingChange& change : settingChanges(inEffect_, wanted_, calls)) {
        if (heldBack(change)) {
            waiting.push_back(change);
            continue;
        }
        // The snapshot is taken before applyOne, because a removal erases the account from
        // inEffect_.
        std::optional<AccountConfig> accountBefore;
        if (change.area == SettingArea::account)
            if (const AccountConfig* current = find(inEffect_, change.account)) accountBefore = *current;
        // inEffect_ is updated before any sink call, so the sink always reads the post-change
        // values.
        applyOne(change);
        switch (change.area) {
            case SettingArea::microphone:
            case SettingArea::speakers:
            case SettingArea::ringer:
                notes.audio = true;
                break;
            case SettingArea::ringtone:
                notes.ringtone = true;
                break;
            case SettingArea::volumes:
                notes.volumes = true;
                break;
            case SettingArea::codecs:
            case SettingArea::dialAccount:
            case SettingArea::redial:
            case SettingArea::callWaiting:
                notes.calls = true;
                break;
            // A reorder changes inEffect_ but triggers no sink call.
            case SettingArea::accountOrder:
                break;
            case SettingArea::account:
                notes.accounts.push_back(
                    {change.account, find(wanted_, change.account) != nullptr, std::move(accountBefore)});
                break;
            case SettingArea::owned:
                notes.groups.push_back(change.account);
                break;
        }
    }

    // Sink calls start only after every change in the pass is in effect. A removed group is sent
    // as empty text.
    for (const std::string& group : notes.groups) {
        const auto found = inEffect_.owned.find(group);
        sink_.applyOwned(group, found != inEffect_.owned.end() ? found->second.text : std::string());
    }
    // Microphone, speakers and ringer changes collapse into a single applyAudio call, however many
    // of them changed.
    if (notes.audio) sink_.applyAudio(inEffect_.settings.audio);
    if (notes.ringtone) sink_.applyRingtone(inEffect_.settings.audio.ringtone);
    if (notes.volumes) sink_.applyVolumes(inEffect_.settings.audio.volumes);
    if (notes.calls) sink_.applyCalls(inEffect_.settings.calls);
    // Accounts are handled in ascending id order. Added or edited accounts get their current
    // configuration; a removed account gets the snapshot taken before removal, and gets nothing if
    // it had none.
    for (const SinkNotes::Account& account : notes.accounts) {
        if (account.wanted) {
            if (const AccountConfig* current = find(inEffect_, account.id)) sink_.applyAccount(*current);
        } else if (account.before) {
            sink_.forgetRemovedAccount(*account.before);
        }
    }

    // Replaced wholesale with this pass's held-back changes. The callback fires only when the list
    // differs from the one at the start of the pass.
    pending_ = std::move(waiting);
    if (pending_ != before && pendingChanged_) pendingChanged_();
}

// Copies exactly one area from wanted_ into inEffect_ and touches nothing else.
void SettingsController::applyOne(const SettingChange& change) {
    AudioSettings& audio = inEffect_.settings.audio;
    CallSettings& callSettings = inEffect_.settings.calls;
    const AudioSettings& wantedAudio = wanted_.settings.audio;
    const CallSettings& wantedCalls = wanted_.settings.calls;
    switch (change.area) {
        case SettingArea::microphone:
            audio.microphone = wantedAudio.microphone;
            break;
        case SettingArea::speakers:
            audio.speakers = wantedAudio.speakers;
            break;
        case SettingArea::ringer:
            audio.ringer = wantedAudio.ringer;
            break;
        case SettingArea::ringtone:
            audio.ringtone = wantedAudio.ringtone;
            break;
        case SettingArea::volumes:
            audio.volumes = wantedAudio.volumes;
            break;
        case SettingArea::codecs:
            callSettings.codecs = wantedCalls.codecs;
            break;
        case SettingArea::dialAccount:
            callSettings.dialAccount = wantedCalls.dialAccount;
            break;
        case SettingArea::redial:
            callSettings.redialIntervalSeconds = wantedCalls.redialIntervalSeconds;
            callSettings.redialGiveUpMinutes = wantedCalls.redialGiveUpMinutes;
            break;
        case SettingArea::callWaiting:
            callSettings.callWaiting = wantedCalls.callWaiting;
            break;
        // Accounts already in effect are placed in wanted_'s order; an account present only in
        // inEffect_ is appended in its previous relative order. For example, inEffect [a,b,c] and
        // wanted [c,a,b] give [c,a,b].
        case SettingArea::accountOrder: {
            std::vector<AccountConfig> ordered;
            ordered.reserve(inEffect_.accounts.size());
            for (const AccountConfig& account : wanted_.accounts)
                if (const AccountConfig* current = find(inEffect_, account.id)) ordered.push_back(*current);
            for (const AccountConfig& account : inEffect_.accounts)
                if (find(wanted_, account.id) == nullptr) ordered.push_back(account);
            inEffect_.accounts = std::move(ordered);
            break;
        }
        case SettingArea::account:
            if (const AccountConfig* account = find(wanted_, change.account))
                upsert(inEffect_, *account);
            else
                remove(inEffect_, change.account);
            // The account counter only ever grows, even when an account is removed, so its numbers
            // are not handed out again.
            inEffect_.nextAccountNumber = std::max(inEffect_.nextAccountNumber, wanted_.nextAccountNumber);
            break;
        case SettingArea::owned:
            // The change's account field holds the owned-group name; a group missing from wanted_
            // is erased.
            if (const auto group = wanted_.owned.find(change.account); group != wanted_.owned.end())
                inEffect_.owned[change.account] = group->second;
            else
                inEffect_.owned.erase(change.account);
            break;
    }
}

}  // namespace kelvane::core
