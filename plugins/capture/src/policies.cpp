#include "kelvane/plugins/capture/capture_control.h"

#include "bare_name.h"
#include "kelvane/capture/applications/applications.h"

namespace kelvane::plugins::capture {
namespace {

// Capture happens only as the person answered: anything else is asked about.
OnFinding known(OnFinding answer) {
    return answer == OnFinding::never || answer == OnFinding::record ? answer : OnFinding::ask;
}

}  // namespace

std::string bareName(std::string_view process) {
    if (const auto slash = process.rfind('/'); slash != std::string_view::npos) process.remove_prefix(slash + 1);
    return kelvane::capture::plainly(process);
}

std::string_view asText(OnFinding answer) {
    switch (answer) {
        case OnFinding::never:
            return "never";
        case OnFinding::record:
            return "record";
        default:
            return "ask";
    }
}

OnFinding policyFor(OnFinding fallback, const std::vector<ApplicationPolicy>& policies, std::string_view process) {
    if (process.empty()) return known(fallback);
    const std::string wanted = bareName(process);
    for (const auto& policy : policies) {
        if (bareName(policy.process) == wanted) return known(policy.answer);
    }
    return known(fallback);
}

std::vector<std::string> neverReport(OnFinding onFinding, const std::vector<ApplicationPolicy>& policies) {
    std::vector<std::string> never;
    if (onFinding == OnFinding::never) return never;
    for (const auto& policy : policies) {
        if (policy.answer != OnFinding::never) continue;
        // The detector compares exactly with lower-cased binaries, so it is handed the bare form.
        std::string bare = bareName(policy.process);
        if (!bare.empty()) never.push_back(std::move(bare));
    }
    return never;
}

}  // namespace kelvane::plugins::capture
