/*
 * Builds the test world for the SIP backend: a temporary profile folder named through
 * KELVANE_PROFILE, a LinphoneBackend on the fixture's event loop, and a sipp process acting as the
 * switch. SetUp must run before registerWith, which starts sipp, starts the backend and then waits
 * until the observer has counted a successful registration. caller and target then aim further
 * sipp peers at the backend's bound port or at the switch's port. Messages the backend traces land
 * in trace_, and sent picks the outgoing ones from it by summary prefix.
 */
#include "switch_fixture.h"

#include <cstdlib>
#include <fstream>

#include "kelvane/core/lines/accounts.h"
#include "pulse_server.h"

namespace kelvane::sip::testing {
namespace {

// Given to the backend as its device watch; it adds nothing to DeviceWatch.
struct SwitchFixtureQuietWatch : DeviceWatch {};

}  // namespace

std::optional<std::string> SwitchFixture::OnePassword::password(const std::string& key) const {
    // Only this key has a password, the same alice and secret1 that sipp reads from users.csv; any
    // other key gets nullopt.
    if (key == "alice@127.0.0.1") return "secret1";
    return std::nullopt;
}

void SwitchFixture::Registered::onRegistrationOutcome(const std::string&, const core::RegistrationOutcome& outcome) {
    // Only successful outcomes are counted, so the wait in registerWith ends on the first success
    // and a refusal does not end it.
    if (outcome.registered) ++count;
}

void SwitchFixture::SetUp() {
    profile_ = makeTempDir("kelvane-switch");
    ::setenv("KELVANE_PROFILE", profile_.c_str(), 1);
    // sipp reads this with -inf: the SEQUENTIAL header takes the rows in order, and each row holds
    // a user and a password separated by ';'.
    std::ofstream(profile_ / "users.csv") << "SEQUENTIAL\nalice;secret1\n";
    LinphoneOptions options;
    options.nullSoundDevice = !onTheSoundServer_;
    LinphoneStack::SoundReader readSound = [] { return MachineSound{}; };
    // Without the sound server an empty MachineSound is reported, matching the null sound device
    // chosen above.
    if (onTheSoundServer_) readSound = nullptr;  // the server's own devices
    backend_ = std::make_unique<LinphoneBackend>(
        loop_, passwords_, options,
        LinphoneBackend::MachineAccess{readSound,
                                       [](std::function<void()>) -> std::unique_ptr<DeviceWatch> {
                                           return std::make_unique<SwitchFixtureQuietWatch>();
                                       }});
    backend_->setObserver(&registered_);
    backend_->setTraceSink(&trace_);
}

void SwitchFixture::TearDown() {
    // Order matters: the sink is detached, then the backend is destroyed, and only then the
    // profile variable and folder go away.
    backend_->setTraceSink(nullptr);
    backend_.reset();
    ::unsetenv("KELVANE_PROFILE");
    std::error_code ignored;
    std::filesystem::remove_all(profile_, ignored);
}

void SwitchFixture::registerWith(const std::string& scenario, bool tcp, const std::vector<std::string>& extra) {
    // Each registration gets a fresh port, used both by sipp's -p and by line.port, and later by
    // target.
    switchPort_ = freePort();
    std::vector<std::string> arguments{"sipp", "-sf", sippScenario(scenario).string(), "-i", "127.0.0.1", "-p",
                                       std::to_string(switchPort_), "-t", tcp ? "t1" : "u1", "-inf",
                                       (profile_ / "users.csv").string(), "-nostdin", "-nd"};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    switch_ = std::make_unique<Peer>(std::move(arguments));
    ASSERT_TRUE(switch_->started());
    // Waits until something listens on the switch port, over TCP or UDP as chosen, so the REGISTER
    // is not sent before sipp is bound.
    ASSERT_TRUE(waitForListener(tcp ? "-ltn" : "-lun", switchPort_));
    ASSERT_TRUE(backend_->start().started);
    core::AccountConfig line;
    line.id = "line-1";
    line.username = "alice";
    line.domain = "127.0.0.1";
    line.port = switchPort_;
    line.transport = tcp ? core::SipTransport::tcp : core::SipTransport::udp;
    line.expirySeconds = std::chrono::seconds(120);
    backend_->requestRegistration(line);
    // A failed ASSERT here returns only from this helper, so a caller that must stop on failure
    // has to check for it.
    ASSERT_TRUE(waitFor([&] { return registered_.count > 0; }));
}

std::unique_ptr<Peer> SwitchFixture::caller(const std::string& scenario) {
    // -m 1 makes sipp run the scenario once, sending to the backend's bound port from a free port
    // of its own.
    auto peer = std::make_unique<Peer>(std::vector<std::string>{
        "sipp", "127.0.0.1:" + std::to_string(backend_->boundPort()), "-sf", sippScenario(scenario).string(), "-s",
        "alice", "-i", "127.0.0.1", "-p", std::to_string(freePort()), "-m", "1", "-nostdin", "-nd", "-timeout", "30"});
    EXPECT_TRUE(peer->started());
    return peer;
}

std::string SwitchFixture::target(const std::string& user) const {
    return "sip:" + user + "@127.0.0.1:" + std::to_string(switchPort_);
}

std::vector<core::SipMessage> SwitchFixture::sent(const std::string& summary) const {
    std::vector<core::SipMessage> found;
    for (auto& message : trace_.messages()) {
        // Only outgoing messages whose summary begins with the prefix are kept, in trace order, so
        // "200 " matches every 200 answer of any method.
        if (message.direction == core::SipDirection::out && message.summary.starts_with(summary))
            found.push_back(std::move(message));
    }
    return found;
}

}  // namespace kelvane::sip::testing
