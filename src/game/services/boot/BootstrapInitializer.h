#pragma once

#include "game/framework/Singleton.h"

namespace peelbox {

/// Hands the boot services to the registry, when the entry scene asks for that.
class BootstrapInitializer : public PersistentSingleton<BootstrapInitializer> {
public:
    void RegisterServices();
    engine::Routine StartBootstrap();
    bool IsCompleted() const;
    engine::Routine WaitForBootstrapComplete() const;
    float GetProgress() const { return 0; }
    void PrintStatusReport() const;

private:
    void OnWake() override;

    bool _isDebugUMP = false;
    std::vector<std::string> _umpTestDeviceIds;

    ENGINE_FIELDS(BootstrapInitializer, PersistentSingleton<BootstrapInitializer>, _isDebugUMP, _umpTestDeviceIds)
};

} // namespace peelbox
