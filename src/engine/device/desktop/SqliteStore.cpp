#include "engine/device/desktop/SqliteStore.h"

#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"

#include <sqlite3.h>
#include <sys/file.h>

#include <filesystem>

namespace engine {
namespace {

/// The file is at fault, not the disk or the system, so trying again later would not help.
struct UnreadableFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct FolderInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void Check(int result) {
    switch (result) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE: return;
    case SQLITE_CORRUPT:
    case SQLITE_ERROR:
    case SQLITE_NOTADB: throw UnreadableFile(sqlite3_errstr(result));
    default: throw std::runtime_error(sqlite3_errstr(result));
    }
}

void Execute(sqlite3* database, const char* sql) {
    Check(sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) {
        Check(sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_statement); }

    bool NextRow() {
        const int result = sqlite3_step(_statement);
        Check(result);
        return result == SQLITE_ROW;
    }

    std::string Bytes(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement, column));
        return {bytes, bytes + sqlite3_column_bytes(_statement, column)};
    }

    CachedStore::Value Value(int column) const {
        if (sqlite3_column_type(_statement, column) == SQLITE_INTEGER)
            return sqlite3_column_int(_statement, column);
        return Bytes(column);
    }

    /// Runs the statement with the key as its first parameter, and the value, if any, as its second.
    void Run(const std::string& key, const CachedStore::Value* value = nullptr) {
        Check(sqlite3_bind_text64(_statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8));
        if (const int* number = std::get_if<int>(value))
            Check(sqlite3_bind_int(_statement, 2, *number));
        if (const std::string* bytes = std::get_if<std::string>(value))
            Check(sqlite3_bind_blob64(_statement, 2, bytes->data(), bytes->size(), SQLITE_STATIC));
        NextRow();
        sqlite3_reset(_statement);
    }

private:
    sqlite3_stmt* _statement = nullptr;
};

void CheckIntegrity(sqlite3* database) {
    Statement check(database, "PRAGMA quick_check(1)");
    if (!check.NextRow() || check.Bytes(0) != "ok")
        Check(SQLITE_CORRUPT);
}

void ReadEntriesInto(CachedStore::Values& values, sqlite3* database) {
    for (Statement rows(database, "SELECT key, value FROM entries"); rows.NextRow();)
        values.emplace(rows.Bytes(0), rows.Value(1));
}

CachedStore::Values ReadEntries(sqlite3* database) {
    CachedStore::Values values;
    ReadEntriesInto(values, database);
    return values;
}

/// The entries that come before the damage.
CachedStore::Values Salvage(sqlite3* database) {
    CachedStore::Values values;
    try {
        ReadEntriesInto(values, database);
    } catch (const std::runtime_error&) {
        // The damage is known already.
    }
    return values;
}

/// Moves the database and its journal to a name that is still free, which it returns.
std::string SetAside(const std::string& path) {
    std::string aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number)
        aside = fmt::format("{}.unreadable-{}", path, number);
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (std::filesystem::exists(path + suffix))
            std::filesystem::rename(path + suffix, aside + suffix);
    }
    return aside;
}

std::string FileUri(const std::string& path) {
    std::string uri = "file:";
    for (const unsigned char byte : path)
        uri += fmt::format("%{:02x}", byte);
    return uri;
}

} // namespace

SqliteStore::SqliteStore(std::string folder) : _folder(std::move(folder)) {
    const std::string path = std::filesystem::path(_folder) / FileName;
    try {
        LockFolder();
        OpenOrSetAside(path);
    } catch (const FolderInUse&) {
        throw;
    } catch (const std::exception& failure) {
        LogError("Nothing will be saved in {}: {}", _folder, failure.what());
        ReadWithoutWriting(path);
    }
}

void SqliteStore::LockFolder() {
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    if (error)
        throw std::system_error(error, "cannot make the data folder");
    _lock.reset(std::fopen((_folder + "/lock").c_str(), "ae"));
    if (!_lock)
        throw std::system_error(errno, std::generic_category(), "cannot write to the data folder");

    // The system drops the lock with the process, so a crash leaves none behind.
    if (flock(fileno(_lock.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw FolderInUse("another copy of the game is using the data folder " + _folder);
}

void SqliteStore::OpenOrSetAside(const std::string& path) {
    try {
        Open(path);
    } catch (const UnreadableFile& failure) {
        const Values salvaged = Salvage(_database.get());
        _database.reset();
        LogError("{} cannot be read ({}); it is kept as {}, and {} entries were saved from it", path, failure.what(),
                 SetAside(path), salvaged.size());
        Open(path);
        for (const auto& [key, value] : salvaged)
            Set(key, value);
        Flush();
    }
}

void SqliteStore::Open(const std::string& path) {
    Connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3* database = _database.get();

    // Closing a damaged file must not write its journal into it.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    CheckIntegrity(database);
    Execute(database, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                      "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID");
    Reset(ReadEntries(database));
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void SqliteStore::ReadWithoutWriting(const std::string& path) {
    try {
        if (std::filesystem::exists(path)) {
            // Even a reader makes a journal where there is none, unless it is told that the file cannot change.
            const bool hasJournal = std::filesystem::exists(path + "-wal");
            Connect(FileUri(path) + (hasJournal ? "?vfs=unix-none" : "?immutable=1"),
                    SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
            // This keeps a journal's index in memory, for a lock that a reader only gets where none is real.
            Execute(_database.get(), "PRAGMA locking_mode = EXCLUSIVE");
            Reset(ReadEntries(_database.get()));
        }
    } catch (const std::exception& failure) {
        LogError("{} cannot be read: {}", path, failure.what());
    }
    _database.reset();
}

void SqliteStore::Connect(const std::string& name, int flags) {
    _database.reset();
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
    _database.reset(database);
    // Later on the same code means that the journal cannot be made, which is no fault of the file.
    if (result == SQLITE_CANTOPEN)
        throw UnreadableFile(sqlite3_errstr(result));
    Check(result);
}

void SqliteStore::Commit(const Keys& changed) {
    sqlite3* database = _database.get();
    if (!database)
        throw std::runtime_error("cannot write to the data folder " + _folder);
    Execute(database, "BEGIN IMMEDIATE");
    const ScopeExit rollBackUnlessCommitted([database] {
        if (!sqlite3_get_autocommit(database))
            sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    });

    Statement write(database, "INSERT OR REPLACE INTO entries (key, value) VALUES (?, ?)");
    Statement remove(database, "DELETE FROM entries WHERE key = ?");
    for (const std::string& key : changed) {
        if (const auto entry = Entries().find(key); entry != Entries().end())
            write.Run(key, &entry->second);
        else
            remove.Run(key);
    }
    Execute(database, "COMMIT");
}

void SqliteStore::Closer::operator()(std::FILE* file) const {
    std::fclose(file);
}

void SqliteStore::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

std::string UserDataFolder(std::string_view application) {
    // The XDG rules say to ignore a relative path.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fmt::format("{}/{}", data, application);
    if (const char* home = std::getenv("HOME"); home && *home)
        return fmt::format("{}/.local/share/{}", home, application);
    throw std::runtime_error("there is no place for saved games: neither XDG_DATA_HOME nor HOME is set");
}

} // namespace engine
