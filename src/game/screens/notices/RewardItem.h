#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
class Text;
} // namespace engine

namespace peelbox {

struct ResItem;
struct ResourceItem;

/// One reward with its picture, name and quantity; the template is "Prefabs/RewardItem".
class RewardItem : public engine::Component {
public:
    /// Without a picture it shows the resource's own. An unknown resource changes nothing.
    virtual void Init(const ResItem& item, engine::Asset<engine::Sprite> picture = nullptr, bool isRewardPopup = false);
    /// "3H" for hours of unlimited energy; otherwise "x500", or "500" in the reward popup.
    static std::string GetQuantityText(const ResourceItem* resource, int quantity, bool isRewardPopup);

private:
    engine::Handle<engine::Image> _icon;
    engine::Handle<engine::Text> _nameLb;
    engine::Handle<engine::Text> _qtyLb;
    /// The icon takes its picture's size.
    bool _changeIcon = false;

    ENGINE_FIELDS(RewardItem, Component, _icon, _nameLb, _qtyLb, _changeIcon)
};

} // namespace peelbox
