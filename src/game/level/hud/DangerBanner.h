#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/data/LoopDifficulty.h"

namespace engine {
class Image;
class RectClip;
class Sprite;
} // namespace engine

namespace peelbox {

/// Announces a hard or super-hard level: a border blinks around the screen, an icon and a word pop up, and all fades.
class DangerBanner : public engine::Component {
public:
    /// Hides the banner and dresses it for the level.
    void InitDanger(LoopDifficulty difficulty);
    /// Completes at once for a normal level.
    void ShowDanger(engine::Action actionOnComplete);
    /// Drops the completion of a banner that is showing.
    void HideDanger();

private:
    engine::Routine Play(engine::Action actionOnComplete);
    void OpenMask();
    void PopUp(engine::Image* image, float delay);
    engine::Tween Fade(engine::Image* image, float alpha, float seconds);

    engine::Handle<engine::RectClip> _dangerMask;
    engine::Handle<engine::Image> _dangerImg;
    engine::Handle<engine::Image> _dangerIconImg;
    engine::Handle<engine::Image> _dangerTextImg;
    /// Its parent is the whole banner.
    engine::Handle<engine::Image> _dangerBorderImg;
    engine::Asset<engine::Sprite> _dangerHardSpr;
    engine::Asset<engine::Sprite> _dangerSuperHardSpr;
    engine::Asset<engine::Sprite> _dangerHardIconSpr;
    engine::Asset<engine::Sprite> _dangerSuperHardIconSpr;
    engine::Asset<engine::Sprite> _dangerHardTextSpr;
    engine::Asset<engine::Sprite> _dangerSuperHardTextSpr;
    engine::Asset<engine::Sprite> _dangerHardBorderSpr;
    engine::Asset<engine::Sprite> _dangerSuperHardBorderSpr;
    /// Of the icon and of the word before they pop up, and of both afterwards.
    float _startScale = 1;
    float _startTextScale = 1;
    float _endScale = 1;
    /// In seconds.
    float _fadeDangerDuration = 0;
    float _fadeDangerIconDuration = 0;
    float _showDangerDuration = 0;
    float _highlightBorderDuration = 0;
    float _existDangerDuration = 0;
    float _hideDangerDuration = 0;
    float _delayShowDangerIcon = 0;
    float _delayShowDangerText = 0;
    /// The border's fades, in and out in turn.
    int _numberLoops = 1;

    LoopDifficulty _difficulty = LoopDifficulty::Normal;
    engine::RoutineHandle _playing;
    engine::Tween _dangerTween;

    ENGINE_FIELDS(DangerBanner, Component, _dangerMask, _dangerImg, _dangerIconImg, _dangerTextImg, _dangerBorderImg,
                  _dangerHardSpr, _dangerSuperHardSpr, _dangerHardIconSpr, _dangerSuperHardIconSpr, _dangerHardTextSpr,
                  _dangerSuperHardTextSpr, _dangerHardBorderSpr, _dangerSuperHardBorderSpr, _startScale,
                  _startTextScale, _endScale, _fadeDangerDuration, _fadeDangerIconDuration, _showDangerDuration,
                  _highlightBorderDuration, _existDangerDuration, _hideDangerDuration, _delayShowDangerIcon,
                  _delayShowDangerText, _numberLoops)
};

} // namespace peelbox
