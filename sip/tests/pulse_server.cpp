#include "pulse_server.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

extern char** environ;

namespace kelvane::sip::testing {

std::filesystem::path makeTempDir(const std::string& stem) {
    std::string pattern = (std::filesystem::temp_directory_path() / (stem + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

PulseServer::PulseServer() {
    dir_ = makeTempDir("kelvane-pulse");
    if (dir_.empty() || ::access("/usr/bin/pulseaudio", X_OK) != 0) return;
    const std::string socket = (dir_ / "native").string();
    std::vector<std::string> args = {
        "/usr/bin/pulseaudio",
        "-n",
        "--daemonize=no",
        "--exit-idle-time=-1",
        "--use-pid-file=no",
        "--disable-shm=yes",
        "--log-target=stderr",
        "--log-level=0",
        "--load=module-native-protocol-unix socket=" + socket + " auth-anonymous=1",
        "--load=module-null-sink sink_name=kelvane_speakers sink_properties=device.description=Test_Speakers",
        "--load=module-null-source source_name=kelvane_mic description=Test_Microphone"};
    std::vector<std::string> env = {"HOME=" + dir_.string(), "XDG_RUNTIME_DIR=" + dir_.string(),
                                    "XDG_CONFIG_HOME=" + dir_.string(), "PATH=/usr/bin:/bin"};
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    if (::posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) {
        pid_ = -1;
        return;
    }
    ::setenv("PULSE_SERVER", ("unix:" + socket).c_str(), 1);
    for (int i = 0; i < 100 && !ready_; ++i) {
        ready_ = pactl("info");
        if (!ready_) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

PulseServer::~PulseServer() {
    ::unsetenv("PULSE_SERVER");
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
}

bool PulseServer::pactl(const std::string& arguments) const {
    const std::string command = "pactl " + arguments + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

NoSoundServer::NoSoundServer() {
    if (const char* old = std::getenv("PULSE_SERVER")) {
        old_ = old;
        had_ = true;
    }
    ::setenv("PULSE_SERVER", "unix:/nonexistent/kelvane/pulse", 1);
}

NoSoundServer::~NoSoundServer() {
    if (had_) {
        ::setenv("PULSE_SERVER", old_.c_str(), 1);
    } else {
        ::unsetenv("PULSE_SERVER");
    }
}

}  // namespace kelvane::sip::testing
