#pragma once

#include "game/data/save/UserData.h"

namespace engine {
class KeyValueStore;
}

namespace peelbox {

/// Keeps each profile's record in the key-value store, beside a backup of its last verified write and an index of the
/// profiles.
class FileDataHandler {
public:
    enum class Rollback { Forbid, Allow };

    /// A blank `fileName` means "data". Records are scrambled with `codeWord` unless it is empty.
    FileDataHandler(engine::KeyValueStore& store, std::string_view fileName, std::string codeWord = {});

    /// With rollback, a damaged or missing record comes back from its backup.
    std::optional<UserData> Load(std::string_view profileId, Rollback rollback = Rollback::Allow);
    /// Throws, leaving the backup as it was, unless the record reached the disk and reads back.
    void Save(const UserData& data, std::string_view profileId);
    void Delete(std::string_view profileId);

    /// Those that can be read, in the index's order.
    OrderedMap<std::string, UserData> LoadAllProfiles();
    std::optional<std::string> GetMostRecentlyUpdatedProfileId();
    std::vector<std::string> GetTrackedProfiles() const;

    std::string GetDataKey(std::string_view profileId) const;
    std::string GetBackupKey(std::string_view profileId) const;
    /// Scrambles and unscrambles alike. The result may hold NULs.
    std::string EncryptDecrypt(std::string_view text) const;

private:
    bool HasRecordOrBackup(std::string_view profileId) const;
    std::optional<UserData> Deserialize(const std::string& key) const;
    bool AttemptRollback(std::string_view profileId);
    void TrackProfile(std::string_view profileId);
    void UntrackProfile(std::string_view profileId);
    void SaveTrackedProfiles(const std::vector<std::string>& profileIds);

    engine::KeyValueStore& _store;
    std::string _dataFileName;
    std::string _encryptionCodeWord;
    std::string _profileIndexKey;
};

} // namespace peelbox
