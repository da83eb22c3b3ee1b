/*
 * Creates, shows and hides waiting overlays, with one pending delayed change per manager. Both
 * managers share the base's switching, but read the timeout differently: one as a wait before
 * showing, the other as a limit on staying.
 */
#include "game/framework/overlays/LoadingManager.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "game/framework/DelayedCalls.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(LoadingManager);
ENGINE_COMPONENT(PurchaseLoadingManager);

void OverlayManager::Setup(std::string loadingName, std::string loadingPath) {
    LogInfo("{}", _loadingName);
    _loadingName = std::move(loadingName);
    _loadingPath = std::move(loadingPath);
}

void OverlayManager::CreateLoading(const Template& prefab) {
    _loadingObject = &prefab.Instantiate();
    _loadingObject->SetName(_loadingName);
    _loadingObject->SetActive(false);
}

void OverlayManager::SetShown(bool shown) {
    // Cancelling first keeps an older plan from undoing this change.
    _loadingCoroutine.Stop();
    if (_loadingObject)
        _loadingObject->SetActive(shown);
}

void OverlayManager::SetShownLater(bool shown, float seconds) {
    _loadingCoroutine.Stop();
    _loadingCoroutine = DelayCall(this, seconds, [this, shown] { SetShown(shown); });
}

// ShowLoading(true, 0.5) followed by ShowLoading(false) after 0.2 seconds shows nothing, as hiding
// cancels the plan.
void LoadingManager::ShowLoading(bool isShow, float timeout) {
    if (isShow && timeout > 0)
        SetShownLater(true, timeout);
    else if (isShow && !HasOverlay())
        LogError("_loadingObject is null");
    else
        SetShown(isShow);
}

void LoadingManager::CreateLoading(const Template& prefab) {
    OverlayManager::CreateLoading(prefab);
    LogError("ScreenLoadingContainer is null");
}

void PurchaseLoadingManager::ShowLoading(bool isShow, float timeout) {
    // This has to come before SetShownLater, since it would cancel the hiding planned there.
    SetShown(isShow);
    if (!isShow)
        LogInfo("HidePurchaseLoading");
    else if (timeout > 0)
        SetShownLater(false, timeout);
}

} // namespace peelbox
