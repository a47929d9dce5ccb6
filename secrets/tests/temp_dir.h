/*
 * Test helpers around a scratch directory. TempDir creates a uniquely named directory under the
 * system temp path and deletes it, with its contents, when it goes out of scope. The free
 * functions read and write whole files as bytes, split text into lines or words, and capture a
 * shell command's output. A test makes a TempDir first, writes under path(), then reads results
 * back with these helpers.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

// A fresh directory removed with everything in it at the end of the test.
class TempDir {
public:
    TempDir() {
        // mkdtemp fills in the trailing XXXXXX in place, so the pattern must be a writable buffer.
        // A failure throws, so no test runs without its directory.
        std::string pattern = (std::filesystem::temp_directory_path() / "kelvane-secrets-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        // Restores owner permissions on the top directory so that a test which locked it down
        // cannot stop remove_all. Errors are swallowed so the destructor cannot throw.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    // Copies are deleted because two copies would both remove the same directory.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void writeText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops each '\n', and a final newline gives no empty last line: "a\nb\n" yields {"a",
    // "b"}.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

inline std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Standard output of a shell command, for reading files back with standard tools.
inline std::string commandOutput(const std::string& command) {
    // Stays empty when popen fails. Trailing newlines and spaces are stripped, so output "3\n"
    // compares equal to "3".
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
        ::pclose(pipe);
    }
    while (!output.empty() && (output.back() == '\n' || output.back() == ' ')) output.pop_back();
    return output;
}
