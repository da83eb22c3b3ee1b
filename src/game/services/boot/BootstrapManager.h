#pragma once

#include "game/framework/Singleton.h"
#include "game/services/boot/BootServiceBase.h"

#include <memory>

namespace peelbox {

enum class BootstrapState { NotStarted, InProgress, Completed, Failed, Cancelled };

/// The registry of boot services. It is inert: it keeps no service and starts none, and the game runs without it.
class BootstrapManager : public PersistentSingleton<BootstrapManager> {
public:
    void RegisterService(std::unique_ptr<IBootService>) {}
    engine::Routine StartBootstrap() { co_return; }

    template <class Service>
    Service* GetService() const {
        return nullptr;
    }
    template <class Service>
    bool HasService() const {
        return false;
    }
    template <class Service>
    bool IsServiceReady() const {
        return false;
    }
    template <class Service>
    engine::Routine WaitForService() const {
        co_return;
    }

    BootstrapState CurrentState() const { return BootstrapState::NotStarted; }
    bool IsBootCompleted() const { return false; }
    bool IsBootFailed() const { return false; }
    float Progress() const { return 0; }
    int TotalServices() const { return 0; }
    int CompletedServices() const { return 0; }
    std::string GetStatusReport() const { return ""; }
};

} // namespace peelbox
