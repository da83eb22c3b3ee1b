/*
 * Builds the reward popup's rows and closes it on a claim. Init clears the old rows, puts the
 * first reward below and the following ones above, and may fan the upper ones out. Claiming hands
 * the stored action to Core::Close; the back key does nothing here, so the claim button is this
 * class's only way out.
 */
#include "game/screens/notices/RewardPopupController.h"

#include "engine/assets/Registration.h"
#include "engine/core/Lists.h"
#include "engine/ui/Sprite.h"
#include "game/framework/Core.h"
#include "game/framework/widgets/UIButton.h"
#include "game/screens/ScreenHelpers.h"
#include "game/screens/notices/RewardItem.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(RewardPopupController);

void RewardPopupController::Init(const std::vector<RewardData>& rewards, Action onClose) {
    _onClose = std::move(onClose);
    for (Node* parent : {_topRowParent, _bottomRowParent}) {
        if (parent)
            parent->DestroyChildren();
    }
    if (rewards.empty())
        return;
    CreateRow(rewards.front(), _bottomRowParent, /*isRewardPopup=*/false);
    std::vector<RectTransform*> topRows;
    // Starts at 1 because the first reward is already below. With a limit of 3 and six rewards,
    // indices 1 to 3 are tried and 4 and 5 are left out.
    for (int i = 1; i < Count(rewards) && i <= _maxTopRowItems; ++i) {
        // Rewards that gave no row are dropped here, so the fan leaves no gap for them.
        if (RectTransform* row = CreateRow(rewards[i], _topRowParent, /*isRewardPopup=*/true))
            topRows.push_back(row);
    }
    if (_useFanLayout)
        Fan(topRows);
    SetShown(_topRowParent, !topRows.empty());
    SetShown(_bottomRowParent, true);
}

void RewardPopupController::OnWake() {
    BindClick(_claimBtn, this, &RewardPopupController::OnClickClaimBtn);
}

void RewardPopupController::OnClickClaimBtn() {
    // Taking the action out of the member means a second click passes on an empty one.
    Core::Close(this, std::exchange(_onClose, {}));
}

RectTransform* RewardPopupController::CreateRow(const RewardData& reward, Node* parent, bool isRewardPopup) const {
    if (!reward.resItem || !reward.resItem->Resolve())
        return nullptr;
    const ResItem& item = *reward.resItem;
    const Asset<Template>& prefab = item.resId == ID::Coin ? _coinItemPrefab : _rewardItemPrefab;
    if (!prefab || !parent)
        return nullptr;
    Node& row = prefab->Instantiate(parent);
    if (auto* view = row.Get<RewardItem>())
        view->Init(item, GetIconById(item.resId), isRewardPopup);
    RectTransform& rect = RectOf(row);
    // Anchor and pivot in the middle make the parent's centre the zero point from which Fan
    // measures.
    rect.SetAnchor(Vec2(0.5f));
    rect.SetPivot(Vec2(0.5f));
    rect.SetAnchoredPosition(Vec2(0));
    return &rect;
}

void RewardPopupController::Fan(const std::vector<RectTransform*>& rows) const {
    for (int i = 0; i < Count(rows); ++i) {
        const auto stepsFromLast = static_cast<float>(Count(rows) - 1 - i);
        // With three rows, a spacing of 100 and an offset of 20, the positions are (-200, -40),
        // (-100, -20) and (0, 0). The absolute value makes the steps go down whichever sign the
        // offset has.
        rows[i]->SetAnchoredPosition(-stepsFromLast * Vec2(_fanHorizontalSpacing, std::abs(_fanVerticalOffset)));
    }
}

Asset<Sprite> RewardPopupController::GetIconById(ID id) const {
    switch (id) {
    case ID::Hammer: return _hammerIcon;
    case ID::Scissor: return _scissorIcon;
    case ID::Broom: return _broomIcon;
    case ID::InfinityEnergy: return _heartInfinityIcon;
    // Null makes RewardItem fall back on the resource's own icon, as happens for coins.
    default: return nullptr;
    }
}

} // namespace peelbox
