#pragma once

// The recording controller's session and the helpers its three sources share.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/recording/recording_controller.h"
#include "kelvane/core/runtime/logging.h"

namespace kelvane::core {

struct RecordingController::Session {
    RecordingFeed* feed = nullptr;  // the taps own it
    std::unique_ptr<ConversationRecorder> recorder;
    Recording row;  // its id is the session's
    std::vector<std::string> calls;
    bool conference = false;
    std::map<std::string, std::string> callIds;  // engine call id to the call history's id
    ConsentPlan plan;
    bool keepStems = true;
    bool noticePlaying = false;
    bool announced = true;
    bool live = true;
    bool paused = false;
    bool keeping = true;
    bool speaking = true;
    bool nearKept = true;
    bool farKept = true;
    bool noticeStarted = false;
    std::set<std::string> told;
};

namespace recording_session {

// The live calls of the list, in its order: active and not held here.
std::vector<std::string> roomOf(const std::vector<CallInfo>& calls);
const CallInfo* findCall(const std::vector<CallInfo>& calls, const std::string& id);
bool contains(const std::vector<std::string>& ids, const std::string& id);
// The ids separated by single blanks.
std::string joined(const std::vector<std::string>& ids);
// A controller line in source "recording" with the one attribute "call".
void note(LogLevel level, std::string_view message, std::string_view call);
// Whether the person's microphone is open on one of the session's calls still in the list; true when
// none of them is.
bool speakingOn(const std::vector<std::string>& sessionCalls, const std::vector<CallInfo>& calls);

}  // namespace recording_session
}  // namespace kelvane::core
