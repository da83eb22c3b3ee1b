/*
 * Stores user records as scrambled JSON text in a key-value store, under keys built from the file
 * name and the profile id. `Save` writes and flushes the record, reads it back, and only then
 * renews the backup and the index, so the backup stays as it was until the new text has proved
 * readable. `Load` goes the other way and, when the record cannot be read, copies the backup over
 * it and tries once more.
 */
#include "game/data/save/FileDataHandler.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/device/KeyValueStore.h"
#include "game/data/save/SaveJson.h"

#include <stdexcept>

namespace peelbox {

using namespace engine;

namespace {

void FlushOrFail(KeyValueStore& store) {
    if (!store.Flush())
        throw std::runtime_error("Save validation failed: the store could not be flushed");
}

} // namespace

// The file name is part of each key and the code word shapes each text, so changing either puts
// existing records out of reach. `_profileIndexKey` is built from `_dataFileName`, which must
// therefore stay declared before it.
FileDataHandler::FileDataHandler(KeyValueStore& store, std::string_view fileName, std::string codeWord)
    : _store(store),
      _dataFileName(IsBlank(fileName) ? "data" : fileName),
      _encryptionCodeWord(std::move(codeWord)),
      _profileIndexKey(fmt::format("save:{}:profiles", _dataFileName)) {}

std::string FileDataHandler::GetDataKey(std::string_view profileId) const {
    // File "data" and profile "p1" give "save:data:p1:data", with the backup under
    // "save:data:p1:data.bak".
    return fmt::format("save:{0}:{1}:{0}", _dataFileName, profileId);
}

std::string FileDataHandler::GetBackupKey(std::string_view profileId) const {
    return GetDataKey(profileId) + ".bak";
}

std::optional<UserData> FileDataHandler::Load(std::string_view profileId, Rollback rollback) {
    if (IsBlank(profileId)) {
        LogWarning("Cannot load user data without a profile id.");
        return std::nullopt;
    }
    // A backup alone is enough to go on: the first read then finds nothing, and the rollback, if
    // allowed, fills in the record.
    if (!HasRecordOrBackup(profileId))
        return std::nullopt;
    const std::string key = GetDataKey(profileId);
    std::optional<UserData> data = Deserialize(key);
    if (!data && rollback == Rollback::Allow && AttemptRollback(profileId))
        data = Deserialize(key);
    return data;
}

void FileDataHandler::Save(const UserData& data, std::string_view profileId) {
    if (IsBlank(profileId))
        throw std::invalid_argument("Profile id cannot be null or empty.");
    const std::string text = EncryptDecrypt(ToJson(data));
    _store.SetString(GetDataKey(profileId), text);
    FlushOrFail(_store);
    // Rollback is forbidden here because it would put the old backup over a bad new record, and
    // the check would then pass on stale data.
    if (!Load(profileId, Rollback::Forbid))
        throw std::runtime_error("Save validation failed");
    _store.SetString(GetBackupKey(profileId), text);
    TrackProfile(profileId);
    FlushOrFail(_store);
}

void FileDataHandler::Delete(std::string_view profileId) {
    if (IsBlank(profileId)) {
        LogWarning("Cannot delete user data without a profile id.");
        return;
    }
    if (!HasRecordOrBackup(profileId)) {
        LogWarning("No saved record exists for profile: {}", profileId);
        return;
    }
    _store.Delete(GetDataKey(profileId));
    // A backup left behind would bring the profile back at the next `Load`.
    _store.Delete(GetBackupKey(profileId));
    UntrackProfile(profileId);
    _store.Flush();
}

OrderedMap<std::string, UserData> FileDataHandler::LoadAllProfiles() {
    OrderedMap<std::string, UserData> profiles;
    for (const std::string& id : GetTrackedProfiles()) {
        // Loading allows rollback, so this listing may write to the store. An unreadable profile
        // is left out but keeps its place in the index.
        if (std::optional<UserData> data = Load(id))
            profiles[id] = std::move(*data);
    }
    return profiles;
}

std::optional<std::string> FileDataHandler::GetMostRecentlyUpdatedProfileId() {
    const OrderedMap<std::string, UserData> profiles = LoadAllProfiles();
    // Compares the ticks without their flag bits; on a tie the first in the index's order wins.
    const auto latest = std::ranges::max_element(
        profiles.Entries(), {}, [](const auto& profile) { return BinaryDateTicks(profile.second.lastUpdated); });
    return latest != profiles.Entries().end() ? std::optional(latest->first) : std::nullopt;
}

std::string FileDataHandler::EncryptDecrypt(std::string_view text) const {
    std::string result(text);
    // XOR with the repeating code word undoes itself: 'a' (0x61) with 'K' (0x4B) gives 0x2A, and
    // 0x2A with 'K' gives 0x61 again. Testing for an empty code word first keeps `%` from dividing
    // by zero.
    for (std::size_t i = 0; !_encryptionCodeWord.empty() && i < result.size(); ++i)
        result[i] = static_cast<char>(result[i] ^ _encryptionCodeWord[i % _encryptionCodeWord.size()]);
    return result;
}

bool FileDataHandler::HasRecordOrBackup(std::string_view profileId) const {
    return _store.Has(GetDataKey(profileId)) || _store.Has(GetBackupKey(profileId));
}

std::optional<UserData> FileDataHandler::Deserialize(const std::string& key) const {
    const std::string text = _store.GetString(key);
    if (text.empty())
        return std::nullopt;
    // Damaged text becomes an empty result instead of an exception, which lets `Load` go on to the
    // rollback.
    try {
        return ParseUserData(EncryptDecrypt(text));
    } catch (const std::exception& failure) {
        LogWarning("Could not read the user data under {}: {}", key, failure.what());
        return std::nullopt;
    }
}

bool FileDataHandler::AttemptRollback(std::string_view profileId) {
    const std::optional<std::string> backup = _store.FindString(GetBackupKey(profileId));
    if (!backup) {
        LogWarning("Backup data not found for profile: {}", profileId);
        return false;
    }
    if (backup->empty()) {
        LogWarning("Backup data is empty for profile: {}", profileId);
        return false;
    }
    // The backup is copied as stored, still scrambled. True means only that there was something to
    // copy; `Load` finds out whether it can be read.
    _store.SetString(GetDataKey(profileId), *backup);
    _store.Flush();
    LogWarning("Restored the backup for profile: {}", profileId);
    return true;
}

std::vector<std::string> FileDataHandler::GetTrackedProfiles() const {
    const std::string text = _store.GetString(_profileIndexKey);
    std::vector<std::string> ids;
    if (text.empty())
        return ids;
    try {
        for (std::string& id : ParseStringList(text)) {
            // With repeats dropped here, removing the first match is enough for `UntrackProfile`.
            if (!IsBlank(id) && !Contains(ids, id))
                ids.push_back(std::move(id));
        }
    } catch (const std::exception& failure) {
        LogWarning("The profile index is unreadable: {}", failure.what());
    }
    return ids;
}

void FileDataHandler::TrackProfile(std::string_view profileId) {
    std::vector<std::string> ids = GetTrackedProfiles();
    if (Contains(ids, profileId))
        return;
    ids.emplace_back(profileId);
    SaveTrackedProfiles(ids);
}

void FileDataHandler::UntrackProfile(std::string_view profileId) {
    std::vector<std::string> ids = GetTrackedProfiles();
    if (RemoveFirst(ids, profileId))
        SaveTrackedProfiles(ids);
}

void FileDataHandler::SaveTrackedProfiles(const std::vector<std::string>& profileIds) {
    _store.SetString(_profileIndexKey, ToJson(profileIds));
}

} // namespace peelbox
