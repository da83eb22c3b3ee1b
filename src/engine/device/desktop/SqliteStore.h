#pragma once

#include "engine/device/CachedStore.h"

#include <cstdio>
#include <memory>

struct sqlite3;

namespace engine {

/// The store on disk. A flush survives a crash or a power cut either whole or not at all.
class SqliteStore : public CachedStore {
public:
    static constexpr std::string_view FileName = "store.db";

    /// Makes the folder if need be. A file that cannot be read is renamed, and the store starts with whatever could be
    /// saved from it. A folder that cannot be written to is an error line: the store then holds what could be read, and
    /// every flush fails. Throws when another store has the folder open.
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
    void ReadWithoutWriting(const std::string& path);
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
