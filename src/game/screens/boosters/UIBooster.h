#pragma once

#include "game/screens/counters/UIResource.h"

namespace peelbox {

struct EvLockBoosterByGrayState;
struct EvLockUiInBoosterTutorial;
struct EvLockUseBooster;

/// One booster's button in a level: a lock below its level, then the count, or a "+" when there are none left.
/// Whatever its template leaves unbound is skipped.
class UIBooster : public UIResource {
public:
    void UpdateUi() override;
    void OnAdd() override;

private:
    void OnWake() override;
    void UpdateUiAddState() override;

    int Count() const;
    void ShowGray(bool isGray) const;
    void EnsureRuntimeNumText();
    void OnClickBtnUse();
    void ActionUseBoosterComplete() const;

    void LockWhenTutorial(const EvLockUiInBoosterTutorial& event);
    void LockUseBooster(const EvLockUseBooster& event);
    void LockBoosterByGrayState(const EvLockBoosterByGrayState& event);

    engine::Handle<engine::Node> _lockObj;
    engine::Handle<engine::Text> _unlockLevelTxt;
    engine::Handle<UIButton> _btnUse;
    /// The disc that the icon and the count lie on.
    engine::Handle<engine::Image> _circleImg;

    /// Shown in the place of `numLb`, in the game's own font.
    engine::Handle<engine::Text> _runtimeNumText;
    /// The player has not reached the booster's level.
    bool _isLock = false;
    /// A blocked tape is rolling back.
    bool _isUseLocked = false;
    /// A booster is at work.
    bool _isGray = false;

    ENGINE_FIELDS(UIBooster, UIResource, _lockObj, _unlockLevelTxt, _btnUse, _circleImg)
};

} // namespace peelbox
