#include "game/framework/widgets/BasePopup.h"

#include "engine/assets/Registration.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/feedback/haptics/HapticManager.h"
#include "game/framework/Core.h"
#include "game/framework/Events.h"
#include "game/framework/widgets/UiTweens.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(BasePopup);

namespace {

constexpr float HiddenScale = 0.8f;

} // namespace

void BasePopup::Show() {
    _isHiding = false;
    Bus().Publish(EvPopupShown{});
    KillTweens(&Content());
    Content().SetLocalScale(HiddenScale);
    TweenScale(this, Content(), 1, _showDuration).SetEase(_easeShow).SetUnscaled();

    KillTweens(&Group());
    Group().SetAlpha(0);
    Group().SetInteractable(false);
    TweenAlpha(this, Group(), 1, _showDuration).SetUnscaled().OnComplete([this] { Group().SetInteractable(true); });
    HapticManager::Instance().PlayPattern(HapticPatternType::PopupOpened);
}

void BasePopup::Hide(Action action) {
    KillTweens(&Content());
    TweenScale(this, Content(), HiddenScale, _hideDuration).SetEase(_easeHide).SetUnscaled();

    KillTweens(&Group());
    Group().SetAlpha(1);
    Group().SetInteractable(false);
    _isHiding = true;
    TweenAlpha(this, Group(), 0, _hideDuration).SetUnscaled().OnComplete([this, action = std::move(action)] {
        _isHiding = false;
        if (action)
            action();
    });
}

void BasePopup::HideAndClose(Action onClosed) {
    Hide([this, onClosed = std::move(onClosed)] { Core::Close(this, onClosed); });
}

void BasePopup::OnWake() {
    GetNode().GetOrAdd<CanvasGroup>();
}

void BasePopup::OnEnable() {
    // Uncovered as the screen above it closes, a popup that has begun to leave goes on: showing it again would stop the
    // hide, and with it the close that follows, and leave the popup open for good.
    if (!_isHiding)
        Show();
}

Node& BasePopup::Content() const {
    return _contentRect ? *_contentRect : GetNode();
}

CanvasGroup& BasePopup::Group() const {
    return GetNode().GetOrAdd<CanvasGroup>();
}

} // namespace peelbox
