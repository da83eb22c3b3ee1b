/*
 * Keeps a level's large icon hidden for a few frames after `Init`, then fades it in; a level
 * without an icon leaves it hidden.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/framework/stack/IKeyBack.h"

namespace engine {
class Image;
}

namespace peelbox {

class UIButton;
struct LevelItem;

/// Shows one model of the collection large.
class CollectionBigController : public engine::Component, public IKeyBack {
public:
    static constexpr const char* NAME = "CollectionBig";
    // Counted in frames, so the wait is about 67 ms at 60 fps and 133 ms at 30.
    static constexpr int IconFadeDelayFrames = 4;
    // About 0.283 seconds, or 17 frames at 60 fps.
    static constexpr float IconFadeDuration = 17.0f / 60;

    void Init(const LevelItem* level);
    void OnClickBtnClose();
    /// Only the button closes it.
    void OnKeyBack() override {}

private:
    void OnWake() override;

    engine::Routine FadeIconIn();

    engine::Handle<engine::Image> _icon;
    engine::Handle<UIButton> _btnClose;

    engine::RoutineHandle _fadeRoutine;

    ENGINE_FIELDS(CollectionBigController, Component, _icon, _btnClose)
};

} // namespace peelbox
