#pragma once

namespace peelbox {

struct UserData;

/// Owns some of the saved state while the game runs.
class IDataPersistence {
public:
    virtual ~IDataPersistence() = default;

    /// After a record was loaded or created.
    virtual void LoadData(const UserData& data) = 0;
    /// Before every write.
    virtual void SaveData(UserData& data) = 0;
};

} // namespace peelbox
