#pragma once

// A fixture with a scratch folder for Debian's protoc, for an outside opinion of the codec's bytes.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace kelvane::http::testing {

class ProtocFolder : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::system("command -v protoc >/dev/null 2>&1") != 0) GTEST_SKIP() << "protoc is not installed";
        std::string pattern = (std::filesystem::temp_directory_path() / "kelvane-protoc-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }

    void writeFile(const std::string& name, const std::string& content) {
        std::ofstream(dir_ / name, std::ios::binary) << content;
    }
    std::string readFile(const std::string& name) {
        std::ifstream in(dir_ / name, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    // Runs a shell command inside the folder; its exit status.
    int run(const std::string& command) {
        return std::system(("cd '" + dir_.string() + "' && " + command).c_str());
    }

    std::filesystem::path dir_;
};

}  // namespace kelvane::http::testing
