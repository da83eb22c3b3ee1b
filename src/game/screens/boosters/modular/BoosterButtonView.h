/*
 * Takes a plain state through `UpdateDisplay` and shows it as images, a count and a pulse on a
 * booster button.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/screens/boosters/modular/PulseBoosterAnimation.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace peelbox {

struct BoosterViewState {
    // Wins over the other fields, which are ignored while it is true.
    bool isLocked = false;
    // Chooses between the count and the plus; `count` is not consulted for this, so the two must
    // agree.
    bool hasBooster = false;
    bool canUse = false;
    int count = 0;
};

/// Shows a `BoosterViewState`, and pulses while the booster can be used.
class BoosterButtonView : public engine::Component {
public:
    bool Interactable() const;
    void SetInteractable(bool interactable);
    void UpdateDisplay(const BoosterViewState& state);
    void PlayAnimation() { _pulseAnimation.Play(); }
    void StopAnimation() { _pulseAnimation.Stop(); }

private:
    void OnWake() override;
    void OnDestroy() override { StopAnimation(); }

    void SetLockedDisplay();
    void SetUnlockedDisplay(const BoosterViewState& state);
    void ApplyMaterials(const BoosterViewState& state);

    engine::Handle<engine::Button> _button;
    engine::Handle<engine::Image> _circleImage;
    engine::Handle<engine::Image> _iconImage;
    engine::Handle<engine::Image> _lockedImage;
    engine::Handle<engine::Image> _plusImage;
    /// May be missing.
    engine::Handle<engine::Text> _countText;
    // Read once, on waking: when it is false the pulse gets no target and does not play.
    bool _useAnimation = false;
    PulseBoosterAnimation _pulseAnimation;

    ENGINE_FIELDS(BoosterButtonView, Component, _button, _circleImage, _iconImage, _lockedImage, _plusImage, _countText,
                  _useAnimation, _pulseAnimation)
};

} // namespace peelbox
