#include "baresip_far_end.h"

#include <fstream>

#include "kelvane/testkit/pulse_daemon.h"

namespace kelvane::sip::bench {

BaresipFarEnd::BaresipFarEnd() {
    dir_ = testkit::makeTempDir("kelvane-baresip");
    port_ = testkit::freePort();
    if (dir_.empty() || port_ == 0) {
        problem_ = "no directory or port for baresip";
        return;
    }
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
