/*
 * Fills a collection card from a level and the player's progress, and opens the large view on a
 * click. `Init` decides the lock that `UpdateNewState` relies on, so it comes first. Which cards
 * have been seen is kept in `UserInfo`, not in the card, and so outlasts the card.
 */
#include "game/screens/collection/CollectionItemUi.h"

#include "engine/assets/Registration.h"
#include "engine/core/Lists.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "game/data/profile/UserInfo.h"
#include "game/data/profile/UserLevelInfo.h"
#include "game/data/sheets/Rows.h"
#include "game/framework/Core.h"
#include "game/framework/widgets/UIButton.h"
#include "game/screens/collection/CollectionBigController.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(CollectionItemUi);

void CollectionItemUi::OnWake() {
    BindClick(_btnClick, this, &CollectionItemUi::OnClickBtnClick);
}

void CollectionItemUi::Init(Asset<LevelItem> itemData) {
    _itemData = std::move(itemData);
    // The level the player has reached is still locked: at player level 5, the card of level 4 is
    // open and that of level 5 is not.
    _isLocked = _itemData->level >= UserLevelInfo::Instance().Level();
    if (_nameTxt)
        _nameTxt->SetText(_itemData->topicName);
    if (_unlocked)
        _unlocked->SetActive(!_isLocked);
    if (_locked)
        _locked->SetActive(_isLocked);
    if (_btnClick)
        _btnClick->SetEnabled(!_isLocked);
    if (_thumbnail) {
        _thumbnail->SetSprite((_isLocked ? _itemData->lockedCollectionIcon : _itemData->unlockedCollectionIcon).Load());
        _thumbnail->SetEnabled(_thumbnail->GetSprite() != nullptr);
    }
}

void CollectionItemUi::UpdateNewState() {
    // A locked card is not recorded, so it still counts as new once it opens.
    if (_isLocked)
        return;
    std::vector<int>& seen = UserInfo::Instance().ListNewCollectionItems();
    const bool isNew = !Contains(seen, _itemData->Id());
    // Goes into the profile's own list, so the next call finds it and hides the badge.
    if (isNew)
        seen.push_back(_itemData->Id());
    if (_newObj)
        _newObj->SetActive(isNew);
}

void CollectionItemUi::OnClickBtnClick() {
    const auto show = [this](CollectionBigController& popup) {
        // Opening a card counts as seeing it, which clears a badge shown by an earlier call.
        UpdateNewState();
        popup.Init(_itemData.get());
    };
    Core::Add<CollectionBigController>(
        CollectionBigController::NAME, Guarded(show),
        {.showAnimation = ScreenAnimation::FadeShow, .hideAnimation = ScreenAnimation::FadeHide});
}

} // namespace peelbox
