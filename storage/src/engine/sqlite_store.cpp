#include "kelvane/storage/engine/sqlite_store.h"

#include <sqlite3.h>

#include <cctype>
#include <system_error>

#include "kelvane/core/contacts/contact.h"
#include "kelvane/core/runtime/files.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/paths.h"
#include "kelvane/core/runtime/text.h"
#include "engine/schema_model.h"
#include "engine/statement.h"
#include "engine/transaction.h"

namespace kelvane::storage {

using core::StoreStatus;

namespace {

constexpr int kBusyTimeoutMs = 5000;

bool inMemory(const std::filesystem::path& path) {
    return path.empty() || path == ":memory:";
}

template <std::string (*convert)(std::string_view)>
void textFunction(sqlite3_context* context, int count, sqlite3_value** values) {
    if (count != 1 || sqlite3_value_type(values[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* bytes = sqlite3_value_text(values[0]);
    if (bytes == nullptr) {
        sqlite3_result_error_nomem(context);
        return;
    }
    const auto size = static_cast<std::size_t>(sqlite3_value_bytes(values[0]));
    const std::string result = convert(std::string_view(reinterpret_cast<const char*>(bytes), size));
    sqlite3_result_text(context, result.data(), static_cast<int>(result.size()), SQLITE_TRANSIENT);
}

// "file:" and the absolute path with every byte but the unreserved ones and "/" percent-encoded, then
// "?immutable=1": SQLite then reads the file without any lock or shared-memory index.
std::string immutableUri(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    std::string uri = "file:";
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const unsigned char byte : core::readablePath(error ? path : absolute)) {
        if (std::isalnum(byte) != 0 || byte == '-' || byte == '.' || byte == '_' || byte == '~' || byte == '/') {
            uri += static_cast<char>(byte);
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0x0f];
        }
    }
    return uri + "?immutable=1";
}

// Whether a journal with anything in it lies beside the database: committed pages in a write-ahead log,
// or the old pages of an interrupted transaction.
bool hasJournal(const std::filesystem::path& path) {
    for (const char* suffix : {"-wal", "-journal"}) {
        std::error_code error;
        const auto size = std::filesystem::file_size(std::filesystem::path(path.native() + suffix), error);
        if (!error && size > 0) return true;
    }
    return false;
}

std::string casefoldText(std::string_view text) {
    return core::casefolded(text);
}
std::string numberKeyText(std::string_view text) {
    return core::numberKey(text);
}

}  // namespace

SqliteStore::SqliteStore() = default;

SqliteStore::~SqliteStore() {
    close();
}

StoreStatus SqliteStore::remember(int code) {
    const int primary = code & 0xff;
    if (primary == SQLITE_OK || primary == SQLITE_ROW || primary == SQLITE_DONE) return StoreStatus::ok;
    lastError_ = connection_ != nullptr ? sqlite3_errmsg(connection_) : sqlite3_errstr(code);
    switch (primary) {
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_AUTH:
            return StoreStatus::unwritable;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return StoreStatus::busy;
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
        case SQLITE_NOTADB:
            return StoreStatus::malformed;
        default:
            return StoreStatus::failed;
    }
}

StoreStatus SqliteStore::execute(const std::string& sql) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    return remember(sqlite3_exec(connection_, sql.c_str(), nullptr, nullptr, nullptr));
}

StoreStatus SqliteStore::removeById(const char* sql, const std::string& id) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    Statement remove(connection_, sql);
    const int stepped = remove.bind(id).step();
    if (stepped != SQLITE_DONE) return remember(stepped);
    return sqlite3_changes(connection_) == 0 ? StoreStatus::missing : StoreStatus::ok;
}

StoreStatus SqliteStore::rollBack(StoreStatus failure) {
    // Some failures end the transaction inside SQLite already; a second rollback would only bury the
    // first error under "no transaction is active".
    if (connection_ != nullptr && sqlite3_get_autocommit(connection_) == 0) execute("ROLLBACK;");
    return failure;
}

StoreStatus SqliteStore::commit() {
    const StoreStatus committed = execute("COMMIT;");
    // A commit that did not go through must not leave the transaction open for the next operation.
    if (committed != StoreStatus::ok) return rollBack(committed);
    return committed;
}

Statement SqliteStore::kept(std::string_view sql) {
    if (const auto found = kept_.find(sql); found != kept_.end())
        return Statement::kept(found->second, SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    const int code = sqlite3_prepare_v3(connection_, sql.data(), static_cast<int>(sql.size()),
                                        SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (code == SQLITE_OK && statement != nullptr) kept_.emplace(std::string(sql), statement);
    return Statement::kept(statement, code);
}

void SqliteStore::forgetKept() {
    for (const auto& [sql, statement] : kept_) sqlite3_finalize(statement);
    kept_.clear();
}

void SqliteStore::closeConnection() {
    forgetKept();
    tables_.clear();
    tablesVersion_ = -1;
    if (connection_ == nullptr) return;
    sqlite3_close_v2(connection_);
    connection_ = nullptr;
}

StoreStatus SqliteStore::connect(const std::string& name, int flags) {
    // The store's lock already serialises every use of the connection, so SQLite need not lock it
    // again on each call.
    const int opened = sqlite3_open_v2(name.c_str(), &connection_, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (opened != SQLITE_OK) return remember(opened);
    sqlite3_busy_timeout(connection_, kBusyTimeoutMs);
    // Statements are kept prepared; binding a LIKE pattern would otherwise make SQLite prepare them
    // again on the next step, for a plan that cannot change (no pattern here is matched by an index).
    sqlite3_db_config(connection_, SQLITE_DBCONFIG_ENABLE_QPSG, 1, nullptr);

    constexpr int kFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    int registered = sqlite3_create_function(connection_, "casefold", 1, kFlags, nullptr,
                                             &textFunction<casefoldText>, nullptr, nullptr);
    if (registered == SQLITE_OK)
        registered = sqlite3_create_function(connection_, "numberkey", 1, kFlags, nullptr,
                                             &textFunction<numberKeyText>, nullptr, nullptr);
    if (registered != SQLITE_OK) return remember(registered);
    return execute("PRAGMA foreign_keys = ON;");
}

StoreStatus SqliteStore::open(const std::filesystem::path& path, OpenMode mode) {
    std::lock_guard lock(guard_);
    closeConnection();
    path_ = path;
    readOnly_ = mode == OpenMode::readOnly && !inMemory(path);

    if (!inMemory(path) && !readOnly_) {
        if (!path.parent_path().empty()) {
            if (const core::FileOutcome made = core::makeOwnerOnlyDirectories(path.parent_path()); !made.ok) {
                lastError_ = made.error;
                return StoreStatus::unwritable;
            }
        }
        // SQLite gives the -wal, -shm and journal files the database file's mode, so a new database
        // starts as an empty owner-only file; a database already there is left as it is.
        if (const core::OpenedFile made = core::openOwnerOnly(path, core::OwnerOnlyOpen::create);
            !made.file.valid() && !made.occupied) {
            lastError_ = made.error;
            return StoreStatus::unwritable;
        }
    }

    const std::string name = inMemory(path) ? std::string(":memory:") : core::readablePath(path);
    StoreStatus status =
        connect(name, readOnly_ ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // Switching to WAL rewrites the file's header, so a database this build refuses is refused first.
    int version = 0;
    if (status == StoreStatus::ok) status = readVersion(version);
    if (readOnly_ && status == StoreStatus::unwritable && std::filesystem::exists(path) &&
        !hasJournal(path)) {
        // A write-ahead database in a folder this process cannot write has no shared-memory index to be
        // read through; with no journal beside it the file holds everything, and is read as it stands.
        closeConnection();
        status = connect(immutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        if (status == StoreStatus::ok) status = readVersion(version);
        if (status == StoreStatus::ok)
            core::Logger::instance().log(core::LogLevel::info, "storage",
                                         "the database's folder cannot be written; read as it stands: " +
                                             core::readablePath(path));
    }
    if (status == StoreStatus::ok && readOnly_) status = requireCurrent(version);
    if (status == StoreStatus::ok && !readOnly_) {
        if (!inMemory(path)) status = execute("PRAGMA journal_mode = WAL;");
        if (status == StoreStatus::ok) status = migrate();
    }
    if (status != StoreStatus::ok) closeConnection();
    return status;
}

void SqliteStore::close() {
    std::lock_guard lock(guard_);
    closeConnection();
}

bool SqliteStore::isOpen() const {
    std::lock_guard lock(guard_);
    return connection_ != nullptr;
}

std::string SqliteStore::lastError() const {
    std::lock_guard lock(guard_);
    return lastError_;
}

int SqliteStore::schemaVersion() const {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return 0;
    Statement version(connection_, "PRAGMA user_version;");
    return version.step() == SQLITE_ROW ? static_cast<int>(version.integer(0)) : 0;
}

void SqliteStore::setContentLanguage(const std::string& language) {
    std::lock_guard lock(guard_);
    contentLanguage_ = language;
}

StoreStatus SqliteStore::recreate() {
    std::lock_guard lock(guard_);
    if (readOnly_) {
        lastError_ = "the database was opened read-only";
        return StoreStatus::unwritable;
    }
    if (inMemory(path_)) return open(path_.empty() ? std::filesystem::path(":memory:") : path_);
    // On Linux the deletion would succeed under another connection, which would then go on writing into
    // the deleted file (and lose every row), or have its "-wal" and "-shm" pulled away beneath it.
    if (heldElsewhere()) {
        lastError_ = "another connection still has the database open";
        core::Logger::instance().log(core::LogLevel::warning, "storage",
                                     "the database was not made again, because another connection still has "
                                     "it open: " +
                                         core::readablePath(path_));
        return StoreStatus::busy;
    }
    closeConnection();
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code ignored;
        std::filesystem::remove(std::filesystem::path(path_.native() + suffix), ignored);
    }
    core::Logger::instance().log(core::LogLevel::warning, "storage",
                                 "the database was thrown away and made again: " + core::readablePath(path_));
    return open(path_);
}

bool SqliteStore::heldElsewhere() {
    sqlite3* asking = connection_;
    sqlite3* probe = nullptr;
    if (asking == nullptr) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(path_, error)) return false;
        // A file that will not even open is no database anyone holds; it is thrown away as before.
        const int opened = sqlite3_open_v2(core::readablePath(path_).c_str(), &probe,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (opened != SQLITE_OK) {
            sqlite3_close_v2(probe);
            return false;
        }
        asking = probe;
    }
    // SQLite takes a write-ahead database out of that mode only when no other connection, in this process
    // or another, has it open; it answers busy at once otherwise, without waiting for the busy timeout.
    int code = SQLITE_OK;
    std::string mode;
    {
        Statement leave(asking, "PRAGMA journal_mode = DELETE;");
        code = leave.step();
        if (code == SQLITE_ROW) mode = leave.text(0);
    }
    if (probe != nullptr) sqlite3_close_v2(probe);
    const int primary = code & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return true;
    // Still in write-ahead mode without a failure would also mean another connection kept it there. Any
    // other failure (a file SQLite cannot read as a database) leaves nobody to protect.
    return code == SQLITE_ROW && mode == "wal";
}

StoreStatus SqliteStore::declareCollections(const std::string& owner, int version, const std::string& ddl) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    if (const auto made = execute(std::string(schema::schemaVersionsTable())); made != StoreStatus::ok)
        return made;

    std::int64_t stored = 0;
    {
        Statement read(connection_, "SELECT version FROM schema_versions WHERE owner = ?;");
        const int stepped = read.bind(std::string_view(owner)).step();
        if (stepped == SQLITE_ROW)
            stored = read.integer(0);
        else if (stepped != SQLITE_DONE)
            return remember(stepped);
    }
    if (stored >= version) return StoreStatus::ok;

    return inTransaction([&] {
        if (const auto ran = execute(ddl); ran != StoreStatus::ok) return ran;
        Statement write(connection_,
                        "INSERT INTO schema_versions (owner, version) VALUES (?, ?) "
                        "ON CONFLICT(owner) DO UPDATE SET version = excluded.version;");
        const int stepped = write.bind(std::string_view(owner)).bind(version).step();
        return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
    });
}

std::filesystem::path databaseFileIn(const std::filesystem::path& directory) {
    return directory / "kelvane.db";
}

std::filesystem::path defaultDatabaseFile() {
    return databaseFileIn(core::dataDirectory());
}

}  // namespace kelvane::storage
