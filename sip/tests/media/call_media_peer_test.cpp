// The calls' media through the backend, against a sipp switch on 127.0.0.1 whose audio is an RTP
// socket of the test answering with a tone: hold and resume, the retry after a glare, the far end's
// hold and early media, DTMF both ways of sending, statistics, the codec plan and the SDP stamp.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "backend/linphone_backend_core.h"
#include "kelvane/core/lines/sip_trace.h"
#include "kelvane/core/runtime/version.h"
#include "kelvane/sip/backend/linphone_backend.h"
#include "bridge/bridge_signals.h"
#include "kelvane/core/recording/recording_feed.h"
#include "rtp_tone_peer.h"
#include "call_event_log.h"
#include "switch_fixture.h"

namespace kelvane::sip {
namespace {

using std::chrono::milliseconds;

// The lines of the far end's hold and of early media, in order.
std::vector<std::string> mediaOf(const testing::CallEventLog& events, const std::string& id) {
    std::vector<std::string> media;
    for (const auto& line : events.of(id)) {
        if (line.ends_with("held") || line.ends_with("early media")) media.push_back(line);
    }
    return media;
}

std::string bodyOf(const std::string& message) {
    const auto at = message.find("\r\n\r\n");
    return at == std::string::npos ? std::string() : message.substr(at + 4);
}

int linesStarting(const std::string& text, const std::string& prefix) {
    int count = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto end = text.find('\n', at);
        if (text.compare(at, prefix.size(), prefix) == 0) ++count;
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return count;
}

// The "m=audio" line of an SDP body, without its line end.
std::string audioLine(const std::string& sdp) {
    const auto at = sdp.find("m=audio ");
    if (at == std::string::npos) return {};
    return sdp.substr(at, sdp.find_first_of("\r\n", at) - at);
}

std::uint16_t audioPort(const std::string& sdp) {
    const std::string line = audioLine(sdp);
    return line.empty() ? 0 : static_cast<std::uint16_t>(std::stoi(line.substr(8)));
}

// The port of the audio's RTCP: its "a=rtcp:" line, or the next after RTP's.
std::uint16_t rtcpPortOf(const std::string& sdp) {
    const auto at = sdp.find("\na=rtcp:", sdp.find("m=audio "));
    if (at == std::string::npos) return static_cast<std::uint16_t>(audioPort(sdp) + 1);
    return static_cast<std::uint16_t>(std::stoi(sdp.substr(at + 8)));
}

// The 1 kHz tone in what a recording ring took in since it was last read.
double toneIn(core::RecordingRing& ring) {
    std::vector<std::int16_t> heard;
    std::vector<std::int16_t> into(4 * kBridgeFrame);
    core::RecordingRing::Frame frame;
    while (ring.read(frame, into)) heard.insert(heard.end(), into.begin(), into.begin() + static_cast<long>(frame.samples));
    return heard.empty() ? 0 : test::toneAmplitude(heard, 1000);
}

class CallMediaPeer : public testing::SwitchFixture {
protected:
    void SetUp() override {
        SwitchFixture::SetUp();
        backend_->setCallObserver(&events_);
    }

    void registerWithTheSwitch() {
        registerWith("media_switch.xml", false, {"-key", "rtpport", std::to_string(tone_.port())});
    }

    // Calls the user at the switch until it answers; the tone then goes to the call's RTP port.
    void call(const std::string& id, const std::string& user) {
        backend_->placeCall(id, "line-1", "sip:" + user + "@127.0.0.1:" + std::to_string(switchPort_));
        ASSERT_TRUE(waitFor([&] { return events_.has(id, "confirmed"); })) << id;
        const auto invites = invitesTo(user);
        ASSERT_FALSE(invites.empty());
        tone_.answer(audioPort(bodyOf(invites.front().text)));
    }

    void hangUp(const std::string& id) {
        backend_->hangUpCall(id);
        ASSERT_TRUE(waitFor([&] { return events_.has(id, "ended"); })) << id;
    }

    // The INVITEs and re-INVITEs this side sent in its call to the user, in order.
    std::vector<core::SipMessage> invitesTo(const std::string& user) const {
        std::vector<core::SipMessage> found;
        for (auto& message : trace_.messages()) {
            if (message.direction != core::SipDirection::out || !message.summary.starts_with("INVITE ")) continue;
            if (core::headerInMessage(message.text, "to:").find("sip:" + user + "@") != std::string::npos)
                found.push_back(std::move(message));
        }
        return found;
    }

    // How many of the user's INVITEs carry the direction.
    int invitesWith(const std::string& user, const std::string& direction) const {
        int count = 0;
        for (const auto& invite : invitesTo(user)) count += linesStarting(bodyOf(invite.text), direction);
        return count;
    }

    // A final answer to an INVITE of ours arrived after the request.
    bool answeredAfter(const core::SipMessage& request) const { return answerTo(request).has_value(); }
    // The final answer to an INVITE of ours, when it came.
    std::optional<core::SipMessage> answerTo(const core::SipMessage& request) const {
        for (const auto& message : trace_.messages()) {
            if (message.sequence > request.sequence && message.direction == core::SipDirection::in &&
                message.callId == request.callId && message.summary.find("(INVITE)") != std::string::npos &&
                !message.summary.starts_with("1"))
                return message;
        }
        return std::nullopt;
    }

    void expectStamped(const std::string& sdp) {
        EXPECT_EQ(linesStarting(sdp, "s=" + std::string(core::productName()) + "\r"), 1) << sdp;
        EXPECT_EQ(linesStarting(sdp, "a=tool:"), 1) << sdp;
        EXPECT_EQ(linesStarting(sdp, "a=tool:" + std::string(core::userAgent()) + "\r"), 1) << sdp;
    }

    testing::CallEventLog events_;
    testing::RtpTonePeer tone_;
};

TEST_F(CallMediaPeer, TheOfferFollowsTheCodecPlanOnAPortOfTheSystems) {
    // Another program on the stack's default port, as a second softphone would hold it.
    const int squatter = ::socket(AF_INET, SOCK_DGRAM, 0);
    const int on = 1;
    ::setsockopt(squatter, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    ::setsockopt(squatter, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(7078);
    ::bind(squatter, reinterpret_cast<sockaddr*>(&address), sizeof address);

    EXPECT_TRUE(backend_->codecs().empty());  // stopped
    registerWithTheSwitch();
    const auto before = backend_->codecs();
    const auto pcmu = std::find_if(before.begin(), before.end(), [](const auto& c) { return c.id == "PCMU/8000/1"; });
    const auto pcma = std::find_if(before.begin(), before.end(), [](const auto& c) { return c.id == "PCMA/8000/1"; });
    const auto other = std::find_if(before.begin(), before.end(), [](const auto& c) {
        return c.id != "PCMU/8000/1" && c.id != "PCMA/8000/1" && c.clockRate != 0;
    });
    ASSERT_TRUE(pcmu != before.end() && pcma != before.end() && other != before.end());
    const core::CodecInfo dropped = *other;
    const std::vector<core::CodecChoice> plan = {
        {"PCMA/8000/1", true}, {"nope/8000/1", true}, {dropped.id, false}, {"PCMU/8000/1", true}};
    backend_->applyCodecs(plan);
    EXPECT_TRUE(log_.has("sip", core::LogLevel::warning, "the stack would not take codec nope/8000/1: "));
    EXPECT_TRUE(log_.has("sip", core::LogLevel::info, "offering PCMA/8000/1, PCMU/8000/1"));
    const auto after = backend_->codecs();
    ASSERT_GE(after.size(), 2u);
    EXPECT_EQ(after[0].id, "PCMA/8000/1");
    EXPECT_EQ(after[1].id, "PCMU/8000/1");
    EXPECT_EQ(after.size(), before.size());

    call("call-1", "bob");
    const std::string offer = bodyOf(invitesTo("bob").at(0).text);
    EXPECT_TRUE(audioLine(offer).find(" RTP/AVP 8 0") != std::string::npos) << audioLine(offer);
    EXPECT_EQ(offer.find(" " + dropped.name + "/" + std::to_string(dropped.clockRate)), std::string::npos) << offer;
    EXPECT_NE(audioPort(offer), 7078);
    EXPECT_NE(audioPort(offer), 0);
    expectStamped(offer);
    ::close(squatter);

    // Every update carries the stamp once, never a second "a=tool".
    backend_->holdCall("call-1");
    ASSERT_TRUE(waitFor([&] { return invitesWith("bob", "a=sendonly") == 1; }));
    backend_->resumeCall("call-1");
    ASSERT_TRUE(waitFor([&] { return invitesTo("bob").size() == 3 && answeredAfter(invitesTo("bob").back()); }));
    for (const auto& invite : invitesTo("bob")) expectStamped(bodyOf(invite.text));
    hangUp("call-1");

    // So does an answer.
    const auto far = caller("caller.xml");
    ASSERT_TRUE(waitFor([&] { return events_.has("in-1", "incoming"); }));
    backend_->answerCall("in-1");
    ASSERT_TRUE(waitFor([&] { return events_.has("in-1", "confirmed"); }));
    const auto answers = sent("200 Ok (INVITE)");
    ASSERT_EQ(answers.size(), 1u);
    expectStamped(bodyOf(answers[0].text));
    hangUp("in-1");
}

TEST_F(CallMediaPeer, HoldAndResumeTouchOnlyTheirCallAndStatisticsFollowIt) {
    registerWithTheSwitch();
    call("call-1", "bob");
    call("call-2", "ann");
    const std::string offer = bodyOf(invitesTo("bob").at(0).text);

    ASSERT_TRUE(waitFor([&] {
        const auto stats = backend_->callMediaStats("call-1");
        return stats && stats->receivedPackets > 10;
    }));
    auto stats = *backend_->callMediaStats("call-1");
    EXPECT_EQ(stats.codec, "PCMU");
    EXPECT_EQ(stats.clockRate, 8000u);
    EXPECT_EQ(stats.sentPayload, 0u);
    EXPECT_EQ(stats.receivedPayload, 0u);
    EXPECT_EQ(stats.receivedBytes, std::uint64_t(stats.receivedPackets) * 160);
    EXPECT_GT(stats.sentPackets, 0u);
    EXPECT_EQ(stats.sentBytes, std::uint64_t(stats.sentPackets) * 160);
    EXPECT_GT(tone_.audioPackets(), 0u);
    EXPECT_TRUE(stats.localAddress.ends_with(":" + std::to_string(audioPort(offer)))) << stats.localAddress;
    EXPECT_EQ(stats.remoteAddress, "127.0.0.1:" + std::to_string(tone_.port()));
    EXPECT_FALSE(stats.encrypted);
    EXPECT_TRUE(backend_->callMediaStats("call-2"));
    EXPECT_FALSE(backend_->callMediaStats("nobody"));
    // The stack's jitter of the stream it receives is what it puts in the reports it sends (the
    // first within 5 s), in seconds: the far end's packets wander by up to 12 ms, which must read
    // as thousands of microseconds, not as 0 or millions.
    const auto rtcpPort = rtcpPortOf(offer);
    const auto reportedHere = [&](std::int32_t micros) {
        for (const auto& report : tone_.reportsFrom(rtcpPort)) {
            if (report.sender && report.jitter && std::int64_t(*report.jitter) * 125 == micros) return true;
        }
        return false;
    };
    EXPECT_TRUE(waitFor([&] {
        stats = backend_->callMediaStats("call-1").value_or(stats);
        return stats.receivedJitterUs > 0 && reportedHere(stats.receivedJitterUs);
    }, 15)) << stats.receivedJitterUs;
    EXPECT_GT(stats.receivedJitterUs, 1000);
    EXPECT_LT(stats.receivedJitterUs, 100000);
    EXPECT_GE(stats.receivedJitterMaxUs, stats.receivedJitterUs);
    // The far end's receiver reports, once a second, give the jitter of what this side sends and
    // the round trip.
    EXPECT_TRUE(waitFor([&] {
        stats = backend_->callMediaStats("call-1").value_or(stats);
        return stats.roundTripUs > 0;
    }, 5));
    const auto sentJitters = tone_.jittersSentTo(rtcpPort);
    EXPECT_EQ(stats.sentJitterUs % 125, 0);
    EXPECT_NE(std::find(sentJitters.begin(), sentJitters.end(), std::uint32_t(stats.sentJitterUs / 125)),
              sentJitters.end()) << stats.sentJitterUs;
    EXPECT_LT(stats.roundTripUs, 1000000);
    EXPECT_GE(stats.roundTripMaxUs, stats.roundTripUs);

    // Both calls in conference and recorded, each with its stem.
    backend_->routeAudioTo({"call-1", "call-2"});
    core::RecordingFeed& feed = backend_->openRecording("rec");
    backend_->recordCalls("rec", {"call-1", "call-2"}, true);
    const auto stems = feed.stems();
    ASSERT_EQ(stems.size(), 2u);
    core::RecordingRing& held = *(stems[0].name == "call-1" ? stems[0] : stems[1]).ring;
    core::RecordingRing& other = *(stems[0].name == "call-1" ? stems[1] : stems[0]).ring;
    runFor(milliseconds(600));
    EXPECT_GT(toneIn(held), 2000);

    backend_->holdCall("call-1");
    ASSERT_TRUE(waitFor([&] { return invitesWith("bob", "a=sendonly") == 1 && answeredAfter(invitesTo("bob").back()); }));
    toneIn(held);
    toneIn(other);
    runFor(milliseconds(1200));  // samples taken while it is held
    stats = backend_->callMediaStats("call-1").value_or(core::CallMediaStats{});
    EXPECT_EQ(stats.codec, "PCMU");
    // Held here, the call is off the bridge; the other call and its recording go on.
    EXPECT_LT(toneIn(held), 100);
    EXPECT_GT(toneIn(other), 2000);
    backend_->resumeCall("call-1");
    ASSERT_TRUE(waitFor([&] { return invitesTo("bob").size() == 3 && answeredAfter(invitesTo("bob").back()); }));
    EXPECT_EQ(linesStarting(bodyOf(invitesTo("bob").back().text), "a=sendonly"), 0);  // sendrecv, the default
    EXPECT_EQ(linesStarting(bodyOf(answerTo(invitesTo("bob").back())->text), "a=recvonly"), 0);
    EXPECT_EQ(invitesTo("ann").size(), 1u);  // the other call heard nothing of it
    EXPECT_TRUE(mediaOf(events_, "call-1").empty());
    // Resumed, it is recorded again; routing it is the engine's to ask.
    bool recordedAgain = false;  // reading drains the ring, so once seen it stays seen
    EXPECT_TRUE(waitFor([&] { return recordedAgain = recordedAgain || toneIn(held) > 2000; }));
    backend_->closeRecording("rec");

    hangUp("call-1");
    ASSERT_TRUE(waitFor([&] { return !backend_->callMediaStats("call-1"); }, 3));
    runFor(milliseconds(600));
    EXPECT_FALSE(backend_->callMediaStats("call-1"));
    EXPECT_TRUE(backend_->callMediaStats("call-2"));
    hangUp("call-2");
}

// Statistics are sampled only while calls exist; a call placed after a quiet spell is sampled again.
TEST_F(CallMediaPeer, StatisticsFollowACallPlacedAfterTheLastOneEnded) {
    registerWithTheSwitch();
    call("call-1", "bob");
    hangUp("call-1");
    ASSERT_TRUE(waitFor([&] { return !backend_->callMediaStats("call-1"); }, 3));
    runFor(milliseconds(1200));  // the sampler finds no call and rests

    call("call-2", "ann");
    EXPECT_TRUE(waitFor([&] {
        const auto stats = backend_->callMediaStats("call-2");
        return stats && stats->receivedPackets > 10;
    }));
    hangUp("call-2");
}

TEST_F(CallMediaPeer, AHoldMetWithGlareIsTriedAgain) {
    registerWithTheSwitch();
    call("call-1", "glare");
    backend_->holdCall("call-1");
    ASSERT_TRUE(waitFor([&] { return invitesWith("glare", "a=sendonly") == 2; }, 10));
    ASSERT_TRUE(waitFor([&] { return answeredAfter(invitesTo("glare").back()); }));
    runFor(milliseconds(300));
    EXPECT_TRUE(log_.has("sip", core::LogLevel::info,
                         "the far end was busy with an INVITE; retrying the hold in 2902ms (attempt 2 of 5)"));
    EXPECT_FALSE(log_.has("sip", core::LogLevel::warning, "gave up holding it"));
    EXPECT_EQ(invitesWith("glare", "a=sendonly"), 2);
    hangUp("call-1");
}

TEST_F(CallMediaPeer, TheFarEndsHoldAndEarlyMediaAreToldOnceEach) {
    registerWithTheSwitch();
    call("call-1", "holds");
    ASSERT_TRUE(waitFor([&] { return events_.has("call-1", "unheld"); }));
    runFor(milliseconds(300));
    EXPECT_EQ(mediaOf(events_, "call-1"), (std::vector<std::string>{"held", "unheld"}));
    hangUp("call-1");

    call("call-2", "early");
    EXPECT_EQ(mediaOf(events_, "call-2"), (std::vector<std::string>{"early media", "no early media"}));
    hangUp("call-2");
}

TEST_F(CallMediaPeer, DtmfGoesOneWayAtATime) {
    registerWithTheSwitch();
    call("call-1", "bob");
    const std::string symbols = "0123456789*#ABCD";
    for (const char symbol : symbols) {
        backend_->sendDtmf("call-1", symbol, core::DtmfTransport::rfc2833);
        runFor(milliseconds(250));
    }
    ASSERT_TRUE(waitFor([&] { return tone_.events() == symbols; })) << tone_.events();
    EXPECT_TRUE(sent("INFO").empty());

    backend_->sendDtmf("call-1", '5', core::DtmfTransport::sipInfo);
    ASSERT_TRUE(waitFor([&] { return sent("INFO").size() == 1 && answeredAfter(sent("INFO")[0]) ; }, 5) ||
                sent("INFO").size() == 1);
    runFor(milliseconds(500));
    EXPECT_NE(bodyOf(sent("INFO").at(0).text).find("Signal=5"), std::string::npos);
    EXPECT_EQ(tone_.events(), symbols);

    backend_->sendDtmf("call-1", 'd', core::DtmfTransport::rfc2833);
    ASSERT_TRUE(waitFor([&] { return tone_.events() == symbols + "D"; })) << tone_.events();
    EXPECT_EQ(sent("INFO").size(), 1u);

    backend_->sendDtmf("call-1", 'x', core::DtmfTransport::rfc2833);
    backend_->sendDtmf("nobody", '1', core::DtmfTransport::rfc2833);
    runFor(milliseconds(500));
    EXPECT_EQ(tone_.events(), symbols + "D");
    EXPECT_TRUE(log_.has("sip", core::LogLevel::warning, "not a DTMF symbol (character 120); no tone sent"));
    for (const auto& line : log_.from("sip")) EXPECT_EQ(line.message.find("nobody"), std::string::npos);
    hangUp("call-1");
}

TEST_F(CallMediaPeer, DigitsSentBackToBackAllArriveInOrder) {
    registerWithTheSwitch();
    call("call-1", "bob");
    // As a keypad pressed quickly, or a sequence handed over at once, sends them; a digit by INFO
    // among them waits its turn as well.
    for (const char symbol : std::string("1#9")) backend_->sendDtmf("call-1", symbol, core::DtmfTransport::rfc2833);
    backend_->sendDtmf("call-1", '7', core::DtmfTransport::sipInfo);
    backend_->sendDtmf("call-1", '2', core::DtmfTransport::rfc2833);
    EXPECT_TRUE(waitFor([&] { return tone_.events() == "1#92"; })) << tone_.events();
    ASSERT_EQ(sent("INFO").size(), 1u);
    EXPECT_NE(bodyOf(sent("INFO")[0].text).find("Signal=7"), std::string::npos);
    hangUp("call-1");
}

}  // namespace
}  // namespace kelvane::sip
