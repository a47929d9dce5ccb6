#include "kelvane/testkit/pulse_daemon.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

extern char** environ;

namespace kelvane::testkit {
namespace {

// Stdout and stderr go to /dev/null, and stdin is inherited. posix_spawn does no PATH search, so
// each caller passes a full path. On failure it returns -1.
pid_t spawn(std::vector<std::string> args, char** envp) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp) != 0) pid = -1;
    ::posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// SIGTERM, then a blocking wait with no time limit. A pid of 0 or less is skipped, so ended or
// never-started children are not signalled.
void stopChild(pid_t pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
}

std::vector<std::string> applicationProperties(const std::string& binary, const std::string& name) {
    return {"--client-name=" + name, "--property=application.process.binary=" + binary,
            "--property=application.name=" + name};
}

// Writes the low `bytes` bytes, least significant first: 0x12345678 with 4 bytes gives 78 56 34
// 12.
void putLe(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

// mkdtemp replaces the six X's in place and creates the folder. On failure the result is an empty
// path, which callers test for.
std::filesystem::path makeTempDir(const std::string& stem) {
    std::string pattern = (std::filesystem::temp_directory_path() / (stem + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

PulseDaemon::PulseDaemon(const std::vector<std::string>& modules) {
    dir_ = makeTempDir("kelvane-pulse");
    // Without the folder or the pulseaudio binary, nothing is started and ready_ keeps its initial
    // value.
    if (dir_.empty() || ::access("/usr/bin/pulseaudio", X_OK) != 0) return;
    const std::string socket = (dir_ / "native").string();
    // `-n` skips the default configuration. The daemon stays in the foreground, so pid_ is the
    // process stopChild ends, and it never exits when idle. The socket lives in the temporary
    // folder with anonymous access, so clients need no cookie.
    std::vector<std::string> args = {"/usr/bin/pulseaudio",
                                     "-n",
                                     "--daemonize=no",
                                     "--exit-idle-time=-1",
                                     "--use-pid-file=no",
                                     "--disable-shm=yes",
                                     "--log-target=stderr",
                                     "--load=module-native-protocol-unix socket=" + socket + " auth-anonymous=1"};
    for (const auto& module : modules) args.push_back("--load=" + module);
    // The daemon gets only this environment, so its home, runtime and configuration folders are
    // all the temporary folder.
    std::vector<std::string> env = {"HOME=" + dir_.string(), "XDG_RUNTIME_DIR=" + dir_.string(),
                                    "XDG_CONFIG_HOME=" + dir_.string(), "PATH=/usr/bin:/bin"};
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_ = spawn(args, envp.data());
    if (pid_ <= 0) return;
    ::setenv("PULSE_SERVER", ("unix:" + socket).c_str(), 1);
    // The daemon counts as ready once `pactl info` succeeds, tried every 20 ms for up to 5 s.
    ready_ = waitFor([this] { return pactl("info"); }, std::chrono::seconds(5));
}

PulseDaemon::~PulseDaemon() {
    ::unsetenv("PULSE_SERVER");
    stopChild(pid_);
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
}

// Stderr is discarded and stdout is collected whole. Success means pclose reports an exit status
// of 0.
bool PulseDaemon::pactl(const std::string& arguments, std::string* output) const {
    const std::string command = "pactl " + arguments + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return false;
    std::string text;
    char buffer[4096];
    while (const size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
    const int status = ::pclose(pipe);
    if (output != nullptr) *output = std::move(text);
    return status == 0;
}

NoSoundServer::NoSoundServer() {
    // Remembers whether the variable was set, and to what, so the destructor can restore the exact
    // prior state.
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

// The stream goes to `sink`. Each extra property gets the "--property=" prefix, and the WAV path
// comes last.
FakeApplication FakeApplication::plays(const std::string& sink, const std::filesystem::path& wav,
                                       const std::string& binary, const std::string& name,
                                       const std::vector<std::string>& properties) {
    std::vector<std::string> args = {"/usr/bin/paplay", "-d", sink};
    for (auto& p : applicationProperties(binary, name)) args.push_back(p);
    for (auto& p : properties) args.push_back("--property=" + p);
    args.push_back(wav.string());
    return FakeApplication(spawn(args, environ));
}

FakeApplication FakeApplication::holds(const std::string& source, const std::string& binary,
                                       const std::string& name) {
    std::vector<std::string> args = {"/usr/bin/parec", "-d", source, "--raw"};
    for (auto& p : applicationProperties(binary, name)) args.push_back(p);
    return FakeApplication(spawn(args, environ));
}

// The moved-from object gets pid -1, so only one of the two destructors stops the child.
FakeApplication::FakeApplication(FakeApplication&& other) noexcept : pid_(other.pid_) {
    other.pid_ = -1;
}

FakeApplication::~FakeApplication() {
    end();
}

void FakeApplication::end() {
    stopChild(pid_);
    pid_ = -1;
}

// Writes a 44-byte PCM header: format 1, one channel, 16000 Hz, 32000 bytes a second, 2 bytes a
// frame, 16 bits. Samples follow. For one second there are 16000 samples, the data size is 32000
// and the RIFF size field is 32036.
void writeTone(const std::filesystem::path& file, double hertz, double seconds) {
    constexpr std::uint32_t rate = 16000;
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write("RIFF", 4);
    putLe(out, 36 + samples * 2, 4);
    out.write("WAVEfmt ", 8);
    putLe(out, 16, 4);
    putLe(out, 1, 2);
    putLe(out, 1, 2);
    putLe(out, rate, 4);
    putLe(out, rate * 2, 4);
    putLe(out, 2, 2);
    putLe(out, 16, 2);
    out.write("data", 4);
    putLe(out, samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // An amplitude of 16384 is half of full scale.
        const double value = 16384.0 * std::sin(2.0 * M_PI * hertz * i / rate);
        // Casting through int16 then uint16 keeps the two's-complement bits of negative samples
        // for putLe.
        putLe(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(value))), 2);
    }
}

// At the deadline, `done` is asked once more, so a success that lands just then still counts. The
// polling interval is 20 ms.
bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds deadline) {
    const auto until = std::chrono::steady_clock::now() + deadline;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= until) return done();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace kelvane::testkit
