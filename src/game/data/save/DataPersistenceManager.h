#pragma once

#include "game/data/save/FileDataHandler.h"
#include "game/data/save/IDataPersistence.h"
#include "game/framework/Singleton.h"

namespace peelbox {

/// Chooses the profile and loads its record on waking; saves it on request, at an interval, and when the application
/// pauses, resumes or quits.
class DataPersistenceManager : public PersistentSingleton<DataPersistenceManager> {
public:
    /// The profile of a fresh install.
    static constexpr std::string_view DefaultProfileId = "default";

    /// Saves now when there is a manager; it is not created for this.
    static void SaveIfPresent();

    /// Does nothing before a record was loaded. A failure is logged, and the next save tries again.
    void SaveUserData();
    bool HasUserData() const { return _userData.has_value(); }

    /// The application's pause and return, for a host that reports them by itself. Both save.
    void OnPauseApp() { SaveUserData(); }
    void OnResumeApp() { SaveUserData(); }

    /// Always empty: only the selected profile's record is kept in memory.
    OrderedMap<std::string, UserData> GetAllProfilesUserData() const { return {}; }
    const std::string& SelectedProfileId() const { return _selectedProfileId; }
    void ChangeSelectedProfileId(std::string_view profileId);
    /// Then chooses a profile again and loads it.
    void DeleteProfileData(std::string_view profileId);
    /// Deletes the test profile's folder in the data folder, if it holds the record's file. The store is not touched.
    void DeleteData() const;

private:
    friend class OneSave;

    void OnWake() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    void ChooseProfile();
    void SelectProfile(std::string_view profileId);
    void CollectParticipants();
    void LoadUserData();
    void CreateUserData();
    void PushToParticipants(const UserData& data);
    engine::Routine AutoSave();

    bool _disableDataPersistence = false;
    bool _initializeDataIfNull = false;
    bool _overrideSelectedProfileId = false;
    std::string _testSelectedProfileId;
    std::string _fileName;
    bool _useEncryption = false;
    std::string _encryptionCodeWord;
    float _autoSaveTimeSeconds = 0;

    std::optional<FileDataHandler> _dataHandler;
    std::optional<UserData> _userData;
    std::vector<engine::Handle<IDataPersistence>> _dataPersistenceObjects;
    std::string _selectedProfileId;
    /// Every participant holds the record's state, so that a save cannot mix two profiles or write defaults.
    bool _isFirstLoadData = false;
    /// How many `OneSave`s live, and whether a save waits for the last of them.
    int _holds = 0;
    bool _isSaveHeld = false;

    ENGINE_FIELDS(DataPersistenceManager, PersistentSingleton<DataPersistenceManager>, _disableDataPersistence,
                  _initializeDataIfNull, _overrideSelectedProfileId, _testSelectedProfileId, _fileName, _useEncryption,
                  _encryptionCodeWord, _autoSaveTimeSeconds)
};

/// Makes one save, at its end, of all that are asked for while it lives. A crash then cannot take a price without
/// giving the goods, or give half a bundle.
class [[nodiscard]] OneSave {
public:
    OneSave();
    OneSave(const OneSave&) = delete;
    OneSave& operator=(const OneSave&) = delete;
    ~OneSave();

private:
    engine::Handle<DataPersistenceManager> _manager;
};

} // namespace peelbox
