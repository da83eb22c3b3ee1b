/*
 * Shows one line of text that slides and fades in, then takes it away after a stay or on demand.
 * Notify arms the delayed hide once the fade-in completes, while NotifyInTutorial arms none, so
 * its text remains until a hide call or a popup event removes it. The paths share _isShowing,
 * which picks between a full entrance and a mere change of text, and _existRoutine, the pending
 * hide.
 */
#include "game/screens/notices/SimpleNotify.h"

#include "engine/assets/Registration.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/text/Text.h"
#include "game/framework/DelayedCalls.h"
#include "game/framework/Events.h"
#include "game/framework/widgets/UiTweens.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(SimpleNotify);

void SimpleNotify::Notify(std::string_view text) {
    if (!_notifyTxt)
        return;
    _notifyTxt->SetText(text);
    // A tutorial text counts as showing too, so a Notify over it gives it a stay, after which it
    // fades.
    if (_isShowing)
        RestartStay();
    else if (CanvasGroup* group = FadeGroup())
        Appear(*group, _fadeInDuration).OnComplete([this] { RestartStay(); });
}

void SimpleNotify::NotifyInTutorial(std::string_view text) {
    if (!_notifyTxt)
        return;
    _notifyTxt->SetText(text);
    // A stay left over from an earlier Notify would otherwise hide the tutorial's text.
    _existRoutine.Stop();
    if (CanvasGroup* group = FadeGroup())
        Appear(*group, 0);
}

void SimpleNotify::HideNotify(bool isImmediately) {
    _existRoutine.Stop();
    if (_isShowing)
        HideNotifyInTutorial(isImmediately);
}

void SimpleNotify::HideNotifyInTutorial(bool isImmediately) {
    _existRoutine.Stop();
    CanvasGroup* group = FadeGroup();
    if (!group)
        return;
    _isShowing = false;
    KillTweens(&_notifyRect->GetNode());
    KillTweens(group);
    TweenAlpha(this, *group, 0, isImmediately ? 0 : _fadeOutDuration).SetEase(_fadeEase);
}

void SimpleNotify::OnWake() {
    Singleton::OnWake();
    Bus().Subscribe(this, &SimpleNotify::OnPopupShown);
}

void SimpleNotify::OnPopupShown(const EvPopupShown& /*event*/) {
    HideNotify(/*isImmediately=*/true);
}

// The fade takes _fadeInDuration whatever slideSeconds is, so a tutorial text with 0 still fades
// in, but already in its end position.
Tween SimpleNotify::Appear(CanvasGroup& group, float slideSeconds) {
    _isShowing = true;
    KillTweens(&_notifyRect->GetNode());
    KillTweens(&group);
    _notifyRect->SetAnchoredPosition(_startPos);
    group.SetAlpha(0);
    TweenAnchoredPosition(this, *_notifyRect, _endPos, slideSeconds);
    return TweenAlpha(this, group, 1, _fadeInDuration).SetEase(_fadeEase);
}

void SimpleNotify::RestartStay() {
    _existRoutine.Stop();
    _existRoutine = DelayCall(this, _existDuration, [this] { HideNotify(); });
}

CanvasGroup* SimpleNotify::FadeGroup() const {
    if (!_notifyRect || _notifyRect->GetNode().ChildCount() == 0)
        return nullptr;
    return _notifyRect->GetNode().Child(0).Get<CanvasGroup>();
}

void ShowToast(std::string_view text) {
    if (SimpleNotify* toast = SimpleNotify::TryGetInstance())
        toast->Notify(text);
}

} // namespace peelbox
