#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace kelvane::core {

// The first-time deeds the person has done ("progress.json": {"done": [codes in byte order]}). Read
// when made, written whole at each new code. No lock: one thread owns it.
class ProgressStore {
public:
    static constexpr std::size_t kMostCodes = 512;

    // Reads the file; never writes it here.
    explicit ProgressStore(std::filesystem::path file);

    bool done(const std::string& code) const;
    // Keeps a new, non-empty code while fewer than kMostCodes are known, and writes the file at once.
    void note(const std::string& code);
    std::vector<std::string> all() const;

private:
    void write() const;

    std::filesystem::path file_;
    std::set<std::string> codes_;
};

}  // namespace kelvane::core
