#pragma once

#include "engine/device/CachedStore.h"

#include <cstdio>
#include <memory>

struct sqlite3;

namespace engine {

/// The store on disk. A flush survives a crash or a power cut either whole or not at all, and goes into the file at
/// once, so that the journal beside it never holds more than the last flush. Each entry carries a checksum.
class SqliteStore : public CachedStore {
public:
    static constexpr std::string_view FileName = "store.db";

    /// Makes the folder if need be. A damaged file is renamed with its journal, and the store starts with whatever
    /// could be saved from it: a file that cannot be read, that cannot be written while its folder can, that is shorter
    /// than its header or was cut short beside its journal, whose schema the game did not write, or that holds an
    /// entry whose checksum fails. A folder that cannot be written to is an error line: the store then holds what could
    /// be read, of a damaged file as well, changes no file, and fails every flush. Throws when another store has the
    /// folder open.
    explicit SqliteStore(std::string folder);

    std::string Folder() const override { return _folder; }

private:
    struct Closer {
        void operator()(std::FILE* file) const;
        void operator()(sqlite3* database) const;
    };

    void LockFolder();
    void OpenOrSetAside(const std::string& path);
    void Open(const std::string& path);
    /// Sets the damaged file aside, says so, and starts a new one with what could be saved from the old.
    void StartAnew(const std::string& path, std::string_view fault, std::string_view source, const Values& salvaged,
                   int damaged);
    /// Reads the store as it is, also where it is damaged, and says `why` nothing will be saved.
    void ReadWithoutWriting(const std::string& path, std::string_view why);
    void Connect(const std::string& name, int flags);
    void Commit(const Keys& changed) override;

    std::string _folder;
    std::unique_ptr<std::FILE, Closer> _lock;
    /// Null when the folder cannot be written to.
    std::unique_ptr<sqlite3, Closer> _database;
};

/// Where the user keeps the data of `application`. Throws when the environment does not say.
std::string UserDataFolder(std::string_view application);

} // namespace engine
