/*
 * Creates the boot services and passes them to `BootstrapManager`, to which it also forwards the
 * start and the status report. The consent service is set up first from this component's own
 * fields.
 */
#include "game/services/boot/BootstrapInitializer.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "game/services/boot/BootServices.h"
#include "game/services/boot/BootstrapManager.h"

namespace peelbox {

ENGINE_COMPONENT(BootstrapInitializer);

void BootstrapInitializer::RegisterServices() {
    auto consent = std::make_unique<UMPService>();
    // Has to come before the hand-over below, since `consent` is null once it has been moved from.
    consent->Configure(_isDebugUMP, _umpTestDeviceIds);

    BootstrapManager& registry = BootstrapManager::Instance();
    // Ownership passes with the pointer, and the registry keeps no service, so each one is
    // destroyed as its registration ends. Hold no pointer to a service past that call.
    registry.RegisterService(std::make_unique<NetworkService>());
    registry.RegisterService(std::make_unique<RemoteConfigService>());
    registry.RegisterService(std::move(consent));
    registry.RegisterService(std::make_unique<IAPService>());
    registry.RegisterService(std::make_unique<AdsService>());
    registry.RegisterService(std::make_unique<AOAService>());
    engine::LogInfo("Bootstrap services registered");
}

engine::Routine BootstrapInitializer::StartBootstrap() {
    co_await BootstrapManager::Instance().StartBootstrap();
}

bool BootstrapInitializer::IsCompleted() const {
    // Without a registry the answer is simply false.
    const BootstrapManager* registry = BootstrapManager::TryGetInstance();
    return registry && registry->CurrentState() == BootstrapState::Completed;
}

engine::Routine BootstrapInitializer::WaitForBootstrapComplete() const {
    while (!IsCompleted())
        co_await engine::NextFrame();
}

void BootstrapInitializer::PrintStatusReport() const {
    engine::LogInfo("{}", BootstrapManager::Instance().GetStatusReport());
}

void BootstrapInitializer::OnWake() {
    // This override replaces the base's wake-up, so the base has to be called explicitly for its
    // singleton work to happen.
    PersistentSingleton::OnWake();
    engine::LogInfo("BootstrapInitializer created");
}

} // namespace peelbox
