/*
 * Remembers which codes have been marked done. It loads them from a JSON file of the form {"done":
 * [...]} and rewrites the whole file whenever a new code is added. At most kMostCodes non-empty
 * codes are held. A missing file starts empty, and one that cannot be read is logged and ignored.
 */
#include "kelvane/core/runtime/progress_store.h"

#include <nlohmann/json.hpp>

#include "kelvane/core/runtime/logging.h"
#include "state_file.h"

namespace kelvane::core {

ProgressStore::ProgressStore(std::filesystem::path file) : file_(std::move(file)) {
    const auto text = state_file::readWhole(file_);
    if (!text) return;
    const auto document = nlohmann::json::parse(*text, nullptr, false);
    const auto done = document.is_object() ? document.find("done") : document.end();
    if (!document.is_object() || done == document.end() || !done->is_array()) {
        Logger::instance().log(LogLevel::debug, "progress", "the progress file could not be read; starting again");
        return;
    }
    for (const auto& code : *done) {
        // Entries past the limit are dropped without notice.
        if (codes_.size() >= kMostCodes) break;
        if (code.is_string() && !code.get_ref<const std::string&>().empty()) codes_.insert(code.get<std::string>());
    }
}

bool ProgressStore::done(const std::string& code) const {
    return codes_.count(code) != 0;
}

void ProgressStore::note(const std::string& code) {
    // Empty codes, duplicates and codes past the limit change nothing and skip the write.
    if (code.empty() || codes_.count(code) != 0 || codes_.size() >= kMostCodes) return;
    codes_.insert(code);
    write();
}

std::vector<std::string> ProgressStore::all() const {
    return {codes_.begin(), codes_.end()};
}

void ProgressStore::write() const {
    // Write failures are handled inside state_file::write, with the given sentence.
    state_file::write(file_, nlohmann::json{{"done", all()}}, "progress", "the progress file cannot be written");
}

}  // namespace kelvane::core
