#include "kelvane/sip/backend/linphone_stack.h"

#include <linphone/core.h>
#include <linphone/factory.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <sstream>

#include "backend/linphone_stack_core.h"
#include "backend/stack_callback.h"
#include "guard/port_guard.h"
#include "kelvane/core/runtime/event_loop.h"
#include "kelvane/core/runtime/files.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/sip/backend/loop_poster.h"
#include "kelvane/sip/backend/stack_log.h"
#include "registration/tls_verdict.h"
#include "trace/text_utf8.h"

namespace kelvane::sip {
namespace {

constexpr std::string_view kLinphoneStackSource = "sip";
// The stack is iterated every 20 ms while it has something to do: a call, or anything it logged within
// the last second (every message in or out, retransmissions included, each step of a connection or a
// name being resolved). A quiet stack rests 250 ms between iterations: every wake-up costs, and an idle
// telephone should cost next to nothing. The rest delays only reading a message that breaks the
// silence, and stays under half of SIP's first retransmission interval (T1, 500 ms), so a request
// arriving meanwhile is answered before its sender repeats it. Whatever we ask of a resting stack
// makes it log a line, which ends the rest at once (StackLogWriter::setWake).
constexpr auto kIteratePeriod = std::chrono::milliseconds(20);
constexpr auto kQuietIteratePeriod = std::chrono::milliseconds(250);
constexpr auto kBusyFor = std::chrono::seconds(1);
constexpr const char* kSystemAuthorities = "/etc/ssl/certs/ca-certificates.crt";

void logInfo(const std::string& message) {
    core::Logger::instance().log(core::LogLevel::info, kLinphoneStackSource, message);
}
void linphoneStackLogWarning(const std::string& message) {
    core::Logger::instance().log(core::LogLevel::warning, kLinphoneStackSource, message);
}

std::optional<std::string> readWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Ports {
    int udp = 0;
    int tcp = 0;
    int tls = 0;
};

Ports portsInUse(LinphoneCore* core) {
    LinphoneTransports* used = linphone_core_get_transports_used(core);
    Ports ports{linphone_transports_get_udp_port(used), linphone_transports_get_tcp_port(used),
                linphone_transports_get_tls_port(used)};
    linphone_transports_unref(used);
    return ports;
}

void askForPorts(LinphoneCore* core, int udp, int tcp, int tls) {
    LinphoneTransports* wanted = linphone_factory_create_transports(linphone_factory_get());
    linphone_transports_set_udp_port(wanted, udp);
    linphone_transports_set_tcp_port(wanted, tcp);
    linphone_transports_set_tls_port(wanted, tls);
    linphone_transports_set_dtls_port(wanted, 0);
    linphone_core_set_transports(core, wanted);
    linphone_transports_unref(wanted);
}

// The engine decides about tones, video, echo, transfers and storage; the stack does none of it.
void switchOffStackBehaviour(LinphoneCore* core, const LinphoneOptions& options) {
    linphone_core_set_ring(core, nullptr);
    linphone_core_set_ringback(core, nullptr);
    linphone_core_set_remote_ringback_tone(core, nullptr);
    for (int reason = LinphoneReasonNone; reason <= LinphoneReasonTransferred; ++reason) {
        linphone_core_set_call_error_tone(core, static_cast<LinphoneReason>(reason), nullptr);
    }
    linphone_core_set_play_file(core, nullptr);
    linphone_core_enable_video_capture(core, FALSE);
    linphone_core_enable_video_display(core, FALSE);
    LinphoneVideoActivationPolicy* video =
        linphone_factory_create_video_activation_policy(linphone_factory_get());
    linphone_video_activation_policy_set_automatically_initiate(video, FALSE);
    linphone_video_activation_policy_set_automatically_accept(video, FALSE);
    linphone_core_set_video_activation_policy(core, video);
    linphone_video_activation_policy_unref(video);
    linphone_core_enable_echo_cancellation(core, FALSE);
    linphone_core_enable_echo_limiter(core, FALSE);
    linphone_core_set_media_resource_mode(core, LinphoneSharedMediaResources);
    linphone_core_enable_ipv6(core, FALSE);
    // No messaging here: the stack's chat would reach for the storage it was given none of.
    linphone_core_disable_chat(core, LinphoneReasonNotImplemented);
    // The stack has no voice-activity switch of its own; comfort noise is its silence suppression.
    if (options.noVad) linphone_core_enable_generic_comfort_noise(core, FALSE);
    // Until the backend's own sound cards are in, the stack never opens hardware.
    linphone_core_set_use_files(core, TRUE);
}

std::string describeDevice(const std::vector<core::AudioDeviceInfo>& devices, const std::string& wanted,
                           core::DeviceRole role) {
    auto position = positionOfDefault(devices, wanted, role);
    if (!position) {
        for (std::size_t i = 0; i < devices.size(); ++i) {
            if (role == core::DeviceRole::capture ? devices[i].canCapture() : devices[i].canPlay()) {
                position = i;
                break;
            }
        }
    }
    if (!position) return "none";
    const auto& device = devices[*position];
    return "'" + asText(device.name) + "' (" + device.driver + ")";
}

}  // namespace

struct LinphoneStack::State {
    State(core::EventLoop& loop, LinphoneOptions options, std::filesystem::path files, SoundReader reader)
        : options(std::move(options)), files(std::move(files)), readSound(std::move(reader)), poster(loop) {}

    StackStart start();
    void stop();
    void iterate(std::uint64_t run);
    void iterateSoon(std::uint64_t run);
    void wakeUp(std::uint64_t run);
    bool busyAfterIterating();  // with the core lock held
    std::string openTransports();  // empty, or why the stack cannot run
    void openTls();
    void chooseSound();
    void dropCore();

    const LinphoneOptions options;
    const std::filesystem::path files;
    const SoundReader readSound;
    const std::shared_ptr<StackLogWriter> logWriter = std::make_shared<StackLogWriter>();
    std::function<void()> afterStart;
    std::function<void()> beforeStop;

    // Held while the core is made, iterated and destroyed: start and stop may run on a thread other
    // than the loop's. Taken inside the poster's lock by an iteration, so the poster is never asked
    // for anything while it is held.
    std::mutex coreLock;
    LinphoneCore* core = nullptr;
    std::uint64_t run = 0;  // counts starts; an iteration of an earlier run does nothing
    std::atomic<std::uint64_t> iterateTimer{0};
    std::atomic<bool> busy{true};
    std::uint64_t linesSeen = 0;  // the iteration's own, as the busy time below
    std::chrono::steady_clock::time_point lastBusy{};

    PortGuard portGuard;  // with the core lock held, like the core

    std::atomic<bool> running{false};
    std::atomic<std::uint16_t> udpPort{0};
    std::atomic<std::uint16_t> tcpPort{0};
    std::atomic<bool> tls{false};
    std::atomic<bool> nullSound{false};
    bool logInstalled = false;  // touched by start and stop only

    LoopPoster poster;  // last: its queued iterations die before the rest
};

StackStart LinphoneStack::State::start() {
    if (running) return {true, {}};
    installStackLog(logWriter, options.logLevel);
    logInstalled = true;
    std::unique_lock<std::mutex> guard(coreLock);
    const auto fail = [&](const std::string& why) {
        dropCore();
        installStackLog(nullptr, options.logLevel);
        logInstalled = false;
        return StackStart{false, "failed to start the SIP stack: " + why};
    };

    if (!core::makeOwnerOnlyDirectories(files).ok) {
        linphoneStackLogWarning("could not make the stack's own directory " + files.string() +
                   "; it keeps no files anyway");
    }
    LinphoneFactory* factory = linphone_factory_get();
    linphone_factory_set_data_dir(factory, files.c_str());
    linphone_factory_set_config_dir(factory, files.c_str());
    linphone_factory_set_download_dir(factory, files.c_str());
    // No mediastreamer plugins: the one Debian ships draws video with Qt 5, and loading it into the Qt 6
    // window program ends that program. A phone without video needs none of them.
    linphone_factory_set_msplugins_dir(factory, files.c_str());

    // A configuration of our own in memory: no config file, no databases.
    LinphoneConfig* config = linphone_factory_create_config_from_string(factory, "");
    linphone_config_set_string(config, "storage", "uri", "null");
    linphone_config_set_string(config, "storage", "call_logs_db_uri", "null");
    linphone_config_set_string(config, "storage", "zrtp_secrets_db_uri", "null");
    // Without a database the stack would keep every past call's log in memory for as long as it runs;
    // the history is ours, so it keeps none.
    linphone_config_set_int(config, "misc", "history_max_size", 0);
    linphone_config_set_int(config, "sip", "auto_answer_replacing_calls", 0);
    // Credentials carry a realm of our own (see the accounts); a hash made with it would be wrong.
    linphone_config_set_int(config, "sip", "store_ha1_passwd", 0);
    core = linphone_factory_create_core_with_config_3(factory, config, nullptr);
    linphone_config_unref(config);
    if (core == nullptr) return fail("the stack would not create its core");
    linphone_core_set_user_certificates_path(core, files.c_str());
    switchOffStackBehaviour(core, options);

    askForPorts(core, options.port == 0 ? LC_SIP_TRANSPORT_RANDOM : options.port, 0, 0);
    if (linphone_core_start(core) != 0) return fail("the stack's core would not start");
    if (const auto why = openTransports(); !why.empty()) return fail(why);
    openTls();
    if (const auto why = portGuard.attach(udpPort, tcpPort); !why.empty())
        return fail("could not guard the SIP port: " + why);
    chooseSound();

    running = true;
    const auto thisRun = ++run;
    busy = true;
    lastBusy = std::chrono::steady_clock::now();
    // On the logging thread: only posts, and a stop clears it before this state goes.
    logWriter->setWake([this, thisRun] { poster.post([this, thisRun] { wakeUp(thisRun); }); });
    if (afterStart) afterStart();
    guard.unlock();
    iterateSoon(thisRun);
    return {true, {}};
}

std::string LinphoneStack::State::openTransports() {
    const int udp = portsInUse(core).udp;
    if (udp <= 0) return "could not bind UDP to port " + std::to_string(options.port);
    // TCP first tries the port UDP got, so one number reaches us either way.
    askForPorts(core, udp, udp, 0);
    int tcp = portsInUse(core).tcp;
    if (tcp != udp) {
        linphoneStackLogWarning("could not bind TCP to the same port as UDP (" + std::to_string(udp) +
                   "): the port is taken; taking any free port instead");
        askForPorts(core, udp, options.port == 0 ? LC_SIP_TRANSPORT_RANDOM : options.port, 0);
        tcp = portsInUse(core).tcp;
        if (tcp <= 0) return "could not bind TCP to port " + std::to_string(options.port);
    }
    if (portsInUse(core).udp != udp) return "UDP lost port " + std::to_string(udp) + " while TCP was opened";
    udpPort = static_cast<std::uint16_t>(udp);
    tcpPort = static_cast<std::uint16_t>(tcp);
    return {};
}

// Outgoing TLS only: without a certificate of our own a listening TLS port would serve nobody.
void LinphoneStack::State::openTls() {
    std::string authorities = readWhole(kSystemAuthorities).value_or(std::string());
    bool extraRead = false;
    if (!options.certificateAuthorityFile.empty()) {
        if (const auto extra = readWhole(options.certificateAuthorityFile)) {
            authorities += "\n" + *extra;
            extraRead = true;
        }
    }
    const std::string trust = trustSentence(options.certificateAuthorityFile, extraRead);
    if (!authorities.empty()) linphone_core_set_root_ca_data(core, authorities.c_str());
    linphone_core_verify_server_certificates(core, TRUE);
    linphone_core_verify_server_cn(core, TRUE);
    askForPorts(core, udpPort, tcpPort, LC_SIP_TRANSPORT_DONTBIND);
    tls = portsInUse(core).tls != 0;
    if (tls) {
        logInfo("TLS through " + std::string(tlsImplementation()) + ", " + trust);
    } else {
        linphoneStackLogWarning("TLS is not available in this build: the stack opened no TLS transport");
    }
}

void LinphoneStack::State::chooseSound() {
    if (options.nullSoundDevice) {
        nullSound = true;
        logInfo("audio: null device (no hardware in use)");
        return;
    }
    const MachineSound machine = readSound ? readSound() : readMachineSound();
    if (machine.devices.empty()) {
        nullSound = true;
        linphoneStackLogWarning(
            "audio: this machine has no sound device; the null device is in use and calls will be silent");
        return;
    }
    nullSound = false;
    logInfo("audio: capture " +
            describeDevice(machine.devices, machine.defaultCapture, core::DeviceRole::capture) +
            ", playback " +
            describeDevice(machine.devices, machine.defaultPlayback, core::DeviceRole::playback));
}

void LinphoneStack::State::iterate(std::uint64_t thisRun) {
    {
        std::lock_guard<std::mutex> guard(coreLock);
        if (core == nullptr || !running || run != thisRun) return;
        logWriter->rest(false);  // what it logs while iterating is counted below
        // What the stack throws from inside is logged; the next iteration comes all the same.
        shielded("an iteration of the SIP stack", [this] {
            if (portGuard.beforeIterate()) linphone_core_iterate(core);
            portGuard.afterIterate();
        });
        busy = busyAfterIterating();
    }
    iterateSoon(thisRun);
}

void LinphoneStack::State::iterateSoon(std::uint64_t thisRun) {
    logWriter->rest(!busy);
    iterateTimer = poster.postAfter(busy ? kIteratePeriod : kQuietIteratePeriod,
                                    [this, thisRun] { iterate(thisRun); });
}

// The stack said something while resting: the rest ends now. On the loop's thread, as iterations are.
void LinphoneStack::State::wakeUp(std::uint64_t thisRun) {
    std::uint64_t resting = 0;
    {
        std::lock_guard<std::mutex> guard(coreLock);
        if (core == nullptr || !running || run != thisRun) return;
        resting = iterateTimer.exchange(0);
    }
    poster.cancel(resting);
    iterate(thisRun);
}

bool LinphoneStack::State::busyAfterIterating() {
    const auto now = std::chrono::steady_clock::now();
    const std::uint64_t lines = stackLinesLogged();
    if (lines != linesSeen || linphone_core_get_calls_nb(core) > 0) {
        linesSeen = lines;
        lastBusy = now;
    }
    return now - lastBusy < kBusyFor;
}

void LinphoneStack::State::dropCore() {
    if (core != nullptr) {
        if (linphone_core_get_global_state(core) == LinphoneGlobalOn) linphone_core_stop(core);
        linphone_core_unref(core);  // joins the stack's own threads
        core = nullptr;
    }
    portGuard.detach();
    running = false;
    udpPort = 0;
    tcpPort = 0;
    tls = false;
}

void LinphoneStack::State::stop() {
    logWriter->flush();
    {
        std::lock_guard<std::mutex> guard(coreLock);
        running = false;  // an iteration already on its way finds nothing to do
    }
    poster.cancel(iterateTimer.exchange(0));
    {
        std::lock_guard<std::mutex> guard(coreLock);
        if (core != nullptr && beforeStop) beforeStop();
        dropCore();
    }
    logWriter->setWake(nullptr);
    logWriter->rest(false);
    if (logInstalled) installStackLog(nullptr, options.logLevel);
    logInstalled = false;
}

LinphoneStack::LinphoneStack(core::EventLoop& loop, LinphoneOptions options, std::filesystem::path stackFiles,
                             SoundReader readSound)
    : state_(std::make_unique<State>(loop, std::move(options), std::move(stackFiles), std::move(readSound))) {
}

LinphoneStack::~LinphoneStack() {
    state_->stop();
}

StackStart LinphoneStack::start() {
    return state_->start();
}
void LinphoneStack::stop() {
    state_->stop();
}

void LinphoneStack::setLifecycleHooks(std::function<void()> afterStart, std::function<void()> beforeStop) {
    std::lock_guard<std::mutex> guard(state_->coreLock);
    state_->afterStart = std::move(afterStart);
    state_->beforeStop = std::move(beforeStop);
}

bool LinphoneStack::running() const {
    return state_->running;
}
std::uint16_t LinphoneStack::boundPort() const {
    return state_->udpPort;
}
std::uint16_t LinphoneStack::tcpPort() const {
    return state_->tcpPort;
}
bool LinphoneStack::tlsAvailable() const {
    return state_->tls;
}
bool LinphoneStack::nullSoundDevice() const {
    return state_->nullSound;
}
bool LinphoneStack::busy() const {
    return state_->busy;
}
const LinphoneOptions& LinphoneStack::options() const {
    return state_->options;
}

LinphoneCore* StackCoreAccess::core(const LinphoneStack& stack) {
    return stack.state_->core;
}

}  // namespace kelvane::sip
