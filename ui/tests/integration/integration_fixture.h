#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/paths.h"
#include "line_catcher.h"
#include "test_folder.h"

// Private XDG homes under a fresh folder: nothing a test does reaches the person's own configuration.
class PrivateDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        variables["HOME"] = (folder / "home").string();
        variables["XDG_CONFIG_HOME"] = (folder / "config").string();
        variables["XDG_DATA_HOME"] = (folder / "data").string();
        variables["XDG_CONFIG_DIRS"] = (folder / "etc-xdg").string();
        variables["XDG_DATA_DIRS"] = (folder / "share").string();
        kelvane::core::Logger::instance().setSink(lines);
    }
    void TearDown() override { kelvane::core::Logger::instance().setSink(nullptr); }

    kelvane::core::EnvironmentLookup environment() const {
        return [vars = variables](const char* name) -> std::optional<std::string> {
            auto found = vars.find(name);
            if (found == vars.end()) return std::nullopt;
            return found->second;
        };
    }
    // The variables as a prefix for a shell command, each value in single quotation marks.
    std::string shellEnvironment() const {
        std::string out = "env -i PATH=\"$PATH\"";
        for (const auto& [name, value] : variables) out += " " + name + "='" + value + "'";
        return out + " ";
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& line : lines->lines) texts.push_back(line.message);
        return texts;
    }

    TestFolder folder;
    std::map<std::string, std::string> variables;
    std::shared_ptr<kelvane::core::testing::LineCatcher> lines = std::make_shared<kelvane::core::testing::LineCatcher>();
};

// A path with a blank and every character the desktop-entry rules treat specially.
inline const std::string kOddName = "odd dir \" $ \\ % ` ' x";
