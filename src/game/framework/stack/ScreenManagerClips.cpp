/*
 * Gives a screen its show and hide clips and plays them as a routine. AddAnimations equips the
 * named descendant, or the root if there is no such node, with a clip player and the components
 * that pose it. CoPlayAnimation looks for a player on the root alone, so clips given to a
 * descendant are not played here.
 */
#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/ResourceStore.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/stack/ScreenManager.h"
#include "game/framework/stack/UnscaledAnimation.h"

namespace peelbox {

using namespace engine;

namespace {

void LoadClipInto(ClipPlayer& player, const std::string& folder, const std::string& name) {
    const std::string path = BuildResourcePath(folder, name);
    Asset<Clip> clip = Resources().Load<Clip>(path);
    // The warning below names only the first path, although both were tried.
    if (!clip)
        clip = Resources().Load<Clip>("Animations/" + name);
    if (clip)
        player.AddClip(name, std::move(clip));
    else
        LogWarning("Animation not found: {}", path);
}

} // namespace

void ScreenManager::AddAnimations(Node& screen, const ScreenOptions& options) const {
    if (options.showAnimation.IsNone() && options.hideAnimation.IsNone())
        return;
    Node* named = options.animationObjectName.empty() ? nullptr : screen.FindDescendant(options.animationObjectName);
    Node& animated = named ? *named : screen;
    auto& player = animated.GetOrAdd<ClipPlayer>();
    animated.GetOrAdd<AnimationPosition>();
    animated.GetOrAdd<CanvasGroup>();
    auto& animation = animated.GetOrAdd<UnscaledAnimation>();
    player.SetDefaultClip("");
    for (const ScreenClip* clip : {&options.showAnimation, &options.hideAnimation}) {
        // Show and hide may share one clip, and the node may bring its own; a clip already present
        // is neither replaced nor posed again.
        if (clip->IsNone() || player.HasClip(clip->Name()))
            continue;
        LoadClipInto(player, _screenAnimationPath, clip->Name());
        animation.PauseAtBeginning(clip->Name());
    }
}

void ScreenManager::PlayAnimation(Node& screen, const ScreenClip& clip, int delayFrames, Action onAnimationEnd) {
    if (!clip.IsNone())
        StartRoutine(CoPlayAnimation(&screen, clip.Name(), delayFrames, std::move(onAnimationEnd)));
}

Routine ScreenManager::CoPlayAnimation(Handle<Node> screen, std::string clip, int delayFrames, Action onAnimationEnd) {
    // Held until the routine ends, so the screen still counts as animating during the delay and
    // inside the callback.
    const Tally::Mark animating = _animatingScreens.Hold();
    for (int frame = 0; frame < delayFrames; ++frame)
        co_await NextFrame();

    const Handle<ClipPlayer> player = screen ? screen->Get<ClipPlayer>() : nullptr;
    if (player && player->HasClip(clip)) {
        player->Play(clip);
        // A clip on a hidden screen would never end.
        while (player && player->IsPlaying() && player->IsActiveAndEnabled())
            co_await NextFrame();
    } else if (player) {
        LogWarning("Animation state not found: {}", clip);
    }
    // Also reached without a player, with an unknown clip or after the screen was disabled, so the
    // caller's next step is not lost.
    if (onAnimationEnd)
        onAnimationEnd();
}

} // namespace peelbox
