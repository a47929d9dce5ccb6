#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "fake_recording_store.h"
#include "kelvane/core/recording/recording_library.h"
#include "kelvane/core/runtime/logging.h"
#include "line_catcher.h"
#include "test_folder.h"

namespace kelvane::core::testing {

// A sound file as the fake prober reads it: "audio <ms> <rate> <channels>"; anything else holds no audio.
inline void writeSound(const std::filesystem::path& file, std::uint64_t ms, std::uint32_t rate = 8000,
                       std::uint32_t channels = 2) {
    std::filesystem::create_directories(file.parent_path());
    writeText(file,
              "audio " + std::to_string(ms) + " " + std::to_string(rate) + " " + std::to_string(channels));
}

inline RecordingStem stemAt(const std::string& id, const std::string& path) {
    RecordingStem stem;
    stem.id = id;
    stem.file_path = path;
    return stem;
}

inline RecordingLibrary::FileFacts probeFake(const std::filesystem::path& file) {
    std::istringstream in(readText(file));
    std::string word;
    RecordingLibrary::FileFacts facts;
    if (in >> word && word == "audio" && in >> facts.durationMs >> facts.sampleRate >> facts.channels)
        facts.readable = true;
    return facts;
}

// A library over a fake store in a fresh folder, with the logger's lines caught.
class LibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Logger::instance().setLevel(LogLevel::info);
        Logger::instance().setSink(log);
        RetentionPolicy policy;
        policy.freeSpaceFloorMegabytes = 0;
        library.setPolicy(policy);
        library.setProber([this](const std::filesystem::path& file) {
            probed.push_back(file);
            return probeFake(file);
        });
    }
    void TearDown() override { Logger::instance().setSink(nullptr); }

    // A stored recording with its file on the disk when `ms` is above 0.
    Recording& stored(const std::string& id, const std::string& path, std::uint64_t ms = 1000) {
        Recording r;
        r.id = id;
        r.file_path = path;
        if (ms > 0 && !path.empty()) writeSound(directory / path, ms);
        return store.rows[id] = r;
    }

    TestFolder folder;
    std::filesystem::path directory = folder / "recordings";
    FakeRecordingStore store;
    RecordingLibrary library{&store, directory};
    std::shared_ptr<LineCatcher> log = std::make_shared<LineCatcher>();
    std::vector<std::filesystem::path> probed;
};

}  // namespace kelvane::core::testing
