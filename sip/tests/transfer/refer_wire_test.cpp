/*
 * Tests targetWithSeance, which adds a seance id to a REFER target as an X-Seance-Id URI header
 * only when the id is a UUID, and referStepIn, which reads the sipfrag body of a refer NOTIFY into
 * a status, a reason and whether the step is final.
 */
#include "transfer/refer_wire.h"

#include <gtest/gtest.h>

namespace kelvane::sip {
namespace {

constexpr const char* kReferWireSeance = "0f8fad5b-d9cb-469f-a165-70867728950e";

TEST(ReferWire, TheSeanceRidesInTheTargetOnlyWhenItIsAUuid) {
    const std::string seance = kReferWireSeance;
    struct Case {
        std::string target;
        std::string seance;
        std::string sent;
    };
    const Case cases[] = {
        {"<sip:bob@pbx>", seance, "<sip:bob@pbx?X-Seance-Id=" + seance + ">"},
        {"sip:bob@pbx", seance, "<sip:bob@pbx?X-Seance-Id=" + seance + ">"},
        {"sip:bob@pbx?Subject=hi", seance, "<sip:bob@pbx?Subject=hi&X-Seance-Id=" + seance + ">"},
        {"sip:bob@pbx", "", "sip:bob@pbx"},
        {"", seance, ""},
        {"<sip:bob@pbx>", "x&Replaces=abc", "<sip:bob@pbx>"},
        {"sip:bob@pbx", "not a uuid", "sip:bob@pbx"},
    };
    for (const auto& c : cases) EXPECT_EQ(targetWithSeance(c.target, c.seance), c.sent) << c.target << " " << c.seance;
    // An id that would smuggle in another URI header is flagged; empty and UUID ids are not.
    EXPECT_TRUE(seanceUnfit("x&Replaces=abc"));
    EXPECT_FALSE(seanceUnfit(""));
    EXPECT_FALSE(seanceUnfit(kReferWireSeance));
}

std::string referWireNotify(const std::string& event, const std::string& state, const std::string& body) {
    return "NOTIFY sip:alice@127.0.0.1 SIP/2.0\r\nCall-ID: c1\r\nCSeq: 2 NOTIFY\r\nEvent: " + event +
           "\r\nSubscription-State: " + state + "\r\nContent-Type: message/sipfrag\r\n\r\n" + body;
}

TEST(ReferWire, StepsComeFromTheSipfragOfReferNotifies) {
    struct Case {
        std::string message;
        std::optional<ReferStep> step;
    };
    const Case cases[] = {
        {referWireNotify("refer", "active;expires=60", "SIP/2.0 100 Trying\r\n"), ReferStep{100, "Trying", false}},
        {referWireNotify("refer;id=7", "active", "SIP/2.0 180 Ringing"), ReferStep{180, "Ringing", false}},
        {referWireNotify("Refer", "terminated;reason=noresource", "SIP/2.0 200 OK\r\n"), ReferStep{200, "OK", true}},
        {referWireNotify("refer", "terminated", "SIP/2.0 603 Declined\r\n"), ReferStep{603, "Declined", true}},
        {referWireNotify("dialog", "active", "SIP/2.0 180 Ringing"), std::nullopt},
        {referWireNotify("refer", "active", "<xml/>"), std::nullopt},
        {referWireNotify("refer", "active", "SIP/2.0 99 Low"), std::nullopt},
        {"SIP/2.0 200 OK\r\nEvent: refer\r\n\r\nSIP/2.0 200 OK", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto step = referStepIn(c.message);
        // Presence is compared first, and fields only when both sides have a step.
        ASSERT_EQ(step.has_value(), c.step.has_value()) << c.message;
        if (!step) continue;
        EXPECT_EQ(step->status, c.step->status);
        EXPECT_EQ(step->reason, c.step->reason);
        EXPECT_EQ(step->final, c.step->final);
    }
}

}  // namespace
}  // namespace kelvane::sip
