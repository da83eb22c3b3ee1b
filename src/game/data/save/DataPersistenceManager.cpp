/*
 * Loads one profile's record, hands it to every participant, and later gathers their state back
 * into the same record to write it. Waking sets up the file handler, chooses the profile, collects
 * the participants and loads, and each step needs the one before. Saves are refused until a record
 * has been handed out in full. While a `OneSave` lives, a request is only noted, and the last one
 * to end carries it out.
 */
#include "game/data/save/DataPersistenceManager.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/device/Clock.h"
#include "engine/device/KeyValueStore.h"
#include "game/data/profile/UserDataBucketInfo.h"
#include "game/data/profile/UserInfo.h"
#include "game/data/profile/UserLevelInfo.h"
#include "game/framework/TimeStamps.h"

#include <filesystem>

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(DataPersistenceManager);

namespace {

/// Anything else, joined to a folder's path, would name that folder itself or something outside it.
bool IsPlainFolderName(std::string_view name) {
    // The length is given because the third separator is a null character, at which a plain
    // literal would be cut short.
    constexpr std::string_view Separators("/\\\0", 3);
    return !IsBlank(name) && name != "." && name != ".." && name.find_first_of(Separators) == std::string_view::npos;
}

} // namespace

void DataPersistenceManager::OnWake() {
    PersistentSingleton::OnWake();
    if (!IsInstance())
        return;
    LogInfo("DataPersistence Init");
    _dataHandler.emplace(Store(), _fileName, _useEncryption ? _encryptionCodeWord : "");
    ChooseProfile();
    CollectParticipants();
    LoadUserData();
    StartRoutine(AutoSave());
}

void DataPersistenceManager::OnPause(bool /*paused*/) {
    SaveUserData();
}

void DataPersistenceManager::OnQuit() {
    SaveUserData();
}

Routine DataPersistenceManager::AutoSave() {
    while (true) {
        // Waits first, so the first automatic save comes one interval after loading.
        co_await Seconds(_autoSaveTimeSeconds);
        SaveUserData();
    }
}

void DataPersistenceManager::ChooseProfile() {
    // With no saved profile the id is empty, which `SelectProfile` turns into the default one.
    if (_dataHandler)
        SelectProfile(_dataHandler->GetMostRecentlyUpdatedProfileId().value_or(""));
    if (_overrideSelectedProfileId) {
        SelectProfile(_testSelectedProfileId);
        LogWarning("Overriding selected profile with: {}", _testSelectedProfileId);
    }
}

void DataPersistenceManager::SelectProfile(std::string_view profileId) {
    _selectedProfileId = IsBlank(profileId) ? DefaultProfileId : profileId;
}

void DataPersistenceManager::CollectParticipants() {
    const std::vector<IDataPersistence*> inScene = FindAllInScene<IDataPersistence>(Inactive::Include);
    // Collected once on waking, inactive objects included. A participant that joins the scene
    // later is neither loaded nor saved.
    _dataPersistenceObjects.assign(inScene.begin(), inScene.end());
    _dataPersistenceObjects.emplace_back(&UserInfo::Instance());
    _dataPersistenceObjects.emplace_back(&UserDataBucketInfo::Instance());
    _dataPersistenceObjects.emplace_back(&UserLevelInfo::Instance());
}

void DataPersistenceManager::LoadUserData() {
    if (_disableDataPersistence || !_dataHandler)
        return;
    // When nothing is found this leaves no record, and `SaveUserData` then refuses until one is
    // loaded or created.
    _userData = _dataHandler->Load(_selectedProfileId);
    if (_userData) {
        PushToParticipants(*_userData);
        LogInfo("LoadUserData complete");
        LogInfo("Level: {}", UserLevelInfo::Instance().Level());
    } else if (_initializeDataIfNull) {
        CreateUserData();
    } else {
        LogInfo("No user data found and initializeDataIfNull is false");
    }
}

void DataPersistenceManager::CreateUserData() {
    LogInfo("NewUserData");
    // The new record goes to the participants before the save, which reads their state back;
    // otherwise the old state would be written into the new profile.
    PushToParticipants(_userData.emplace(NewUserData(UserInfo::Instance().Settings().music)));
    SaveUserData();
    LogInfo("NewUserData complete");
}

void DataPersistenceManager::PushToParticipants(const UserData& data) {
    // Loading can itself ask for a save, as when `UserInfo` credits energy. Such a save would
    // gather from participants not yet loaded, and write into the very record being read here.
    _isFirstLoadData = false;
    for (IDataPersistence* participant : _dataPersistenceObjects) {
        if (participant)
            participant->LoadData(data);
    }
    _isFirstLoadData = true;
}

void DataPersistenceManager::SaveIfPresent() {
    if (DataPersistenceManager* manager = TryGetInstance())
        manager->SaveUserData();
}

void DataPersistenceManager::SaveUserData() {
    // Set anew on each call: a held request is remembered, and one that comes through with no
    // holds clears the mark.
    _isSaveHeld = _holds > 0;
    if (_isSaveHeld || !_isFirstLoadData || _disableDataPersistence || !_dataHandler)
        return;
    if (!_userData) {
        LogWarning("userData is null, cannot save");
        return;
    }
    // Participants write into the kept record, so a value that none of them sets stays as it was
    // loaded.
    for (IDataPersistence* participant : _dataPersistenceObjects) {
        if (participant)
            participant->SaveData(*_userData);
    }
    _userData->lastUpdated = ToBinaryDate(GetDevices().clock.UniversalMicroseconds());
    _userData->lastSaveTime = GetTimeStamp();
    try {
        _dataHandler->Save(*_userData, _selectedProfileId);
    } catch (const std::exception& failure) {
        // The caller may be half way through a win or a purchase, which must go on.
        LogError("Could not save the user data: {}", failure.what());
    }
}

void DataPersistenceManager::ChangeSelectedProfileId(std::string_view profileId) {
    // The old profile is not saved first, so a caller who wants its latest changes kept must save
    // before switching.
    SelectProfile(profileId);
    LoadUserData();
}

void DataPersistenceManager::DeleteProfileData(std::string_view profileId) {
    if (_dataHandler)
        _dataHandler->Delete(profileId);
    // The deleted profile may have been the selected one, so the choice is made again from what is
    // left.
    ChooseProfile();
    LoadUserData();
}

void DataPersistenceManager::DeleteData() const {
    namespace fs = std::filesystem;
    if (Store().Folder().empty() || !IsPlainFolderName(_testSelectedProfileId)) {
        LogError("Refusing to delete data: \"{}\" is no folder within the data folder.", _testSelectedProfileId);
        return;
    }
    const fs::path folder = fs::path(Store().Folder()) / _testSelectedProfileId;
    const fs::path file = folder / _fileName;
    std::error_code error;
    // The whole folder is removed below, so it must first prove to hold a save file. The overloads
    // with an error code report failures without throwing.
    if (!fs::is_regular_file(file, error)) {
        LogWarning("File not found: {}", file.string());
        return;
    }
    fs::remove_all(folder, error);
    if (error)
        LogError("Could not delete {}: {}", folder.string(), error.message());
    else
        LogInfo("Deleted data");
}

OneSave::OneSave() : _manager(DataPersistenceManager::TryGetInstance()) {
    // Holds nest: with two alive, the end of the inner one leaves a count of 1 and saves nothing,
    // and the outer one saves once.
    if (_manager)
        ++_manager->_holds;
}

OneSave::~OneSave() {
    // The count drops before the save, which would otherwise be held again. Exceptions are caught
    // because one that leaves a destructor ends the program.
    if (_manager && --_manager->_holds == 0 && _manager->_isSaveHeld)
        CatchAndLog("saving", [this] { _manager->SaveUserData(); });
}

} // namespace peelbox
