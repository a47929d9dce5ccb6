#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/core/settings/config_model.h"
#include "kelvane/core/settings/config_store.h"
#include "kelvane/plugins/kelvane/engine_host.h"
#include "kelvane/testkit/pulse_daemon.h"
#include "kelvane/testkit/sip_peer.h"
#include "test_folder.h"

namespace kelvane::plugins::kelvane::testing {

// A temporary profile for one host: KELVANE_PROFILE points at it, no session bus answers (so
// passwords go to the sealed file), the environment names no log level or language, and the sound
// server is one nobody answers at. The host writes its log into `data`.
class HostFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A host over `config` and `data`, on the null sound device.
    std::unique_ptr<EngineHost> makeHost(std::optional<core::LogLevel> level = std::nullopt,
                                         core::ConfigDocument document = {}, std::string language = "en");
    // Declares the tables of every plugin in the database file of `folder`, as the storage plugin does.
    static void prepareDatabase(const std::filesystem::path& folder);
    // Writes the settings file of `config`.
    void writeSettings(const core::StoredConfiguration& settings) const;
    std::string log() const;
    std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder, const std::string& prefix) const;

    TestFolder folder_;
    std::filesystem::path config_;
    std::filesystem::path data_;
    std::unique_ptr<testkit::NoSoundServer> noSound_;
};

// "line-1", alice at 127.0.0.1 on the switch's port.
core::AccountConfig aliceAt(std::uint16_t port);


}  // namespace kelvane::plugins::kelvane::testing
