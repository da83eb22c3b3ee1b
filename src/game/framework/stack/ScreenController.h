#pragma once

#include "game/framework/stack/ScreenOptions.h"

namespace peelbox {

class ScreenManager;

/// What the stack remembers about a screen, on that screen's root. It takes the screen off the stack, whoever
/// destroys it.
class ScreenController : public engine::Component {
public:
    void Init(ScreenManager& manager, engine::Component& screen, const ScreenOptions& options);

    engine::Component* Screen() const { return _screen; }
    const ScreenClip& ShowAnimation() const { return _showAnimation; }
    const ScreenClip& HideAnimation() const { return _hideAnimation; }
    bool HasShield() const { return _hasShield; }
    float ShieldAlpha() const { return _shieldAlpha; }

private:
    void OnDestroy() override;

    engine::Handle<ScreenManager> _manager;
    engine::Handle<engine::Component> _screen;
    ScreenClip _showAnimation;
    ScreenClip _hideAnimation;
    bool _hasShield = false;
    float _shieldAlpha = -1;
};

} // namespace peelbox
