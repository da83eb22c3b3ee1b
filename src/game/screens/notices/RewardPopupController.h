#pragma once

#include "engine/scene/Component.h"
#include "game/data/content/RewardData.h"
#include "game/framework/stack/IKeyBack.h"

namespace engine {
class Button;
class RectTransform;
} // namespace engine

namespace peelbox {

/// Presents rewards: the first one large below, and the next few in a row above it. It grants nothing.
class RewardPopupController : public engine::Component, public IKeyBack {
public:
    static constexpr const char* NAME = "RewardPopup";

    void Init(const std::vector<RewardData>& rewards, engine::Action onClose);
    void OnKeyBack() override {}

private:
    void OnWake() override;
    void OnClickClaimBtn();
    /// Null for a reward that names no known resource.
    engine::RectTransform* CreateRow(const RewardData& reward, engine::Node* parent, bool isRewardPopup) const;
    void Fan(const std::vector<engine::RectTransform*>& rows) const;
    engine::Asset<engine::Sprite> GetIconById(ID id) const;

    engine::Handle<engine::Button> _claimBtn;
    engine::Asset<engine::Template> _rewardItemPrefab;
    engine::Asset<engine::Template> _coinItemPrefab;
    engine::Handle<engine::Node> _topRowParent;
    engine::Handle<engine::Node> _bottomRowParent;
    int _maxTopRowItems = 3;
    /// The upper rewards step down to the left from the last one, which is in the middle.
    bool _useFanLayout = false;
    float _fanVerticalOffset = 0;
    float _fanHorizontalSpacing = 0;
    engine::Asset<engine::Sprite> _hammerIcon;
    engine::Asset<engine::Sprite> _scissorIcon;
    engine::Asset<engine::Sprite> _broomIcon;
    engine::Asset<engine::Sprite> _heartInfinityIcon;

    engine::Action _onClose;

    ENGINE_FIELDS(RewardPopupController, Component, _claimBtn, _rewardItemPrefab, _coinItemPrefab, _topRowParent,
                  _bottomRowParent, _maxTopRowItems, _useFanLayout, _fanVerticalOffset, _fanHorizontalSpacing,
                  _hammerIcon, _scissorIcon, _broomIcon, _heartInfinityIcon)
};

} // namespace peelbox
