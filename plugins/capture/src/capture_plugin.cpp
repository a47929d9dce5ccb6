#include "kelvane/plugins/capture/capture_plugin.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "kelvane/capture/applications/applications.h"
#include "kelvane/core/recording/recording_store.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/paths.h"
#include "kelvane/media/mp3_encoder.h"

namespace kelvane::plugins::capture {
namespace {

constexpr char kRecordings[] = "mediastorage.recordings";
constexpr char kController[] = "capture.controller";
constexpr container::Version kControllerVersion{1, 0, 0};

// The whole text of a regular file (a link to one counts); nothing for anything else or when it does not
// read. Opened without blocking and judged by what was opened, so a FIFO put there never holds us up.
std::optional<std::string> regularFileText(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct stat status {};
    std::optional<std::string> text;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        std::string read;
        char buffer[8192];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got > 0) {
                read.append(buffer, static_cast<std::size_t>(got));
            } else if (got == 0) {
                text = std::move(read);
                break;
            } else if (errno != EINTR) {
                break;
            }
        }
    }
    ::close(fd);
    return text;
}

// The person's own table of applications, when there is one that says anything.
void useTheTableIn(const std::filesystem::path& path) {
    const auto text = regularFileText(path);
    if (!text) return;
    auto applications = kelvane::capture::readApplications(*text);
    auto& logger = core::Logger::instance();
    if (applications.known.empty() && applications.never.empty()) {
        logger.log(core::LogLevel::warning, "capture",
                   "there is a table of applications in " + core::readablePath(path) +
                       " and nothing in it could be read; keeping the one this build ships");
        return;
    }
    logger.log(core::LogLevel::info, "capture",
               "using the table of applications in " + core::readablePath(path) + ": " +
                   std::to_string(applications.known.size()) + " named, " +
                   std::to_string(applications.never.size()) + " never a conversation");
    kelvane::capture::useApplications(std::move(applications));
}

std::unique_ptr<core::IAudioEncoder> openMp3(const std::filesystem::path& file, const core::EncoderSettings& settings) {
    auto encoder = std::make_unique<media::Mp3Encoder>();
    if (encoder->open(file, settings) != core::EncoderStatus::ok) return nullptr;
    return encoder;
}

}  // namespace

CapturePlugin::~CapturePlugin() {
    release();
}

bool CapturePlugin::initialize(container::PluginContext& context, std::string& why) {
    auto* store = context.find<core::IRecordingStore>(kRecordings, {});
    if (!store) {
        why = "the recordings library is not there";
        return false;
    }
    controller_.reset();
    systemCapture_ = kelvane::capture::makeSystemCapture();
    useTheTableIn(core::configDirectory() / "applications.txt");
    controller_ = std::make_unique<CaptureController>(systemCapture_.get(), openMp3, core::recordingsDirectory(), store,
                                                      nullptr);
    if (!context.offer<ICaptureControl>(kController, kControllerVersion, controller_.get())) {
        why = std::string("something else already offers ") + kController;
        return false;
    }
    return true;
}

void CapturePlugin::leaving() {
    release();
}

void CapturePlugin::release() {
    // The controller first: it ends a running recording on the devices of the capture.
    controller_.reset();
    systemCapture_.reset();
}

}  // namespace kelvane::plugins::capture
