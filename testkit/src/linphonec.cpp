/*
 * Drives the linphonec console client as a SIP peer for tests. The constructor writes a profile
 * into a new temporary folder, with an account when a registration is given, plus a silent WAV
 * file. It then starts linphonec with that folder as HOME and points its sound at the file.
 * Commands go in on stdin. call() and registered() poll the accumulated output.txt for the
 * client's reports. Any setup failure is kept in problem_ rather than thrown.
 */
#include "kelvane/testkit/linphonec.h"

#include <fstream>
#include <thread>

#include "kelvane/testkit/pulse_daemon.h"

namespace kelvane::testkit {

// problem_ is set to a text at the first failure, and construction stops there without starting
// the client.
Linphonec::Linphonec(const std::optional<Registration>& registration) {
    dir_ = makeTempDir("kelvane-linphonec");
    const std::uint16_t sipPort = freePort();
    if (dir_.empty() || sipPort == 0) {
        problem_ = "no directory or port for linphonec";
        return;
    }
    std::filesystem::create_directories(dir_ / "home");
    // Our backend's stack runs the same way: no IPv6, no video, no echo canceller, no databases.
    // "ipv6_migration_done" keeps the stack from switching IPv6 back on at its first start.
    std::ofstream profile(dir_ / "linphonerc");
    // Only UDP SIP is on: the TCP and TLS ports are 0. The storage URIs set to null keep the
    // client from writing databases into the folder.
    profile << "[sip]\n"
            << "sip_port=" << sipPort << "\n"
            << "sip_tcp_port=0\nsip_tls_port=0\n"
            << "use_ipv6=0\nipv6_migration_done=1\n"
            // "status register" reports the default account only.
            << (registration ? "default_proxy=0\n" : "")
            << "[rtp]\naudio_rtp_port=-1\n"
            << "[video]\ncapture=0\ndisplay=0\n"
            << "automatically_initiate=0\nautomatically_accept=0\n"
            << "[sound]\nechocancellation=0\n"
            << "[storage]\nuri=null\ncall_logs_db_uri=null\nzrtp_secrets_db_uri=null\n";
    // The account is written as proxy_0 with its credentials in auth_info_0, matching
    // default_proxy=0 above. The registration lifetime comes from line.expirySeconds.
    if (registration) {
        const auto& line = registration->line;
        profile << "[proxy_0]\n"
                << "reg_proxy=<sip:" << line.domain << ":" << line.port << ";transport=udp>\n"
                << "reg_identity=sip:" << line.username << "@" << line.domain << "\n"
                << "reg_expires=" << line.expirySeconds.count() << "\n"
                << "reg_sendregister=1\n"
                << "[auth_info_0]\n"
                << "username=" << line.username << "\n"
                << "passwd=" << registration->password << "\n";
    }
    profile.close();
    // A tone at 0 Hz is silence.
    writeTone(dir_ / "silence.wav", 0, 120);
    // `env` sets HOME for linphonec alone, so it reads nothing from the user's home. The stream
    // settings give it a stdin socket and send its output to output.txt, which call() and
    // registered() read.
    process_ = std::make_unique<Peer>(std::vector<std::string>{"env", "HOME=" + (dir_ / "home").string(), "linphonec",
                                                               "-c", (dir_ / "linphonerc").string()},
                                      Peer::Streams{true, dir_ / "output.txt"});
    if (!process_->started()) {
        problem_ = "linphonec could not be started";
        return;
    }
    // The file sound card must be chosen before `play` names the file it sends as the microphone.
    if (!process_->say("soundcard use files") || !process_->say("play " + (dir_ / "silence.wav").string()))
        problem_ = "linphonec does not take commands: " + lastOutput();
}

Linphonec::~Linphonec() {
    finish();
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
}

// Checks the last 64 KiB of output every 50 ms. Success means the text "Media streams established"
// is there before `seconds` pass. Without a started client, it returns false at once.
bool Linphonec::call(const std::string& address, int seconds) {
    if (!process_ || !process_->say("call " + address)) return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (tailOf(dir_ / "output.txt", 1 << 16).find("Media streams established") != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// Asks for the status each round and waits 100 ms for the answer before looking. The leading
// newline means a line must begin with "registered", so "unregistered, …" never matches.
bool Linphonec::registered(int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (!process_ || !process_->say("status register")) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // "unregistered, …" and "registration in progress" while it is not.
        if (tailOf(dir_ / "output.txt", 1 << 16).find("\nregistered, identity=") != std::string::npos) return true;
    }
    return false;
}

// "terminate" ends any call and "quit" asks the client to exit. It waits up to 10 s, and the
// Peer's destructor, run by reset, signals the client if it is still there. Calling this twice is
// harmless because process_ is then empty.
void Linphonec::finish() {
    if (!process_) return;
    process_->say("terminate");
    process_->say("quit");
    process_->waitForExit(10);
    process_.reset();
}

std::string Linphonec::lastOutput() const {
    return tailOf(dir_ / "output.txt");
}

}  // namespace kelvane::testkit
