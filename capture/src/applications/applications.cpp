#include "kelvane/capture/applications/applications.h"

#include "applications/ascii.h"

namespace kelvane::capture {
namespace {

std::string_view trimmed(std::string_view field) {
    while (!field.empty() && (field.front() == ' ' || field.front() == '\t')) field.remove_prefix(1);
    while (!field.empty() && (field.back() == ' ' || field.back() == '\t' || field.back() == '\r')) {
        field.remove_suffix(1);
    }
    return field;
}

std::vector<std::string_view> fieldsOf(std::string_view line) {
    if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    std::vector<std::string_view> fields;
    for (;;) {
        const auto bar = line.find('|');
        fields.push_back(trimmed(line.substr(0, bar)));
        if (bar == std::string_view::npos) break;
        line.remove_prefix(bar + 1);
    }
    return fields;
}

// Made from the shipped text on first use; useApplications replaces it.
Applications& table() {
    static Applications applications = readApplications(shippedApplications());
    return applications;
}

const KnownApplication* rowOf(std::string_view process) {
    const std::string plain = plainly(process);
    for (const auto& row : table().known) {
        if (row.process == plain) return &row;
    }
    return nullptr;
}

}  // namespace

Applications readApplications(std::string_view text) {
    Applications applications;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const auto fields = fieldsOf(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (fields.size() >= 3 && fields[0] == "app" && !fields[1].empty()) {
            applications.known.push_back({plainly(fields[1]), std::string(fields[2]),
                                          fields.size() >= 4 ? std::string(fields[3]) : std::string()});
        } else if (fields.size() >= 2 && fields[0] == "never" && !fields[1].empty()) {
            applications.never.push_back(plainly(fields[1]));
        }
    }
    return applications;
}

void useApplications(Applications applications) {
    auto& current = table();
    current.known = std::move(applications.known);
    current.never = std::move(applications.never);
}

std::string plainly(std::string_view process) {
    std::string plain = asciiLowered(std::string(process));
    if (plain.size() > 4 && plain.ends_with(".exe")) plain.resize(plain.size() - 4);
    return plain;
}

std::string_view knownApplication(std::string_view process) {
    const auto* row = rowOf(process);
    return row ? std::string_view(row->name) : std::string_view();
}

std::string nameFor(std::string_view process, std::string_view label) {
    if (const auto known = knownApplication(process); !known.empty()) return std::string(known);
    if (!process.empty()) return std::string(process);
    return std::string(label);
}

std::string_view venueOf(std::string_view process) {
    if (process.empty()) return {};
    const auto* row = rowOf(process);
    return row ? std::string_view(row->venue) : std::string_view();
}

bool neverAConversation(std::string_view process) {
    if (process.empty()) return false;
    const std::string plain = plainly(process);
    for (const auto& never : table().never) {
        if (never == plain) return true;
    }
    return false;
}

}  // namespace kelvane::capture
