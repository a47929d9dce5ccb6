#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace kelvane::storage {

// "INSERT INTO table (columns) VALUES (?, …) ON CONFLICT(id) DO UPDATE SET" every column but `id` and
// those in `kept` to its new value.
inline std::string upsertById(std::string_view table, std::initializer_list<std::string_view> columns,
                              std::initializer_list<std::string_view> kept = {}) {
    std::string names;
    std::string values;
    std::string updates;
    for (auto column : columns) {
        if (!names.empty()) {
            names += ", ";
            values += ", ";
        }
        names += column;
        values += '?';
        bool keep = column == "id";
        for (auto k : kept) keep = keep || k == column;
        if (keep) continue;
        if (!updates.empty()) updates += ", ";
        updates.append(column).append(" = excluded.").append(column);
    }
    return "INSERT INTO " + std::string(table) + " (" + names + ") VALUES (" + values +
           ") ON CONFLICT(id) DO UPDATE SET " + updates + ";";
}

}  // namespace kelvane::storage
