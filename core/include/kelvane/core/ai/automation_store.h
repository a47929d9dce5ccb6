#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "kelvane/core/ai/automation.h"
#include "kelvane/core/catalogues/store_status.h"

namespace kelvane::core {

// A rule that fired for a recording.
struct AutomationRun {
    std::string automationId;
    std::string recordingId;
    std::chrono::system_clock::time_point firedAt{};
    std::string jobId;
};

// The automation rules and which of them already fired for which recording.
class IAutomationStore {
public:
    virtual ~IAutomationStore() = default;
    virtual StoreStatus save(Automation& automation) = 0;
    virtual StoreStatus automations(std::vector<Automation>& into) = 0;
    virtual StoreStatus automation(const std::string& id, Automation& into) = 0;
    // Also the rule's runs; ok when no rule had the id.
    virtual StoreStatus removeAutomation(const std::string& id) = 0;
    virtual StoreStatus restoreShippedAutomations() = 0;
    // missing when that rule is already noted for that recording; the first run stays.
    virtual StoreStatus noteRun(const AutomationRun& run) = 0;
    virtual StoreStatus hasRun(const std::string& automationId, const std::string& recordingId,
                               bool& ran) = 0;
    virtual StoreStatus runsFor(const std::string& recordingId, std::vector<AutomationRun>& into) = 0;
    virtual StoreStatus forgetRuns(const std::string& recordingId) = 0;
};

}  // namespace kelvane::core
