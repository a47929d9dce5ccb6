/*
 * Test helpers for the SQLite store: a temporary directory deleted with its contents, whole-file
 * reading, fixture lookup, and raw SQL and sqlite3-shell access that go around the store. They
 * also declare every collection and capture log records. Fixture paths resolve against
 * KELVANE_SOURCE_DIR, or the working directory when it is unset. LogCapture::install points the
 * process logger at a fresh capture at info level, and a LogRemover's destructor clears that sink
 * again.
 */
#pragma once

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "kelvane/core/runtime/logging.h"
#include "kelvane/storage/engine/collections.h"
#include "kelvane/storage/engine/sqlite_store.h"

namespace kelvane::storage::testing {

// A fresh directory under the system's temporary directory, removed with everything in it.
class TempDir {
public:
    TempDir() {
        // mkdtemp replaces the six X's in place, so on success `pattern` holds the created
        // directory's name; on failure path_ stays empty.
        std::string pattern = (std::filesystem::temp_directory_path() / "kelvane-storage-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TempDir() {
        // The error_code overload keeps the destructor from throwing; a failed removal is ignored.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path file(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads every byte unchanged; a file that cannot be opened yields an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::filesystem::path fixture(const std::string& name) {
    const char* source = std::getenv("KELVANE_SOURCE_DIR");
    // For example, with the variable unset, fixture("a.db") gives ./storage/tests/fixtures/a.db.
    return std::filesystem::path(source != nullptr ? source : ".") / "storage" / "tests" / "fixtures" / name;
}

// Runs SQL on its own connection, as an older build or another program would; returns SQLite's code.
inline int runSql(const std::filesystem::path& database, const std::string& sql) {
    sqlite3* connection = nullptr;
    int code = sqlite3_open(database.c_str(), &connection);
    // The statement runs only when the open succeeded, so the result is the open's code or else
    // the exec's.
    if (code == SQLITE_OK) code = sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr);
    // Closed even after a failed open, since sqlite3_open can hand back a handle on failure and
    // closing a null one does nothing.
    sqlite3_close(connection);
    return code;
}

// What Debian's sqlite3 shell prints for the commands on its standard input.
inline std::string shell(const std::filesystem::path& database, const std::string& commands) {
    const auto script = database.parent_path() / "shell-input.sql";
    // The commands reach the shell through a file redirected to its standard input, which is
    // deleted once the output is read.
    std::ofstream(script) << commands << "\n";
    // Error messages are merged into the returned text through 2>&1; both paths are single-quoted
    // for the shell.
    const std::string command = "sqlite3 -batch '" + database.string() + "' < '" + script.string() + "' 2>&1";
    std::string output;
    // When popen fails, the result is an empty string.
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t got = 0;
        while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
        pclose(pipe);
    }
    std::filesystem::remove(script);
    return output;
}

// Every plugin's tables, as a full start of the program declares them.
inline core::StoreStatus declareEveryCollection(SqliteStore& store) {
    // Stops at the first collection whose declaration is not ok and returns that status, leaving
    // later collections undeclared.
    for (const auto& c : allCollections())
        if (const auto declared =
                store.declareCollections(std::string(c.owner), c.version, std::string(c.ddl));
            declared != core::StoreStatus::ok)
            return declared;
    return core::StoreStatus::ok;
}

inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    // getline drops each newline and adds no empty entry after a final one: "a\nb\n" gives {"a",
    // "b"}.
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

// Holds the process logger's lines while it lives.
class LogCapture : public core::ILogSink {
public:
    struct Line {
        core::LogLevel level;
        std::string source;
        std::string message;
        std::vector<std::pair<std::string, std::string>> attributes;
    };

    static std::shared_ptr<LogCapture> install() {
        auto capture = std::make_shared<LogCapture>();
        // Info level lets info records reach the capture.
        core::Logger::instance().setLevel(core::LogLevel::info);
        core::Logger::instance().setSink(capture);
        return capture;
    }
    ~LogCapture() override = default;

    void write(const core::LogRecord& record) override {
        // The same mutex guards lines(), so reads and writes from different threads do not
        // interleave.
        std::lock_guard lock(mutex_);
        Line line{record.level, std::string(record.source), std::string(record.message), {}};
        for (const auto& a : record.attributes) line.attributes.emplace_back(a.key, a.value);
        lines_.push_back(std::move(line));
    }
    std::vector<Line> lines() {
        std::lock_guard lock(mutex_);
        // Returns a copy, so callers can inspect it while logging goes on.
        return lines_;
    }

private:
    std::mutex mutex_;
    std::vector<Line> lines_;
};

struct LogRemover {
    // Detaches any sink, so the logger stops writing into a capture after the test ends.
    ~LogRemover() { core::Logger::instance().setSink(nullptr); }
};

}  // namespace kelvane::storage::testing
