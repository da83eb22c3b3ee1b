#pragma once

#include "engine/core/Color.h"
#include "game/framework/Manager.h"

#include <vector>

namespace peelbox {

class ScreenManager;

/// Marks a shield: the tinted image beneath a screen, which dims what lies behind and keeps taps from it.
class ShieldController : public engine::Component {};

/// Makes, colours and fades the shields; the screen stack decides when.
class ShieldManager : public Manager {
public:
    /// Without a colour it keeps the one it has.
    void Setup(std::optional<engine::Color> screenShieldColor, bool closeOnTappingShield);
    void SetScreenManager(ScreenManager* screenManager);

    /// A shield on top of all screens; one that has faded out is used again. Null after an error line.
    /// An alpha below 0 means that of the shields' colour.
    ShieldController* CreateShield(bool showAfterCreate = false, float shieldAlpha = -1);
    void ShowShield(ShieldController& shield) const;
    /// Fades it out and deactivates it.
    void HideShield(ShieldController& shield) const;
    /// Gives it the alpha that `screen` asked for, and sends its touches to that screen.
    void UpdateShield(ShieldController& shield, engine::Node& screen) const;
    void MoveShieldToTop(ShieldController& shield);

    void ShowAllShields() const;
    /// Fades them out, and leaves them active.
    void HideAllShields() const;
    void DestroyAllShields();
    /// Closes the top screen.
    void OnShieldTap() const;

    /// Oldest first, hidden ones included.
    const std::vector<engine::Handle<ShieldController>>& ShieldList() const { return _shieldList; }
    ShieldController* GetTopShield() const { return _shieldList.empty() ? nullptr : _shieldList.back().Get(); }
    /// An invisible cover over everything, for while a screen loads; may be null.
    engine::Node* TransparentTopShield() const { return _transparentTopShield; }

private:
    void OnWake() override;
    engine::Node* CreateTransparentTopShield() const;
    ShieldController* FindHiddenShield() const;
    ShieldController* InstantiateShield();
    void UpdateShieldColor(ShieldController& shield, float shieldAlpha) const;
    void UpdateShieldEvents(ShieldController& shield, engine::Node& screen) const;
    float AnimationSpeed() const;

    engine::Color _screenShieldColor = engine::Black;
    bool _closeOnTappingShield = false;

    engine::Handle<ScreenManager> _screenManager;
    std::vector<engine::Handle<ShieldController>> _shieldList;
    engine::Handle<engine::Node> _transparentTopShield;

    ENGINE_FIELDS(ShieldManager, Manager, _screenShieldColor, _closeOnTappingShield)
};

} // namespace peelbox
