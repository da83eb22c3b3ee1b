#include "engine/device/desktop/SqliteStore.h"

#include "engine/core/Files.h"
#include "engine/core/ScopeExit.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace engine {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SqliteStoreTest : public testing::Test {
protected:
    void TearDown() override { std::filesystem::remove_all(folder); }

    const std::string folder = testing::TempDir() + "store-test-" + std::to_string(getpid());
    const std::string file = folder + "/store.db";
};

/// Unlike a permission, a folder in place of the lock also stops the superuser, but it lets files be removed.
void TakeTheLock(const std::string& file) {
    const std::string lock = std::filesystem::path(file).parent_path() / "lock";
    std::filesystem::remove(lock);
    std::filesystem::create_directory(lock);
}

TEST_F(SqliteStoreTest, KeepsWhatWasFlushedAndNothingElse) {
    const std::string bytes = "a\0b\xff'; DROP TABLE entries"s;
    {
        SqliteStore store(folder);
        store.SetInt("number", -7);
        store.SetString("bytes", bytes);
        store.SetString("digits", "12");
        store.SetString("empty", "");
        store.SetInt("deleted", 1);
        ASSERT_TRUE(store.Flush());
        store.Delete("deleted");
        ASSERT_TRUE(store.Flush());
        store.SetInt("unflushed", 1);
    }
    const SqliteStore store(folder);
    EXPECT_EQ(store.FindInt("number"), -7);
    EXPECT_EQ(store.FindString("bytes"), bytes);
    EXPECT_EQ(store.FindString("digits"), "12");
    EXPECT_EQ(store.FindInt("digits"), std::nullopt);
    EXPECT_EQ(store.FindString("empty"), "");
    EXPECT_FALSE(store.Has("deleted"));
    EXPECT_FALSE(store.Has("unflushed"));
}

TEST_F(SqliteStoreTest, WritesNothingWhenNothingChanged) {
    SqliteStore store(folder);
    store.SetInt("level", 3);
    ASSERT_TRUE(store.Flush());
    const std::string journal = ReadFile(file + "-wal");

    store.SetInt("level", 3);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(ReadFile(file + "-wal"), journal);
}

TEST_F(SqliteStoreTest, ReportsAFullDiskAndTriesAgainLater) {
    const std::string large(200'000, 'x');
    {
        SqliteStore store(folder);
        store.SetString("save", large);
        {
            rlimit usual{};
            getrlimit(RLIMIT_FSIZE, &usual);
            const rlimit tight{50'000, usual.rlim_max};
            std::signal(SIGXFSZ, SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &tight);
            const ScopeExit restore([&] { setrlimit(RLIMIT_FSIZE, &usual); });
            EXPECT_FALSE(store.Flush());
        }
        EXPECT_EQ(TakeErrors("could not be flushed"), 1);
        EXPECT_TRUE(store.Flush());
    }
    EXPECT_EQ(SqliteStore(folder).FindString("save"), large);
}

TEST_F(SqliteStoreTest, SetsEachUnreadableFileAside) {
    for (const char* number : {"1", "2"}) {
        const std::string garbage = std::string(2000, '?') + number;
        WriteFile(file, garbage);
        SqliteStore store(folder);
        EXPECT_EQ(TakeErrors("cannot be read"), 1);
        store.SetInt("level", 1);
        EXPECT_TRUE(store.Flush());
        EXPECT_EQ(ReadFile(file + ".unreadable-" + number), garbage);
    }
}

TEST_F(SqliteStoreTest, SavesWhatItCanFromADamagedFile) {
    {
        SqliteStore store(folder);
        store.SetInt("level", 3);
        ASSERT_TRUE(store.Flush());
    }
    // The header's count of free pages, which no entry depends on.
    WriteFile(file, ReadFile(file).replace(36, 4, "\0\0\0\7"s));

    EXPECT_EQ(SqliteStore(folder).FindInt("level"), 3);
    EXPECT_EQ(TakeErrors("cannot be read"), 1);
    EXPECT_EQ(SqliteStore(folder).FindInt("level"), 3);
}

TEST_F(SqliteStoreTest, ReadsAFolderThatItCannotWriteToAndLeavesItAlone) {
    {
        SqliteStore store(folder);
        store.SetInt("level", 3);
        ASSERT_TRUE(store.Flush());
    }
    TakeTheLock(file);
    const std::string saved = ReadFile(file);

    SqliteStore store(folder);
    EXPECT_EQ(TakeErrors("Nothing will be saved"), 1);
    EXPECT_EQ(store.FindInt("level"), 3);
    store.SetInt("level", 4);
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(TakeErrors("could not be flushed"), 1);
    EXPECT_EQ(store.FindInt("level"), 4);
    EXPECT_EQ(ReadFile(file), saved);
}

/// Replaces `part` wherever it lies in the file, as stale copies of it may lie in freed space.
void ReplaceEveryCopy(const std::string& path, std::string_view part, std::string_view replacement) {
    ASSERT_EQ(part.size(), replacement.size());
    std::string bytes = ReadFile(path);
    int copies = 0;
    for (std::size_t at = bytes.find(part); at != std::string::npos; at = bytes.find(part, at + 1), ++copies)
        bytes.replace(at, part.size(), replacement);
    ASSERT_GT(copies, 0) << part;
    WriteFile(path, bytes);
}

/// Changes the middle byte of `part` wherever it lies in the file.
void ChangeEveryCopy(const std::string& path, std::string_view part) {
    std::string changed(part);
    changed[part.size() / 2] ^= 0x20;
    ReplaceEveryCopy(path, part, changed);
}

void Overwrite(const std::string& path, std::size_t at, std::string_view bytes) {
    WriteFile(path, ReadFile(path).replace(at, bytes.size(), bytes));
}

/// A store of a few commits, as a game leaves it when it quits or when it is killed.
class DamagedStoreTest : public SqliteStoreTest {
public:
    enum class LastEnd { Quit, Killed };

protected:
    /// Leaves the entries of the last commit in `saved`.
    void Save(LastEnd end) {
        const std::string played = folder + "-played";
        std::filesystem::remove_all(played);
        {
            SqliteStore store(played);
            store.SetInt("save_progress_level", 8);
            store.SetString("save_user_data", Record());
            store.SetString("name", "peelbox");
            for (const int coins : {800, 820, 840}) {
                store.SetInt("save_user_coin", coins);
                ASSERT_TRUE(store.Flush());
            }
            saved = store.Entries();
            // A copy of the files of a game that runs is what a kill would leave.
            if (end == LastEnd::Killed)
                std::filesystem::copy(played, folder);
        }
        if (end == LastEnd::Quit)
            std::filesystem::copy(played, folder);
        std::filesystem::remove_all(played);
    }

    /// Long enough to need pages of its own, which only the last commit that changed it puts in the journal.
    static std::string Record() {
        return R"({"level":8,"coins":840,"boosters":{"hammer":2,"scissor":1,"broom":3},"history":")" +
               std::string(6000, '7') + "\"}";
    }

    /// The files in the folder, by name.
    std::map<std::string, std::string> ReadFolder() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.is_regular_file())
                files.emplace(entry.path().filename(), ReadFile(entry.path()));
        }
        return files;
    }

    CachedStore::Values saved;
};

struct Damage {
    std::string_view name;
    DamagedStoreTest::LastEnd end;
    void (*deal)(const std::string& file);
    /// The entries that must be gone; the others must hold.
    std::vector<std::string> dropped;
    /// Of the one error line, if one is due.
    std::string_view says;
    /// Where the lock cannot be taken, once it can be; the folder is left as it was until then.
    bool isSetAside;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamageTest : public DamagedStoreTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamageTest, KeepsWhatHoldsAndSetsTheRestAsideSayingSo) {
    const Damage& damage = GetParam();
    Save(damage.end);
    damage.deal(file);
    const std::string damaged = ReadFile(file);
    const std::string journal = std::filesystem::exists(file + "-wal") ? ReadFile(file + "-wal") : "";
    CachedStore::Values holds = saved;
    for (const std::string& key : damage.dropped)
        holds.erase(key);

    const std::string lock = folder + "/lock";
    const bool isLocked = std::filesystem::is_directory(lock);
    const std::map<std::string, std::string> files = ReadFolder();
    EXPECT_EQ(SqliteStore(folder).Entries(), holds);
    if (!damage.says.empty())
        EXPECT_EQ(TakeErrors(damage.says), 1);
    if (isLocked) {
        EXPECT_TRUE(ReadFolder() == files) << "the files in the folder changed";
        // Once the lock can be taken, any damage is met as it always is.
        std::filesystem::remove(lock);
        EXPECT_EQ(SqliteStore(folder).Entries(), holds);
        if (damage.isSetAside)
            EXPECT_EQ(TakeErrors("cannot be read"), 1);
    }
    ASSERT_EQ(std::filesystem::exists(file + ".unreadable-1"), damage.isSetAside);
    if (damage.isSetAside) {
        EXPECT_EQ(ReadFile(file + ".unreadable-1"), damaged);
        if (!journal.empty())
            EXPECT_EQ(ReadFile(file + ".unreadable-1-wal"), journal);
        // What was saved from the damage is in a whole store now.
        EXPECT_EQ(SqliteStore(folder).Entries(), holds);
    }
}

template <std::uintmax_t Size>
void Cut(const std::string& file) {
    std::filesystem::resize_file(file, Size);
}

using enum DamagedStoreTest::LastEnd;

INSTANTIATE_TEST_SUITE_P(
    SqliteStoreTest, DamageTest,
    testing::Values(
        // Its journal holds the only copy of the page of entries, which SQLite would have thrown away, but not the
        // pages of the record, which the last commit left as they were.
        Damage{"CutToNothing", Killed, Cut<0>, {"save_user_data"}, "too short to be a store", true},
        Damage{"CutToAByte", Killed, Cut<1>, {"save_user_data"}, "too short to be a store", true},
        // The record's pages are still in the file, after its first page.
        Damage{"AnotherBeginning",
               Killed,
               [](const std::string& file) { Overwrite(file, 0, "SQLpet"); },
               {},
               "does not begin as a store does",
               true},
        // The schema is lost with it, but the entries lie in the pages after it.
        Damage{"ADamagedFirstPage",
               Quit,
               [](const std::string& file) { Overwrite(file, 100, std::string(3996, 'Z')); },
               {},
               "cannot be read",
               true},
        // SQLite takes a file of one byte for an empty one, but it writes whole pages.
        Damage{"CutToAByteWithoutAJournal",
               Quit,
               Cut<1>,
               {"name", "save_progress_level", "save_user_coin", "save_user_data"},
               "too short to be a store",
               true},
        Damage{"ALaterWriteVersion",
               Quit,
               [](const std::string& file) { Overwrite(file, 18, "\3"); },
               {},
               "opens for reading only",
               true},
        Damage{"AChangedKey",
               Quit,
               [](const std::string& file) { ChangeEveryCopy(file, "user_coin"); },
               {"save_user_coin"},
               "less 1 that were damaged",
               true},
        Damage{"AChangedValue",
               Quit,
               [](const std::string& file) { ChangeEveryCopy(file, "\"scissor\""); },
               {"save_user_data"},
               "less 1 that were damaged",
               true},
        // SQLite reads the table by the changed schema, and would then refuse to write it.
        Damage{"AChangedSchema",
               Quit,
               [](const std::string& file) { ReplaceEveryCopy(file, "checksum INTEGER NOT", "chbcksum INTEGER NOT"); },
               {},
               "its schema is not one that the game writes",
               true},
        // Now that each commit goes into the file, the file holds the last one whatever happens to the journal.
        Damage{"ADamagedJournal",
               Killed,
               [](const std::string& file) { Overwrite(file + "-wal", 100, "damage"); },
               {},
               "",
               false},
        Damage{"AFolderThatCannotBeWrittenTo", Quit, TakeTheLock, {}, "Nothing will be saved", false},
        // The folder still lets SQLite remove the journal that it would take for one of an empty store.
        Damage{"CutToNothingWhereTheLockCannotBeTaken",
               Killed,
               [](const std::string& file) {
                   Cut<0>(file);
                   TakeTheLock(file);
               },
               {"save_user_data"},
               "is damaged (it is 0 bytes long, too short to be a store, beside its journal)",
               true}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST_F(DamagedStoreTest, AnEmptyFileWithoutAJournalIsANewStore) {
    WriteFile(file, "");
    EXPECT_TRUE(SqliteStore(folder).Entries().empty());
    EXPECT_FALSE(std::filesystem::exists(file + ".unreadable-1"));
}

TEST_F(DamagedStoreTest, ReadsAStoreWithoutChecksumsAndGivesEachEntryItsOwnWhenItIsWritten) {
    std::filesystem::create_directories(folder);
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    const ScopeExit close([&] { sqlite3_close(database); });
    // As the store was made before its entries had checksums.
    ASSERT_EQ(sqlite3_exec(database,
                           "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                           "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID;"
                           "INSERT INTO entries VALUES ('level', 8), ('name', CAST('peelbox' AS BLOB))",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    const CachedStore::Values written{{"level", 8}, {"name", "peelbox"}};
    {
        SqliteStore store(folder);
        EXPECT_EQ(store.Entries(), written);
        store.SetInt("level", 9);
        ASSERT_TRUE(store.Flush());
    }
    const auto checksums = [&] {
        std::vector<int> types;
        sqlite3_stmt* rows = nullptr;
        sqlite3_prepare_v2(database, "SELECT typeof(checksum) = 'integer' FROM entries ORDER BY key", -1, &rows,
                           nullptr);
        while (sqlite3_step(rows) == SQLITE_ROW)
            types.push_back(sqlite3_column_int(rows, 0));
        sqlite3_finalize(rows);
        return types;
    };
    EXPECT_THAT(checksums(), testing::ElementsAre(1, 0));
    EXPECT_EQ(SqliteStore(folder).Entries(), (CachedStore::Values{{"level", 9}, {"name", "peelbox"}}));
}

TEST_F(SqliteStoreTest, RefusesASecondCopyOfTheGame) {
    const SqliteStore first(folder);
    EXPECT_THAT([&] { const SqliteStore second(folder); }, ThrowsMessage<std::exception>(HasSubstr("another copy")));
}

} // namespace
} // namespace engine
