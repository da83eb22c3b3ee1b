#include "engine/device/desktop/SqliteStore.h"

#include "engine/core/Files.h"
#include "engine/core/ScopeExit.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>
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
    // Unlike a permission, this also stops the superuser.
    std::filesystem::remove(folder + "/lock");
    std::filesystem::create_directory(folder + "/lock");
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

TEST_F(SqliteStoreTest, RefusesASecondCopyOfTheGame) {
    const SqliteStore first(folder);
    EXPECT_THAT([&] { const SqliteStore second(folder); }, ThrowsMessage<std::exception>(HasSubstr("another copy")));
}

} // namespace
} // namespace engine
