/*
 * Runs baresip as an auto-answering SIP peer on the loopback address for benchmarks. The
 * constructor picks a port whose successor is also free, writes a config and an accounts file into
 * a fresh temporary directory, and starts baresip on that directory. It then waits for baresip to
 * listen and records any failed step in problem_. The destructor stops the process before deleting
 * the directory, and lastOutput reads the tail of the captured output file for failure reports.
 */
#include "baresip_far_end.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>

#include "kelvane/testkit/pulse_daemon.h"

namespace kelvane::sip::bench {
namespace {

// Probes the port by binding a loopback TCP socket and closing it at once. A socket that cannot be
// created counts as taken. Another process may still take the port before baresip binds it.
bool tcpPortFree(std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    const bool free = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) ::close(fd);
    return free;
}

// baresip listens on the port for UDP and TCP and on the next one for TLS, and gives up when either is
// taken.
std::uint16_t freePortAndNext() {
    for (int attempt = 0; attempt < 20; ++attempt) {
        const std::uint16_t port = testkit::freePort();
        // The check port < 65535 keeps port + 1 from wrapping to 0. After 20 failed tries the
        // caller gets 0, which the constructor reports as a problem.
        if (port != 0 && port < 65535 && tcpPortFree(static_cast<std::uint16_t>(port + 1))) return port;
    }
    return 0;
}

}  // namespace

BaresipFarEnd::BaresipFarEnd() {
    dir_ = testkit::makeTempDir("kelvane-baresip");
    port_ = freePortAndNext();
    if (dir_.empty() || port_ == 0) {
        problem_ = "no directory or port for baresip";
        return;
    }
    // The temporary ofstream is closed, and the file flushed, at the end of this statement, before
    // baresip is started below.
    std::ofstream(dir_ / "config") << "poll_method epoll\n"
                                   << "sip_listen 127.0.0.1:" << port_ << "\n"
                                   << "call_max_calls 4\n"
                                   << "audio_source ausine,440\n"
                                   << "module_path /usr/lib/baresip/modules\n"
                                   << "module opus.so\n"
                                   << "module ausine.so\n"
                                   << "module_tmp account.so\n"
                                   << "module_app menu.so\n"
                                   // The value baresip writes into a new configuration.
                                   << "opus_bitrate 28000\n";
    std::ofstream(dir_ / "accounts") << "<sip:bench@127.0.0.1>;regint=0;answermode=auto\n";
    process_ = std::make_unique<testkit::Peer>(std::vector<std::string>{"baresip", "-f", dir_.string()},
                                               testkit::Peer::Streams{false, dir_ / "output.txt"});
    if (!process_->started())
        problem_ = "baresip could not be started";
    else if (!testkit::waitForListener("-lun", port_))
        problem_ = "baresip does not listen on 127.0.0.1:" + std::to_string(port_) + ": " + lastOutput();
}

BaresipFarEnd::~BaresipFarEnd() {
    // The process is reset first, so that baresip has stopped before remove_all deletes its
    // directory.
    process_.reset();
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
}

std::string BaresipFarEnd::address() const {
    return "sip:bench@127.0.0.1:" + std::to_string(port_);
}

std::string BaresipFarEnd::lastOutput() const {
    return testkit::tailOf(dir_ / "output.txt");
}

}  // namespace kelvane::sip::bench
