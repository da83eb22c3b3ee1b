/*
 * Advances a clip by unscaled time and samples its pose, in place of the player's own playback.
 * Play resets the state, and OnUpdate moves the time on until the clip's end. AnimationPosition
 * then adjusts the sampled position in the late update.
 */
#include "game/framework/stack/UnscaledAnimation.h"

#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Registration.h"
#include "engine/ui/layout/RectTransform.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(UnscaledAnimation);
ENGINE_COMPONENT(AnimationPosition);

void UnscaledAnimation::Play(std::string clip, float speed, Action onAnimationEnd) {
    _curClipName = std::move(clip);
    _onAnimationEnd = std::move(onAnimationEnd);
    _accumTime = 0;
    _speed = speed;
    _isPlaying = true;
    _isEndAnim = false;
    PauseAtBeginning(_curClipName);
}

void UnscaledAnimation::PauseAtBeginning(std::string_view clip) {
    if (ClipPlayer* player = PlayerOf(clip)) {
        player->Stop();
        player->Sample(clip, 0);
    }
}

float UnscaledAnimation::GetLength(std::string_view clip) const {
    const ClipPlayer* player = PlayerOf(clip);
    return player ? player->Length(clip) : 0;
}

void UnscaledAnimation::OnStart() {
    const auto* player = GetNode().Get<ClipPlayer>();
    if (player && !player->DefaultClip().empty())
        Play(player->DefaultClip());
}

void UnscaledAnimation::OnUpdate() {
    ClipPlayer* player = _isPlaying ? PlayerOf(_curClipName) : nullptr;
    if (!player)
        return;
    // The last pose was sampled on an earlier update, with IsPlaying still true so that
    // AnimationPosition could adjust it.
    if (_isEndAnim) {
        _isPlaying = false;
        // State is cleared and the callback moved out first, so the callback may itself call Play.
        if (const Action onEnd = std::exchange(_onAnimationEnd, {}))
            onEnd();
        return;
    }
    const Clip& clip = *player->FindClip(_curClipName);
    _accumTime += Time().unscaledDelta * _speed;
    if (_accumTime >= clip.length) {
        // With a length of 0.5, a time of 0.52 becomes 0 for a loop, dropping the extra 0.02, and
        // 0.5 otherwise.
        _accumTime = clip.loop ? 0 : clip.length;
        _isEndAnim = !clip.loop;
    }
    player->Sample(_curClipName, _accumTime);
}

ClipPlayer* UnscaledAnimation::PlayerOf(std::string_view clip) const {
    auto* player = GetNode().Get<ClipPlayer>();
    return player && player->HasClip(clip) ? player : nullptr;
}

void AnimationPosition::OnWake() {
    if (auto* rect = GetNode().Get<RectTransform>()) {
        // A screen of 1080 by 1920 gives 0.5625, so a width of 1000 becomes 562.5.
        _widthFactor = ScreenSize().x / ScreenSize().y;
        rect->SetWidth(rect->Size().x * _widthFactor);
    }
}

void AnimationPosition::OnLateUpdate() {
    const auto* animation = GetNode().Get<UnscaledAnimation>();
    auto* rect = GetNode().Get<RectTransform>();
    // Relies on the clip writing the position anew each frame; otherwise the factor would build
    // up.
    if (rect && animation && animation->IsPlaying())
        rect->SetAnchoredPosition(rect->AnchoredPosition() * Vec2(_widthFactor, 1));
}

} // namespace peelbox
