#include <gtest/gtest.h>

#include "kelvane/plugins/capture/capture_control.h"

namespace kelvane::plugins::capture {
namespace {

using Policies = std::vector<ApplicationPolicy>;

TEST(CapturePolicies, AnswersHaveTheirTextsAndAnythingElseReadsAsAsk) {
    EXPECT_EQ(asText(OnFinding::never), "never");
    EXPECT_EQ(asText(OnFinding::ask), "ask");
    EXPECT_EQ(asText(OnFinding::record), "record");
    EXPECT_EQ(asText(static_cast<OnFinding>(7)), "ask");
    EXPECT_EQ(asText(static_cast<OnFinding>(-1)), "ask");
}

TEST(CapturePolicies, TheFirstPolicyNamingTheSameProgramDecides) {
    const auto outside = static_cast<OnFinding>(9);
    const Policies policies = {{"Zoom.EXE", OnFinding::record},
                               {"/usr/bin/chatter", OnFinding::never},
                               {"zoom", OnFinding::never},
                               {"odd", outside},
                               {"", OnFinding::record}};
    struct Case {
        OnFinding fallback;
        const char* process;
        OnFinding answer;
    };
    const Case cases[] = {
        {OnFinding::ask, "zoom", OnFinding::record},                      // ".EXE" and case
        {OnFinding::ask, "C:/Program Files/ZOOM.exe", OnFinding::record},  // folders on the process's side
        {OnFinding::ask, "chatter", OnFinding::never},                    // folders on the policy's side
        {OnFinding::record, "/opt/Chatter/CHATTER", OnFinding::never},
        {OnFinding::record, "odd", OnFinding::ask},  // an answer outside the list
        {OnFinding::never, "unknown", OnFinding::never},
        {OnFinding::record, "unknown", OnFinding::record},
        {outside, "unknown", OnFinding::ask},
        {OnFinding::never, "", OnFinding::never},  // the empty process takes the fallback
        {outside, "", OnFinding::ask},
        {OnFinding::ask, "/usr/bin/", OnFinding::record},  // a bare name of nothing meets the empty policy
    };
    for (const auto& c : cases) {
        EXPECT_EQ(policyFor(c.fallback, policies, c.process), c.answer) << c.process;
    }
    EXPECT_EQ(policyFor(OnFinding::record, {}, "zoom"), OnFinding::record);
}

TEST(CapturePolicies, TheDetectorIsHandedTheBareNamesOfTheProgramsAnsweredNever) {
    const Policies policies = {{"Chatter", OnFinding::never},
                               {"/usr/bin/Talker.EXE", OnFinding::never},
                               {"zoom", OnFinding::record},
                               {"", OnFinding::never},
                               {"/usr/bin/", OnFinding::never},
                               {"quiet", static_cast<OnFinding>(5)}};
    EXPECT_EQ(neverReport(OnFinding::ask, policies), (std::vector<std::string>{"chatter", "talker"}));
    EXPECT_EQ(neverReport(OnFinding::record, policies), (std::vector<std::string>{"chatter", "talker"}));
    EXPECT_TRUE(neverReport(OnFinding::never, policies).empty());
    EXPECT_TRUE(neverReport(OnFinding::ask, {}).empty());
}

}  // namespace
}  // namespace kelvane::plugins::capture
