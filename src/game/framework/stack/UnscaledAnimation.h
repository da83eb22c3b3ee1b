#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ClipPlayer;
}

namespace peelbox {

/// Plays the clips of the `ClipPlayer` on its node on real time, at any speed.
class UnscaledAnimation : public engine::Component {
public:
    /// `onAnimationEnd` runs a frame after the last pose; never for a clip that loops, is unknown or is replaced.
    void Play(std::string clip, float speed = 1, engine::Action onAnimationEnd = {});
    /// Takes the clip's first pose and stays there.
    void PauseAtBeginning(std::string_view clip);
    /// In seconds; 0 for an unknown clip.
    float GetLength(std::string_view clip) const;

    bool IsPlaying() const { return _isPlaying; }
    const std::string& CurrentClipName() const { return _curClipName; }

private:
    void OnStart() override;
    void OnUpdate() override;
    /// Null unless the node has a player with that clip.
    engine::ClipPlayer* PlayerOf(std::string_view clip) const;

    std::string _curClipName;
    engine::Action _onAnimationEnd;
    float _accumTime = 0;
    float _speed = 1;
    bool _isPlaying = false;
    bool _isEndAnim = false;
};

/// Fits its rectangle's width to the screen's shape, and with it the positions that an `UnscaledAnimation` writes.
class AnimationPosition : public engine::Component {
private:
    void OnWake() override;
    void OnLateUpdate() override;

    float _widthFactor = 1;
};

} // namespace peelbox
