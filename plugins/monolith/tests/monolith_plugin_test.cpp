#include "kelvane/plugins/monolith/monolith_plugin.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "kelvane/container/host.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/plugins/monolith/log_through_the_core.h"

using namespace kelvane;
namespace fs = std::filesystem;

namespace {

// Offers what the real storage plugin would, so that the application has something to be started after.
class StandInStorage : public container::IPlugin {
public:
    explicit StandInStorage(std::vector<std::string>& started) : started_(started) {}
    // Records the plugin id at initialize, so the test can see which plugins the host actually
    // started.
    bool initialize(container::PluginContext& context, std::string&) override {
        started_.push_back(context.manifest.id);
        return context.offer("storage.access", {1, 0, 0}, &marker_);
    }

private:
    std::vector<std::string>& started_;
    // Gives the offer an address that stays valid for as long as the plugin object lives.
    int marker_ = 0;
};

container::Manifest storageManifest() {
    return container::Manifest{.id = "storage", .version = {1, 0, 0}, .name = "Storage", .required = true};
}

// A bus message type; publishing it makes the bus write a trace line naming this topic and
// version.
struct Tick {
    static constexpr std::string_view topic = "test.tick";
    static constexpr int version = 1;
};

// The process-wide logger writes into a file of this test's own while it lives.
class LogFile {
public:
    LogFile() {
        std::string pattern = (fs::temp_directory_path() / "kelvane-monolith-log-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, which is why the string's own buffer is passed.
        if (::mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
        file_ = dir_ / "kelvane.log";
        // The previous level is kept so the destructor can restore it; trace is set so the bus's
        // trace lines reach the file.
        previous_ = core::Logger::instance().level();
        core::Logger::instance().setSink(std::make_shared<core::FileLogSink>(file_));
        core::Logger::instance().setLevel(core::LogLevel::trace);
    }
    ~LogFile() {
        // The sink is detached and the level restored before the directory goes, so later tests
        // log as they did before.
        core::Logger::instance().setSink(nullptr);
        core::Logger::instance().setLevel(previous_);
        fs::remove_all(dir_);
    }

    // Each line without its time stamp: "<level> <source>: <message>".
    std::vector<std::string> lines() const {
        std::ifstream in(file_);
        std::vector<std::string> out;
        // Everything up to the first space is dropped; a line with no space keeps all its text,
        // because npos plus one wraps to zero.
        for (std::string line; std::getline(in, line);) out.push_back(line.substr(line.find(' ') + 1));
        return out;
    }

private:
    fs::path dir_;
    fs::path file_;
    core::LogLevel previous_ = core::LogLevel::info;
};

}  // namespace

TEST(MonolithManifest, DescribesTheApplicationAtTheProgramVersion) {
    const container::Manifest manifest = plugins::monolith::monolithManifest();
    EXPECT_EQ(manifest.id, "application");
    // The expected 1.1.7 is the version core::versionString reports for this build.
    EXPECT_EQ(manifest.version, (container::Version{1, 1, 7}));
    EXPECT_EQ(manifest.name, "Application");
    EXPECT_EQ(manifest.summary, "Everything this product does, before it was cut into plugins");
    ASSERT_EQ(manifest.requires_.size(), 1u);
    EXPECT_EQ(manifest.requires_[0].id, "storage");
    // A dependency given only an id has an unbounded version range.
    EXPECT_TRUE(manifest.requires_[0].range.unbounded());
    EXPECT_TRUE(manifest.suggests.empty());
    EXPECT_TRUE(manifest.required);
    EXPECT_TRUE(manifest.ui);

    // A two-part version is padded to three parts; text that does not parse falls back to 0.0.0
    // instead of failing.
    EXPECT_EQ(plugins::monolith::monolithManifest("2.0").version, (container::Version{2, 0, 0}));
    EXPECT_EQ(plugins::monolith::monolithManifest("1.1.7-beta").version, container::Version{});
    EXPECT_EQ(plugins::monolith::monolithManifest("").version, container::Version{});
}

TEST(MonolithPlugin, StartsAfterTheStoragePluginInARealHost) {
    LogFile log;
    std::vector<std::string> started;
    StandInStorage storage(started);
    plugins::monolith::MonolithPlugin application;
    {
        // The host logs through the core, so its lines land in LogFile's file.
        container::Host host(plugins::monolith::logThroughTheCore());
        // Added first, as the main program adds it after the libraries; the order comes from "requires".
        ASSERT_EQ(host.add(plugins::monolith::monolithManifest(), &application), container::AddProblem::none);
        ASSERT_EQ(host.add(storageManifest(), &storage), container::AddProblem::none);

        const auto report = host.start();
        EXPECT_TRUE(report.clean());
        EXPECT_EQ(report.ready, 2u);
        EXPECT_EQ(started, std::vector<std::string>{"storage"});
        EXPECT_EQ(host.describe(),
                  (std::vector<std::string>{"storage 1.0.0 — ready", "application 1.1.7 — ready"}));
        // No one subscribes, so the trace line reports zero subscribers.
        host.bus().publish(Tick{}, "application");
        // The host ends inside the block, before the log is read; the plugins, declared outside
        // it, outlive it.
        host.leave();
    }
    // The container's lines reach the core's log under the container's own source names.
    const auto lines = log.lines();
    EXPECT_EQ(lines, (std::vector<std::string>{"info container: storage 1.0.0 — ready",
                                               "info container: application 1.1.7 — ready",
                                               "trace bus: test.tick v1 from application to 0 subscriber(s), #1"}));
}

TEST(MonolithPlugin, IsBlockedWithoutAStoragePlugin) {
    plugins::monolith::MonolithPlugin application;
    // A null log function, since this test reads no log.
    container::Host host(nullptr);
    host.add(plugins::monolith::monolithManifest(), &application);
    // The unmet storage requirement leaves the one added plugin blocked.
    EXPECT_EQ(host.start().blocked, 1u);
}

TEST(LogThroughTheCore, WritesEachSeverityAtItsCoreLevel) {
    LogFile log;
    const container::LogFunction write = plugins::monolith::logThroughTheCore();
    write(container::Severity::error, "plugins", "capture: it would not make an instance");
    write(container::Severity::warning, "container", "a warning");
    write(container::Severity::info, "container", "an info line");
    write(container::Severity::trace, "bus", "a trace line");
    // Seven names no severity and must come out at info level.
    write(static_cast<container::Severity>(7), "container", "an unknown severity");
    write(container::Severity::info, "container", "password=hunter2");  // the logger's masking applies
    // Each line carries the core level word its severity was mapped to, followed by the source and
    // the message.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "error plugins: capture: it would not make an instance",
                               "warning container: a warning",
                               "info container: an info line",
                               "trace bus: a trace line",
                               "info container: an unknown severity",
                               "info container: password=<redacted>",
                           }));
}
