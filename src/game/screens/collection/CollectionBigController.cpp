/*
 * Shows a level's unlocked collection icon in a popup, blank at first and then faded in. Waking
 * clears the icon through `Init(nullptr)`, so the level must be given after that.
 */
#include "game/screens/collection/CollectionBigController.h"

#include "engine/assets/Registration.h"
#include "engine/ui/Image.h"
#include "game/data/sheets/Rows.h"
#include "game/framework/Core.h"
#include "game/framework/widgets/UIButton.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(CollectionBigController);

void CollectionBigController::OnWake() {
    BindClick(_btnClose, this, &CollectionBigController::OnClickBtnClose);
    Init(nullptr);
}

void CollectionBigController::Init(const LevelItem* level) {
    if (!_icon)
        return;
    _icon->SetSprite(level ? level->unlockedCollectionIcon.Load() : nullptr);
    _icon->SetEnabled(false);
    _icon->SetFadeAlpha(0);
    // A fade left from an earlier call would otherwise show the new icon too early.
    _fadeRoutine.Stop();
    if (_icon->GetSprite())
        _fadeRoutine = StartRoutine(FadeIconIn());
}

Routine CollectionBigController::FadeIconIn() {
    for (int frame = 0; frame < IconFadeDelayFrames; ++frame)
        co_await NextFrame();
    // The icon may have been destroyed during the wait.
    if (!_icon)
        co_return;
    _icon->SetEnabled(true);
    _icon->CrossFadeAlpha(1, IconFadeDuration, /*ignoreTimeScale=*/true);
}

void CollectionBigController::OnClickBtnClose() {
    Core::Close(this);
}

} // namespace peelbox
