/*
 * Shows a text bubble at a canvas position and, while its clip plays, rewrites that position in
 * each late update. ShowTooltip stores the start and the lift that OnLateUpdate reads, and the end
 * of the clip hides the node again.
 */
#include "game/framework/overlays/Tooltip.h"

#include "engine/assets/Registration.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/Text.h"
#include "game/framework/stack/UnscaledAnimation.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(Tooltip);
ENGINE_COMPONENT(TooltipTemplateController);

void TooltipBaseController::ShowTooltip(const std::string& text, Vec2 anchoredPosition, float targetY) {
    SetText(text);
    _startPosition = anchoredPosition;
    _targetY = targetY;
    GetNode().SetActive(true);
    auto* animation = GetNode().Get<UnscaledAnimation>();
    // Without a clip of some length the bubble is placed directly and stays until HideToolTip is
    // called.
    if (animation && animation->GetLength("Show") > 0)
        animation->Play("Show", 1, Guarded([this] { HideToolTip(); }));
    else
        RectOf(GetNode()).SetAnchoredPosition(anchoredPosition);
}

void TooltipBaseController::ShowTooltip(const std::string& text, const Vec3& worldPosition, float targetY) {
    // The world point is brought into the canvas node's space, and its depth is dropped.
    if (const auto* canvas = GetNode().FindInParents<Canvas>())
        ShowTooltip(text, Vec2(canvas->GetNode().InverseTransformPoint(worldPosition)), targetY);
}

void TooltipBaseController::HideToolTip() {
    GetNode().SetActive(false);
}

void TooltipBaseController::OnLateUpdate() {
    const auto* animation = GetNode().Get<UnscaledAnimation>();
    if (!animation || !animation->IsPlaying())
        return;
    RectTransform& rect = RectOf(GetNode());
    // Expects the clip's own value here, or the offsets would add up: start (50, 200), clip (0,
    // 0.5) and a lift of 100 give (50, 250).
    rect.SetAnchoredPosition(_startPosition + rect.AnchoredPosition() * Vec2(1, _targetY));
}

void Tooltip::SetText(const std::string& text) {
    if (auto* label = GetNode().FindInChildren<Text>())
        label->SetText(text);
}

} // namespace peelbox
