#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace engine {
class RectTransform;
class Slider;
class Text;
} // namespace engine

namespace peelbox {

class DangerBanner;
class LevelThumbnailItemUi;
class UIButton;
class UIResource;
struct EvLockGamePlayUi;
struct EvLockGamePlayUiForIntroBooster;
struct EvUpdateLevelProgression;

/// The HUD of the scene "Game": four panels that slide in around the model, and out again when the level is won. The
/// end of the slide-in is what starts play. Any of its parts may be missing.
class GameController : public engine::Component {
public:
    static constexpr const char* NAME = "Game";

    /// Changes to this scene and prepares its HUD, ahead of `onLoaded`.
    static void LoadScene(engine::Action onLoaded = {});

    /// Parks the panels and shows the present level on them.
    void Init();
    void EnsureInitialized();

    void UpdateNumberTapeRemains(int value, int maxValue);
    void OnClickBtnResetCamera();
    /// A popup whose own coin counter, without a "+", lies over the HUD's takes the HUD's "+" away meanwhile, so that
    /// none of it shows beside its own.
    void SetCoinAddShown(bool shown);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void InitStartAnimation();
    void InitDanger();
    void InitObjectItems();

    void RunStartAnimation();
    void HandleStartAnimationTopComplete();
    void HandleStartAnimationAfterDanger();
    void BeginGameplayAfterStartAnimation();
    void HideStartMask();
    void RunEndAnimation();
    void StopSliding();
    /// Panels leave one after another; `turn` counts from 0.
    engine::Tween Slide(engine::RectTransform* panel, engine::Vec2 to, int turn, engine::Ease ease);

    void SetGameplayUiLocked(const EvLockGamePlayUi& event);
    void SetGameplayUiLockedForIntroBooster(const EvLockGamePlayUiForIntroBooster& event);
    void OnEvUpdateLevelProgression(const EvUpdateLevelProgression& event);

    /// Takes all touches while the level starts, and once it is won or lost.
    engine::Handle<engine::Node> _mask;
    engine::Handle<engine::Node> _maskForIntroBooster;
    /// Each rests at its anchor.
    engine::Handle<engine::RectTransform> _topRect;
    engine::Handle<engine::RectTransform> _bottomRect;
    engine::Handle<engine::RectTransform> _leftRect;
    engine::Handle<engine::RectTransform> _rightRect;
    /// One label for each difficulty, shown and hidden with its parent.
    engine::Handle<engine::Text> _levelTxt;
    engine::Handle<engine::Text> _levelHardTxt;
    engine::Handle<engine::Text> _levelSuperHardTxt;
    engine::Handle<engine::Text> _numberTapeTxt;
    engine::Handle<UIResource> _coinUi;
    engine::Handle<engine::Text> _levelProgressTxt;
    engine::Handle<UIButton> _btnResetCamera;
    engine::Handle<engine::Slider> _zoomSlider;
    std::vector<engine::Handle<LevelThumbnailItemUi>> _objectItems;
    engine::Handle<UIButton> _btnCloseBanner;
    engine::Handle<DangerBanner> _danger;
    /// In seconds.
    float _delayFirstDuration = 0;
    float _moveDuration = 0;
    float _delayEachMoveDuration = 0;

    bool _hasInitialized = false;
    std::vector<engine::Tween> _slides;

    ENGINE_FIELDS(GameController, Component, _mask, _maskForIntroBooster, _topRect, _bottomRect, _leftRect, _rightRect,
                  _levelTxt, _levelHardTxt, _levelSuperHardTxt, _numberTapeTxt, _coinUi, _levelProgressTxt,
                  _btnResetCamera, _zoomSlider, _objectItems, _btnCloseBanner, _danger, _delayFirstDuration,
                  _moveDuration, _delayEachMoveDuration)
};

} // namespace peelbox
