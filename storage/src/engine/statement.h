#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace kelvane::storage {

// One prepared statement, finalized when it goes out of scope. Values are bound by position, counted
// from 1 in the order of bind calls; the first failing call's code is kept and later calls do nothing.
class Statement {
public:
    Statement(sqlite3* connection, std::string_view sql) {
        code_ =
            sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr);
    }
    // One the store keeps prepared (null when preparing it failed with `code`): at the end it is reset
    // and its bindings cleared instead of finalized.
    static Statement kept(sqlite3_stmt* statement, int code) { return Statement(statement, code); }
    ~Statement() {
        if (!kept_) {
            sqlite3_finalize(statement_);
        } else if (statement_ != nullptr) {
            sqlite3_reset(statement_);
            sqlite3_clear_bindings(statement_);
        }
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Always binds text: an empty view without storage would otherwise bind NULL.
    Statement& bind(std::string_view text) {
        if (ready())
            code_ = sqlite3_bind_text(statement_, ++position_, text.data() != nullptr ? text.data() : "",
                                      static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& bind(std::int64_t value) {
        if (ready()) code_ = sqlite3_bind_int64(statement_, ++position_, value);
        return *this;
    }
    Statement& bind(double value) {
        if (ready()) code_ = sqlite3_bind_double(statement_, ++position_, value);
        return *this;
    }
    Statement& bind(bool value) { return bind(std::int64_t{value ? 1 : 0}); }
    Statement& bind(int value) { return bind(std::int64_t{value}); }

    // SQLITE_ROW, SQLITE_DONE, or the failure of preparing, binding or stepping.
    int step() {
        if (!ready()) return code_;
        code_ = sqlite3_step(statement_);
        return code_;
    }

    // Ready for the next row: the last step and every binding are forgotten.
    void reset() {
        // A statement that did not prepare (its table missing) has nothing to clear; SQLite would crash.
        if (statement_ == nullptr) return;
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
        position_ = 0;
        if (statement_ != nullptr) code_ = SQLITE_OK;
    }

    bool prepared() const { return statement_ != nullptr; }
    // The last prepare, bind or step result.
    int code() const { return code_; }

    std::string text(int column) const {
        const auto* bytes = sqlite3_column_text(statement_, column);
        if (bytes == nullptr) return {};
        return std::string(reinterpret_cast<const char*>(bytes),
                           static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
    }
    std::int64_t integer(int column) const { return sqlite3_column_int64(statement_, column); }
    double real(int column) const { return sqlite3_column_double(statement_, column); }

private:
    Statement(sqlite3_stmt* statement, int code) : statement_(statement), code_(code), kept_(true) {}

    bool ready() const { return code_ == SQLITE_OK || code_ == SQLITE_ROW || code_ == SQLITE_DONE; }

    sqlite3_stmt* statement_ = nullptr;
    int code_ = SQLITE_OK;
    int position_ = 0;
    bool kept_ = false;
};

}  // namespace kelvane::storage
