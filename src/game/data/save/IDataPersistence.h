#pragma once

namespace peelbox {

struct UserData;

/// Owns some of the saved state while the game runs.
class IDataPersistence {
public:
    virtual ~IDataPersistence() = default;

    /// After a record was loaded or created.
    virtual void LoadData(const UserData& data) = 0;
    /// Before every write. What it puts in the key-value store reaches the disk in one flush with the record.
    virtual void SaveData(UserData& data) = 0;
};

} // namespace peelbox
