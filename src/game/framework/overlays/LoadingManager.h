#pragma once

#include "engine/assets/Asset.h"
#include "game/framework/Manager.h"

namespace peelbox {

/// What the two managers of waiting overlays share. They have no overlay until `CreateLoading` makes one.
class OverlayManager : public Manager {
public:
    void Setup(std::string loadingName, std::string loadingPath);
    /// Keeps a hidden copy of the template as the overlay.
    virtual void CreateLoading(const engine::Template& prefab);

protected:
    bool HasOverlay() const { return _loadingObject != nullptr; }
    /// Shows or hides the overlay, if there is one, and forgets what was planned for it.
    void SetShown(bool shown);
    /// The same after seconds of game time.
    void SetShownLater(bool shown, float seconds);

private:
    std::string _loadingName;
    std::string _loadingPath;

    engine::Handle<engine::Node> _loadingObject;
    engine::RoutineHandle _loadingCoroutine;

    ENGINE_FIELDS(OverlayManager, Manager, _loadingName, _loadingPath)
};

/// An overlay for slow work, which appears only if the work outlasts the timeout.
class LoadingManager : public OverlayManager {
public:
    void ShowLoading(bool isShow, float timeout = 0);
    void CreateLoading(const engine::Template& prefab) override;

private:
    ENGINE_FIELDS(LoadingManager, OverlayManager)
};

/// An overlay for a purchase, which stays for no longer than the timeout, if that is above 0.
class PurchaseLoadingManager : public OverlayManager {
public:
    void ShowLoading(bool isShow, float timeout = 0);

private:
    ENGINE_FIELDS(PurchaseLoadingManager, OverlayManager)
};

} // namespace peelbox
