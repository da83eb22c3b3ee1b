#include "engine/device/desktop/SqliteStore.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"

#include <sqlite3.h>
#include <sys/file.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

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
    case SQLITE_MISMATCH:
    case SQLITE_NOTADB:
    // A length that no entry of the game's could have.
    case SQLITE_TOOBIG: throw UnreadableFile(sqlite3_errstr(result));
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

    int Columns() const { return sqlite3_column_count(_statement); }
    int Type(int column) const { return sqlite3_column_type(_statement, column); }
    std::int64_t Integer(int column) const { return sqlite3_column_int64(_statement, column); }

    CachedStore::Value Value(int column) const {
        if (sqlite3_column_type(_statement, column) == SQLITE_INTEGER)
            return sqlite3_column_int(_statement, column);
        return Bytes(column);
    }

    /// Makes the key the first parameter.
    void Bind(const std::string& key) {
        Check(sqlite3_bind_text64(_statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    /// Runs the statement with the key as its first parameter, and the value and its checksum, if any, as the next two.
    void Run(const std::string& key, const CachedStore::Value* value = nullptr, std::int64_t checksum = 0) {
        Bind(key);
        if (const int* number = std::get_if<int>(value))
            Check(sqlite3_bind_int(_statement, 2, *number));
        if (const std::string* bytes = std::get_if<std::string>(value))
            Check(sqlite3_bind_blob64(_statement, 2, bytes->data(), bytes->size(), SQLITE_STATIC));
        if (value)
            Check(sqlite3_bind_int64(_statement, 3, checksum));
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

/// Of an entry as the game reads it, so that a change of storage class that leaves the value as it was is no damage.
std::int64_t Checksum(std::string_view key, const CachedStore::Value& value) {
    uLong sum = crc32(0, nullptr, 0);
    const auto add = [&sum](std::string_view bytes) {
        sum = crc32_z(sum, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    };
    // The key's length keeps a key and a value from being read as another pair.
    add(fmt::format("{}:", key.size()));
    add(key);
    if (const int* number = std::get_if<int>(&value)) {
        add(fmt::format("i{}", *number));
    } else {
        add("s");
        add(std::get<std::string>(value));
    }
    return static_cast<std::int64_t>(sum);
}

constexpr const char* EntriesTable =
    "CREATE TABLE entries (key TEXT PRIMARY KEY, value NOT NULL, checksum INTEGER NOT NULL) WITHOUT ROWID";

/// A table of entries, as the game has written one.
struct Layout {
    const char* schema;
    /// Gives the key, the value and the checksum, which may be null.
    const char* select;
    /// False where entries from before there were checksums may remain.
    bool requiresChecksums;
};

constexpr Layout Layouts[] = {
    {EntriesTable, "SELECT key, value, checksum FROM entries", true},
    // The first table, once it has gained the column.
    {"CREATE TABLE entries (key TEXT PRIMARY KEY, value NOT NULL, checksum INTEGER) WITHOUT ROWID",
     "SELECT key, value, checksum FROM entries", false},
    // The first table, from before entries had checksums.
    {"CREATE TABLE entries (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID",
     "SELECT key, value, NULL FROM entries", false},
};
const Layout& FirstLayout = Layouts[2];

/// Where damage has changed the schema, only what holds in the newest layout is read.
constexpr Layout UnknownLayout{"", "SELECT * FROM entries", true};

/// Nothing for a new store. A schema that the game did not write is damage, which SQLite's checks do not see.
const Layout* FindLayout(sqlite3* database) {
    const Layout* found = nullptr;
    for (Statement tables(database, "SELECT sql FROM sqlite_schema"); tables.NextRow();) {
        const auto* layout = std::ranges::find(Layouts, tables.Bytes(0), &Layout::schema);
        if (found || layout == std::end(Layouts))
            throw UnreadableFile("its schema is not one that the game writes");
        found = layout;
    }
    return found;
}

/// The entries of a store, less those that are not as they were written.
struct StoredEntries {
    CachedStore::Values held;
    int damaged = 0;
};

/// Keeps the entry of the row if it is as it was written, and counts it as damaged if not.
void Take(StoredEntries& entries, const Statement& row, const Layout& layout) {
    std::string key = row.Bytes(0);
    CachedStore::Value value = row.Value(1);
    const int checksumType = row.Type(2);
    const bool isWhole = row.Columns() == 3 && row.Type(0) != SQLITE_NULL && row.Type(1) != SQLITE_NULL &&
                         (checksumType == SQLITE_INTEGER ? row.Integer(2) == Checksum(key, value)
                                                         : checksumType == SQLITE_NULL && !layout.requiresChecksums);
    if (isWhole)
        entries.held.emplace(std::move(key), std::move(value));
    else
        ++entries.damaged;
}

/// Throws at the first damage that SQLite sees.
StoredEntries ReadEntries(sqlite3* database) {
    StoredEntries entries;
    if (const Layout* layout = FindLayout(database)) {
        for (Statement rows(database, layout->select); rows.NextRow();)
            Take(entries, rows, *layout);
    }
    return entries;
}

/// The entries that hold: those in order up to the damage, then those after it that can still be found by their keys.
StoredEntries Salvage(sqlite3* database) {
    StoredEntries entries;
    const Layout* layout = &UnknownLayout;
    try {
        layout = FindLayout(database);
    } catch (const std::runtime_error&) {
        // The rest is read as the newest layout, and only what holds in it is kept.
    }
    if (!layout)
        return entries;
    std::set<std::string> seen;
    try {
        for (Statement rows(database, layout->select); rows.NextRow();) {
            seen.insert(rows.Bytes(0));
            Take(entries, rows, *layout);
        }
    } catch (const std::runtime_error&) {
        // The damage is known already.
    }
    std::vector<std::string> unseen;
    try {
        // A key lies at the start of its entry, so damage to the value alone does not stop this.
        for (Statement keys(database, "SELECT key FROM entries"); keys.NextRow();) {
            if (!seen.contains(keys.Bytes(0)))
                unseen.push_back(keys.Bytes(0));
        }
    } catch (const std::runtime_error&) {
        // The keys after the damage are lost.
    }
    const std::string select = fmt::format("{} WHERE key = ?", layout->select);
    for (const std::string& key : unseen) {
        try {
            Statement row(database, select.c_str());
            row.Bind(key);
            if (!row.NextRow())
                throw UnreadableFile("the entry is not where its key says");
            Take(entries, row, *layout);
        } catch (const std::runtime_error&) {
            ++entries.damaged;
        }
    }
    return entries;
}

/// Whether the journal holds more than its header.
bool HasFrames(const std::string& journal) {
    constexpr std::uintmax_t JournalHeaderSize = 32;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(journal, error);
    return !error && size > JournalHeaderSize;
}

/// Why the file cannot be a store, where SQLite would take it for a new one and throw away any journal beside it;
/// nothing when it can be. An empty file with no journal is a new store.
std::optional<std::string> FindCut(const std::string& path, bool hasJournal) {
    constexpr std::string_view Header{"SQLite format 3\0", 16};
    std::string start(100, '\0');
    std::ifstream file(path, std::ios::binary);
    file.read(start.data(), static_cast<std::streamsize>(start.size()));
    const auto size = static_cast<std::size_t>(file.gcount());
    const std::string_view beside = hasJournal ? ", beside its journal" : "";
    if (size == 0 && !hasJournal)
        return std::nullopt;
    if (size < start.size())
        return fmt::format("it is {} bytes long, too short to be a store{}", size, beside);
    if (hasJournal && !start.starts_with(Header))
        return fmt::format("it does not begin as a store does{}", beside);
    return std::nullopt;
}

/// Where the entries of a file that was cut short are read from.
std::string_view CutSource(bool hasFrames) {
    return hasFrames ? "its journal, which holds no more than the last save" : "it";
}

std::string LessDamaged(int damaged) {
    return damaged > 0 ? fmt::format(", less {} that were damaged", damaged) : "";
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

/// The connection, which the caller closes.
sqlite3* OpenConnection(const std::string& name, int flags) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
    if (result == SQLITE_OK)
        return database;
    sqlite3_close(database);
    // Later on the same code means that the journal cannot be made, which is no fault of the file.
    if (result == SQLITE_CANTOPEN)
        throw UnreadableFile(sqlite3_errstr(result));
    Check(result);
    return nullptr;
}

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

/// What the file still holds beneath its first page, where the schema lies, and in its journal. SQLite reads a page
/// from the journal where it has one; so a copy of the two is read with the first page of a new store in place of the
/// file's, which suits a file that was cut short as well as one whose first page is damaged.
StoredEntries ReadUnderNewFirstPage(const std::string& path) {
    // SQLite's default, which the store never changes.
    constexpr std::size_t PageSize = 4096;
    constexpr std::size_t PageCountAt = 28;
    std::string folder = std::filesystem::temp_directory_path() / "peelbox-salvage-XXXXXX";
    if (!mkdtemp(folder.data()))
        return {};
    const ScopeExit removeCopy([&folder] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
    const std::string copy = folder + "/" + std::string(SqliteStore::FileName);
    try {
        Execute(Connection(OpenConnection(copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE), sqlite3_close).get(),
                fmt::format("PRAGMA journal_mode = WAL; {}", EntriesTable).c_str());
        std::string pages = ReadFile(copy).substr(0, PageSize);
        // Without a count of its own, the copy is as long as its file says.
        pages.replace(PageCountAt, 4, 4, '\0');
        if (const std::string file = ReadFile(path); file.size() > PageSize)
            pages += file.substr(PageSize);
        WriteFile(copy, pages);
        if (HasFrames(path + "-wal"))
            std::filesystem::copy_file(path + "-wal", copy + "-wal");
        return Salvage(Connection(OpenConnection(copy, SQLITE_OPEN_READWRITE), sqlite3_close).get());
    } catch (const std::exception&) {
        return {};
    }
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
        ReadWithoutWriting(path, failure.what());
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
    const bool hasJournal = HasFrames(path + "-wal");
    if (const std::optional<std::string> cut = FindCut(path, hasJournal)) {
        const StoredEntries salvaged = hasJournal ? ReadUnderNewFirstPage(path) : StoredEntries();
        StartAnew(path, *cut, CutSource(hasJournal), salvaged.held, salvaged.damaged);
        return;
    }
    try {
        Open(path);
    } catch (const UnreadableFile& failure) {
        StoredEntries salvaged = Salvage(_database.get());
        _database.reset();
        // Damage to the first page can hide all the others from SQLite.
        if (StoredEntries underneath = ReadUnderNewFirstPage(path); underneath.held.size() > salvaged.held.size())
            salvaged = std::move(underneath);
        StartAnew(path, failure.what(), "it", salvaged.held, salvaged.damaged);
    }
}

void SqliteStore::StartAnew(const std::string& path, std::string_view fault, std::string_view source,
                            const Values& salvaged, int damaged) {
    LogError("{} cannot be read ({}); it is kept as {}, and {} entries were saved from {}{}", path, fault,
             SetAside(path), salvaged.size(), source, LessDamaged(damaged));
    Open(path);
    for (const auto& [key, value] : salvaged)
        Set(key, value);
    Flush();
}

void SqliteStore::Open(const std::string& path) {
    Connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3* database = _database.get();

    // Closing a damaged file must not write its journal into it.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    CheckIntegrity(database);
    // As with a later version in the header, which SQLite reads but will not write.
    if (sqlite3_db_readonly(database, "main") == 1)
        throw UnreadableFile("it opens for reading only");
    const StoredEntries entries = ReadEntries(database);
    if (entries.damaged > 0)
        throw UnreadableFile(fmt::format("{} of its entries are not as they were written", entries.damaged));

    // The journal goes into the file after every commit, so that damage to it can cost no more than a crash may.
    Execute(database, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA wal_autocheckpoint = 1");
    if (const Layout* layout = FindLayout(database); !layout)
        Execute(database, EntriesTable);
    else if (layout == &FirstLayout)
        Execute(database, "ALTER TABLE entries ADD COLUMN checksum INTEGER");
    Reset(entries.held);
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void SqliteStore::ReadWithoutWriting(const std::string& path, std::string_view why) {
    // SQLite would take a file cut short for a new store, and delete its journal where the folder lets it.
    const bool hasFrames = HasFrames(path + "-wal");
    if (const std::optional<std::string> cut = FindCut(path, hasFrames)) {
        const StoredEntries salvaged = hasFrames ? ReadUnderNewFirstPage(path) : StoredEntries();
        LogError("Nothing will be saved in {} ({}), and {} is damaged ({}); {} entries were read from {}{}", _folder,
                 why, path, *cut, salvaged.held.size(), CutSource(hasFrames), LessDamaged(salvaged.damaged));
        Reset(salvaged.held);
        return;
    }
    LogError("Nothing will be saved in {}: {}", _folder, why);
    try {
        if (std::filesystem::exists(path)) {
            // Even a reader makes a journal where there is none, unless it is told that the file cannot change.
            const bool hasJournal = std::filesystem::exists(path + "-wal");
            Connect(FileUri(path) + (hasJournal ? "?vfs=unix-none" : "?immutable=1"),
                    SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
            // This keeps a journal's index in memory, for a lock that a reader only gets where none is real.
            Execute(_database.get(), "PRAGMA locking_mode = EXCLUSIVE");
            const StoredEntries entries = ReadEntries(_database.get());
            if (entries.damaged > 0)
                LogError("{} entries of {} are not as they were written, and are left out", entries.damaged, path);
            Reset(entries.held);
        }
    } catch (const std::exception& failure) {
        LogError("{} cannot be read: {}", path, failure.what());
    }
    _database.reset();
}

void SqliteStore::Connect(const std::string& name, int flags) {
    _database.reset();
    _database.reset(OpenConnection(name, flags));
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

    Statement write(database, "INSERT OR REPLACE INTO entries (key, value, checksum) VALUES (?, ?, ?)");
    Statement remove(database, "DELETE FROM entries WHERE key = ?");
    for (const std::string& key : changed) {
        if (const auto entry = Entries().find(key); entry != Entries().end())
            write.Run(key, &entry->second, Checksum(key, entry->second));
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
