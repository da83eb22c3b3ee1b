/*
 * Fills a reward's view from its resource: picture, name and quantity text. A picture passed in
 * wins over the resource's own icon.
 */
#include "game/screens/notices/RewardItem.h"

#include "engine/assets/Registration.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "game/data/sheets/Rows.h"
#include "game/screens/ScreenHelpers.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(RewardItem);

void RewardItem::Init(const ResItem& item, Asset<Sprite> picture, bool isRewardPopup) {
    const Asset<ResourceItem> resource = item.Resolve();
    // Returning before any change leaves the view as it was.
    if (!resource)
        return;
    if (!picture)
        picture = resource->icon.Load();
    if (_icon && picture) {
        _icon->SetSprite(std::move(picture));
        if (_changeIcon)
            _icon->SetNativeSize();
    }
    ShowText(_nameLb, resource->name);
    ShowText(_qtyLb, GetQuantityText(resource.get(), item.quantity, isRewardPopup));
}

std::string RewardItem::GetQuantityText(const ResourceItem* resource, int quantity, bool isRewardPopup) {
    // Timed energy shows at least one hour, so a quantity of 0 reads "1H".
    if (resource && resource->Id() == ToInt(ID::InfinityEnergy))
        return std::to_string(std::max(quantity, 1)) + "H";
    // Without a resource the bare number is shown, even outside the reward popup.
    return (resource && !isRewardPopup ? "x" : "") + std::to_string(quantity);
}

} // namespace peelbox
