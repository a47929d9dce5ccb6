#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "kelvane/testkit/pulse_daemon.h"
#include "test_folder.h"

// A user of its own for one test, for this process and the programs it starts: home, runtime directory and
// the program's profile in a fresh folder; no session bus (no keyring, no portal), no sound server, and no
// log level or language from outside. Everything is put back when it goes.
class TemporaryProfile {
public:
    TemporaryProfile() {
        home_ = folder_ / "home";
        runtime_ = folder_ / "run";
        std::filesystem::create_directories(home_);
        std::filesystem::create_directories(runtime_);
        ::chmod(runtime_.c_str(), 0700);
        set("HOME", home_.string());
        set("XDG_RUNTIME_DIR", runtime_.string());
        set("KELVANE_PROFILE", (folder_ / "profile").string());
        set("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
        set("KELVANE_LOG_LEVEL", std::nullopt);
        set("KELVANE_LANG", std::nullopt);
        set("APPIMAGE", std::nullopt);
    }
    ~TemporaryProfile() {
        for (const auto& [name, value] : saved_) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }
    TemporaryProfile(const TemporaryProfile&) = delete;
    TemporaryProfile& operator=(const TemporaryProfile&) = delete;

    const std::filesystem::path& folder() const { return folder_.path(); }

private:
    void set(const std::string& name, const std::optional<std::string>& value) {
        if (!saved_.count(name)) {
            const char* old = std::getenv(name.c_str());
            saved_[name] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }

    TestFolder folder_;
    std::filesystem::path home_;
    std::filesystem::path runtime_;
    std::map<std::string, std::optional<std::string>> saved_;
    kelvane::testkit::NoSoundServer noSound_;
};

inline std::string textOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
